#include "domain/services/deepl/deepl_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

HttpRequest DeepLLanguagesRequest(const QString& baseUrl, const QString& key)
{
    HttpRequest request;
    request.url = baseUrl.toUtf8() + "/v2/languages?type=target";
    request.headers = { { "Authorization", "DeepL-Auth-Key " + key.toUtf8() } };
    return request;
}

Result<LanguageOffer> DeepLLanguagesParse(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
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
