#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

// A real HTTP or HTTPS server on 127.0.0.1, running in a thread of the test process. It
// records what it received and answers through a handler the test sets.
class TestServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query exactly as sent
        QByteArray query; // the part after '?', undecoded
        QList<QPair<QByteArray, QByteArray>> headers; // as received
        QByteArray body;
        int remotePort = 0;

        // The first header of that name, compared without regard to case; empty when missing.
        QByteArray header(const QByteArray& name) const;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0; // waits before answering
    };
    using Handler = std::function<Response(const Request&)>;

    // Plain HTTP.
    TestServer();
    // HTTPS with the given PEM certificate chain and key.
    TestServer(const QString& certFile, const QString& keyFile);
    ~TestServer();

    int port() const { return port_; }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString url(const QString& path = QStringLiteral("/")) const;

    void setHandler(Handler handler);
    // Answers every request with the same response.
    void respond(int status, const QByteArray& body);

    QList<Request> requests() const;
    // Distinct client connections seen so far.
    int connectionCount() const;
    // TCP connections accepted so far, those that sent no request included.
    int acceptedConnections() const { return accepted_->load(); }
    // The most requests the handler held at one time.
    int mostAtOnce() const;
    void clearRequests(); // the counts as well

private:
    void start();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
    mutable std::mutex mutex_;
    Handler handler_;
    QList<Request> requests_;
    std::shared_ptr<std::atomic<int>> accepted_ = std::make_shared<std::atomic<int>>(0);
    int atOnce_ = 0;
    int mostAtOnce_ = 0;
    std::condition_variable stopping_; // ends the answers' delays, so that a stop need not wait
    bool stopped_ = false;
};
