#include "domain/services/azure/azure_service.h"

#include "domain/services/service_status.h"
#include "domain/services/target_run.h"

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
    for (const QString& target : targets)
        url += "&to=" + QUrl::toPercentEncoding(target);
    QJsonArray body;
    for (const QString& text : texts)
        body.append(QJsonObject { { QStringLiteral("Text"), text } });
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.headers = { { "Ocp-Apim-Subscription-Key", key.toUtf8() } };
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
    Result<QList<AzurePart>> parts
        = RequestParts(texts, targetCount, { limits.maxTexts, limits.maxCharacters });
    if (!parts.ok()) {
        return Failure::of(Failure::Kind::Invalid,
            AzureText::tr("A text is longer than Azure takes in one request."));
    }
    return parts;
}

namespace {

Failure AzureStatusFailure(const HttpAnswer& answer, const QString& key)
{
    const QString message = ServiceMessage(answer.body, key);
    Failure failure = StatusFailure(answer.status, message);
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
    const auto all = [&](const Failure& failure) {
        return QList<Result<QStringList>>(targets.size(), failure);
    };
    if (answer.status < 200 || answer.status > 299)
        return all(AzureStatusFailure(answer, key));
    const QJsonArray items = QJsonDocument::fromJson(answer.body).array();
    if (items.size() != textCount) {
        return all(Failure::of(Failure::Kind::BadAnswer,
            QStringLiteral("%1 answers came back for %2 texts.").arg(items.size()).arg(textCount)));
    }
    QList<QStringList> texts(targets.size());
    QList<std::optional<Failure>> failures(targets.size());
    for (const QJsonValue& item : items) {
        const QJsonArray translations
            = item.toObject().value(QStringLiteral("translations")).toArray();
        for (int t = 0; t < targets.size(); ++t) {
            // By its language; by its place where the answer leaves the language out.
            QJsonValue text;
            for (const QJsonValue& translation : translations) {
                const QJsonObject object = translation.toObject();
                if (object.value(QStringLiteral("to"))
                        .toString()
                        .compare(targets.at(t), Qt::CaseInsensitive)
                    == 0)
                    text = object.value(QStringLiteral("text"));
            }
            if (!text.isString() && t < translations.size()
                && !translations.at(t).toObject().contains(QStringLiteral("to")))
                text = translations.at(t).toObject().value(QStringLiteral("text"));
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

AzureService::AzureService(WebServiceConfig config, QString region, AzureLimits limits)
    : config_(std::move(config))
    , region_(std::move(region))
    , limits_(limits)
    , sender_(config_)
{
    config_.url = ServiceBaseUrl(config_.url, QString::fromLatin1(publicUrl));
}

QList<TargetResult> AzureService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    sender_.reset();
    const int targetCount = int(job.targets.size());
    QList<TargetResult> results(targetCount);
    const auto finish = [&](int i, Result<QStringList> texts) {
        results[i].target = i;
        results[i].texts = std::move(texts);
        if (progress.finished)
            progress.finished(results[i]);
    };

    // Each target by Azure's code; stored codes that share one are asked for once.
    QStringList codes;
    QList<int> codeOf(targetCount, -1);
    for (int i = 0; i < targetCount; ++i) {
        const Result<QString> code = AzureCode(job.targets.at(i));
        if (!code.ok()) {
            finish(i, code.failure());
            continue;
        }
        if (!codes.contains(code.value()))
            codes.append(code.value());
        codeOf[i] = int(codes.indexOf(code.value()));
    }
    const auto finishCode = [&](int c, const Result<QStringList>& texts) {
        for (int i = 0; i < targetCount; ++i) {
            if (codeOf[i] == c)
                finish(i, texts);
        }
    };

    std::optional<Failure> jobFailure;
    const Result<QString> source = AzureCode(job.sourceCode);
    if (config_.key.trimmed().isEmpty())
        jobFailure = Failure::of(Failure::Kind::BadKey, AzureText::tr("Azure needs a key."));
    else if (!source.ok())
        jobFailure = Failure::of(Failure::Kind::NotOffered,
            AzureText::tr("Azure does not translate from \"%1\".").arg(job.sourceCode));
    const Result<QList<AzurePart>> parts = AzureParts(job.texts, int(codes.size()), limits_);
    if (!jobFailure && !parts.ok())
        jobFailure = parts.failure();
    if (jobFailure) {
        for (int c = 0; c < codes.size(); ++c)
            finishCode(c, *jobFailure);
        return results;
    }

    if (parts.value().isEmpty()) {
        for (int c = 0; c < codes.size(); ++c)
            finishCode(c, QStringList());
        return results;
    }

    QList<Result<QStringList>> collected(codes.size(), QStringList());
    QList<int> partsLeft(codes.size(), 0);
    for (const AzurePart& part : parts.value()) {
        for (const int c : part.targets)
            ++partsLeft[c];
    }
    QList<bool> started(codes.size(), false);
    std::optional<Failure> stop;
    for (const AzurePart& part : parts.value()) {
        QStringList partCodes;
        for (const int c : part.targets)
            partCodes.append(codes.at(c));
        QList<Result<QStringList>> answers;
        if (stop) {
            answers = QList<Result<QStringList>>(partCodes.size(), NotReached(*stop));
        } else {
            for (const int c : part.targets) {
                for (int i = 0; progress.started && !started[c] && i < targetCount; ++i) {
                    if (codeOf[i] == c)
                        progress.started(i);
                }
                started[c] = true;
            }
            const QStringList texts = job.texts.mid(part.firstText, part.textCount);
            const RetryingSender::Outcome outcome = sender_.send(
                AzureRequest(config_.url, config_.key, region_, source.value(), partCodes, texts));
            if (!outcome.answer.ok()) {
                answers = QList<Result<QStringList>>(
                    partCodes.size(), WithoutKey(outcome.answer.failure(), config_.key));
            } else {
                answers
                    = AzureParse(outcome.answer.value(), partCodes, part.textCount, config_.key);
                for (Result<QStringList>& answer : answers) {
                    if (!answer.ok())
                        answer = WithGiveUp(answer.failure(), outcome.gaveUp);
                }
            }
            for (const Result<QStringList>& answer : answers) {
                if (!answer.ok() && StopsJob(answer.failure().kind) && !stop)
                    stop = answer.failure();
            }
        }
        for (int k = 0; k < part.targets.size(); ++k) {
            const int c = part.targets.at(k);
            if (collected[c].ok()) {
                if (answers.at(k).ok())
                    collected[c].value() += answers.at(k).value();
                else
                    collected[c] = answers.at(k).failure();
            }
            if (--partsLeft[c] == 0)
                finishCode(c, collected[c]);
        }
    }
    return results;
}
