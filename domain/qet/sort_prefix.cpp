/*
 * Splits a leading "10_" from a folder name or text, and tells whether a text still carries a
 * given prefix. PrefixLength does the measuring for both: strictly when splitting, and with blanks
 * around the '_' when recognising a prefix that came back changed.
 */
#include "domain/qet/sort_prefix.h"

#include <QDir>
#include <QFileInfo>

namespace {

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
    // Set before the '_' is looked for, so `digits` can be filled although the result is 0;
    // callers test the length first.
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
    // "10_" alone would leave nothing to translate, so it comes back whole as the rest, with an
    // empty prefix.
    if (length == 0 || rest.isEmpty())
        return { QString(), text };
    return { text.left(length), rest };
}

QString FolderSortPrefix(const QString& path)
{
    return SplitSortPrefix(QFileInfo(path).absoluteDir().dirName()).prefix;
}

bool BeginsWithSortPrefix(const QString& text, const QString& prefix)
{
    if (prefix.isEmpty())
        return false;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(prefix))
        return true;
    QString digits;
    // The digits are compared whole: "10 _ Elektrik" gives "10" and matches "10_", while "100 _
    // Elektrik" does not.
    return PrefixLength(trimmed, true, &digits) > 0 && digits + u'_' == prefix;
}

} // namespace qet
