#include "domain/services/target_run.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct TargetRunText {
    Q_DECLARE_TR_FUNCTIONS(TargetRunText)
};
} // namespace

bool StopsJob(Failure::Kind kind)
{
    using Kind = Failure::Kind;
    return kind == Kind::Refused || kind == Kind::Quota || kind == Kind::BadKey
        || kind == Kind::NoConnection || kind == Kind::Tls || kind == Kind::Cancelled;
}

Failure NotReached(const Failure& cause)
{
    if (cause.kind == Failure::Kind::Cancelled)
        return cause;
    return Failure::of(
        cause.kind, TargetRunText::tr("Not sent after an earlier failure: ") + cause.detail);
}

QList<TargetResult> RunPerTarget(const TranslationJob& job, const TranslationProgress& progress,
    const std::function<Result<QString>(const QString&)>& targetCode,
    const std::optional<Failure>& jobFailure,
    const std::function<Result<QStringList>(const QString&)>& send)
{
    QList<TargetResult> results;
    std::optional<Failure> stop;
    for (int i = 0; i < job.targets.size(); ++i) {
        TargetResult result;
        result.target = i;
        const Result<QString> code = targetCode(job.targets.at(i));
        if (!code.ok()) {
            result.texts = code.failure();
        } else if (jobFailure) {
            result.texts = *jobFailure;
        } else if (stop) {
            result.texts = NotReached(*stop);
        } else {
            if (progress.started)
                progress.started(i);
            result.texts = send(code.value());
            if (!result.texts.ok() && StopsJob(result.texts.failure().kind))
                stop = result.texts.failure();
        }
        if (progress.finished)
            progress.finished(result);
        results.append(result);
    }
    return results;
}
