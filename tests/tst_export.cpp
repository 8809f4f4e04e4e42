/*
 * Tests the export on two levels: the functions that turn entries into file bytes, clipboard text,
 * escapes and messages, and the whole window with its grid, commands and dialogs. A window test
 * fills the grid through ExportWindow, queues the dialog answers, triggers a command and then
 * compares the dialog transcript, panel 3, the clipboard or the file on disk. Answers have to be
 * queued before the trigger, because the command asks for them while it runs. Expected output is
 * mostly spelled out byte for byte, and some of it is also read back by an XML parser.
 */
#include "domain/runs/export.h"
#include "support/window_fixture.h"
#include "support/write_failure.h"
#include "ui/translation/trans_grid.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// An export without names still writes the whole frame, with LF after each line including the
// last.
const QByteArray kEmptyFile = "<qet-directory>\n    <names>\n    </names>\n</qet-directory>\n";

struct Row {
    bool ticked;
    QString code;
    QString text;
    // Rows that leave this out show up in messages as "Name (fr)", as in untranslatedBlocks().
    QString language = QStringLiteral("Name");
};

// Text from UTF-16 units, so that lone surrogates can be written down.
QString units(std::initializer_list<char16_t> list)
{
    // QChar has the size and layout of char16_t, so the cast changes no data. The explicit length
    // lets a zero unit stand inside the string, and QString copies the units before the list goes
    // away.
    return QString(reinterpret_cast<const QChar*>(list.begin()), qsizetype(list.size()));
}

QString refusal(const QStringList& rows)
{
    // The transcript puts the kind of box before its text, hence "error: ". The rows stand one per
    // line between the fixed opening and the closing advice.
    return QStringLiteral("error: Nothing was exported: QElectroTech cannot read a qet_directory "
                          "file with these characters.\n")
        + rows.join(u'\n') + QStringLiteral("\nRemove the characters, then export again.");
}

// A window whose grid holds the given rows; nothing here reaches a network.
struct ExportWindow {
    WindowFixture f;

    ExportWindow()
    {
        // The language file has to be in place before the window opens.
        f.writeLanguages({ "de;German;Deutsch" });
        f.open();
    }

    void setRows(const QList<Row>& rows) const
    {
        QTableWidget* grid = f.transGrid();
        // Drops whatever rows the grid already holds, so that "Row 1" in a message is the first
        // row of the test.
        grid->setRowCount(0);
        for (const Row& row : rows) {
            // The count before the insert is the index of the new last row, which keeps the grid
            // in the order of the list.
            const int r = grid->rowCount();
            grid->insertRow(r);
            SetTransRow(grid, r, row.ticked, row.code, row.language, row.text);
        }
    }

    // A folder of its own, so that writeFailureKeepsOldFile() can make it read-only and list it
    // without meeting other files of the fixture.
    QString target() const { return f.path(QStringLiteral("out/qet_directory")); }

    // Saves through the dialog, which answers with `target()`; then the given boxes follow.
    void saveFile(const QList<QPair<QString, QVariant>>& then = {})
    {
        // Succeeds as well when the folder exists, as it does in tests that put an old file there
        // first.
        QDir(f.dir()).mkpath(QStringLiteral("out"));
        // Answers are queued in the order the boxes should appear: the file choice first, then a
        // question or an error.
        f.dialogs().expect(QStringLiteral("save"), target());
        for (const auto& [kind, answer] : then)
            f.dialogs().expect(kind, answer);
        f.trigger(QStringLiteral("cmd_tb00_copy_file"));
    }

    QByteArray written() const
    {
        QFile file(target());
        // A missing file reads as empty, which still fails a comparison with kEmptyFile.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Reads back every name of a qet_directory as "lang=text".
QStringList readNames(const QByteArray& bytes)
{
    QStringList names;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"name") {
            // The attribute has to be fetched first: readElementText() moves the reader on to the
            // end tag, where the start tag's attributes are gone.
            const QString lang = xml.attributes().value(QStringLiteral("lang")).toString();
            names.append(lang + u'=' + xml.readElementText());
        }
    }
    // A parse error becomes one more entry, so a broken file fails the comparison of lists instead
    // of passing as a shorter one.
    if (xml.hasError())
        names.append(QStringLiteral("error: ") + xml.errorString());
    return names;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void fileAndClipboard_data();
    void fileAndClipboard();
    void untranslatedCount_data();
    void untranslatedCount();
    void escape_data();
    void escape();
    void escaping();
    void nonXmlRefused_data();
    void nonXmlRefused();
    void untranslatedBlocks_data();
    void untranslatedBlocks();
    void saveDialog_data();
    void saveDialog();
    void cancel();
    void overwrite_data();
    void overwrite();
    void writeFailureKeepsOldFile_data();
    void writeFailureKeepsOldFile();
    void clipboard_data();
    void clipboard();
    void openEditorCounts_data();
    void openEditorCounts();
    void realCollection_data();
    void realCollection();
};

void TestExport::lines_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("title row only") << QList<Row>() << kEmptyFile;
    // Unticked rows add nothing, and an empty translation among them does not hold up the export.
    QTest::newRow("nothing ticked")
        << QList<Row> { { false, "de", "Motor" }, { false, "fr", "" } } << kEmptyFile;
    // fr comes before de and pt_BR before es, so sorting would show; the blanks around "Moteur 3~"
    // have to survive.
    QTest::newRow("ticked rows in grid order, spaces kept")
        << QList<Row> { { true, "fr", " Moteur 3~ " }, { false, "de", "Motor" },
               { true, "pt_BR", "Motor" }, { false, "es", "" } }
        << QByteArray("<qet-directory>\n    <names>\n"
                      "        <name lang=\"fr\"> Moteur 3~ </name>\n"
                      "        <name lang=\"pt_BR\">Motor</name>\n"
                      "    </names>\n</qet-directory>\n");
}

void TestExport::lines()
{
    QFETCH(QList<Row>, rows);
    QFETCH(QByteArray, file);
    ExportWindow w;
    w.setRows(rows);
    w.saveFile();
    // The title of the save dialog is the only transcript entry: a new file needs no question, and
    // success is reported in the panel, not in a box.
    QCOMPARE(w.written(), file);
    QCOMPARE(
        w.f.dialogs().transcript(), QStringList { "save: Select storage location for the file." });
    QCOMPARE(w.f.panel(3), QStringLiteral("copied to file"));
    QVERIFY(w.f.window()->findChild<QTimer*>("messageTimer_")->isActive());
}

void TestExport::fileAndClipboard_data()
{
    QTest::addColumn<QList<NameEntry>>("entries");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("clipboard");

    // The line end is an argument for the file alone. The clipboard text has CR LF between its
    // lines even in the rows that pass LF.
    const QByteArray lf = "\n";
    const QByteArray crlf = "\r\n";
    QTest::newRow("none") << QList<NameEntry>() << lf << kEmptyFile << QString();
    QTest::newRow("none, CR LF") << QList<NameEntry>() << crlf
                                 << QByteArray("<qet-directory>\r\n    <names>\r\n    </names>\r\n"
                                               "</qet-directory>\r\n")
                                 << QString();
    // The numbers 0 and 2 and the language names are part of the entries but appear in neither
    // output.
    const QList<NameEntry> two { { "fr", " Moteur 3~ ", 0, "French" },
        { "pt_BR", "Motor", 2, "Portuguese" } };
    // Two entries give one CR LF on the clipboard: it separates lines and does not end the last
    // one, whereas the file ends each line.
    QTest::newRow("in given order, spaces kept")
        << two << lf
        << QByteArray("<qet-directory>\n    <names>\n"
                      "        <name lang=\"fr\"> Moteur 3~ </name>\n"
                      "        <name lang=\"pt_BR\">Motor</name>\n"
                      "    </names>\n</qet-directory>\n")
        << QStringLiteral("        <name lang=\"fr\"> Moteur 3~ </name>\r\n"
                          "        <name lang=\"pt_BR\">Motor</name>");
    // ü is written as the two bytes C3 BC, and the file begins with "<", not with a byte order
    // mark. The clipboard text is a QString and keeps ü as a character; the escapes are the same
    // in both.
    QTest::newRow("UTF-8 without mark, escaped")
        << QList<NameEntry> { { "d\"e", "Schütz <3> & Co", 0, "German" } } << crlf
        << QByteArray("<qet-directory>\r\n    <names>\r\n"
                      "        <name lang=\"d&quot;e\">Sch\xC3\xBCtz &lt;3&gt; &amp; Co</name>\r\n"
                      "    </names>\r\n</qet-directory>\r\n")
        << QStringLiteral("        <name lang=\"d&quot;e\">Schütz &lt;3&gt; &amp; Co</name>");
}

// The file's bytes and the clipboard text, straight from the entries.
void TestExport::fileAndClipboard()
{
    QFETCH(QList<NameEntry>, entries);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, file);
    QFETCH(QString, clipboard);
    QCOMPARE(QetDirectoryBytes(entries, lineEnd), file);
    QCOMPARE(ClipboardText(entries), clipboard);
    // Entries that XML can hold give an empty message, which stands for no objection.
    QCOMPARE(NonXmlEntriesMessage(entries), QString());
}

void TestExport::untranslatedCount_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << QStringList() << 0;
    // Blanks around a letter do not make a text untranslated: " x " counts as translated.
    QTest::newRow("all translated") << QStringList { "Motor", " x " } << 0;
    // The empty text and the one made of blanks count, "Motor" does not, so 2 of 3.
    QTest::newRow("empty and blank") << QStringList { "", "Motor", " \t\r\n" } << 2;
    // A no-break space is text; only characters 0 to 32 are blank.
    QTest::newRow("no-break space") << QStringList { "\u00a0" } << 0;
}

void TestExport::untranslatedCount()
{
    QFETCH(QStringList, texts);
    QFETCH(int, count);
    QList<NameEntry> entries;
    for (const QString& text : texts)
        entries.append({ "de", text, int(entries.size()), "German" });
    QCOMPARE(UntranslatedCount(entries), count);
}

void TestExport::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nonXml"); // FirstNonXmlChar
    QTest::addColumn<QString>("inText"); // escaped as element text
    QTest::addColumn<QString>("inAttribute"); // escaped as attribute value
    QTest::addColumn<QString>("read"); // what a parser returns; null: the text itself

    // escape() tests this with isNull(), so it has to be a null string; an empty one would be
    // taken as the expected result.
    const QString same;
    const QString fffd(QChar::ReplacementCharacter);
    QTest::newRow("plain") << "Motor 3~" << -1 << "Motor 3~"
                           << "Motor 3~" << same;
    // Double quotes are escaped in the attribute only, because there they would end the value. The
    // apostrophe can stay in both, as the attribute is written in double quotes.
    QTest::newRow("markup") << "<M&M> \"3~\" 'x'" << -1 << "&lt;M&amp;M&gt; \"3~\" 'x'"
                            << "&lt;M&amp;M&gt; &quot;3~&quot; 'x'" << same;
    // An ampersand is escaped even where it seems to start an entity. Otherwise the parser would
    // turn the typed characters "&#13;" into a carriage return.
    QTest::newRow("entity-like text") << "&amp; &#13;" << -1 << "&amp;amp; &amp;#13;"
                                      << "&amp;amp; &amp;#13;" << same;
    // A parser turns a raw tab in an attribute value into a space, so the attribute needs &#9;. In
    // element text a raw tab survives.
    QTest::newRow("tab") << "a\tb" << -1 << "a\tb"
                         << "a&#9;b" << same;
    QTest::newRow("LF, as in the collection") << "a\nb" << -1 << "a\nb"
                                              << "a&#10;b" << same;
    // Parsers read a raw CR as LF, and CR LF as a single LF. A CR therefore needs a reference in
    // element text too, whereas LF can stay as it is there.
    QTest::newRow("CR") << "a\rb" << -1 << "a&#13;b"
                        << "a&#13;b" << same;
    QTest::newRow("CR LF") << "a\r\nb" << -1 << "a&#13;\nb"
                           << "a&#13;&#10;b" << same;
    // White space at the ends is neither trimmed nor treated differently from white space in the
    // middle.
    QTest::newRow("blanks at both ends") << "\t a \r\n"
                                         << -1 << "\t a &#13;\n"
                                         << "&#9; a &#13;&#10;" << same;
    // Of the noncharacters, XML 1.0 bars U+FFFE and U+FFFF but not U+FDD0 or U+1FFFE, so these
    // pass through unescaped and FirstNonXmlChar() returns -1.
    QTest::newRow("DEL, C1 and noncharacters that XML allows")
        << QStringLiteral("\x7f\u0085\uFDD0\uFFFD\U0001FFFE") << -1
        << QStringLiteral("\x7f\u0085\uFDD0\uFFFD\U0001FFFE")
        << QStringLiteral("\x7f\u0085\uFDD0\uFFFD\U0001FFFE") << same;
    // A proper surrogate pair is one character and has to stay together; checking its halves one
    // by one would refuse it.
    QTest::newRow("outside the BMP")
        << QStringLiteral("\U0001F600 \U00020000") << -1 << QStringLiteral("\U0001F600 \U00020000")
        << QStringLiteral("\U0001F600 \U00020000") << same;

    // Characters XML cannot hold: the export refuses them; the escape alone stays well-formed.
    QTest::newRow("U+0001") << "a\x01"
                               "b"
                            << 1 << "a" + fffd + "b"
                            << "a" + fffd + "b"
                            << "a" + fffd + "b";
    // Built from units because a string literal would end at the NUL. The index 0 is a hit, which
    // is why "nothing found" is -1.
    QTest::newRow("NUL") << units({ 0, u'a' }) << 0 << fffd + "a" << fffd + "a" << fffd + "a";
    // The position counts in the original text: the bad character is at 1, although "<" before it
    // grows to the four characters of "&lt;".
    QTest::newRow("U+001F") << "<\x1f" << 1 << "&lt;" + fffd << "&lt;" + fffd << "<" + fffd;
    QTest::newRow("U+FFFE") << units({ u'a', 0xFFFE }) << 1 << "a" + fffd << "a" + fffd
                            << "a" + fffd;
    QTest::newRow("U+FFFF") << units({ 0xFFFF }) << 0 << fffd << fffd << fffd;
    // With no unit after it the high surrogate has no partner, and the check must not look beyond
    // the end of the string.
    QTest::newRow("lone high surrogate at the end")
        << units({ u'a', 0xD83D }) << 1 << "a" + fffd << "a" + fffd << "a" + fffd;
    // Only the surrogate is replaced; the letter after it is no partner and stays.
    QTest::newRow("high surrogate before a letter")
        << units({ 0xD83D, u'a' }) << 0 << fffd + "a" << fffd + "a" << fffd + "a";
    QTest::newRow("lone low surrogate") << units({ u'a', 0xDE00, u'b' }) << 1 << "a" + fffd + "b"
                                        << "a" + fffd + "b"
                                        << "a" + fffd + "b";
    // The first D83D is followed by another high surrogate and is replaced. The second pairs with
    // DE00 to form U+1F600, so a replacement must not swallow the unit that follows it.
    QTest::newRow("two high surrogates, then a low one")
        << units({ 0xD83D, 0xD83D, 0xDE00 }) << 0 << fffd + QStringLiteral("\U0001F600")
        << fffd + QStringLiteral("\U0001F600") << fffd + QStringLiteral("\U0001F600");
}

// Every escaped form is read back by a real XML parser.
void TestExport::escape()
{
    QFETCH(QString, text);
    QFETCH(int, nonXml);
    QFETCH(QString, inText);
    QFETCH(QString, inAttribute);
    QFETCH(QString, read);
    QCOMPARE(FirstNonXmlChar(text), qsizetype(nonXml));
    QCOMPARE(EscapeXml(text, false), inText);
    QCOMPARE(EscapeXml(text, true), inAttribute);

    // The same text goes in as attribute value and as element text, so one parse checks both
    // forms.
    const QByteArray document = "<name lang=\"" + EscapeXml(text, true).toUtf8() + "\">"
        + EscapeXml(text, false).toUtf8() + "</name>";
    QXmlStreamReader xml(document);
    QVERIFY(xml.readNextStartElement());
    // Compared before readElementText(), which moves the reader past the start tag.
    QCOMPARE(
        xml.attributes().value(QStringLiteral("lang")).toString(), read.isNull() ? text : read);
    QCOMPARE(xml.readElementText(), read.isNull() ? text : read);
    // One more step reaches the end of the document, so that anything wrong after the end tag is
    // noticed too. atEnd() is also true after an error, hence hasError() is checked before it.
    xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(xml.atEnd());
}

void TestExport::escaping()
{
    ExportWindow w;
    // The escapes again, now through the grid and the file. The third row has tab, LF and CR in
    // the code as well as in the translation, where they are treated differently.
    w.setRows({ { true, "fr", "Moteur <M&M> \"3~\" 'x'" }, { true, "a\"b<", "T&T" },
        { true, "t\tl\nc\r", "\ttab, CR LF\r\nLF\n" } });
    w.saveFile();
    const QByteArray bytes = w.written();
    QVERIFY(bytes.contains("<name lang=\"fr\">Moteur &lt;M&amp;M&gt; \"3~\" 'x'</name>"));
    QVERIFY(bytes.contains("<name lang=\"a&quot;b&lt;\">T&amp;T</name>"));
    // The code "t\tl\nc\r" becomes references throughout, as it is an attribute value. In the
    // translation only the CR does, so its CR LF turns into "&#13;" and a plain line feed.
    QVERIFY(bytes.contains("<name lang=\"t&#9;l&#10;c&#13;\">\ttab, CR LF&#13;\nLF\n</name>"));
    // Codes and translations have to come back from the parser exactly as they were put into the
    // grid.
    QCOMPARE(readNames(bytes),
        QStringList(
            { "fr=Moteur <M&M> \"3~\" 'x'", "a\"b<=T&T", "t\tl\nc\r=\ttab, CR LF\r\nLF\n" }));
}

void TestExport::nonXmlRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QStringList>("listed"); // empty: the export goes through

    const QString file = QStringLiteral("cmd_tb00_copy_file");
    const QString clipboard = QStringLiteral("cmd_tb00_copy_clipboard");
    // A sound row placed beside bad ones: it must not be listed, and it does not save the export
    // from being refused.
    const Row good { true, "de", "Motor", "German" };
    // Rows are numbered from 1 in the message, so the bad second row is "Row 2".
    QTest::newRow("file, control character in a translation")
        << file << QList<Row> { good, { true, "fr", "Mo\x07teur", "French" } }
        << QStringList { "Row 2 (French, fr): the translation holds the character U+0007." };
    QTest::newRow("clipboard, control character in a translation")
        << clipboard << QList<Row> { { true, "fr", "Mo\x07teur", "French" }, good }
        << QStringList { "Row 1 (French, fr): the translation holds the character U+0007." };
    // A lone surrogate is named by its own unit, U+DC00, not by the U+FFFD that the escape would
    // put in its place.
    QTest::newRow("file, lone surrogate")
        << file << QList<Row> { good, good, { true, "el", units({ u'x', 0xDC00 }), "Greek" } }
        << QStringList { "Row 3 (Greek, el): the translation holds the character U+DC00." };
    // The message names the bad character by number and replaces it where it quotes the code, so
    // the text shown to the user is itself displayable.
    QTest::newRow("clipboard, U+FFFF in the code, shown as U+FFFD")
        << clipboard << QList<Row> { { true, units({ u'd', 0xFFFF }), "Motor", "German" } }
        << QStringList { QStringLiteral(
               "Row 1 (German, d\uFFFD): the language code holds the character U+FFFF.") };
    // The unticked es row is not listed though it holds a bad character, but it still counts in
    // the numbering, which makes the last row "Row 4". That row has no language name, so only its
    // code follows.
    QTest::newRow("file, every such row, an unticked one not")
        << file
        << QList<Row> { { true, "fr", "x\x01", "French" }, { false, "es", "x\x02", "Spanish" },
               good, { true, "it", "a\x1f", "" } }
        << QStringList { "Row 1 (French, fr): the translation holds the character U+0001.",
               "Row 4 (it): the translation holds the character U+001F." };
    // Twelve bad rows, of which the message lists ten. i from 0 to 9 gives "Row 1" to "Row 10";
    // the rows for 10 and 11 are covered by "2 more rows.".
    QList<Row> many;
    QStringList listed;
    for (int i = 0; i < 12; ++i) {
        many.append({ true, QStringLiteral("l%1").arg(i), "x\x0b", QStringLiteral("L%1").arg(i) });
        // The first arg() fills %1 with the row number; the second fills both places marked %2,
        // the language name and the code.
        if (i < 10)
            listed.append(
                QStringLiteral("Row %1 (L%2, l%2): the translation holds the character U+000B.")
                    .arg(i + 1)
                    .arg(i));
    }
    listed.append(QStringLiteral("2 more rows."));
    QTest::newRow("clipboard, ten rows listed") << clipboard << many << listed;
    // These three control characters are legal in XML, so the list is empty and the test expects
    // an export, with the CR written as &#13;.
    QTest::newRow("clipboard, tab, LF and CR go through")
        << clipboard << QList<Row> { { true, "fr", "a\tb\r\nc", "French" } } << QStringList();
}

void TestExport::nonXmlRefused()
{
    QFETCH(QString, command);
    QFETCH(QList<Row>, rows);
    QFETCH(QStringList, listed);
    ExportWindow w;
    w.setRows(rows);
    // A known text on the clipboard, to tell whether the command replaced it.
    QGuiApplication::clipboard()->setText("before");
    // An empty list stands for the row that must go through; it ends here, before any error is
    // expected.
    if (listed.isEmpty()) {
        w.f.trigger(command);
        QCOMPARE(w.f.dialogs().transcript(), QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("        <name lang=\"fr\">a\tb&#13;\nc</name>"));
        return;
    }
    // Only an error box is queued, as no save dialog should be asked for.
    w.f.dialogs().expect("error");
    w.f.trigger(command);
    // Refused before the save dialog: no file is chosen, none is written.
    QCOMPARE(w.f.dialogs().transcript(), QStringList { refusal(listed) });
    // For either command a refusal leaves the clipboard alone and reports nothing in the panel.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(w.f.panel(3), QString());
    QVERIFY(!QFile::exists(w.target()));
}

void TestExport::untranslatedBlocks_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("blank");
    QTest::newRow("file, empty") << "cmd_tb00_copy_file"
                                 << "";
    QTest::newRow("file, spaces") << "cmd_tb00_copy_file"
                                  << "   ";
    QTest::newRow("clipboard, tab and space") << "cmd_tb00_copy_clipboard"
                                              << "\t ";
}

void TestExport::untranslatedBlocks()
{
    QFETCH(QString, command);
    QFETCH(QString, blank);
    ExportWindow w;
    // The es row is empty but unticked, so the message must name fr alone. "Name" is the default
    // language of Row.
    w.setRows({ { true, "de", "Motor" }, { false, "es", "" }, { true, "fr", blank } });
    QGuiApplication::clipboard()->setText("before");
    w.f.dialogs().expect("information");
    w.f.trigger(command);
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList { "information: Some languages have not yet been translated. Please "
                      "translate the source text or deselect the language.\n\n"
                      "Not yet translated: Name (fr)" });
    QCOMPARE(w.f.panel(3), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Unticking the blank row lets the export through.
    SetRowTicked(w.f.transGrid(), 2, false);
    // Forgets the box answered above, so that the second attempt starts with an empty record.
    w.f.dialogs().clear();
    if (command == "cmd_tb00_copy_file")
        w.saveFile();
    else
        w.f.trigger(command);
    // Matches both "copied to file" and "copied to clipboard", as the test runs for either
    // command.
    QVERIFY(w.f.panel(3).startsWith("copied to"));
}

void TestExport::saveDialog_data()
{
    // programFolder tells which start folder is expected: the fixture's own folder when the field
    // holds nothing but blanks, otherwise the typed path without the blanks around it.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("programFolder");
    QTest::newRow("empty field") << "" << true;
    QTest::newRow("blank field") << " \t " << true;
    QTest::newRow("typed folder, trimmed") << "  /srv/qet/elements " << false;
}

void TestExport::saveDialog()
{
    QFETCH(QString, field);
    QFETCH(bool, programFolder);
    ExportWindow w;
    w.setRows({ { true, "de", "Motor" } });
    // The field is read when the command runs, so it can be set after the window has opened.
    w.f.child<QLineEdit>("txt_pn02_qet_elements")->setText(field);
    // An invalid QVariant answers the save dialog as a cancel. The information box that follows a
    // cancel has to be queued too, although this test looks only at the request.
    w.f.dialogs().expect("save", QVariant());
    w.f.dialogs().expect("information");
    w.f.trigger("cmd_tb00_copy_file");
    // The save dialog is the first box to come up, so its request is in the first call.
    const Dialogs::SaveFileRequest request = w.f.dialogs().calls().first().save;
    QCOMPARE(request.initialDir,
        programFolder ? QDir(w.f.dir()).absolutePath() : QStringLiteral("/srv/qet/elements"));
    QCOMPARE(request.title, QStringLiteral("Select storage location for the file."));
    QCOMPARE(request.fileName, QStringLiteral("qet_directory"));
    QCOMPARE(request.filter, QStringLiteral("qet_directory|qet_directory"));
}

void TestExport::cancel()
{
    ExportWindow w;
    w.setRows({ { true, "de", "Motor" } });
    // Queued by hand, since saveFile() would answer with target() and not with a cancel.
    w.f.dialogs().expect("save", QVariant());
    w.f.dialogs().expect("information");
    w.f.trigger("cmd_tb00_copy_file");
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList({ "save: Select storage location for the file.",
            "information: File export canceled by user." }));
    QCOMPARE(w.f.panel(3), QString());
    // A cancelled export leaves no file in the program folder either, where the dialog would have
    // started.
    QVERIFY(QDir(w.f.dir()).entryList({ "qet_directory" }, QDir::Files).isEmpty());
}

void TestExport::overwrite_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes replaces") << true;
    QTest::newRow("no keeps") << false;
}

void TestExport::overwrite()
{
    QFETCH(bool, yes);
    ExportWindow w;
    w.setRows({ { true, "de", "Motor" } });
    QDir(w.f.dir()).mkpath("out");
    // CR LF and the three bytes of a euro sign, unlike anything the export writes here: a changed
    // line end or encoding would show when the file must be kept.
    const QByteArray old = "<qet-directory>\r\n  old content, not ours \xE2\x82\xAC\r\n";
    w.f.writeFile("out/qet_directory", old);
    // target() exists by now, so the save dialog is followed by the question, answered with the
    // bool of the data row.
    w.saveFile({ { "question", yes } });
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList({ "save: Select storage location for the file.",
            "question: The file already exists. Should the file be overwritten?" }));
    if (yes) {
        // The old content is replaced as a whole and its CR LF is not taken over: each line of the
        // new file ends in LF.
        QCOMPARE(w.written(),
            QByteArray("<qet-directory>\n    <names>\n        <name lang=\"de\">Motor</name>\n"
                       "    </names>\n</qet-directory>\n"));
        QCOMPARE(w.f.panel(3), QStringLiteral("copied to file"));
    } else {
        // After "no" the old bytes are untouched and the panel claims no export.
        QCOMPARE(w.written(), old);
        QCOMPARE(w.f.panel(3), QString());
    }
}

void TestExport::writeFailureKeepsOldFile_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("folder cannot be written") << false;
    QTest::newRow("disk full while writing") << true;
}

void TestExport::writeFailureKeepsOldFile()
{
    QFETCH(bool, fullDisk);
    ExportWindow w;
    QList<Row> rows;
    // Each row makes a line of about 50 bytes, so the file comes to about 2600 bytes, far above
    // the limit of 100 set below.
    for (int i = 0; i < 50; ++i)
        rows.append({ true, QStringLiteral("l%1").arg(i), QStringLiteral("a long enough name") });
    w.setRows(rows);
    QDir(w.f.dir()).mkpath("out");
    // Has to be written before the folder is locked or the limit is set.
    const QByteArray old = "<qet-directory>\n    <names>\n        <name lang=\"de\">Alt</name>\n";
    w.f.writeFile("out/qet_directory", old);
    {
        // Just one of the two is created. Both end with this block, so the folder and the size
        // limit are back to normal before the file is checked and the fixture is destroyed.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk) {
            limit = std::make_unique<FileSizeLimit>(100);
        } else {
            readOnly = std::make_unique<ReadOnlyFolder>(w.f.path("out"));
            // File permissions do not stop a privileged user, for example, and then no write error
            // could be provoked.
            if (!readOnly->effective())
                QSKIP("this system lets the test write into a read-only folder");
        }
        // The question comes first because the old file exists; the error follows once the write
        // has failed.
        w.saveFile({ { "question", true }, { "error", true } });
    }
    // Only the start is compared, up to the path and the colon, because the reason after it
    // depends on the system.
    QVERIFY2(w.f.dialogs().transcript().last().startsWith(
                 "error: An error occurred while writing the file.\n\n"
                 + w.f.path("out/qet_directory") + ": "),
        qPrintable(w.f.dialogs().transcript().last()));
    // A failed export must not have truncated or partly replaced the old file.
    QCOMPARE(w.written(), old);
    // Nothing but the old file may remain. Hidden files are listed as well, so a leftover
    // temporary file with a leading dot would be found.
    QCOMPARE(QDir(w.f.path("out")).entryList(QDir::Files | QDir::Hidden),
        QStringList { "qet_directory" });
    QCOMPARE(w.f.panel(3), QString());
}

void TestExport::clipboard_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QString>("text");
    // With nothing ticked the command still succeeds: it replaces "before" with an empty text and
    // reports the copy.
    QTest::newRow("no row ticked") << QList<Row> { { false, "de", "Motor" } } << "";
    QTest::newRow("one row, no line end")
        << QList<Row> { { true, "de", "Motor" } } << "        <name lang=\"de\">Motor</name>";
    // The unticked row leaves no blank line behind, the blank after "A&B" is kept, and CR LF
    // stands only between the two lines.
    QTest::newRow("CR LF between lines, escaped")
        << QList<Row> { { true, "de", "A&B " }, { false, "es", "x" }, { true, "fr", "<C>" } }
        << "        <name lang=\"de\">A&amp;B </name>\r\n"
           "        <name lang=\"fr\">&lt;C&gt;</name>";
}

void TestExport::clipboard()
{
    QFETCH(QList<Row>, rows);
    QFETCH(QString, text);
    ExportWindow w;
    w.setRows(rows);
    QGuiApplication::clipboard()->setText("before");
    w.f.trigger("cmd_tb00_copy_clipboard");
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(w.f.panel(3), QStringLiteral("copied to clipboard"));
    // Copying to the clipboard asks and reports nothing in a box.
    QCOMPARE(w.f.dialogs().transcript(), QStringList());
}

void TestExport::openEditorCounts_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("file") << "cmd_tb00_copy_file";
    QTest::newRow("clipboard") << "cmd_tb00_copy_clipboard";
}

// The tool buttons take no focus, so the editor is still open when the command runs.
void TestExport::openEditorCounts()
{
    QFETCH(QString, command);
    ExportWindow w;
    w.setRows({ { true, "de", "Motor" }, { true, "fr", "Moteur" } });
    // Row 1 holds "Moteur" and its editor is left open with "Machine" typed in. The command has to
    // take in the typed text before it reads the grid, or it would export the old word.
    QVERIFY(TypeIntoOpenEditor(w.f.transGrid(), 1, kColTranslation, QStringLiteral("Machine")));
    QGuiApplication::clipboard()->setText("before");
    if (command == "cmd_tb00_copy_file")
        w.saveFile();
    else
        w.f.trigger(command);
    // The file is read back by the parser. The clipboard text is compared as it stands, because
    // two names without a common root element are not a document a parser accepts.
    const QString names = command == "cmd_tb00_copy_file" ? readNames(w.written()).join(u'|')
                                                          : QGuiApplication::clipboard()->text();
    const QString expected = command == "cmd_tb00_copy_file"
        ? QStringLiteral("de=Motor|fr=Machine")
        : QStringLiteral("        <name lang=\"de\">Motor</name>\r\n"
                         "        <name lang=\"fr\">Machine</name>");
    QCOMPARE(names, expected);
    // The typed text must end up in the cell as well, not just in the export.
    QCOMPARE(CellText(w.f.transGrid(), 1, kColTranslation), QStringLiteral("Machine"));
    QVERIFY(w.f.panel(3).startsWith("copied to"));
}

void TestExport::realCollection_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(QStringLiteral(WORDLOOM_FIXTURES "/qet_directory"));
    // Sorted by name, so the rows run in the same order on each machine.
    const QStringList files = dir.entryList({ "*qet_directory" }, QDir::Files, QDir::Name);
    // A wrong or empty folder would add no rows and so test nothing; asking for ten files turns
    // that into a failure.
    QVERIFY(files.size() >= 10);
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << dir.absoluteFilePath(name);
}

void TestExport::realCollection()
{
    QFETCH(QString, file);
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();

    // Each name of the file becomes a ticked row in document order, so the export should give back
    // the bytes that were read.
    QList<Row> rows;
    QXmlStreamReader xml(original);
    while (!xml.atEnd()) {
        // Braced initialisers are evaluated from left to right, so the attribute is read before
        // readElementText() moves the reader on.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"name")
            rows.append({ true, xml.attributes().value(QStringLiteral("lang")).toString(),
                xml.readElementText() });
    }
    QVERIFY(!xml.hasError());
    // EscapeXml() writes > as &gt;, so a file with a bare > in a name could not come out byte for
    // byte.
    for (const Row& row : std::as_const(rows)) {
        if (row.text.contains(u'>') || row.text.contains(u'"'))
            QSKIP("QElectroTech leaves > and \" in names unescaped");
    }

    // Two hand-edited files differ from QElectroTech's own layout in white space alone.
    QByteArray expected = original;
    // One blank too many: nine before <name become the usual eight.
    if (file.contains("15_connectors_dsub"))
        expected.replace("\n         <name", "\n        <name");
    // Four blanks follow the last line end and are cut off, so that the file ends with the line
    // end as an export does.
    if (file.contains("010_pfc") && expected.endsWith("\n    "))
        expected.chop(4);

    ExportWindow w;
    w.setRows(rows);
    w.saveFile();
    QCOMPARE(w.written(), expected);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
