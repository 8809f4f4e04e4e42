#pragma once

#include "domain/services/offered_languages.h"
#include "domain/services/retrying_sender.h"
#include "domain/services/translation_service.h"

// LibreTranslate's code for a stored one: "pt_BR" is "pt-BR", "zh" is "zh-Hans", "nb" is "nb";
// NotOffered for a language the public model index lacks.
Result<QString> LibreTranslateCode(const QString& storedCode);
// The same among the codes a server listed; the table when `offered` is null.
Result<QString> LibreTranslateListedCode(const QString& storedCode, const QStringList* offered);

// GET <url>/languages: [{"code", "name", "targets": [...]}, ...].
HttpRequest LibreTranslateLanguagesRequest(const QString& baseUrl);
Result<LanguageOffer> LibreTranslateLanguagesParse(const QByteArray& body);

// POST <url>/translate with {"q": [texts], "source", "target", "format": "text", "api_key"};
// the key goes only when there is one. Codes are the service's own.
HttpRequest LibreTranslateRequest(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const QStringList& texts);

// One translation per text from {"translatedText": [...]}, or the failure the answer stands for.
Result<QStringList> LibreTranslateParse(
    const HttpAnswer& answer, int textCount, const QString& key = {});

// A self-hosted or public LibreTranslate server: one request per target, all texts in it.
class LibreTranslateService : public TranslationService {
public:
    static constexpr const char* id = "libretranslate";
    static constexpr const char* publicUrl = "https://libretranslate.com";

    explicit LibreTranslateService(WebServiceConfig config);

    QString name() const override { return QString::fromLatin1(id); }
    Batching batching() const override { return Batching::OneTargetManyTexts; }
    QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress) override;
    void cancel() override { sender_.cancel(); }
    ServiceOffer offer(const QString& sourceCode, const QStringList& targets) override;
    int requestsInFlight() const override { return config_.inFlight; }

private:
    WebServiceConfig config_;
    RetryingSender sender_;
    OfferedLanguages languages_;
};
