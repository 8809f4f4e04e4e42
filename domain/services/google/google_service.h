#pragma once

#include "domain/languages/language_list.h"
#include "domain/services/service_config.h"
#include "domain/services/translation_service.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>

// Form-encoding of the query values, byte by byte on the UTF-8 form.
QByteArray FormEncode(const QString& text);

// The service's own name for a stored language code ("zh" is "zh-CN", "nb" is "no", ...).
QString ServiceLanguageCode(const QString& storedCode);

// https://<host>/translate_a/single?client=gtx&q=...&sl=...&tl=...&dt=t&ie=UTF-8&oe=UTF-8
// Takes the stored codes; they are mapped to the service's names and form-encoded.
QByteArray TranslateUrl(
    const QString& host, const QString& sourceCode, const QString& text, const QString& targetCode);

// The translated text of a service answer: the texts of all segments joined, then trimmed.
// Fails as BadAnswer for any other shape; an empty translation is a translation.
Result<QString> ParseTranslation(const QByteArray& body);

// The translation in an answer of the endpoint. Fails as Refused for status 429 or a redirect
// to its "sorry" page, as BadAnswer for any other status or shape.
Result<QString> ReadTranslationAnswer(const HttpAnswer& answer);

// One translation request: a GET through `transport` to the endpoint at `host`.
Result<QString> TranslateText(const SourceLanguage& source, const QString& text,
    const QString& target, const QString& host, const HttpTransport& transport);

// The same over libcurl within the config's bounds. A session shares its connection between
// requests and makes them cancellable.
Result<QString> TranslateText(const SourceLanguage& source, const QString& text,
    const QString& target, const ServiceConfig& config, HttpSession* session = nullptr);

// The gtx endpoint: one request per text and target, targets that share its code asked once.
class GoogleService final : public TranslationService {
public:
    static constexpr const char* id = "google";

    // Its jobs, one at a time, each through a connection of its own.
    explicit GoogleService(ServiceConfig config);
    // A run's: every job through `session`, which must outlive it, with `inFlight` requests
    // under way at once; cancel() ends the session.
    GoogleService(ServiceConfig config, HttpSession& session, int inFlight = 1);

    QString name() const override;
    Batching batching() const override;
    QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress) override;
    // Ends the job under way; with none under way it does nothing.
    void cancel() override;

    int requestsInFlight() const override { return inFlight_; }

    const ServiceConfig& config() const { return config_; }

private:
    const ServiceConfig config_;
    const int inFlight_ = 1;
    HttpSession* const shared_ = nullptr; // the run's
    std::mutex mutex_;
    std::unique_ptr<HttpSession> own_; // without a run's: the job's, while one is under way
};
