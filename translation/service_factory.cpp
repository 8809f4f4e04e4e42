/*
 * Chooses and builds the translation service. ReadServiceSettings collects the configured name,
 * addresses and region from the ini file; MakeService then checks the wanted name against
 * ServiceNames, fetches the key where one is used and returns the service or a Failure. The web
 * services share one way of reaching the network, built by WebConfig on the caller's session.
 */
#include "translation/service_factory.h"

#include "core/ini_file.h"
#include "translation/azure_service.h"
#include "translation/deepl_service.h"
#include "translation/google_service.h"
#include "translation/libretranslate_service.h"
#include "translation/service_keys.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct ServiceText {
    Q_DECLARE_TR_FUNCTIONS(ServiceText)
};
} // namespace

namespace {

// These names serve as ini sections, as the user's choice and as the argument for key lookups, so
// they must stay lower case to match the lowered input.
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
    // Holds the session by reference, so the session must outlive the service that receives this
    // configuration.
    config.abortTransport = [&session] { session.cancel(); };
    return config;
}

} // namespace

QStringList ServiceNames() { return { kGoogle, kLibreTranslate, kDeepL, kAzure }; }

ServiceSettings ReadServiceSettings(const IniFile& ini)
{
    ServiceSettings settings;
    settings.google = ReadServiceConfig(ini);
    const QString name
        = ini.value(QStringLiteral("service"), QStringLiteral("name"), kGoogle).toLower();
    // The default passed to value() covers a missing entry; this covers one that is there but
    // empty.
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
    // A blank argument means the configured service. Otherwise " DeepL " becomes "deepl" before
    // the lookup.
    const QString chosen = name.trimmed().isEmpty() ? settings.name : name.trimmed().toLower();
    if (!ServiceNames().contains(chosen)) {
        return Failure::of(Failure::Kind::Invalid,
            ServiceText::tr("There is no translation service named \"%1\". Choose one of: %2.")
                .arg(chosen, ServiceNames().join(QStringLiteral(", "))));
    }
    // Returned before the key is read, since this service is built from its own configuration and
    // needs none.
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
    // Empty when there is no key, which can happen here for LibreTranslate alone.
    const QString value = key ? key.value().value : QString();
    if (chosen == kLibreTranslate) {
        return std::unique_ptr<TranslationService>(std::make_unique<LibreTranslateService>(
            WebConfig(settings, settings.libreTranslateUrl, value, session)));
    }
    if (chosen == kDeepL) {
        return std::unique_ptr<TranslationService>(
            std::make_unique<DeepLService>(WebConfig(settings, settings.deepLUrl, value, session)));
    }
    // The name was checked against the list above, so Azure is the one left. A service added to
    // ServiceNames needs its own branch before this line.
    return std::unique_ptr<TranslationService>(std::make_unique<AzureService>(
        WebConfig(settings, settings.azureUrl, value, session), settings.azureRegion));
}
