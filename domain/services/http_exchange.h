#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <functional>

// One HTTP request as a service builds it, independent of the library that sends it.
struct HttpRequest {
    enum class Method { Get, Head, Post, Delete };
    Method method = Method::Get;
    QByteArray url; // full https:// or http:// address, query included
    QList<QPair<QByteArray, QByteArray>> headers; // name, value
    QByteArray body; // POST only
};

// What came back. A failure here means no usable answer: no HTTP status came back at all
// (time-out, no connection, TLS, cancelled), or a 2xx answer whose body was too large or cut
// short. Any other status, 4xx and 5xx included, is an answer, even when its body is cut short
// (`complete` is false then), so that a refusal is seen as one whatever page comes with it.
struct HttpAnswer {
    long status = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // as received, names in their own case
    QByteArray body; // read for GET and POST, bounded; empty when not complete
    bool complete = true;

    // The first header of that name, compared without regard to case; empty when missing.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

// Sends one request and waits for its answer; the services are written against this, so that
// they do not know which library carries their requests.
using HttpTransport = std::function<Result<HttpAnswer>(const HttpRequest&)>;
