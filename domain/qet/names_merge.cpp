/*
 * Merges edited and filled names into those read from a file and returns one sorted list. Edits go
 * in before fills, so a fill cannot compete with a code that an edit has just added. An edited
 * name keeps the byte range from its read and is marked new, which lets the save tell it from an
 * added one.
 */
#include "domain/qet/names_merge.h"

#include "domain/qet/qet_directory_writer.h"

#include <algorithm>

namespace {

using qet::Name;

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
        || c == QChar(0x2028) || c == QChar(0x2029);
}

// Searches from the end, so that with a code held twice both the lookup and an edit land on the
// later one.
qsizetype LastIndexOf(const QList<Name>& names, const QString& code)
{
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        if (names.at(i).code == code)
            return i;
    }
    return -1;
}

} // namespace

namespace qet {

Name NewName(const QString& code, const QString& text)
{
    Name name;
    name.code = code;
    name.text = text;
    name.isNew = true;
    return name;
}

QString CleanNewName(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Most names hold no line break: the same text, shared rather than copied.
    if (std::none_of(trimmed.begin(), trimmed.end(), IsLineBreak))
        return trimmed;
    QString out;
    out.reserve(trimmed.size());
    // Given "A \r\n B", the blank before the break is chopped, the \n and the blank after it are
    // skipped, and one space goes in: "A B".
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (!IsLineBreak(trimmed.at(i))) {
            out += trimmed.at(i);
            continue;
        }
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        while (i + 1 < trimmed.size() && trimmed.at(i + 1).isSpace())
            ++i;
        out += u' ';
    }
    return out;
}

const Name* FindName(const QList<Name>& names, const QString& code)
{
    const qsizetype at = LastIndexOf(names, code);
    return at < 0 ? nullptr : &names.at(at);
}

QList<Name> MergeNames(
    const QList<Name>& existing, const QList<Name>& filled, const QList<Name>& edited)
{
    QList<Name> result = existing;
    for (const Name& edit : edited) {
        const QString text = CleanNewName(edit.text);
        if (text.isEmpty())
            continue;
        const qsizetype at = LastIndexOf(result, edit.code);
        if (at < 0) {
            result.append(NewName(edit.code, text));
        } else if (result.at(at).text != text) {
            // It keeps its place in the file, where only its text is to change.
            Name& name = result[at];
            name.text = text;
            name.isNew = true;
        }
    }
    // Fills check the list as it grows, so of two fills with one code the first is taken.
    for (const Name& fill : filled) {
        const QString text = CleanNewName(fill.text);
        if (!text.isEmpty() && LastIndexOf(result, fill.code) < 0)
            result.append(NewName(fill.code, text));
    }
    return SortedByCode(std::move(result));
}

} // namespace qet
