#pragma once

#include "translation/web_client.h"

// One HTTP exchange on libcurl, with the bounds of FetchLimits. Never throws.
struct HttpReply {
    FetchOutcome outcome = FetchOutcome::Failed;
    long status = 0; // 0 when no status line came back
    QByteArray body; // kept only for status 200 of a GET
};

enum class HttpMethod { Get, Head };

// A session shares its connection cache and can cancel the exchange.

HttpReply HttpFetch(HttpMethod method, const QByteArray& url, const ServiceConfig& config,
    HttpSession* session = nullptr);
