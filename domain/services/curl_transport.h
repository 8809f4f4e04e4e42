#pragma once

#include "domain/services/http_exchange.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// Bounds of every request. Fixed in the program; tests shorten them.
struct FetchLimits {
    int connectTimeoutMs = 3000;
    int idleTimeoutMs = 10000; // no byte received for this long fails the request
    int totalTimeoutMs = 30000;
    qint64 maxBodyBytes = qint64(1) << 20; // a longer body is not kept; it fails a 2xx answer
};

// How the transport reaches any host.
struct TransportOptions {
    QString caFile; // PEM bundle to trust instead of the system's store; empty: the system's
    FetchLimits limits;
};

// Shares connections, TLS sessions and DNS answers between the requests of one run, and lets
// another thread cancel the run. Several threads may send through one session at once: their
// requests are in flight together on one multi handle, multiplexed over one connection where
// the server speaks HTTP/2, else over a small pool. cancel() may be called from any thread.
// Destroying it, after the last request has returned, closes the run's connections.
class HttpSession {
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // At most `count` requests in flight, and as many connections to a host; a further one
    // waits for a place. Without a call: no bound on requests, libcurl's on connections.
    void setRequestsInFlight(int count);
    int requestsInFlight() const; // 0 when not set

    // Ends every request under way at once and fails every later one as Cancelled.
    void cancel();
    bool isCancelled() const;

    // New connections the session's requests have opened so far.
    int connectionsOpened() const;

    struct Private;

private:
    friend Result<HttpAnswer> HttpFetch(
        const HttpRequest& request, const TransportOptions& options, HttpSession* session);

    std::unique_ptr<Private> d_;
};

// One HTTP exchange on libcurl, within the bounds of `options.limits`; never throws, never
// follows a redirect. The body is read for GET and POST and capped there; a HEAD reads none,
// so an announced length does not fail it. A status other than 2xx whose body is cut short
// (too large, time-out) is still an answer, with `complete` false. Fails as Cancelled,
// TimedOut, NoConnection, Tls, BadAnswer (a 2xx body too large or cut short) or Invalid (an
// address libcurl cannot take).
Result<HttpAnswer> HttpFetch(
    const HttpRequest& request, const TransportOptions& options, HttpSession* session = nullptr);

// The transport the services send through: HttpFetch with these options. A session, when
// given, must outlive the transport.
HttpTransport CurlTransport(TransportOptions options, HttpSession* session = nullptr);
