#include "domain/services/deepl/deepl_service.h"

#include "domain/services/service_status.h"
#include "domain/services/target_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct DeepLText {
    Q_DECLARE_TR_FUNCTIONS(DeepLText)
};
} // namespace

QString DeepLDefaultUrl(const QString& key)
{
    return key.trimmed().endsWith(QStringLiteral(":fx"))
        ? QStringLiteral("https://api-free.deepl.com")
        : QStringLiteral("https://api.deepl.com");
}

HttpRequest DeepLRequest(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const QStringList& texts)
{
    const QJsonObject body {
        { QStringLiteral("text"), QJsonArray::fromStringList(texts) },
        { QStringLiteral("source_lang"), source },
        { QStringLiteral("target_lang"), target },
    };
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = baseUrl.toUtf8() + "/v2/translate";
    request.headers = {
        { "Authorization", "DeepL-Auth-Key " + key.toUtf8() },
        { "Content-Type", "application/json" },
    };
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

Result<QList<QStringList>> DeepLBatches(const QString& source, const QString& target,
    const QStringList& texts, const DeepLLimits& limits)
{
    // The body's size is that of an empty list, plus each text as a JSON string and a comma.
    const qsizetype fixed = DeepLRequest({}, {}, source, target, {}).body.size();
    QList<QStringList> batches;
    QStringList batch;
    qsizetype size = fixed;
    for (const QString& text : texts) {
        const qsizetype textBytes
            = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact).size() - 2;
        const qsizetype added = textBytes + (batch.isEmpty() ? 0 : 1);
        if (!batch.isEmpty()
            && (batch.size() >= limits.maxTexts || size + added > limits.maxBodyBytes)) {
            batches.append(batch);
            batch.clear();
            size = fixed;
        }
        if (fixed + textBytes > limits.maxBodyBytes) {
            return Failure::of(Failure::Kind::Invalid,
                DeepLText::tr("A text is longer than DeepL takes in one request."));
        }
        size += textBytes + (batch.isEmpty() ? 0 : 1);
        batch.append(text);
    }
    if (!batch.isEmpty())
        batches.append(batch);
    return batches;
}

Result<QStringList> DeepLParse(const HttpAnswer& answer, int textCount, const QString& key)
{
    if (answer.status < 200 || answer.status > 299) {
        const QString message = ServiceMessage(answer.body, key);
        Failure failure = StatusFailure(answer.status, message);
        if (answer.status == 456)
            failure.kind = Failure::Kind::Quota;
        else if (answer.status == 400
            && message.contains(QStringLiteral("not supported"), Qt::CaseInsensitive))
            failure.kind = Failure::Kind::NotOffered;
        return failure;
    }
    const QJsonValue translations
        = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("translations"));
    QStringList texts;
    for (const QJsonValue& translation : translations.toArray()) {
        const QJsonValue text = translation.toObject().value(QStringLiteral("text"));
        if (!text.isString())
            return Failure::of(
                Failure::Kind::BadAnswer, DeepLText::tr("A translation is not text."));
        texts.append(text.toString());
    }
    return TextsOfCount(std::move(texts), textCount);
}

DeepLService::DeepLService(WebServiceConfig config, DeepLLimits limits)
    : config_(std::move(config))
    , limits_(limits)
    , sender_(config_)
    , languages_(config_.askLanguages ? OfferedLanguages::Ask([this] {
        return AskLanguages(config_.transport, DeepLLanguagesRequest(config_.url, config_.key),
            DeepLLanguagesParse);
    })
                                      : OfferedLanguages::Ask())
{
    config_.url = ServiceBaseUrl(config_.url, DeepLDefaultUrl(config_.key));
}

QList<TargetResult> DeepLService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    sender_.reset();
    std::optional<Failure> jobFailure;
    const Result<QString> source = DeepLSourceCode(job.sourceCode);
    if (config_.key.trimmed().isEmpty())
        jobFailure = Failure::of(Failure::Kind::BadKey, DeepLText::tr("DeepL needs a key."));
    else if (!source.ok())
        jobFailure = source.failure();
    // Without a key the list is not asked for: the job fails as it is.
    const LanguageOffer* offer = jobFailure ? nullptr : languages_.offer();
    const auto targetCode = [offer](const QString& stored) {
        return DeepLListedTargetCode(stored, offer ? &offer->targets : nullptr);
    };
    return RunPerTarget(job, progress, targetCode, jobFailure,
        [&](const QString& target) { return translateInto(source.value(), target, job.texts); });
}

Result<QStringList> DeepLService::translateInto(
    const QString& source, const QString& target, const QStringList& texts)
{
    const Result<QList<QStringList>> batches = DeepLBatches(source, target, texts, limits_);
    if (!batches.ok())
        return batches.failure();
    QStringList translations;
    for (const QStringList& batch : batches.value()) {
        const RetryingSender::Outcome outcome
            = sender_.send(DeepLRequest(config_.url, config_.key, source, target, batch));
        if (!outcome.answer.ok())
            return WithoutKey(outcome.answer.failure(), config_.key);
        const Result<QStringList> part
            = DeepLParse(outcome.answer.value(), int(batch.size()), config_.key);
        if (!part.ok())
            return WithGiveUp(part.failure(), outcome.gaveUp);
        translations += part.value();
    }
    return translations;
}
