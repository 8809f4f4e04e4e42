/*
 * Turns an HTTP status, a Retry-After value and the waits so far into a decision: send again after
 * some milliseconds, or keep the answer. NextRetryStep holds no state and reads no clock; its
 * caller passes the attempt count, the waited total and the time. CancellableWait is a sleep built
 * on one flag under a mutex, and the flag stays set after cancel() until reset().
 */
#include "domain/services/retry_policy.h"

#include <QLocale>
#include <QTimeZone>
#include <chrono>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct RetryText {
    Q_DECLARE_TR_FUNCTIONS(RetryText)
};
} // namespace

bool IsRetryStatus(long status) { return status == 429 || (status >= 500 && status <= 599); }

std::optional<qint64> RetryAfterMs(const QByteArray& value, const QDateTime& now)
{
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint64 seconds = trimmed.toLongLong(&isNumber);
    if (isNumber)
        return seconds < 0 ? std::nullopt : std::optional<qint64>(seconds * 1000);
    // The preferred HTTP date form; the two obsolete forms are not sent by current servers.
    QDateTime when = QLocale::c().toDateTime(
        QString::fromLatin1(trimmed), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!when.isValid())
        return std::nullopt;
    // The quoted 'GMT' is matched as plain text, so the parsed time counts as local until the zone
    // is replaced, which keeps the clock reading.
    when.setTimeZone(QTimeZone::utc());
    return std::max<qint64>(0, now.msecsTo(when));
}

RetryStep NextRetryStep(int attempts, const HttpAnswer& answer, qint64 waitedMs,
    const QDateTime& now, const RetryBounds& bounds)
{
    RetryStep step;
    if (!IsRetryStatus(answer.status))
        return step;
    if (attempts >= bounds.maxAttempts) {
        step.gaveUp = RetryText::tr("Gave up after %1 attempts.").arg(attempts);
        return step;
    }
    const std::optional<qint64> asked = RetryAfterMs(answer.header("Retry-After"), now);
    // With the default bounds the waits run 1000, 2000, 4000, 8000 and 16000 ms, 31 s before the
    // sixth attempt; the cap of 20 limits the shift for larger attempt counts.
    const qint64 wait = asked ? *asked : bounds.firstWaitMs << std::min(attempts - 1, 20);
    if (waitedMs + wait > bounds.totalWaitMs) {
        // The seconds asked for are rounded up, so that 60500 ms reads as 61 s and not as the 60 s
        // allowed.
        step.gaveUp = asked
            ? RetryText::tr("The service asked to wait %1 s, longer than the %2 s allowed.")
                  .arg((*asked + 999) / 1000)
                  .arg(bounds.totalWaitMs / 1000)
            : RetryText::tr("Gave up after %1 attempts.").arg(attempts);
        return step;
    }
    step.retry = true;
    step.waitMs = wait;
    return step;
}

bool CancellableWait::wait(qint64 ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The flag is tested before sleeping and at each wakeup, so an earlier cancel() ends the wait
    // at once and a spurious wakeup does not.
    woken_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return cancelled_; });
    return !cancelled_;
}

void CancellableWait::cancel()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        cancelled_ = true;
    }
    woken_.notify_all();
}

void CancellableWait::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = false;
}
