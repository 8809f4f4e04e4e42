/*
 * Translates a job through Azure in as few rounds as its limits and terms allow. Stored targets
 * are first reduced to distinct Azure codes, then the texts are split into parts, marked with
 * terms where the pair takes them, and sent one request after another. Each answer is parsed into
 * one result per code and collected until the last part of that code is in, when the stored
 * targets behind it are reported. A failure that stops the job keeps the remaining requests from
 * going out, but their targets still get a result.
 */
#include "domain/services/azure/azure_service.h"

#include "domain/services/azure/azure_dictionary.h"
#include "domain/services/service_status.h"
#include "domain/services/target_run.h"
#include "domain/terms/term_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <optional>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct AzureText {
    Q_DECLARE_TR_FUNCTIONS(AzureText)
};
} // namespace

HttpRequest AzureRequest(const QString& baseUrl, const QString& key, const QString& region,
    const QString& source, const QStringList& targets, const QStringList& texts)
{
    QByteArray url
        = baseUrl.toUtf8() + "/translate?api-version=3.0&from=" + QUrl::toPercentEncoding(source);
    // Each target is a parameter of its own, and AzureParse falls back on this order when an
    // answer names no language.
    for (const QString& target : targets)
        url += "&to=" + QUrl::toPercentEncoding(target);
    QJsonArray body;
    for (const QString& text : texts)
        body.append(QJsonObject { { QStringLiteral("Text"), text } });
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.headers = { { "Ocp-Apim-Subscription-Key", key.toUtf8() } };
    // Left out when empty, as the header is only for resources that are tied to a region.
    if (!region.isEmpty())
        request.headers.append(
            qMakePair(QByteArray("Ocp-Apim-Subscription-Region"), region.toUtf8()));
    request.headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=UTF-8")));
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

Result<QList<AzurePart>> AzureParts(
    const QStringList& texts, int targetCount, const AzureLimits& limits)
{
    // The split counts a text once per target: 10000 characters for 5 targets fill a request of
    // 50000.
    Result<QList<AzurePart>> parts
        = RequestParts(texts, targetCount, { limits.maxTexts, limits.maxCharacters });
    if (!parts.ok()) {
        return Failure::of(Failure::Kind::Invalid,
            AzureText::tr("A text is longer than Azure takes in one request."));
    }
    return parts;
}

namespace {

// The HTTP status gives the first verdict, and Azure's own error code in the body overrides the
// kind where it is more exact. The message stays the same either way.
Failure AzureStatusFailure(const HttpAnswer& answer, const QString& key)
{
    const QString message = ServiceMessage(answer.body, key);
    Failure failure = StatusFailure(answer.status, message);
    // 0 when the body is not JSON or has no such number, which leaves the kind taken from the
    // status.
    const int code = QJsonDocument::fromJson(answer.body)
                         .object()
                         .value(QStringLiteral("error"))
                         .toObject()
                         .value(QStringLiteral("code"))
                         .toInt();
    // 400019, 400023, 400035, 400036: a language that is not offered; 403001: free quota used.
    if (code == 400019 || code == 400023 || code == 400035 || code == 400036)
        failure.kind = Failure::Kind::NotOffered;
    else if (code == 403001)
        failure.kind = Failure::Kind::Quota;
    return failure;
}

} // namespace

QList<Result<QStringList>> AzureParse(
    const HttpAnswer& answer, const QStringList& targets, int textCount, const QString& key)
{
    // One failure copied for each target, so that the result has as many entries as targets and
    // callers can index it by position.
    const auto all = [&](const Failure& failure) {
        return QList<Result<QStringList>>(targets.size(), failure);
    };
    if (answer.status < 200 || answer.status > 299)
        return all(AzureStatusFailure(answer, key));
    const QJsonArray items = QJsonDocument::fromJson(answer.body).array();
    // With a different count no translation could be matched to its text. A body that is not a
    // JSON array counts as 0 answers and fails here as well, unless no texts were sent.
    if (items.size() != textCount) {
        return all(Failure::of(Failure::Kind::BadAnswer,
            QStringLiteral("%1 answers came back for %2 texts.").arg(items.size()).arg(textCount)));
    }
    QList<QStringList> texts(targets.size());
    // The first failure per target. One missing translation fails the target as a whole, because a
    // shorter list would shift the later texts.
    QList<std::optional<Failure>> failures(targets.size());
    for (const QJsonValue& item : items) {
        const QJsonArray translations
            = item.toObject().value(QStringLiteral("translations")).toArray();
        for (int t = 0; t < targets.size(); ++t) {
            // By its language; by its place where the answer leaves the language out.
            QJsonValue text;
            // Case does not matter here: "zh-hans" in the answer matches "zh-Hans" in the request.
            for (const QJsonValue& translation : translations) {
                const QJsonObject object = translation.toObject();
                if (object.value(QStringLiteral("to"))
                        .toString()
                        .compare(targets.at(t), Qt::CaseInsensitive)
                    == 0)
                    text = object.value(QStringLiteral("text"));
            }
            // The place counts only if the entry there has no "to" at all; an entry that names
            // another language is not taken for this one.
            if (!text.isString() && t < translations.size()
                && !translations.at(t).toObject().contains(QStringLiteral("to")))
                text = translations.at(t).toObject().value(QStringLiteral("text"));
            // An empty string is a translation like any other; only a missing or non-text value is
            // a failure.
            if (text.isString())
                texts[t].append(text.toString());
            else if (!failures[t])
                failures[t] = Failure::of(Failure::Kind::BadAnswer,
                    AzureText::tr("No translation into \"%1\" came back.").arg(targets.at(t)));
        }
    }
    QList<Result<QStringList>> results;
    for (int t = 0; t < targets.size(); ++t)
        results.append(
            failures[t] ? Result<QStringList>(*failures[t]) : Result<QStringList>(texts[t]));
    return results;
}

// config_ is declared before sender_ and languages_, so it is already filled when their
// initializers read it. The language query captures this, which ties it to the object's address.
AzureService::AzureService(WebServiceConfig config, QString region, AzureLimits limits)
    : config_(std::move(config))
    , region_(std::move(region))
    , limits_(limits)
    , sender_(config_)
    , languages_(config_.askLanguages ? OfferedLanguages::Ask([this] {
        // The address is read when the query runs, not when it is set up, so a query made after
        // construction uses the base address set in the constructor's body.
        return AskLanguages(
            config_.transport, AzureLanguagesRequest(config_.url), AzureLanguagesParse);
    })
                                      : OfferedLanguages::Ask())
{
    config_.url = ServiceBaseUrl(config_.url, QString::fromLatin1(publicUrl));
}

namespace {

// One request as it goes out: codes (indexes into AzureTargets::codes()) and the texts, marked
// for those codes where they hold terms.
struct AzureSend {
    QList<int> codes;
    QStringList texts;
};

// A job's targets by Azure's code, and their results as they become known: stored codes that
// share one of Azure's are asked for once, and answered together.
class AzureTargets {
public:
    // Runs codeOf once per target and keeps each distinct code once. For "zh", "zh_CN" and "de"
    // the codes are "zh-Hans" and "de", and codeOf_ is 0, 0, 1. A target without a code is
    // finished right here, so progress can be reported before any request.
    AzureTargets(const QStringList& targets, const TranslationProgress& progress,
        const std::function<Result<QString>(const QString&)>& codeOf)
        : progress_(progress)
        , targets_(targets)
        , codeOf_(targets.size(), -1)
        , results_(targets.size())
    {
        for (int i = 0; i < targets.size(); ++i) {
            const Result<QString> code = codeOf(targets.at(i));
            if (!code.ok()) {
                finishTarget(i, code.failure());
                continue;
            }
            if (!codes_.contains(code.value()))
                codes_.append(code.value());
            codeOf_[i] = int(codes_.indexOf(code.value()));
        }
        // These three are indexed by code, not by target, and can be sized only now that the
        // number of distinct codes is known.
        started_ = QList<bool>(codes_.size(), false);
        collected_ = QList<Result<QStringList>>(codes_.size(), QStringList());
        partsLeft_ = QList<int>(codes_.size(), 0);
    }

    const QStringList& codes() const { return codes_; }
    const QList<TargetResult>& results() const { return results_; }

    // The first stored code asked for as Azure's code `c`.
    QString storedOf(int c) const { return targets_.at(int(codeOf_.indexOf(c))); }

    // Ends the targets that have a code; the others were finished in the constructor and are not
    // reported twice.
    void finishAll(const Result<QStringList>& texts)
    {
        for (int c = 0; c < codes_.size(); ++c)
            finishCode(c, texts);
    }

    // Each code's texts come in as many parts as it is sent in.
    void expect(const QList<AzureSend>& sends)
    {
        // Has to run over all requests before the first collect: the count starts at 0, and an
        // answer that was not expected would take it below zero, past the point where the code
        // finishes.
        for (const AzureSend& send : sends) {
            for (const int c : send.codes)
                ++partsLeft_[c];
        }
    }

    // Reports the targets of a code as started, once.
    void start(int c)
    {
        // The callback may be unset. A code sent in several parts comes here once per part, and
        // the flag keeps its targets from being reported again.
        for (int i = 0; progress_.started && !started_[c] && i < codeOf_.size(); ++i) {
            if (codeOf_[i] == c)
                progress_.started(i);
        }
        started_[c] = true;
    }

    // One part's answer for a code: its first failure stands for all its texts. Its targets
    // finish with its last part.
    void collect(int c, const Result<QStringList>& answer)
    {
        // Texts are appended in the order the parts arrive, so the parts of a code must be
        // collected in text order. After a failure later answers are ignored, even good ones.
        if (collected_[c].ok()) {
            if (answer.ok())
                collected_[c].value() += answer.value();
            else
                collected_[c] = answer.failure();
        }
        // The count goes down on failure too. A code sent in 3 parts whose first one fails is
        // therefore still reported only after the third.
        if (--partsLeft_[c] == 0)
            finishCode(c, collected_[c]);
    }

private:
    void finishTarget(int i, Result<QStringList> texts)
    {
        // The result is stored before the callback gets it, so what is reported and what results()
        // returns are the same.
        results_[i].target = i;
        results_[i].texts = std::move(texts);
        if (progress_.finished)
            progress_.finished(results_[i]);
    }

    void finishCode(int c, const Result<QStringList>& texts)
    {
        // Several targets can share the code, and each gets its own copy of the texts. Targets
        // marked -1 match no code.
        for (int i = 0; i < codeOf_.size(); ++i) {
            if (codeOf_[i] == c)
                finishTarget(i, texts);
        }
    }

    // A reference: the caller's progress must outlive this object.
    const TranslationProgress& progress_;
    QStringList targets_;
    QStringList codes_;
    QList<int> codeOf_; // per target: its index in codes_, -1 for none
    QList<TargetResult> results_;
    QList<bool> started_;
    // Per code: the texts gathered so far, or its first failure. It starts as an empty list, which
    // is a success to append to.
    QList<Result<QStringList>> collected_;
    QList<int> partsLeft_;
};

// Why no request of the job can go out: no key, a source Azure does not take, a text too long.
std::optional<Failure> JobFailure(const QString& key, const Result<QString>& source,
    const QString& sourceCode, const Result<QList<AzurePart>>& parts)
{
    // The order decides which reason is shown when several apply: the key first, then the source,
    // then the length of the texts. A key of blanks counts as none.
    if (key.trimmed().isEmpty())
        return Failure::of(Failure::Kind::BadKey, AzureText::tr("Azure needs a key."));
    if (!source.ok())
        return Failure::of(Failure::Kind::NotOffered,
            AzureText::tr("Azure does not translate from \"%1\".").arg(sourceCode));
    if (!parts.ok())
        return parts.failure();
    return std::nullopt;
}

// One request's answers, per code it carries.
QList<Result<QStringList>> SendPart(RetryingSender& sender, const WebServiceConfig& config,
    const QString& region, const QString& source, const QStringList& codes,
    const QStringList& texts)
{
    const RetryingSender::Outcome outcome
        = sender.send(AzureRequest(config.url, config.key, region, source, codes, texts));
    // No HTTP answer came at all, so each code gets the same failure. An answer with an error
    // status passes this check and is judged by AzureParse.
    if (!outcome.answer.ok())
        return QList<Result<QStringList>>(
            codes.size(), WithoutKey(outcome.answer.failure(), config.key));
    QList<Result<QStringList>> answers
        = AzureParse(outcome.answer.value(), codes, int(texts.size()), config.key);
    for (Result<QStringList>& answer : answers) {
        // A failure read from the answer also takes along what the sender noted about giving up.
        if (!answer.ok())
            answer = WithGiveUp(answer.failure(), outcome.gaveUp);
    }
    return answers;
}

QList<AzureSend> SendsOf(
    const QList<AzurePart>& parts, const QList<int>& codes, const QStringList& texts)
{
    QList<AzureSend> sends;
    for (const AzurePart& part : parts) {
        AzureSend send;
        // A part counts targets within the list it was split for, while a request needs indexes
        // into all codes. With codes 2 and 5, target 1 of the part is code 5.
        for (const int k : part.targets)
            send.codes.append(codes.at(k));
        send.texts = texts.mid(part.firstText, part.textCount);
        sends.append(send);
    }
    return sends;
}

// The requests of a job. A text that holds terms carries their names for one target, so the
// targets whose names differ go in requests of their own; the markup counts as characters.
QList<AzureSend> AzureSends(const TranslationJob& job, const QString& source,
    const AzureTargets& targets, const AzureLimits& limits, const QList<AzurePart>& plain)
{
    QList<int> all;
    for (int c = 0; c < targets.codes().size(); ++c)
        all.append(c);
    // Without terms the split made beforehand already fits.
    if (!job.terms || job.terms->isEmpty())
        return SendsOf(plain, all, job.texts);
    // Entry g here belongs to entry g of groupTexts; the two lists grow together.
    QList<QList<int>> groups; // codes whose texts agree
    QList<QStringList> groupTexts;
    for (const int c : std::as_const(all)) {
        // Each code starts from the unmarked texts, so that no markup of another target is carried
        // over.
        QStringList texts = job.texts;
        if (AzureTakesDictionary(source, targets.codes().at(c))) {
            for (QString& text : texts) {
                // Names are looked up by the stored code, not Azure's. Where stored codes share an
                // Azure code, the first one's names serve them all.
                const QString marked
                    = AzureDictionaryMarkup(*job.terms, job.sourceCode, targets.storedOf(c), text);
                // A text that only its markup makes too long goes without.
                if (marked.size() <= limits.maxCharacters)
                    text = marked;
            }
        }
        // The whole lists are compared. If terms have names in German only, German gets marked
        // texts and a group of its own, while French and Spanish keep the plain texts and share
        // one.
        const auto same = std::find(groupTexts.cbegin(), groupTexts.cend(), texts);
        if (same == groupTexts.cend()) {
            groups.append(QList<int> { c });
            groupTexts.append(texts);
        } else {
            groups[int(same - groupTexts.cbegin())].append(c);
        }
    }
    // Nothing was marked for any code, so the split at hand is used again.
    if (groups.size() == 1 && groupTexts.constFirst() == job.texts)
        return SendsOf(plain, all, job.texts);
    QList<AzureSend> sends;
    for (int g = 0; g < groups.size(); ++g) {
        const Result<QList<AzurePart>> parts
            = AzureParts(groupTexts.at(g), int(groups.at(g).size()), limits);
        // If one group cannot be split, the whole job goes out without terms, since the plain
        // texts are known to fit.
        if (!parts.ok())
            return SendsOf(plain, all, job.texts);
        // Groups follow one another and share no code, so the parts of each code stay in text
        // order, as collect needs.
        sends += SendsOf(parts.value(), groups.at(g), groupTexts.at(g));
    }
    return sends;
}

// The first failure among the answers that stops the job.
std::optional<Failure> StopOf(const QList<Result<QStringList>>& answers)
{
    for (const Result<QStringList>& answer : answers) {
        // Other failures concern a single code or request and let the remaining requests go out.
        if (!answer.ok() && StopsJob(answer.failure().kind))
            return answer.failure();
    }
    return std::nullopt;
}

} // namespace

QList<TargetResult> AzureService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    const RetryingSender::JobScope scope(sender_);
    const LanguageOffer* offer = languages_.offer();
    // Null when there is no list from the server; the codes then come from the built-in table.
    const QStringList* offered = offer ? &offer->targets : nullptr;
    AzureTargets targets(job.targets, progress,
        [offered](const QString& stored) { return AzureListedCode(stored, offered); });
    const Result<QString> source = AzureListedCode(job.sourceCode, offered);
    // Counts distinct codes rather than stored targets, so this has to come after the targets are
    // built.
    const Result<QList<AzurePart>> parts
        = AzureParts(job.texts, int(targets.codes().size()), limits_);
    // Checked before anything is sent. Each target with a code gets the failure as its result.
    if (const std::optional<Failure> failure
        = JobFailure(config_.key, source, job.sourceCode, parts)) {
        targets.finishAll(*failure);
        return targets.results();
    }
    // With no part the loop below would not run, and targets that have a code would end without a
    // result.
    if (parts.value().isEmpty()) {
        targets.finishAll(QStringList());
        return targets.results();
    }

    const QList<AzureSend> sends = AzureSends(job, source.value(), targets, limits_, parts.value());
    targets.expect(sends);
    // Set by the first failure that stops the job. Later requests are then not sent, but they
    // still pass through collect, so that each code reaches its last part and its targets finish.
    std::optional<Failure> stop;
    for (const AzureSend& send : sends) {
        QStringList partCodes;
        for (const int c : send.codes)
            partCodes.append(targets.codes().at(c));
        QList<Result<QStringList>> answers;
        if (stop) {
            answers = QList<Result<QStringList>>(partCodes.size(), NotReached(*stop));
        } else {
            // Reported just before the request goes out, so targets of skipped requests are not
            // announced as started here.
            for (const int c : send.codes)
                targets.start(c);
            answers = SendPart(sender_, config_, region_, source.value(), partCodes, send.texts);
            stop = StopOf(answers);
        }
        // partCodes was filled in the order of send.codes and the answers keep that order, so
        // position k means the same code in both.
        for (int k = 0; k < send.codes.size(); ++k)
            targets.collect(send.codes.at(k), answers.at(k));
    }
    return targets.results();
}

// Checks the codes the same way translate does, so what is offered here agrees with what a job
// would accept from the same list.
ServiceOffer AzureService::offer(const QString& sourceCode, const QStringList& targets)
{
    const LanguageOffer* list = languages_.offer();
    const QStringList* codes = list ? &list->targets : nullptr;
    ServiceOffer offered = languages_.describe(list);
    offered.sourceOffered = AzureListedCode(sourceCode, codes).ok();
    for (const QString& target : targets) {
        if (!AzureListedCode(target, codes).ok())
            offered.notOffered.append(target);
    }
    return offered;
}
