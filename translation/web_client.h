#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

class IniFile;
class TLang;
struct HttpReply;
enum class HttpMethod;

// Bounds of every request. Fixed in the program; tests shorten them.
struct FetchLimits {
    int connectTimeoutMs = 3000;
    int idleTimeoutMs = 10000; // no byte received for this long fails the request
    int totalTimeoutMs = 30000;
    qint64 maxBodyBytes = qint64(1) << 20; // a longer body fails and is not kept
};

// Where the translation service and the connectivity probe are reached.
struct ServiceConfig {
    QString host = QStringLiteral("translate.googleapis.com"); // "host" or "host:port", https
    QString probe = QStringLiteral("http://www.google.com/"); // full plain-HTTP address
    QString caFile; // PEM bundle to trust instead of the system's store; empty: the system's
    FetchLimits limits;
};

// The [service] section of the settings file; missing keys keep the defaults.
ServiceConfig ReadServiceConfig(const IniFile& ini);

// Form-encoding of the query values, byte by byte on the UTF-8 form.
QByteArray FormEncode(const QString& text);

// The service's own name for a stored language code ("zh" is "zh-CN", "nb" is "no", ...).
QString ServiceLanguageCode(const QString& storedCode);

// https://<host>/translate_a/single?client=gtx&q=...&sl=...&tl=...&dt=t&ie=UTF-8&oe=UTF-8
// Takes the stored codes; they are mapped to the service's names and form-encoded.
QByteArray TranslateUrl(const ServiceConfig& config, const QString& sourceCode, const QString& text,
    const QString& targetCode);

// The translated text of a service answer: the texts of all segments joined, then trimmed.
// Empty for any other shape; `ok`, when given, tells an empty translation from a bad answer.
QString ParseTranslation(const QByteArray& body, bool* ok = nullptr);

// How one request ended, for callers that must tell a refusing service from other failures.
// Refused: status 429, or a redirect to the service's "sorry" page.
enum class FetchOutcome { Ok, Failed, Refused, Cancelled };

// Shares connections, TLS sessions and DNS answers between the requests of one run, and lets
// another thread cancel the run. Requests through one session go one after the other, from one
// thread at a time; cancel() may be called from any thread. Destroying it, after the last
// request has returned, closes the run's connections.
class HttpSession {
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Ends the request under way at once and fails every later one with FetchOutcome::Cancelled.
    void cancel();
    bool isCancelled() const;

    // New connections the session's requests have opened so far.
    int connectionsOpened() const;

    void* handle() const; // the CURLSH

    struct Private;

private:
    friend HttpReply HttpFetch(HttpMethod method, const QByteArray& url,
        const ServiceConfig& config, HttpSession* session);

    std::unique_ptr<Private> d_;
};

// One GET; the body on status 200, else empty. Never throws.
QString GetUrlText(const QByteArray& url, const ServiceConfig& config,
    HttpSession* session = nullptr, FetchOutcome* outcome = nullptr);

// One translation request; the translated text, or empty on any failure. `outcome` is Ok only
// when the answer had the expected shape.
QString TranslateText(const TLang& source, const QString& text, const QString& target,
    const ServiceConfig& config, HttpSession* session = nullptr, FetchOutcome* outcome = nullptr);

// True when the probe address answers with any HTTP status. A session only makes it cancellable.
bool InternetAvailable(const ServiceConfig& config, HttpSession* session = nullptr);
