#pragma once

#include "domain/services/offered_languages.h"
#include "domain/services/request_parts.h"
#include "domain/services/retrying_sender.h"
#include "domain/services/translation_service.h"

// POST <url>/translate?api-version=3.0&from=<source>&to=<target>&to=..., headers
// Ocp-Apim-Subscription-Key and, when set, Ocp-Apim-Subscription-Region; JSON
// [{"Text": ...}, ...]. Codes are Azure's own.
HttpRequest AzureRequest(const QString& baseUrl, const QString& key, const QString& region,
    const QString& source, const QStringList& targets, const QStringList& texts);

// What one request may carry; characters are counted once per target.
struct AzureLimits {
    int maxTexts = 1000;
    qsizetype maxCharacters = 50000;
};

// One request: some of the targets (indexes into the list given), and a run of the texts.
using AzurePart = RequestPart;

// The requests a job needs: as few as the limits allow, each target's runs in text order. A
// text too long for any request fails the whole.
Result<QList<AzurePart>> AzureParts(
    const QStringList& texts, int targetCount, const AzureLimits& limits = {});

// "pt_BR" is "pt" (Azure's "pt" is Brazilian), "pt" is "pt-pt", "zh" is "zh-Hans"; NotOffered
// for a language Azure does not translate into.
Result<QString> AzureCode(const QString& storedCode);
// The same among the codes the server listed; the table when `offered` is null.
Result<QString> AzureListedCode(const QString& storedCode, const QStringList* offered);

// GET <url>/languages?api-version=3.0&scope=translation, no key: {"translation": {code: ...}}.
HttpRequest AzureLanguagesRequest(const QString& baseUrl);
Result<LanguageOffer> AzureLanguagesParse(const QByteArray& body);

// Per target of the request, in its order: one translation per text, from
// [{"translations": [{"text", "to"}, ...]}, ...], or the failure the answer stands for.
QList<Result<QStringList>> AzureParse(
    const HttpAnswer& answer, const QStringList& targets, int textCount, const QString& key = {});

// Azure AI Translator v3: many targets and many texts in one request; a key is required, and
// a region for regional resources.
class AzureService : public TranslationService {
public:
    static constexpr const char* id = "azure";
    static constexpr const char* publicUrl = "https://api.cognitive.microsofttranslator.com";

    AzureService(WebServiceConfig config, QString region, AzureLimits limits = {});

    QString name() const override { return QString::fromLatin1(id); }
    Batching batching() const override { return Batching::ManyTargetsManyTexts; }
    QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress) override;
    void cancel() override { sender_.cancel(); }
    ServiceOffer offer(const QString& sourceCode, const QStringList& targets) override;
    int requestsInFlight() const override { return config_.inFlight; }

private:
    WebServiceConfig config_;
    QString region_;
    AzureLimits limits_;
    RetryingSender sender_;
    OfferedLanguages languages_;
};
