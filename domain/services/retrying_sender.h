#pragma once

#include "domain/services/web_service_config.h"

#include <atomic>
#include <chrono>
#include <mutex>

// Sends a request, and sends it again while the service answers "later" (429, 5xx), within
// the retry bounds. cancel() from any thread ends a wait at once. Several threads may send at
// once: a wait that one answer asks for holds back the others' next requests too, so that the
// service sees the whole run slow down.
class RetryingSender {
public:
    explicit RetryingSender(const WebServiceConfig& config);

    struct Outcome {
        Result<HttpAnswer> answer = Failure::of(Failure::Kind::Cancelled);
        QString gaveUp; // set when the last answer still asked for a retry
    };
    Outcome send(const HttpRequest& request);

    void cancel();
    void reset(); // before a new job
    bool cancelled() const { return cancelled_; }

    // Around each job: the first of jobs under way together clears an earlier cancel, so that
    // one job's start cannot undo a cancel that another is still ending with.
    void beginJob();
    void endJob();
    class JobScope {
    public:
        explicit JobScope(RetryingSender& sender)
            : sender_(sender)
        {
            sender_.beginJob();
        }
        ~JobScope() { sender_.endJob(); }
        JobScope(const JobScope&) = delete;
        JobScope& operator=(const JobScope&) = delete;

    private:
        RetryingSender& sender_;
    };

private:
    HttpTransport transport_;
    std::function<void()> abortTransport_;
    std::function<bool(qint64)> wait_;
    RetryBounds bounds_;
    CancellableWait pause_;
    std::atomic_bool cancelled_ { false };
    std::mutex mutex_;
    int jobs_ = 0;
    std::chrono::steady_clock::time_point holdUntil_ {};
};
