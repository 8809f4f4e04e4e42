#include "domain/qet/names_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

namespace {

using qet::FileKind;
using qet::Name;
using qet::NamesBlock;
using qet::NamesFile;

bool HasUtf16Bom(const QByteArray& bytes)
{
    return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

// The reader counts offsets in UTF-16 units of the decoded text, without the byte-order mark;
// this turns them into offsets of the UTF-8 bytes. Queries must not decrease.
class Utf8Offsets {
public:
    explicit Utf8Offsets(const QByteArray& bytes)
        : bytes_(bytes)
        , byte_(bytes.startsWith("\xef\xbb\xbf") ? 3 : 0)
    {
    }

    qsizetype byteAt(qint64 units)
    {
        while (units_ < units && byte_ < bytes_.size()) {
            const auto lead = static_cast<uchar>(bytes_.at(byte_));
            const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            byte_ += length;
            units_ += length == 4 ? 2 : 1; // beyond the BMP: a surrogate pair
        }
        return byte_;
    }

private:
    const QByteArray& bytes_;
    qsizetype byte_;
    qint64 units_ = 0;
};

// '<' of the tag that ends just before `end`; '<' cannot stand inside a tag.
qsizetype TagBegin(const QByteArray& bytes, qsizetype end)
{
    if (end <= 0)
        return -1;
    const qsizetype at = bytes.lastIndexOf('<', end - 1);
    return at < 0 ? 0 : at;
}

// Position of the first byte that does not begin a valid UTF-8 sequence, or -1.
qsizetype FirstInvalidUtf8(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    const char* data = bytes.constData();
    for (qsizetype i = 0; i < size;) {
        // Whole files are checked: pass over plain ASCII eight bytes at a time.
        quint64 word;
        if (i + 8 <= size
            && (std::memcpy(&word, data + i, 8), (word & 0x8080808080808080ULL) == 0)) {
            i += 8;
            continue;
        }
        const auto lead = static_cast<uchar>(data[i]);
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
            c = (c << 6) | (next & 0x3F);
        }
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
// reader decodes all the data it is given, needed or not. The reader sees at most the first
// `limit` bytes; all the bytes are still checked as UTF-8, so that a file reads alike however
// much of it is parsed.
class Parser {
public:
    Parser(const QByteArray& bytes, const QString& path, qsizetype limit)
        : whole_(bytes)
        , offsets_(whole_)
        , limit_(std::min(limit, bytes.size()))
        , complete_(limit_ == bytes.size())
    {
        file_.path = path;
        file_.bytes = complete_ ? bytes : bytes.left(limit_);
        file_.complete = complete_;
    }

    // The bytes ended before what was needed, and the file has more.
    bool needsMore() const { return needsMore_; }

    Result<NamesFile> run()
    {
        if (!readRoot())
            return failure();
        // Its encoding is known now; the bytes past the names are checked too.
        if (notUtf8())
            return failure();
        // A qet_directory is small and read whole, so that all of it is checked.
        if (file_.kind == FileKind::Directory) {
            if (!complete_) {
                needsMore_ = true;
                return failure();
            }
            feed(limit_);
        }
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                if (reader_.name() != u"names") {
                    if (!skip())
                        return failure();
                } else if (!readBlock()) {
                    return failure();
                } else if (file_.kind == FileKind::Element) {
                    return std::move(file_); // the rest is none of our business
                }
                break;
            case QXmlStreamReader::EndElement: // of the root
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
        count = std::min(count, limit_ - fed_);
        reader_.addData(whole_.mid(fed_, count));
        fed_ += count;
    }

    // The next token; at the end of the data fed so far, more is fed.
    QXmlStreamReader::TokenType next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            if (token != QXmlStreamReader::Invalid
                || reader_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return token;
            if (fed_ >= limit_) {
                needsMore_ = !complete_;
                return token;
            }
            feed(chunk_);
            chunk_ *= 2;
        }
    }

    // From a start tag past its end tag.
    bool skip()
    {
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

    bool readRoot()
    {
        QXmlStreamReader::TokenType token;
        while ((token = next()) != QXmlStreamReader::StartElement) {
            if (token == QXmlStreamReader::Invalid)
                return false;
            if (token == QXmlStreamReader::StartDocument)
                noteEncoding();
            if (token == QXmlStreamReader::DTD) {
                refuseDtd();
                return false;
            }
        }
        const QStringView root = reader_.name();
        if (root == u"qet-directory") {
            file_.kind = FileKind::Directory;
            for (const QXmlStreamAttribute& attribute : reader_.attributes())
                file_.rootAttributes.append(
                    { attribute.qualifiedName().toString(), attribute.value().toString() });
        } else if (root == u"definition") {
            file_.kind = FileKind::Element;
        } else {
            reader_.raiseError(QCoreApplication::translate("QetText",
                "the root element is <%1>, not <qet-directory> "
                "or <definition>")
                                   .arg(root));
            return false;
        }
        return true;
    }

    // Entities it declares would be expanded when read, and the names written back with the
    // references the declarations were meant for would no longer read back.
    void refuseDtd()
    {
        const QStringView text = reader_.text();
        const qsizetype begin = std::max<qsizetype>(0, text.indexOf(u"<!"));
        refusedLine_ = int(reader_.lineNumber()) - int(text.mid(begin).count(u'\n'));
        reader_.raiseError(QCoreApplication::translate("QetText",
            "a document type declaration (<!DOCTYPE>) or entity declaration is not "
            "supported; QElectroTech never writes one"));
    }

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

    qsizetype byteAt(qint64 units)
    {
        return file_.notRewritable.isEmpty() ? offsets_.byteAt(units) : -1;
    }

    // At the start tag of <names>; reads to its end tag.
    bool readBlock()
    {
        NamesBlock block;
        block.line = int(reader_.lineNumber());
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
                block.selfClosing = block.closeEnd == block.openEnd;
                block.closeBegin
                    = block.selfClosing ? block.openEnd : TagBegin(file_.bytes, block.closeEnd);
                if (!file_.block)
                    file_.block = block;
                else if (file_.secondBlockLine == 0)
                    file_.secondBlockLine = block.line;
                return true;
            case QXmlStreamReader::Characters:
                if (reader_.isCDATA() && block.cdataLine == 0)
                    block.cdataLine = int(reader_.lineNumber());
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

    void noteOther(NamesBlock& block) const
    {
        if (block.otherLine == 0)
            block.otherLine = int(reader_.lineNumber());
    }

    bool readName(NamesBlock& block)
    {
        Name name;
        name.line = int(reader_.lineNumber());
        name.code = reader_.attributes().value(QLatin1String("lang")).toString();
        const qsizetype startEnd = byteAt(reader_.characterOffset());
        bool plainText = true; // only text and entity references, which a save may replace
        // QElectroTech takes the text of the whole element, children included.
        for (int depth = 1; depth > 0;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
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
                name.textBegin = startEnd;
                name.textEnd = TagBegin(file_.bytes, name.end);
            }
        }
        file_.names.append(std::move(name));
        return true;
    }

    // Whether a file taken as UTF-8 holds a byte that is not, anywhere in it.
    bool notUtf8()
    {
        if (!file_.notRewritable.isEmpty() || HasUtf16Bom(whole_))
            return false;
        if (firstBad_ == kUnchecked)
            firstBad_ = FirstInvalidUtf8(whole_);
        return firstBad_ >= 0;
    }

    Failure failure()
    {
        // The reader decodes ahead and blames bad bytes on the line it is at; name the right
        // one.
        if (notUtf8())
            return Failure::of(Failure::Kind::Invalid,
                QCoreApplication::translate("QetText", "%1, line %2: not UTF-8 (byte 0x%3)")
                    .arg(file_.path)
                    .arg(LineAt(whole_, firstBad_))
                    .arg(uchar(whole_.at(firstBad_)), 2, 16, QLatin1Char('0')));
        return Failure::of(Failure::Kind::Invalid,
            QStringLiteral("%1, line %2: %3")
                .arg(file_.path)
                .arg(refusedLine_ > 0 ? refusedLine_ : reader_.lineNumber())
                .arg(reader_.errorString()));
    }

    static constexpr qsizetype kUnchecked = -2;

    const QByteArray whole_;
    QXmlStreamReader reader_;
    Utf8Offsets offsets_;
    NamesFile file_;
    qsizetype fed_ = 0;
    qsizetype chunk_ = 4096;
    qsizetype limit_;
    bool complete_;
    bool needsMore_ = false;
    qsizetype firstBad_ = kUnchecked;
    int refusedLine_ = 0;
};

} // namespace

namespace qet {

QString NamesFilePath(const QString& path)
{
    return QFileInfo(path).isDir() ? QDir(path).filePath(QStringLiteral("qet_directory")) : path;
}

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
    const auto unreadable = [&] {
        return Failure::of(Failure::Kind::Unreadable,
            QCoreApplication::translate("QetText", "%1: cannot be read: %2")
                .arg(filePath, file.errorString()));
    };
    // One read call where the system tells the size: a scan opens thousands of files. The
    // whole file is read even to look at names, as all of it must be UTF-8.
    const qint64 size = file.size();
    QByteArray bytes;
    if (size <= 0) {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return unreadable();
    } else {
        bytes.resize(size);
        const qint64 got = file.read(bytes.data(), size);
        if (got < 0)
            return unreadable();
        bytes.truncate(got);
    }
    // An element's names stand in its head; only that is parsed when that is all that is needed.
    constexpr qsizetype kHead = 8192;
    if (scope == ReadScope::NamesOnly && bytes.size() > kHead) {
        Parser head(bytes, filePath, kHead);
        Result<NamesFile> read = head.run();
        if (!head.needsMore())
            return read;
    }
    return ParseNamesFile(bytes, filePath);
}

Result<NamesFile> ParseNamesFile(const QByteArray& bytes, const QString& path)
{
    return Parser(bytes, path, bytes.size()).run();
}

} // namespace qet
