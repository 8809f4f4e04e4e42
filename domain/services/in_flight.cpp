/*
 * Spreads items over a pool of threads while `start` and `finish` stay on the calling thread. An
 * index goes from `start` through `waiting` to a worker, and comes back through `returned` to
 * `finish`. One mutex guards both queues and `closing`, and no callback runs while it is held. The
 * threads belong to the one call and are joined before it returns.
 */
#include "domain/services/in_flight.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

void RunInFlight(int width, int count, const std::function<bool(int)>& start,
    const std::function<void(int)>& work, const std::function<void(int)>& finish)
{
    // Never more threads than items, and at least 1: a width of 8 gives 3 for three items and 1
    // for none.
    width = std::clamp(width, 1, std::max(1, count));
    if (width == 1) {
        for (int i = 0; i < count; ++i) {
            if (!start || start(i)) {
                work(i);
                if (finish)
                    finish(i);
            }
        }
        return;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<int> waiting; // started, for a worker to take
    std::deque<int> returned; // worked, for the calling thread to finish
    bool closing = false;
    std::vector<std::thread> workers;
    workers.reserve(size_t(width));
    for (int w = 0; w < width; ++w) {
        workers.emplace_back([&] {
            std::unique_lock lock(mutex);
            while (true) {
                changed.wait(lock, [&] { return closing || !waiting.empty(); });
                if (waiting.empty())
                    return;
                const int i = waiting.front();
                waiting.pop_front();
                lock.unlock();
                work(i);
                lock.lock();
                returned.push_back(i);
                // Workers and the calling thread wait on the same variable, so waking just one
                // could wake a worker and leave the caller asleep.
                changed.notify_all();
            }
        });
    }

    int next = 0;
    int underWay = 0;
    // The first item goes alone: a refusal, a bad key or a block then costs one request, not
    // as many as may be in flight.
    bool firstDone = false;
    std::unique_lock lock(mutex);
    while (next < count || underWay > 0) {
        while (next < count && underWay < (firstDone ? width : 1)) {
            const int i = next++;
            lock.unlock();
            const bool run = !start || start(i);
            lock.lock();
            if (!run)
                continue;
            waiting.push_back(i);
            ++underWay;
            changed.notify_all();
        }
        // Here `start` has turned down every item that was left. Waiting would never end, as no
        // worker has anything to return.
        if (underWay == 0)
            continue;
        changed.wait(lock, [&] { return !returned.empty(); });
        while (!returned.empty()) {
            const int i = returned.front();
            returned.pop_front();
            --underWay;
            firstDone = true;
            lock.unlock();
            if (finish)
                finish(i);
            lock.lock();
        }
    }
    closing = true;
    changed.notify_all();
    lock.unlock();
    for (std::thread& worker : workers)
        worker.join();
}
