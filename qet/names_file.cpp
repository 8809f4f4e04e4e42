/*
 * Reads the translated names out of a qet_directory or an element file and notes which bytes each
 * one occupies, so that a save can replace just those. ReadNamesFile resolves the path, reads the
 * file or only its head, and hands the bytes to a Parser; if the head proves too short, the rest
 * is read and a new Parser starts from the top. A Parser pulls tokens from one QXmlStreamReader,
 * fills one NamesFile and moves it out, so it serves for a single run. Byte positions come from
 * Utf8Offsets, which only walks forward, so they must be asked for in document order.
 */
#include "qet/names_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

using qet::FileKind;
using qet::Name;
using qet::NamesBlock;
using qet::NamesFile;

bool HasUtf16Bom(const QByteArray& bytes)
{
    // FF FE marks little-endian UTF-16, FE FF big-endian.
    return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

// The reader counts offsets in UTF-16 units of the decoded text, without the byte-order mark;
// this turns them into offsets of the UTF-8 bytes. Queries must not decrease.
class Utf8Offsets {
public:
    // Starts behind a UTF-8 byte-order mark; otherwise each position in such a file would come out
    // 3 bytes too low.
    explicit Utf8Offsets(const QByteArray& bytes)
        : bytes_(bytes)
        , byte_(bytes.startsWith("\xef\xbb\xbf") ? 3 : 0)
    {
    }

    // Resumes where the last call stopped, so all the queries together cost one pass over the
    // bytes. For "é<", 2 units step over a 2-byte and a 1-byte character and give byte 3.
    qsizetype byteAt(qint64 units)
    {
        while (units_ < units && byte_ < bytes_.size()) {
            const auto lead = static_cast<uchar>(bytes_.at(byte_));
            // The lead byte gives the length: 0xE7 begins 3 bytes that make one unit, 0xF0 begins
            // 4 bytes that make two. A stray continuation byte counts as 1, so the walk moves on
            // over malformed input too.
            const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            byte_ += length;
            units_ += length == 4 ? 2 : 1; // beyond the BMP: a surrogate pair
        }
        return byte_;
    }

private:
    // A reference, not a copy: the array given to the Parser's constructor must outlive the run.
    const QByteArray& bytes_;
    qsizetype byte_;
    qint64 units_ = 0;
};

// '<' of the tag that ends just before `end`; '<' cannot stand inside a tag.
qsizetype TagBegin(const QByteArray& bytes, qsizetype end)
{
    // An unknown position, -1, passes through as -1.
    if (end <= 0)
        return -1;
    // The search goes backwards from the tag's last byte: for a "<name>" that ends at 20 it finds
    // the '<' at 14.
    const qsizetype at = bytes.lastIndexOf('<', end - 1);
    return at < 0 ? 0 : at;
}

// Position of the first byte that does not begin a valid UTF-8 sequence, or -1.
qsizetype FirstInvalidUtf8(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        // The lead byte fixes the length, the first payload bits and `min`, the lowest code point
        // that needs this length. 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and
        // above would pass U+10FFFF, so they fall through to the last branch with the stray
        // continuation bytes.
        const auto lead = static_cast<uchar>(bytes.at(i));
        int length = 0;
        char32_t min = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, min = 0x80, c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, min = 0x800, c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, min = 0x10000, c = lead & 0x07;
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uchar>(bytes.at(i + k));
            if ((next & 0xC0) != 0x80)
                return i;
            // Each continuation byte adds six bits: E7 94 B5 gives 0x7, then 0x1D4, then 0x7535.
            c = (c << 6) | (next & 0x3F);
        }
        // Well-formed bytes can still be invalid: E0 80 80 decodes to 0, below its minimum of
        // 0x800, and ED A0 80 to the surrogate 0xD800.
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

int LineAt(const QByteArray& bytes, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (bytes.at(i) == '\n'
            || (bytes.at(i) == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

// Feeds the reader a little at a time: the names of an element stand near its top, and the
// reader decodes all the data it is given, needed or not.
class Parser {
public:
    // `complete` tells whether the bytes are the whole file, which decides what running out of
    // them means: a document cut short, or a head that needs its rest.
    Parser(const QByteArray& bytes, const QString& path, bool complete)
        : offsets_(bytes)
        , complete_(complete)
    {
        file_.path = path;
        file_.bytes = bytes;
        file_.complete = complete;
    }

    // The bytes ended before what was needed, and the file has more.
    bool needsMore() const { return needsMore_; }

    // Walks the direct children of the root. An element is done after its first block, while a
    // directory is read to the end of the document, so that a second block is noticed and a later
    // error fails the run.
    Result<NamesFile> run()
    {
        if (!readRoot())
            return failure();
        // A qet_directory is small and read whole, so that all of it is checked.
        if (file_.kind == FileKind::Directory) {
            // The failure returned here is never shown: ReadNamesFile sees needsMore(), drops it
            // and parses the whole file.
            if (!complete_) {
                needsMore_ = true;
                return failure();
            }
            // feed cuts the count to what is left, so the full size means the whole rest.
            feed(file_.bytes.size());
        }
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                // Only a direct child of the root counts as a block; skip passes over a <names>
                // nested deeper in another child.
                if (reader_.name() != u"names") {
                    if (!skip())
                        return failure();
                } else if (!readBlock()) {
                    return failure();
                } else if (file_.kind == FileKind::Element) {
                    // Malformed XML after the block therefore does not fail the read of an
                    // element.
                    return std::move(file_); // the rest is none of our business
                }
                break;
            case QXmlStreamReader::EndElement: // of the root
                // skip and readBlock consume the end tags of the children, so this one is the
                // root's. A file without <names> arrives here too and is no error: its block stays
                // unset.
                while (!reader_.atEnd())
                    next();
                if (reader_.hasError())
                    return failure();
                return std::move(file_);
            case QXmlStreamReader::Invalid:
                return failure();
            default:
                break;
            }
        }
    }

private:
    void feed(qsizetype count)
    {
        count = std::min(count, file_.bytes.size() - fed_);
        reader_.addData(file_.bytes.mid(fed_, count));
        fed_ += count;
    }

    // The next token; at the end of the data fed so far, more is fed.
    QXmlStreamReader::TokenType next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            // Running out of data is the one error the reader recovers from: after addData it goes
            // on where it stopped. Any other is final.
            if (token != QXmlStreamReader::Invalid
                || reader_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return token;
            if (fed_ >= file_.bytes.size()) {
                needsMore_ = !complete_;
                return token;
            }
            // The very first call gets here too, as nothing has been fed yet. Pieces of 4096,
            // 8192, 16384 bytes and so on keep the decoding small for names near the top and the
            // rounds few for a long file.
            feed(chunk_);
            chunk_ *= 2;
        }
    }

    // From a start tag past its end tag.
    bool skip()
    {
        // The start tag already read counts as depth 1. From <a> in <a><b/></a> the depth goes 2,
        // 1, 0; the reader reports <b/> as a start and an end, so it needs no case of its own.
        for (int depth = 1; depth > 0;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
        return true;
    }

    // Reads up to the root's start tag, which settles the kind of file. The encoding is noted on
    // the way, before the first position is asked for, because byteAt depends on it.
    bool readRoot()
    {
        QXmlStreamReader::TokenType token;
        while ((token = next()) != QXmlStreamReader::StartElement) {
            if (token == QXmlStreamReader::Invalid)
                return false;
            if (token == QXmlStreamReader::StartDocument)
                noteEncoding();
        }
        const QStringView root = reader_.name();
        if (root == u"qet-directory") {
            file_.kind = FileKind::Directory;
            // SavedBytes hands these to the directory writer; an element keeps its root tag in its
            // own bytes and needs no copy.
            for (const QXmlStreamAttribute& attribute : reader_.attributes())
                file_.rootAttributes.append(
                    { attribute.qualifiedName().toString(), attribute.value().toString() });
        } else if (root == u"definition") {
            file_.kind = FileKind::Element;
        } else {
            // Raised in the reader so that failure() reports it with path and line, like a syntax
            // error.
            reader_.raiseError(QCoreApplication::translate("QetText",
                "the root element is <%1>, not <qet-directory> "
                "or <definition>")
                                   .arg(root));
            return false;
        }
        return true;
    }

    // XML without a declared encoding or a byte-order mark is UTF-8, so an empty encoding passes.
    // The names of other files are still read; the message doubles as the flag that byteAt and
    // failure() test.
    void noteEncoding()
    {
        const QString encoding = reader_.documentEncoding().toString();
        if (HasUtf16Bom(file_.bytes)
            || (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0
                && encoding.compare(u"UTF8", Qt::CaseInsensitive) != 0))
            file_.notRewritable
                = QCoreApplication::translate(
                    "QetText", "its encoding is %1; only UTF-8 files are rewritten in place")
                      .arg(encoding.isEmpty() ? QStringLiteral("UTF-16") : encoding);
    }

    // -1 for a file in another encoding, where counting UTF-8 lengths would give wrong positions.
    qsizetype byteAt(qint64 units)
    {
        return file_.notRewritable.isEmpty() ? offsets_.byteAt(units) : -1;
    }

    // At the start tag of <names>; reads to its end tag.
    bool readBlock()
    {
        NamesBlock block;
        block.line = int(reader_.lineNumber());
        // characterOffset() stands just behind the current token, so the end of a tag is what the
        // reader tells and TagBegin has to find its start.
        block.openEnd = byteAt(reader_.characterOffset());
        block.openBegin = TagBegin(file_.bytes, block.openEnd);
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                if (reader_.name() == u"name") {
                    if (!readName(block))
                        return false;
                } else {
                    noteOther(block);
                    if (!skip())
                        return false;
                }
                break;
            case QXmlStreamReader::EndElement:
                block.closeEnd = byteAt(reader_.characterOffset());
                // For <names/> the reader reports the end tag without consuming more input, so
                // both ends agree; in <names></names> they are 8 bytes apart.
                block.selfClosing = block.closeEnd == block.openEnd;
                block.closeBegin
                    = block.selfClosing ? block.openEnd : TagBegin(file_.bytes, block.closeEnd);
                // The first block is kept and a second leaves only its line, which can happen only
                // in a directory. The names of all blocks go into the one list in file_.
                if (!file_.block)
                    file_.block = block;
                else if (file_.secondBlockLine == 0)
                    file_.secondBlockLine = block.line;
                return true;
            case QXmlStreamReader::Characters:
                if (reader_.isCDATA() && block.cdataLine == 0)
                    block.cdataLine = int(reader_.lineNumber());
                // Blanks between the names are layout; any other text is content that is not a
                // name.
                if (!reader_.isWhitespace())
                    noteOther(block);
                break;
            case QXmlStreamReader::Invalid:
                return false;
            default: // comments, processing instructions, entity references
                noteOther(block);
                break;
            }
        }
    }

    // Keeps the first place only; 0 means none, since lines count from 1.
    void noteOther(NamesBlock& block) const
    {
        if (block.otherLine == 0)
            block.otherLine = int(reader_.lineNumber());
    }

    bool readName(NamesBlock& block)
    {
        Name name;
        name.line = int(reader_.lineNumber());
        // A <name> without lang is kept, with an empty code.
        name.code = reader_.attributes().value(QLatin1String("lang")).toString();
        // Must be taken before reading on: the reader's offset moves with each token.
        const qsizetype startEnd = byteAt(reader_.characterOffset());
        bool plainText = true; // only text and entity references, which a save may replace
        // QElectroTech takes the text of the whole element, children included.
        for (int depth = 1; depth > 0;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                // In <name>a<b>c</b></name> the text is "ac", but replacing it would lose the
                // child, so no text range is given.
                plainText = false;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (reader_.isCDATA()) {
                    plainText = false;
                    if (block.cdataLine == 0)
                        block.cdataLine = int(reader_.lineNumber());
                }
                // Appended, because child elements, comments and CDATA sections split the text
                // into several tokens.
                name.text += reader_.text();
                break;
            case QXmlStreamReader::EntityReference:
                name.text += reader_.text();
                break;
            case QXmlStreamReader::Invalid:
                return false;
            default: // comments, processing instructions
                plainText = false;
                break;
            }
        }
        if (startEnd >= 0) {
            name.begin = TagBegin(file_.bytes, startEnd);
            name.end = byteAt(reader_.characterOffset());
            // <name lang="x"/> ends where its start tag does: no content to replace.
            if (plainText && name.end > startEnd) {
                // With <name lang="de">Motor</name> at byte 100, the start tag ends at 116 and the
                // element at 128, so the text is 116 to 121.
                name.textBegin = startEnd;
                name.textEnd = TagBegin(file_.bytes, name.end);
            }
        }
        file_.names.append(std::move(name));
        return true;
    }

    // Bad UTF-8 takes precedence over the reader's own message. Files in another encoding skip
    // that test, as their bytes need not be valid UTF-8.
    Failure failure() const
    {
        // The reader decodes ahead and blames bad bytes on the line it is at; name the right
        // one.
        if (file_.notRewritable.isEmpty()) {
            const qsizetype bad = FirstInvalidUtf8(file_.bytes.left(fed_));
            if (bad >= 0)
                return Failure::of(Failure::Kind::Invalid,
                    QCoreApplication::translate("QetText", "%1, line %2: not UTF-8 (byte 0x%3)")
                        .arg(file_.path)
                        .arg(LineAt(file_.bytes, bad))
                        .arg(uchar(file_.bytes.at(bad)), 2, 16, QLatin1Char('0')));
        }
        return Failure::of(Failure::Kind::Invalid,
            QStringLiteral("%1, line %2: %3")
                .arg(file_.path)
                .arg(reader_.lineNumber())
                .arg(reader_.errorString()));
    }

    QXmlStreamReader reader_;
    Utf8Offsets offsets_;
    NamesFile file_;
    qsizetype fed_ = 0;
    qsizetype chunk_ = 4096;
    bool complete_;
    bool needsMore_ = false;
};

} // namespace

namespace qet {

// A path that is no folder, or does not exist, comes back unchanged.
QString NamesFilePath(const QString& path)
{
    return QFileInfo(path).isDir() ? QDir(path).filePath(QStringLiteral("qet_directory")) : path;
}

// With NamesOnly the result may hold just the head of an element, with `complete` false; its bytes
// are then not the whole file.
Result<NamesFile> ReadNamesFile(const QString& path, ReadScope scope)
{
    const QString filePath = NamesFilePath(path);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (!file.exists()) {
            if (QFileInfo(path).isDir())
                return Failure::of(Failure::Kind::Missing,
                    QCoreApplication::translate(
                        "QetText", "%1: the folder holds no qet_directory file")
                        .arg(path));
            return Failure::of(Failure::Kind::Missing,
                QCoreApplication::translate("QetText", "%1: no such file").arg(filePath));
        }
        return Failure::of(Failure::Kind::Unreadable,
            QCoreApplication::translate("QetText", "%1: cannot be read: %2")
                .arg(filePath, file.errorString()));
    }
    // The error text is fetched at the call, so it belongs to the read that has just failed.
    const auto unreadable = [&] {
        return Failure::of(Failure::Kind::Unreadable,
            QCoreApplication::translate("QetText", "%1: cannot be read: %2")
                .arg(filePath, file.errorString()));
    };
    // A file whose size the system does not tell is read to its end.
    const qint64 size = file.size();
    if (size <= 0) {
        const QByteArray bytes = file.readAll();
        // readAll gives an empty array for a failure as for an empty file; only error() tells them
        // apart.
        if (file.error() != QFileDevice::NoError)
            return unreadable();
        return ParseNamesFile(bytes, filePath);
    }
    // One read call: a scan opens thousands of files. Its names stand in an element's head.
    constexpr qint64 kHead = 8192;
    // With NamesOnly a file of 3000 bytes is read whole, one of 50000 up to byte 8192.
    const qint64 first = scope == ReadScope::NamesOnly ? std::min(size, kHead) : size;
    QByteArray bytes(first, Qt::Uninitialized);
    qint64 got = file.read(bytes.data(), first);
    if (got < 0)
        return unreadable();
    bytes.truncate(got);
    // A short read is taken as the end of the file, so in both cases the bytes count as complete.
    if (got < first || got == size)
        return ParseNamesFile(bytes, filePath);

    Parser head(bytes, filePath, false);
    Result<NamesFile> read = head.run();
    // Either the names were found, or there is an error that more bytes would not cure.
    if (!head.needsMore())
        return read;
    // Resizing keeps the head, and the second read goes on behind it.
    bytes.resize(size);
    got = file.read(bytes.data() + first, size - first);
    if (got < 0)
        return unreadable();
    bytes.truncate(first + got);
    return ParseNamesFile(bytes, filePath);
}

Result<NamesFile> ParseNamesFile(const QByteArray& bytes, const QString& path)
{
    return Parser(bytes, path, true).run();
}

} // namespace qet
