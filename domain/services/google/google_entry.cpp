#include "domain/services/google/google_service.h"
#include "domain/services/probe.h"
#include "domain/services/service_factory.h"

// The gtx endpoint: no key, and no section of its own; its address is [service] host=, and
// the probe that guards its runs is [service] probe=.
ServiceEntry GoogleEntry()
{
    ServiceEntry entry;
    entry.id = QString::fromLatin1(GoogleService::id);
    entry.displayName = QStringLiteral("Google");
    entry.key = KeyUse::None;
    entry.publicUrl = QStringLiteral("https://") + ServiceConfig().host;
    entry.batching = Batching::OneTargetOneText;
    // Its free endpoint blocks an address that sends in bursts.
    entry.inFlight = 1;
    entry.targetCode = [](const QString& storedCode) -> Result<QString> {
        return ServiceLanguageCode(storedCode);
    };
    entry.checkConnection = [](const ServiceSettings& settings, HttpSession* session) {
        return InternetAvailable(settings.google, session);
    };
    entry.make = [](const ServiceSettings& settings, const QString&, HttpSession& session) {
        return std::unique_ptr<TranslationService>(std::make_unique<GoogleService>(settings.google,
            session, RequestsInFlight(settings, QString::fromLatin1(GoogleService::id))));
    };
    return entry;
}
