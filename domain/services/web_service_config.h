#pragma once

#include "domain/services/http_exchange.h"
#include "domain/services/retry_policy.h"

#include <QString>
#include <functional>

// What a web translation service needs to reach its server.
struct WebServiceConfig {
    QString url; // scheme, host and optional port; empty: the service's public address
    QString key; // never logged, never part of a failure's text
    HttpTransport transport;
    std::function<void()> abortTransport; // ends the transport's request under way; optional
    // Waits between attempts and returns false to stop; empty: a real wait that cancel() ends.
    std::function<bool(qint64 ms)> wait;
    RetryBounds retry;
    int inFlight = 1; // requests under way at once
    // Whether the service asks the server for its list of languages once, before its first
    // request; without it, its own table alone decides what it offers.
    bool askLanguages = false;
};

// The address requests go to, without a trailing slash; the fallback when none is set.
inline QString ServiceBaseUrl(const QString& url, const QString& fallback)
{
    QString base = url.trimmed();
    if (base.isEmpty())
        base = fallback;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}
