/*
 * Sends a run's requests in target order and keeps the calling thread's events flowing while work
 * runs elsewhere. SendRequests blocks its thread until the run ends, so called inside
 * RunWhileResponsive its callbacks run on the worker, where widgets must not be touched.
 */
#include "translation/translation_run.h"

#include <QEventLoop>
#include <thread>

RunEnd SendRequests(const RunRequest& request, HttpSession& session,
    const std::function<void(int index)>& onRequest,
    const std::function<void(int index, const QString& text)>& onResult)
{
    for (int i = 0; i < request.targets.size(); ++i) {
        if (session.isCancelled())
            return RunEnd::Cancelled;
        if (onRequest)
            onRequest(i);
        FetchOutcome outcome = FetchOutcome::Failed;
        const QString text = TranslateText(request.source, request.text, request.targets.at(i),
            request.config, &session, &outcome);
        if (outcome == FetchOutcome::Cancelled)
            return RunEnd::Cancelled;
        if (outcome == FetchOutcome::Refused)
            return RunEnd::Refused;
        // A plain failure gets here too, with empty text: it costs one target, not the run.
        if (onResult)
            onResult(i, text);
    }
    return RunEnd::Finished;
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
    // Destroying a thread that was not joined would end the program.
    worker.join();
}
