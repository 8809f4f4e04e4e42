/*
 * Splits a sort prefix off a name and puts it back before the translation, with one scanner that
 * is strict for the source and allows blanks in the translation.
 */
#include "qet/sort_prefix.h"

namespace {

// QChar::isDigit would accept the digits of other scripts too.
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of a leading "<digits>_" in `text`, blanks around the '_' allowed when `loose`;
// 0 when there is none.
qsizetype PrefixLength(const QString& text, bool loose, QString* digits = nullptr)
{
    qsizetype i = 0;
    while (i < text.size() && IsAsciiDigit(text.at(i)))
        ++i;
    if (i == 0)
        return 0;
    if (digits)
        *digits = text.left(i);
    qsizetype j = i;
    while (loose && j < text.size() && text.at(j).isSpace())
        ++j;
    if (j >= text.size() || text.at(j) != u'_')
        return 0;
    ++j;
    while (loose && j < text.size() && text.at(j).isSpace())
        ++j;
    return j;
}

} // namespace

namespace qet {

SortPrefixed SplitSortPrefix(const QString& source)
{
    const QString text = source.trimmed();
    const qsizetype length = PrefixLength(text, false);
    const QString rest = text.mid(length).trimmed();
    if (length == 0 || rest.isEmpty())
        return { QString(), text };
    return { text.left(length), rest };
}

QString WithSortPrefix(const QString& prefix, const QString& translation)
{
    const QString text = translation.trimmed();
    if (prefix.isEmpty() || text.startsWith(prefix))
        return text;
    QString digits;
    const qsizetype length = PrefixLength(text, true, &digits);
    // For "10 _ Elektrik" and "10_" the length is 5 and the digits are "10", which gives
    // "10_Elektrik". Other digits belong to the translation and stay.
    if (length > 0 && digits + u'_' == prefix)
        return prefix + text.mid(length);
    return prefix + text;
}

} // namespace qet
