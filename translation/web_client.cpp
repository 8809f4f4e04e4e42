/*
 * Builds the service's address, fetches it through HttpFetch and turns the reply into text and an
 * outcome. TranslateText is the main path: TranslateUrl maps both language codes, encodes them and
 * the text, and ParseTranslation reads the body that comes back. Failures give empty text, so a
 * caller that needs the reason passes `outcome`. Connections and cancelling belong to the session
 * handed through.
 */
#include "translation/web_client.h"

#include "app/settings_file.h"
#include "languages/language_list.h"
#include "translation/http_fetch.h"

#include <QHash>
#include <QRegularExpression>

ServiceConfig ReadServiceConfig(const IniFile& ini)
{
    ServiceConfig config;
    config.host = ini.value(QStringLiteral("service"), QStringLiteral("host"), config.host);
    config.probe = ini.value(QStringLiteral("service"), QStringLiteral("probe"), config.probe);
    config.caFile = ini.value(QStringLiteral("service"), QStringLiteral("ca_file"), config.caFile);
    return config;
}

QByteArray FormEncode(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    // A byte becomes three characters at most, so the buffer need not grow in the loop.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // Where char is signed, bytes from 0x80 up would be negative and index before the start of
        // `hex`.
        const auto b = static_cast<unsigned char>(ch);
        const bool copied = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')
            || (b >= '0' && b <= '9') || QByteArrayView("!$'()*-.@_").contains(char(b));
        if (copied) {
            out.append(char(b));
        } else if (b == ' ') {
            out.append('+');
        } else {
            // "é" is C3 A9 in UTF-8 and gives "%C3%A9". A plus sign in the text gives "%2B", which
            // keeps it apart from an encoded space.
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 0x0F]);
        }
    }
    return out;
}

QString ServiceLanguageCode(const QString& storedCode)
{
    // QElectroTech's codes where the service uses another name.
    static const QHash<QString, QString> table = {
        { QStringLiteral("zh"), QStringLiteral("zh-CN") },
        { QStringLiteral("zh_TW"), QStringLiteral("zh-TW") },
        { QStringLiteral("pt_BR"), QStringLiteral("pt") },
        { QStringLiteral("nb"), QStringLiteral("no") },
        { QStringLiteral("nl_BE"), QStringLiteral("nl") },
        { QStringLiteral("he"), QStringLiteral("iw") },
        { QStringLiteral("jv"), QStringLiteral("jw") },
        { QStringLiteral("fil"), QStringLiteral("tl") },
    };
    // The table goes before the pattern, which would turn "pt_BR" into "pt-BR" instead of "pt".
    const auto named = table.constFind(storedCode);
    if (named != table.constEnd())
        return *named;
    // Regional forms take a hyphen there: "fr_CA" is "fr-CA".
    static const QRegularExpression regional(QStringLiteral("^([a-z]{2,3})_([A-Z]{2})$"));
    const QRegularExpressionMatch m = regional.match(storedCode);
    if (m.hasMatch())
        return m.captured(1) + QLatin1Char('-') + m.captured(2);
    return storedCode;
}

QByteArray TranslateUrl(const ServiceConfig& config, const QString& sourceCode, const QString& text,
    const QString& targetCode)
{
    // The host goes in unencoded, so that "host:port" keeps its colon.
    return "https://" + config.host.toUtf8() + "/translate_a/single?client=gtx&q="
        + FormEncode(text) + "&sl=" + FormEncode(ServiceLanguageCode(sourceCode))
        + "&tl=" + FormEncode(ServiceLanguageCode(targetCode)) + "&dt=t&ie=UTF-8&oe=UTF-8";
}

QString GetUrlText(
    const QByteArray& url, const ServiceConfig& config, HttpSession* session, FetchOutcome* outcome)
{
    HttpReply reply = HttpFetch(HttpMethod::Get, url, config, session);
    if (outcome)
        *outcome = reply.outcome;
    return reply.outcome == FetchOutcome::Ok ? QString::fromUtf8(reply.body) : QString();
}

QString TranslateText(const TLang& source, const QString& text, const QString& target,
    const ServiceConfig& config, HttpSession* session, FetchOutcome* outcome)
{
    const HttpReply reply = HttpFetch(
        HttpMethod::Get, TranslateUrl(config, source.IsoCode, text, target), config, session);
    FetchOutcome result = reply.outcome;
    QString translation;
    if (result == FetchOutcome::Ok) {
        bool ok = false;
        translation = ParseTranslation(reply.body, &ok);
        // A reply can arrive whole and still lack the expected shape. As Failed it lets
        // SendRequests go on to the next target; Refused would end the run.
        if (!ok)
            result = FetchOutcome::Failed;
    }
    if (outcome)
        *outcome = result;
    return translation;
}

bool InternetAvailable(const ServiceConfig& config, HttpSession* session)
{
    // Any status line means the network answers.
    const HttpReply reply = HttpFetch(HttpMethod::Head, config.probe.toUtf8(), config, session);
    // A cancelled probe gives false just as an offline one does; the session's isCancelled() tells
    // them apart.
    return reply.outcome == FetchOutcome::Ok || reply.outcome == FetchOutcome::Refused;
}
