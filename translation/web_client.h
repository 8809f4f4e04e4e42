#pragma once

#include <QByteArray>
#include <QString>

class IniFile;
class TLang;

// Where the translation service and the connectivity probe are reached.
struct ServiceConfig {
    QString host = QStringLiteral("translate.googleapis.com"); // "host" or "host:port", https
    QString probe = QStringLiteral("http://www.google.com/"); // full plain-HTTP address
    QString caFile; // PEM bundle to trust instead of the system's store; empty: the system's
};

// The [service] section of the settings file; missing keys keep the defaults.
ServiceConfig ReadServiceConfig(const IniFile& ini);

// Form-encoding of the query values, byte by byte on the UTF-8 form.
QByteArray FormEncode(const QString& text);

// The service's own name for a stored language code ("zh" is "zh-CN", "nb" is "no", ...).
QString ServiceLanguageCode(const QString& storedCode);

// https://<host>/translate_a/single?client=gtx&q=...&sl=...&tl=...&dt=t&ie=UTF-8&oe=UTF-8
QByteArray TranslateUrl(
    const ServiceConfig& config, const QString& sourceCode, const QString& text,
    const QString& targetCode);

// The translated text of a service answer, trimmed; empty for any other shape.
QString ParseTranslation(const QByteArray& body);

// How one request ended, for callers that must tell a refusing service from other failures.
enum class FetchOutcome { Ok, Failed, Refused, Cancelled };

// Shares connections, TLS sessions and DNS answers between the requests of one run.
// Not thread-safe: one run uses it from one thread.
class HttpSession {
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void* handle() const { return share_; }

private:
    void* share_ = nullptr;
};

// One GET; the body on status 200, else empty. Never throws.
QString GetUrlText(const QByteArray& url, const ServiceConfig& config,
    HttpSession* session = nullptr, FetchOutcome* outcome = nullptr);

// One translation request; the translated text, or empty on any failure.
QString TranslateText(const TLang& source, const QString& text, const QString& target,
    const ServiceConfig& config, HttpSession* session = nullptr, FetchOutcome* outcome = nullptr);

// True when the probe address answers with any HTTP status.
bool InternetAvailable(const ServiceConfig& config);
