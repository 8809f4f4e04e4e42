#pragma once

#include "domain/services/deepl/deepl_glossaries.h"
#include "domain/services/offered_languages.h"
#include "domain/services/retrying_sender.h"
#include "domain/services/translation_service.h"

// DeepL's codes for a stored one, or NotOffered. Targets carry variants: "pt_BR" is "PT-BR",
// "zh" is "ZH-HANS", "en" is "EN-GB". Sources have none: "pt_BR" is "PT", "zh" is "ZH".
Result<QString> DeepLTargetCode(const QString& storedCode);
Result<QString> DeepLSourceCode(const QString& storedCode);
// A target's code among those the server listed; the table when `offered` is null.
Result<QString> DeepLListedTargetCode(const QString& storedCode, const QStringList* offered);

// A request to <url><path> that carries the key, as DeepL's API wants it on every call.
HttpRequest DeepLAuthorized(
    HttpRequest::Method method, const QString& baseUrl, const QString& key, const QByteArray& path);

// GET <url>/v2/languages?type=target with the key: [{"language", "name"}, ...].
HttpRequest DeepLLanguagesRequest(const QString& baseUrl, const QString& key);
Result<LanguageOffer> DeepLLanguagesParse(const QByteArray& body);

// DeepL's address for a key: API Free keys end in ":fx".
QString DeepLDefaultUrl(const QString& key);

// POST <url>/v2/translate, "Authorization: DeepL-Auth-Key <key>", JSON {"text": [texts],
// "source_lang", "target_lang"}, and "glossary_id" when one is given. Codes are DeepL's own.
HttpRequest DeepLRequest(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const QStringList& texts, const QString& glossaryId = {});

// What one request may carry.
struct DeepLLimits {
    int maxTexts = 50;
    qsizetype maxBodyBytes = 128 * 1024;
};

// The texts cut into runs, in order, that each fit one request; a text too long for any
// request fails the whole.
Result<QList<QStringList>> DeepLBatches(const QString& source, const QString& target,
    const QStringList& texts, const DeepLLimits& limits = {}, const QString& glossaryId = {});

// One translation per text from {"translations": [{"text": ...}, ...]}, or the failure the
// answer stands for: 456 is the quota used up.
Result<QStringList> DeepLParse(const HttpAnswer& answer, int textCount, const QString& key = {});

// DeepL API Free or Pro: one request per target, up to 50 texts in it; a key is required. Texts
// that hold terms of the job's terms list are sent with a glossary of the terms' names, which
// lives until the end of the run.
class DeepLService : public TranslationService {
public:
    static constexpr const char* id = "deepl";

    // `cleanup` carries the glossaries' deletes once the run is cancelled and `config`'s
    // transport takes no more requests; empty: that transport.
    explicit DeepLService(
        WebServiceConfig config, DeepLLimits limits = {}, HttpTransport cleanup = {});
    ~DeepLService() override;

    QString name() const override { return QString::fromLatin1(id); }
    Batching batching() const override { return Batching::OneTargetManyTexts; }
    QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress) override;
    void cancel() override { sender_.cancel(); }
    ServiceOffer offer(const QString& sourceCode, const QStringList& targets) override;
    QStringList endRun() override;
    int requestsInFlight() const override { return config_.inFlight; }

private:
    Result<QStringList> translateInto(const TranslationJob& job, const QString& source,
        const QString& storedTarget, const QString& target);
    Result<HttpAnswer> sendRetrying(const HttpRequest& request);
    Result<HttpAnswer> sendCleanup(const HttpRequest& request);

    WebServiceConfig config_;
    DeepLLimits limits_;
    HttpTransport cleanup_;
    RetryingSender sender_;
    DeepLGlossaries glossaries_;
    OfferedLanguages languages_;
};
