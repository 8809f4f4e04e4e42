#include "translation/web_client.h"

#include "app/settings_file.h"
#include "languages/language_list.h"

ServiceConfig ReadServiceConfig(const IniFile& ini)
{
    ServiceConfig config;
    config.host = ini.value(QStringLiteral("service"), QStringLiteral("host"), config.host);
    config.probe = ini.value(QStringLiteral("service"), QStringLiteral("probe"), config.probe);
    config.caFile = ini.value(QStringLiteral("service"), QStringLiteral("ca_file"), config.caFile);
    return config;
}

// TODO(web client): everything below.
QByteArray FormEncode(const QString& text) { return text.toUtf8(); }

QString ServiceLanguageCode(const QString& storedCode) { return storedCode; }

QByteArray TranslateUrl(const ServiceConfig& config, const QString& sourceCode,
    const QString& text, const QString& targetCode)
{
    Q_UNUSED(config);
    Q_UNUSED(sourceCode);
    Q_UNUSED(text);
    Q_UNUSED(targetCode);
    return {};
}

QString ParseTranslation(const QByteArray& body)
{
    Q_UNUSED(body);
    return {};
}

HttpSession::HttpSession() = default;
HttpSession::~HttpSession() = default;

QString GetUrlText(
    const QByteArray& url, const ServiceConfig& config, HttpSession* session, FetchOutcome* outcome)
{
    Q_UNUSED(url);
    Q_UNUSED(config);
    Q_UNUSED(session);
    if (outcome)
        *outcome = FetchOutcome::Failed;
    return {};
}

QString TranslateText(const TLang& source, const QString& text, const QString& target,
    const ServiceConfig& config, HttpSession* session, FetchOutcome* outcome)
{
    return GetUrlText(TranslateUrl(config, source.IsoCode, text, target), config, session, outcome);
}

bool InternetAvailable(const ServiceConfig& config)
{
    Q_UNUSED(config);
    return false;
}
