#pragma once

#include "core/result.h"
#include "domain/services/translation_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class HttpSession;
struct ServiceSettings;

// Every translation service the program knows, each described once, in its own folder (for
// example deepl/deepl_entry.cpp), and listed in service_registry.cpp. The Setup page, the
// command line, the fills and the benchmark learn the services from here.

// Whether the service is asked with a key, kept in the environment or the system keychain.
enum class KeyUse {
    None, // never; the Setup page offers no key
    Optional, // a server of one's own may need none
    Required, // without one a run fails before anything is sent
};

// The keys a service may read from its own settings section, [<id>].
inline constexpr char kUrlSetting[] = "url"; // where its requests go; empty: its public address
inline constexpr char kRegionSetting[] = "region";

// A service's name for a stored language code, or NotOffered.
using StoredCodeMap = std::function<Result<QString>(const QString& storedCode)>;

// What one request of the service may carry, so that a fill cuts its jobs to fit; 0 is no bound.
struct BatchLimits {
    int maxTexts = 0;
    qsizetype maxCharacters = 0; // of the texts, counted once per target where many go together
    // Where many targets go together: targets that share a code are sent once, and a target
    // without one is not sent. Empty: each its own.
    StoredCodeMap targetCode;
};

using ConnectionCheck = std::function<bool(const ServiceSettings& settings, HttpSession* session)>;
using ServiceMaker = std::function<std::unique_ptr<TranslationService>(
    const ServiceSettings& settings, const QString& key, HttpSession& session)>;

struct ServiceEntry {
    // [service] name=, --service, the keychain entry and WORDLOOM_<ID>_KEY; lower case, and
    // the service's name() too.
    QString id;
    QString displayName; // as the service spells itself
    KeyUse key = KeyUse::Required;
    QString publicUrl; // where its requests go unless an address is set
    // What the Setup page shows for the public address, a QT_TRANSLATE_NOOP in the "SetupPage"
    // context; null: publicUrl.
    const char* publicUrlNote = nullptr;
    QStringList settings; // the keys it reads from [<id>], such as kUrlSetting
    Batching batching = Batching::OneTargetOneText;
    // Requests in flight at once unless [service] jobs= or --jobs says otherwise: a few for a
    // keyed or self-hosted service, within what it allows.
    int inFlight = 4;
    BatchLimits limits;
    StoredCodeMap targetCode; // its code table for the targets
    // Asked once before a run in the window, true when the service can be reached. Empty: none
    // is needed, because a request that cannot connect says so itself.
    ConnectionCheck checkConnection;
    // The service for one run, its requests sent through `session`. `key` is the one found, and
    // the address has been checked for it.
    ServiceMaker make;

    bool reads(const char* setting) const { return settings.contains(QLatin1String(setting)); }
};

// In the order the Setup page offers them; the first is the default.
const QList<ServiceEntry>& Services();

// The entry of `id`, or null for a name no service has.
const ServiceEntry* FindService(const QString& id);

// The ids, in the registry's order.
QStringList ServiceNames();
QString DefaultServiceName();

// "google, libretranslate, deepl or azure", for help texts.
QString ServiceChoices();

// The Setup page's text for where the service's requests go when no address is set.
QString PublicUrlText(const ServiceEntry& entry);
