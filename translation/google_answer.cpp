// Reading the translation service's JSON answer.
#include "translation/web_client.h"

#include "app/text_utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

QString ParseTranslation(const QByteArray& body, bool* ok)
{
    if (ok)
        *ok = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    const QJsonArray top = doc.array();
    if (top.isEmpty() || !top.at(0).isArray())
        return {};

    // A sentence per segment, each keeping its own trailing space or line break, so they are
    // joined as they stand and trimmed once.
    QString joined;
    for (const QJsonValue& segment : top.at(0).toArray()) {
        if (!segment.isArray())
            continue;
        const QJsonArray parts = segment.toArray();
        if (parts.isEmpty())
            return {};
        const QJsonValue first = parts.at(0);
        // A null first element is a transliteration line, not translated text.
        if (first.isNull())
            continue;
        // A number or boolean is no translation of a folder name: the answer is not one we
        // understand, and fails like any other wrong shape rather than putting "true" in a file.
        if (!first.isString())
            return {};
        joined += first.toString();
    }
    if (ok)
        *ok = true;
    return TrimControl(joined);
}
