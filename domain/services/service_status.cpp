/*
 * Turns what a web service sends back into a Failure or a text fit to show. The kind chosen here
 * has effects beyond the message, because StopsJob in target_run.cpp ends a job on Refused and
 * BadKey but lets it go on after TimedOut or BadAnswer.
 */
#include "domain/services/service_status.h"

#include <QJsonDocument>
#include <QJsonObject>

Failure StatusFailure(long status, const QString& message)
{
    QString detail = QStringLiteral("HTTP %1").arg(status);
    if (!message.isEmpty())
        detail += QStringLiteral(": ") + message;
    using Kind = Failure::Kind;
    // Stays BadAnswer for whatever the tests below don't name: 404 ends here, while 503 becomes
    // Refused.
    Kind kind = Kind::BadAnswer;
    if (status == 401 || status == 403)
        kind = Kind::BadKey;
    else if (status == 408)
        kind = Kind::TimedOut;
    else if (status == 429 || (status >= 500 && status <= 599))
        kind = Kind::Refused;
    return Failure::of(kind, detail);
}

QString ServiceMessage(const QByteArray& body, const QString& key)
{
    // A body that is not JSON, or whose root is an array, gives an empty object, so the lookups
    // below end in an empty message.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    QString message;
    const QJsonValue error = object.value(QStringLiteral("error"));
    if (error.isString())
        message = error.toString();
    else if (error.isObject())
        message = error.toObject().value(QStringLiteral("message")).toString();
    else
        message = object.value(QStringLiteral("message")).toString();
    constexpr int longest = 300;
    // The key goes before the cut: were the text cut first, a key lying across the limit would
    // leave its first part unmatched and readable.
    message = WithoutKey(message.simplified(), key);
    if (message.size() > longest)
        message = message.left(longest) + QStringLiteral("…");
    return message;
}

QString WithoutKey(QString text, const QString& key)
{
    // QString::replace finds an empty text at every position, so without this test a run with no
    // key would get [key] between all characters.
    if (!key.isEmpty())
        text.replace(key, QStringLiteral("[key]"));
    return text;
}

Failure WithoutKey(Failure failure, const QString& key)
{
    failure.detail = WithoutKey(failure.detail, key);
    return failure;
}

Failure WithGiveUp(Failure failure, const QString& gaveUp)
{
    if (!gaveUp.isEmpty())
        failure.detail += (failure.detail.isEmpty() ? QString() : QStringLiteral(". ")) + gaveUp;
    return failure;
}

Result<QStringList> TextsOfCount(QStringList texts, int textCount)
{
    if (texts.size() != textCount) {
        return Failure::of(Failure::Kind::BadAnswer,
            QStringLiteral("%1 translations came back for %2 texts.")
                .arg(texts.size())
                .arg(textCount));
    }
    return texts;
}
