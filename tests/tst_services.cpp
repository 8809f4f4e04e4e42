/*
 * Tests the three translation services that take a configuration, along with their language codes,
 * retry rules, job splitting and key handling, at two depths. In the first, a scripted transport
 * replaces the network: it records what a service sends, returns canned or echoed answers and
 * notes waits without sleeping, so long backoffs run instantly. In the second, the wire tests, a
 * service made from settings and an environment variable talks to a local server. Most tests are
 * driven by rows, where a data slot declares typed columns and the slot of the same name fetches
 * them by name. Tests that change process-wide state, such as the message handler or environment
 * variables, put it back before they end.
 */
#include "domain/services/azure/azure_service.h"
#include "domain/services/deepl/deepl_service.h"
#include "domain/services/failure_text.h"
#include "domain/services/google/google_service.h"
#include "domain/services/libretranslate/libretranslate_service.h"
#include "domain/services/retry_policy.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "support/documented_services.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <mutex>
#include <thread>

// Lets answers travel through QVariant, which Qt Test needs for the QList<HttpAnswer> column
// declared in answerColumns().
Q_DECLARE_METATYPE(HttpAnswer)

namespace {

using Kind = Failure::Kind;

// The ending matters only where DeepL has to choose its own address, as the rows of
// deeplDefaultUrl show; the scripted tests otherwise set an address themselves.
const QString kKey = QStringLiteral("k3y-Secret-0123456789:fx");
// Has no trailing slash, because the expected URLs are built by appending paths to it. The
// scripted transport answers instead of the network, so nothing has to listen here.
const QString kBase = QStringLiteral("https://127.0.0.1:9");
// Reserved characters of forms and URLs, a quote, non-ASCII and an emoji.
const QString kPhrase = QString::fromUtf8(u8"Motor \"A\" & Pumpe + Ventil – Ölfilter 🚀");
// The same phrase as a JSON string, outer quotes included. Only the inner quotes are escaped; the
// other characters stay raw UTF-8, as QJsonDocument writes them. The requests test compares bodies
// as text, so a change to the phrase must be made in both constants.
const QByteArray kPhraseJson = QByteArray(u8"\"Motor \\\"A\\\" & Pumpe + Ventil – Ölfilter 🚀\"");

// An empty retryAfter means the header is absent altogether, which is how the backoff rows differ
// from the Retry-After rows.
HttpAnswer Answer(long status, const QByteArray& body, const QByteArray& retryAfter = {})
{
    HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    if (!retryAfter.isEmpty())
        answer.headers.append({ "Retry-After", retryAfter });
    return answer;
}

// Stands in for the network: records each request and answers through a handler, so that a
// test sees exactly what a service sends.
struct Script {
    // Must be set before the service translates, since calling an empty std::function throws.
    std::function<Result<HttpAnswer>(const HttpRequest&)> handler;
    QList<HttpRequest> sent;
    // Milliseconds in the order they were asked for. Nothing sleeps, so a job whose waits add up
    // to 31 s still finishes at once.
    QList<qint64> waits;
    std::mutex mutex;

    // Both lambdas capture this, so the script must outlive the service that holds the
    // configuration. Tests therefore declare the script first and the service after it, which
    // destroys them in the right order.
    WebServiceConfig config(const QString& key = kKey)
    {
        WebServiceConfig config;
        config.url = kBase;
        config.key = key;
        config.transport = [this](const HttpRequest& request) {
            // The lock covers the handler as well as the list, so a handler with state, like the
            // counter in answer(), is stepped by one request at a time and the n-th recorded
            // request gets the n-th answer.
            std::lock_guard<std::mutex> lock(mutex);
            sent.append(request);
            return handler(request);
        };
        // Reports the wait as completed, after which the service goes on to its next attempt.
        // cancelEndsAWaitAtOnce clears this hook to get real waiting.
        config.wait = [this](qint64 ms) {
            waits.append(ms);
            return true;
        };
        return config;
    }
    // Every attempt gets the next answer of the list; the last one repeats.
    void answer(QList<HttpAnswer> answers)
    {
        // The counter lives inside the closure, which is why the lambda is mutable. With two
        // answers the indexes run 0, 1, 1, 1 and so on. The list must not be empty, or the index
        // would be -1.
        handler = [answers, next = 0](const HttpRequest&) mutable -> Result<HttpAnswer> {
            return answers.at(std::min<int>(next++, int(answers.size()) - 1));
        };
    }
};

// Answers as each service would, with "<target>:<text>" as the translation.
Result<HttpAnswer> LibreTranslateEcho(const HttpRequest& request)
{
    // A body that is not a JSON object parses to an empty one, so a broken request yields zero
    // translations and the test fails on the count instead of passing by accident.
    const QJsonObject in = QJsonDocument::fromJson(request.body).object();
    QJsonArray out;
    for (const QJsonValue& text : in.value("q").toArray())
        out.append(in.value("target").toString() + ':' + text.toString());
    return Answer(200, QJsonDocument(QJsonObject { { "translatedText", out } }).toJson());
}

// The prefix is the code DeepL was sent, not the stored one: "Relais" into stored "de" comes back
// as "DE:Relais". That lets a test see which target an answer belongs to.
Result<HttpAnswer> DeepLEcho(const HttpRequest& request)
{
    const QJsonObject in = QJsonDocument::fromJson(request.body).object();
    QJsonArray out;
    for (const QJsonValue& text : in.value("text").toArray()) {
        out.append(QJsonObject { { "detected_source_language", "EN" },
            { "text", in.value("target_lang").toString() + ':' + text.toString() } });
    }
    return Answer(200, QJsonDocument(QJsonObject { { "translations", out } }).toJson());
}

// Here the targets come from the repeated "to" items of the URL and the texts from the body. The
// answer is nested the same way: one entry per text, holding one translation per target.
Result<HttpAnswer> AzureEcho(const HttpRequest& request)
{
    // Values keep the order they have in the URL, so the translations inside an entry follow the
    // order in which the service asked for them.
    const QStringList targets
        = QUrlQuery(QUrl(QString::fromUtf8(request.url))).allQueryItemValues("to");
    QJsonArray out;
    for (const QJsonValue& item : QJsonDocument::fromJson(request.body).array()) {
        QJsonArray translations;
        for (const QString& target : targets) {
            translations.append(
                QJsonObject { { "text", target + ':' + item.toObject().value("Text").toString() },
                    { "to", target } });
        }
        out.append(QJsonObject { { "translations", translations } });
    }
    return Answer(200, QJsonDocument(out).toJson());
}

// Builds a service directly from a scripted configuration. It overloads the factory function that
// takes settings, a name and a session, which the wire tests use. A name other than the first two
// gives the Azure service, so a mistyped name in a row would not be noticed here.
std::unique_ptr<TranslationService> MakeService(const QString& name, const WebServiceConfig& config)
{
    if (name == "libretranslate")
        return std::make_unique<LibreTranslateService>(config);
    if (name == "deepl")
        return std::make_unique<DeepLService>(config);
    return std::make_unique<AzureService>(config, QStringLiteral("westeurope"));
}

// "Name: value" per header, the key's value written as <key>.
QStringList HeaderLines(const HttpRequest& request)
{
    // Only kKey is masked. The wire tests use another key and do their own replacing.
    QStringList lines;
    for (const auto& [name, value] : request.headers)
        lines.append(QString::fromUtf8(name + ": " + value).replace(kKey, "<key>"));
    return lines;
}

// Gives text to compare, so that a failing check prints the method's name. The switch has no
// default, which lets a compiler warn when an enumerator is added without a name here.
QString MethodName(HttpRequest::Method method)
{
    switch (method) {
    case HttpRequest::Method::Get:
        return "GET";
    case HttpRequest::Method::Head:
        return "HEAD";
    case HttpRequest::Method::Post:
        return "POST";
    case HttpRequest::Method::Delete:
        return "DELETE";
    }
    return {};
}

// Makes texts that differ from one another, so lost or swapped ones show: Texts(3, 4) gives
// "0xxx", "1xxx" and "2xxx". The length is a minimum, as leftJustified does not cut: Texts(2500,
// 1) ends with "2499", four characters long.
QStringList Texts(int count, int length)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString::number(i).leftJustified(length, QLatin1Char('x')));
    return texts;
}

// Everything Qt's message handler receives while a test runs.
QStringList gMessages;
// Does not pass messages on to the handler it replaces, so a captured message is not printed.
void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gMessages.append(message);
}

// Must stay longer than 12 characters, with a beginning that no ordinary message contains, because
// leak() also searches for the first 12 characters alone.
const QString kWireKey = QStringLiteral("wire-Secret-5e1f9a77c0d2");

// Qt's messages while it lives, to be searched for the key afterwards.
class MessageCapture {
public:
    // Empties the list before taking over, so messages from an earlier test cannot count. The list
    // is shared, so a second capture started while one lives would discard what the first had
    // gathered.
    MessageCapture()
    {
        gMessages.clear();
        previous_ = qInstallMessageHandler(Record);
    }
    // Runs as well when a failed check returns early from the test, so the previous handler comes
    // back in that case too.
    ~MessageCapture() { qInstallMessageHandler(previous_); }
    // The first captured message, or `also` text, that shows any part of the key.
    QString leak(const QString& key, const QStringList& also = {}) const
    {
        // The first 12 characters are enough for a match, which catches a key that was shortened
        // before being printed. The key must not be empty, since every string contains the empty
        // string. Callers compare the result with an empty string, so a failing check prints the
        // offending text.
        for (const QString& text : gMessages + also) {
            if (text.contains(key) || text.contains(key.left(12)))
                return text;
        }
        return {};
    }

private:
    QtMessageHandler previous_ = nullptr;
};

// Why a result failed; empty when it did not.
QString Detail(const TargetResult& result)
{
    // The check's message may be evaluated even when the check passes, so this asks for the
    // failure only if there is one.
    return result.texts.ok() ? QString() : result.texts.failure().detail;
}

// A server on 127.0.0.1 over HTTPS that answers as the service documents, and the real service
// made for it as a run makes one: from settings, with the key from the environment, its
// requests going through libcurl.
struct WireService {
    // The order of these members matters. The server is built from the certificate files, so they
    // must exist first; on destruction the service goes first, then the session it was made with,
    // then the server and the files.
    TestCertificates certificates;
    TestServer server { certificates.certFile(), certificates.keyFile() };
    HttpSession session;
    std::unique_ptr<TranslationService> service;

    // The two keys are separate so that a test can make them differ: wireBadKey gives the server
    // one and the client another.
    WireService(const QString& name, const QByteArray& serverKey, const QString& clientKey)
    {
        server.setHandler(DocumentedHandler(name, serverKey, "westeurope"));
        ServiceSettings settings;
        // Set in the google part of the settings although no Google service is made here. This is
        // the one place where the test's own certificate authority is handed to the client side.
        settings.google.caFile = certificates.caFile();
        settings.setValue(name, kUrlSetting, server.url(QString()));
        settings.setValue(name, kRegionSetting, QStringLiteral("westeurope"));
        // The variable has to be set before the factory runs and is removed straight after, so the
        // key cannot reach a service made by a later test. The QByteArray keeps the name alive for
        // both calls.
        const QByteArray variable = KeyVariable(name).toLatin1();
        qputenv(variable.constData(), clientKey.toUtf8());
        // If the factory fails, the pointer stays null. Constructors cannot use the check macros
        // to stop a test, so the tests verify the pointer before using it.
        Result<std::unique_ptr<TranslationService>> made = MakeService(settings, name, session);
        qunsetenv(variable.constData());
        if (made)
            service = std::move(made.value());
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in "_data"
// first to fill the rows of its partner. The helpers answerColumns() and runAnswerRow() sit in a
// plain private section, so they are not taken for tests. Check macros return from the function
// they stand in, which matters wherever cleanup follows.
class TestServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codes_data();
    void codes();
    void deeplSourceCodes_data();
    void deeplSourceCodes();

    void requests_data();
    void requests();
    void deeplDefaultUrl_data();
    void deeplDefaultUrl();

    void libreTranslateAnswers_data();
    // Three slots share one body, because Qt Test ties rows to a slot by name. Each slot has rows
    // of its own and names its service.
    void libreTranslateAnswers() { runAnswerRow("libretranslate"); }
    void deeplAnswers_data();
    void deeplAnswers() { runAnswerRow("deepl"); }
    void azureAnswers_data();
    void azureAnswers() { runAnswerRow("azure"); }

    void retryAfter_data();
    void retryAfter();
    void retrySteps_data();
    void retrySteps();

    void notOfferedIsNeverSent_data();
    void notOfferedIsNeverSent();
    void refusalStopsTheJob_data();
    void refusalStopsTheJob();
    void missingKeySendsNothing_data();
    void missingKeySendsNothing();
    void deeplSplitsLargeJobs_data();
    void deeplSplitsLargeJobs();
    void azureSendsOneRequestForAFolder();
    void azureParts_data();
    void azureParts();
    void azureSplitsLargeJobs();
    void cancelEndsAWaitAtOnce_data();
    void cancelEndsAWaitAtOnce();
    void keyNeverShows_data();
    void keyNeverShows();

    void wireRequests_data();
    void wireRequests();
    void wireRetryAfter_data();
    void wireRetryAfter();
    void wireBadKey_data();
    void wireBadKey();

    void keyTransport_data();
    void keyTransport();
    void keyOverPlainHttp_data();
    void keyOverPlainHttp();

private:
    void answerColumns();
    void runAnswerRow(const QString& service);
};

// ---- language codes -----------------------------------------------------------------------

void TestServices::codes_data()
{
    // Empty: the service does not translate into that language.
    QTest::addColumn<QString>("stored");
    // Filled in for each row, unlike the three columns after it: this conversion returns a plain
    // string and cannot refuse a language.
    QTest::addColumn<QString>("google");
    QTest::addColumn<QString>("libretranslate");
    QTest::addColumn<QString>("deepl");
    QTest::addColumn<QString>("azure");
    // Brazilian Portuguese is the plain "pt" for Google and Azure, while the other two need the
    // region spelled out.
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt"
                           << "pt-BR"
                           << "PT-BR"
                           << "pt";
    // Stored "pt" is the European form. Azure must get "pt-pt" here, because its bare "pt" already
    // stands for the Brazilian one in the row above; mixing them up would silently give the wrong
    // variant.
    QTest::newRow("pt") << "pt"
                        << "pt"
                        << "pt"
                        << "PT-PT"
                        << "pt-pt";
    // A bare "zh" means Simplified Chinese. Google marks that by region, the others by script.
    QTest::newRow("zh") << "zh"
                        << "zh-CN"
                        << "zh-Hans"
                        << "ZH-HANS"
                        << "zh-Hans";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "zh-TW"
                           << "zh-Hant"
                           << "ZH-HANT"
                           << "zh-Hant";
    QTest::newRow("nb") << "nb"
                        << "no"
                        << "nb"
                        << "NB"
                        << "nb";
    // As a DeepL target, plain English becomes British. As a source it stays "EN", which
    // deeplSourceCodes checks.
    QTest::newRow("en") << "en"
                        << "en"
                        << "en"
                        << "EN-GB"
                        << "en";
    QTest::newRow("en_US") << "en_US"
                           << "en-US"
                           << "en"
                           << "EN-US"
                           << "en";
    QTest::newRow("de") << "de"
                        << "de"
                        << "de"
                        << "DE"
                        << "de";
    // Google gets the region with a hyphen in place of the underscore; the other services drop a
    // region they have no entry for and use the language alone.
    QTest::newRow("regional falls back") << "de_AT"
                                         << "de-AT"
                                         << "de"
                                         << "DE"
                                         << "de";
    // Differs from de_AT above: here the region is dropped for Google as well, so this code needs
    // treatment of its own.
    QTest::newRow("nl_BE") << "nl_BE"
                           << "nl"
                           << "nl"
                           << "NL"
                           << "nl";
    // Google and Azure keep the Canadian variant, in different letter case; the other two fall
    // back to plain French.
    QTest::newRow("fr_CA") << "fr_CA"
                           << "fr-CA"
                           << "fr"
                           << "FR"
                           << "fr-ca";
    // Azure wants the script named for Serbian, and for Mongolian below, although the stored code
    // does not carry one.
    QTest::newRow("sr") << "sr"
                        << "sr"
                        << ""
                        << ""
                        << "sr-Cyrl";
    QTest::newRow("mn") << "mn"
                        << "mn"
                        << ""
                        << ""
                        << "mn-Cyrl";
    QTest::newRow("hr") << "hr"
                        << "hr"
                        << ""
                        << ""
                        << "hr";
    QTest::newRow("ca") << "ca"
                        << "ca"
                        << "ca"
                        << ""
                        << "ca";
    // Google uses the older code "iw" for Hebrew, so passing the stored code through would not do.
    QTest::newRow("he") << "he"
                        << "iw"
                        << "he"
                        << ""
                        << "he";
    // An unknown code goes to Google unchanged, while the other three refuse it before a request
    // is made.
    QTest::newRow("unknown") << "xx"
                             << "xx"
                             << ""
                             << ""
                             << "";
}

void TestServices::codes()
{
    QFETCH(QString, stored);
    QFETCH(QString, google);
    QFETCH(QString, libretranslate);
    QFETCH(QString, deepl);
    QFETCH(QString, azure);
    // A failed check inside this lambda returns from the lambda only, so the remaining services
    // are still checked and one run can report several wrong codes.
    const auto check = [&](const Result<QString>& code, const QString& expected) {
        if (expected.isEmpty()) {
            QVERIFY(!code.ok());
            QCOMPARE(code.failure().kind, Kind::NotOffered);
            // The detail must name the stored code, the one the person knows from the project, not
            // a converted form.
            QVERIFY2(code.failure().detail.contains(stored), qPrintable(code.failure().detail));
        } else {
            QVERIFY2(code.ok(), qPrintable(code.ok() ? QString() : code.failure().detail));
            QCOMPARE(code.value(), expected);
        }
    };
    QCOMPARE(ServiceLanguageCode(stored), google);
    check(LibreTranslateCode(stored), libretranslate);
    check(DeepLTargetCode(stored), deepl);
    check(AzureCode(stored), azure);
}

void TestServices::deeplSourceCodes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en"
                        << "EN";
    // A source language has no regional variants at DeepL, so pt_BR is sent as "PT" here but as
    // "PT-BR" when it is the target.
    QTest::newRow("variant dropped") << "pt_BR"
                                     << "PT";
    QTest::newRow("zh") << "zh"
                        << "ZH";
    QTest::newRow("nb") << "nb"
                        << "NB";
    QTest::newRow("not offered") << "ca"
                                 << "";
}

void TestServices::deeplSourceCodes()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const Result<QString> code = DeepLSourceCode(stored);
    // Compared first, so that the branch below may ask for a value or a failure according to what
    // the row expects.
    QCOMPARE(code.ok(), !expected.isEmpty());
    if (code.ok())
        QCOMPARE(code.value(), expected);
    else
        QCOMPARE(code.failure().kind, Kind::NotOffered);
}

// ---- requests as sent ---------------------------------------------------------------------

void TestServices::requests_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("urls"); // one request per entry
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QByteArray>>("bodies"); // <key> for the key

    const QStringList phrase { kPhrase };
    const QString lt = kBase + "/translate";
    const QStringList ltHeaders { "Content-Type: application/json" };
    // Members appear in alphabetical order and without spaces, because QJsonObject sorts its keys
    // and the service writes compact JSON. Without a key the api_key member is left out entirely,
    // not sent empty.
    const auto ltBody = [](const char* target, const QByteArray& q, bool key = true) {
        return QByteArray(key ? "{\"api_key\":\"<key>\"," : "{") + "\"format\":\"text\",\"q\":[" + q
            + "],\"source\":\"en\",\"target\":\"" + target + "\"}";
    };
    QTest::newRow("libretranslate pt_BR")
        << "libretranslate" << kKey << QStringList { "pt_BR" } << phrase << QStringList { lt }
        << ltHeaders << QList<QByteArray> { ltBody("pt-BR", kPhraseJson) };
    QTest::newRow("libretranslate zh")
        << "libretranslate" << kKey << QStringList { "zh" } << phrase << QStringList { lt }
        << ltHeaders << QList<QByteArray> { ltBody("zh-Hans", kPhraseJson) };
    // LibreTranslate may run without a key, so this is a valid request and not a failure as it is
    // for the other two in missingKeySendsNothing.
    QTest::newRow("libretranslate nb, no key")
        << "libretranslate" << QString() << QStringList { "nb" } << phrase << QStringList { lt }
        << ltHeaders << QList<QByteArray> { ltBody("nb", kPhraseJson, false) };
    // Two targets mean two requests, each carrying both texts. The order of requests follows the
    // order of the targets.
    QTest::newRow("libretranslate two texts, two targets")
        << "libretranslate" << kKey << QStringList { "de", "zh" }
        << QStringList { kPhrase, "Relais" } << QStringList { lt, lt } << ltHeaders
        << QList<QByteArray> { ltBody("de", kPhraseJson + ",\"Relais\""),
               ltBody("zh-Hans", kPhraseJson + ",\"Relais\"") };

    const QString dl = kBase + "/v2/translate";
    const QStringList dlHeaders { "Authorization: DeepL-Auth-Key <key>",
        "Content-Type: application/json" };
    // The key travels in a header here, so the body has no placeholder for it.
    const auto dlBody = [](const char* target, const QByteArray& text) {
        return "{\"source_lang\":\"EN\",\"target_lang\":\"" + QByteArray(target) + "\",\"text\":["
            + text + "]}";
    };
    QTest::newRow("deepl pt_BR") << "deepl" << kKey << QStringList { "pt_BR" } << phrase
                                 << QStringList { dl } << dlHeaders
                                 << QList<QByteArray> { dlBody("PT-BR", kPhraseJson) };
    QTest::newRow("deepl zh") << "deepl" << kKey << QStringList { "zh" } << phrase
                              << QStringList { dl } << dlHeaders
                              << QList<QByteArray> { dlBody("ZH-HANS", kPhraseJson) };
    QTest::newRow("deepl nb") << "deepl" << kKey << QStringList { "nb" } << phrase
                              << QStringList { dl } << dlHeaders
                              << QList<QByteArray> { dlBody("NB", kPhraseJson) };

    // The query up to the source language is fixed, and the rows append one "to" item per target.
    // The texts alone make up the body, so reserved characters in the phrase do not touch the URL.
    const QString az = kBase + "/translate?api-version=3.0&from=en";
    // The lists are compared whole, so the order of the headers and the absence of further ones
    // are checked too.
    const QStringList azHeaders { "Ocp-Apim-Subscription-Key: <key>",
        "Ocp-Apim-Subscription-Region: westeurope",
        "Content-Type: application/json; charset=UTF-8" };
    const QByteArray azBody = "[{\"Text\":" + kPhraseJson + "}]";
    QTest::newRow("azure pt_BR") << "azure" << kKey << QStringList { "pt_BR" } << phrase
                                 << QStringList { az + "&to=pt" } << azHeaders
                                 << QList<QByteArray> { azBody };
    QTest::newRow("azure zh") << "azure" << kKey << QStringList { "zh" } << phrase
                              << QStringList { az + "&to=zh-Hans" } << azHeaders
                              << QList<QByteArray> { azBody };
    QTest::newRow("azure nb") << "azure" << kKey << QStringList { "nb" } << phrase
                              << QStringList { az + "&to=nb" } << azHeaders
                              << QList<QByteArray> { azBody };
    // Unlike the other services, Azure takes several targets in one request, in the order given;
    // the body does not change with the number of targets.
    QTest::newRow("azure three targets, one request")
        << "azure" << kKey << QStringList { "pt_BR", "zh", "nb" }
        << QStringList { kPhrase, "Relais" } << QStringList { az + "&to=pt&to=zh-Hans&to=nb" }
        << azHeaders
        << QList<QByteArray> { "[{\"Text\":" + kPhraseJson + "},{\"Text\":\"Relais\"}]" };
}

void TestServices::requests()
{
    QFETCH(QString, service);
    QFETCH(QString, key);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, urls);
    QFETCH(QStringList, headers);
    QFETCH(QList<QByteArray>, bodies);

    Script script;
    script.handler = service == "libretranslate" ? LibreTranslateEcho
        : service == "deepl"                     ? DeepLEcho
                                                 : AzureEcho;
    const auto translator = MakeService(service, script.config(key));
    // The job is source language, texts and targets. An empty progress object is allowed, so the
    // service must cope without callbacks.
    const QList<TargetResult> results = translator->translate({ "en", texts, targets }, {});

    // A mismatch returns here, which keeps the indexing in the loop below within the list.
    QCOMPARE(script.sent.size(), urls.size());
    for (int i = 0; i < urls.size(); ++i) {
        const HttpRequest& request = script.sent.at(i);
        QCOMPARE(MethodName(request.method), QStringLiteral("POST"));
        QCOMPARE(QString::fromUtf8(request.url), urls.at(i));
        QCOMPARE(HeaderLines(request), headers);
        // The key is masked on the received side only, since the expected bodies already carry the
        // placeholder.
        QCOMPARE(QString::fromUtf8(request.body).replace(kKey, "<key>"),
            QString::fromUtf8(bodies.at(i)));
    }
    // And the answers come back per target, in order.
    QCOMPARE(results.size(), targets.size());
    for (int t = 0; t < targets.size(); ++t) {
        // A result refers to its target by index into the job's list, not by language code.
        QCOMPARE(results.at(t).target, t);
        QVERIFY(results.at(t).texts.ok());
        QCOMPARE(results.at(t).texts.value().size(), texts.size());
        // Looks at the end of the text because the echo puts the service's language code in front,
        // which differs per service. Checking the last text also shows that the order was kept.
        QVERIFY(results.at(t).texts.value().constLast().endsWith(texts.constLast()));
    }
}

void TestServices::deeplDefaultUrl_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("sentTo");
    // With no address set, the ending of the key selects the host: ":fx" leads to the free one, as
    // the next row shows by leaving it out.
    QTest::newRow("free key") << "abc:fx"
                              << ""
                              << "https://api-free.deepl.com/v2/translate";
    QTest::newRow("pro key") << "abc"
                             << ""
                             << "https://api.deepl.com/v2/translate";
    // An address of one's own wins over the key's ending, and its trailing slash must not lead to
    // a double slash in the path.
    QTest::newRow("own address") << "abc:fx"
                                 << "https://127.0.0.1:8443/"
                                 << "https://127.0.0.1:8443/v2/translate";
}

void TestServices::deeplDefaultUrl()
{
    QFETCH(QString, key);
    QFETCH(QString, url);
    QFETCH(QString, sentTo);
    Script script;
    script.handler = DeepLEcho;
    // The address is replaced after the script has filled the configuration. The scripted
    // transport still catches the request, so the public hosts are not contacted.
    WebServiceConfig config = script.config(key);
    config.url = url;
    DeepLService service(config);
    service.translate({ "en", { "x" }, { "de" } }, {});
    QCOMPARE(script.sent.size(), 1);
    QCOMPARE(QString::fromUtf8(script.sent.first().url), sentTo);
}

// ---- answers and their reasons ------------------------------------------------------------

void TestServices::answerColumns()
{
    // Rows must stream their values in this order and with exactly these types, which is why they
    // write int(Kind::...) and spell out an empty QList<qint64>.
    QTest::addColumn<QList<HttpAnswer>>("answers"); // one per attempt, the last repeats
    QTest::addColumn<int>("kind"); // -1: translated
    QTest::addColumn<QString>("detail"); // part of the failure's detail
    QTest::addColumn<int>("sent");
    QTest::addColumn<QList<qint64>>("waits");
}

namespace {

// Five waits between six attempts, each twice the one before. They add up to 31 s, which stays
// under the 60 s bound, so in these rows the number of attempts ends the job and not the time.
const QList<qint64> kBackoff { 1000, 2000, 4000, 8000, 16000 };

// Rows every service shares; `ok` is the service's answer to one text into one target.
void CommonAnswerRows(const QByteArray& ok, const QByteArray& error403)
{
    using Answers = QList<HttpAnswer>;
    QTest::newRow("success") << Answers { Answer(200, ok) } << -1 << "" << 1 << QList<qint64> {};
    // A rejected key cannot get better by asking again, so one request and no wait are expected.
    QTest::newRow("403 bad key") << Answers { Answer(403, error403) } << int(Kind::BadKey)
                                 << "HTTP 403" << 1 << QList<qint64> {};
    // The one answer repeats for each attempt. The sixth is followed by no wait, so the list has
    // five entries.
    QTest::newRow("429 without Retry-After, then gives up")
        << Answers { Answer(429, "{}") } << int(Kind::Refused) << "after 6 attempts" << 6
        << kBackoff;
    // The header's 3 s replace the first backoff step of 1 s.
    QTest::newRow("429 with Retry-After") << Answers { Answer(429, "{}", "3"), Answer(200, ok) }
                                          << -1 << "" << 2 << QList<qint64> { 3000 };
    // 120 s exceeds the 60 s bound, so the service gives up after the first answer without waiting
    // at all.
    QTest::newRow("429 with Retry-After beyond the bound")
        << Answers { Answer(429, "{}", "120") } << int(Kind::Refused) << "wait 120 s" << 1
        << QList<qint64> {};
    // Two failures with different server statuses share one backoff sequence: 1000 ms after the
    // first, 2000 ms after the second.
    QTest::newRow("503, then success")
        << Answers { Answer(503, "busy"), Answer(502, ""), Answer(200, ok) } << -1 << "" << 3
        << QList<qint64> { 1000, 2000 };
    QTest::newRow("500 throughout")
        << Answers { Answer(500, "") } << int(Kind::Refused) << "HTTP 500" << 6 << kBackoff;
    // Status 200 with a body that holds no translations is a bad answer, not a temporary one, so
    // it is not retried. The detail compares the number received with the one text sent.
    QTest::newRow("malformed body")
        << Answers { Answer(200, "<html>oops</html>") } << int(Kind::BadAnswer) << "came back for 1"
        << 1 << QList<qint64> {};
    QTest::newRow("404 wrong address")
        << Answers { Answer(404, "Not Found") } << int(Kind::BadAnswer) << "HTTP 404" << 1
        << QList<qint64> {};
}

} // namespace

void TestServices::libreTranslateAnswers_data()
{
    // Columns have to exist before rows are added, so this call comes first in each of the three
    // data slots.
    answerColumns();
    using Answers = QList<HttpAnswer>;
    CommonAnswerRows(R"({"translatedText": ["Hallo"]})", R"({"error": "Invalid API key"})");
    // A single string in place of the array must be accepted as the translation of the one text.
    QTest::newRow("older server, string")
        << Answers { Answer(200, R"({"translatedText": "Hallo"})") } << -1 << "" << 1
        << QList<qint64> {};
    QTest::newRow("400") << Answers { Answer(400, R"({"error": "Invalid request: missing q"})") }
                         << int(Kind::BadAnswer) << "missing q" << 1 << QList<qint64> {};
    // The same status as the row above but a different kind: what the server says decides between
    // a request it cannot read and a language it does not have.
    QTest::newRow("400 language not supported")
        << Answers { Answer(400, R"({"error": "de is not supported"})") } << int(Kind::NotOffered)
        << "de is not supported" << 1 << QList<qint64> {};
    // There is no Retry-After here, so the usual backoff applies. The server's own words must
    // survive into the final failure.
    QTest::newRow("429 Slowdown") << Answers { Answer(
        429, R"({"error": "Slowdown: 30 per 1 minute"})") }
                                  << int(Kind::Refused) << "Slowdown" << 6 << kBackoff;
    QTest::newRow("too few translations")
        << Answers { Answer(200, R"({"translatedText": []})") } << int(Kind::BadAnswer)
        << "0 translations came back for 1" << 1 << QList<qint64> {};
}

void TestServices::deeplAnswers_data()
{
    answerColumns();
    using Answers = QList<HttpAnswer>;
    CommonAnswerRows(R"({"translations": [{"detected_source_language": "EN", "text": "Hallo"}]})",
        R"({"message": "Authorization failed"})");
    QTest::newRow("400") << Answers { Answer(400, R"({"message": "Bad request"})") }
                         << int(Kind::BadAnswer) << "Bad request" << 1 << QList<qint64> {};
    // As with LibreTranslate, a 400 about the target language counts as not offered, while other
    // 400 answers are bad answers.
    QTest::newRow("400 target not supported")
        << Answers { Answer(400, R"({"message": "Value for 'target_lang' not supported."})") }
        << int(Kind::NotOffered) << "target_lang" << 1 << QList<qint64> {};
    // An exhausted quota will not recover within a job, so status 456 ends it after one request.
    QTest::newRow("456 quota") << Answers { Answer(456, R"({"message": "Quota exceeded"})") }
                               << int(Kind::Quota) << "Quota exceeded" << 1 << QList<qint64> {};
    // The number of entries is right but the entry has no text. This must fail instead of storing
    // an empty translation.
    QTest::newRow("translation without text")
        << Answers { Answer(200, R"({"translations": [{"detected_source_language": "EN"}]})") }
        << int(Kind::BadAnswer) << "not text" << 1 << QList<qint64> {};
}

void TestServices::azureAnswers_data()
{
    answerColumns();
    using Answers = QList<HttpAnswer>;
    CommonAnswerRows(R"([{"translations": [{"text": "Hallo", "to": "de"}]}])",
        R"({"error": {"code": 403000, "message": "The operation is not allowed."}})");
    QTest::newRow("400") << Answers { Answer(
        400, R"({"error": {"code": 400000, "message": "Invalid input."}})") }
                         << int(Kind::BadAnswer) << "Invalid input" << 1 << QList<qint64> {};
    // Shares its status with the row above, so the kind has to come from the error in the body.
    QTest::newRow("400 target not valid") << Answers { Answer(
        400, R"({"error": {"code": 400036, "message": "The target language is not valid."}})") }
                                          << int(Kind::NotOffered) << "target language" << 1
                                          << QList<qint64> {};
    QTest::newRow("401") << Answers { Answer(
        401, R"({"error": {"code": 401000, "message": "Invalid credentials."}})") }
                         << int(Kind::BadKey) << "credentials" << 1 << QList<qint64> {};
    // Another 403 than the one passed to the common rows: there code 403000 means a bad key, here
    // 403001 means the free quota is used up.
    QTest::newRow("403 free quota used") << Answers {
        Answer(403, R"({"error": {"code": 403001, "message": "Free quota exceeded."}})")
    } << int(Kind::Quota) << "quota" << 1 << QList<qint64> {};
    // One translation came back for one text, yet for French where German was asked. The language
    // has to be checked, or the text would land in the wrong place.
    QTest::newRow("translation for another language")
        << Answers { Answer(200, R"([{"translations": [{"text": "Bonjour", "to": "fr"}]}])") }
        << int(Kind::BadAnswer) << "\"de\"" << 1 << QList<qint64> {};
    // If the answer does not name a language, the position among the requested targets decides.
    QTest::newRow("answers without language, by place")
        << Answers { Answer(200, R"([{"translations": [{"text": "Hallo"}]}])") } << -1 << "" << 1
        << QList<qint64> {};
}

// Runs one row against the named service with a single text and a single target, so that the
// number of requests equals the number of attempts.
void TestServices::runAnswerRow(const QString& service)
{
    QFETCH(QList<HttpAnswer>, answers);
    QFETCH(int, kind);
    QFETCH(QString, detail);
    QFETCH(int, sent);
    QFETCH(QList<qint64>, waits);

    Script script;
    script.answer(answers);
    const auto translator = MakeService(service, script.config());
    QList<int> finished;
    TranslationProgress progress;
    // The callback must come exactly once, with index 0, for failures as well as for successes.
    progress.finished = [&](const TargetResult& result) { finished.append(result.target); };
    const QList<TargetResult> results
        = translator->translate({ "en", { "Hello" }, { "de" } }, progress);

    QCOMPARE(script.sent.size(), sent);
    // Compares the waits in order and in number, so a wait after the last attempt would show as
    // well.
    QCOMPARE(script.waits, waits);
    QCOMPARE(finished, QList<int> { 0 });
    QCOMPARE(results.size(), 1);
    const Result<QStringList>& texts = results.first().texts;
    // Common success rows and service rows all translate to "Hallo", which keeps the expected text
    // out of the columns.
    if (kind < 0) {
        QVERIFY2(texts.ok(), qPrintable(texts.ok() ? QString() : texts.failure().detail));
        QCOMPARE(texts.value(), QStringList { "Hallo" });
        return;
    }
    QVERIFY(!texts.ok());
    QCOMPARE(int(texts.failure().kind), kind);
    QVERIFY2(texts.failure().detail.contains(detail, Qt::CaseInsensitive),
        qPrintable(texts.failure().detail));
    // The person sees the reason first, then the service's own words.
    const QString message = FailureMessage(texts.failure());
    QVERIFY(message.startsWith(FailureReason(texts.failure().kind)));
}

// ---- retry policy -------------------------------------------------------------------------

void TestServices::retryAfter_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("ms"); // -1: no usable value
    QTest::newRow("seconds") << QByteArray("5") << qint64(5000);
    // Zero is a usable value, to try again at once, and must stay distinct from having no value.
    QTest::newRow("zero") << QByteArray("0") << qint64(0);
    QTest::newRow("spaces") << QByteArray(" 7 ") << qint64(7000);
    QTest::newRow("missing") << QByteArray() << qint64(-1);
    QTest::newRow("negative") << QByteArray("-3") << qint64(-1);
    QTest::newRow("garbage") << QByteArray("soon") << qint64(-1);
    // Ten seconds after the fixed time in the test, 07:28:10 against 07:28:00, hence 10000 ms. A
    // date that has passed gives 0 and not a negative or missing value.
    QTest::newRow("date ahead") << QByteArray("Wed, 21 Oct 2015 07:28:10 GMT") << qint64(10000);
    QTest::newRow("date past") << QByteArray("Wed, 21 Oct 2015 07:27:00 GMT") << qint64(0);
}

void TestServices::retryAfter()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, ms);
    // The time is passed in and fixed, so the rows with dates give exact results whenever the test
    // runs.
    const QDateTime now(QDate(2015, 10, 21), QTime(7, 28, 0), QTimeZone::utc());
    const std::optional<qint64> wait = RetryAfterMs(value, now);
    QCOMPARE(wait.has_value(), ms >= 0);
    if (wait)
        QCOMPARE(*wait, ms);
}

void TestServices::retrySteps_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<long>("status");
    QTest::addColumn<QByteArray>("retryAfter");
    // Milliseconds already spent waiting in this job; the new wait is added to them to test the
    // bound.
    QTest::addColumn<qint64>("waited");
    QTest::addColumn<qint64>("wait"); // -1: no further attempt
    QTest::addColumn<QString>("gaveUp");
    // Answers that are final carry no give-up text, because no retrying was cut short.
    QTest::newRow("200 is final") << 1 << 200L << QByteArray() << qint64(0) << qint64(-1) << "";
    QTest::newRow("403 is final") << 1 << 403L << QByteArray() << qint64(0) << qint64(-1) << "";
    QTest::newRow("456 is final") << 1 << 456L << QByteArray() << qint64(0) << qint64(-1) << "";
    QTest::newRow("429 first backoff")
        << 1 << 429L << QByteArray() << qint64(0) << qint64(1000) << "";
    // After three attempts, 1000 + 2000 = 3000 ms have been waited, and the next step is 1000 × 4
    // = 4000 ms.
    QTest::newRow("429 doubles") << 3 << 429L << QByteArray() << qint64(3000) << qint64(4000) << "";
    QTest::newRow("503 retried") << 1 << 503L << QByteArray() << qint64(0) << qint64(1000) << "";
    QTest::newRow("Retry-After wins")
        << 1 << 429L << QByteArray("9") << qint64(0) << qint64(9000) << "";
    // 10 s waited and 50 s asked for make exactly 60 s, which is still allowed. The next row has
    // 51 s, making 61 s, and must give up.
    QTest::newRow("Retry-After fills the bound")
        << 2 << 429L << QByteArray("50") << qint64(10000) << qint64(50000) << "";
    QTest::newRow("Retry-After past the bound")
        << 2 << 429L << QByteArray("51") << qint64(10000) << qint64(-1) << "longer than the 60 s";
    // The wait asked for is short and far inside the time bound, but the sixth attempt was the
    // last one.
    QTest::newRow("attempts used up")
        << 6 << 429L << QByteArray("1") << qint64(5000) << qint64(-1) << "after 6 attempts";
}

void TestServices::retrySteps()
{
    QFETCH(int, attempts);
    QFETCH(long, status);
    QFETCH(QByteArray, retryAfter);
    QFETCH(qint64, waited);
    QFETCH(qint64, wait);
    QFETCH(QString, gaveUp);
    // The current time has no influence on these rows, since their Retry-After values are seconds
    // and not dates.
    const RetryStep step = NextRetryStep(
        attempts, Answer(status, {}, retryAfter), waited, QDateTime::currentDateTimeUtc());
    QCOMPARE(step.retry, wait >= 0);
    if (step.retry)
        QCOMPARE(step.waitMs, wait);
    QVERIFY2(step.gaveUp.contains(gaveUp), qPrintable(step.gaveUp));
    // Needed beside the check above, because contains() with an empty text is true for whatever
    // the step says.
    QCOMPARE(step.gaveUp.isEmpty(), gaveUp.isEmpty());
}

// ---- jobs ---------------------------------------------------------------------------------

void TestServices::notOfferedIsNeverSent_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QList<int>>("notOffered");
    QTest::addColumn<int>("sent");
    // The third column holds indexes into the targets: "hr" and "mn" are refused at positions 1
    // and 3, leaving one request each for "de" and "pt_BR".
    QTest::newRow("libretranslate") << "libretranslate" << QStringList { "de", "hr", "pt_BR", "mn" }
                                    << QList<int> { 1, 3 } << 2;
    QTest::newRow("deepl") << "deepl" << QStringList { "ca", "de", "sr", "pt_BR" }
                           << QList<int> { 0, 2 } << 2;
    // The two languages that remain share one request, unlike in the rows above.
    QTest::newRow("azure") << "azure" << QStringList { "de", "xx", "pt_BR" } << QList<int> { 1 }
                           << 1;
}

void TestServices::notOfferedIsNeverSent()
{
    QFETCH(QString, service);
    QFETCH(QStringList, targets);
    QFETCH(QList<int>, notOffered);
    QFETCH(int, sent);
    Script script;
    script.handler = service == "libretranslate" ? LibreTranslateEcho
        : service == "deepl"                     ? DeepLEcho
                                                 : AzureEcho;
    const auto translator = MakeService(service, script.config());
    QList<int> started;
    QList<int> finished;
    TranslationProgress progress;
    progress.started = [&](int target) { started.append(target); };
    progress.finished = [&](const TargetResult& result) { finished.append(result.target); };
    const QList<TargetResult> results
        = translator->translate({ "en", { "Relais" }, targets }, progress);

    QCOMPARE(script.sent.size(), sent);
    for (const HttpRequest& request : script.sent) {
        // A plain substring search over the URL and the whole body, so neither the text nor the
        // key may happen to contain a refused code.
        for (const int t : notOffered)
            QVERIFY(!request.url.contains(targets.at(t).toUtf8())
                && !request.body.contains(targets.at(t).toUtf8()));
    }
    std::sort(finished.begin(), finished.end());
    // Refused targets are reported as finished too, so a caller counting reports reaches the end
    // of the job.
    QCOMPARE(finished.size(), targets.size());
    for (int t = 0; t < targets.size(); ++t) {
        QCOMPARE(results.at(t).target, t);
        QCOMPARE(results.at(t).texts.ok(), !notOffered.contains(t));
        // A refused target is not announced as started, because no request is made for it.
        QCOMPARE(started.contains(t), !notOffered.contains(t));
        if (notOffered.contains(t))
            QCOMPARE(results.at(t).texts.failure().kind, Kind::NotOffered);
    }
}

void TestServices::refusalStopsTheJob_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("kind");
    // The statuses differ per service because each signals a bad key or a used-up quota in its own
    // way; 429 stands for a service that keeps refusing.
    QTest::newRow("libretranslate bad key") << "libretranslate" << 403 << int(Kind::BadKey);
    QTest::newRow("libretranslate refused") << "libretranslate" << 429 << int(Kind::Refused);
    QTest::newRow("deepl quota") << "deepl" << 456 << int(Kind::Quota);
    QTest::newRow("deepl bad key") << "deepl" << 403 << int(Kind::BadKey);
    QTest::newRow("azure refused") << "azure" << 429 << int(Kind::Refused);
    QTest::newRow("azure bad key") << "azure" << 401 << int(Kind::BadKey);
}

void TestServices::refusalStopsTheJob()
{
    QFETCH(QString, service);
    QFETCH(int, status);
    QFETCH(int, kind);
    Script script;
    script.answer({ Answer(status, R"({"message": "no"})") });
    WebServiceConfig config = script.config();
    // Two attempts are enough to show giving up, with one recorded wait between them.
    config.retry.maxAttempts = 2;
    const auto translator = MakeService(service, config);
    // Azure needs two requests for these texts; the others one per target.
    const QStringList texts = service == "azure" ? Texts(300, 100) : QStringList { "Relais" };
    const QList<TargetResult> results
        = translator->translate({ "en", texts, { "de", "fr", "it" } }, {});
    // With 429 both requests are the same one tried twice; with the other statuses there is one
    // try. In neither case may the rest of the job be sent after the refusal.
    QCOMPARE(script.sent.size(), status == 429 ? 2 : 1);
    // Targets that were not asked fail with the same kind, so the person sees the real cause
    // everywhere.
    for (const TargetResult& result : results) {
        QVERIFY(!result.texts.ok());
        QCOMPARE(int(result.texts.failure().kind), kind);
    }
    // An Azure request can carry several targets at once, so its second target may have been part
    // of the refused request. The other services ask per target, and here the second one was not
    // reached.
    if (service != "azure")
        QVERIFY(results.at(1).texts.failure().detail.startsWith("Not sent"));
}

void TestServices::missingKeySendsNothing_data()
{
    // LibreTranslate is left out because it works without a key.
    QTest::addColumn<QString>("service");
    QTest::newRow("deepl") << "deepl";
    QTest::newRow("azure") << "azure";
}

void TestServices::missingKeySendsNothing()
{
    QFETCH(QString, service);
    Script script;
    // Set although no request is expected: if one were made, it would be recorded and counted
    // below instead of throwing from an empty handler.
    script.handler = DeepLEcho;
    const auto translator = MakeService(service, script.config(QString()));
    const QList<TargetResult> results
        = translator->translate({ "en", { "Relais" }, { "de", "xx" } }, {});
    QCOMPARE(script.sent.size(), 0);
    QCOMPARE(results.at(0).texts.failure().kind, Kind::BadKey);
    // An unsupported language is reported as such even when the key is missing, so the two checks
    // have an order: language first, then key.
    QCOMPARE(results.at(1).texts.failure().kind, Kind::NotOffered);
}

void TestServices::deeplSplitsLargeJobs_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("perRequest");
    // Fifty texts are the most that go into one request; the next row splits 120 into 50, 50 and
    // 20.
    QTest::newRow("50 texts in one") << 50 << 10 << QList<int> { 50 };
    QTest::newRow("120 short texts") << 120 << 10 << QList<int> { 50, 50, 20 };
    // Here the size decides: four texts of 30,000 characters make 120,000 bytes and fit into
    // 131,072, five would make 150,000. Twenty texts thus need five requests per target.
    QTest::newRow("by size") << 20 << 30000 << QList<int> { 4, 4, 4, 4, 4 };
}

void TestServices::deeplSplitsLargeJobs()
{
    QFETCH(int, count);
    QFETCH(int, length);
    QFETCH(QList<int>, perRequest);
    Script script;
    script.handler = DeepLEcho;
    DeepLService service(script.config());
    const QStringList texts = Texts(count, length);
    const QList<TargetResult> results = service.translate({ "en", texts, { "de", "fr" } }, {});

    QList<int> sizes;
    for (const HttpRequest& request : script.sent) {
        // The limit applies to the whole body, JSON punctuation and language codes included, and
        // not just to the texts.
        QVERIFY(request.body.size() <= 128 * 1024);
        // Picks the requests for German. The quotes make the match safe from the texts, which
        // consist of digits and "x".
        if (request.body.contains("\"DE\""))
            sizes.append(
                int(QJsonDocument::fromJson(request.body).object().value("text").toArray().size()));
    }
    QCOMPARE(sizes, perRequest);
    // French is split in the same way as German, hence twice the number of requests.
    QCOMPARE(script.sent.size(), 2 * perRequest.size());
    for (int t = 0; t < 2; ++t) {
        const QString prefix = t == 0 ? "DE:" : "FR:";
        QVERIFY(results.at(t).texts.ok());
        QCOMPARE(results.at(t).texts.value().size(), count);
        // Compares each text, so a piece that was lost, doubled or joined in the wrong order would
        // show at its index.
        for (int i = 0; i < count; ++i)
            QCOMPARE(results.at(t).texts.value().at(i), prefix + texts.at(i));
    }
}

void TestServices::azureSendsOneRequestForAFolder()
{
    const QStringList targets { "ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "hr",
        "hu", "it", "ja", "ko", "mn", "nb", "nl", "nl_BE", "pl", "pt", "pt_BR", "ro", "ru", "sk",
        "sl", "sr", "sv", "tr", "zh" };
    Script script;
    script.handler = AzureEcho;
    AzureService service(script.config(), "westeurope");
    const QList<TargetResult> results = service.translate({ "en", { "Relais" }, targets }, {});
    QCOMPARE(script.sent.size(), 1);
    // nl and nl_BE share Azure's "nl", which is asked for once.
    QCOMPARE(script.sent.first().url.count("&to="), 29);
    // Both Dutch targets have to receive the text although the request named the language once.
    // Portuguese is no such pair: "pt" and "pt_BR" have different codes at Azure.
    for (int t = 0; t < targets.size(); ++t) {
        QVERIFY2(results.at(t).texts.ok(), qPrintable(targets.at(t)));
        QCOMPARE(results.at(t).texts.value(),
            QStringList { AzureCode(targets.at(t)).value() + ":Relais" });
    }
}

void TestServices::azureParts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("targets");
    QTest::addColumn<int>("requests");
    // 1 × 20 × 30 = 600 characters, far below the limit of 50,000, so all targets fit in one part.
    QTest::newRow("folder") << 1 << 20 << 30 << 1;
    // 500 × 20 = 10,000 characters per target, times 30 targets is 300,000. At 50,000 per part
    // that makes exactly 6 with no room wasted.
    QTest::newRow("500 names, 30 languages") << 500 << 20 << 30 << 6;
    // The texts come to under 9,000 characters, so the limit of 1000 texts decides: 1000, 1000 and
    // 500.
    QTest::newRow("over 1000 texts") << 2500 << 1 << 1 << 3;
    // A part holds at most two pairs of text and target, 40,000 characters, as a third would reach
    // 60,000. Ten texts into three targets are 30 pairs, so 15 parts.
    QTest::newRow("long texts") << 10 << 20000 << 3 << 15;
    // One part per target would make three. Two are possible when a run of texts goes to the three
    // targets together: 166 × 100 × 3 = 49,800 fits, and the other 134 texts need 40,200.
    QTest::newRow("a run for all targets") << 300 << 100 << 3 << 2;
    // An empty job is not a failure; it gives an empty list of parts.
    QTest::newRow("no texts") << 0 << 0 << 5 << 0;
}

void TestServices::azureParts()
{
    QFETCH(int, count);
    QFETCH(int, length);
    QFETCH(int, targets);
    QFETCH(int, requests);
    const QStringList texts = Texts(count, length);
    const Result<QList<AzurePart>> parts = AzureParts(texts, targets);
    QVERIFY(parts.ok());
    QCOMPARE(parts.value().size(), requests);
    // Within the limits, and every text into every target exactly once, in order.
    QList<int> next(targets, 0);
    for (const AzurePart& part : parts.value()) {
        QVERIFY(part.textCount <= 1000);
        qsizetype characters = 0;
        for (int i = part.firstText; i < part.firstText + part.textCount; ++i)
            characters += texts.at(i).size();
        // Azure counts a text once per target, so the limit applies to the product and not to the
        // size of the body.
        QVERIFY(characters * part.targets.size() <= 50000);
        for (const int t : part.targets) {
            // The entry for a target is the index of the first text it still lacks. A part that
            // starts elsewhere would leave a gap or send a text twice.
            QCOMPARE(part.firstText, next[t]);
            next[t] += part.textCount;
        }
    }
    // Each target must have advanced to the number of texts, which also holds for the row without
    // texts, where the entries stay at 0.
    QCOMPARE(next, QList<int>(targets, count));
}

void TestServices::azureSplitsLargeJobs()
{
    const QStringList texts = Texts(300, 100); // 30,000 characters into each target
    Script script;
    script.handler = AzureEcho;
    // Without a region the header must be left out, not sent empty; the loop below checks that.
    AzureService service(script.config(), {});
    const QList<TargetResult> results
        = service.translate({ "en", texts, { "de", "fr", "it" } }, {});
    // 90,000 characters in total need two requests at 50,000 each.
    QCOMPARE(script.sent.size(), 2);
    for (const HttpRequest& request : script.sent)
        QVERIFY(!HeaderLines(request).join('\n').contains("Region"));
    for (int t = 0; t < 3; ++t) {
        QVERIFY(results.at(t).texts.ok());
        QCOMPARE(results.at(t).texts.value().size(), texts.size());
        // The last text lies beyond what the first request can hold for the three targets, so
        // finding it at index 299 shows that the pieces were joined in order.
        QCOMPARE(results.at(t).texts.value().at(299),
            QStringList({ "de", "fr", "it" }).at(t) + ':' + texts.at(299));
    }
}

void TestServices::cancelEndsAWaitAtOnce_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("libretranslate") << "libretranslate";
    QTest::newRow("deepl") << "deepl";
    QTest::newRow("azure") << "azure";
}

void TestServices::cancelEndsAWaitAtOnce()
{
    QFETCH(QString, service);
    Script script;
    // 30 s is inside the 60 s bound, so the service really starts to wait instead of giving up.
    script.answer({ Answer(429, "{}", "30") });
    WebServiceConfig config = script.config();
    config.wait = nullptr; // the real wait
    const auto translator = MakeService(service, config);
    QElapsedTimer clock;
    clock.start();
    // translate() blocks this thread, so the cancel has to come from another one. The 200 ms leave
    // time for the first request to be answered and the wait to begin.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        translator->cancel();
    });
    const QList<TargetResult> results
        = translator->translate({ "en", { "Relais" }, { "de", "fr" } }, {});
    // Must come before the first check: a failed check returns, and destroying a thread that has
    // not been joined ends the whole program.
    canceller.join();
    // Well below the 30 s asked for, yet generous enough for a slow machine.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // Neither a second attempt nor a request for the second target may follow the cancel.
    QCOMPARE(script.sent.size(), 1);
    for (const TargetResult& result : results)
        QCOMPARE(result.texts.failure().kind, Kind::Cancelled);
}

void TestServices::keyNeverShows_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("libretranslate") << "libretranslate";
    QTest::newRow("deepl") << "deepl";
    QTest::newRow("azure") << "azure";
}

void TestServices::keyNeverShows()
{
    QFETCH(QString, service);
    // Installs the handler by hand instead of using MessageCapture, so that it can be put back
    // before the checks below run.
    gMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    // A server and a transport that echo the key back in their failures.
    const QByteArray echoed = kKey.toUtf8();
    // The bodies place the key where the different services put their error text: a string under
    // "error", a "message", and a "message" inside "error". The 429 asks for 120 s, beyond the
    // bound, so it fails without a wait. The last case fails in the transport and has no HTTP
    // answer at all.
    const QList<QPair<QString, Result<HttpAnswer>>> cases {
        { "403", Answer(403, R"({"error": "Invalid key )" + echoed + R"("})") },
        { "400",
            Answer(400,
                R"({"message": "Bad key )" + echoed + R"(", "error": {"message": ")" + echoed
                    + R"("}})") },
        { "429", Answer(429, R"({"error": "Slowdown for )" + echoed + R"("})", "120") },
        { "transport", Failure::of(Kind::Tls, "TLS failed for " + kKey) },
    };
    QStringList shown;
    for (const auto& [name, answer] : cases) {
        Script script;
        // The init-capture is needed because a structured binding cannot be captured by its plain
        // name in C++17.
        script.handler = [answer = answer](const HttpRequest&) { return answer; };
        const auto translator = MakeService(service, script.config());
        TranslationProgress progress;
        progress.finished = [&](const TargetResult& result) {
            if (!result.texts.ok())
                shown.append(FailureMessage(result.texts.failure()));
        };
        translator->translate({ "en", { "Relais" }, { "de", "fr" } }, progress);
    }
    qInstallMessageHandler(previous);
    // Both targets must fail in each of the four cases, eight messages in all. Without this count
    // the search below could pass on an empty list.
    QCOMPARE(shown.size(), 2 * cases.size());
    // Looks for the first 12 characters as well, so a shortened key counts as shown.
    for (const QString& text : shown + gMessages)
        QVERIFY2(!text.contains(kKey) && !text.contains(kKey.left(12)), qPrintable(text));
}

// ---- over the wire ------------------------------------------------------------------------

void TestServices::wireRequests_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("target"); // stored code
    QTest::addColumn<QByteArray>("path"); // path and query as received
    QTest::addColumn<QStringList>("headers"); // as received, the key written as <key>
    // Compared as parsed JSON, so the order of members does not matter here; the requests test is
    // the one that pins the exact text.
    QTest::addColumn<QJsonDocument>("body"); // the key written as <key>
    QTest::addColumn<QString>("translation");

    const QStringList json { "Content-Type: application/json" };
    const auto libre = [](const char* target) {
        return QJsonDocument(QJsonObject { { "q", QJsonArray { kPhrase } }, { "source", "en" },
            { "target", target }, { "format", "text" }, { "api_key", "<key>" } });
    };
    QTest::newRow("libretranslate pt_BR")
        << "libretranslate"
        << "pt_BR" << QByteArray("/translate") << json << libre("pt-BR") << "pt-BR:" + kPhrase;
    QTest::newRow("libretranslate zh")
        << "libretranslate"
        << "zh" << QByteArray("/translate") << json << libre("zh-Hans") << "zh-Hans:" + kPhrase;
    QTest::newRow("libretranslate nb")
        << "libretranslate"
        << "nb" << QByteArray("/translate") << json << libre("nb") << "nb:" + kPhrase;

    const QStringList deeplHeaders { "Authorization: DeepL-Auth-Key <key>",
        "Content-Type: application/json" };
    const auto deepl = [](const char* target) {
        return QJsonDocument(QJsonObject { { "text", QJsonArray { kPhrase } },
            { "source_lang", "EN" }, { "target_lang", target } });
    };
    QTest::newRow("deepl pt_BR") << "deepl"
                                 << "pt_BR" << QByteArray("/v2/translate") << deeplHeaders
                                 << deepl("PT-BR") << "PT-BR:" + kPhrase;
    QTest::newRow("deepl zh") << "deepl"
                              << "zh" << QByteArray("/v2/translate") << deeplHeaders
                              << deepl("ZH-HANS") << "ZH-HANS:" + kPhrase;
    QTest::newRow("deepl nb") << "deepl"
                              << "nb" << QByteArray("/v2/translate") << deeplHeaders << deepl("NB")
                              << "NB:" + kPhrase;

    const QStringList azureHeaders { "Ocp-Apim-Subscription-Key: <key>",
        "Ocp-Apim-Subscription-Region: westeurope",
        "Content-Type: application/json; charset=UTF-8" };
    const QJsonDocument azure(QJsonArray { QJsonObject { { "Text", kPhrase } } });
    // The target's code is appended per row. It is compared as received, so the query must arrive
    // undecoded and in this order.
    const QByteArray azurePath = "/translate?api-version=3.0&from=en&to=";
    QTest::newRow("azure pt_BR") << "azure"
                                 << "pt_BR" << azurePath + "pt" << azureHeaders << azure
                                 << "pt:" + kPhrase;
    QTest::newRow("azure zh") << "azure"
                              << "zh" << azurePath + "zh-Hans" << azureHeaders << azure
                              << "zh-Hans:" + kPhrase;
    QTest::newRow("azure nb") << "azure"
                              << "nb" << azurePath + "nb" << azureHeaders << azure
                              << "nb:" + kPhrase;
}

void TestServices::wireRequests()
{
    QFETCH(QString, service);
    QFETCH(QString, target);
    QFETCH(QByteArray, path);
    QFETCH(QStringList, headers);
    QFETCH(QJsonDocument, body);
    QFETCH(QString, translation);

    // Declared before the service is made, so messages from the set-up and from reading the key
    // are captured too.
    const MessageCapture messages;
    WireService wire(service, kWireKey.toUtf8(), kWireKey);
    // Checked before the service, so that a problem with the certificates is reported as that and
    // not as a failed connection.
    QVERIFY(wire.certificates.isValid());
    QVERIFY(wire.service);
    const QList<TargetResult> results
        = wire.service->translate({ "en", { kPhrase }, { target } }, {});

    const QList<TestServer::Request> seen = TranslationRequests(wire.server);
    QCOMPARE(seen.size(), 1);
    const TestServer::Request& request = seen.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, path);
    // The header has to carry the port as well, as the server does not listen on the standard one.
    QCOMPARE(request.header("Host"), wire.server.hostPort().toUtf8());
    for (const QString& line : headers) {
        // Splits at the first ": " only, so "Authorization: DeepL-Auth-Key <key>" gives the name
        // and the full value. Headers that libcurl adds by itself are not compared here.
        const QString name = line.section(": ", 0, 0);
        QVERIFY2(!request.header(name.toUtf8()).isEmpty(), qPrintable(name + " missing"));
        QCOMPARE(QString::fromUtf8(request.header(name.toUtf8())).replace(kWireKey, "<key>"),
            line.section(": ", 1));
    }
    // Must be the number of bytes and not of characters: the phrase has an umlaut, a dash and an
    // emoji, which take more than one byte each in UTF-8.
    QCOMPARE(request.header("Content-Length").toLongLong(), request.body.size());
    QJsonParseError error;
    // The key is masked before parsing, so the expected document can hold the placeholder. The
    // parse error is checked separately, because a broken body would otherwise appear just as an
    // empty document.
    const QJsonDocument received = QJsonDocument::fromJson(
        QString::fromUtf8(request.body).replace(kWireKey, "<key>").toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(received, body);

    QCOMPARE(results.size(), 1);
    QVERIFY2(results.first().texts.ok(), qPrintable(Detail(results.first())));
    QCOMPARE(results.first().texts.value(), QStringList { translation });
    QCOMPARE(messages.leak(kWireKey), QString());
}

void TestServices::wireRetryAfter_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("translation");
    QTest::newRow("libretranslate") << "libretranslate"
                                    << "de:Relais";
    QTest::newRow("deepl") << "deepl"
                           << "DE:Relais";
    QTest::newRow("azure") << "azure"
                           << "de:Relais";
}

void TestServices::wireRetryAfter()
{
    QFETCH(QString, service);
    QFETCH(QString, translation);
    const MessageCapture messages;
    WireService wire(service, kWireKey.toUtf8(), kWireKey);
    QVERIFY(wire.service);
    // Replaces the handler set up by WireService before the first request is made, so the first
    // answer is a refusal and the documented behaviour follows it.
    wire.server.setHandler(RateLimitedFirst(
        service, 1, 1, DocumentedHandler(service, kWireKey.toUtf8(), "westeurope")));

    QElapsedTimer clock;
    clock.start();
    const QList<TargetResult> results
        = wire.service->translate({ "en", { "Relais" }, { "de" } }, {});
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(TranslationRequests(wire.server).size(), 2);
    // The lower limit sits slightly under one second to allow for timer rounding; the upper one
    // shows that no longer backoff was used.
    QVERIFY2(elapsed >= 950 && elapsed < 5000, qPrintable(QString::number(elapsed)));
    QVERIFY2(results.first().texts.ok(), qPrintable(Detail(results.first())));
    QCOMPARE(results.first().texts.value(), QStringList { translation });
    QCOMPARE(messages.leak(kWireKey), QString());
}

void TestServices::wireBadKey_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("words"); // of the server's answer, shown to the person
    QTest::newRow("libretranslate 403") << "libretranslate"
                                        << "Invalid API key";
    QTest::newRow("deepl 403") << "deepl"
                               << "Authorization failure";
    QTest::newRow("azure 401") << "azure"
                               << "credentials are missing or invalid";
}

void TestServices::wireBadKey()
{
    QFETCH(QString, service);
    QFETCH(QString, words);
    const MessageCapture messages;
    // The server expects another key than the client sends, so it answers the way the service
    // documents for a bad key.
    WireService wire(service, "the-key-the-server-knows", kWireKey);
    QVERIFY(wire.service);
    const QList<TargetResult> results
        = wire.service->translate({ "en", { "Relais" }, { "de", "fr" } }, {});

    // Refused at once: no retry, and the second target is not asked.
    QCOMPARE(TranslationRequests(wire.server).size(), 1);
    QStringList shown;
    for (const TargetResult& result : results) {
        QVERIFY(!result.texts.ok());
        QCOMPARE(result.texts.failure().kind, Kind::BadKey);
        shown.append(FailureMessage(result.texts.failure()));
    }
    // The first target is the one that was actually asked, so its message carries the server's
    // words.
    QVERIFY2(shown.first().contains(words), qPrintable(shown.first()));
    // The failure texts are searched along with Qt's messages, since they are what the person gets
    // to read.
    QCOMPARE(messages.leak(kWireKey, shown), QString());
}

// ---- keys only over TLS -------------------------------------------------------------------

void TestServices::keyTransport_data()
{
    // Three values per row: the address as typed, whether a key is set, and whether the
    // combination may be used.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << "https://api.deepl.com" << true << true;
    // Schemes are case-insensitive, so capitals must not make an encrypted address look like a
    // plain one.
    QTest::newRow("https, capitals") << "HTTPS://Translate.Example.com:8443/" << true << true;
    QTest::newRow("no address: the public https one") << "" << true << true;
    QTest::newRow("loopback v4") << "http://127.0.0.1:5000" << true << true;
    QTest::newRow("loopback v4, elsewhere in 127/8") << "http://127.12.0.3:5000/" << true << true;
    QTest::newRow("loopback v6") << "http://[::1]:5000" << true << true;
    // Spaces around a typed address must not change the outcome.
    QTest::newRow("localhost") << " http://localhost:5000/ " << true << true;
    QTest::newRow("localhost, capitals") << "HTTP://LocalHost" << true << true;
    // Without a key there is nothing to protect, so plain HTTP to another host is accepted.
    QTest::newRow("no key, another host") << "http://translate.example.com" << false << true;

    QTest::newRow("another host") << "http://wordloom-test.invalid/" << true << false;
    QTest::newRow("capitals") << "HTTP://Translate.Example.com" << true << false;
    // A private address is still another computer, and the key would cross the network to it.
    QTest::newRow("a private address") << "http://192.168.1.20:5000" << true << false;
    QTest::newRow("no scheme: libcurl sends plain HTTP")
        << "translate.example.com:5000" << true << false;
    // Begins like a loopback address but is an ordinary host name, so comparing beginnings would
    // not be enough. The following row does the same with localhost.
    QTest::newRow("a host named after loopback") << "http://127.0.0.1.example.com" << true << false;
    QTest::newRow("localhost as a subdomain") << "http://localhost.example.com" << true << false;
    // What stands before the "@" is a user name; the host reached is example.com.
    QTest::newRow("loopback as the user name") << "http://127.0.0.1@example.com/" << true << false;
    QTest::newRow("the unspecified address") << "http://0.0.0.0:5000" << true << false;
    // An address that cannot be parsed is refused, as nothing can be said about where it leads.
    QTest::newRow("not a valid address") << "http://[::1" << true << false;
}

void TestServices::keyTransport()
{
    QFETCH(QString, url);
    QFETCH(bool, withKey);
    QFETCH(bool, allowed);
    const Result<void> checked = CheckKeyTransport("deepl", url, withKey);
    QCOMPARE(checked.ok(), allowed);
    if (!allowed) {
        // The kind differs from a bad key: the settings are at fault and the service was not
        // asked. The detail must name the service, so the person knows which address to change.
        QCOMPARE(checked.failure().kind, Kind::Invalid);
        QVERIFY2(checked.failure().detail.contains("deepl")
                && checked.failure().detail.contains("unencrypted"),
            qPrintable(checked.failure().detail));
    }
}

void TestServices::keyOverPlainHttp_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("translation");
    QTest::newRow("libretranslate with a key") << "libretranslate" << kWireKey << "de:Relais";
    // An empty string stands for no key; the server's handler is then given an empty key too.
    QTest::newRow("libretranslate without a key") << "libretranslate" << QString() << "de:Relais";
    QTest::newRow("deepl") << "deepl" << kWireKey << "DE:Relais";
    QTest::newRow("azure") << "azure" << kWireKey << "de:Relais";
}

// A key goes in plain HTTP only to this computer; elsewhere the service is not even made, so
// the name is never looked up. A server of one's own without a key may be anywhere.
void TestServices::keyOverPlainHttp()
{
    QFETCH(QString, service);
    QFETCH(QString, key);
    QFETCH(QString, translation);
    const QByteArray variable = KeyVariable(service).toLatin1();
    qputenv(variable.constData(), key.toUtf8());
    // No key must mean none at all, not one from a keychain of the test's user.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Asked separately because an unset variable and an empty one both read as an empty array, and
    // they must be restored differently.
    const bool hadBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/wordloom-test-bus");
    // Runs on every way out of the test, failed checks included, so later tests see the
    // environment as it was.
    const auto restore = qScopeGuard([&] {
        qunsetenv(variable.constData());
        if (hadBus)
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    });

    TestServer plain;
    plain.setHandler(DocumentedHandler(service, key.toUtf8(), "westeurope"));
    ServiceSettings settings;
    settings.setValue(service, kRegionSetting, QStringLiteral("westeurope"));
    // Both parts of the test share one settings object and change just the address in it.
    const auto pointAt = [&](const QString& url) { settings.setValue(service, kUrlSetting, url); };

    HttpSession session;
    pointAt(QStringLiteral("http://wordloom-test.invalid/"));
    // Making the service is the step under test. No translation is started with it, so even the
    // allowed case without a key sends nothing to that host.
    Result<std::unique_ptr<TranslationService>> far = MakeService(settings, service, session);
    if (key.isEmpty()) {
        QVERIFY(far.ok());
    } else {
        QVERIFY(!far.ok());
        QCOMPARE(far.failure().kind, Kind::Invalid);
        // Pins the whole sentence, since it is the advice the person gets: what would happen, to
        // which host, and the two ways out.
        QCOMPARE(far.failure().detail,
            QString("The key for %1 would travel unencrypted over http:// to "
                    "wordloom-test.invalid. Use an https:// address, or a server on this "
                    "computer.")
                .arg(service));
    }

    // The same key and settings, now with a server on this computer, so plain HTTP is accepted and
    // the job runs through.
    pointAt(plain.url(QString()));
    Result<std::unique_ptr<TranslationService>> near = MakeService(settings, service, session);
    QVERIFY2(near.ok(), qPrintable(near.ok() ? QString() : near.failure().detail));
    const QList<TargetResult> results
        = near.value()->translate({ "en", { "Relais" }, { "de" } }, {});
    // One request arrived, which also shows that the attempt with the other address did not end up
    // here.
    QCOMPARE(TranslationRequests(plain).size(), 1);
    QVERIFY2(results.first().texts.ok(), qPrintable(Detail(results.first())));
    QCOMPARE(results.first().texts.value(), QStringList { translation });
}

// Uses an application object without a GUI, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
