/*
 * Finds out where a service's key is, trying the cheapest source first: the environment, then the
 * keychain. With the secret service probe compiled in, the session bus is asked which entries
 * match, and the key is read only when a match lies in an unlocked collection. On a KDE desktop,
 * or without the probe, an ordinary read decides instead. Each step that can answer returns at
 * once, so the order of the checks is part of the result.
 */
#include "domain/services/keychain_probe.h"

#include "domain/services/service_keys.h"

#include <QCoreApplication>

#if defined(WORDLOOM_SECRET_SERVICE_PROBE)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
#endif

namespace {
// The context of these texts in the translations.
struct KeychainText {
    Q_DECLARE_TR_FUNCTIONS(KeychainText)
};

// What an ordinary read tells: used where the secret service cannot be asked directly.
KeyLookup FromRead(const QString& service)
{
    const Result<ServiceKey> key = ReadServiceKey(service);
    if (key)
        return { key.value().source == KeySource::Environment ? KeyPresence::Environment
                                                              : KeyPresence::Stored,
            {} };
    // A missing key is an ordinary result, so it carries no detail. Other kinds of failure keep
    // theirs for display.
    if (key.failure().kind == Failure::Kind::Missing)
        return { KeyPresence::NotStored, {} };
    return { KeyPresence::Failed, key.failure().detail };
}

bool InEnvironment(const QString& service)
{
    // A variable that holds nothing but spaces counts as not set, and the lookup goes on to the
    // keychain.
    return !qEnvironmentVariable(KeyVariable(service).toLatin1().constData()).trimmed().isEmpty();
}

#if defined(WORDLOOM_SECRET_SERVICE_PROBE)

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");

// The keychain library talks to KWallet on a KDE desktop, not to the secret service.
bool KdeDesktop()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP")
        .contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

#endif

} // namespace

#if defined(WORDLOOM_SECRET_SERVICE_PROBE)

QString KeychainMissingReason()
{
    // On KDE the name looked for below says nothing about KWallet, so no reason is given and the
    // caller goes on to a real read.
    if (KdeDesktop())
        return {};
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        const QString why = bus.lastError().message();
        return why.isEmpty() ? KeychainText::tr("There is no session bus.")
                             : KeychainText::tr("There is no session bus: %1").arg(why);
    }
    QDBusConnectionInterface* names = bus.interface();
    if (!names)
        return {};
    if (names->isServiceRegistered(kSecrets).value())
        return {};
    // A secret service that is not running yet still counts when the bus can start it on demand.
    // Without this check it would be reported as absent until something else had started it.
    const QDBusReply<QStringList> startable = names->activatableServiceNames();
    if (startable.isValid() && startable.value().contains(kSecrets))
        return {};
    return KeychainText::tr("No program on the session bus offers a secret service.");
}

KeyLookup LookUpServiceKey(const QString& service)
{
    // This comes before any use of the bus, so a key in the environment is found even where there
    // is no keychain.
    if (InEnvironment(service))
        return { KeyPresence::Environment, {} };
    if (KdeDesktop())
        return FromRead(service);
    if (const QString missing = KeychainMissingReason(); !missing.isEmpty())
        return { KeyPresence::NoKeychain, missing };

    // The attributes the keychain library gives its entries: the entry's key and its service.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("user"), service);
    attributes.insert(QStringLiteral("server"), QStringLiteral("wordloom"));
    QDBusMessage search
        = QDBusMessage::createMethodCall(kSecrets, QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    // The map goes out as a D-Bus dictionary of strings, which works only because its type was
    // registered above.
    search << QVariant::fromValue(attributes);
    // Searching lists the entries of locked collections apart, and unlocks nothing.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(search, QDBus::Block, 10000);
    // A good answer has exactly two lists, unlocked entries at index 0 and locked ones at index 1.
    // The lambda below indexes them without a check of its own.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        const QString why
            = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        return { KeyPresence::Failed, why };
    }
    const auto paths = [&](int index) {
        return qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(index));
    };
    if (!paths(0).isEmpty())
        return FromRead(service); // unlocked: reading asks for nothing
    // Reached only when no unlocked entry matched. The key is not read here, since that could
    // bring up the unlock prompt.
    if (!paths(1).isEmpty())
        return { KeyPresence::StoredLocked, {} };
    return { KeyPresence::NotStored, {} };
}

#else

QString KeychainMissingReason() { return {}; }

KeyLookup LookUpServiceKey(const QString& service)
{
    if (InEnvironment(service))
        return { KeyPresence::Environment, {} };
    return FromRead(service);
}

#endif
