#include "domain/services/curl_transport.h"

#include <curl/curl.h>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct TransportText {
    Q_DECLARE_TR_FUNCTIONS(TransportText)
};
} // namespace

namespace {

using Clock = std::chrono::steady_clock;

bool GlobalInit()
{
    // curl_global_init is not thread-safe; a function-local static runs it exactly once.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

struct EasyDeleter {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using ListPtr = std::unique_ptr<curl_slist, ListDeleter>;

// What the callbacks collect while the exchange runs.
struct Transfer {
    qint64 maxBody = 0;
    bool keepBody = true;
    bool tooLarge = false;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Clock::time_point lastByte;
    int localPort = -1; // of the connection the request goes over, once it goes out
};

// The connection a request goes out on, new or reused, known by its local port: the sockets
// that poll as readable name their connection the same way.
int OnRequestReady(void* user, char*, char*, int, int localPort)
{
    static_cast<Transfer*>(user)->localPort = localPort;
    return CURL_PREREQFUNC_OK;
}

int LocalPort(curl_socket_t socket)
{
    sockaddr_storage address {};
    socklen_t length = sizeof(address);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return -1;
}

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->lastByte = Clock::now();
    if (t->body.size() + qint64(n) > t->maxBody) {
        t->tooLarge = true;
        t->body.clear();
        return 0; // aborts the transfer
    }
    if (t->keepBody)
        t->body.append(data, qsizetype(n));
    return n;
}

// Called once per header line, the status line included.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->lastByte = Clock::now();
    const QByteArray line = QByteArray(data, qsizetype(n)).trimmed();
    if (line.startsWith("HTTP/")) {
        // An interim answer (100 Continue) had its own headers; only the final ones count.
        t->headers.clear();
    } else if (!line.isEmpty() && (data[0] == ' ' || data[0] == '\t')) {
        if (!t->headers.isEmpty())
            t->headers.last().second += ' ' + line;
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        t->headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    return n;
}

// The sockets the transfer waits to read from. The callbacks above see only whole header lines
// and body bytes; polling these as well shows any bytes that arrive, even part of a line.
int ReadSockets(CURLM* multi, curl_waitfd* fds, int capacity)
{
    fd_set readable;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    int highest = -1;
    if (curl_multi_fdset(multi, &readable, &writable, &failed, &highest) != CURLM_OK)
        return 0;
    int n = 0;
#ifdef _WIN32
    for (u_int i = 0; i < readable.fd_count && n < capacity; ++i)
        fds[n++] = { readable.fd_array[i], CURL_WAIT_POLLIN, 0 };
#else
    for (int fd = 0; fd <= std::min(highest, FD_SETSIZE - 1) && n < capacity; ++fd) {
        if (FD_ISSET(fd, &readable))
            fds[n++] = { fd, CURL_WAIT_POLLIN, 0 };
    }
#endif
    return n;
}

// Everything the easy handle needs to know before it starts; the request, the header list and
// the transfer must outlive the exchange.
void SetOptions(CURL* e, const HttpRequest& request, const TransportOptions& options,
    const QByteArray& caFile, curl_slist* headers, Transfer* transfer)
{
    const FetchLimits& limits = options.limits;
    curl_easy_setopt(e, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // HTTP/2 where the server offers it over TLS, so that requests in flight share one
    // connection; HTTP/1.1 otherwise.
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_2TLS));
    curl_easy_setopt(e, CURLOPT_PIPEWAIT, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(limits.totalTimeoutMs));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, caFile.constData());
        // The built-in directory would otherwise be trusted as well.
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    switch (request.method) {
    case HttpRequest::Method::Head:
        // The announced length of an answer to HEAD tells nothing about a body never read.
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        break;
    case HttpRequest::Method::Delete:
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
        break;
    case HttpRequest::Method::Post:
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        [[fallthrough]];
    case HttpRequest::Method::Get:
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
        break;
    }
    if (headers)
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, transfer);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &OnRequestReady);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, transfer);
}

// The request's headers, and an empty "Expect:" so a POST body goes out without waiting for
// a 100 Continue first.
ListPtr HeaderList(const HttpRequest& request)
{
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        const QByteArray line = value.isEmpty() ? name + ';' : name + ": " + value;
        list = curl_slist_append(list, line.constData());
    }
    if (request.method == HttpRequest::Method::Post)
        list = curl_slist_append(list, "Expect:");
    return ListPtr(list);
}

// How the wait for the exchange ended.
struct Waited {
    CURLcode result = CURLE_OK;
    bool done = false;
    bool idleExpired = false;
    bool cancelled = false;
};

} // namespace

// One request under way in a session's multi handle.
struct CurlExchange {
    CURL* easy = nullptr;
    Transfer transfer;
    Waited waited;
    int idleTimeoutMs = 0;
    Clock::time_point added;
    bool finished = false; // set by the driver, under the session's mutex
};

namespace {

// libcurl's low-speed check averages over its window; this is the plain "no byte for so long"
// rule. The connect phase has its own bound; silence counts from the sent request on.
bool IdleExpired(CurlExchange& x, Clock::time_point now)
{
    curl_off_t sentAfterUs = 0;
    if (curl_easy_getinfo(x.easy, CURLINFO_PRETRANSFER_TIME_T, &sentAfterUs) == CURLE_OK)
        x.transfer.lastByte = std::max(x.transfer.lastByte,
            x.added
                + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::microseconds(sentAfterUs)));
    return now - x.transfer.lastByte >= std::chrono::milliseconds(x.idleTimeoutMs);
}

Failure FailureOf(CURLcode result, const Waited& w, bool tooLarge)
{
    using Kind = Failure::Kind;
    if (w.idleExpired)
        return Failure::of(Kind::TimedOut, TransportText::tr("No data for too long."));
    if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return Failure::of(Kind::BadAnswer, TransportText::tr("The answer is too large."));
    const QString detail = QString::fromUtf8(curl_easy_strerror(result));
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
        return Failure::of(Kind::TimedOut, detail);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
        return Failure::of(Kind::Tls, detail);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return Failure::of(Kind::Invalid, detail);
    default:
        // Resolving, connecting, a connection that broke off, an unfinished exchange.
        return Failure::of(Kind::NoConnection, detail);
    }
}

// What the caller gets, from how the exchange ended.
Result<HttpAnswer> Outcome(long status, const Waited& w, Transfer& transfer)
{
    if (w.cancelled)
        return Failure::of(Failure::Kind::Cancelled);
    const bool whole = w.done && w.result == CURLE_OK && !transfer.tooLarge;
    const bool success = status >= 200 && status <= 299;
    if (status == 0 || (success && !whole))
        return FailureOf(w.result, w, transfer.tooLarge);
    HttpAnswer answer;
    answer.status = status;
    answer.headers = std::move(transfer.headers);
    answer.complete = whole;
    if (whole)
        answer.body = std::move(transfer.body);
    return answer;
}

} // namespace

struct HttpSession::Private {
    CURLSH* share = nullptr;
    // One multi handle per session: its requests share its connections, multiplexed where the
    // server speaks HTTP/2, and cancel() wakes it.
    CURLM* multi = nullptr;
    std::atomic<bool> cancelled { false };
    std::atomic<int> connections { 0 };
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    // Several threads may send at once; whichever of them finds no driver drives the multi
    // handle for all, and hands that over when its own request is done.
    std::mutex mutex;
    std::condition_variable changed;
    bool driving = false;
    std::vector<CurlExchange*> adding; // waiting for the driver to add them
    std::vector<CurlExchange*> active; // in the multi handle; the driver's alone
    int inFlight = 0;
    int maxInFlight = 0; // 0: no bound

    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user)
    {
        static_cast<Private*>(user)->locks[size_t(data)].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user)
    {
        static_cast<Private*>(user)->locks[size_t(data)].unlock();
    }

    void finish(CurlExchange* x)
    {
        curl_multi_remove_handle(multi, x->easy);
        std::lock_guard lock(mutex);
        x->finished = true;
    }

    // Drives every request of the session until `own` is done.
    void drive(CurlExchange* own);
    Waited send(CurlExchange* x);
};

void HttpSession::Private::drive(CurlExchange* own)
{
    while (true) {
        {
            std::lock_guard lock(mutex);
            for (CurlExchange* x : adding) {
                x->added = Clock::now();
                x->transfer.lastByte = x->added;
                if (curl_multi_add_handle(multi, x->easy) == CURLM_OK) {
                    active.push_back(x);
                } else {
                    x->waited.result = CURLE_FAILED_INIT;
                    x->finished = true;
                }
            }
            adding.clear();
        }
        if (cancelled) {
            for (CurlExchange* x : active) {
                x->waited.cancelled = true;
                finish(x);
            }
            active.clear();
        }
        int running = 0;
        const bool performed = active.empty() || curl_multi_perform(multi, &running) == CURLM_OK;
        int queued = 0;
        while (CURLMsg* msg = performed ? curl_multi_info_read(multi, &queued) : nullptr) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            const auto found = std::find_if(active.begin(), active.end(),
                [&](const CurlExchange* x) { return x->easy == msg->easy_handle; });
            if (found == active.end())
                continue;
            CurlExchange* x = *found;
            x->waited.result = msg->data.result;
            x->waited.done = true;
            active.erase(found);
            finish(x);
        }
        const auto now = Clock::now();
        auto nextCheck = now + std::chrono::seconds(1);
        for (auto it = active.begin(); it != active.end();) {
            CurlExchange* x = *it;
            if (!performed) {
                x->waited.result = CURLE_FAILED_INIT;
            } else if (IdleExpired(*x, now)) {
                x->waited.idleExpired = true;
            } else {
                nextCheck = std::min(
                    nextCheck, x->transfer.lastByte + std::chrono::milliseconds(x->idleTimeoutMs));
                ++it;
                continue;
            }
            it = active.erase(it);
            finish(x);
        }
        {
            std::lock_guard lock(mutex);
            changed.notify_all();
            if (own->finished)
                return;
            if (!adding.empty())
                continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextCheck - now);
        const int waitMs = int(std::clamp<qint64>(left.count() + 1, 1, 1000));
        std::array<curl_waitfd, 64> watched {};
        const int count = ReadSockets(multi, watched.data(), int(watched.size()));
        if (curl_multi_poll(multi, watched.data(), unsigned(count), waitMs, nullptr) != CURLM_OK)
            continue;
        // The callbacks see only whole header lines and body bytes; a readable socket shows
        // any bytes that arrive, even part of a line.
        for (int i = 0; i < count; ++i) {
            if (!(watched[size_t(i)].revents & CURL_WAIT_POLLIN))
                continue;
            const int port = LocalPort(watched[size_t(i)].fd);
            for (CurlExchange* x : active) {
                if (port > 0 && x->transfer.localPort == port)
                    x->transfer.lastByte = Clock::now();
            }
        }
    }
}

Waited HttpSession::Private::send(CurlExchange* x)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return cancelled || maxInFlight <= 0 || inFlight < maxInFlight; });
    if (cancelled) {
        Waited w;
        w.cancelled = true;
        return w;
    }
    ++inFlight;
    adding.push_back(x);
    lock.unlock();
    curl_multi_wakeup(multi);
    lock.lock();
    while (!x->finished) {
        if (driving) {
            changed.wait(lock);
            continue;
        }
        driving = true;
        lock.unlock();
        drive(x);
        lock.lock();
        driving = false;
        changed.notify_all();
    }
    --inFlight;
    changed.notify_all();
    return x->waited;
}

HttpSession::HttpSession()
    : d_(std::make_unique<Private>())
{
    if (!GlobalInit())
        return;
    d_->multi = curl_multi_init();
    if (d_->multi)
        curl_multi_setopt(d_->multi, CURLMOPT_PIPELINING, long(CURLPIPE_MULTIPLEX));
    d_->share = curl_share_init();
    if (!d_->share)
        return;
    curl_share_setopt(d_->share, CURLSHOPT_LOCKFUNC, &Private::Lock);
    curl_share_setopt(d_->share, CURLSHOPT_UNLOCKFUNC, &Private::Unlock);
    curl_share_setopt(d_->share, CURLSHOPT_USERDATA, d_.get());
    // Connections live in the multi handle's own cache, which its pool bound applies to.
    curl_share_setopt(d_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(d_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

HttpSession::~HttpSession()
{
    // Closes the cached connections.
    if (d_->multi)
        curl_multi_cleanup(d_->multi);
    if (d_->share)
        curl_share_cleanup(d_->share);
}

void HttpSession::cancel()
{
    {
        std::lock_guard lock(d_->mutex);
        d_->cancelled = true;
        d_->changed.notify_all();
    }
    if (d_->multi)
        curl_multi_wakeup(d_->multi);
}

bool HttpSession::isCancelled() const { return d_->cancelled; }

int HttpSession::connectionsOpened() const { return d_->connections; }

void HttpSession::setRequestsInFlight(int count)
{
    const int bound = std::max(1, count);
    std::lock_guard lock(d_->mutex);
    d_->maxInFlight = bound;
    // Where the server does not multiplex, each request in flight needs a connection of its own.
    if (d_->multi && !d_->driving)
        curl_multi_setopt(d_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(bound));
    d_->changed.notify_all();
}

int HttpSession::requestsInFlight() const
{
    std::lock_guard lock(d_->mutex);
    return d_->maxInFlight;
}

Result<HttpAnswer> HttpFetch(
    const HttpRequest& request, const TransportOptions& options, HttpSession* session)
{
    if (!session) {
        HttpSession own;
        return HttpFetch(request, options, &own);
    }
    HttpSession::Private* shared = session->d_.get();
    if (shared->cancelled)
        return Failure::of(Failure::Kind::Cancelled);
    const Failure noStart = Failure::of(
        Failure::Kind::NoConnection, TransportText::tr("The HTTP library could not start."));
    if (!GlobalInit() || !shared->multi)
        return noStart;

    EasyPtr easy(curl_easy_init());
    if (!easy)
        return noStart;
    CurlExchange exchange;
    exchange.easy = easy.get();
    exchange.idleTimeoutMs = options.limits.idleTimeoutMs;
    Transfer& transfer = exchange.transfer;
    transfer.maxBody = options.limits.maxBodyBytes;
    transfer.keepBody = request.method != HttpRequest::Method::Head;
    const QByteArray caFile = options.caFile.toLocal8Bit();
    const ListPtr headers = HeaderList(request);
    CURL* e = easy.get();
    SetOptions(e, request, options, caFile, headers.get(), &transfer);
    if (shared->share)
        curl_easy_setopt(e, CURLOPT_SHARE, shared->share);

    const Waited waited = shared->send(&exchange);
    if (waited.result == CURLE_FAILED_INIT && !waited.done)
        return noStart;

    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    long connects = 0;
    if (curl_easy_getinfo(e, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK)
        shared->connections += int(connects);
    return Outcome(status, waited, transfer);
}

HttpTransport CurlTransport(TransportOptions options, HttpSession* session)
{
    return [options = std::move(options), session](
               const HttpRequest& request) { return HttpFetch(request, options, session); };
}
