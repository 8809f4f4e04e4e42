/*
 * Builds the request for DeepL's target languages and turns the JSON array that answers it into a
 * LanguageOffer, with the codes in the server's order.
 */
#include "domain/services/deepl/deepl_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

HttpRequest DeepLLanguagesRequest(const QString& baseUrl, const QString& key)
{
    return DeepLAuthorized(HttpRequest::Method::Get, baseUrl, key, "/v2/languages?type=target");
}

Result<LanguageOffer> DeepLLanguagesParse(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Broken JSON gives a null document, which is no array either, so this one check covers both.
    if (!document.isArray())
        return Failure::of(Failure::Kind::BadAnswer, QStringLiteral("not a list of languages"));
    LanguageOffer offer;
    for (const QJsonValue& item : document.array()) {
        const QString code = item.toObject().value(QStringLiteral("language")).toString();
        if (!code.isEmpty())
            offer.targets.append(code);
    }
    return offer;
}
