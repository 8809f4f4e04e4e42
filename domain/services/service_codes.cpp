/*
 * Maps a stored language code to a service's own in three steps: the table's exceptions, the
 * offered codes, then the base language. Offered ignores case but returns the table's spelling,
 * and TableCode turns an empty result into a failure.
 */
#include "domain/services/service_codes.h"

#include <QRegularExpression>

namespace {

QString Offered(const CodeTable& table, const QString& code)
{
    for (const QString& offered : table.offered) {
        if (offered.compare(code, Qt::CaseInsensitive) == 0)
            return offered;
    }
    return {};
}

} // namespace

QString FindCode(const CodeTable& table, const QString& storedCode)
{
    // An exception with an empty value ends the search here, without a fallback to the base
    // language.
    const auto named = table.named.constFind(storedCode);
    if (named != table.named.constEnd())
        return *named;
    static const QRegularExpression regional(QStringLiteral("^([a-z]{2,3})_([A-Z]{2})$"));
    const QRegularExpressionMatch m = regional.match(storedCode);
    if (!m.hasMatch())
        return Offered(table, storedCode);
    const QString exact = Offered(table, m.captured(1) + QLatin1Char('-') + m.captured(2));
    // "pt_BR" is tried as "pt-BR", then as "pt", which goes through the exceptions too; a base
    // code has no underscore, so the recursion stops there.
    return exact.isEmpty() ? FindCode(table, m.captured(1)) : exact;
}

Result<QString> TableCode(const CodeTable& table, const QString& storedCode)
{
    const QString code = FindCode(table, storedCode);
    if (code.isEmpty()) {
        return Failure::of(Failure::Kind::NotOffered,
            QStringLiteral("%1 does not translate into \"%2\".").arg(table.service, storedCode));
    }
    return code;
}

QStringList SplitCodes(const char* codes)
{
    return QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
