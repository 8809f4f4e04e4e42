/*
 * Builds the new bytes of a names file by cutting changed text and new lines into the bytes as
 * read, leaving the rest byte for byte. The given names are split into added and edited ones, each
 * group becomes a list of splices, and one pass applies them; the result is parsed again before it
 * is returned. Offsets refer to the bytes as read, so the names must come from the same read as
 * the file. A change that does not fit the layout is refused with a reason.
 */
#include "domain/qet/names_splice.h"

#include "domain/qet/qet_directory_writer.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <optional>

namespace {

using qet::FileKind;
using qet::Name;
using qet::NamesBlock;
using qet::NamesFile;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Stops just after the previous \n or \r, or at 0 on the first line.
qsizetype LineBegin(const QByteArray& bytes, qsizetype at)
{
    while (at > 0 && !IsLineEnd(bytes.at(at - 1)))
        --at;
    return at;
}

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
    if (at >= bytes.size() || !IsLineEnd(bytes.at(at)))
        return -1;
    // "\r\n" counts as one line end; a position between its two bytes would let an inserted line
    // split the pair.
    const qsizetype end = bytes.at(at) == '\r' && at + 1 < bytes.size() && bytes.at(at + 1) == '\n'
        ? at + 2
        : at + 1;
    if (eol)
        *eol = bytes.mid(at, end - at);
    return end;
}

// The line end to use when the names block has none to copy; \n when the file is a single line.
QByteArray FirstLineEnd(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (IsLineEnd(bytes.at(i))) {
            QByteArray eol;
            PastLineEnd(bytes, i, &eol);
            return eol;
        }
    }
    return "\n";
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

// One step of the file's indentation: how far <names> stands in from the root, else the
// blanks of the first indented line, else 4 spaces.
QByteArray IndentStep(const NamesFile& file, const QByteArray& namesIndent)
{
    const QByteArray& bytes = file.bytes;
    const qsizetype root
        = bytes.indexOf(file.kind == FileKind::Element ? "<definition" : "<qet-directory");
    // With the root at column 0 and the names tag behind 4 blanks, the step is those 4 blanks.
    // When the names tag stands no deeper than the root, nothing can be derived here and the lines
    // are scanned instead.
    if (root >= 0) {
        const QByteArray rootIndent = Indent(bytes, root);
        if (namesIndent.startsWith(rootIndent) && namesIndent.size() > rootIndent.size())
            return namesIndent.mid(rootIndent.size());
    }
    for (qsizetype line = 0; line < bytes.size();) {
        qsizetype text = line;
        while (text < bytes.size() && IsBlank(bytes.at(text)))
            ++text;
        if (text > line && text < bytes.size() && !IsLineEnd(bytes.at(text)))
            return bytes.mid(line, text - line);
        while (text < bytes.size() && !IsLineEnd(bytes.at(text)))
            ++text;
        // Here `text` is at a line end, so PastLineEnd cannot return -1 and the scan moves
        // forward.
        line = text < bytes.size() ? PastLineEnd(bytes, text) : text;
    }
    return "    ";
}

QByteArray MostCommon(const QList<QByteArray>& values)
{
    QHash<QByteArray, int> counts;
    QByteArray best;
    int bestCount = 0;
    for (const QByteArray& value : values) {
        const int count = ++counts[value];
        // Only a higher count takes the lead, so a tie goes to the value that reached the count
        // first: of a, b, b, a it is b.
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    }
    return best;
}

QByteArray NewElement(const Name& name) { return qet::NameElement(name.code, name.text).toUtf8(); }

// A `line` of 0 means that no single line is to blame, and the message then leaves it out.
Failure Refused(const NamesFile& file, int line, const QString& reason)
{
    return Failure::of(Failure::Kind::Invalid,
        line > 0 ? QCoreApplication::translate("QetText", "%1, line %2: %3; nothing was written")
                       .arg(file.path, QString::number(line), reason)
                 : QCoreApplication::translate("QetText", "%1: %2; nothing was written")
                       .arg(file.path, reason));
}

// Replaces the bytes from `begin` up to, but not including, `end`. With both equal it inserts and
// removes nothing.
struct Splice {
    qsizetype begin;
    qsizetype end;
    QByteArray bytes;
};

// The lines for new names in a block that holds none.
Result<Splice> IntoEmptyBlock(const NamesFile& file, const QList<const Name*>& added)
{
    const QByteArray& bytes = file.bytes;
    const NamesBlock& block = *file.block;
    // The blanks before the opening tag become the indentation of the closing tag too, so nothing
    // else may stand before it on its line.
    const qsizetype lineBegin = LineBegin(bytes, block.openBegin);
    if (!OnlyBlanks(bytes, lineBegin, block.openBegin))
        return Refused(file, block.line,
            QCoreApplication::translate("QetText",
                "<names> shares its line with other markup, so new names cannot go in as lines "
                "of their own"));
    const QByteArray outer = bytes.mid(lineBegin, block.openBegin - lineBegin);
    const QByteArray inner = outer + IndentStep(file, outer);
    QByteArray eol;
    // Takes the line end that follows the opening tag, so that new lines match the block; -1 means
    // that the block does not open with a line break.
    const qsizetype afterOpen = block.selfClosing ? -1 : PastLineEnd(bytes, block.openEnd, &eol);
    if (afterOpen < 0)
        eol = FirstLineEnd(bytes);
    QByteArray lines;
    for (const Name* name : added)
        lines += inner + NewElement(*name) + eol;

    // The self-closing tag is split into an opening and a closing tag with the new lines between
    // them. Its attributes survive, as only the slash, the bracket and the blanks before them are
    // cut.
    if (block.selfClosing) {
        QByteArray open = bytes.mid(block.openBegin, block.openEnd - block.openBegin);
        open.chop(2); // "/>"
        while (!open.isEmpty() && IsBlank(open.back()))
            open.chop(1);
        return Splice { block.openBegin, block.openEnd,
            open + '>' + eol + lines + outer + "</names>" };
    }
    const qsizetype closeLine = LineBegin(bytes, block.closeBegin);
    // The closing tag has a line of its own: the new lines go in just above it, and comments
    // already in the block stay where they are.
    if (afterOpen >= 0 && OnlyBlanks(bytes, closeLine, block.closeBegin))
        return Splice { closeLine, closeLine, lines };
    // Both tags are on one line, or only blanks part them: the gap is replaced by a line end, the
    // new lines and the indentation of the closing tag.
    if (OnlyBlanks(bytes, block.openEnd, block.closeBegin))
        return Splice { block.openEnd, block.closeBegin, eol + lines + outer };
    return Refused(file, block.line,
        QCoreApplication::translate(
            "QetText", "the <names> block's lines cannot take new names as lines of their own"));
}

// The lines for new names among the block's name lines.
Result<QList<Splice>> AmongNameLines(const NamesFile& file, const QList<const Name*>& added)
{
    const QByteArray& bytes = file.bytes;
    QList<QByteArray> indents;
    QList<QByteArray> eols;
    // Each existing name must have its line to itself, since new lines are put before or after
    // whole lines. The same pass collects the indentation and line ends from which the most common
    // are taken.
    for (const Name& name : file.names) {
        const qsizetype lineBegin = LineBegin(bytes, name.begin);
        QByteArray eol;
        if (!OnlyBlanks(bytes, lineBegin, name.begin) || PastLineEnd(bytes, name.end, &eol) < 0)
            return Refused(file, name.line,
                QCoreApplication::translate("QetText",
                    "the name shares its line with other markup, so new names cannot go in as "
                    "lines of their own"));
        indents.append(bytes.mid(lineBegin, name.begin - lineBegin));
        eols.append(eol);
    }
    const QByteArray indent = MostCommon(indents);
    const QByteArray eol = MostCommon(eols);
    const bool sorted = std::is_sorted(file.names.begin(), file.names.end(),
        [](const Name& a, const Name& b) { return a.code < b.code; });
    // Cannot be -1, as the loop above has found a line end after the last name.
    const qsizetype end = PastLineEnd(bytes, file.names.last().end);

    QList<Splice> splices;
    for (const Name* name : added) {
        qsizetype at = end;
        // In a file with de and fr, a new en goes before the line of fr, and a new it goes after
        // fr. If the file's own codes are out of order, new names all go after the last one.
        if (sorted) {
            for (const Name& existing : file.names) {
                if (name->code < existing.code) {
                    at = LineBegin(bytes, existing.begin);
                    break;
                }
            }
        }
        splices.append({ at, at, indent + NewElement(*name) + eol });
    }
    return splices;
}

using CodeText = QPair<QString, QString>;

// Lets two lists be compared whatever their order, while a name held twice still counts twice.
QList<CodeText> Sorted(QList<CodeText> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Why the file cannot be written at all: read only in part, or holding what a write would lose.
std::optional<Failure> NotRewritable(const NamesFile& file)
{
    if (!file.complete)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate(
                "QetText", "%1: only the head of the file was read; nothing was written")
                .arg(file.path));
    if (!file.notRewritable.isEmpty())
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "%1: %2; nothing was written")
                .arg(file.path, file.notRewritable));
    return std::nullopt;
}

// Why the names block cannot take changed lines: there is none, a second, or CDATA in it.
std::optional<Failure> BlockRefusal(const NamesFile& file)
{
    // Asked only once there is something to change, so a file without a block can still be saved
    // unchanged.
    if (!file.block)
        return Failure::of(Failure::Kind::Invalid,
            file.kind == FileKind::Element
                ? QCoreApplication::translate(
                    "QetText", "%1: the element has no <names> block; nothing was written")
                      .arg(file.path)
                : QCoreApplication::translate(
                    "QetText", "%1: the file has no <names> block; nothing was written")
                      .arg(file.path));
    if (file.secondBlockLine > 0)
        return Refused(file, file.secondBlockLine,
            QCoreApplication::translate(
                "QetText", "a second <names> block, whose names QElectroTech reads too"));
    if (file.block->cdataLine > 0)
        return Refused(file, file.block->cdataLine,
            QCoreApplication::translate("QetText", "the <names> block holds CDATA"));
    return std::nullopt;
}

// The names to write: those the file lacks, sorted by code, and those it holds with new text.
struct ChangedNames {
    QList<const Name*> added;
    QList<const Name*> edited;
};

ChangedNames ChangesOf(const QList<Name>& names)
{
    ChangedNames changed;
    // Place decides before the flag: a name without a place in the file is added even if it is not
    // marked new. A name of the file that is absent from `names` is not removed, as nothing here
    // looks for it.
    for (const Name& name : names) {
        if (name.begin < 0)
            changed.added.append(&name);
        else if (name.isNew)
            changed.edited.append(&name);
    }
    // New names that land at the same position are written in this order.
    std::stable_sort(changed.added.begin(), changed.added.end(),
        [](const Name* a, const Name* b) { return a->code < b->code; });
    return changed;
}

// The new text of each edited name in place of the old; `edits` receives them by their place.
Result<QList<Splice>> EditSplices(
    const NamesFile& file, const QList<const Name*>& edited, QHash<qsizetype, const Name*>& edits)
{
    QList<Splice> splices;
    for (const Name* name : edited) {
        // Found by place and not by code, because a file may hold one code twice.
        const auto read = std::find_if(file.names.begin(), file.names.end(),
            [&](const Name& candidate) { return candidate.begin == name->begin; });
        if (read == file.names.end())
            return Refused(file, 0,
                QCoreApplication::translate("QetText", "an edited name is not in the file"));
        // Replacing the content would lose a comment or child element inside the name; an
        // empty-tagged name has no content range at all.
        if (read->textBegin < 0)
            return Refused(file, read->line,
                QCoreApplication::translate("QetText", "the name for \"%1\" holds more than text")
                    .arg(read->code));
        // Only the text between the tags is covered, so the tag and its other attributes stay as
        // they are. The text is trimmed here, and HoldsNamesMeant has to trim it alike.
        splices.append(
            { read->textBegin, read->textEnd, qet::EscapeText(name->text.trimmed()).toUtf8() });
        edits.insert(name->begin, name);
    }
    return splices;
}

Result<QList<Splice>> AddSplices(const NamesFile& file, const QList<const Name*>& added)
{
    if (added.isEmpty())
        return QList<Splice>();
    // Existing names give the layout to copy; without them it is worked out from the block's tags.
    if (!file.names.isEmpty())
        return AmongNameLines(file, added);
    Result<Splice> lines = IntoEmptyBlock(file, added);
    if (!lines)
        return lines.failure();
    return QList<Splice> { std::move(lines).value() };
}

// The file's bytes with the splices in place.
Result<QByteArray> Spliced(const NamesFile& file, QList<Splice> splices)
{
    // The sort must be stable: several new names may share one position, and their order by code
    // has to hold.
    std::stable_sort(splices.begin(), splices.end(),
        [](const Splice& a, const Splice& b) { return a.begin < b.begin; });
    const QByteArray& bytes = file.bytes;
    QByteArray out;
    out.reserve(bytes.size() + 64 * splices.size());
    qsizetype cursor = 0;
    for (const Splice& splice : std::as_const(splices)) {
        // A splice that starts inside the range just replaced would overlap it, and the bytes
        // between could not be copied.
        if (splice.begin < cursor)
            return Refused(file, 0,
                QCoreApplication::translate("QetText", "the new names could not be placed"));
        // For "abcdef" and a splice from 2 to 4 with "X", this adds "ab", then "X", and the cursor
        // moves to 4; the tail "ef" follows after the loop.
        out += bytes.mid(cursor, splice.begin - cursor);
        out += splice.bytes;
        cursor = splice.end;
    }
    out += bytes.mid(cursor);
    return out;
}

// Read back before anything is written: the bytes must hold exactly the names meant.
bool HoldsNamesMeant(const QByteArray& out, const NamesFile& file,
    const QHash<qsizetype, const Name*>& edits, const QList<const Name*>& added)
{
    QList<CodeText> expected;
    for (const Name& name : file.names) {
        // Null for a name that was not edited, which must then read back with its old text.
        const Name* edit = edits.value(name.begin);
        expected.append({ name.code, edit ? edit->text.trimmed() : name.text });
    }
    for (const Name* name : added)
        expected.append({ name->code, name->text.trimmed() });
    const Result<NamesFile> again = qet::ParseNamesFile(out, file.path);
    QList<CodeText> got;
    if (again) {
        for (const Name& name : again.value().names)
            got.append({ name.code, name.text });
    }
    // A result that no longer parses counts as a mismatch.
    return again && Sorted(got) == Sorted(expected);
}

} // namespace

namespace qet {

Result<QByteArray> SplicedNames(const NamesFile& file, const QList<Name>& names)
{
    // Comes before the look for changes, so a file read only in part is refused even when nothing
    // changed; its `bytes` are just the head.
    if (const std::optional<Failure> refusal = NotRewritable(file))
        return *refusal;
    const ChangedNames changed = ChangesOf(names);
    if (changed.added.isEmpty() && changed.edited.isEmpty())
        return file.bytes;
    if (const std::optional<Failure> refusal = BlockRefusal(file))
        return *refusal;

    QHash<qsizetype, const Name*> edits; // by the place of the name in the file
    Result<QList<Splice>> splices = EditSplices(file, changed.edited, edits);
    if (!splices)
        return splices.failure();
    const Result<QList<Splice>> added = AddSplices(file, changed.added);
    if (!added)
        return added.failure();
    // Edits and additions can be joined in either order, as both hold offsets into the unchanged
    // bytes and Spliced sorts them.
    splices.value() += added.value();
    const Result<QByteArray> out = Spliced(file, std::move(splices).value());
    if (!out)
        return out;
    if (!HoldsNamesMeant(out.value(), file, edits, changed.added))
        return Refused(
            file, 0, QCoreApplication::translate("QetText", "the new names could not be placed"));
    return out;
}

} // namespace qet
