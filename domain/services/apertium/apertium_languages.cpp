/*
 * Matches stored language codes with the codes an Apertium server lists, and reads that list.
 * ApertiumLanguage gives the plain three-letter code, and ApertiumOfferedCode looks for it, or a
 * regional form of it, among the codes that ApertiumPairsParse collected.
 */
#include "domain/services/apertium/apertium_service.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

namespace {
// The context of these texts in the translations.
struct ApertiumText {
    Q_DECLARE_TR_FUNCTIONS(ApertiumText)
};

const QRegularExpression& Regional()
{
    static const QRegularExpression regional(QStringLiteral("^([A-Za-z]{2,3})_([A-Z]{2})$"));
    return regional;
}

QString Offered(const QStringList& offered, const QString& code)
{
    for (const QString& one : offered) {
        // Gives back the server's own spelling, which later requests and lookups then use.
        if (one.compare(code, Qt::CaseInsensitive) == 0)
            return one;
    }
    return {};
}

} // namespace

QString ApertiumLanguage(const QString& storedCode)
{
    const QRegularExpressionMatch m = Regional().match(storedCode);
    const QString base = m.hasMatch() ? m.captured(1) : storedCode;
    const QLocale::Language language = QLocale::codeToLanguage(base);
    // Qt answers AnyLanguage for a code it does not know, and C is a locale without a language.
    // "de" and "de_AT" both go on to become "deu".
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    return QLocale::languageToCode(language, QLocale::ISO639Part3);
}

QString ApertiumOfferedCode(const QString& storedCode, const QStringList& offered)
{
    const QString language = ApertiumLanguage(storedCode);
    if (language.isEmpty())
        return {};
    const QRegularExpressionMatch m = Regional().match(storedCode);
    // "pt_BR" is looked up as "por_BR" first and falls back to "por".
    if (m.hasMatch()) {
        const QString regional = Offered(offered, language + QLatin1Char('_') + m.captured(2));
        if (!regional.isEmpty())
            return regional;
    }
    return Offered(offered, language);
}

HttpRequest ApertiumPairsRequest(const QString& baseUrl)
{
    HttpRequest request;
    request.url = baseUrl.toUtf8() + "/listPairs";
    return request;
}

Result<LanguageOffer> ApertiumPairsParse(const QByteArray& body)
{
    const QJsonValue data
        = QJsonDocument::fromJson(body).object().value(QStringLiteral("responseData"));
    // A body that is not JSON becomes an empty object and fails here too, while an empty array
    // passes as an offer without pairs.
    if (!data.isArray())
        return Failure::of(
            Failure::Kind::BadAnswer, ApertiumText::tr("The list of pairs is not readable."));
    LanguageOffer offer;
    for (const QJsonValue& item : data.toArray()) {
        const QString source = item.toObject().value(QStringLiteral("sourceLanguage")).toString();
        const QString target = item.toObject().value(QStringLiteral("targetLanguage")).toString();
        if (source.isEmpty() || target.isEmpty())
            continue;
        // The entry is created on first use. The pairs spa-cat and spa-por give one source, "spa",
        // with two targets; a repeated pair adds nothing.
        QStringList& targets = offer.targetsBySource[source];
        if (!targets.contains(target))
            targets.append(target);
        if (!offer.sources.contains(source))
            offer.sources.append(source);
        if (!offer.targets.contains(target))
            offer.targets.append(target);
    }
    return offer;
}
