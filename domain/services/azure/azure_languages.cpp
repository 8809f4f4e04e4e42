/*
 * Asks the server for its translation languages and turns the answer into one list that serves for
 * sources and targets alike.
 */
#include "domain/services/azure/azure_service.h"

#include <QJsonDocument>
#include <QJsonObject>

HttpRequest AzureLanguagesRequest(const QString& baseUrl)
{
    HttpRequest request;
    request.url = baseUrl.toUtf8() + "/languages?api-version=3.0&scope=translation";
    return request;
}

Result<LanguageOffer> AzureLanguagesParse(const QByteArray& body)
{
    const QJsonValue translation
        = QJsonDocument::fromJson(body).object().value(QStringLiteral("translation"));
    // A body that is not JSON ends here too: it parses to an empty object, in which the value is
    // undefined.
    if (!translation.isObject())
        return Failure::of(Failure::Kind::BadAnswer, QStringLiteral("not a list of languages"));
    LanguageOffer offer;
    offer.targets = translation.toObject().keys();
    offer.sources = offer.targets;
    return offer;
}
