/*
 * Turns a CSV or TBX file into a TermsFile and settles which file that is. ReadTermsFile passes
 * the bytes to ReadTermsBytes, which goes by the first character that is not blank and calls
 * ReadCsv or ReadTbx. Both build a Term per row or entry and give it to AddTerm, which gathers
 * terms and warnings in one TermsFile. A malformed file ends the reading with a Failure and yields
 * no terms, while a language QElectroTech cannot hold costs its own names and a warning.
 */
#include "domain/terms/terms_file.h"

#include "core/safe_write.h"
#include "domain/qet/name_checks.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

// The reader speaks as the command line does, in English, as the keep list's reader does.
QString Plain(const char* text) { return QString::fromUtf8(text); }

Failure Refused(const QString& shown, qint64 line, const QString& reason)
{
    return Failure::of(
        Failure::Kind::Invalid, QStringLiteral("%1:%2: %3").arg(shown).arg(line).arg(reason));
}

// TermList::add says "line 7: ..."; the file's messages say "terms.csv:7: ...".
QString FileWarning(const QString& shown, const QString& warning)
{
    static const QString prefix = QStringLiteral("line ");
    if (warning.startsWith(prefix)) {
        const qsizetype colon = warning.indexOf(u':');
        if (colon > 0)
            return shown + u':' + warning.mid(prefix.size(), colon - prefix.size())
                + warning.mid(colon);
    }
    return shown + QStringLiteral(": ") + warning;
}

// Takes over the term and stores it unless its names are all blank, so a row of bare commas or an
// entry whose languages were all left out vanishes without a warning. A warning from TermList::add
// is recorded and does not stop the reading.
void AddTerm(TermsFile& file, Term term)
{
    bool named = false;
    for (const QString& name : std::as_const(term.names))
        named = named || !name.trimmed().isEmpty();
    if (!named)
        return;
    const QString warning = file.terms.add(std::move(term));
    if (!warning.isEmpty())
        file.warnings.append(FileWarning(file.path, warning));
}

// The line where UTF-8 first breaks; 0 when the bytes are sound.
qint64 BadUtf8Line(const QByteArray& bytes)
{
    qint64 line = 1;
    // A line feed byte never occurs inside a multi-byte UTF-8 sequence, so cutting there splits no
    // character. The stateless decoder reports a sequence cut short at the end of its piece as an
    // error.
    for (const QByteArray& piece : bytes.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(piece);
        if (decoder.hasError())
            return line;
        ++line;
    }
    return 0;
}

// One record of a CSV file, with the line it starts on.
struct CsvRecord {
    qint64 line = 0;
    QStringList fields;
};

// RFC 4180, with LF or CR LF between records; a record that begins with '#' is a comment and
// blank records are left out.
Result<QList<CsvRecord>> SplitCsv(const QString& text, const QString& shown)
{
    QList<CsvRecord> records;
    qint64 line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        CsvRecord record;
        record.line = line;
        // Tested only where a record begins, and a quoted "#1" arrives here as a quote, so it is
        // data. The comment is skipped unparsed, so a quote in it need not be closed.
        if (text.at(i) == u'#') {
            while (i < n && text.at(i) != u'\n')
                ++i;
            ++i;
            ++line;
            continue;
        }
        bool atEnd = false;
        // The loop ends on a flag, not on i < n, because a comma as the last character still opens
        // a field: "a," gives "a" and an empty one.
        while (!atEnd) {
            QString field;
            if (i < n && text.at(i) == u'"') {
                // Kept because line moves on with the breaks inside the quotes; the failure then
                // names the line of the opening quote, not the end of the file.
                const qint64 opened = line;
                ++i;
                for (;;) {
                    if (i >= n)
                        return Refused(
                            shown, opened, Plain("a quoted field is not closed before the end"));
                    const QChar c = text.at(i);
                    if (c == u'"') {
                        if (i + 1 < n && text.at(i + 1) == u'"') {
                            field += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (c == u'\n')
                        ++line;
                    field += c;
                    ++i;
                }
                // Steps over the CR of a CR LF so that the check below sees the LF; a lone CR here
                // is refused as text after the quote.
                if (i < n && text.at(i) == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                    ++i;
                if (i < n && text.at(i) != u',' && text.at(i) != u'\n')
                    return Refused(shown, line, Plain("text after the closing quote of a field"));
            } else {
                while (i < n && text.at(i) != u',' && text.at(i) != u'\n') {
                    if (text.at(i) == u'"')
                        return Refused(shown, line,
                            Plain("a quote inside a field that does not begin with one; quote the "
                                  "field and double the quote"));
                    field += text.at(i);
                    ++i;
                }
                // The loop above stops at the LF, so the CR of a CR LF has landed in the field.
                if (field.endsWith(u'\r'))
                    field.chop(1);
            }
            record.fields.append(field);
            if (i >= n || text.at(i) == u'\n') {
                atEnd = true;
                ++line;
            }
            ++i;
        }
        const bool blank = record.fields.size() == 1 && record.fields.first().trimmed().isEmpty();
        if (!blank)
            records.append(record);
    }
    return records;
}

Result<TermsFile> ReadCsv(const QString& text, const QString& shown)
{
    const Result<QList<CsvRecord>> split = SplitCsv(text, shown);
    if (!split.ok())
        return split.failure();
    const QList<CsvRecord>& records = split.value();
    TermsFile file;
    file.path = shown;
    if (records.isEmpty())
        return Refused(shown, 1, Plain("no header row of language codes"));
    const CsvRecord& header = records.first();
    QStringList codes; // per column; empty for a column left out
    int keepColumn = -1;
    for (int c = 0; c < header.fields.size(); ++c) {
        const QString code = header.fields.at(c).trimmed();
        // Added before any test, so codes keeps one entry per header column; the keep column and
        // dropped codes leave theirs empty, and no names are taken from those columns.
        codes.append(QString());
        if (code.compare(QStringLiteral("keep"), Qt::CaseInsensitive) == 0) {
            if (keepColumn >= 0)
                return Refused(shown, header.line, Plain("the column \"keep\" is given twice"));
            keepColumn = c;
            continue;
        }
        // Must come before the duplicate test: codes already holds an empty string, so an empty
        // code would be reported as given twice.
        if (code.isEmpty())
            return Refused(
                shown, header.line, Plain("column %1 of the header has no code").arg(c + 1));
        if (codes.contains(code))
            return Refused(shown, header.line,
                Plain("the code \"%1\" is given twice in the header").arg(code));
        if (!qet::QetKeepsCode(code) || !qet::IsXmlSafe(code)) {
            file.warnings.append(QStringLiteral("%1:%2: %3")
                                     .arg(shown)
                                     .arg(header.line)
                                     .arg(Plain("QElectroTech drops the code \"%1\"; its column is "
                                                "left out")
                                              .arg(code)));
            continue;
        }
        codes[c] = code;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records.at(r);
        // A shorter row is fine and leaves its last columns without a value. A longer one would
        // run past the end of codes below.
        if (record.fields.size() > header.fields.size())
            return Refused(shown, record.line,
                Plain("%1 fields, but the header has %2")
                    .arg(record.fields.size())
                    .arg(header.fields.size()));
        Term term;
        term.line = int(record.line);
        for (int c = 0; c < record.fields.size(); ++c) {
            // As a TBX reader takes XML text: a line break inside a quoted name is a space.
            const QString value = record.fields.at(c).simplified();
            if (c == keepColumn) {
                if (value.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0)
                    term.keep = true;
                else if (!value.isEmpty())
                    return Refused(shown, record.line,
                        Plain("keep takes \"yes\" or nothing, not \"%1\"").arg(value));
                continue;
            }
            if (!codes.at(c).isEmpty() && !value.isEmpty())
                term.names.insert(codes.at(c), value);
        }
        AddTerm(file, std::move(term));
    }
    return file;
}

const QSet<QString> kTermHolders { QStringLiteral("tig"), QStringLiteral("ntig"),
    QStringLiteral("termSec"), QStringLiteral("termGrp") };

// Call it while the reader stands on the start element, since the attributes are gone after the
// next read. The namespaced xml:lang wins over a plain lang.
QString LangOf(const QXmlStreamReader& xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString xmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    if (attributes.hasAttribute(xmlNamespace, QStringLiteral("lang")))
        return attributes.value(xmlNamespace, QStringLiteral("lang")).toString().trimmed();
    return attributes.value(QStringLiteral("lang")).toString().trimmed();
}

// One langSet: its first term, the preferred one; synonyms after it are not names.
QString ReadLangSet(QXmlStreamReader& xml)
{
    QString name;
    // Starts on an opening tag and returns on its closing one, in the recursive calls too; callers
    // rely on that to go on with the next sibling. An empty term leaves the name open for a later
    // one.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"term" && name.isEmpty()) {
            name = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (kTermHolders.contains(xml.name().toString())) {
            const QString inner = ReadLangSet(xml);
            if (name.isEmpty())
                name = inner;
        } else {
            xml.skipCurrentElement();
        }
    }
    return name;
}

struct TbxState {
    QSet<QString> dropped; // tags already warned about
};

// One termEntry (TBX 2) or conceptEntry (TBX 3).
std::optional<Failure> ReadEntry(
    QXmlStreamReader& xml, const QString& shown, TermsFile& file, TbxState& state)
{
    Term term;
    term.line = int(xml.lineNumber());
    while (xml.readNextStartElement()) {
        if (xml.name() != u"langSet" && xml.name() != u"langSec") {
            xml.skipCurrentElement();
            continue;
        }
        const qint64 line = xml.lineNumber();
        const QString tag = LangOf(xml);
        if (tag.isEmpty())
            return Refused(shown, line, Plain("a langSet without xml:lang"));
        // Read even if the language is then left out, so that the reader is past this langSet when
        // the loop continues.
        const QString name = ReadLangSet(xml);
        const QString code = QetCodeOfLanguageTag(tag);
        if (code.isEmpty()) {
            if (!state.dropped.contains(tag)) {
                state.dropped.insert(tag);
                file.warnings.append(QStringLiteral("%1:%2: %3")
                                         .arg(shown)
                                         .arg(line)
                                         .arg(Plain("QElectroTech has no code for the language "
                                                    "\"%1\"; its terms are left out")
                                                  .arg(tag)));
            }
            continue;
        }
        // Two tags can come to one code, as "de" and "de-DE" do; the first that has a name wins.
        if (!name.isEmpty() && !term.names.contains(code))
            term.names.insert(code, name);
    }
    // After an XML error the entry may be half read, so it is not added. ReadTbx finds the same
    // error after its loop and reports it.
    if (!xml.hasError())
        AddTerm(file, std::move(term));
    return std::nullopt;
}

Result<TermsFile> ReadTbx(const QByteArray& bytes, const QString& shown)
{
    TermsFile file;
    file.path = shown;
    TbxState state;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement()) {
        if (xml.hasError())
            return Refused(shown, xml.lineNumber(), xml.errorString());
        return Refused(shown, xml.lineNumber(), Plain("no root element"));
    }
    if (xml.name() != u"martif" && xml.name() != u"tbx")
        return Refused(shown, xml.lineNumber(),
            Plain("the root element is <%1>, not the <martif> or <tbx> of a TBX file")
                .arg(xml.name().toString()));
    // termEntry and conceptEntry sit in body, or deeper in older files.
    int depth = 1;
    // Depth counts the open elements, the root being 1. ReadEntry consumes its entry's closing
    // tag, so entries are not counted: with martif, text and body open it is 3 before and after
    // one. The loop ends when the root closes or on an XML error, which makes atEnd true.
    while (!xml.atEnd() && depth > 0) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"termEntry" || xml.name() == u"conceptEntry") {
            if (const std::optional<Failure> failed = ReadEntry(xml, shown, file, state))
                return *failed;
            continue;
        }
        ++depth;
    }
    if (xml.hasError())
        return Refused(shown, xml.lineNumber(), xml.errorString());
    return file;
}

bool LooksLikeXml(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<';
    }
    return false;
}

} // namespace

QString QetCodeOfLanguageTag(const QString& tag)
{
    QStringList parts = tag.trimmed().split(QRegularExpression(QStringLiteral("[-_]")));
    if (parts.isEmpty() || parts.first().isEmpty())
        return {};
    QString language = parts.takeFirst().toLower();
    if (language.size() == 3) {
        // "deu" and "ger" are "de": QElectroTech knows only the two-letter codes.
        const QLocale::Language known = QLocale::codeToLanguage(language, QLocale::AnyLanguageCode);
        language = known == QLocale::AnyLanguage
            ? QString()
            : QLocale::languageToCode(known, QLocale::ISO639Part1);
    }
    // Also turns away a three-letter code that QLocale does not know or has no two-letter form
    // for.
    if (language.size() != 2)
        return {};
    // Comes after the three-letter step, so "nno" becomes "nn" and then "nb".
    if (language == u"no" || language == u"nn")
        language = QStringLiteral("nb"); // QElectroTech's Norwegian
    QString script;
    QString region;
    for (const QString& part : std::as_const(parts)) {
        // A script counts only before the region. Parts of other lengths are ignored, so "es-419"
        // comes out as "es".
        if (part.size() == 4 && script.isEmpty() && region.isEmpty())
            script = part.toLower();
        else if (part.size() == 2 && region.isEmpty())
            region = part.toUpper();
    }
    // Chinese in traditional script is Taiwan's; QElectroTech's "zh" is the simplified one.
    if (language == u"zh" && script == u"hant" && region.isEmpty())
        region = QStringLiteral("TW");
    QString code = language;
    if (!region.isEmpty()) {
        // QElectroTech's "pt" is Portugal's Portuguese and pt_BR Brazil's; elsewhere a
        // language in its most likely country is the plain language ("de-DE" is "de").
        const QLocale likely(QLocale::codeToLanguage(language, QLocale::ISO639Part1));
        // QLocale's likely country for Portuguese is Brazil, hence the case of its own. "en-US" is
        // at home and gives "en"; "zh-Hant" has become region TW, which is not China's CN, and
        // gives "zh_TW". Where QLocale falls back to C there is no home and the region stays.
        const bool home = language == u"pt" ? region == u"PT"
                                            : likely.language() != QLocale::C
                && QLocale::territoryToCode(likely.territory()) == region;
        if (!home)
            code = language + u'_' + region;
    }
    if (!qet::CodeNamesLanguage(code))
        return {};
    return code;
}

Result<TermsFile> ReadTermsBytes(const QByteArray& bytes, const QString& shown)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // XML gets the original bytes and no UTF-8 check, since it may declare another encoding and
    // QXmlStreamReader handles that and the byte order mark itself. The mark is cut from data
    // first because it would hide the '<' here.
    if (LooksLikeXml(data))
        return ReadTbx(bytes, shown);
    if (const qint64 bad = BadUtf8Line(data))
        return Refused(shown, bad, Plain("not UTF-8 text"));
    return ReadCsv(QString::fromUtf8(data), shown);
}

Result<TermsFile> ReadTermsFile(const QString& path)
{
    const Result<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes.ok()) {
        Failure failure = bytes.failure();
        failure.detail = Plain("the terms file %1 cannot be read: %2").arg(path, failure.detail);
        return failure;
    }
    return ReadTermsBytes(bytes.value(), path);
}

QString TermsFilePath(const IniFile& ini, const QString& iniPath, const QString& option)
{
    // Returned as typed: a relative option is not resolved against the ini's folder.
    if (!option.isEmpty())
        return option;
    const QString value = ini.value(kTermsSection, kTermsFileKey);
    if (value.isEmpty())
        return {};
    // An absolute value passes through filePath unchanged. With "/cfg/app/x.ini" the value
    // "../lists/t.csv" gives "/cfg/lists/t.csv".
    return QDir::cleanPath(QFileInfo(iniPath).dir().filePath(value));
}

Result<std::shared_ptr<const TermsFile>> ReadChosenTerms(
    const IniFile& ini, const QString& iniPath, const QString& option)
{
    const QString path = TermsFilePath(ini, iniPath, option);
    // No file named is a success holding a null pointer, so a caller tests for failure first and
    // then for null.
    if (path.isEmpty())
        return std::shared_ptr<const TermsFile>();
    Result<TermsFile> read = ReadTermsFile(path);
    if (!read.ok())
        return read.failure();
    return std::shared_ptr<const TermsFile>(std::make_shared<TermsFile>(std::move(read).value()));
}

std::shared_ptr<const TermList> TermListOf(const std::shared_ptr<const TermsFile>& file)
{
    // The aliasing constructor points at the terms member but shares the count of the whole
    // TermsFile, which therefore lives as long as the list is held.
    return file ? std::shared_ptr<const TermList>(file, &file->terms) : nullptr;
}

Result<std::shared_ptr<const TermList>> TermListOfSettings(const QString& iniPath)
{
    IniFile ini;
    // Settings that do not load count as no terms file, whereas a named terms file that cannot be
    // read is a failure.
    if (!ini.load(iniPath))
        return std::shared_ptr<const TermList>();
    const Result<std::shared_ptr<const TermsFile>> read = ReadChosenTerms(ini, iniPath);
    if (!read)
        return read.failure();
    return TermListOf(read.value());
}
