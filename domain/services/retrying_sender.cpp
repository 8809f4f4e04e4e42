/*
 * Loops over one request: wait out a shared hold, send, let NextRetryStep judge the answer, wait,
 * and go round again. Sends on different threads share the hold time, the cancel flag and the
 * pause, while the attempt count and the waited time belong to each call. The mutex covers the
 * hold and the job count and is released before sending or waiting, so a slow request does not
 * block the others.
 */
#include "domain/services/retrying_sender.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct TransportText {
    Q_DECLARE_TR_FUNCTIONS(TransportText)
};
} // namespace

RetryingSender::RetryingSender(const WebServiceConfig& config)
    : transport_(config.transport)
    , abortTransport_(config.abortTransport)
    , wait_(config.wait)
    , bounds_(config.retry)
{
}

RetryingSender::Outcome RetryingSender::send(const HttpRequest& request)
{
    using Clock = std::chrono::steady_clock;
    Outcome outcome;
    qint64 waitedMs = 0;
    Clock::time_point heldUntil {}; // the latest hold this request has waited out
    for (int attempts = 1;; ++attempts) {
        if (cancelled_)
            return outcome;
        Clock::time_point hold;
        {
            std::lock_guard lock(mutex_);
            hold = holdUntil_;
        }
        if (hold > heldUntil) {
            // Rounded up, so that 0.4 ms left still waits 1 ms. Time spent on a hold is not added
            // to waitedMs, which counts only the waits this request's own answers led to.
            const qint64 leftMs
                = std::chrono::ceil<std::chrono::milliseconds>(hold - Clock::now()).count();
            if (leftMs > 0 && !(wait_ ? wait_(leftMs) : pause_.wait(leftMs)))
                return outcome;
            heldUntil = hold;
            if (cancelled_)
                return outcome;
        }
        if (!transport_) {
            outcome.answer
                = Failure::of(Failure::Kind::NoConnection, TransportText::tr("No transport."));
            return outcome;
        }
        outcome.answer = transport_(request);
        // A cancel during the send replaces whatever came back, even a good answer.
        if (cancelled_) {
            outcome.answer = Failure::of(Failure::Kind::Cancelled);
            return outcome;
        }
        if (!outcome.answer.ok())
            return outcome;
        const RetryStep step = NextRetryStep(
            attempts, outcome.answer.value(), waitedMs, QDateTime::currentDateTimeUtc(), bounds_);
        if (!step.retry) {
            outcome.gaveUp = step.gaveUp;
            return outcome;
        }
        {
            std::lock_guard lock(mutex_);
            // The later time is kept, so a short wait from one thread cannot cut down a longer one
            // set by another.
            holdUntil_
                = std::max(holdUntil_, Clock::now() + std::chrono::milliseconds(step.waitMs));
            heldUntil = holdUntil_;
        }
        const bool waited = wait_ ? wait_(step.waitMs) : pause_.wait(step.waitMs);
        if (!waited || cancelled_) {
            outcome.answer = Failure::of(Failure::Kind::Cancelled);
            return outcome;
        }
        waitedMs += step.waitMs;
    }
}

void RetryingSender::cancel()
{
    // The flag goes first: a send that the abort ends must find it set, to report Cancelled and
    // not a transport failure.
    cancelled_ = true;
    pause_.cancel();
    if (abortTransport_)
        abortTransport_();
}

void RetryingSender::reset()
{
    cancelled_ = false;
    pause_.reset();
}

void RetryingSender::beginJob()
{
    std::lock_guard lock(mutex_);
    // reset() runs with mutex_ held, so it must not lock it again; pause_ has a mutex of its own.
    if (jobs_++ == 0)
        reset();
}

void RetryingSender::endJob()
{
    std::lock_guard lock(mutex_);
    --jobs_;
}
