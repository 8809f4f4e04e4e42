#pragma once

#include "core/result.h"
#include "domain/services/service_config.h"
#include "domain/services/translation_service.h"

#include <QString>
#include <QStringList>
#include <memory>

class IniFile;

// The services the program can ask, in the order the Setup page offers them.
QStringList ServiceNames();

// Which service to ask and where each one is reached: [service] name=, and the url= of the
// [libretranslate], [deepl] and [azure] sections ([azure] also region=).
struct ServiceSettings {
    QString name = QStringLiteral("google");
    ServiceConfig google; // [service] host, probe, ca_file; ca_file applies to all services
    QString libreTranslateUrl;
    QString deepLUrl;
    QString azureUrl;
    QString azureRegion;
};

ServiceSettings ReadServiceSettings(const IniFile& ini);

// Whether `service` may send its key to `url` (an empty `url`: the service's public https
// address). A key goes only over TLS, or in plain HTTP to this computer (127.0.0.0/8, ::1,
// localhost); otherwise Invalid, with the reason. Without a key any address will do.
Result<void> CheckKeyTransport(const QString& service, const QString& url, bool withKey);

// A service for one run, its requests sent through `session`, which must outlive it; cancelling
// the session ends them. `name` overrides the settings' choice when not empty. Fails as Invalid
// for an unknown name or a key that would go out unencrypted, and as BadKey when a service that
// needs a key has none. Nothing is sent before it returns.
Result<std::unique_ptr<TranslationService>> MakeService(
    const ServiceSettings& settings, const QString& name, HttpSession& session);
