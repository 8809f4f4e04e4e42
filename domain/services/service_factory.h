#pragma once

#include "core/result.h"
#include "domain/services/service_config.h"
#include "domain/services/service_registry.h"
#include "domain/services/translation_service.h"
#include "domain/services/web_service_config.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class IniFile;

// Which service to ask and where each one is reached: [service] name=, and what each service
// reads from its own section, such as [deepl] url= or [azure] region=.
struct ServiceSettings {
    QString name = DefaultServiceName();
    int jobs = 0; // [service] jobs=, requests in flight at once; 0: the service's own number
    ServiceConfig google; // [service] host, probe, ca_file; ca_file applies to all services

    // [<service>] <key>=, as the service's entry names its keys; empty when not set.
    QString value(const QString& service, const QString& key) const;
    void setValue(const QString& service, const QString& key, const QString& value);

private:
    QHash<QString, QString> values_; // by "<service>/<key>"
};

ServiceSettings ReadServiceSettings(const IniFile& ini);

// Whether `service` may send its key to `url` (an empty `url`: the service's public https
// address). A key goes only over TLS, or in plain HTTP to this computer (127.0.0.0/8, ::1,
// localhost); otherwise Invalid, with the reason. Without a key any address will do.
Result<void> CheckKeyTransport(const QString& service, const QString& url, bool withKey);

// The bounds of [service] jobs= and --jobs.
inline constexpr int kMaxJobs = 16;

// The requests in flight at once for `service`: the settings' jobs, else the service's own.
int RequestsInFlight(const ServiceSettings& settings, const QString& service);

// What a web service of the registry is made with: its [<service>] url=, `key`, and the
// transport of the settings through `session`, which cancelling ends.
WebServiceConfig WebConfig(const ServiceSettings& settings, const QString& service,
    const QString& key, HttpSession& session);

// A service for one run, its requests sent through `session`, which must outlive it; cancelling
// the session ends them. The session is bounded to the service's requests in flight. `name`
// overrides the settings' choice when not empty. Fails as Invalid for an unknown name or a key that
// would go out unencrypted, and as BadKey when a service that needs a key has none. Nothing is sent
// before it returns.
Result<std::unique_ptr<TranslationService>> MakeService(
    const ServiceSettings& settings, const QString& name, HttpSession& session);
