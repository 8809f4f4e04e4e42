#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// While it lives, calls `onCancel` once, from a thread of its own, soon after `flag` is set.
// A flag set by a signal handler can do no more than that, and a request under way, or a
// pause before a retry, would otherwise hold the cancel until it ended by itself.
class CancelWatch {
public:
    CancelWatch(const std::atomic_bool* flag, std::function<void()> onCancel);
    ~CancelWatch();
    CancelWatch(const CancelWatch&) = delete;
    CancelWatch& operator=(const CancelWatch&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};
