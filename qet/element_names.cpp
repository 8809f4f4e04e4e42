/*
 * Builds the bytes of an element file with a given set of names and keeps what lies outside the
 * names block byte for byte. ElementBytesWithNames refuses files it cannot rewrite without loss,
 * sorts the names by code and picks a layout: LineLayout where each old name has its own line,
 * FreshLayout otherwise. Both cut file.bytes at the offsets stored in the block and the names, so
 * these must belong to exactly those bytes. The result is returned, not saved.
 */
#include "qet/element_names.h"

#include "qet/qet_directory_writer.h"

#include <QCoreApplication>
#include <QHash>

namespace {

using qet::Name;
using qet::NameElement;
using qet::NamesBlock;
using qet::NamesFile;

// Line ends do not count, which keeps the scans for blanks within one line.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

qsizetype LineBegin(const QByteArray& bytes, qsizetype at)
{
    while (at > 0 && bytes.at(at - 1) != '\n' && bytes.at(at - 1) != '\r')
        --at;
    return at;
}

// The blanks that open the line holding `at`.
QByteArray Indent(const QByteArray& bytes, qsizetype at)
{
    const qsizetype begin = LineBegin(bytes, at);
    qsizetype end = begin;
    while (end < at && IsBlank(bytes.at(end)))
        ++end;
    return bytes.mid(begin, end - begin);
}

// An empty range passes, so a tag at the very start of its line counts.
bool OnlyBlanks(const QByteArray& bytes, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (!IsBlank(bytes.at(i)))
            return false;
    }
    return true;
}

// From `at`, past blanks and one line end: the position after it, or -1 if something else
// comes first. `eol` receives the line end.
qsizetype PastLineEnd(const QByteArray& bytes, qsizetype at, QByteArray* eol = nullptr)
{
    while (at < bytes.size() && IsBlank(bytes.at(at)))
        ++at;
    // Text that stops without a line end is no finished line and gives -1.
    if (at >= bytes.size())
        return -1;
    qsizetype end = at;
    // CR LF counts as one line end: a CR at 10 with an LF at 11 gives 12, a lone CR at 10 gives
    // 11.
    if (bytes.at(at) == '\r')
        end = at + 1 < bytes.size() && bytes.at(at + 1) == '\n' ? at + 2 : at + 1;
    else if (bytes.at(at) == '\n')
        end = at + 1;
    else
        return -1;
    if (eol)
        *eol = bytes.mid(at, end - at);
    return end;
}

QByteArray FirstLineEnd(const QByteArray& bytes)
{
    // The first LF decides, with or without a CR before it; a lone CR counts only where there is
    // no LF.
    const qsizetype at = bytes.indexOf('\n');
    if (at > 0 && bytes.at(at - 1) == '\r')
        return "\r\n";
    if (at < 0 && bytes.contains('\r'))
        return "\r";
    return "\n";
}

// One indentation step, from how far <names> stands in from the root element.
QByteArray IndentStep(const QByteArray& bytes, const QByteArray& namesIndent)
{
    const qsizetype root = bytes.indexOf("<definition");
    const QByteArray rootIndent = root < 0 ? QByteArray() : Indent(bytes, root);
    // With the root at one tab and the names tag at two, the step is one tab. Four spaces stand in
    // when the names tag is no deeper than the root or begins with other blanks.
    if (namesIndent.startsWith(rootIndent) && namesIndent.size() > rootIndent.size())
        return namesIndent.mid(rootIndent.size());
    return "    ";
}

QByteArray MostCommon(const QList<QByteArray>& values)
{
    QHash<QByteArray, int> counts;
    QByteArray best;
    int bestCount = 0;
    for (const QByteArray& value : values) {
        // On a tie the value that reaches the top count first wins: A, B, B, A gives B. An empty
        // list gives an empty array.
        const int count = ++counts[value];
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    }
    return best;
}

QByteArray NewElement(const Name& name) { return NameElement(name.code, name.text).toUtf8(); }

// Only a name that has a position in the file and is not marked new has bytes to copy; NewElement
// builds the others.
bool Copyable(const Name& name) { return !name.isNew && name.begin >= 0; }

// Each name alone on its line, <names> ending its line and </names> starting one.
bool OneNameALine(const QByteArray& bytes, const NamesFile& file, QByteArray* eol)
{
    const NamesBlock& block = *file.block;
    if (block.selfClosing || PastLineEnd(bytes, block.openEnd, eol) < 0
        || !OnlyBlanks(bytes, LineBegin(bytes, block.closeBegin), block.closeBegin))
        return false;
    for (const Name& name : file.names) {
        if (name.begin < 0 || !OnlyBlanks(bytes, LineBegin(bytes, name.begin), name.begin)
            || PastLineEnd(bytes, name.end) < 0)
            return false;
    }
    return true;
}

// Counts on OneNameALine having returned true, so PastLineEnd cannot give -1 here. The lines of
// old names are kept whole and put in the given order; blank lines between them are not carried
// over.
QByteArray LineLayout(const NamesFile& file, const QList<Name>& names, const QByteArray& eol)
{
    const QByteArray& bytes = file.bytes;
    const NamesBlock& block = *file.block;
    QList<QByteArray> indents;
    for (const Name& name : file.names)
        indents.append(Indent(bytes, name.begin));
    QByteArray indent = MostCommon(indents);
    // Without old names there is no example to follow, so new ones go one step deeper than the
    // names tag.
    if (indents.isEmpty()) {
        const QByteArray namesIndent = Indent(bytes, block.openBegin);
        indent = namesIndent + IndentStep(bytes, namesIndent);
    }

    const qsizetype innerBegin = PastLineEnd(bytes, block.openEnd);
    const qsizetype innerEnd = LineBegin(bytes, block.closeBegin);
    QByteArray out = bytes.left(innerBegin);
    for (const Name& name : names) {
        if (Copyable(name)) {
            const qsizetype begin = LineBegin(bytes, name.begin);
            // The slice runs from the line's start past its line end, so indentation, quoting and
            // line end stay as they were.
            out += bytes.mid(begin, PastLineEnd(bytes, name.end) - begin);
        } else {
            out += indent + NewElement(name) + eol;
        }
    }
    out += bytes.mid(innerEnd);
    return out;
}

// Any other layout: the block from <names> to </names> is laid out one name a line.
QByteArray FreshLayout(const NamesFile& file, const QList<Name>& names)
{
    const QByteArray& bytes = file.bytes;
    const NamesBlock& block = *file.block;
    const QByteArray eol = FirstLineEnd(bytes);
    const QByteArray outer = Indent(bytes, block.openBegin);
    const QByteArray inner = outer + IndentStep(bytes, outer);

    QByteArray open = bytes.mid(block.openBegin, block.openEnd - block.openBegin);
    // A self-closing tag has to become an opening one, since a closing tag is written below in
    // either case.
    if (block.selfClosing) {
        open.chop(2); // "/>"
        while (!open.isEmpty() && IsBlank(open.back()))
            open.chop(1);
        open += '>';
    }
    QByteArray out = bytes.left(block.openBegin) + open + eol;
    for (const Name& name : names) {
        out += inner;
        out += Copyable(name) ? bytes.mid(name.begin, name.end - name.begin) : NewElement(name);
        out += eol;
    }
    out += outer + "</names>";
    out += bytes.mid(block.closeEnd);
    return out;
}

} // namespace

namespace qet {

Result<QByteArray> ElementBytesWithNames(const NamesFile& file, const QList<Name>& names)
{
    if (file.kind != FileKind::Element)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "%1: not an element").arg(file.path));
    // Must come before the checks further down that read the block's fields.
    if (!file.block)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate(
                "QetText", "%1: the element has no <names> block; nothing was written")
                .arg(file.path));
    if (!file.complete)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate(
                "QetText", "%1: only the head of the file was read; nothing was written")
                .arg(file.path));
    if (!file.notRewritable.isEmpty())
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "%1: %2; nothing was written")
                .arg(file.path, file.notRewritable));
    // Both layouts carry over just the names, so other content between them would be lost.
    if (file.block->otherLine > 0)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText",
                "%1, line %2: the <names> block holds more than names; nothing was "
                "written")
                .arg(file.path)
                .arg(file.block->otherLine));
    // Nothing to add or remove. Going on would still rewrite the block, such as a self-closing tag
    // into a pair.
    if (names.isEmpty() && file.names.isEmpty())
        return file.bytes;

    const QList<Name> sorted = SortedByCode(names);
    QByteArray eol;
    // Also fills eol with the line end after the opening tag, which LineLayout gives to new names.
    if (OneNameALine(file.bytes, file, &eol))
        return LineLayout(file, sorted, eol);
    return FreshLayout(file, sorted);
}

} // namespace qet
