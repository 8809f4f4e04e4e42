/*
 * Performs one HTTP GET or HEAD at a time with libcurl and sorts the end into Ok, Refused,
 * Cancelled or Failed. HttpFetch sets up an easy handle, drives it through a multi handle in a
 * polling loop, and applies the idle limit there, while libcurl enforces the connect and total
 * limits. The callbacks record the body and the time of the last byte in a Transfer on the stack.
 * An HttpSession lends its multi handle and its shared caches to successive fetches, and its
 * cancel() flag is read on each pass of the loop.
 */
#include "translation/http_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// The result is kept, so after a failed initialisation each later call reports failure again
// without a second attempt.
bool GlobalInit()
{
    // curl_global_init is not thread-safe; a function-local static runs it exactly once.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

// State of one exchange, written by the callbacks and by the polling loop. It must outlive the
// easy handle's use of it, as libcurl holds a plain pointer to it.
struct Transfer {
    qint64 maxBody = 0;
    bool keepBody = true;
    bool tooLarge = false;
    QByteArray body;
    Clock::time_point lastByte;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->lastByte = Clock::now();
    // The size is tested before appending, so the buffer stays within the limit: with maxBody 100
    // and 90 bytes held, a chunk of 20 gives 110 and is dropped together with the rest.
    if (t->body.size() + qint64(n) > t->maxBody) {
        t->tooLarge = true;
        t->body.clear();
        return 0; // aborts the transfer
    }
    if (t->keepBody)
        t->body.append(data, qsizetype(n));
    // Returning the full count tells libcurl to go on, and that holds even when the bytes are not
    // kept.
    return n;
}

size_t OnHeader(char*, size_t size, size_t count, void* user)
{
    // Headers count as activity too, so a server that sends them slowly is not taken for a silent
    // one.
    static_cast<Transfer*>(user)->lastByte = Clock::now();
    return size * count;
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
    // Stays -1 when libcurl has no socket to report, and the loop for non-Windows systems then
    // finds nothing.
    int highest = -1;
    if (curl_multi_fdset(multi, &readable, &writable, &failed, &highest) != CURLM_OK)
        return 0;
    int n = 0;
#ifdef _WIN32
    // On Windows an fd_set is a counted array of socket handles, so it is listed directly;
    // elsewhere it is a bitmap that has to be probed number by number.
    for (u_int i = 0; i < readable.fd_count && n < capacity; ++i)
        fds[n++] = { readable.fd_array[i], CURL_WAIT_POLLIN, 0 };
#else
    // FD_ISSET is undefined for descriptors of FD_SETSIZE and above, hence the upper bound.
    for (int fd = 0; fd <= std::min(highest, FD_SETSIZE - 1) && n < capacity; ++fd) {
        if (FD_ISSET(fd, &readable))
            fds[n++] = { fd, CURL_WAIT_POLLIN, 0 };
    }
#endif
    return n;
}

struct EasyDeleter {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;

// True for a 3xx answer whose target contains "/sorry". HttpFetch treats that as a refusal, just
// like status 429.
bool IsSorryRedirect(CURL* easy, long status)
{
    if (status < 300 || status > 399)
        return false;
    char* location = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
        return false;
    return QByteArray(location).contains("/sorry");
}

} // namespace

struct HttpSession::Private {
    CURLSH* share = nullptr;
    // A multi handle per session, so that cancel() can wake the request under way.
    CURLM* multi = nullptr;
    // Atomic because cancel() may come from another thread than the fetch. Nothing here resets it,
    // so later fetches on a cancelled session end at once.
    std::atomic<bool> cancelled { false };
    std::atomic<int> connections { 0 };
    // One mutex for each kind of data libcurl can share, indexed by curl_lock_data, so that work
    // on the DNS cache does not block the connection cache.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    // The requested access is ignored: readers take the lock exclusively as well, which is
    // stricter than libcurl asks for.
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user)
    {
        static_cast<Private*>(user)->locks[size_t(data)].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user)
    {
        static_cast<Private*>(user)->locks[size_t(data)].unlock();
    }
};

HttpSession::HttpSession()
    : d_(std::make_unique<Private>())
{
    // Both handles stay null after a failed initialisation, which is why the other methods and
    // HttpFetch test them before use.
    if (!GlobalInit())
        return;
    d_->multi = curl_multi_init();
    d_->share = curl_share_init();
    if (!d_->share)
        return;
    // The lock functions and their user pointer are installed before any data is marked as shared.
    curl_share_setopt(d_->share, CURLSHOPT_LOCKFUNC, &Private::Lock);
    curl_share_setopt(d_->share, CURLSHOPT_UNLOCKFUNC, &Private::Unlock);
    curl_share_setopt(d_->share, CURLSHOPT_USERDATA, d_.get());
    curl_share_setopt(d_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(d_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(d_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

HttpSession::~HttpSession()
{
    // The share goes last, because libcurl refuses to free one that is still in use.
    if (d_->multi)
        curl_multi_cleanup(d_->multi);
    // Closes the cached connections.
    if (d_->share)
        curl_share_cleanup(d_->share);
}

void HttpSession::cancel()
{
    // The flag is set before the wake-up, so a loop roused from its poll finds it on the next
    // pass.
    d_->cancelled = true;
    if (d_->multi)
        curl_multi_wakeup(d_->multi);
}

bool HttpSession::isCancelled() const { return d_->cancelled; }

int HttpSession::connectionsOpened() const { return d_->connections; }

void* HttpSession::handle() const { return d_->share; }

HttpReply HttpFetch(
    HttpMethod method, const QByteArray& url, const ServiceConfig& config, HttpSession* session)
{
    // The outcome starts as Failed, so each bare return of the reply below reports a failure.
    HttpReply reply;
    HttpSession::Private* shared = session ? session->d_.get() : nullptr;
    if (shared && shared->cancelled) {
        reply.outcome = FetchOutcome::Cancelled;
        return reply;
    }
    if (!GlobalInit())
        return reply;

    const FetchLimits& limits = config.limits;
    Transfer transfer;
    transfer.maxBody = limits.maxBodyBytes;
    transfer.keepBody = method == HttpMethod::Get;

    EasyPtr easy(curl_easy_init());
    MultiPtr ownMulti;
    CURLM* multi = shared ? shared->multi : nullptr;
    // Without a session, or when its multi handle could not be created, the fetch uses its own.
    // cancel() cannot wake that one, and the flag is then noticed when the current wait ends,
    // after about a second at most.
    if (!multi) {
        ownMulti.reset(curl_multi_init());
        multi = ownMulti.get();
    }
    if (!easy || !multi)
        return reply;

    const QByteArray caFile = config.caFile.toLocal8Bit();
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Redirects are not followed, so a 3xx answer arrives as it is and IsSorryRedirect can look at
    // its target.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(limits.totalTimeoutMs));
    // The announced length of an answer to HEAD tells nothing about a body that is never read.
    if (method == HttpMethod::Get)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, caFile.constData());
        // The built-in directory would otherwise be trusted as well.
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    if (method == HttpMethod::Head)
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);
    if (shared && shared->share)
        curl_easy_setopt(e, CURLOPT_SHARE, shared->share);

    // From here on the function leaves the loop by break, not by return, so that the handle is
    // removed from the multi handle below.
    if (curl_multi_add_handle(multi, e) != CURLM_OK)
        return reply;

    // libcurl's low-speed check averages over its window; this is the plain "no byte for so
    // long" rule, checked between waits.
    const auto idle = std::chrono::milliseconds(limits.idleTimeoutMs);
    const auto start = Clock::now();
    transfer.lastByte = start;
    CURLcode result = CURLE_OK;
    bool done = false;
    bool idleExpired = false;
    bool cancelled = false;
    while (!done) {
        if (shared && shared->cancelled) {
            cancelled = true;
            break;
        }
        int running = 0;
        // On an error here or in the poll, done stays false, and that alone makes the reply a
        // failure.
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == e) {
                result = msg->data.result;
                done = true;
            }
        }
        if (done)
            break;
        // The connect phase has its own bound; silence counts from the sent request on.
        curl_off_t sentAfterUs = 0;
        // With a request sent 250 ms after the start, the last byte counts as no earlier than
        // start + 250 ms. The maximum keeps a later byte from being moved back.
        if (curl_easy_getinfo(e, CURLINFO_PRETRANSFER_TIME_T, &sentAfterUs) == CURLE_OK)
            transfer.lastByte = std::max(transfer.lastByte,
                start
                    + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::microseconds(sentAfterUs)));
        const auto now = Clock::now();
        if (now - transfer.lastByte >= idle) {
            idleExpired = true;
            break;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.lastByte + idle - now);
        // The cast to milliseconds rounds down, so 1 is added to avoid spinning on a remainder of
        // 0.4 ms. With 700 ms left the wait is 701 ms; with 5000 ms left it is cut to 1000.
        const int waitMs = int(std::clamp<qint64>(left.count() + 1, 1, 1000));
        std::array<curl_waitfd, 8> watched {};
        const int count = ReadSockets(multi, watched.data(), int(watched.size()));
        if (curl_multi_poll(multi, watched.data(), unsigned(count), waitMs, nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        for (int i = 0; i < count; ++i) {
            if (watched[size_t(i)].revents & CURL_WAIT_POLLIN)
                transfer.lastByte = Clock::now();
        }
    }

    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    long connects = 0;
    // Counts connections newly opened for this transfer; one taken from the cache adds 0.
    if (shared && curl_easy_getinfo(e, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK)
        shared->connections += int(connects);
    // Read before the handle is removed and before the outcome is chosen, as a refusal outranks an
    // idle time-out or an oversized body.
    const bool refused = status == 429 || IsSorryRedirect(e, status);
    curl_multi_remove_handle(multi, e);

    if (cancelled) {
        reply.outcome = FetchOutcome::Cancelled;
        return reply;
    }
    reply.status = status;
    // A refusal stays a refusal even when its page is cut short.
    if (refused) {
        reply.outcome = FetchOutcome::Refused;
        return reply;
    }
    if (idleExpired || !done || result != CURLE_OK || transfer.tooLarge)
        return reply;
    // A GET must end in 200 to count, while a HEAD succeeds with whatever status came back, 404
    // included, as long as it is not a refusal.
    if (method == HttpMethod::Get && status != 200)
        return reply;
    reply.outcome = FetchOutcome::Ok;
    reply.body = std::move(transfer.body);
    return reply;
}
