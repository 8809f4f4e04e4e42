#include "domain/services/apertium/apertium_service.h"
#include "domain/services/service_factory.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct ApertiumEntryText {
    Q_DECLARE_TR_FUNCTIONS(ApertiumEntryText)
};

constexpr char kName[] = "Apertium";
constexpr char kPivotSetting[] = "pivot";

// Any language QLocale knows has a code; the server's pairs decide what is offered.
Result<QString> ApertiumCode(const QString& storedCode)
{
    const QString code = ApertiumLanguage(storedCode);
    if (code.isEmpty())
        return Failure::of(Failure::Kind::NotOffered,
            ApertiumEntryText::tr("Apertium does not translate into \"%1\".").arg(storedCode));
    return code;
}

} // namespace

// Apertium APy on this computer or in one's network: no key, its pairs are what is installed.
ServiceEntry ApertiumEntry()
{
    ServiceEntry entry;
    entry.id = QString::fromLatin1(ApertiumService::id);
    entry.displayName = QString::fromLatin1(kName);
    entry.key = KeyUse::None;
    entry.publicUrl = QString::fromLatin1(ApertiumService::localUrl);
    entry.settings = QStringList { QLatin1String(kUrlSetting), QLatin1String(kPivotSetting) };
    entry.batching = Batching::OneTargetOneText;
    entry.targetCode = ApertiumCode;
    entry.make = [](const ServiceSettings& settings, const QString&, HttpSession& session) {
        const QString id = QString::fromLatin1(ApertiumService::id);
        const bool pivot = settings.value(id, QLatin1String(kPivotSetting))
                               .trimmed()
                               .compare(QLatin1String("yes"), Qt::CaseInsensitive)
            == 0;
        return std::unique_ptr<TranslationService>(
            std::make_unique<ApertiumService>(WebConfig(settings, id, QString(), session), pivot));
    };
    return entry;
}
