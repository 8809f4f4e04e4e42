/*
 * Runs a scripted HTTPS translation server and a plain probe server for tests. A request's query
 * is decoded into text, source and target, handed to the translator set by the test, and the
 * returned response goes out. The settings come as ini text or as a ServiceConfig, both built from
 * the same host, probe address and CA file.
 */
#include "support/local_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

LocalService::LocalService()
    : LocalService(QByteArrayLiteral("IP:127.0.0.1"))
{
}

// certificates_ is declared before service_ and so is built first; the server needs its file
// paths.
LocalService::LocalService(const QByteArray& serverNames)
    : certificates_(serverNames)
    , service_(std::make_unique<TestServer>(certificates_.certFile(), certificates_.keyFile()))
{
    // The probe answers 204 with an empty body from the start, without any set-up by the test.
    probe_.respond(204, QByteArray());
}

QByteArray LocalService::iniSection() const
{
    return "[service]\nhost=" + service_->hostPort().toUtf8() + "\nprobe=" + probe_.url().toUtf8()
        + "\nca_file=" + certificates_.caFile().toUtf8() + "\n";
}

ServiceConfig LocalService::config() const
{
    ServiceConfig config;
    config.host = service_->hostPort();
    config.probe = probe_.url();
    config.caFile = certificates_.caFile();
    return config;
}

void LocalService::translateWith(const Translator& translator)
{
    // The handler holds its own copy of the translator, so the caller's may go out of scope.
    service_->setHandler(
        [translator](const TestServer::Request& request) { return translator(decode(request)); });
}

void LocalService::translateEcho(int delayMs)
{
    translateWith([delayMs](const Query& query) {
        TestServer::Response response = echo(query);
        response.delayMs = delayMs;
        return response;
    });
}

TestServer::Response LocalService::echo(const Query& query)
{
    TestServer::Response response;
    // Both values go into one arg() call, so a "%2" inside the text is not taken for a
    // placeholder.
    response.body = answer(QStringLiteral("%1 [%2]").arg(query.text, query.target));
    return response;
}

QByteArray LocalService::answer(const QString& text)
{
    // A default QJsonValue is written as null and keeps the entries after it at their positions.
    const QJsonArray segment { text, QStringLiteral("source"), QJsonValue(), QJsonValue(), 1 };
    const QJsonArray top { QJsonArray { segment }, QJsonValue(), QStringLiteral("en") };
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

LocalService::Query LocalService::decode(const TestServer::Request& request)
{
    // Form encoding writes a space as '+', which QUrlQuery leaves alone.
    QByteArray query = request.query;
    // A real plus sign arrives as %2B, which this leaves alone, so it survives the decoding below.
    query.replace('+', "%20");
    const QUrlQuery keys(QString::fromLatin1(query));
    Query decoded;
    decoded.text = keys.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    decoded.source = keys.queryItemValue(QStringLiteral("sl"), QUrl::FullyDecoded);
    decoded.target = keys.queryItemValue(QStringLiteral("tl"), QUrl::FullyDecoded);
    return decoded;
}
