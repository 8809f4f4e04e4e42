/*
 * Builds handlers for the local test server that answer in the forms of several translation
 * services. DocumentedHandler chooses one by name, and RateLimitedFirst can wrap it to refuse the
 * first translation requests. A handler tests the request step by step and returns the first error
 * that applies, so the order of its checks decides which error a test sees. Translations are the
 * target code, a colon and the text, which shows what was asked for and in which language. What
 * must last between requests, the DeepL glossaries and the count of refusals, sits behind shared
 * pointers, so copies of a handler share it.
 */
#include "support/documented_services.h"

#include "support/local_service.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

using Response = TestServer::Response;
using Request = TestServer::Request;

// The content type stays at the default of Response; handlers that answer with HTML set their own.
Response Json(int status, const QJsonDocument& document)
{
    Response response;
    response.status = status;
    response.body = document.toJson(QJsonDocument::Compact);
    return response;
}

Response Json(int status, const QJsonObject& object) { return Json(status, QJsonDocument(object)); }

// The part before the query: "/translate?to=de" gives "/translate", and a target without a
// question mark is returned whole.
QByteArray Path(const Request& request)
{
    const auto mark = request.target.indexOf('?');
    return mark < 0 ? request.target : request.target.left(mark);
}

// Comparing only the start lets a suffix such as "; charset=utf-8" pass.
bool IsJson(const Request& request)
{
    return request.header("Content-Type").toLower().startsWith("application/json");
}

// The text "Relays" for "de" becomes "de:Relays".
QString Translated(const QString& target, const QString& text) { return target + ':' + text; }

// LibreTranslate: {"error": "..."} with 400, 403 and 429.
Response LibreError(int status, const QString& message)
{
    return Json(status, QJsonObject { { "error", message } });
}

// DeepL: {"message": "..."}; 403 for a bad key.
Response DeepLError(int status, const QString& message)
{
    return Json(status, QJsonObject { { "message", message } });
}

// Azure: {"error": {"code": <status * 1000>, "message": "..."}}.
Response AzureError(int status, int detail, const QString& message)
{
    // The detail goes into the last three digits of the code: status 400 with detail 36 gives
    // 400036.
    return Json(status,
        QJsonObject { { "error",
            QJsonObject { { "code", status * 1000 + detail }, { "message", message } } } });
}

Response Listed(const QString& service)
{
    Response response;
    response.body = LanguagesSample(service);
    return response;
}

// APy's errors: {"status": "error", "code", "message", "explanation"}.
Response ApertiumError(int status, const QString& message, const QString& explanation)
{
    // The status is given twice, as the HTTP status and as the code in the body.
    return Json(status,
        QJsonObject { { "status", "error" }, { "code", status }, { "message", message },
            { "explanation", explanation } });
}

} // namespace

// An unknown service, "google" among them, gives an empty array, and so does a sample that cannot
// be opened.
QByteArray LanguagesSample(const QString& service)
{
    const char* name = service == "libretranslate" ? "libretranslate_languages.json"
        : service == "deepl"                       ? "deepl_languages_target.json"
        : service == "azure"                       ? "azure_languages.json"
        : service == "apertium"                    ? "apertium_listPairs.json"
                                                   : nullptr;
    if (!name)
        return {};
    QFile file(QStringLiteral(WORDLOOM_FIXTURES "/service_languages/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// DeepL's glossary paths are not among these, so glossary calls count as translation requests both
// in TranslationRequests and in RateLimitedFirst.
bool AsksForLanguages(const Request& request)
{
    const QByteArray path = Path(request);
    return request.method == "GET"
        && (path == "/languages" || path == "/v2/languages" || path == "/listPairs");
}

// Keeps the order in which the server lists its requests.
QList<Request> TranslationRequests(const TestServer& server)
{
    QList<Request> asked;
    for (const Request& request : server.requests()) {
        if (!AsksForLanguages(request))
            asked.append(request);
    }
    return asked;
}

// The same JSON serves as the answer to the list request and as the table of pairs that a
// translation is checked against, so the two cannot disagree. JSON that does not parse leaves no
// pair installed.
TestServer::Handler ApertiumHandler(const QByteArray& pairsJson)
{
    return [pairsJson](const Request& request) {
        if (request.method == "GET" && Path(request) == "/listPairs") {
            Response listed;
            listed.body = pairsJson;
            return listed;
        }
        if (Path(request) != "/translate") {
            Response missing;
            missing.status = 404;
            missing.contentType = "text/html";
            missing.body = "<html><title>404: Not Found</title><body>404: Not Found</body></html>";
            return missing;
        }
        const QUrlQuery query(QString::fromUtf8(request.query));
        const QString pair = query.queryItemValue("langpair", QUrl::FullyDecoded);
        if (pair.isEmpty())
            return ApertiumError(400, "Bad Request", "Missing argument langpair");
        // Only the presence of the argument is checked; an empty text passes and is answered with
        // the target and a colon.
        if (!query.hasQueryItem("q"))
            return ApertiumError(400, "Bad Request", "Missing argument q");
        // The pair must have exactly two parts: "eng|spa" passes, while "eng" and "a|b|c" are
        // refused.
        const QStringList ends = pair.split('|');
        if (ends.size() != 2)
            return ApertiumError(400, "Bad Request", "That pair is invalid, use e.g. eng|spa");
        bool installed = false;
        for (const QJsonValue& item :
            QJsonDocument::fromJson(pairsJson).object().value("responseData").toArray()) {
            // Direction counts: a listed "eng" to "spa" does not allow "spa" to "eng".
            installed = installed
                || (item.toObject().value("sourceLanguage").toString() == ends.at(0)
                    && item.toObject().value("targetLanguage").toString() == ends.at(1));
        }
        if (!installed)
            return ApertiumError(400, "Bad Request", "That pair is not installed");
        const QString text = query.queryItemValue("q", QUrl::FullyDecoded);
        return Json(200,
            QJsonObject { { "responseData",
                              QJsonObject { { "translatedText", Translated(ends.at(1), text) } } },
                { "responseDetails", QJsonValue() }, { "responseStatus", 200 } });
    };
}

// The request is read and the answer written by LocalService, so this handler adds only the path
// check and the marked translation.
TestServer::Handler GoogleHandler()
{
    return [](const Request& request) {
        if (request.method != "GET" || Path(request) != "/translate_a/single") {
            Response missing;
            missing.status = 404;
            missing.contentType = "text/html";
            return missing;
        }
        const LocalService::Query query = LocalService::decode(request);
        Response response;
        response.body = LocalService::answer(Translated(query.target, query.text));
        return response;
    };
}

TestServer::Handler LibreTranslateHandler(const QByteArray& key)
{
    return [key](const Request& request) {
        if (request.method == "GET" && Path(request) == "/languages")
            return Listed(QStringLiteral("libretranslate"));
        if (request.method != "POST" || Path(request) != "/translate")
            return LibreError(404, QStringLiteral("Not Found"));
        // A body that does not parse becomes an empty object and so ends in the error for a
        // missing q.
        const QJsonObject in = QJsonDocument::fromJson(request.body).object();
        if (!IsJson(request) || !in.contains("q"))
            return LibreError(400, QStringLiteral("Invalid request: missing q parameter"));
        if (in.value("target").toString().isEmpty())
            return LibreError(400, QStringLiteral("Invalid request: missing target parameter"));
        // With an empty configured key the request needs none. The check comes after those of the
        // body, so a malformed request gets 400 even if its key is wrong.
        if (!key.isEmpty() && in.value("api_key").toString().toUtf8() != key)
            return LibreError(403, QStringLiteral("Invalid API key"));
        const QString target = in.value("target").toString();
        // A single text gives a single translation, an array gives an array.
        if (in.value("q").isString()) {
            return Json(200,
                QJsonObject { { "translatedText", Translated(target, in.value("q").toString()) } });
        }
        QJsonArray out;
        // One translation per text, in the same order, as the caller can match them only by
        // position.
        for (const QJsonValue& text : in.value("q").toArray())
            out.append(Translated(target, text.toString()));
        return Json(200, QJsonObject { { "translatedText", out } });
    };
}

namespace {

// The languages of DeepL's glossaries: any two of them make a pair.
const QStringList kGlossaryLanguages
    = QStringLiteral("da de en es fr it ja ko nb nl pl pt ru sv zh").split(QLatin1Char(' '));

// Both codes are stored in upper case, which is what the translate request is compared with.
// Entries keep the order they were sent in, and are applied in that order.
struct Glossary {
    QString source; // upper case
    QString target;
    QList<QPair<QString, QString>> entries;
};

// The store behind one DeepL handler. Creating, deleting and looking up a glossary each take the
// mutex first.
struct Glossaries {
    std::mutex mutex;
    QMap<QString, Glossary> byId;
    // Counts creations and never goes down, so the id of a deleted glossary is not given out
    // again.
    int made = 0;
};

// Both directions of each pair are listed, without a language paired with itself: 15 languages
// give 15 * 14 = 210 pairs.
Response GlossaryPairs()
{
    QJsonArray pairs;
    for (const QString& source : kGlossaryLanguages) {
        for (const QString& target : kGlossaryLanguages) {
            if (source != target)
                pairs.append(QJsonObject { { "source_lang", source }, { "target_lang", target } });
        }
    }
    return Json(200, QJsonObject { { "supported_languages", pairs } });
}

// The whole request is checked before anything is stored, so a refused one leaves no partial
// glossary and uses up no id.
Response CreateGlossary(Glossaries& glossaries, const Request& request)
{
    const QJsonObject in = QJsonDocument::fromJson(request.body).object();
    // Lower case matches the language list above, so "DE" and "de" are both accepted.
    const QString source = in.value("source_lang").toString().toLower();
    const QString target = in.value("target_lang").toString().toLower();
    if (!IsJson(request) || in.value("name").toString().isEmpty())
        return DeepLError(400, QStringLiteral("Missing or invalid argument: name"));
    if (!kGlossaryLanguages.contains(source) || !kGlossaryLanguages.contains(target)
        || source == target)
        return DeepLError(
            400, QStringLiteral("Unsupported glossary source and target language pair"));
    if (in.value("entries_format").toString() != "tsv")
        return DeepLError(400, QStringLiteral("Missing or invalid argument: entries_format"));
    Glossary glossary { source.toUpper(), target.toUpper(), {} };
    QSet<QString> sources;
    // Each line must be a source, a tab and a target, neither empty. Empty entries or a newline at
    // the end leave an empty line, which has one field and refuses the whole glossary.
    for (const QString& line : in.value("entries").toString().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A source phrase may appear only once; the comparison is exact, so "Relay" and "relay"
        // count as two.
        if (fields.size() != 2 || fields.at(0).isEmpty() || fields.at(1).isEmpty()
            || sources.contains(fields.at(0)))
            return DeepLError(400, QStringLiteral("Invalid glossary entries provided"));
        sources.insert(fields.at(0));
        glossary.entries.append({ fields.at(0), fields.at(1) });
    }
    const std::lock_guard<std::mutex> lock(glossaries.mutex);
    // The count is padded to twelve digits, so the first id ends in "000000000001".
    const QString id = QStringLiteral("0b7c2f3e-0000-4000-8000-%1")
                           .arg(++glossaries.made, 12, 10, QLatin1Char('0'));
    glossaries.byId.insert(id, glossary);
    Response created = Json(201,
        QJsonObject { { "glossary_id", id }, { "ready", true }, { "name", in.value("name") },
            { "source_lang", source }, { "target_lang", target },
            { "entry_count", int(glossary.entries.size()) } });
    return created;
}

// Deleting the same id twice gives 404 the second time.
Response DeleteGlossary(Glossaries& glossaries, const QString& id)
{
    const std::lock_guard<std::mutex> lock(glossaries.mutex);
    if (glossaries.byId.remove(id) == 0)
        return DeepLError(404, QStringLiteral("Glossary not found"));
    Response gone;
    gone.status = 204;
    // The 204 answer has no body, so it names no content type.
    gone.contentType = {};
    return gone;
}

} // namespace

TestServer::Handler DeepLHandler(const QByteArray& key)
{
    // The store must outlive this function, so the handler holds it through a shared pointer. Each
    // call makes a new store: two handlers do not see each other's glossaries.
    auto glossaries = std::make_shared<Glossaries>();
    return [key, glossaries](const Request& request) {
        // The key is checked before the path, so listing languages needs it too, unlike with
        // Azure.
        if (request.header("Authorization") != "DeepL-Auth-Key " + key)
            return DeepLError(403, QStringLiteral("Authorization failure, check auth_key"));
        const QByteArray path = Path(request);
        if (path == "/v2/languages" && request.method == "GET")
            return Listed(QStringLiteral("deepl"));
        if (path == "/v2/glossary-language-pairs" && request.method == "GET")
            return GlossaryPairs();
        if (path == "/v2/glossaries" && request.method == "POST")
            return CreateGlossary(*glossaries, request);
        // 15 is the length of "/v2/glossaries/", so what remains is the id.
        if (path.startsWith("/v2/glossaries/") && request.method == "DELETE")
            return DeleteGlossary(*glossaries, QString::fromUtf8(path.mid(15)));
        if (path != "/v2/translate")
            return DeepLError(404, QStringLiteral("Not found"));
        if (request.method != "POST")
            return DeepLError(405, QStringLiteral("Method not allowed"));
        // The limit is on the bytes of the JSON body, not on its characters; 131072 bytes still
        // pass.
        if (request.body.size() > 128 * 1024)
            return DeepLError(413, QStringLiteral("Request Entity Too Large"));
        const QJsonObject in = QJsonDocument::fromJson(request.body).object();
        const QJsonArray texts = in.value("text").toArray();
        const QString target = in.value("target_lang").toString();
        // One to 50 texts are accepted per request; the 51st gets the whole request refused.
        if (!IsJson(request) || texts.isEmpty() || texts.size() > 50)
            return DeepLError(400, QStringLiteral("Parameter 'text' not specified."));
        if (target.isEmpty())
            return DeepLError(400, QStringLiteral("Value for 'target_lang' not supported."));
        // Without a source language, the texts are taken to be English. A language that was sent
        // is reported back just as it was written.
        const QString detected = in.value("source_lang").toString(QStringLiteral("EN"));
        // A glossary's entries take the place of their source phrases.
        QList<QPair<QString, QString>> entries;
        if (in.contains("glossary_id")) {
            // The default above does not count here: a glossary needs the source language spelled
            // out in the request.
            if (!in.contains("source_lang"))
                return DeepLError(
                    400, QStringLiteral("Use of a glossary requires the source_lang parameter."));
            const std::lock_guard<std::mutex> lock(glossaries->mutex);
            const auto glossary = glossaries->byId.constFind(in.value("glossary_id").toString());
            if (glossary == glossaries->byId.constEnd())
                return DeepLError(404, QStringLiteral("Glossary not found"));
            // Only the part before the hyphen is compared, so a target of "en-GB" fits a glossary
            // made for "EN".
            if (glossary->source != detected.toUpper()
                || glossary->target != target.section('-', 0, 0).toUpper())
                return DeepLError(
                    400, QStringLiteral("Language pair of the glossary doesn't match the request"));
            // The entries are copied so that the lock is released at the end of this block, before
            // the texts are translated.
            entries = glossary->entries;
        }
        QJsonArray out;
        for (const QJsonValue& text : texts) {
            QString translated = text.toString();
            // Entries run one after another over the same text, so a later one can also change
            // words that an earlier one put in. They match inside longer words too.
            for (const auto& [from, to] : std::as_const(entries))
                translated.replace(from, to, Qt::CaseInsensitive);
            // The target is put in front only after the replacements, so no entry can alter it.
            out.append(QJsonObject { { "detected_source_language", detected },
                { "text", Translated(target, translated) } });
        }
        return Json(200, QJsonObject { { "translations", out } });
    };
}

// The checks run in the order path, version, key, region, targets, body and size; a request with
// several mistakes gets the error of the first.
TestServer::Handler AzureHandler(const QByteArray& key, const QByteArray& region)
{
    return [key, region](const Request& request) {
        // The list needs no key.
        if (request.method == "GET" && Path(request) == "/languages")
            return Listed(QStringLiteral("azure"));
        if (request.method != "POST" || Path(request) != "/translate")
            return AzureError(404, 0, QStringLiteral("The requested resource was not found."));
        const QUrlQuery query(QString::fromUtf8(request.query));
        if (query.queryItemValue("api-version") != "3.0") {
            return AzureError(
                400, 21, QStringLiteral("The API version parameter is missing or invalid."));
        }
        if (request.header("Ocp-Apim-Subscription-Key") != key) {
            return AzureError(401, 0,
                QStringLiteral(
                    "The request is not authorized because credentials are missing or invalid."));
        }
        // With an empty region the header is not looked at.
        if (!region.isEmpty() && request.header("Ocp-Apim-Subscription-Region") != region) {
            return AzureError(
                401, 15, QStringLiteral("The credentials provided are for a regional resource."));
        }
        // Each target is a parameter of its own, as in "to=de&to=fr", so one request can ask for
        // several languages.
        const QStringList targets = query.allQueryItemValues("to", QUrl::FullyDecoded);
        if (targets.isEmpty())
            return AzureError(400, 36, QStringLiteral("The target language is not valid."));
        const QJsonDocument in = QJsonDocument::fromJson(request.body);
        if (!IsJson(request) || !in.isArray() || in.array().isEmpty())
            return AzureError(
                400, 74, QStringLiteral("The body of the request is not valid JSON."));
        // 1000 texts still pass; the size limit below applies as well.
        if (in.array().size() > 1000)
            return AzureError(400, 77, QStringLiteral("The maximum number of array elements"));
        // The dynamic dictionary's markup counts as characters, and its translation takes the
        // place of the phrase.
        static const QRegularExpression dictionary(QStringLiteral(
            "<mstrans:dictionary translation=\"([^\"]*)\">(.*?)</mstrans:dictionary>"));
        // The ampersand is restored last. Done first, "&amp;lt;" would turn into "&lt;" and then
        // into "<" instead of staying "&lt;".
        const auto unescaped = [](QString text) {
            return text.replace("&quot;", "\"")
                .replace("&lt;", "<")
                .replace("&gt;", ">")
                .replace("&amp;", "&");
        };
        qsizetype characters = 0;
        QJsonArray out;
        for (const QJsonValue& item : in.array()) {
            const QString text = item.toObject().value("Text").toString();
            // Each text counts once per target: 100 characters for three targets make 300. The
            // length is that of the text as sent, with its markup.
            characters += text.size() * targets.size();
            QString resolved;
            qsizetype done = 0;
            // Copies the text between marks unchanged and puts the given translation in place of
            // each mark. A "relay" marked with the translation "Relais" in "A relay B" gives "A
            // Relais B", and the marked phrase itself is dropped.
            for (auto it = dictionary.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch mark = it.next();
                resolved
                    += text.mid(done, mark.capturedStart() - done) + unescaped(mark.captured(1));
                done = mark.capturedEnd();
            }
            // Adds what follows the last mark; in a text without marks this is the whole text.
            resolved += text.mid(done);
            QJsonArray translations;
            for (const QString& target : targets)
                translations.append(
                    QJsonObject { { "text", Translated(target, resolved) }, { "to", target } });
            // One entry per text, in the order sent, with its translations in the order of the
            // targets.
            out.append(QJsonObject { { "translations", translations } });
        }
        // The total is known only after the loop. Exactly 50000 passes; beyond it the finished
        // translations are dropped and the whole request is refused.
        if (characters > 50000)
            return AzureError(400, 77, QStringLiteral("The maximum request size"));
        return Json(200, QJsonDocument(out));
    };
}

// The key is used for LibreTranslate, DeepL and Azure, the region for Azure alone. A name not
// listed here, such as "google", gets the Google handler.
TestServer::Handler DocumentedHandler(
    const QString& service, const QByteArray& key, const QByteArray& region)
{
    if (service == "libretranslate")
        return LibreTranslateHandler(key);
    if (service == "deepl")
        return DeepLHandler(key);
    if (service == "azure")
        return AzureHandler(key, region);
    if (service == "apertium")
        return ApertiumHandler(LanguagesSample(service));
    return GoogleHandler();
}

// Refuses the first `count` translation requests with 429 and passes the rest to `next`. A refused
// request does not reach `next`, so it leaves no trace in that handler's state.
TestServer::Handler RateLimitedFirst(
    const QString& service, int count, int seconds, TestServer::Handler next)
{
    // The count is atomic, so requests handled at the same time each get their own number, and no
    // more than `count` are refused.
    auto seen = std::make_shared<std::atomic<int>>(0);
    return [service, count, seconds, next, seen](const Request& request) {
        // Language lists are tested first, so they pass without being counted. fetch_add returns
        // the value before adding: with a count of 2, the requests numbered 0 and 1 are refused
        // and the third goes through.
        if (AsksForLanguages(request) || seen->fetch_add(1) >= count)
            return next(request);
        // This refusal is an HTML page without a Retry-After header, so the client is not told how
        // long to wait.
        if (service == "google") {
            Response blocked;
            blocked.status = 429;
            blocked.contentType = "text/html";
            blocked.body = "<html><body>Our systems have detected unusual traffic</body></html>";
            return blocked;
        }
        // Names other than these two get the error in Azure's form.
        Response response = service == "libretranslate"
            ? LibreError(429, QStringLiteral("Slowdown: 1 per 1 second"))
            : service == "deepl" ? DeepLError(429, QStringLiteral("Too many requests"))
                                 : AzureError(429, 1,
                                     QStringLiteral("The server rejected the request because the "
                                                    "client has exceeded request limits."));
        response.headers.append({ "Retry-After", QByteArray::number(seconds) });
        return response;
    };
}
