/*
 * Holds the one list of services that lookups, names and the default are all drawn from. The list
 * is built on the first call to Services() and then stays unchanged, so references and the
 * pointers from FindService remain valid while the program runs.
 */
#include "domain/services/service_registry.h"

#include <QCoreApplication>

// Each defined in its service's folder, in <id>_entry.cpp.
ServiceEntry GoogleEntry();
ServiceEntry LibreTranslateEntry();
ServiceEntry DeepLEntry();
ServiceEntry AzureEntry();
ServiceEntry ApertiumEntry();

const QList<ServiceEntry>& Services()
{
    // The order matters: the first entry is the default service, and ServiceNames keeps the same
    // order.
    static const QList<ServiceEntry> entries {
        GoogleEntry(),
        LibreTranslateEntry(),
        DeepLEntry(),
        AzureEntry(),
        ApertiumEntry(),
    };
    return entries;
}

const ServiceEntry* FindService(const QString& id)
{
    // The comparison is exact, case included, so callers lower a typed name first.
    for (const ServiceEntry& entry : Services()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

QStringList ServiceNames()
{
    QStringList names;
    for (const ServiceEntry& entry : Services())
        names.append(entry.id);
    return names;
}

QString DefaultServiceName() { return Services().constFirst().id; }

QString ServiceChoices()
{
    QStringList names = ServiceNames();
    // Needs at least one entry. Names a, b and c give "a, b or c".
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString PublicUrlText(const ServiceEntry& entry)
{
    // A note takes the place of the address and is translated here, at each call, in the
    // "SetupPage" context.
    return entry.publicUrlNote ? QCoreApplication::translate("SetupPage", entry.publicUrlNote)
                               : entry.publicUrl;
}
