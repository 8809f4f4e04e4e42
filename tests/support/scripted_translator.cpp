/*
 * Lets the real service classes run against answers made in the process. makeService() builds a
 * service whose transport is answer(), which reads texts and targets out of the request body or
 * URL, records them, and replies in that service's JSON shape or refuses with 429. Tests set the
 * replies with echo() and refuseAfter() and read the record afterwards. One mutex guards the
 * record, the counters and the replies, so requests may come from another thread than the test's.
 */
#include "support/scripted_translator.h"

#include "domain/services/azure/azure_service.h"
#include "domain/services/deepl/deepl_service.h"
#include "domain/services/libretranslate/libretranslate_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The LibreTranslate class, asked one text per request, as the Google endpoint is.
class OneTextService : public LibreTranslateService {
public:
    using LibreTranslateService::LibreTranslateService;
    // Only the batching differs; requests and answers keep the LibreTranslate shape, which is why
    // answer() treats both kinds alike.
    Batching batching() const override { return Batching::OneTargetOneText; }
};

HttpAnswer Json(long status, const QJsonDocument& body)
{
    HttpAnswer answer;
    answer.status = status;
    answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    answer.body = body.toJson(QJsonDocument::Compact);
    return answer;
}

QString Translated(const QString& target, const QString& text) { return target + u':' + text; }

} // namespace

ScriptedTranslator::ScriptedTranslator(Kind kind)
    : kind_(kind)
{
}

QString ScriptedTranslator::kindName(Kind kind)
{
    switch (kind) {
    case Kind::LibreTranslate:
        return QStringLiteral("libretranslate");
    case Kind::DeepL:
        return QStringLiteral("deepl");
    case Kind::Azure:
        return QStringLiteral("azure");
    case Kind::OneText:
        return QStringLiteral("one text a request");
    }
    return {};
}

// The transport captures this object by pointer, so the ScriptedTranslator must outlive every
// service made from the configuration.
WebServiceConfig ScriptedTranslator::config()
{
    WebServiceConfig config;
    config.url = QStringLiteral("https://127.0.0.1:9");
    config.key = QStringLiteral("test-key:fx");
    config.transport = [this](const HttpRequest& request) { return answer(request); };
    // Returns at once and reports success, so a pause asked for by the service costs the test no
    // time.
    config.wait = [](qint64) { return true; };
    config.retry.maxAttempts = 1; // a refusal ends the run at once
    return config;
}

std::unique_ptr<TranslationService> ScriptedTranslator::makeService()
{
    // Each call makes a new service, but all of them feed the same record and share the same
    // refusal count.
    switch (kind_) {
    case Kind::LibreTranslate:
        return std::make_unique<LibreTranslateService>(config());
    case Kind::DeepL:
        return std::make_unique<DeepLService>(config());
    case Kind::Azure:
        return std::make_unique<AzureService>(config(), QStringLiteral("westeurope"));
    case Kind::OneText:
        return std::make_unique<OneTextService>(config());
    }
    return {};
}

// The count starts anew with each call: after refuseAfter(2) two requests are answered and the
// third gets 429. With 0 the very next one is refused.
void ScriptedTranslator::refuseAfter(int answered)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refuseAfter_ = answered;
    answered_ = 0;
}

void ScriptedTranslator::echo(const QString& text, const QString& answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Without an answer the text comes back unchanged, as from a service that leaves a word
    // untranslated. The reply is the same for every target.
    echoed_.insert(text, answer.isEmpty() ? text : answer);
}

void ScriptedTranslator::answerAll()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative limit switches refusing off; requests answered so far stay counted.
    refuseAfter_ = -1;
}

QList<ScriptedTranslator::Sent> ScriptedTranslator::sent() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can go through it while requests still
    // arrive.
    return sent_;
}

int ScriptedTranslator::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts refused requests too, unlike the two methods below.
    return int(sent_.size());
}

// Sums text length times number of targets over the answered requests: "Cable" sent for three
// targets adds 5 * 3 = 15. Length is in UTF-16 units, as QString counts it.
qint64 ScriptedTranslator::characterTargets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    qint64 count = 0;
    for (const Sent& sent : sent_) {
        if (sent.status != 200)
            continue;
        for (const QString& text : sent.texts)
            count += text.size() * sent.targets.size();
    }
    return count;
}

// The result is a set, so a pair that was sent and answered twice appears once. Compare it with
// characterTargets(), where the repeat adds up.
QSet<QPair<QString, QString>> ScriptedTranslator::answeredPairs() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QSet<QPair<QString, QString>> pairs;
    for (const Sent& sent : sent_) {
        if (sent.status != 200)
            continue;
        for (const QString& text : sent.texts) {
            for (const QString& target : sent.targets)
                pairs.insert({ text, target });
        }
    }
    return pairs;
}

void ScriptedTranslator::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    sent_.clear();
    // The limit itself and the echoed texts stay, so after clear() the same number of requests is
    // answered again before the next refusal.
    answered_ = 0;
}

// Works in three steps: take the request apart, decide between refusal and answer, build the
// reply. A refused request is recorded as well, with status 429, so tests can tell attempts from
// translations.
Result<HttpAnswer> ScriptedTranslator::answer(const HttpRequest& request)
{
    Sent sent;
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    switch (kind_) {
    case Kind::LibreTranslate:
    case Kind::OneText:
        for (const QJsonValue& text : body.object().value(QStringLiteral("q")).toArray())
            sent.texts.append(text.toString());
        // These services take one target a request, so the list has a single entry and the replies
        // below may use first().
        sent.targets.append(body.object().value(QStringLiteral("target")).toString());
        break;
    case Kind::DeepL:
        for (const QJsonValue& text : body.object().value(QStringLiteral("text")).toArray())
            sent.texts.append(text.toString());
        sent.targets.append(body.object().value(QStringLiteral("target_lang")).toString());
        break;
    case Kind::Azure:
        for (const QJsonValue& item : body.array())
            sent.texts.append(item.toObject().value(QStringLiteral("Text")).toString());
        // Azure carries its targets in the URL, one "to" key for each: "to=de&to=fr" gives two
        // entries, in that order.
        sent.targets = QUrlQuery(QUrl(QString::fromUtf8(request.url)))
                           .allQueryItemValues(QStringLiteral("to"));
        break;
    }

    // Taken only now, since the parsing above fills a local object. It is held to the end, which
    // covers the reading of echoed_; std::mutex is not recursive, so nothing below may call a
    // method that locks.
    std::lock_guard<std::mutex> lock(mutex_);
    if (refuseAfter_ >= 0 && answered_ >= refuseAfter_) {
        sent.status = 429;
        sent_.append(sent);
        // Each service words its refusal differently: Azure nests code and message in an "error"
        // object, DeepL has a plain "message", LibreTranslate an "error" string.
        const QJsonObject error = kind_ == Kind::Azure
            ? QJsonObject { { QStringLiteral("error"),
                QJsonObject { { QStringLiteral("code"), 429001 },
                    { QStringLiteral("message"),
                        QStringLiteral("The server rejected the request because the client "
                                       "has exceeded request limits.") } } } }
            : kind_ == Kind::DeepL
            ? QJsonObject { { QStringLiteral("message"), QStringLiteral("Too many requests") } }
            : QJsonObject { { QStringLiteral("error"),
                QStringLiteral("Slowdown: 10 per 1 minute") } };
        return Json(429, QJsonDocument(error));
    }
    ++answered_;
    sent.status = 200;
    sent_.append(sent);
    // An echoed text wins over the default, which is the target and the text, such as "de:Cable".
    const auto reply = [this](const QString& target, const QString& text) {
        return echoed_.value(text, Translated(target, text));
    };

    switch (kind_) {
    case Kind::LibreTranslate:
    case Kind::OneText: {
        QJsonArray out;
        // Replies keep the order of the texts, because the body holds nothing else to match them
        // by.
        for (const QString& text : std::as_const(sent.texts))
            out.append(reply(sent.targets.first(), text));
        return Json(200, QJsonDocument(QJsonObject { { QStringLiteral("translatedText"), out } }));
    }
    case Kind::DeepL: {
        QJsonArray out;
        for (const QString& text : std::as_const(sent.texts))
            out.append(
                QJsonObject { { QStringLiteral("detected_source_language"), QStringLiteral("EN") },
                    { QStringLiteral("text"), reply(sent.targets.first(), text) } });
        return Json(200, QJsonDocument(QJsonObject { { QStringLiteral("translations"), out } }));
    }
    case Kind::Azure: {
        QJsonArray out;
        // One element for each text, and in it one translation for each target: two texts for
        // three targets give two elements of three.
        for (const QString& text : std::as_const(sent.texts)) {
            QJsonArray translations;
            for (const QString& target : std::as_const(sent.targets))
                translations.append(QJsonObject { { QStringLiteral("text"), reply(target, text) },
                    { QStringLiteral("to"), target } });
            out.append(QJsonObject { { QStringLiteral("translations"), translations } });
        }
        return Json(200, QJsonDocument(out));
    }
    }
    // Each case above returns, so this is reached only for a kind that none of them handles.
    return Failure::of(Failure::Kind::NoConnection);
}
