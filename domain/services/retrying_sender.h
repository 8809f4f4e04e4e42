#pragma once

#include "domain/services/web_service_config.h"

#include <atomic>

// Sends a request, and sends it again while the service answers "later" (429, 5xx), within
// the retry bounds. cancel() from any thread ends a wait at once.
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

private:
    HttpTransport transport_;
    std::function<void()> abortTransport_;
    std::function<bool(qint64)> wait_;
    RetryBounds bounds_;
    CancellableWait pause_;
    std::atomic_bool cancelled_ { false };
};
