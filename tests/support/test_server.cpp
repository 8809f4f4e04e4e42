/*
 * Runs an httplib server on its own thread, with requests handled on pool threads. Each request is
 * copied into a Request and recorded, passed to the current handler, and its Response is turned
 * back into httplib's form. mutex_ guards the handler, the records and the counts, since tests
 * read and change them while requests are being served. The accepted connections are counted
 * apart, in an atomic shared with the task queue.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <QSet>
#include <algorithm>
#include <chrono>

namespace {

// httplib's pool, counting each accepted connection: each comes as one task.
class CountingQueue : public httplib::TaskQueue {
public:
    explicit CountingQueue(std::shared_ptr<std::atomic<int>> accepted)
        : accepted_(std::move(accepted))
    {
    }
    // httplib queues a connection before reading from it, so one that never sends a request is
    // counted as well.
    void enqueue(std::function<void()> fn) override
    {
        ++*accepted_;
        pool_.enqueue(std::move(fn));
    }
    void shutdown() override { pool_.shutdown(); }

private:
    std::shared_ptr<std::atomic<int>> accepted_;
    httplib::ThreadPool pool_ { CPPHTTPLIB_THREAD_POOL_COUNT };
};

} // namespace

TestServer::TestServer()
    : server_(std::make_unique<httplib::Server>())
{
    start();
}

TestServer::TestServer(const QString& certFile, const QString& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(
        certFile.toLocal8Bit().constData(), keyFile.toLocal8Bit().constData()))
    , tls_(true)
{
    start();
}

TestServer::~TestServer()
{
    {
        // The flag is set under the mutex and announced before stop(), so that delayed answers
        // wake at once; otherwise join() would wait until their delays had run out.
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

void TestServer::start()
{
    // Sets a default before the thread starts, so that the handler is never an empty function when
    // a request arrives.
    respond(200, QByteArray());
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        Request seen;
        seen.method = QByteArray::fromStdString(req.method);
        seen.target = QByteArray::fromStdString(req.target);
        // For "/a?b=1" the mark is 2 and the query "b=1"; without a '?' the query is empty.
        const auto mark = seen.target.indexOf('?');
        seen.query = mark < 0 ? QByteArray() : seen.target.mid(mark + 1);
        for (const auto& [name, value] : req.headers)
            seen.headers.append(
                { QByteArray::fromStdString(name), QByteArray::fromStdString(value) });
        seen.body = QByteArray::fromStdString(req.body);
        seen.remotePort = req.remote_port;
        Handler handler;
        {
            // The handler is copied here and called without the lock, so it may itself use
            // requests() or setHandler(), and a slow one does not hold up other requests.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.append(seen);
            handler = handler_;
            mostAtOnce_ = std::max(mostAtOnce_, ++atOnce_);
        }
        const Response answer = handler(seen);
        {
            // wait_for() releases the mutex while it waits, so other requests go on. The count
            // drops only afterwards, so a delayed answer still counts as held.
            std::unique_lock<std::mutex> lock(mutex_);
            if (answer.delayMs > 0)
                stopping_.wait_for(
                    lock, std::chrono::milliseconds(answer.delayMs), [this] { return stopped_; });
            --atOnce_;
        }
        res.status = answer.status;
        for (const auto& [name, value] : answer.headers)
            res.set_header(name.toStdString(), value.toStdString());
        res.set_content(answer.body.toStdString(), answer.contentType.toStdString());
    };
    // httplib takes ownership of the queue; the counter is shared, so neither side depends on the
    // other's lifetime.
    server_->new_task_queue = [accepted = accepted_] { return new CountingQueue(accepted); };
    // A whole run goes over one kept-alive connection.
    server_->set_keep_alive_max_count(100000);
    server_->set_tcp_nodelay(true);
    server_->Get(".*", serve);
    server_->Post(".*", serve);
    server_->Delete(".*", serve);
    // httplib answers HEAD through the GET handler.
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Bound and listening already, so early connections wait in the backlog.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop() before the loop runs would be lost, and the destructor would wait for ever.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A failed bind gives a negative port and skips the wait, as the loop would never start
    // running.
    while (port_ > 0 && !server_->is_running() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::yield();
}

QByteArray TestServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString TestServer::url(const QString& path) const
{
    return QStringLiteral("%1://%2%3").arg(tls_ ? "https" : "http", hostPort(), path);
}

// Applies to requests that arrive later; one already being answered keeps its own copy.
void TestServer::setHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

void TestServer::respond(int status, const QByteArray& body)
{
    // Status and body are captured by value, as the handler outlives this call.
    setHandler([status, body](const Request&) {
        Response r;
        r.status = status;
        r.body = body;
        return r;
    });
}

QList<TestServer::Request> TestServer::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int TestServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Requests on one kept-alive connection share a client port: ports 40001, 40001 and 40002
    // count as two connections.
    QSet<int> ports;
    for (const Request& r : requests_)
        ports.insert(r.remotePort);
    return int(ports.size());
}

int TestServer::mostAtOnce() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mostAtOnce_;
}

void TestServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
    // Requests still being held keep counting: with two in progress, the new maximum starts at 2,
    // not 0.
    mostAtOnce_ = atOnce_;
    *accepted_ = 0;
}
