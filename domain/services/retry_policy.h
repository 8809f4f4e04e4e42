#pragma once

#include "domain/services/http_exchange.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>

// How long a keyed service keeps trying an answer that says "later" (429 and 5xx).
struct RetryBounds {
    int maxAttempts = 6;
    qint64 totalWaitMs = 60000; // all waits of one request together
    qint64 firstWaitMs = 1000; // doubles with each attempt unless the server names a wait
};

// What to do after an answer: wait and send again, or keep the answer and say why.
struct RetryStep {
    bool retry = false;
    qint64 waitMs = 0;
    QString gaveUp; // why there is no further attempt, for an answer that asked for one
};

// Whether a status asks to be tried again later.
bool IsRetryStatus(long status);

// The wait a Retry-After value asks for: delay-seconds or an HTTP date (compared with now);
// nothing when the value is missing or unreadable. A date in the past asks for no wait.
std::optional<qint64> RetryAfterMs(const QByteArray& value, const QDateTime& now);

// The step after `attempts` sends (1 after the first) whose waits so far came to waitedMs.
RetryStep NextRetryStep(int attempts, const HttpAnswer& answer, qint64 waitedMs,
    const QDateTime& now, const RetryBounds& bounds = {});

// A wait that another thread can end at once.
class CancellableWait {
public:
    // False when cancelled, before or during the wait.
    bool wait(qint64 ms);
    void cancel();
    void reset();

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool cancelled_ = false;
};
