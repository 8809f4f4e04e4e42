#include "domain/services/curl_transport.h"
#include "domain/services/deepl/deepl_service.h"
#include "domain/services/offered_languages.h"
#include "domain/services/service_codes.h"
#include "domain/services/service_factory.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {
// The context of these texts in the translations.
struct ServiceCodesText {
    Q_DECLARE_TR_FUNCTIONS(ServiceCodesText)
};
} // namespace

namespace {

constexpr char kName[] = "DeepL";

const CodeTable& TargetTable()
{
    // "EN" and "PT" without a variant are only kept for old clients.
    static const CodeTable table {
        QString::fromLatin1(kName),
        {
            { QStringLiteral("en"), QStringLiteral("EN-GB") },
            { QStringLiteral("pt"), QStringLiteral("PT-PT") },
            { QStringLiteral("zh"), QStringLiteral("ZH-HANS") },
            { QStringLiteral("zh_CN"), QStringLiteral("ZH-HANS") },
            { QStringLiteral("zh_TW"), QStringLiteral("ZH-HANT") },
        },
        SplitCodes("AR BG CS DA DE EL EN-GB EN-US ES ET FI FR HU ID IT JA KO LT LV NB NL PL PT-BR "
                   "PT-PT RO RU SK SL SV TR UK ZH-HANS ZH-HANT"),
    };
    return table;
}

const CodeTable& SourceTable()
{
    static const CodeTable table {
        QString::fromLatin1(kName),
        {},
        SplitCodes("AR BG CS DA DE EL EN ES ET FI FR HU ID IT JA KO LT LV NB NL PL PT RO RU SK SL "
                   "SV TR UK ZH"),
    };
    return table;
}

} // namespace

Result<QString> DeepLTargetCode(const QString& storedCode)
{
    return TableCode(TargetTable(), storedCode);
}

Result<QString> DeepLListedTargetCode(const QString& storedCode, const QStringList* offered)
{
    return CodeFromListOrTable(TargetTable(), offered, storedCode);
}

Result<QString> DeepLSourceCode(const QString& storedCode)
{
    static const QRegularExpression variant(QStringLiteral("^([a-z]{2,3})_[A-Z]{2}$"));
    const QRegularExpressionMatch m = variant.match(storedCode);
    const QString code = FindCode(SourceTable(), m.hasMatch() ? m.captured(1) : storedCode);
    if (code.isEmpty())
        return Failure::of(Failure::Kind::NotOffered,
            ServiceCodesText::tr("DeepL does not translate from \"%1\".").arg(storedCode));
    return code;
}

// DeepL API Free or Pro; a key is required, and a Free key goes to its own address.
ServiceEntry DeepLEntry()
{
    ServiceEntry entry;
    entry.id = QString::fromLatin1(DeepLService::id);
    entry.displayName = QString::fromLatin1(kName);
    entry.key = KeyUse::Required;
    entry.publicUrl = DeepLDefaultUrl(QString());
    entry.publicUrlNote = QT_TRANSLATE_NOOP(
        "SetupPage", "https://api.deepl.com (https://api-free.deepl.com for a Free key)");
    entry.settings = QStringList { QLatin1String(kUrlSetting) };
    entry.batching = Batching::OneTargetManyTexts;
    // 50 texts and 128 KiB a request; a UTF-16 unit takes at most 3 bytes of UTF-8.
    entry.limits = { DeepLLimits().maxTexts, 40000, {} };
    entry.targetCode = DeepLTargetCode;
    entry.make = [](const ServiceSettings& settings, const QString& key, HttpSession& session) {
        // A cancelled run's session takes no more requests; its glossaries are deleted all the
        // same, without it and within shorter bounds.
        TransportOptions cleanup = settings.google.transport();
        cleanup.limits.totalTimeoutMs = std::min(cleanup.limits.totalTimeoutMs, 5000);
        cleanup.limits.idleTimeoutMs = std::min(cleanup.limits.idleTimeoutMs, 5000);
        return std::unique_ptr<TranslationService>(std::make_unique<DeepLService>(
            WebConfig(settings, QString::fromLatin1(DeepLService::id), key, session), DeepLLimits(),
            CurlTransport(cleanup)));
    };
    return entry;
}
