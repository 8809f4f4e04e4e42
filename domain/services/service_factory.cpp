#include "domain/services/service_factory.h"

#include "core/ini_file.h"
#include "domain/services/azure/azure_service.h"
#include "domain/services/deepl/deepl_service.h"
#include "domain/services/google/google_service.h"
#include "domain/services/libretranslate/libretranslate_service.h"
#include "domain/services/service_keys.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace {
// The context of these texts in the translations.
struct ServiceText {
    Q_DECLARE_TR_FUNCTIONS(ServiceText)
};
} // namespace

namespace {

const QString kGoogle = QStringLiteral("google");
const QString kLibreTranslate = QStringLiteral("libretranslate");
const QString kDeepL = QStringLiteral("deepl");
const QString kAzure = QStringLiteral("azure");

WebServiceConfig WebConfig(
    const ServiceSettings& settings, const QString& url, const QString& key, HttpSession& session)
{
    WebServiceConfig config;
    config.url = url;
    config.key = key;
    config.transport = CurlTransport(settings.google.transport(), &session);
    config.abortTransport = [&session] { session.cancel(); };
    return config;
}

bool IsLoopbackHost(const QString& host)
{
    // libcurl answers "localhost" itself, without asking the resolver.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

Result<void> CheckKeyTransport(const QString& service, const QString& url, bool withKey)
{
    QString address = url.trimmed();
    if (!withKey || address.isEmpty())
        return {};
    // libcurl takes an address without a scheme for plain HTTP.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (!scheme.match(address).hasMatch())
        address.prepend(QLatin1String("http://"));
    if (address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {};
    // Other schemes the transport refuses by itself.
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return {};
    const QUrl parsed(address, QUrl::StrictMode);
    if (parsed.isValid() && IsLoopbackHost(parsed.host()))
        return {};
    // The host alone: the address may hold a user's password.
    const QString host = QUrl(address, QUrl::TolerantMode).host();
    return Failure::of(Failure::Kind::Invalid,
        ServiceText::tr("The key for %1 would travel unencrypted over http:// to %2. Use an "
                        "https:// address, or a server on this computer.")
            .arg(service, host.isEmpty() ? QStringLiteral("?") : host));
}

QStringList ServiceNames() { return { kGoogle, kLibreTranslate, kDeepL, kAzure }; }

ServiceSettings ReadServiceSettings(const IniFile& ini)
{
    ServiceSettings settings;
    settings.google = ReadServiceConfig(ini);
    const QString name
        = ini.value(QStringLiteral("service"), QStringLiteral("name"), kGoogle).toLower();
    settings.name = name.isEmpty() ? kGoogle : name;
    settings.libreTranslateUrl = ini.value(kLibreTranslate, QStringLiteral("url"));
    settings.deepLUrl = ini.value(kDeepL, QStringLiteral("url"));
    settings.azureUrl = ini.value(kAzure, QStringLiteral("url"));
    settings.azureRegion = ini.value(kAzure, QStringLiteral("region"));
    return settings;
}

Result<std::unique_ptr<TranslationService>> MakeService(
    const ServiceSettings& settings, const QString& name, HttpSession& session)
{
    const QString chosen = name.trimmed().isEmpty() ? settings.name : name.trimmed().toLower();
    if (!ServiceNames().contains(chosen)) {
        return Failure::of(Failure::Kind::Invalid,
            ServiceText::tr("There is no translation service named \"%1\". Choose one of: %2.")
                .arg(chosen, ServiceNames().join(QStringLiteral(", "))));
    }
    if (chosen == kGoogle)
        return std::unique_ptr<TranslationService>(
            std::make_unique<GoogleService>(settings.google));

    const Result<ServiceKey> key = ReadServiceKey(chosen);
    // LibreTranslate servers of one's own often need no key.
    if (!key && chosen != kLibreTranslate) {
        return Failure::of(Failure::Kind::BadKey,
            ServiceText::tr("There is no key for %1: enter it on the Setup page, or set %2.")
                .arg(chosen, KeyVariable(chosen)));
    }
    const QString value = key ? key.value().value : QString();
    const QString url = chosen == kLibreTranslate ? settings.libreTranslateUrl
        : chosen == kDeepL                        ? settings.deepLUrl
                                                  : settings.azureUrl;
    if (const Result<void> safe = CheckKeyTransport(chosen, url, !value.isEmpty()); !safe)
        return safe.failure();
    if (chosen == kLibreTranslate) {
        return std::unique_ptr<TranslationService>(std::make_unique<LibreTranslateService>(
            WebConfig(settings, settings.libreTranslateUrl, value, session)));
    }
    if (chosen == kDeepL) {
        return std::unique_ptr<TranslationService>(
            std::make_unique<DeepLService>(WebConfig(settings, settings.deepLUrl, value, session)));
    }
    return std::unique_ptr<TranslationService>(std::make_unique<AzureService>(
        WebConfig(settings, settings.azureUrl, value, session), settings.azureRegion));
}
