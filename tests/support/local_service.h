#pragma once

#include "domain/services/service_config.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// A translation service on 127.0.0.1 over HTTPS, and a plain-HTTP probe beside it, with the
// settings section that points a window at both.
class LocalService {
public:
    // Decoded query of one translation request.
    struct Query {
        QString text; // q
        QString source; // sl
        QString target; // tl
    };
    using Translator = std::function<TestServer::Response(const Query&)>;

    LocalService();
    // With a server certificate for these names (see TestCertificates).
    explicit LocalService(const QByteArray& serverNames);

    bool isValid() const { return certificates_.isValid(); }
    TestServer& service() { return *service_; }
    TestServer& probe() { return probe_; }

    // The [service] section for wordloom.ini.
    QByteArray iniSection() const;
    // The same as a configuration, for code that takes one directly.
    ServiceConfig config() const;

    // Answers every translation request through `translator`.
    void translateWith(const Translator& translator);
    // Answers "<text> [<tl>]", after `delayMs`.
    void translateEcho(int delayMs = 0);

    // The answer "<text> [<tl>]" to one query.
    static TestServer::Response echo(const Query& query);
    // The body of a service answer with one segment.
    static QByteArray answer(const QString& text);
    // The decoded query keys of a request the service saw.
    static Query decode(const TestServer::Request& request);

private:
    TestCertificates certificates_;
    std::unique_ptr<TestServer> service_;
    TestServer probe_;
};
