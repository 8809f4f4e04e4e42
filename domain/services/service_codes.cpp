#include "domain/services/service_codes.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct ServiceCodesText {
    Q_DECLARE_TR_FUNCTIONS(ServiceCodesText)
};
} // namespace

namespace {

struct CodeTable {
    QString service; // for the failure's text
    QHash<QString, QString> named; // stored code -> service code, where the rule does not hold
    QStringList offered; // the service's codes, spelt as it documents them
};

QString Offered(const CodeTable& table, const QString& code)
{
    for (const QString& offered : table.offered) {
        if (offered.compare(code, Qt::CaseInsensitive) == 0)
            return offered;
    }
    return {};
}

QString Lookup(const CodeTable& table, const QString& storedCode)
{
    const auto named = table.named.constFind(storedCode);
    if (named != table.named.constEnd())
        return *named;
    static const QRegularExpression regional(QStringLiteral("^([a-z]{2,3})_([A-Z]{2})$"));
    const QRegularExpressionMatch m = regional.match(storedCode);
    if (!m.hasMatch())
        return Offered(table, storedCode);
    const QString exact = Offered(table, m.captured(1) + QLatin1Char('-') + m.captured(2));
    return exact.isEmpty() ? Lookup(table, m.captured(1)) : exact;
}

Result<QString> Code(const CodeTable& table, const QString& storedCode)
{
    const QString code = Lookup(table, storedCode);
    if (code.isEmpty()) {
        return Failure::of(Failure::Kind::NotOffered,
            QStringLiteral("%1 does not translate into \"%2\".").arg(table.service, storedCode));
    }
    return code;
}

QStringList Split(const char* codes)
{
    return QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The languages of the public model index; a server offers a subset of them.
const CodeTable& LibreTranslateTable()
{
    static const CodeTable table {
        QStringLiteral("LibreTranslate"),
        {
            { QStringLiteral("zh"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_CN"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_TW"), QStringLiteral("zh-Hant") },
            { QStringLiteral("fil"), QStringLiteral("tl") },
        },
        Split("ar az bg bn ca cs da de el en eo es et eu fa fi fr ga gl he hi hu id it ja ko ky "
              "lt lv ms nb nl pl pt pt-BR ro ru sk sl sq sv th tl tr uk ur vi zh-Hans zh-Hant"),
    };
    return table;
}

const CodeTable& DeepLTargetTable()
{
    // "EN" and "PT" without a variant are only kept for old clients.
    static const CodeTable table {
        QStringLiteral("DeepL"),
        {
            { QStringLiteral("en"), QStringLiteral("EN-GB") },
            { QStringLiteral("pt"), QStringLiteral("PT-PT") },
            { QStringLiteral("zh"), QStringLiteral("ZH-HANS") },
            { QStringLiteral("zh_CN"), QStringLiteral("ZH-HANS") },
            { QStringLiteral("zh_TW"), QStringLiteral("ZH-HANT") },
        },
        Split("AR BG CS DA DE EL EN-GB EN-US ES ET FI FR HU ID IT JA KO LT LV NB NL PL PT-BR PT-PT "
              "RO RU SK SL SV TR UK ZH-HANS ZH-HANT"),
    };
    return table;
}

const CodeTable& DeepLSourceTable()
{
    static const CodeTable table {
        QStringLiteral("DeepL"),
        {},
        Split("AR BG CS DA DE EL EN ES ET FI FR HU ID IT JA KO LT LV NB NL PL PT RO RU SK SL SV TR "
              "UK ZH"),
    };
    return table;
}

const CodeTable& AzureTable()
{
    static const CodeTable table {
        QStringLiteral("Azure"),
        {
            { QStringLiteral("zh"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_CN"), QStringLiteral("zh-Hans") },
            { QStringLiteral("zh_TW"), QStringLiteral("zh-Hant") },
            { QStringLiteral("pt"), QStringLiteral("pt-pt") },
            { QStringLiteral("pt_BR"), QStringLiteral("pt") },
            { QStringLiteral("sr"), QStringLiteral("sr-Cyrl") },
            { QStringLiteral("mn"), QStringLiteral("mn-Cyrl") },
        },
        Split("af am ar as az ba bg bho bn bo brx bs ca cs cy da de doi dsb dv el en es et eu fa "
              "fi fil fj fo fr fr-ca ga gl gom gu ha he hi hne hr hsb ht hu hy id ig ikt is it iu "
              "iu-Latn ja ka kk km kmr kn ko ks ku ky ln lo lt lug lv lzh mai mg mi mk ml mn-Cyrl "
              "mn-Mong mni mr ms mt mww my nb ne nl nso nya or otq pa pl prs ps pt pt-pt ro ru run "
              "rw sd si sk sl sm sn so sq sr-Cyrl sr-Latn st sv sw ta te th ti tk tlh-Latn "
              "tlh-Piqd tn to tr tt ty ug uk ur uz vi xh yo yua yue zh-Hans zh-Hant zu"),
    };
    return table;
}

} // namespace

Result<QString> LibreTranslateCode(const QString& storedCode)
{
    return Code(LibreTranslateTable(), storedCode);
}

Result<QString> DeepLTargetCode(const QString& storedCode)
{
    return Code(DeepLTargetTable(), storedCode);
}

Result<QString> DeepLSourceCode(const QString& storedCode)
{
    static const QRegularExpression variant(QStringLiteral("^([a-z]{2,3})_[A-Z]{2}$"));
    const QRegularExpressionMatch m = variant.match(storedCode);
    const QString code = Lookup(DeepLSourceTable(), m.hasMatch() ? m.captured(1) : storedCode);
    if (code.isEmpty())
        return Failure::of(Failure::Kind::NotOffered,
            ServiceCodesText::tr("DeepL does not translate from \"%1\".").arg(storedCode));
    return code;
}

Result<QString> AzureCode(const QString& storedCode) { return Code(AzureTable(), storedCode); }
