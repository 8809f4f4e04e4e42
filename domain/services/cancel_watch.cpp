/*
 * A thread of its own polls the flag about every 50 ms and runs the callback at most once;
 * destruction wakes it early and joins it.
 */
#include "domain/services/cancel_watch.h"

#include <chrono>

namespace {

// Short against a person waiting, long against a wasted wake-up.
constexpr std::chrono::milliseconds kLook { 50 };

} // namespace

CancelWatch::CancelWatch(const std::atomic_bool* flag, std::function<void()> onCancel)
{
    if (!flag || !onCancel)
        return;
    thread_ = std::thread([this, flag, onCancel = std::move(onCancel)] {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (flag->load()) {
                // Released before the callback, so the destructor can set its flag meanwhile; its
                // join still waits for the callback to return.
                lock.unlock();
                onCancel();
                return;
            }
            stop_.wait_for(lock, kLook, [this] { return stopping_; });
        }
    });
}

CancelWatch::~CancelWatch()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}
