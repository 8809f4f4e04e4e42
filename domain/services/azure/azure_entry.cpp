/*
 * Maps stored language codes to Azure's and describes the service to the rest of the program. Both
 * lookups use one shared table, and the second also takes the list the server gave. The entry
 * carries the table lookup, the request limits and a function that builds the service from the
 * settings and key passed to it.
 */
#include "domain/services/azure/azure_service.h"
#include "domain/services/offered_languages.h"
#include "domain/services/service_codes.h"
#include "domain/services/service_factory.h"

namespace {

constexpr char kName[] = "Azure";

const CodeTable& Table()
{
    // Built on the first call and shared by later ones. The pairs rename stored codes, and the
    // list below holds codes in Azure's spelling; what a pair yields, such as "sr-Cyrl", stands in
    // that list too.
    static const CodeTable table {
        QString::fromLatin1(kName),
        {
            { QStringLiteral("zh"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_CN"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_TW"), QStringLiteral("zh-Hant") },
            { QStringLiteral("pt"), QStringLiteral("pt-pt") },
            { QStringLiteral("pt_BR"), QStringLiteral("pt") },
            { QStringLiteral("sr"), QStringLiteral("sr-Cyrl") },
            { QStringLiteral("mn"), QStringLiteral("mn-Cyrl") },
        },
        SplitCodes(
            "af am ar as az ba bg bho bn bo brx bs ca cs cy da de doi dsb dv el en es et eu "
            "fa fi fil fj fo fr fr-ca ga gl gom gu ha he hi hne hr hsb ht hu hy id ig ikt is "
            "it iu iu-Latn ja ka kk km kmr kn ko ks ku ky ln lo lt lug lv lzh mai mg mi mk "
            "ml mn-Cyrl mn-Mong mni mr ms mt mww my nb ne nl nso nya or otq pa pl prs ps pt "
            "pt-pt ro ru run rw sd si sk sl sm sn so sq sr-Cyrl sr-Latn st sv sw ta te th ti "
            "tk tlh-Latn tlh-Piqd tn to tr tt ty ug uk ur uz vi xh yo yua yue zh-Hans "
            "zh-Hant zu"),
    };
    return table;
}

} // namespace

Result<QString> AzureCode(const QString& storedCode) { return TableCode(Table(), storedCode); }

Result<QString> AzureListedCode(const QString& storedCode, const QStringList* offered)
{
    return CodeFromListOrTable(Table(), offered, storedCode);
}

// Azure AI Translator: a key, and a region for regional resources; many targets and many
// texts go in one request.
ServiceEntry AzureEntry()
{
    ServiceEntry entry;
    entry.id = QString::fromLatin1(AzureService::id);
    entry.displayName = QString::fromLatin1(kName);
    entry.key = KeyUse::Required;
    entry.publicUrl = QString::fromLatin1(AzureService::publicUrl);
    entry.settings = QStringList { QLatin1String(kUrlSetting), QLatin1String(kRegionSetting) };
    entry.batching = Batching::ManyTargetsManyTexts;
    // The defaults, 1000 texts and 50000 characters. The service made below works with the same
    // ones, since make passes no limits of its own.
    entry.limits = { AzureLimits().maxTexts, AzureLimits().maxCharacters, AzureCode };
    entry.targetCode = AzureCode;
    entry.make = [](const ServiceSettings& settings, const QString& key, HttpSession& session) {
        // The settings are read under the service's id, and the region goes to the constructor on
        // its own, beside the web configuration.
        const QString id = QString::fromLatin1(AzureService::id);
        return std::unique_ptr<TranslationService>(
            std::make_unique<AzureService>(WebConfig(settings, id, key, session),
                settings.value(id, QLatin1String(kRegionSetting))));
    };
    return entry;
}
