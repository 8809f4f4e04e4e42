#pragma once

#include "domain/services/translation_service.h"

#include <functional>
#include <optional>

// Whether a failure would only repeat on further requests (refused, quota, bad key, no
// connection, TLS, cancelled), so that the job stops at it.
bool StopsJob(Failure::Kind kind);

// The failure of a target that was not sent because the job stopped at `cause`.
Failure NotReached(const Failure& cause);

// How RunPerTarget sends.
struct PerTargetOptions {
    int inFlight = 1; // requests under way at once
    std::function<bool()> cancelled; // asked before each request; true: it is not sent
};

// Runs a job target by target. A target without a code fails at once with that failure; every
// other target fails with `jobFailure` when there is one, and is otherwise sent through
// `send`, which gets the service's code and the stored code of the first target that has it.
// Targets that share a code are sent once, and its answer is theirs. Once a failure stops the job,
// the targets not yet sent are not sent. The reports come on the calling thread; `send` may run on
// others when more than one request may be in flight.
QList<TargetResult> RunPerTarget(const TranslationJob& job, const TranslationProgress& progress,
    const std::function<Result<QString>(const QString& storedCode)>& targetCode,
    const std::optional<Failure>& jobFailure,
    const std::function<Result<QStringList>(const QString& serviceCode, const QString& storedCode)>&
        send,
    const PerTargetOptions& options = {});
