#pragma once

#include "languages/language_list.h"
#include "translation/web_client.h"

#include <QString>
#include <QStringList>
#include <functional>

// How the requests of a run ended.
enum class RunEnd { Finished, Cancelled, Refused };

struct RunRequest {
    ServiceConfig config;
    TLang source;
    QString text;
    QStringList targets; // stored language codes, in list order
};

// Sends one request per target, strictly one after the other, through `session`. Stops at once
// when the session is cancelled or the service refuses: further requests would only lengthen
// its block. `onRequest` runs before a request goes out, `onResult` after it came back (empty
// text for a failure); both on the calling thread.
RunEnd SendRequests(const RunRequest& request, HttpSession& session,
    const std::function<void(int index)>& onRequest,
    const std::function<void(int index, const QString& text)>& onResult);

// Runs `work` on a worker thread; the calling thread keeps handling its events (painting,
// timers, queued calls) until the work has ended.
void RunWhileResponsive(const std::function<void()>& work);
