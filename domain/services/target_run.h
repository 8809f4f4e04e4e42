#pragma once

#include "domain/services/translation_service.h"

#include <functional>
#include <optional>

// Whether a failure would only repeat on further requests (refused, quota, bad key, no
// connection, TLS, cancelled), so that the job stops at it.
bool StopsJob(Failure::Kind kind);

// The failure of a target that was not sent because the job stopped at `cause`.
Failure NotReached(const Failure& cause);

// Runs a job target by target. A target without a code fails at once with that failure; every
// other target fails with `jobFailure` when there is one, and is otherwise sent through
// `send`, which gets the service's code. Once a failure stops the job, the targets after it
// are not sent.
QList<TargetResult> RunPerTarget(const TranslationJob& job, const TranslationProgress& progress,
    const std::function<Result<QString>(const QString& storedCode)>& targetCode,
    const std::optional<Failure>& jobFailure,
    const std::function<Result<QStringList>(const QString& serviceCode)>& send);
