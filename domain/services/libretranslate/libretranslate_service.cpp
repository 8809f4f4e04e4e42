/*
 * Translates through a LibreTranslate server, one POST per target with all texts of the job in it.
 * A stored code is first mapped to the server's code, by the server's own list when there is one
 * and by the table otherwise. The request then goes through the sender, and the parser turns the
 * answer into texts or a failure. `translate` and `offer` use the same cached list and the same
 * mapping, so what is offered matches what is translated.
 */
#include "domain/services/libretranslate/libretranslate_service.h"

#include "domain/services/service_status.h"
#include "domain/services/target_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct LibreTranslateText {
    Q_DECLARE_TR_FUNCTIONS(LibreTranslateText)
};
} // namespace

HttpRequest LibreTranslateRequest(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const QStringList& texts)
{
    QJsonObject body {
        { QStringLiteral("q"), QJsonArray::fromStringList(texts) },
        { QStringLiteral("source"), source },
        { QStringLiteral("target"), target },
        { QStringLiteral("format"), QStringLiteral("text") },
    };
    if (!key.isEmpty())
        body.insert(QStringLiteral("api_key"), key);
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = baseUrl.toUtf8() + "/translate";
    request.headers = { { "Content-Type", "application/json" } };
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

Result<QStringList> LibreTranslateParse(const HttpAnswer& answer, int textCount, const QString& key)
{
    if (answer.status < 200 || answer.status > 299) {
        const QString message = ServiceMessage(answer.body, key);
        Failure failure = StatusFailure(answer.status, message);
        // A 400 alone may mean any bad request; only the wording tells that the language is the
        // cause. A 400 with "xx is not supported" becomes NotOffered, while other failures keep
        // the kind their status gave them.
        if (answer.status == 400
            && message.contains(QStringLiteral("not supported"), Qt::CaseInsensitive))
            failure.kind = Failure::Kind::NotOffered;
        return failure;
    }
    // A body that is not JSON, or lacks the field, gives an undefined value here. It then reads as
    // an empty array, and the count check at the end deals with it.
    const QJsonValue translated
        = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("translatedText"));
    QStringList texts;
    if (translated.isString() && textCount == 1) {
        // Older servers answer a single text with a string.
        texts.append(translated.toString());
    } else {
        for (const QJsonValue& text : translated.toArray()) {
            if (!text.isString())
                return Failure::of(
                    Failure::Kind::BadAnswer, LibreTranslateText::tr("A translation is not text."));
            texts.append(text.toString());
        }
    }
    // Texts are matched to translations by position alone, so the expected count goes along to be
    // checked.
    return TextsOfCount(std::move(texts), textCount);
}

LibreTranslateService::LibreTranslateService(WebServiceConfig config)
    : config_(std::move(config))
    , sender_(config_)
    , languages_(config_.askLanguages ? OfferedLanguages::Ask([this] {
        // This runs when the list is first asked for, not during construction, so it sees the
        // address as the constructor's body leaves it.
        return AskLanguages(config_.transport, LibreTranslateLanguagesRequest(config_.url),
            LibreTranslateLanguagesParse);
    })
                                      : OfferedLanguages::Ask())
{
    config_.url = ServiceBaseUrl(config_.url, QString::fromLatin1(publicUrl));
}

QList<TargetResult> LibreTranslateService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    const RetryingSender::JobScope scope(sender_);
    std::optional<Failure> jobFailure;
    // The first call may send a request and wait for it. The pointer leads into `languages_` and
    // stays valid for the whole job.
    const LanguageOffer* offer = languages_.offer();
    const Result<QString> source
        = LibreTranslateListedCode(job.sourceCode, offer ? &offer->sources : nullptr);
    QStringList targets;
    // With pairs listed as en to de and fr, a job from en accepts de, fr and en itself.
    if (offer && source.ok())
        // Into the source itself the server is still asked, as before it had a list.
        targets = offer->targetsFrom(source.value()) << source.value();
    if (!source.ok()) {
        jobFailure = Failure::of(Failure::Kind::NotOffered,
            LibreTranslateText::tr("LibreTranslate does not translate from \"%1\".")
                .arg(job.sourceCode));
    }
    const auto targetCode = [&](const QString& stored) {
        // Without a list, or without a usable source, null sends the lookup to the table.
        // `targets` is declared outside because this lambda refers to it.
        return LibreTranslateListedCode(stored, offer && source.ok() ? &targets : nullptr);
    };
    return RunPerTarget(job, progress, targetCode, jobFailure,
        [&](const QString& target, const QString&) -> Result<QStringList> {
            // A job without texts succeeds with an empty list and sends nothing.
            if (job.texts.isEmpty())
                return QStringList();
            const RetryingSender::Outcome outcome = sender_.send(
                LibreTranslateRequest(config_.url, config_.key, source.value(), target, job.texts));
            // Here no usable answer came back at all. An HTTP error status is still an answer and
            // is left to the parser below.
            if (!outcome.answer.ok())
                return WithoutKey(outcome.answer.failure(), config_.key);
            const Result<QStringList> texts
                = LibreTranslateParse(outcome.answer.value(), int(job.texts.size()), config_.key);
            if (!texts.ok())
                return WithGiveUp(texts.failure(), outcome.gaveUp);
            return texts;
        },
        { config_.inFlight, {} });
}

ServiceOffer LibreTranslateService::offer(const QString& sourceCode, const QStringList& targets)
{
    const LanguageOffer* list = languages_.offer();
    ServiceOffer offered = languages_.describe(list);
    const Result<QString> source
        = LibreTranslateListedCode(sourceCode, list ? &list->sources : nullptr);
    offered.sourceOffered = source.ok();
    QStringList into;
    // Built the same way as in `translate`, the source itself included; change both together or
    // the two will disagree.
    if (list && source.ok())
        into = list->targetsFrom(source.value()) << source.value();
    for (const QString& target : targets) {
        // When the source is not offered, no target can be reached, so all of them are listed as
        // not offered.
        if (!source.ok()
            || !LibreTranslateListedCode(target, list && source.ok() ? &into : nullptr).ok())
            offered.notOffered.append(target);
    }
    return offered;
}
