/*
 * Tests for reading, checking, merging, saving and undoing changes to the translated names held in
 * QElectroTech's qet_directory files and .elmt elements. The main path runs from bytes through
 * ParseNamesFile or ReadNamesFile to a NamesFile, then MergeNames adds or edits names, and
 * SavedBytes turns the result back into bytes, which are compared one for one with expected bytes.
 * Expected bytes come mostly from the input itself with single lines inserted or replaced, so a
 * stray change elsewhere in the file shows as a failure. A second writer built on QDomDocument
 * serves as the reference for how characters are escaped and names are ordered. The tests share
 * only constants and helper functions, so they need no order among themselves.
 */
#include "domain/qet/code_renames.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/name_checks.h"
#include "domain/qet/names_file.h"
#include "domain/qet/names_merge.h"
#include "domain/qet/names_save.h"
#include "domain/qet/qet_directory_writer.h"
#include "domain/qet/sort_prefix.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>

using qet::Name;

// Lets a whole parsed file travel through QVariant, which Qt Test uses for its columns:
// checks_data puts NamesFile values into its "file" column and checks fetches them.
Q_DECLARE_METATYPE(qet::NamesFile)

namespace {

// The macro is a string literal joined to the folder at compile time. The closing slash matters,
// because file names are appended to it directly.
const QString kDirectories = QStringLiteral(WORDLOOM_FIXTURES "/qet_directory/");
const QString kElements = QStringLiteral(WORDLOOM_FIXTURES "/elmt/");

// Parses a fixture or ends the whole run. It returns a value and is called from data functions
// too, so QVERIFY, which leaves through a plain return, cannot be used here.
qet::NamesFile Read(const QString& path)
{
    Result<qet::NamesFile> file = qet::ReadNamesFile(path);
    if (!file)
        qFatal("cannot parse fixture %s: %s", qPrintable(path), qPrintable(file.failure().detail));
    return std::move(file).value();
}

// QElectroTech's writer itself: a QDomDocument saved with toString(4) through a UTF-8 text
// stream, names trimmed and in code order.
QByteArray QDomQetDirectory(const QList<Name>& names, const QString& rootAttribute = {})
{
    // Builds the reference output without any of the code under test, so that a mistake in qet's
    // own writer cannot hide in both sides of a comparison.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("qet-directory"));
    // The attribute comes as "name=value" and is cut at the first equals sign only: "version=1
    // \"&<\"" gives the name version and the value 1 "&<". The writerAsQDom test cuts its own copy
    // the same way, and both must agree.
    if (!rootAttribute.isEmpty())
        root.setAttribute(rootAttribute.section(u'=', 0, 0), rootAttribute.section(u'=', 1));
    document.appendChild(root);
    QDomElement block = document.createElement(QStringLiteral("names"));
    QList<Name> sorted = names;
    // QString's operator< compares UTF-16 code units, so "C" comes before "ar" and "pt" before
    // "pt_BR", whatever the locale. Being stable, the sort leaves names with equal codes in the
    // order given.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const Name& a, const Name& b) { return a.code < b.code; });
    for (const Name& name : sorted) {
        QDomElement element = document.createElement(QStringLiteral("name"));
        element.setAttribute(QStringLiteral("lang"), name.code);
        element.appendChild(document.createTextNode(name.text.trimmed()));
        block.appendChild(element);
    }
    root.appendChild(block);
    QByteArray bytes;
    QTextStream out(&bytes);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(false);
    out << document.toString(4);
    // QTextStream buffers what it is given. Without the flush, the bytes returned below could
    // still lack the text, since the stream is destroyed only after the return value is made.
    out.flush();
    return bytes;
}

// The failure's detail, for a message; QVERIFY2 evaluates it even when the check holds.
template <typename T> QByteArray Why(const Result<T>& result)
{
    return result.ok() ? QByteArray() : result.failure().detail.toUtf8();
}

using qet::NewName;

// "de=Schalter|fr=Interrupteur"
QList<Name> NewNames(const QString& pairs)
{
    // Names come out in the order written, not sorted and not cleaned, so tests can pass blanks
    // and line breaks on to the code under test. An empty string gives an empty list, which is how
    // rows say that nothing is filled or edited. A text may hold further equals signs but no
    // vertical bar.
    QList<Name> names;
    for (const QString& pair : pairs.split(u'|', Qt::SkipEmptyParts))
        names.append(NewName(pair.section(u'=', 0, 0), pair.section(u'=', 1)));
    return names;
}

// The names of a qet_directory holding these <name> lines, from line 3 on.
qet::NamesFile DirectoryWith(const QByteArray& nameLines)
{
    const QByteArray bytes
        = "<qet-directory>\n    <names>\n" + nameLines + "    </names>\n</qet-directory>\n";
    Result<qet::NamesFile> file = qet::ParseNamesFile(bytes, QStringLiteral("test/qet_directory"));
    if (!file)
        qFatal("bad test input: %s", qPrintable(file.failure().detail));
    return std::move(file).value();
}

// A line to insert before the first occurrence of an anchor.
using Insertion = QPair<QByteArray, QByteArray>;

// The bytes with each line inserted before its anchor, in turn: lines before the same anchor
// come out in the order given.
QByteArray Inserted(QByteArray bytes, const QList<Insertion>& insertions)
{
    for (const auto& [anchor, line] : insertions) {
        // The search starts afresh in the grown bytes for each insertion, so an inserted line must
        // not itself contain a later anchor. Anchors carry their indentation because the new line
        // goes in right at the match: without it, the old line's blanks would end up before the
        // new one.
        const qsizetype at = bytes.indexOf(anchor);
        // A missing anchor means the fixture and the test no longer fit together. Stopping here
        // reports that directly, rather than as a puzzling difference in bytes later.
        if (at < 0)
            qFatal("bad test input: no %s", anchor.constData());
        bytes.insert(at, line);
    }
    return bytes;
}

// "code=text", with "+" for a name not yet in the file.
QStringList Described(const QList<Name>& names)
{
    QStringList out;
    for (const Name& name : names)
        out.append(name.code + u'=' + name.text + (name.isNew ? QStringLiteral("+") : QString()));
    return out;
}

// Gives the last part of the expected strings in checks_data, so these words are compared
// literally. The switch has no default, which lets compiler warnings point out a severity added
// later.
QString SeverityName(qet::Severity severity)
{
    switch (severity) {
    case qet::Severity::Refused:
        return QStringLiteral("refused");
    case qet::Severity::Warning:
        return QStringLiteral("warning");
    case qet::Severity::Notice:
        return QStringLiteral("notice");
    }
    return {};
}

// Fixtures that QElectroTech did not write as they are (see fixtures/qet_directory/SOURCE.md).
const QHash<QString, QString>& NotInQetForm()
{
    // Keys are file names as roundTrip_data lists them. The texts only tell a reader the reason,
    // since roundTrip asks just whether a key is present.
    static const QHash<QString, QString> files {
        { "10_electric__qet_directory", "zn after zh" },
        { "50_pneumatic__qet_directory", "zn after zh" },
        { "10_electric__20_manufacturers_articles__grove__qet_directory", "fr before en" },
        { "10_electric__10_allpole__140_connectors_plugs__15_connectors_dsub__qet_directory",
            "one name at 9 spaces" },
        { "10_electric__20_manufacturers_articles__wago__02_front__0750_io_750__010_pfc__qet_"
          "directory",
            "4 spaces after the final newline" },
    };
    return files;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared.
// Where a slot has a partner ending in _data, that one runs first to fill a table, and the slot
// then runs once per row, taking its values with QFETCH. The column names and types have to match
// between the two, or QFETCH fails at run time. The class has no data members, so nothing carries
// over from one row to the next.
class TestQetFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void writerAsQDom_data();
    void writerAsQDom();
    void merge_data();
    void merge();
    void mergedFile();
    void elements_data();
    void elements();
    void elementFailures_data();
    void elementFailures();
    void elementReadStopsAfterNames();
    void minimalWrite_data();
    void minimalWrite();
    void undoRoundTrip_data();
    void undoRoundTrip();
    void refusedBlocks_data();
    void refusedBlocks();
    void editChangesOnlyText_data();
    void editChangesOnlyText();
    void headOnly_data();
    void headOnly();
    void unsafeNamesAreRefused();
    void checks_data();
    void checks();
    void codeRenames_data();
    void codeRenames();
    void codeRenameRefusesOtherEncodings();
    void malformed_data();
    void malformed();
    void openPaths();
    void sortPrefix_data();
    void sortPrefix();
    void cleanNewName_data();
    void cleanNewName();
};

// Takes its rows from the folder's listing, so a fixture added there is tested without a change
// here. If the reference writer does not reproduce it, it also needs an entry in NotInQetForm.
void TestQetFiles::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files
        = QDir(kDirectories).entryList({ "*qet_directory" }, QDir::Files, QDir::Name);
    // Guards against a wrong path or a half-empty fixture folder, which would otherwise leave few
    // or no files to compare and still look like success.
    QVERIFY(files.size() >= 12);
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << name;
}

// Opened and saved unchanged, every file comes out byte for byte. QElectroTech's own writer
// gives the same bytes only for the files it wrote as they are.
void TestQetFiles::roundTrip()
{
    QFETCH(QString, file);
    const QByteArray original = ReadBytes(kDirectories + file);
    const qet::NamesFile read = Read(kDirectories + file);
    QCOMPARE(read.kind, qet::FileKind::Directory);

    // Handing back the names just as they were read stands for a save without changes.
    const Result<QByteArray> saved = qet::SavedBytes(read, read.names);
    QVERIFY2(saved.ok(), Why(saved).constData());
    QCOMPARE(saved.value(), original);
    // The comparison works both ways: a listed fixture that the reference writer does reproduce
    // fails as well, so the table cannot go stale. No root attribute is passed on, so a fixture
    // with one on its root would differ here.
    QCOMPARE(QDomQetDirectory(read.names) == original, !NotInQetForm().contains(file));
}

// The rows hold no expected bytes, as the reference writer supplies those. What they choose is
// input on which two XML writers could easily disagree.
void TestQetFiles::writerAsQDom_data()
{
    QTest::addColumn<QList<Name>>("names");
    QTest::addColumn<QString>("rootAttribute");
    QTest::newRow("markup characters")
        << QList<Name> { NewName("de", "a<b>c&d\"e'f"), NewName("en", "x]]>y ]>z") } << QString();
    // XML parsers turn a bare CR or CR LF into LF. For the names to read back as written, the
    // carriage returns here have to reach the file as character references.
    QTest::newRow("tab, CR and line breaks")
        << QList<Name> { NewName("fr", "tab\there"), NewName("it", "cr\rlf\ncrlf\r\nend") }
        << QString();
    // QString::trimmed drops whatever QChar::isSpace accepts, which includes the no-break space
    // U+00A0, written here as the bytes c2 a0. So the Danish name shrinks to "nb", and the Greek
    // one loses its line breaks along with its blanks.
    QTest::newRow("blanks at the ends are trimmed") << QList<Name> { NewName("cs", "  sp  "),
        NewName("da", QString::fromUtf8("\xc2\xa0nb\xc2\xa0")), NewName("el", "\n x \n") }
                                                    << QString();
    QTest::newRow("empty name") << QList<Name> { NewName("ko", "") } << QString();
    // By UTF-16 order these come out as C, the odd code starting with a and a quote, ar, pt,
    // pt_BR, zh. The odd code also holds a tab, a line feed and a carriage return. Attribute
    // normalisation would turn those into blanks on reading if they were written raw.
    QTest::newRow("odd codes, UTF-16 order") << QList<Name> { NewName("zh", "z"),
        NewName("ar", "a"), NewName("C", "c"), NewName("pt_BR", "p"), NewName("pt", "q"),
        NewName("a\"<&\t\n\r]]>", "x") } << QString();
    // The first character lies above U+FFFF: two UTF-16 units in the QString, but one sequence of
    // four bytes in the file. A writer that handled each unit alone would break it.
    QTest::newRow("beyond the BMP")
        << QList<Name> { NewName("ja", QString::fromUtf8("\xf0\x9f\x94\x8c 端子")) } << QString();
    QTest::newRow("root attribute") << QList<Name> { NewName("en", "x") } << "version=1 \"&<\"";
}

// Every character as QDomDocument, QElectroTech's writer, puts it.
void TestQetFiles::writerAsQDom()
{
    QFETCH(QList<Name>, names);
    QFETCH(QString, rootAttribute);
    QList<QPair<QString, QString>> attributes;
    if (!rootAttribute.isEmpty())
        attributes.append({ rootAttribute.section(u'=', 0, 0), rootAttribute.section(u'=', 1) });
    // The writer gets the names unsorted and untrimmed, as the rows give them, so sorting and
    // trimming are tested here along with the escaping.
    const QByteArray bytes = qet::QetDirectoryBytes(names, attributes);
    QCOMPARE(bytes, QDomQetDirectory(names, rootAttribute));

    // Reading it back gives the names as written: trimmed, sorted.
    const Result<qet::NamesFile> read = qet::ParseNamesFile(bytes, "x");
    QVERIFY2(read.ok(), Why(read).constData());
    QCOMPARE(read.value().names.size(), names.size());
    const QList<Name> sorted = qet::SortedByCode(names);
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        QCOMPARE(read.value().names.at(i).code, sorted.at(i).code);
        QCOMPARE(read.value().names.at(i).text, sorted.at(i).text.trimmed());
    }
    // For rows without a root attribute this compares two empty lists, so it also shows that
    // reading invents none.
    QCOMPARE(read.value().rootAttributes, attributes);
}

// The expected strings are in the form Described gives: a plus marks names that were filled in or
// changed, and its absence marks names kept as read. The list is also compared for order.
void TestQetFiles::merge_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("merged");

    // The order en, zn, de is on purpose not code order, so the sorted results below must come
    // from MergeNames and not from the input.
    const QByteArray three = "        <name lang=\"en\">Switch</name>\n"
                             "        <name lang=\"zn\">开关</name>\n"
                             "        <name lang=\"de\">Schalter</name>\n";
    QTest::newRow("three and two, sorted; zn is off the list")
        << three << "fr=Interrupteur|cs=Spínač" << QString()
        << QStringList { "cs=Spínač+", "de=Schalter", "en=Switch", "fr=Interrupteur+", "zn=开关" };
    QTest::newRow("filling never overwrites")
        << three << "de=Umschalter|it=Interruttore" << QString()
        << QStringList { "de=Schalter", "en=Switch", "it=Interruttore+", "zn=开关" };
    // Only a real change counts: de gets the new text and the plus, while en is given the text it
    // already has and stays unmarked.
    QTest::newRow("an edit replaces, an unchanged edit keeps the name as read")
        << three << QString() << "de=Kippschalter|en=Switch"
        << QStringList { "de=Kippschalter+", "en=Switch", "zn=开关" };
    QTest::newRow("an edit of an absent code adds it")
        << three << QString() << "nl=Schakelaar"
        << QStringList { "de=Schalter", "en=Switch", "nl=Schakelaar+", "zn=开关" };
    // A line break and the blanks around it shrink to one space, so "  Inter \r\n rupteur  "
    // becomes "Inter rupteur". The names for it and es have nothing left after that and do not
    // appear in the result.
    QTest::newRow("new names trimmed, line breaks made spaces, empty ones ignored")
        << three << "fr=  Inter \r\n rupteur  |it=   |es=\n"
        << QString() << QStringList { "de=Schalter", "en=Switch", "fr=Inter rupteur+", "zn=开关" };
    // Of two names with the same code the later one is edited: "Zweite" becomes "Dritte" and gets
    // the plus, while "Erste" stays as it is.
    QTest::newRow("a code given twice: the edit takes the one QElectroTech uses")
        << QByteArray("        <name lang=\"de\">Erste</name>\n"
                      "        <name lang=\"de\">Zweite</name>\n")
        << QString() << "de=Dritte" << QStringList { "de=Erste", "de=Dritte+" };
    // The cleaning of the row with trimmed names applies only to new text. A name already in the
    // file keeps its break and its closing blank, or a save would change lines nobody touched.
    QTest::newRow("existing line breaks and blanks stay")
        << QByteArray("        <name lang=\"fr\">les \ntubes </name>\n") << "de=Röhren" << QString()
        << QStringList { "de=Röhren+", "fr=les \ntubes " };
}

void TestQetFiles::merge()
{
    QFETCH(QByteArray, existing);
    QFETCH(QString, filled);
    QFETCH(QString, edited);
    QFETCH(QStringList, merged);
    const QList<Name> names
        = qet::MergeNames(DirectoryWith(existing).names, NewNames(filled), NewNames(edited));
    QCOMPARE(Described(names), merged);
    // Names of the file keep their place in it, edited ones too.
    for (const Name& name : names)
        QCOMPARE(name.begin < 0, name.line == 0);
}

// Three names in a file, not in code order, plus two filled ones: the new ones go after them.
void TestQetFiles::mergedFile()
{
    const qet::NamesFile file = DirectoryWith("        <name lang=\"zn\">开关</name>\n"
                                              "        <name lang=\"en\">Switch</name>\n"
                                              "        <name lang=\"de\">Schalter</name>\n");
    // MergeNames returns its list sorted by code, yet the bytes below keep zn, en, de. The place
    // of an old name thus comes from where it was read, not from its index in the list. The two
    // new ones were given as fr, cs and come out as cs, fr.
    const QList<Name> names = qet::MergeNames(file.names, NewNames("fr=Interrupteur|cs=Spínač"));
    QCOMPARE(qet::SavedBytes(file, names).value(),
        QByteArray("<qet-directory>\n"
                   "    <names>\n"
                   "        <name lang=\"zn\">开关</name>\n"
                   "        <name lang=\"en\">Switch</name>\n"
                   "        <name lang=\"de\">Schalter</name>\n"
                   "        <name lang=\"cs\">Spínač</name>\n"
                   "        <name lang=\"fr\">Interrupteur</name>\n"
                   "    </names>\n"
                   "</qet-directory>\n"));
}

void TestQetFiles::elements_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QByteArray>("expected");

    // Expected bytes start from the same fixture the test reads, so an edit to a fixture does not
    // need its full text repeated here.
    const auto bytes = [](const char* file) { return ReadBytes(kElements + file); };
    QTest::newRow("real element, unchanged") << "corner.elmt" << QString() << bytes("corner.elmt");
    // Each anchor is the name with the next higher code: he goes before hr and id before it. The
    // input gives them the other way round.
    QTest::newRow("real element, two new languages, in code order")
        << "corner.elmt"
        << "id=Sudut|he=פינה"
        << Inserted(bytes("corner.elmt"),
               { { "        <name lang=\"hr\">", "        <name lang=\"he\">פינה</name>\n" },
                   { "        <name lang=\"it\">", "        <name lang=\"id\">Sudut</name>\n" } });
    // Written by an older QElectroTech, in hash order: new names go at the end.
    QTest::newRow("real element, names unsorted")
        << "terre.elmt"
        << "zh=接地|ca=Terra"
        << Inserted(bytes("terre.elmt"),
               { { "    </names>", "        <name lang=\"ca\">Terra</name>\n" },
                   { "    </names>", "        <name lang=\"zh\">接地</name>\n" } });
    // New lines have to take over the file's CR LF. The code cs sorts before de and gets a place
    // at the front, while it sorts after the names there and goes before the end tag.
    QTest::newRow("CR LF and a declaration")
        << "crlf.elmt"
        << "it=Interruttore|cs=Spínač"
        << Inserted(bytes("crlf.elmt"),
               { { "        <name lang=\"de\">", "        <name lang=\"cs\">Spínač</name>\r\n" },
                   { "    </names>", "        <name lang=\"it\">Interruttore</name>\r\n" } });
    // An empty tag has no inside to insert into, so this is a case where an existing line is
    // replaced: it becomes a start tag, the names and an end tag. The names stand 8 blanks in,
    // twice the 4 of the block.
    QTest::newRow("self-closing <names/>") << "self_closing.elmt"
                                           << "fr=Lampe|en=Lamp"
                                           << bytes("self_closing.elmt")
                                                  .replace("    <names/>\n",
                                                      "    <names>\n"
                                                      "        <name lang=\"en\">Lamp</name>\n"
                                                      "        <name lang=\"fr\">Lampe</name>\n"
                                                      "    </names>\n");
    // The anchors show 3 blanks before the names and 2 before the end tag. New lines copy the 3
    // and not a fixed width. The code de goes before fr, and ru to the end.
    QTest::newRow("odd indentation: new lines take the most common one")
        << "odd_indent.elmt"
        << "de=Lampe|ru=Лампа"
        << Inserted(bytes("odd_indent.elmt"),
               { { "   <name lang=\"fr\">", "   <name lang=\"de\">Lampe</name>\n" },
                   { "  </names>", "   <name lang=\"ru\">Лампа</name>\n" } });
    // With a byte-order mark and multi-byte characters ahead of the block, a position counted in
    // characters would fall short of the one in bytes, and the line would land in the middle of
    // other text.
    QTest::newRow("tabs, byte-order mark and multi-byte text before the block")
        << "tabs_bom.elmt"
        << "de=Widerstand"
        << Inserted(bytes("tabs_bom.elmt"),
               { { "\t\t<name lang=\"en\">", "\t\t<name lang=\"de\">Widerstand</name>\n" } });
    // The name for fr goes directly before the comment and not at the end of the block, so the
    // comment is left whole and stays below it.
    QTest::newRow("a comment in the block stays")
        << "comment_in_names.elmt"
        << "fr=Diode|de=Diode"
        << Inserted(bytes("comment_in_names.elmt"),
               { { "        <name lang=\"en\">", "        <name lang=\"de\">Diode</name>\n" },
                   { "        <!--", "        <name lang=\"fr\">Diode</name>\n" } });
}

// Only new lines go into the <names> block; every other byte stays.
void TestQetFiles::elements()
{
    QFETCH(QString, file);
    QFETCH(QString, filled);
    QFETCH(QByteArray, expected);

    const qet::NamesFile read = Read(kElements + file);
    QCOMPARE(read.kind, qet::FileKind::Element);
    // Without a third argument nothing is edited, so each old name keeps its text and only the
    // codes not yet present add lines.
    const QList<Name> names = qet::MergeNames(read.names, NewNames(filled));
    const Result<QByteArray> saved = qet::SavedBytes(read, names);
    QVERIFY2(saved.ok(), Why(saved).constData());
    QCOMPARE(saved.value(), expected);
}

// The messages are beginnings, without the fixture folder. The test puts the folder in front and
// lets any further text follow.
void TestQetFiles::elementFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no <names> block")
        << "no_names.elmt"
        << "no_names.elmt: the element has no <names> block; nothing was written";
    QTest::newRow("the names on one line")
        << "one_line.elmt"
        << "one_line.elmt, line 3: the name shares its line with other markup";
    QTest::newRow("not UTF-8") << "latin1.elmt"
                               << "latin1.elmt: its encoding is ISO-8859-1";
}

// The element is read, but writing it back is refused with a clear reason.
void TestQetFiles::elementFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    // Read ends the run if parsing fails, so reaching the next statement already shows that the
    // file can be read, and the refusal below belongs to the save.
    const qet::NamesFile read = Read(kElements + file);
    const Result<QByteArray> saved
        = qet::SavedBytes(read, qet::MergeNames(read.names, NewNames("nl=Iets")));
    QVERIFY(!saved.ok());
    QCOMPARE(saved.failure().kind, Failure::Kind::Invalid);
    QVERIFY2(
        saved.failure().detail.startsWith(kElements + message), qPrintable(saved.failure().detail));
}

// An element is read only up to </names>: what follows is neither parsed nor checked.
void TestQetFiles::elementReadStopsAfterNames()
{
    const qet::NamesFile read = Read(kElements + "broken_after_names.elmt");
    QCOMPARE(Described(read.names), QStringList { "en=Relay" });
    QCOMPARE(read.names.first().line, 3);
    QCOMPARE(read.block->line, 2);

    // The same fixture that elementFailures refuses to save is decoded correctly here, accent
    // included. The encoding hinders only writing in place, not reading.
    const qet::NamesFile latin1 = Read(kElements + "latin1.elmt");
    QCOMPARE(Described(latin1.names), QStringList { "fr=Bobine à noyau" });
}

// These rows serve undoRoundTrip as well, so a new one is also written to disk, journalled and
// undone, provided it has an English name to translate from.
void TestQetFiles::minimalWrite_data()
{
    QTest::addColumn<QString>("file"); // its name: qet_directory or an element's
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray plain = "<qet-directory>\n"
                             "    <names>\n"
                             "        <name lang=\"de\">Schalter</name>\n"
                             "        <name lang=\"en\">Switch</name>\n"
                             "    </names>\n"
                             "</qet-directory>\n";
    // Fits the inputs with LF line ends and 8 blanks of indentation whose names are de and en in
    // that order: cs sorts before de, and fr after en, which puts it right before the end tag.
    // Inputs with other indentation or line ends need insertions of their own.
    const QList<Insertion> csFr {
        { "        <name lang=\"de\">", "        <name lang=\"cs\">Spínač</name>\n" },
        { "    </names>", "        <name lang=\"fr\">Interrupteur</name>\n" },
    };
    const QString csFrNames = "fr=Interrupteur|cs=Spínač";

    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + plain;
    QTest::newRow("XML declaration")
        << "qet_directory" << declaration << csFrNames << Inserted(declaration, csFr);

    const QByteArray comments = "<!-- named by hand -->\n"
                                "<qet-directory>\n"
                                "    <!-- the names -->\n"
                                "    <names>\n"
                                "        <name lang=\"de\">Schalter</name>\n"
                                "        <name lang=\"en\">Switch</name>\n"
                                "        <!-- nl to come -->\n"
                                "    </names>\n"
                                "</qet-directory>\n";
    // The name for fr follows en, the last name that sorts before it, so it comes ahead of the
    // closing comment and not after it. This is why the second insertion of csFr does not fit
    // here.
    QTest::newRow("comments, before the root and in the block")
        << "qet_directory" << comments << csFrNames
        << Inserted(comments,
               { csFr.first(),
                   { "        <!-- nl", "        <name lang=\"fr\">Interrupteur</name>\n" } });

    const QByteArray sibling = "<qet-directory>\n"
                               "    <names>\n"
                               "        <name lang=\"de\">Schalter</name>\n"
                               "        <name lang=\"en\">Switch</name>\n"
                               "    </names>\n"
                               "    <note>keep me</note>\n"
                               "</qet-directory>\n";
    QTest::newRow("a sibling element")
        << "qet_directory" << sibling << csFrNames << Inserted(sibling, csFr);

    const QByteArray tabs = "<qet-directory>\n"
                            "\t<names>\n"
                            "\t\t<name lang=\"de\">Schalter</name>\n"
                            "\t\t<name lang=\"en\">Switch</name>\n"
                            "\t</names>\n"
                            "</qet-directory>\n";
    QTest::newRow("tabs")
        << "qet_directory" << tabs << csFrNames
        << Inserted(tabs,
               { { "\t\t<name lang=\"de\">", "\t\t<name lang=\"cs\">Spínač</name>\n" },
                   { "\t</names>", "\t\t<name lang=\"fr\">Interrupteur</name>\n" } });

    // Made from the plain text by replacement, so the two inputs differ in their line ends and in
    // nothing else.
    QByteArray crlf = plain;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CR LF")
        << "qet_directory" << crlf << csFrNames
        << Inserted(crlf,
               { { "        <name lang=\"de\">", "        <name lang=\"cs\">Spínač</name>\r\n" },
                   { "    </names>", "        <name lang=\"fr\">Interrupteur</name>\r\n" } });

    // The blanks around the German name must survive although QDomQetDirectory, the reference
    // writer, would trim them. Saving in place leaves alone the text of names that were not
    // edited.
    QByteArray blanks = plain;
    blanks.replace(">Schalter<", ">  Blanks around  <");
    QTest::newRow("blanks in a name")
        << "qet_directory" << blanks << csFrNames << Inserted(blanks, csFr);

    const QByteArray unsorted = "<qet-directory>\n"
                                "    <names>\n"
                                "        <name lang=\"fr\">Interrupteur</name>\n"
                                "        <name lang=\"en\">Switch</name>\n"
                                "    </names>\n"
                                "</qet-directory>\n";
    // With fr before en there is no place that would keep the block sorted, so the new names are
    // not slotted in between. They go to the end, sorted among themselves: cs, then de.
    QTest::newRow("an unsorted block: at its end, in code order")
        << "qet_directory" << unsorted << "de=Schalter|cs=Spínač"
        << Inserted(unsorted,
               { { "    </names>", "        <name lang=\"cs\">Spínač</name>\n" },
                   { "    </names>", "        <name lang=\"de\">Schalter</name>\n" } });

    const QByteArray trailing = plain + "    ";
    QTest::newRow("bytes after the root")
        << "qet_directory" << trailing << csFrNames << Inserted(trailing, csFr);

    // Three of the four names are indented by 8 blanks and one by 9, so new lines get 8. The
    // blanks after the German end tag and the break inside the French name test that a line is
    // inserted at a line's start and not inside a name that runs on.
    const QByteArray odd = "<qet-directory>\n"
                           "    <names>\n"
                           "        <name lang=\"de\">Schalter</name>  \n"
                           "         <name lang=\"en\">Switch</name>\n"
                           "        <name lang=\"fr\">les \n"
                           "tubes</name>\n"
                           "        <name lang=\"it\">Interruttore</name>\n"
                           "    </names>\n"
                           "</qet-directory>";
    // The codes are still in order, de, en, fr, it, in spite of the odd layout. So es goes between
    // en and fr, and nl after it.
    QTest::newRow("a name over two lines, odd indentation, no final newline")
        << "qet_directory" << odd << "nl=Schakelaar|es=Interruptor"
        << Inserted(odd,
               { { "        <name lang=\"fr\">", "        <name lang=\"es\">Interruptor</name>\n" },
                   { "    </names>", "        <name lang=\"nl\">Schakelaar</name>\n" } });

    const QByteArray empty = "<qet-directory>\n    <names/>\n</qet-directory>\n";
    // Neither this row nor the next has an English name, so undoRoundTrip skips them both.
    QTest::newRow("an empty <names/>")
        << "qet_directory" << empty << "fr=Interrupteur|de=Schalter"
        << QByteArray("<qet-directory>\n"
                      "    <names>\n"
                      "        <name lang=\"de\">Schalter</name>\n"
                      "        <name lang=\"fr\">Interrupteur</name>\n"
                      "    </names>\n"
                      "</qet-directory>\n");
    // With no name line to copy from, the indentation has to come from the block's own: one tab
    // there gives two for each name. The line ends follow the file's CR LF.
    const QByteArray emptyPair
        = "<qet-directory>\r\n\t<names>\r\n\t</names>\r\n</qet-directory>\r\n";
    QTest::newRow("an empty block, tabs and CR LF")
        << "qet_directory" << emptyPair << "fr=Interrupteur|de=Schalter"
        << Inserted(emptyPair,
               { { "\t</names>", "\t\t<name lang=\"de\">Schalter</name>\r\n" },
                   { "\t</names>", "\t\t<name lang=\"fr\">Interrupteur</name>\r\n" } });

    // The rest of the element is there to be left alone, above all the escaped ampersand, which
    // would change if the file were parsed and written out anew. Nesting is by 2 blanks here, so
    // names stand 4 in.
    const QByteArray element = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<definition type=\"element\" version=\"0.100.0\">\n"
                               "  <uuid uuid=\"{00000000-0000-4000-8000-000000000009}\"/>\n"
                               "  <names>\n"
                               "    <name lang=\"de\">Schalter</name>\n"
                               "    <name lang=\"en\">Switch</name>\n"
                               "  </names>\n"
                               "  <informations>names &amp; more</informations>\n"
                               "  <description>\n"
                               "    <line x1=\"-10\" y1=\"0\" x2=\"10\" y2=\"0\"/>\n"
                               "  </description>\n"
                               "</definition>\n";
    QTest::newRow("an element")
        << "switch.elmt" << element << csFrNames
        << Inserted(element,
               { { "    <name lang=\"de\">", "    <name lang=\"cs\">Spínač</name>\n" },
                   { "  </names>", "    <name lang=\"fr\">Interrupteur</name>\n" } });
}

// Read, filled with two languages, written: the input plus exactly the new lines.
void TestQetFiles::minimalWrite()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, filled);
    QFETCH(QByteArray, expected);
    const Result<qet::NamesFile> read = qet::ParseNamesFile(bytes, file);
    QVERIFY2(read.ok(), Why(read).constData());
    // Merging and saving work on the parsed bytes in memory, without a file on disk. The undo test
    // takes the same rows through real files.
    const Result<QByteArray> saved
        = qet::SavedBytes(read.value(), qet::MergeNames(read.value().names, NewNames(filled)));
    QVERIFY2(saved.ok(), Why(saved).constData());
    QCOMPARE(saved.value(), expected);
    // And saving it again as it is changes nothing.
    const Result<qet::NamesFile> again = qet::ParseNamesFile(saved.value(), file);
    QVERIFY2(again.ok(), Why(again).constData());
    // The saved bytes are parsed afresh, so this also shows that they are well formed and that the
    // new lines are now treated as names of the file like the others.
    QCOMPARE(qet::SavedBytes(again.value(), again.value().names).value(), expected);
}

// Shares the table, so the expected bytes of a fill written through WriteProposals are the same as
// those of a direct merge and save.
void TestQetFiles::undoRoundTrip_data() { minimalWrite_data(); }

// The same files through the fill's write, with its journal, and back through undo.
void TestQetFiles::undoRoundTrip()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, filled);
    QFETCH(QByteArray, expected);
    const qet::NamesFile read = qet::ParseNamesFile(bytes, file).value();
    // Each proposal carries the text it was translated from, here the English one. Rows with an
    // empty block have none and are skipped rather than failed.
    const Name* source = qet::FindName(read.names, "en");
    if (!source)
        QSKIP("a fill needs a name to translate from");

    QTemporaryDir dir;
    const QString path = dir.filePath("folder/" + file);
    WriteBytes(path, bytes);
    QList<qet::Proposal> proposals;
    // All the proposals name the same path, although each stands for one language. They must end
    // up in a single write of the file, which the count of 1 below checks.
    for (const Name& name : NewNames(filled))
        proposals.append({ path, name.code, source->text.trimmed(), name.text,
            qet::ProposalOrigin::Service, QString(), true });
    qet::WriteOptions options;
    // The journal lies in the temporary folder, apart from any other fill, and goes away with it.
    // UndoLastFill gets the same folder, so the last fill it finds there is the one just made.
    options.journalFolder = dir.filePath("journal");
    const qet::WriteRun written = qet::WriteProposals(proposals, options);
    QVERIFY2(written.refused.isEmpty(), qPrintable(written.refused.value(0).reason));
    QCOMPARE(written.written.size(), 1);
    // The file on disk is read again instead of trusting the report in written, and has to match
    // what a save in memory gives.
    QCOMPARE(ReadBytes(path), expected);

    const qet::UndoRun undone = qet::UndoLastFill(options.journalFolder);
    QVERIFY(!undone.failure);
    QCOMPARE(undone.restored, QStringList { path });
    // Undo must bring back the exact bytes: CR LF, blanks after the root and a missing final
    // newline included, not merely the same names.
    QCOMPARE(ReadBytes(path), bytes);
}

// Each row gives either names to fill in or a name to edit, and the other column stays empty. The
// reasons leave out the path in front and the closing "; nothing was written", which the test
// checks separately.
void TestQetFiles::refusedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("reason"); // after "PATH, line N: "

    const auto directory = [](const QByteArray& inner) {
        return "<qet-directory>\n" + inner + "</qet-directory>\n";
    };
    QTest::newRow("two <names> blocks")
        << directory("    <names>\n        <name lang=\"en\">Switch</name>\n    </names>\n"
                     "    <names>\n        <name lang=\"fr\">Interrupteur</name>\n    </names>\n")
        << "de=Schalter" << QString()
        << "line 5: a second <names> block, whose names QElectroTech reads too";
    QTest::newRow("a name in CDATA")
        << directory("    <names>\n        <name lang=\"en\"><![CDATA[Switch & plug]]></name>\n"
                     "    </names>\n")
        << "de=Schalter" << QString() << "line 3: the <names> block holds CDATA";
    QTest::newRow("the block on one line")
        << directory("    <names><name lang=\"en\">Switch</name></names>\n") << "de=Schalter"
        << QString() << "line 2: the name shares its line with other markup";
    QTest::newRow("two names on a line")
        << directory("    <names>\n        <name lang=\"en\">Switch</name> <name "
                     "lang=\"fr\">Interrupteur</name>\n    </names>\n")
        << "de=Schalter" << QString() << "line 3: the name shares its line with other markup";
    // The new name would have to go between </name> and </names>, where no line starts. Making
    // room would mean changing an existing line.
    QTest::newRow("a name spread over the end tag's line")
        << directory("    <names>\n        <name lang=\"en\">Switch</name></names>\n")
        << "de=Schalter" << QString() << "line 3: the name shares its line with other markup";
    QTest::newRow("<names/> behind other markup")
        << QByteArray("<qet-directory><names/></qet-directory>\n") << "de=Schalter" << QString()
        << "line 1: <names> shares its line with other markup";
    // With no block there is no line to point at, so this reason does not start with a line
    // number. The test picks a different separator for it.
    QTest::newRow("no <names> at all") << directory("    <note>none</note>\n") << "de=Schalter"
                                       << QString() << "the file has no <names> block";
    // Replacing the content would throw away the inner element, so the edit is refused. This row
    // has no filled names, so the test ends before its second half.
    QTest::newRow("an edited name holding an element")
        << directory("    <names>\n        <name lang=\"en\">Switch <b>A</b></name>\n"
                     "    </names>\n")
        << QString() << "en=Switch B"
        << "line 3: the name for \"en\" holds more than text";
}

// A block that cannot take the change in place is refused with the reason, and the file stays.
void TestQetFiles::refusedBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, filled);
    QFETCH(QString, edited);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("qet_directory");
    WriteBytes(path, bytes);
    const qet::NamesFile read = Read(path);
    const Result<QByteArray> saved
        = qet::SavedBytes(read, qet::MergeNames(read.names, NewNames(filled), NewNames(edited)));
    QVERIFY(!saved.ok());
    QCOMPARE(saved.failure().kind, Failure::Kind::Invalid);
    const QString separator = reason.startsWith("line ") ? ", " : ": ";
    QVERIFY2(saved.failure().detail.startsWith(path + separator + reason),
        qPrintable(saved.failure().detail));
    QVERIFY2(saved.failure().detail.endsWith("; nothing was written"),
        qPrintable(saved.failure().detail));

    // The fill refuses it too, and writes nothing.
    const Name* source = qet::FindName(read.names, "en");
    // The fill needs both something to add and an English source. The edit row lacks the first,
    // while the rows with no block and with an empty block behind the root tag lack the second.
    if (filled.isEmpty() || !source)
        return;
    QList<qet::Proposal> proposals;
    for (const Name& name : NewNames(filled))
        proposals.append({ path, name.code, source->text.trimmed(), name.text,
            qet::ProposalOrigin::Service, QString(), true });
    qet::WriteOptions options;
    options.journalFolder = dir.filePath("journal");
    const qet::WriteRun written = qet::WriteProposals(proposals, options);
    QCOMPARE(written.written.size(), 0);
    QCOMPARE(written.refused.size(), 1);
    // Both ways of writing must give the user the same words, so the fill has to pass on the
    // reason from SavedBytes unchanged.
    QCOMPARE(written.refused.first().reason, saved.failure().detail);
    // No journal may be left behind, or a later undo could pick up a fill that changed nothing.
    QVERIFY(written.journal.isEmpty());
    QCOMPARE(ReadBytes(path), bytes);
}

void TestQetFiles::editChangesOnlyText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QByteArray>("expected");

    // The fr name runs over two lines and the en one holds an escaped ampersand, so a name's raw
    // bytes are longer than its text or more than one line.
    const QByteArray crlf = "<qet-directory>\r\n"
                            "    <names>\r\n"
                            "        <name lang=\"de\">  Blanks around  </name>\r\n"
                            "        <name lang=\"en\">Gestion d'immeubles &amp; co</name>\r\n"
                            "        <name lang=\"fr\">les \r\ntubes</name>\r\n"
                            "    </names>\r\n"
                            "</qet-directory>\r\n";
    // Only the characters that text must escape are escaped: < and & become references, while >
    // stays as it is. The apostrophe of the old text goes with the rest of it.
    QTest::newRow("markup characters escaped")
        << crlf << "en=Building <management> & co" << QString()
        << QByteArray(crlf).replace(
               ">Gestion d'immeubles &amp; co<", ">Building &lt;management> &amp; co<");
    QTest::newRow("a name over two lines")
        << crlf << "fr=Les tubes" << QString()
        << QByteArray(crlf).replace(">les \r\ntubes<", ">Les tubes<");
    // Both kinds of change in one save. The edit cuts 17 bytes of text to 6, so what follows moves
    // up by 11. The new line must still land right before the end tag, although its place was
    // found in the bytes as read.
    QTest::newRow("an edit and a new name")
        << crlf << "de=Blanks"
        << "it=Spazi"
        << Inserted(QByteArray(crlf).replace(">  Blanks around  <", ">Blanks<"),
               { { "    </names>", "        <name lang=\"it\">Spazi</name>\r\n" } });
    const QByteArray empty
        = "<qet-directory>\n    <names>\n        <name lang=\"de\"></name>\n"
          "        <name lang=\"en\">Plug</name>\n    </names>\n</qet-directory>\n";
    // The text to replace is zero bytes long here, so its position alone has to say where the new
    // text goes.
    QTest::newRow("an empty name gets its text")
        << empty << "de=Stecker" << QString()
        << QByteArray(empty).replace(
               "<name lang=\"de\"></name>", "<name lang=\"de\">Stecker</name>");
}

// An edited name changes only its text; the other bytes of the file stay.
void TestQetFiles::editChangesOnlyText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, edited);
    QFETCH(QString, filled);
    QFETCH(QByteArray, expected);
    const qet::NamesFile read = qet::ParseNamesFile(bytes, "qet_directory").value();
    const QList<Name> names = qet::MergeNames(read.names, NewNames(filled), NewNames(edited));
    const Result<QByteArray> saved = qet::SavedBytes(read, names);
    QVERIFY2(saved.ok(), Why(saved).constData());
    QCOMPARE(saved.value(), expected);
}

// The rows vary where 20000 dots of filler stand: after the names, before them, or inside a
// qet_directory's block. Only the first of these may give a partial read.
void TestQetFiles::headOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    const QByteArray corner = ReadBytes(kElements + "corner.elmt");
    const QByteArray filler = "    <!--" + QByteArray(20000, '.') + "-->\n";
    QByteArray bigAfter = corner;
    bigAfter.replace("    </description>", filler + "    </description>");
    QByteArray bigBefore = corner;
    // With the filler in front, the names lie so far down that the read goes on to the end of the
    // file. The result then counts as complete and may be saved.
    bigBefore.replace("    <uuid", filler + "    <uuid");
    QByteArray bigDirectory = ReadBytes(kDirectories + "50_pneumatic__qet_directory");
    bigDirectory.replace("    </names>", filler + "    </names>");
    QTest::newRow("small element: all of it") << corner << true;
    QTest::newRow("large element: its head") << bigAfter << false;
    QTest::newRow("large element, names far down: all of it") << bigBefore << true;
    QTest::newRow("large qet_directory: all of it") << bigDirectory << true;
}

// Looking at names reads an element only as far as its names; writing needs all of it.
void TestQetFiles::headOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QTemporaryDir dir;
    QFile out(dir.filePath("x.elmt"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing writes out what QFile still buffers. Without it, the reads below could find a
    // shorter file.
    out.close();

    const Result<qet::NamesFile> head
        = qet::ReadNamesFile(out.fileName(), qet::ReadScope::NamesOnly);
    QVERIFY2(head.ok(), Why(head).constData());
    // Read asks for no scope, so this also checks that the default is the whole file. All later
    // comparisons take it as the measure.
    const qet::NamesFile whole = Read(out.fileName());
    QVERIFY(whole.complete);
    QCOMPARE(whole.bytes, bytes);
    QCOMPARE(head.value().complete, complete);
    QCOMPARE(head.value().bytes.size() < bytes.size(), !complete);
    // A partial read must be an unaltered beginning of the file, so that positions found in it
    // hold for the whole file too.
    QVERIFY(bytes.startsWith(head.value().bytes));
    QCOMPARE(Described(head.value().names), Described(whole.names));
    // Makes sure that the comparison above did not just find two empty lists equal.
    QCOMPARE(head.value().names.size() > 20, true);

    // Saving from a partial read would drop the part that was not read, so it must fail, even
    // though the names themselves are unchanged.
    const Result<QByteArray> saved = qet::SavedBytes(head.value(), head.value().names);
    QCOMPARE(saved.ok(), complete);
    if (complete)
        QCOMPARE(saved.value(), qet::SavedBytes(whole, whole.names).value());
}

// XML 1.0 has no way to carry U+0001, not even as a character reference, so such a name must stop
// the save. The directory and the element are both tried. In the literal the z also ends the hex
// escape, which would swallow a following hex digit.
void TestQetFiles::unsafeNamesAreRefused()
{
    for (const QString& path :
        { kDirectories + "10_electric__qet_directory", kElements + "corner.elmt" }) {
        const qet::NamesFile read = Read(path);
        const Result<QByteArray> saved
            = qet::SavedBytes(read, qet::MergeNames(read.names, { NewName("he", "a\x01z") }));
        QVERIFY(!saved.ok());
        QVERIFY(saved.failure().detail.contains("XML 1.0"));
    }
}

void TestQetFiles::checks_data()
{
    // Rows hold files already parsed, which is why NamesFile is declared as a metatype. A broken
    // input therefore ends the run while the table is still being built.
    QTest::addColumn<qet::NamesFile>("file");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("options"); // languages;sourceCode;sourceText;all[;sortPrefix]
    QTest::addColumn<QStringList>("problems");

    const auto fixture = [](const char* name) { return Read(kDirectories + name); };
    QTest::newRow("clean file") << fixture("20_logic__2020_flow_chart__qet_directory") << QString()
                                << QString() << QStringList();
    QTest::newRow("one-letter code, dropped by QElectroTech") << fixture(
        "10_electric__20_manufacturers_articles__pilz__09_safety_modules__mypnoz__layout"
        "__qet_directory") << QString() << QString() << QStringList { "3|invalid code|C|warning" };
    QTest::newRow("zn: kept, but no language")
        << fixture("10_electric__qet_directory") << QString() << QString()
        << QStringList { "17|invalid code|zn|warning" };
    QTest::newRow("cn: no language; ch (Chamorro) and sv are; no is not QElectroTech's")
        << fixture("10_electric__20_manufacturers_articles__wago__qet_directory") << QString()
        << QString() << QStringList { "4|invalid code|cn|warning", "13|invalid code|no|warning" };
    // Only de is reported: en is the text compared with, en_GB is English too, and the Korean name
    // has the same letters with more behind them.
    QTest::newRow("names copied from English, in a check of the file")
        << DirectoryWith("        <name lang=\"de\">SPS</name>\n"
                         "        <name lang=\"en\">SPS</name>\n"
                         "        <name lang=\"en_GB\">SPS</name>\n"
                         "        <name lang=\"ko\">SPS 제어기</name>\n")
        << QString() << ";;;all" << QStringList { "3|name equals English|de|warning" };
    QTest::newRow("existing copies are not a save's business")
        << DirectoryWith("        <name lang=\"de\">SPS</name>\n"
                         "        <name lang=\"en\">SPS</name>\n")
        << QString() << QString() << QStringList();
    QTest::newRow("new names equal to English or to the source text")
        << DirectoryWith("        <name lang=\"en\">Switch</name>\n"
                         "        <name lang=\"fr\">Interrupteur</name>\n")
        << "de=switch|it=Interrupteur|nl=Schakelaar"
        << ";fr;Interrupteur;"
        << QStringList { "0|name equals English|de|warning", "0|name equals English|it|warning" };
    // The last name has no lang attribute at all. It is read as an empty code, so the expected
    // entry has nothing between its bars.
    QTest::newRow("codes: region with a hyphen, upper case, unknown region, empty")
        << DirectoryWith("        <name lang=\"pt-BR\">a</name>\n"
                         "        <name lang=\"EN\">b</name>\n"
                         "        <name lang=\"pt_XX\">c</name>\n"
                         "        <name lang=\"pt_br\">d</name>\n"
                         "        <name>e</name>\n")
        << QString() << QString()
        << QStringList { "3|invalid code|pt-BR|warning", "4|invalid code|EN|warning",
               "5|invalid code|pt_XX|warning", "6|invalid code|pt_br|warning",
               "7|invalid code||warning" };
    QTest::newRow("the same code twice")
        << DirectoryWith("        <name lang=\"de\">Erste</name>\n"
                         "        <name lang=\"en\">First</name>\n"
                         "        <name lang=\"de\">Zweite</name>\n")
        << QString() << QString() << QStringList { "5|duplicate code|de|warning" };
    // The no-break space at the end of "Plug" counts as a blank, though it looks like part of the
    // text. A break between two words is not at an end and goes unreported.
    QTest::newRow("blanks at the ends; a line break inside is fine")
        << DirectoryWith("        <name lang=\"de\"> Stecker</name>\n"
                         "        <name lang=\"en\">Plug\u00a0</name>\n"
                         "        <name lang=\"fr\">les \ntubes</name>\n")
        << QString() << QString()
        << QStringList { "3|blanks at the ends|de|warning", "4|blanks at the ends|en|warning" };
    // A lone half of a surrogate pair cannot be written in a string literal, so it is added as a
    // QChar, as is U+FFFE. This is the one group in the table with severity refused.
    QTest::newRow("not XML-safe: control character, lone surrogate, U+FFFE")
        << DirectoryWith("        <name lang=\"en\">Plug</name>\n")
        << QString("de=a\x01|fr=b") + QChar(0xD800) + "|it=c" + QChar(0xFFFE) << QString()
        << QStringList { "0|name not XML-safe|de|refused", "0|name not XML-safe|fr|refused",
               "0|name not XML-safe|it|refused" };
    // Blanks around the underscore do not hide the prefix, so "10 _ Électrique" is caught. But
    // "100_" is a different number, and "10_" at the end of a name is no prefix. The Chinese name
    // starts with it too, but it was read from the file.
    QTest::newRow("new names with the folder's sort prefix; the file's own are left")
        << DirectoryWith("        <name lang=\"en\">Electric</name>\n"
                         "        <name lang=\"zh\">10_电气</name>\n")
        << "de=10_Elektrik|fr=10 _ Électrique|it=100_Elettrica|nl=Elektrisch 10_"
        << ";en;Electric;all;10_"
        << QStringList { "0|sort prefix in name|de|warning", "0|sort prefix in name|fr|warning" };
    QTest::newRow("missing languages")
        << DirectoryWith("        <name lang=\"de\">Stecker</name>\n"
                         "        <name lang=\"zn\">插头</name>\n")
        << QString() << "cs,de,en,fr;;;"
        << QStringList { "4|invalid code|zn|warning", "2|missing languages||notice" };
}

// Each kind of problem, at its line, with the kind's stable name.
void TestQetFiles::checks()
{
    QFETCH(qet::NamesFile, file);
    QFETCH(QString, added);
    QFETCH(QString, options);
    QFETCH(QStringList, problems);

    qet::CheckOptions check;
    const QStringList parts = options.split(u';');
    // An empty options string splits into one part, so such rows run with the defaults of
    // CheckOptions. The sort prefix is an optional fifth part: value(4) gives an empty string
    // where it is absent, while at(4) would assert.
    if (parts.size() >= 4) {
        check.languages = parts.at(0).split(u',', Qt::SkipEmptyParts);
        check.sourceCode = parts.at(1);
        check.sourceText = parts.at(2);
        check.existingEqualsEnglish = parts.at(3) == u"all";
        check.sortPrefix = parts.value(4);
    }
    check.blockLine = file.block ? file.block->line : 0;
    // The added names join the list as they are, without MergeNames, so that blanks or control
    // characters reach the checks unchanged.
    QList<Name> names = file.names;
    names += NewNames(added);

    const QList<qet::Problem> found = qet::CheckNames(names, check);
    QStringList got;
    for (const qet::Problem& problem : found) {
        // The last three values go in with a single arg call, so a percent sign in a code cannot
        // be mistaken for another place marker.
        got.append(
            QStringLiteral("%1|%2|%3|%4")
                .arg(problem.line)
                .arg(qet::KindName(problem.kind), problem.code, SeverityName(problem.severity)));
        QVERIFY(!problem.detail.isEmpty());
    }
    // This compares order and count as well, so a problem reported twice or out of turn fails the
    // row.
    QCOMPARE(got, problems);
    const bool refused = std::any_of(found.begin(), found.end(),
        [](const qet::Problem& problem) { return problem.severity == qet::Severity::Refused; });
    QCOMPARE(refused, problems.join(u' ').contains(u"refused"));
}

void TestQetFiles::codeRenames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("planned"); // from>to, or from>to: the clash
    QTest::addColumn<QByteArray>("renamed"); // the bytes after the renames; empty: refused
    // Set only where RenameCodes must fail. A row with both this and the renamed bytes empty
    // expects success with the bytes unchanged, which happens when each planned rename has a
    // clash.
    QTest::addColumn<QString>("refusal");

    const auto directory = [](const QByteArray& names) {
        return "<qet-directory>\n    <names>\n" + names + "    </names>\n</qet-directory>\n";
    };
    // The new codes differ in length: be to nl_BE adds 3 bytes and C to en adds 1. So the later
    // names move by up to 4 bytes, and each replacement must land right in spite of the ones
    // before it.
    QTest::newRow("every known mistake, each free")
        << directory("        <name lang=\"be\">Kleppen</name>\n"
                     "        <name lang=\"C\">Valves</name>\n"
                     "        <name lang=\"no\">Ventiler</name>\n"
                     "        <name lang=\"zn\">\xe9\x98\x80\xe9\x97\xa8</name>\n")
        << QStringList { "be>nl_BE", "C>en", "no>nb", "zn>zh" }
        << directory("        <name lang=\"nl_BE\">Kleppen</name>\n"
                     "        <name lang=\"en\">Valves</name>\n"
                     "        <name lang=\"nb\">Ventiler</name>\n"
                     "        <name lang=\"zh\">\xe9\x98\x80\xe9\x97\xa8</name>\n")
        << QString();
    // The attribute x also has the value zn and stands first, so searching the tag for the old
    // code would change the wrong one. The blanks around the equals sign and the single quotes
    // must stay as they are.
    QTest::newRow("only the value changes: quotes, blanks, attributes, tabs, CR LF")
        << QByteArray("<?xml version=\"1.0\"?>\r\n<!-- kept -->\r\n<qet-directory>\r\n\t<names>\r\n"
                      "\t\t<name x=\"zn\" lang = 'zn' >\xe9\x98\x80 </name>\r\n"
                      "\t\t<name lang=\"en\">Valves</name>\r\n\t</names>\r\n</qet-directory>  ")
        << QStringList { "zn>zh" }
        << QByteArray("<?xml version=\"1.0\"?>\r\n<!-- kept -->\r\n<qet-directory>\r\n\t<names>\r\n"
                      "\t\t<name x=\"zn\" lang = 'zh' >\xe9\x98\x80 </name>\r\n"
                      "\t\t<name lang=\"en\">Valves</name>\r\n\t</names>\r\n</qet-directory>  ")
        << QString();
    QTest::newRow("a name without text")
        << directory("        <name lang=\"cn\"/>\n") << QStringList { "cn>zh" }
        << directory("        <name lang=\"zh\"/>\n") << QString();
    // Renaming would leave two names for zh. The rename is therefore still planned, but with its
    // clash noted, and the file stays as it is.
    QTest::newRow("the code meant is there: nothing to do")
        << directory("        <name lang=\"zh\">A</name>\n        <name lang=\"zn\">B</name>\n")
        << QStringList { "zn>zh: \"zh\" is already there" } << QByteArray() << QString();
    // Both codes mean zh, but only one can become it. The plan goes in file order, so zn takes it,
    // and cn gets a clash that names the winner.
    QTest::newRow("two mistakes for one code: the first wins")
        << directory("        <name lang=\"zn\">A</name>\n        <name lang=\"cn\">B</name>\n")
        << QStringList { "zn>zh", "cn>zh: \"zn\" becomes \"zh\"" }
        << directory("        <name lang=\"zh\">A</name>\n        <name lang=\"cn\">B</name>\n")
        << QString();
    // A code that occurs twice gives one entry in the plan and not two, and it is held back
    // because both names would end up as zh.
    QTest::newRow("the same mistake twice")
        << directory("        <name lang=\"zn\">A</name>\n        <name lang=\"zn\">B</name>\n")
        << QStringList { "zn>zh: it is there twice" } << QByteArray() << QString();
    // The reference &#110; is the letter n, so the parsed code is zn and a rename is planned. The
    // raw bytes of the value do not spell zn, though, so it cannot be replaced in place.
    QTest::newRow("a code written as a character reference")
        << directory("        <name lang=\"z&#110;\">A</name>\n") << QStringList { "zn>zh" }
        << QByteArray() << "\"zn\" at line 3 cannot be renamed in place";
}

// Only the lang value of each renamed name changes; what cannot be done so is refused.
void TestQetFiles::codeRenames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, planned);
    QFETCH(QByteArray, renamed);
    QFETCH(QString, refusal);

    const Result<qet::NamesFile> file = qet::ParseNamesFile(bytes, "x/qet_directory");
    QVERIFY2(file.ok(), Why(file));
    const QList<qet::CodeRename> renames = qet::PlanCodeRenames(file.value().names);
    QStringList got;
    // Writes the plan in the form of the column: from>to, with the clash behind a colon if there
    // is one.
    for (const qet::CodeRename& rename : renames)
        got.append(rename.from + u'>' + rename.to
            + (rename.clash.isEmpty() ? QString() : QStringLiteral(": ") + rename.clash));
    QCOMPARE(got, planned);

    // The whole plan is passed, clashes included. Entries with a clash are passed over and do not
    // make the call fail, as the rows without a refusal show.
    const Result<qet::NamesFile> done = qet::RenameCodes(file.value(), renames);
    if (!refusal.isEmpty()) {
        QVERIFY(!done.ok());
        QCOMPARE(done.failure().detail, "x/qet_directory: " + refusal);
        return;
    }
    QVERIFY2(done.ok(), Why(done));
    QCOMPARE(done.value().bytes, renamed.isEmpty() ? bytes : renamed);
    QStringList codes;
    // RenamedNames works out the new codes from the list alone. They must match, in order, the
    // codes read from the renamed bytes, or a view of the names could differ from the file.
    for (const Name& name : qet::RenamedNames(file.value().names, renames))
        codes.append(name.code);
    QStringList read;
    for (const Name& name : done.value().names)
        read.append(name.code);
    QCOMPARE(read, codes);

    // Asked again of the renamed file, a rename already done is refused, and the bytes stay.
    if (!renamed.isEmpty()) {
        // The plan is out of date by now, since the old codes are gone from the file. Applying it
        // must fail and not pass as a rename that did nothing.
        const Result<qet::NamesFile> again = qet::RenameCodes(done.value(), renames);
        QVERIFY(!again.ok());
    }
}

// An element in another encoding than UTF-8 cannot be edited in place.
void TestQetFiles::codeRenameRefusesOtherEncodings()
{
    QByteArray bytes = ReadBytes(kElements + "latin1.elmt");
    // Gives the fixture a code with a known correction. Without this the plan could be empty, and
    // there would be nothing to refuse. The replaced characters are plain ASCII, so the file
    // remains valid ISO-8859-1.
    bytes.replace("lang=\"fr\"", "lang=\"zn\"");
    const Result<qet::NamesFile> file = qet::ParseNamesFile(bytes, "x.elmt");
    QVERIFY2(file.ok(), Why(file));
    const Result<qet::NamesFile> done
        = qet::RenameCodes(file.value(), qet::PlanCodeRenames(file.value().names));
    QVERIFY(!done.ok());
    QVERIFY2(done.failure().detail.startsWith("x.elmt: its encoding is ISO-8859-1"),
        qPrintable(done.failure().detail));
}

// The reasons are compared in full, so a change in the wording of a message shows here. Only an
// empty reason leaves the text open.
void TestQetFiles::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("mismatched end tag")
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=\"ca\">Nom</nom>\n"
                      "    </names>\n</qet-directory>\n")
        << 3 << "Opening and ending tag mismatch.";
    QTest::newRow("cut off") << QByteArray(
        "<qet-directory>\n    <names>\n        <name lang=\"ca\">")
                             << 3 << "Premature end of document.";
    QTest::newRow("character reference XML cannot carry") << QByteArray(
        "<qet-directory>\n    <names>\n        <name lang=\"ca\">a&#1;</name>\n"
        "    </names>\n</qet-directory>\n") << 3 << "Invalid character reference.";
    QTest::newRow("undeclared entity")
        << QByteArray("<qet-directory>\n    <names>\n\n        <name lang=\"fr\">a&nbsp;b</name>\n"
                      "    </names>\n</qet-directory>\n")
        << 4 << "Entity 'nbsp' not declared.";
    // The bytes fc and df are two letters in Latin-1, but fc cannot occur in UTF-8. The message
    // names the first bad byte only.
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=\"de\">Gr\xfc\xdf</name>\n"
                      "    </names>\n</qet-directory>\n")
        << 3 << "not UTF-8 (byte 0xfc)";
    // The pair c0 af would be a two-byte form of the slash, which UTF-8 forbids because one byte
    // is enough for it. The literal is split before the b, which would otherwise be read as one
    // more digit of the hex escape.
    QTest::newRow("an overlong UTF-8 form, far down")
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=\"de\">a</name>\n"
                      "        <name lang=\"fr\">a\xc0\xaf"
                      "b</name>\n    </names>\n</qet-directory>\n")
        << 4 << "not UTF-8 (byte 0xc0)";
    // The character needs three bytes, and the input ends after two. The message gives the first
    // byte of the sequence, and the line is 4, as three newlines come before it.
    QTest::newRow("a sequence cut off at the end")
        << QByteArray("<qet-directory>\n    <names/>\n</qet-directory>\n\xe2\x82") << 4
        << "not UTF-8 (byte 0xe2)";
    QTest::newRow("a document type declaration, after a comment")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- by hand -->\n<!DOCTYPE qet-directory>\n"
                      "<qet-directory>\n    <names/>\n</qet-directory>\n")
        << 3
        << "a document type declaration (<!DOCTYPE>) or entity declaration is not supported; "
           "QElectroTech never writes one";
    // The line reported is the one where the declaration starts, not the one with the entity
    // inside it or the one where the entity is used.
    QTest::newRow("an entity declaration over several lines")
        << QByteArray("<!DOCTYPE qet-directory [\n  <!ENTITY a \"Relais\">\n]>\n"
                      "<qet-directory>\n    <names>\n        <name lang=\"fr\">&a;</name>\n"
                      "    </names>\n</qet-directory>\n")
        << 1
        << "a document type declaration (<!DOCTYPE>) or entity declaration is not supported; "
           "QElectroTech never writes one";
    // The reason is left empty, so the test asks only for the right line and for some message
    // after it.
    QTest::newRow("attribute without quotes")
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=de>x</name>\n") << 3 << "";
    QTest::newRow("another root")
        << QByteArray("<?xml version=\"1.0\"?>\n<project version=\"0.9\">\n</project>\n") << 2
        << "the root element is <project>, not <qet-directory> or <definition>";
    QTest::newRow("content after the root")
        << QByteArray("<qet-directory>\n    <names/>\n</qet-directory>\n<names/>\n") << 4
        << "Extra content at end of document.";
    QTest::newRow("empty file") << QByteArray() << 1 << "Premature end of document.";
}

// A malformed file gives a message naming the file and the line.
void TestQetFiles::malformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("qet_directory");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // The folder is opened, not the file, yet the message must name the file inside it, as the
    // prefix below requires.
    const Result<qet::NamesFile> read = qet::ReadNamesFile(dir.path());
    QVERIFY(!read.ok());
    QCOMPARE(read.failure().kind, Failure::Kind::Invalid);
    const QString prefix = QStringLiteral("%1, line %2: ").arg(path).arg(line);
    QVERIFY2(read.failure().detail.startsWith(prefix), qPrintable(read.failure().detail));
    // For the row without a reason this is the check that something is said after the line number.
    QVERIFY2(read.failure().detail.size() > prefix.size(), qPrintable(read.failure().detail));
    if (!reason.isEmpty())
        QCOMPARE(read.failure().detail.mid(prefix.size()), reason);
}

// Covers what a path may point to: a folder with a qet_directory, a folder without one, and a file
// that does not exist. The last two must both fail as Missing and not as Invalid, which stands for
// a file that is there but cannot be used.
void TestQetFiles::openPaths()
{
    QTemporaryDir dir;
    const QByteArray bytes = ReadBytes(kDirectories + "50_pneumatic__qet_directory");
    QVERIFY(QDir(dir.path()).mkpath("50_pneumatic"));
    QFile file(dir.filePath("50_pneumatic/qet_directory"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // A folder opens its qet_directory.
    const Result<qet::NamesFile> folder = qet::ReadNamesFile(dir.filePath("50_pneumatic"));
    QVERIFY2(folder.ok(), Why(folder).constData());
    // The result carries the path of the file that was read, not the folder asked for, so that a
    // later save goes to the right place.
    QCOMPARE(folder.value().path, dir.filePath("50_pneumatic/qet_directory"));
    QCOMPARE(folder.value().bytes, bytes);
    QCOMPARE(folder.value().names.size(), 28);
    QCOMPARE(folder.value().names.at(2).code, QStringLiteral("cs"));
    QCOMPARE(folder.value().names.at(2).line, 5);
    QCOMPARE(folder.value().block->line, 2);

    // Only the subfolder made above holds a qet_directory. Opening its parent must not go looking
    // further down.
    const Result<qet::NamesFile> empty = qet::ReadNamesFile(dir.path());
    QVERIFY(!empty.ok());
    QCOMPARE(empty.failure().kind, Failure::Kind::Missing);
    QCOMPARE(empty.failure().detail, dir.path() + ": the folder holds no qet_directory file");

    const Result<qet::NamesFile> missing = qet::ReadNamesFile(dir.filePath("gone.elmt"));
    QVERIFY(!missing.ok());
    QCOMPARE(missing.failure().kind, Failure::Kind::Missing);
    QCOMPARE(missing.failure().detail, dir.filePath("gone.elmt") + ": no such file");
}

// A prefix is a run of digits directly followed by an underscore at the start of the text. The
// rows set what is split off against near misses that must come back whole, with an empty prefix.
void TestQetFiles::sortPrefix_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("rest");
    QTest::newRow("prefix") << "10_Electric"
                            << "10_"
                            << "Electric";
    QTest::newRow("three digits") << "010_Controller PFC"
                                  << "010_"
                                  << "Controller PFC";
    QTest::newRow("none") << "Electric"
                          << ""
                          << "Electric";
    // The blanks at both ends are dropped before splitting, so they show up neither in the prefix
    // nor in the rest.
    QTest::newRow("blanks around the source") << " 80_Building management "
                                              << "80_"
                                              << "Building management";
    // Splitting here would leave an empty name, so the text counts as a plain name and is returned
    // whole.
    QTest::newRow("only a prefix") << "10_"
                                   << ""
                                   << "10_";
    QTest::newRow("no digits") << "_Electric"
                               << ""
                               << "_Electric";
    QTest::newRow("not a prefix: blank before _") << "08 _x"
                                                  << ""
                                                  << "08 _x";
    QTest::newRow("not a prefix: hyphen") << "08- Symbol elements"
                                          << ""
                                          << "08- Symbol elements";
    QTest::newRow("a folder name") << "10_electric"
                                   << "10_"
                                   << "electric";
}

void TestQetFiles::sortPrefix()
{
    QFETCH(QString, source);
    QFETCH(QString, prefix);
    QFETCH(QString, rest);
    const qet::SortPrefixed split = qet::SplitSortPrefix(source);
    QCOMPARE(split.prefix, prefix);
    QCOMPARE(split.rest, rest);
    // The folder's prefix is that of the folder holding the file, a qet_directory or element.
    QCOMPARE(qet::FolderSortPrefix("/c/" + source + "/qet_directory"), prefix);
    // Expects the same prefix as for the qet_directory above, since both files lie in the same
    // folder and the file's own name plays no part.
    QCOMPARE(qet::FolderSortPrefix("/c/" + source + "/relay.elmt"), prefix);
}

// The rules that MergeNames relies on for filled and edited names: ends are trimmed, and line
// breaks become spaces.
void TestQetFiles::cleanNewName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("trimmed") << "  Stecker \t"
                             << "Stecker";
    // Two blanks in a row are left alone when no line break is involved, so the cleaning is not a
    // general squeezing of white space.
    QTest::newRow("inner blanks stay") << "myPNOZ  layout"
                                       << "myPNOZ  layout";
    QTest::newRow("LF") << "les\ntubes"
                        << "les tubes";
    // The blanks on both sides go together with the break, so "les \r\n  tubes" ends up with one
    // space and not four.
    QTest::newRow("CR LF with blanks") << "les \r\n  tubes"
                                       << "les tubes";
    QTest::newRow("blank lines") << "a\n\n\nb"
                                 << "a b";
    // U+2028 breaks a line as well, although it is neither CR nor LF, and has to be treated the
    // same way.
    QTest::newRow("Unicode line separator") << QString("a") + QChar(0x2028) + "b"
                                            << "a b";
    // Nothing is left, and an empty result is what makes MergeNames ignore a name.
    QTest::newRow("only blanks") << " \n "
                                 << "";
}

void TestQetFiles::cleanNewName()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(qet::CleanNewName(text), clean);
}

// Supplies main with a QCoreApplication, so the tests run without a display. The class with
// Q_OBJECT stands in a source file, not a header, so the moc output has to be included below it,
// or the link would lack its meta-object.
QTEST_GUILESS_MAIN(TestQetFiles)
#include "tst_qet_files.moc"
