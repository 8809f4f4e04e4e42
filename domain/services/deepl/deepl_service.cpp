/*
 * Translates a job through DeepL one target at a time. translate() settles the source code and the
 * failures that hold for the whole job, then hands translateInto() to RunPerTarget.
 * translateInto() gets the glossary id first, because the id is part of the body whose size
 * DeepLBatches measures, then sends the batches in order and joins what DeepLParse reads from
 * them. Translations and the making of glossaries go through sender_, while deletes go through
 * sendCleanup(), which has a second transport for the time after a cancel. endRun() deletes the
 * glossaries, and the destructor calls it too.
 */
#include "domain/services/deepl/deepl_service.h"

#include "domain/services/service_status.h"
#include "domain/services/target_run.h"
#include "domain/terms/term_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>
#include <QDebug>

namespace {
// The context of these texts in the translations.
struct DeepLText {
    Q_DECLARE_TR_FUNCTIONS(DeepLText)
};
} // namespace

QString DeepLDefaultUrl(const QString& key)
{
    // The key is trimmed for this test, so one pasted with a trailing space, such as "abc:fx ",
    // still picks the free host.
    return key.trimmed().endsWith(QStringLiteral(":fx"))
        ? QStringLiteral("https://api-free.deepl.com")
        : QStringLiteral("https://api.deepl.com");
}

HttpRequest DeepLAuthorized(
    HttpRequest::Method method, const QString& baseUrl, const QString& key, const QByteArray& path)
{
    HttpRequest request;
    request.method = method;
    // The two are joined as they stand, so the path has to bring its own leading slash.
    request.url = baseUrl.toUtf8() + path;
    request.headers = { { "Authorization", "DeepL-Auth-Key " + key.toUtf8() } };
    return request;
}

HttpRequest DeepLRequest(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const QStringList& texts, const QString& glossaryId)
{
    QJsonObject body {
        { QStringLiteral("text"), QJsonArray::fromStringList(texts) },
        { QStringLiteral("source_lang"), source },
        { QStringLiteral("target_lang"), target },
    };
    if (!glossaryId.isEmpty())
        body.insert(QStringLiteral("glossary_id"), glossaryId);
    HttpRequest request = DeepLAuthorized(HttpRequest::Method::Post, baseUrl, key, "/v2/translate");
    request.headers.append({ QByteArray("Content-Type"), QByteArray("application/json") });
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

Result<QList<QStringList>> DeepLBatches(const QString& source, const QString& target,
    const QStringList& texts, const DeepLLimits& limits, const QString& glossaryId)
{
    // The body's size is that of an empty list, plus each text as a JSON string and a comma.
    const qsizetype fixed = DeepLRequest({}, {}, source, target, {}, glossaryId).body.size();
    QList<QStringList> batches;
    QStringList batch;
    qsizetype size = fixed;
    for (const QString& text : texts) {
        // The text is written as a one-element array and the two brackets are taken off, so
        // escapes and UTF-8 count as they will in the body: a"b becomes ["a\"b"], 8 bytes, of
        // which 6 are the text's.
        const qsizetype textBytes
            = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact).size() - 2;
        const qsizetype added = textBytes + (batch.isEmpty() ? 0 : 1);
        // An empty batch is not closed, so no request goes out without texts. With maxTexts at 50,
        // 120 short texts come out as 50, 50 and 20.
        if (!batch.isEmpty()
            && (batch.size() >= limits.maxTexts || size + added > limits.maxBodyBytes)) {
            batches.append(batch);
            batch.clear();
            size = fixed;
        }
        // A text that fails here would not fit even alone in a request. The batches already cut
        // are dropped with it.
        if (fixed + textBytes > limits.maxBodyBytes) {
            return Failure::of(Failure::Kind::Invalid,
                DeepLText::tr("A text is longer than DeepL takes in one request."));
        }
        // The comma is worked out again instead of using added, because the batch may have been
        // emptied since.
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
        // Two statuses get a more exact kind than StatusFailure gave. The 400 case rests on the
        // wording of the message, in upper or lower case, so other 400 answers keep their kind.
        if (answer.status == 456)
            failure.kind = Failure::Kind::Quota;
        else if (answer.status == 400
            && message.contains(QStringLiteral("not supported"), Qt::CaseInsensitive))
            failure.kind = Failure::Kind::NotOffered;
        return failure;
    }
    // Broken JSON, a body that is no object and a missing field all end as an empty list here, so
    // they are left to TextsOfCount, which is given the number expected.
    const QJsonValue translations
        = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("translations"));
    QStringList texts;
    for (const QJsonValue& translation : translations.toArray()) {
        const QJsonValue text = translation.toObject().value(QStringLiteral("text"));
        // One bad entry fails the whole answer: skipping it would shift the later translations
        // onto the wrong texts.
        if (!text.isString())
            return Failure::of(
                Failure::Kind::BadAnswer, DeepLText::tr("A translation is not text."));
        texts.append(text.toString());
    }
    return TextsOfCount(std::move(texts), textCount);
}

// Members are initialised in the order the class declares them, so config_ is filled before the
// others read it. Its url is settled only in the body, which is why glossaries_ is given an
// address worked out on its own. The lambda reads config_ when it is called, so after construction
// it uses the settled url.
DeepLService::DeepLService(WebServiceConfig config, DeepLLimits limits, HttpTransport cleanup)
    : config_(std::move(config))
    , limits_(limits)
    , cleanup_(std::move(cleanup))
    , sender_(config_)
    , glossaries_(ServiceBaseUrl(config_.url, DeepLDefaultUrl(config_.key)), config_.key)
    , languages_(config_.askLanguages ? OfferedLanguages::Ask([this] {
        return AskLanguages(config_.transport, DeepLLanguagesRequest(config_.url, config_.key),
            DeepLLanguagesParse);
    })
                                      : OfferedLanguages::Ask())
{
    config_.url = ServiceBaseUrl(config_.url, DeepLDefaultUrl(config_.key));
}

DeepLService::~DeepLService()
{
    // A run that did not end its service still leaves no glossary behind.
    for (const QString& warning : endRun())
        qWarning().noquote() << warning;
}

QStringList DeepLService::endRun()
{
    if (glossaries_.isEmpty())
        return {};
    return glossaries_.deleteAll(
        [this](const HttpRequest& request) { return sendCleanup(request); });
}

QList<TargetResult> DeepLService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    // Lives until translate() returns, so it spans the requests of the job's targets.
    const RetryingSender::JobScope scope(sender_);
    std::optional<Failure> jobFailure;
    const Result<QString> source = DeepLSourceCode(job.sourceCode);
    // The key is checked first, so a job that lacks a key and also has an unsupported source
    // reports the key.
    if (config_.key.trimmed().isEmpty())
        jobFailure = Failure::of(Failure::Kind::BadKey, DeepLText::tr("DeepL needs a key."));
    else if (!source.ok())
        jobFailure = source.failure();
    // Without a key the list is not asked for: the job fails as it is.
    const LanguageOffer* offer = jobFailure ? nullptr : languages_.offer();
    // Without an offer the pointer is null, and DeepLListedTargetCode then goes by its table.
    const auto targetCode = [offer](const QString& stored) {
        return DeepLListedTargetCode(stored, offer ? &offer->targets : nullptr);
    };
    // Targets that share DeepL's code are sent once; the first of them picks the terms' names.
    return RunPerTarget(job, progress, targetCode, jobFailure,
        [&](const QString& target, const QString& stored) {
            // RunPerTarget passes DeepL's code first and the stored one second, while
            // translateInto() takes them the other way round. Both are QStrings, so the compiler
            // would not notice a mix-up.
            return translateInto(job, source.value(), stored, target);
        },
        { config_.inFlight, {} });
}

Result<QStringList> DeepLService::translateInto(const TranslationJob& job, const QString& source,
    const QString& storedTarget, const QString& target)
{
    QString glossary;
    if (job.terms && !job.terms->isEmpty()) {
        const GlossaryEntries entries
            = GlossaryEntriesOf(*job.terms, job.sourceCode, storedTarget, job.texts);
        // The variant is dropped before the comparison: from source "PT", the target "PT-BR"
        // becomes "PT", and no glossary is asked for.
        const QString glossaryTarget = DeepLGlossaryLanguage(target);
        if (!entries.isEmpty() && glossaryTarget != source) {
            glossary = glossaries_.glossaryFor(source, glossaryTarget, entries, job.terms,
                [this](const HttpRequest& request) { return sendRetrying(request); });
        }
    }
    // The id must be the one the requests below carry, or the measured size would not be that of
    // the body sent.
    const Result<QList<QStringList>> batches
        = DeepLBatches(source, target, job.texts, limits_, glossary);
    if (!batches.ok())
        return batches.failure();
    QStringList translations;
    for (const QStringList& batch : batches.value()) {
        const RetryingSender::Outcome outcome
            = sender_.send(DeepLRequest(config_.url, config_.key, source, target, batch, glossary));
        if (!outcome.answer.ok())
            return WithoutKey(outcome.answer.failure(), config_.key);
        const Result<QStringList> part
            = DeepLParse(outcome.answer.value(), int(batch.size()), config_.key);
        // The first batch that fails ends this target, and the translations of its earlier batches
        // are not returned.
        if (!part.ok())
            return WithGiveUp(part.failure(), outcome.gaveUp);
        translations += part.value();
    }
    return translations;
}

Result<HttpAnswer> DeepLService::sendRetrying(const HttpRequest& request)
{
    return sender_.send(request).answer;
}

Result<HttpAnswer> DeepLService::sendCleanup(const HttpRequest& request)
{
    if (!sender_.cancelled() && config_.transport) {
        Result<HttpAnswer> answer = config_.transport(request);
        // A cancel can land while the delete is under way. Only that outcome goes on to cleanup_;
        // an answer or another failure is returned as it is.
        if (answer.ok() || answer.failure().kind != Failure::Kind::Cancelled || !cleanup_)
            return answer;
    }
    if (cleanup_)
        return cleanup_(request);
    return Failure::of(Failure::Kind::Cancelled);
}

ServiceOffer DeepLService::offer(const QString& sourceCode, const QStringList& targets)
{
    // Without a key the server gives no list: the table tells.
    const LanguageOffer* list = config_.key.isEmpty() ? nullptr : languages_.offer();
    ServiceOffer offered = languages_.describe(list);
    offered.sourceOffered = DeepLSourceCode(sourceCode).ok();
    for (const QString& target : targets) {
        // Whatever the failure's kind, a target without a usable code is reported as not offered.
        if (!DeepLListedTargetCode(target, list ? &list->targets : nullptr).ok())
            offered.notOffered.append(target);
    }
    return offered;
}
