/*
 * Translates a job through an Apertium server, one target and one text per request. For each
 * target translate() picks a route, from the server's list of pairs when there is one, and
 * translateTexts() sends each text along it, once directly or twice through a language in between.
 * translateText() does the sending and hands the answer to ApertiumParse. offer() picks routes
 * with the same ApertiumRouteTo, so it agrees with what translate() would do with the same list.
 */
#include "domain/services/apertium/apertium_service.h"

#include "domain/services/service_status.h"
#include "domain/services/target_run.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace {
// The context of these texts in the translations.
struct ApertiumText {
    Q_DECLARE_TR_FUNCTIONS(ApertiumText)
};

Failure NotOfferedInto(const QString& storedCode)
{
    return Failure::of(Failure::Kind::NotOffered,
        ApertiumText::tr("Apertium does not translate into \"%1\".").arg(storedCode));
}

} // namespace

HttpRequest ApertiumRequest(
    const QString& baseUrl, const QString& source, const QString& target, const QString& text)
{
    HttpRequest request;
    // Encoding keeps an "&" or "#" in the text from ending the q parameter early; the pair "spa"
    // and "cat" goes out as "spa%7Ccat".
    request.url = baseUrl.toUtf8()
        + "/translate?langpair=" + QUrl::toPercentEncoding(source + QLatin1Char('|') + target)
        + "&markUnknown=no&q=" + QUrl::toPercentEncoding(text);
    return request;
}

Result<QString> ApertiumParse(const HttpAnswer& answer)
{
    // A body that is not JSON gives an empty object, so the reads below yield empty strings or 0
    // and end in a failure.
    const QJsonObject object = QJsonDocument::fromJson(answer.body).object();
    if (answer.status < 200 || answer.status > 299) {
        // {"status": "error", "code": 400, "message": "Bad Request", "explanation": "..."}
        QString explanation = object.value(QStringLiteral("explanation")).toString().simplified();
        if (explanation.isEmpty())
            explanation = object.value(QStringLiteral("message")).toString().simplified();
        Failure failure = StatusFailure(answer.status, explanation.left(300));
        // Status 400 alone does not tell a missing pair from another bad request, so the wording
        // decides. The whole explanation is searched, although only its first 300 characters go
        // into the failure.
        if (answer.status == 400 && explanation.contains(QStringLiteral("not installed")))
            failure.kind = Failure::Kind::NotOffered;
        return failure;
    }
    // A successful HTTP status can still carry an error in the body. A missing responseStatus
    // reads as 0 and fails as well.
    const int status = object.value(QStringLiteral("responseStatus")).toInt();
    if (status != 200) {
        return StatusFailure(status > 0 ? status : 0,
            object.value(QStringLiteral("responseDetails")).toString().simplified().left(300));
    }
    const QJsonValue text = object.value(QStringLiteral("responseData"))
                                .toObject()
                                .value(QStringLiteral("translatedText"));
    if (!text.isString())
        return Failure::of(
            Failure::Kind::BadAnswer, ApertiumText::tr("The answer holds no translation."));
    return text.toString();
}

Result<ApertiumRoute> ApertiumRouteTo(
    const LanguageOffer& offer, const QString& source, const QString& storedTarget, bool pivot)
{
    // A direct pair comes before any detour, and its empty `via` tells translateTexts() to make a
    // single step.
    const QString direct = ApertiumOfferedCode(storedTarget, offer.targetsFrom(source));
    if (!direct.isEmpty())
        return ApertiumRoute { direct, QString() };
    if (pivot) {
        // A plain language between before a variant of one ("spa" before "cat_valencia").
        QStringList between = offer.targetsFrom(source);
        // The stable sort keeps the server's order within each group: "cat_valencia", "cat", "fra"
        // becomes "cat", "fra", "cat_valencia".
        std::stable_sort(between.begin(), between.end(), [](const QString& a, const QString& b) {
            return !a.contains(QLatin1Char('_')) && b.contains(QLatin1Char('_'));
        });
        for (const QString& via : std::as_const(between)) {
            const QString target = ApertiumOfferedCode(storedTarget, offer.targetsFrom(via));
            // The first language that reaches the target wins, and at most one lies between. A
            // route that would end in the source language again, such as spa-cat-spa, is refused.
            if (!target.isEmpty() && target != source)
                return ApertiumRoute { target, via };
        }
    }
    return NotOfferedInto(storedTarget);
}

ApertiumService::ApertiumService(WebServiceConfig config, bool pivot)
    : config_(std::move(config))
    , pivot_(pivot)
    , sender_(config_)
    , pairs_(config_.askLanguages ? OfferedLanguages::Ask([this] {
        // Reads config_.url when it is called, not when it is made, so a call after construction
        // uses the base address set in the constructor's body. It holds `this`, so it must not
        // outlive the object.
        return AskLanguages(
            config_.transport, ApertiumPairsRequest(config_.url), ApertiumPairsParse);
    })
                                  : OfferedLanguages::Ask())
{
    config_.url = ServiceBaseUrl(config_.url, QString::fromLatin1(localUrl));
}

Result<QString> ApertiumService::translateText(
    const QString& source, const QString& target, const QString& text)
{
    const RetryingSender::Outcome outcome
        = sender_.send(ApertiumRequest(config_.url, source, target, text));
    if (!outcome.answer.ok())
        return outcome.answer.failure();
    const Result<QString> translated = ApertiumParse(outcome.answer.value());
    // An answer that arrived can still report an error, so the failure found by parsing takes
    // along whether the sender gave up.
    if (!translated.ok())
        return WithGiveUp(translated.failure(), outcome.gaveUp);
    return translated;
}

Result<QStringList> ApertiumService::translateTexts(
    const QString& source, const ApertiumRoute& route, const QStringList& texts)
{
    QStringList out;
    // The first text that fails ends the target and drops the texts already translated, so a
    // success holds one translation per text, in order.
    for (const QString& text : texts) {
        Result<QString> step = route.via.isEmpty() ? translateText(source, route.target, text)
                                                   : translateText(source, route.via, text);
        // The second step translates the output of the first: from "por" to "cat" via "spa", it
        // sends por-spa and then spa-cat.
        if (step.ok() && !route.via.isEmpty())
            step = translateText(route.via, route.target, step.value());
        if (!step.ok())
            return step.failure();
        out.append(step.value());
    }
    return out;
}

QList<TargetResult> ApertiumService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    // Lives until the function returns, so every request for a translation falls within it.
    const RetryingSender::JobScope scope(sender_);
    const LanguageOffer* offer = pairs_.offer();
    std::optional<Failure> jobFailure;
    QString source = ApertiumLanguage(job.sourceCode);
    if (offer) {
        source = ApertiumOfferedCode(job.sourceCode, offer->sources);
        // An unlisted source keeps its plain code and then fails the hasSource() check below.
        if (source.isEmpty())
            source = ApertiumLanguage(job.sourceCode);
    }
    if (source.isEmpty() || (offer && !offer->hasSource(source))) {
        // Kept rather than returned at once, because each target still needs its own result and
        // its finished report.
        jobFailure = Failure::of(Failure::Kind::NotOffered,
            ApertiumText::tr("Apertium does not translate from \"%1\".").arg(job.sourceCode));
    }
    QList<TargetResult> results;
    std::optional<Failure> stop;
    for (int i = 0; i < job.targets.size(); ++i) {
        TargetResult result;
        result.target = i;
        // Without the server's list the pair is simply asked for: the server says whether it
        // has it.
        Result<ApertiumRoute> route = offer
            ? ApertiumRouteTo(*offer, source, job.targets.at(i), pivot_)
            : Result<ApertiumRoute>(ApertiumRoute { ApertiumLanguage(job.targets.at(i)), {} });
        // A stored code that Qt does not know gives an empty target when there is no list; it
        // fails here before a request is made.
        if (route.ok() && route.value().target.isEmpty())
            route = NotOfferedInto(job.targets.at(i));
        // The order decides which failure is shown: the target's own missing route, then the
        // source, then an earlier stop. Only the last branch reports started and sends anything.
        if (!route.ok()) {
            result.texts = route.failure();
        } else if (jobFailure) {
            result.texts = *jobFailure;
        } else if (stop) {
            // If target 1 of 4 stops the job, targets 2 and 3 end here without a request, provided
            // they have a route. Failures of other kinds affect their own target only.
            result.texts = NotReached(*stop);
        } else {
            if (progress.started)
                progress.started(i);
            result.texts = translateTexts(source, route.value(), job.texts);
            if (result.texts.ok())
                result.via = route.value().via;
            else if (StopsJob(result.texts.failure().kind))
                stop = result.texts.failure();
        }
        if (progress.finished)
            progress.finished(result);
        results.append(result);
    }
    return results;
}

ServiceOffer ApertiumService::offer(const QString& sourceCode, const QStringList& targets)
{
    const LanguageOffer* list = pairs_.offer();
    ServiceOffer offered = pairs_.describe(list);
    // Without its list, Apertium has no table: it cannot tell before it is asked.
    if (!list)
        return offered;
    QString source = ApertiumOfferedCode(sourceCode, list->sources);
    if (source.isEmpty())
        source = ApertiumLanguage(sourceCode);
    // When the source is not listed, every target goes into notOffered without a search for
    // routes.
    offered.sourceOffered = !source.isEmpty() && list->hasSource(source);
    for (const QString& target : targets) {
        const Result<ApertiumRoute> route = offered.sourceOffered
            ? ApertiumRouteTo(*list, source, target, pivot_)
            : Result<ApertiumRoute>(Failure::of(Failure::Kind::NotOffered));
        if (!route.ok() || route.value().target.isEmpty())
            offered.notOffered.append(target);
    }
    return offered;
}
