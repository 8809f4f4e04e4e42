/*
 * Reads the settings of all services and makes the one chosen for a run. ReadServiceSettings lets
 * each registry entry name the keys it wants, and stores them under the service's id. MakeService
 * then looks up the entry, finds its key, checks that the key may travel to the configured
 * address, bounds the session and only then calls the entry's make function. A failure at any of
 * these steps returns before the session is touched.
 */
#include "domain/services/service_factory.h"

#include "core/ini_file.h"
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
    // Strict parsing decides whether the exception for this computer applies, so an address that
    // QUrl cannot read exactly is refused.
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

QString ServiceSettings::value(const QString& service, const QString& key) const
{
    return values_.value(service + QLatin1Char('/') + key);
}

void ServiceSettings::setValue(const QString& service, const QString& key, const QString& value)
{
    values_.insert(service + QLatin1Char('/') + key, value);
}

ServiceSettings ReadServiceSettings(const IniFile& ini)
{
    ServiceSettings settings;
    settings.google = ReadServiceConfig(ini);
    const QString name
        = ini.value(QStringLiteral("service"), QStringLiteral("name"), settings.name).toLower();
    if (!name.isEmpty())
        settings.name = name;
    // A value that is no number in bounds leaves each service its own.
    bool number = false;
    // Text that is no number and a missing key both leave `number` false, so jobs stays 0; 17 is a
    // number but above kMaxJobs, and is dropped rather than lowered to 16.
    const int jobs
        = ini.value(QStringLiteral("service"), QStringLiteral("jobs")).trimmed().toInt(&number);
    if (number && jobs >= 1 && jobs <= kMaxJobs)
        settings.jobs = jobs;
    // A key that an entry does not list in its settings is not read, and value() then returns an
    // empty string for it.
    for (const ServiceEntry& entry : Services()) {
        for (const QString& key : entry.settings)
            settings.setValue(entry.id, key, ini.value(entry.id, key));
    }
    return settings;
}

int RequestsInFlight(const ServiceSettings& settings, const QString& service)
{
    if (settings.jobs > 0)
        return settings.jobs;
    // An entry's number below 1 is raised to 1, and an unknown service gets 1 as well, so the
    // result is at least 1.
    const ServiceEntry* entry = FindService(service);
    return entry ? std::max(1, entry->inFlight) : 1;
}

WebServiceConfig WebConfig(const ServiceSettings& settings, const QString& service,
    const QString& key, HttpSession& session)
{
    WebServiceConfig config;
    config.url = settings.value(service, QLatin1String(kUrlSetting));
    config.key = key;
    config.transport = CurlTransport(settings.google.transport(), &session);
    // The session is held by reference here and by pointer in the transport, so it must live as
    // long as any copy of this config.
    config.abortTransport = [&session] { session.cancel(); };
    config.inFlight = RequestsInFlight(settings, service);
    config.askLanguages = true;
    return config;
}

Result<std::unique_ptr<TranslationService>> MakeService(
    const ServiceSettings& settings, const QString& name, HttpSession& session)
{
    // Trimmed and lowered because FindService compares ids exactly: " DeepL " finds "deepl".
    const QString chosen = name.trimmed().isEmpty() ? settings.name : name.trimmed().toLower();
    const ServiceEntry* entry = FindService(chosen);
    if (!entry) {
        return Failure::of(Failure::Kind::Invalid,
            ServiceText::tr("There is no translation service named \"%1\". Choose one of: %2.")
                .arg(chosen, ServiceNames().join(QStringLiteral(", "))));
    }
    QString key;
    if (entry->key != KeyUse::None) {
        const Result<ServiceKey> found = ReadServiceKey(chosen);
        // Whatever stops a required key from being read is reported as BadKey. With an optional
        // key the same failure leaves the key empty, and the service is made without one.
        if (!found && entry->key == KeyUse::Required) {
            return Failure::of(Failure::Kind::BadKey,
                ServiceText::tr("There is no key for %1: enter it on the Setup page, or set %2.")
                    .arg(chosen, KeyVariable(chosen)));
        }
        key = found ? found.value().value : QString();
        const QString url = settings.value(chosen, QLatin1String(kUrlSetting));
        if (const Result<void> safe = CheckKeyTransport(chosen, url, !key.isEmpty()); !safe)
            return safe.failure();
    }
    session.setRequestsInFlight(RequestsInFlight(settings, chosen));
    return entry->make(settings, key, session);
}
