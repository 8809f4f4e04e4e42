#include "domain/runs/translation_run.h"

#include <QEventLoop>
#include <thread>

RunEnd RunEndOf(const QList<TargetResult>& results)
{
    for (const TargetResult& result : results) {
        if (result.texts)
            continue;
        if (result.texts.failure().kind == Failure::Kind::Cancelled)
            return RunEnd::Cancelled;
        if (result.texts.failure().kind == Failure::Kind::Refused)
            return RunEnd::Refused;
    }
    return RunEnd::Finished;
}

TransRow RunRow(
    const Language& language, const SourceFields& fields, const Result<QStringList>& texts)
{
    const QString translation = texts ? ComposeResult(fields, texts.value().value(0)) : QString();
    return { !translation.isEmpty(), language.code, language.englishName, translation };
}

void RunWhileResponsive(const std::function<void()>& work)
{
    QEventLoop loop;
    // A quit posted before exec() starts is still delivered inside it.
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}

TranslationRun::TranslationRun(TranslationService& service)
    : service_(service)
{
}

void TranslationRun::cancel()
{
    cancelled_ = true;
    service_.cancel();
}

QList<TargetResult> TranslationRun::run(
    const TranslationJob& job, const TranslationProgress& progress)
{
    // Queued calls to `context` run on this thread, in the order they were posted, and before
    // the quit that the worker posts last.
    QObject context;
    const auto post = [&context](std::function<void()> call) {
        QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
    };
    TranslationProgress posted;
    posted.started = [&](int target) {
        // A cancel that came before the service's job was under way did not reach it.
        if (cancelled_)
            service_.cancel();
        if (progress.started)
            post([&progress, target] { progress.started(target); });
    };
    posted.finished = [&](const TargetResult& result) {
        if (progress.finished)
            post([&progress, result] { progress.finished(result); });
    };

    QList<TargetResult> results;
    RunWhileResponsive([&] {
        if (!cancelled_) {
            results = service_.translate(job, posted);
            return;
        }
        for (int t = 0; t < job.targets.size(); ++t)
            results.append({ t, Failure::of(Failure::Kind::Cancelled) });
    });
    return results;
}
