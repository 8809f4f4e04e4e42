#include "domain/services/libretranslate/libretranslate_service.h"
#include "domain/services/service_codes.h"
#include "domain/services/service_factory.h"

namespace {

constexpr char kName[] = "LibreTranslate";

// The languages of the public model index; a server offers a subset of them.
const CodeTable& Table()
{
    static const CodeTable table {
        QString::fromLatin1(kName),
        {
            { QStringLiteral("zh"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_CN"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_TW"), QStringLiteral("zh-Hant") },
            { QStringLiteral("fil"), QStringLiteral("tl") },
        },
        SplitCodes("ar az bg bn ca cs da de el en eo es et eu fa fi fr ga gl he hi hu id it ja ko "
                   "ky lt lv ms nb nl pl pt pt-BR ro ru sk sl sq sv th tl tr uk ur vi zh-Hans "
                   "zh-Hant"),
    };
    return table;
}

} // namespace

Result<QString> LibreTranslateCode(const QString& storedCode)
{
    return TableCode(Table(), storedCode);
}

Result<QString> LibreTranslateListedCode(const QString& storedCode, const QStringList* offered)
{
    return CodeFromListOrTable(Table(), offered, storedCode);
}

// A server of one's own or the public one; own servers often need no key. A request that
// cannot connect says so, so no probe goes before a run.
ServiceEntry LibreTranslateEntry()
{
    ServiceEntry entry;
    entry.id = QString::fromLatin1(LibreTranslateService::id);
    entry.displayName = QString::fromLatin1(kName);
    entry.key = KeyUse::Optional;
    entry.publicUrl = QString::fromLatin1(LibreTranslateService::publicUrl);
    entry.settings = QStringList { QLatin1String(kUrlSetting) };
    entry.batching = Batching::OneTargetManyTexts;
    entry.targetCode = LibreTranslateCode;
    entry.make = [](const ServiceSettings& settings, const QString& key, HttpSession& session) {
        return std::unique_ptr<TranslationService>(std::make_unique<LibreTranslateService>(
            WebConfig(settings, QString::fromLatin1(LibreTranslateService::id), key, session)));
    };
    return entry;
}
