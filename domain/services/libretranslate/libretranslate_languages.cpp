/*
 * Builds the request for a server's language list and turns the JSON answer into a LanguageOffer.
 */
#include "domain/services/libretranslate/libretranslate_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

HttpRequest LibreTranslateLanguagesRequest(const QString& baseUrl)
{
    HttpRequest request;
    request.url = baseUrl.toUtf8() + "/languages";
    return request;
}

Result<LanguageOffer> LibreTranslateLanguagesParse(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isArray())
        return Failure::of(Failure::Kind::BadAnswer, QStringLiteral("not a list of languages"));
    LanguageOffer offer;
    bool paired = false;
    for (const QJsonValue& item : document.array()) {
        const QJsonObject language = item.toObject();
        const QString code = language.value(QStringLiteral("code")).toString();
        // An item that is not an object, or has no code as text, ends up here with an empty code
        // and is left out; the rest of the list still counts.
        if (code.isEmpty())
            continue;
        offer.sources.append(code);
        offer.targets.append(code);
        // Servers before 1.3 name no targets: then every language goes into every other.
        const QJsonValue targets = language.value(QStringLiteral("targets"));
        if (targets.isArray()) {
            paired = true;
            // The entry is created even when the array is empty, so such a language stays known as
            // a source with no targets.
            QStringList& into = offer.targetsBySource[code];
            for (const QJsonValue& target : targets.toArray())
                into.append(target.toString());
        }
    }
    if (!paired)
        offer.targetsBySource.clear();
    return offer;
}
