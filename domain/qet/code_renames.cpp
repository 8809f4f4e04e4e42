/*
 * Plans renames of known wrong language codes and carries them out on the file's bytes in memory,
 * without touching the disk. PlanCodeRenames decides from the list of names alone which renames
 * can be done, and RenameCodes plans again on the file it is given before it edits. It locates
 * each lang value in the bytes, replaces them all, parses the result and compares its codes with
 * what RenamedNames predicts. One refused rename refuses the whole file, so the caller gets either
 * all the edits or a failure.
 */
#include "domain/qet/code_renames.h"

#include "domain/qet/name_checks.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

using qet::CodeRename;
using qet::Name;

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Offsets count bytes in the file's raw data, not characters.
struct Span {
    qsizetype begin = 0;
    qsizetype size = 0;
};

// The value of the lang attribute in the start tag that begins at `begin`, between its quotes.
std::optional<Span> LangValue(const QByteArray& bytes, qsizetype begin, qsizetype end)
{
    // Steps over the '<'. In `<name lang="zn">` with begin 0, the element name ends at 5, the
    // attribute starts at 6 and the result is { 12, 2 }.
    qsizetype i = begin + 1;
    while (i < end && !IsSpace(bytes.at(i)) && bytes.at(i) != '>' && bytes.at(i) != '/')
        ++i;
    for (;;) {
        while (i < end && IsSpace(bytes.at(i)))
            ++i;
        if (i >= end || bytes.at(i) == '>' || bytes.at(i) == '/')
            return std::nullopt;
        const qsizetype nameBegin = i;
        while (i < end && !IsSpace(bytes.at(i)) && bytes.at(i) != '=')
            ++i;
        const QByteArray attribute = bytes.mid(nameBegin, i - nameBegin);
        while (i < end && IsSpace(bytes.at(i)))
            ++i;
        // An attribute without a value ends the search, and RenameCodes then refuses the file.
        if (i >= end || bytes.at(i) != '=')
            return std::nullopt;
        ++i;
        while (i < end && IsSpace(bytes.at(i)))
            ++i;
        if (i >= end || (bytes.at(i) != '"' && bytes.at(i) != '\''))
            return std::nullopt;
        const char quote = bytes.at(i++);
        const qsizetype valueBegin = i;
        // Only the same quote ends the value, so a '>' or the other kind of quote may stand inside
        // it.
        while (i < end && bytes.at(i) != quote)
            ++i;
        if (i >= end)
            return std::nullopt;
        if (attribute == "lang")
            return Span { valueBegin, i - valueBegin };
        ++i;
    }
}

Failure NotRenamed(const QString& path, const QString& why)
{
    // Both texts go in through one arg call, so a "%2" within the path is not taken for a
    // placeholder.
    return Failure::of(Failure::Kind::Invalid, QStringLiteral("%1: %2").arg(path, why));
}

} // namespace

namespace qet {

QList<CodeRename> PlanCodeRenames(const QList<Name>& names)
{
    // Counted in full first, so that a clash with a name further down the list is seen too.
    QHash<QString, int> count;
    for (const Name& name : names)
        ++count[name.code];
    QList<CodeRename> renames;
    QHash<QString, QString> taken; // intended code: the wrong one renamed to it
    QSet<QString> planned;
    for (const Name& name : names) {
        const QString to = IntendedCode(name.code);
        if (to.isEmpty() || planned.contains(name.code))
            continue;
        // A wrong code that occurs twice gets one entry, which carries the clash.
        planned.insert(name.code);
        CodeRename rename { name.code, to, name.line, {} };
        if (count.value(to) > 0)
            rename.clash
                = QCoreApplication::translate("QetText", "%1 is already there").arg(Quoted(to));
        else if (count.value(name.code) > 1)
            rename.clash = QCoreApplication::translate("QetText", "it is there twice");
        else if (taken.contains(to))
            rename.clash = QCoreApplication::translate("QetText", "%1 becomes %2")
                               .arg(Quoted(taken.value(to)), Quoted(to));
        else
            taken.insert(to, name.code);
        // Clashing renames are listed as well, so that callers can tell why they are not done.
        renames.append(rename);
    }
    return renames;
}

QList<Name> RenamedNames(const QList<Name>& names, const QList<CodeRename>& renames)
{
    QHash<QString, QString> to;
    for (const CodeRename& rename : renames) {
        if (rename.clash.isEmpty())
            to.insert(rename.from, rename.to);
    }
    QList<Name> renamed = names;
    // Each code is looked up once, so the result of one rename is never renamed again.
    for (Name& name : renamed)
        name.code = to.value(name.code, name.code);
    return renamed;
}

Result<NamesFile> RenameCodes(const NamesFile& file, const QList<CodeRename>& renames)
{
    // Judged again on the file as it is now: it may have changed since it was planned.
    const QList<CodeRename> now = PlanCodeRenames(file.names);
    QList<Span> spans;
    QList<QString> codes;
    for (const CodeRename& rename : renames) {
        if (!rename.clash.isEmpty())
            continue;
        // Matched by codes only; the line may differ, and a caller may pass 0 for it.
        const auto same = std::find_if(now.begin(), now.end(),
            [&](const CodeRename& r) { return r.from == rename.from && r.to == rename.to; });
        if (same == now.end())
            return NotRenamed(file.path,
                QCoreApplication::translate("QetText", "%1 is no longer there")
                    .arg(Quoted(rename.from)));
        if (!same->clash.isEmpty())
            return NotRenamed(file.path, ClashText(*same));
        const auto name = std::find_if(file.names.begin(), file.names.end(),
            [&](const Name& n) { return n.code == rename.from; });
        // Tested only once a rename is to be done: with none, the file comes back unchanged even
        // if it cannot be rewritten.
        if (!file.notRewritable.isEmpty())
            return NotRenamed(file.path, file.notRewritable);
        const std::optional<Span> value = name->begin >= 0
            ? LangValue(file.bytes, name->begin, name->end)
            : std::optional<Span>();
        // A value written with character references is not the code's bytes.
        if (!value || file.bytes.mid(value->begin, value->size) != rename.from.toUtf8())
            return NotRenamed(file.path,
                QCoreApplication::translate("QetText", "%1 at line %2 cannot be renamed in place")
                    .arg(Quoted(rename.from))
                    .arg(name->line));
        spans.append(*value);
        codes.append(rename.to);
    }
    if (spans.isEmpty())
        return file;

    QList<int> order(spans.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // From the last span to the first, since a replacement of another length shifts all that
    // follows it. Indexes are sorted so that each span keeps its code.
    std::sort(order.begin(), order.end(),
        [&](int a, int b) { return spans.at(a).begin > spans.at(b).begin; });
    QByteArray bytes = file.bytes;
    for (const int i : std::as_const(order))
        bytes.replace(spans.at(i).begin, spans.at(i).size, codes.at(i).toUtf8());

    Result<NamesFile> renamed = ParseNamesFile(bytes, file.path);
    if (!renamed.ok())
        return renamed;
    QStringList expected;
    for (const Name& name : RenamedNames(file.names, renames))
        expected.append(name.code);
    QStringList got;
    for (const Name& name : renamed.value().names)
        got.append(name.code);
    // The order counts too: each code must stand where it was expected.
    if (got != expected)
        return NotRenamed(file.path,
            QCoreApplication::translate("QetText", "the codes cannot be renamed in place"));
    return renamed;
}

QString ClashText(const CodeRename& rename)
{
    return QCoreApplication::translate("QetText", "%1 not renamed: %2")
        .arg(Quoted(rename.from), rename.clash);
}

} // namespace qet
