/*
 * Drives the Language page of the main window through its commands, keys and cell editors, then
 * checks the grid, the dialogs, the count in the status panel, the change mark and the bytes on
 * disk. Most tests build a Page, which writes the settings and a language list, opens the window
 * and turns to tab 1, so the list is already loaded when the test begins. Dialogs are scripted:
 * the expected ones and their answers are queued before the command that raises them, and the
 * transcript is compared afterwards. Tests with a table run once per row, and two of those tables
 * check plain rule functions without a window.
 */
#include "domain/languages/language_rules.h"
#include "support/grid_rows.h"
#include "support/window_fixture.h"
#include "support/write_failure.h"
#include "ui/translation/trans_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot with the same name without that ending, so the two must be
// renamed together.
class TestLanguagePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadThenSaveHasNoChanges();
    void loadOverRows_data();
    void loadOverRows();
    void loadSkipsBlankLines();
    void loadFails_data();
    void loadFails();
    void saveChecks_data();
    void saveChecks();
    void saveDialogAndCancel();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void failedWriteKeepsOldFile();
    void shippedListGainsEsperanto();
    void saveElsewhereLeavesTranslationPage();
    void loadsWhenFirstShown_data();
    void loadsWhenFirstShown();
    void addOpensTheNewCodeCell();
    void removeWithoutRow_data();
    void removeWithoutRow();
    void removeRow_data();
    void removeRow();
    void codeKeyRule_data();
    void codeKeyRule();
    void qetKeepsCode_data();
    void qetKeepsCode();
    void keyFilter_data();
    void keyFilter();
    void saveWarnsOfCodesQetDrops();
    void committedEdits_data();
    void committedEdits();
    void closeQueryWithMark_data();
    void closeQueryWithMark();
};

namespace {

// A bare name, joined to the test folder by path(). The save dialog is also expected to propose
// exactly this name.
const QString kLangFile = QStringLiteral("wordloom.lang");

// A window on the Language page over a program folder with the given language file. The
// service points at a closed local port, so no command can reach the internet.
struct Page {
    // Public, because the tests reach through it for the window, the panels, the translation grid
    // and the paths.
    WindowFixture f;

    // `exactFile`, when given, is the language file byte for byte instead of the lines.
    explicit Page(const QStringList& languages, const QByteArray& exactFile = {})
    {
        // Both files have to be in place before open(), because start-up already fills the
        // translation grid from the language list.
        f.writeFile(QStringLiteral("wordloom.ini"),
            "[service]\nhost=127.0.0.1:9\nprobe=http://127.0.0.1:9/\n");
        // Empty bytes count as "not given", so a language file of zero bytes cannot be asked for
        // through `exactFile`.
        if (exactFile.isEmpty())
            f.writeLanguages(languages);
        else
            f.writeFile(QStringLiteral("wordloom.lang"), exactFile);
        f.open();
        // Turning to tab 1 is the first showing of the page, and that loads the list. A new Page
        // therefore has its rows in the grid and no change mark.
        f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentIndex(1);
    }

    ScriptedDialogs& dialogs() { return f.dialogs(); }
    QTableWidget* grid() const { return f.languageGrid(); }

    // What this does depends on the grid: with rows it asks and at most empties them, and only on
    // an empty grid does it read the file.
    void load() { f.trigger(QStringLiteral("cmd_tb01_load")); }
    void save() { f.trigger(QStringLiteral("cmd_tb01_save")); }
    void remove() { f.trigger(QStringLiteral("cmd_tb01_remove")); }

    // Empties the grid that the first showing filled, through the load command's question.
    void emptyGrid()
    {
        // The answers are queued in the order in which the dialogs come up. This needs a grid with
        // rows, because on an empty one the load command would read the file instead of asking.
        // The transcript is cleared at the end so that the caller starts with an empty one.
        dialogs().expect(QStringLiteral("question"), true);
        dialogs().expect(QStringLiteral("notice"));
        load();
        dialogs().clear();
    }

    // Adds a row with Yes and puts the cells in as a person would have typed them.
    void add(const QStringList& cells = {})
    {
        // Both dialogs stay in the transcript, so a test that compares it later has to clear it
        // after its last add().
        dialogs().expect(QStringLiteral("question"), true);
        dialogs().expect(QStringLiteral("information"));
        f.trigger(QStringLiteral("cmd_tb01_insert"));
        // The new code cell opens for editing; these cells are put in as typed, so it closes.
        if (QLineEdit* open = editor())
            QTest::keyClick(open, Qt::Key_Escape);
        // The new row is the last one. setText() goes past the key filter of the code column,
        // which lets tests put in codes such as "zh-tw" that could not be typed there. With no
        // cells given, the row stays as the insert command made it.
        const int row = grid()->rowCount() - 1;
        for (int column = 0; column < cells.size(); ++column)
            grid()->item(row, column)->setText(cells.at(column));
    }

    // Gives each row as one string in the form of a list line, such as "de;German;Deutsch",
    // without trimming. A cell without an item reads as empty text.
    QStringList rows() const
    {
        QStringList out;
        for (int row = 0; row < grid()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 3; ++column) {
                const QTableWidgetItem* item = grid()->item(row, column);
                cells << (item ? item->text() : QString());
            }
            out << cells.join(QLatin1Char(';'));
        }
        return out;
    }

    // Looks at the current cell only, and gives null when no line edit is open there. Tests use it
    // both to reach the editor and to prove that one opened.
    QLineEdit* editor() const
    {
        return qobject_cast<QLineEdit*>(grid()->indexWidget(grid()->currentIndex()));
    }
};

// The source-language box and the codes of the translation grid.
QStringList translationSide(const WindowFixture& f)
{
    // Both parts go into one list, the box entries first, so n languages give 2n strings and a
    // single comparison covers the box and the grid.
    QStringList out;
    auto* box = f.child<QComboBox>(QStringLiteral("cbo_pn00_source_lang"));
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    for (int row = 0; row < f.transGrid()->rowCount(); ++row)
        out << f.transGrid()->item(row, 1)->text();
    return out;
}

// Gives the first row whose code matches exactly, case included, or -1 when there is none.
int transRowOf(const WindowFixture& f, const QString& code)
{
    for (int row = 0; row < f.transGrid()->rowCount(); ++row) {
        if (f.transGrid()->item(row, 1)->text() == code)
            return row;
    }
    return -1;
}

// Reads without text mode, so CR LF and trailing spaces come back as they are on disk. A file that
// is missing or cannot be opened gives an empty array, so a match with non-empty bytes also proves
// that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files beside the list, without the memory that the window keeps there.
QStringList filesBesideList(const QString& folder)
{
    // Hidden files are listed too, so a temporary file left behind by a save would show up. QDir
    // sorts by name unless told otherwise, which is the order the tests expect.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Matching the start of the name also covers the side files that SQLite may put next to its
    // database, such as one ending in -journal.
    files.removeIf([](const QString& name) { return name.startsWith("memory.sqlite"); });
    return files;
}

} // namespace

void TestLanguagePage::loadThenSaveHasNoChanges()
{
    Page p({ "fr;French;français", "de;German;Deutsch", "it;Italian;italiano" });
    QCOMPARE(p.rows(),
        QStringList({ "fr;French;français", "de;German;Deutsch", "it;Italian;italiano" }));
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  3"));

    // Without a change the save stops at this notice. No save dialog is queued, and the transcript
    // shows that none came up.
    p.dialogs().expect(QStringLiteral("notice"));
    p.save();
    QCOMPARE(p.dialogs().transcript(), QStringList({ "notice: No changes have been made." }));
    QVERIFY(!p.f.window()->langListChanged());

    // The count follows the page: the translation grid holds the same three from start-up.
    p.add();
    // The added row counts at once, before it is saved.
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  4"));
    auto* pages = p.f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    // Pages 0 and 2 show the count of the translation grid, still 3, while page 1 shows its own
    // grid with the unsaved row, 4. Going through all three pages proves that the panel is
    // refreshed at each change of page.
    pages->setCurrentIndex(0);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  3"));
    pages->setCurrentIndex(2);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  3"));
    pages->setCurrentIndex(1);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  4"));
}

// The four rows cross two choices: the change mark picks the wording of the question, and the
// answer picks the notice and the row count. The mark is left standing in one case only, a changed
// list that the user keeps.
void TestLanguagePage::loadOverRows_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("markAfter");

    const QString unchanged = QStringLiteral("question: There are already elements in the list. "
                                             "Do you want to delete these items first?");
    const QString changed = QStringLiteral("question: Changes have been made but not yet saved. "
                                           "Do you want to delete these items first?");
    const QString deleted = QStringLiteral("notice: All items in the list have been deleted.");
    const QString kept = QStringLiteral("notice: The items in the list have not been deleted.");
    QTest::newRow("unchanged, Yes")
        << false << true << QStringList { unchanged, deleted } << 0 << false;
    QTest::newRow("unchanged, No")
        << false << false << QStringList { unchanged, kept } << 2 << false;
    QTest::newRow("changed, Yes") << true << true << QStringList { changed, deleted } << 0 << false;
    QTest::newRow("changed, No") << true << false << QStringList { changed, kept } << 2 << true;
}

void TestLanguagePage::loadOverRows()
{
    QFETCH(bool, changed);
    QFETCH(bool, yes);
    QFETCH(QStringList, transcript);
    QFETCH(int, rowsAfter);
    QFETCH(bool, markAfter);

    Page p({ "de;German;Deutsch", "fr;French;français" });
    if (changed) {
        // A real edit in the cell editor, committed with Enter.
        p.grid()->setCurrentCell(1, 2);
        // F2 opens the editor of the current cell. The edit has to go through the editor here, as
        // the case is about what a user's own change does to the question.
        QTest::keyClick(p.grid(), Qt::Key_F2);
        QVERIFY(p.editor());
        QTest::keyClicks(p.editor(), "e");
        QTest::keyClick(p.editor(), Qt::Key_Return);
        // Qt's item delegate handles Enter through a queued call, so the text reaches the cell
        // only after the event loop has run. A plain check straight after the key could come too
        // early.
        QTRY_VERIFY(p.f.window()->langListChanged());
    }
    p.dialogs().clear();
    // Yes and No both lead to a notice, so the same two dialogs are queued for all four rows.
    p.dialogs().expect(QStringLiteral("question"), yes);
    p.dialogs().expect(QStringLiteral("notice"));
    p.load();
    QCOMPARE(p.dialogs().transcript(), transcript);
    QCOMPARE(p.grid()->rowCount(), rowsAfter);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  %1").arg(rowsAfter));
    // Emptying the grid clears the mark, since the edits it stood for are gone with the rows.
    QCOMPARE(p.f.window()->langListChanged(), markAfter);

    if (rowsAfter == 0) {
        // The second press loads.
        p.dialogs().clear();
        // Nothing is queued, since an empty grid is filled without asking. The rows come from
        // disk, so the letter typed above is gone again.
        p.load();
        QCOMPARE(p.dialogs().transcript(), QStringList());
        QCOMPARE(p.rows(), QStringList({ "de;German;Deutsch", "fr;French;français" }));
        // Filling the grid sets cell texts as well, and that must not count as an edit.
        QVERIFY(!p.f.window()->langListChanged());
    }
}

void TestLanguagePage::loadSkipsBlankLines()
{
    // Seven lines give three rows. The empty line and those of spaces or a tab are dropped, and so
    // is the one that starts with ";". The code " it " loses its spaces on loading.
    Page p({ "de;German;Deutsch", "", "   ", ";a comment", "fr;French;français", "\t",
        " it ;Italian;italiano" });
    QCOMPARE(p.rows(),
        QStringList({ "de;German;Deutsch", "fr;French;français", "it;Italian;italiano" }));
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  3"));
    // The code column is centred, the names are not.
    QCOMPARE(p.f.languageGrid()->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    QVERIFY(p.f.languageGrid()->item(0, 1)->textAlignment() != int(Qt::AlignCenter));
}

void TestLanguagePage::loadFails_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QStringList>("rows"); // the grid before and after
    QTest::addColumn<QString>("notice");
    // The file is looked for before anything is asked about the rows.
    QTest::newRow("no file") << false << QStringList { "de;German;Deutsch" }
                             << QStringLiteral("There is no language file available.");
    // A folder with the right name passes the check for presence and fails only when it is read.
    // The grid has to be empty to get that far, as rows would bring up the question first.
    QTest::newRow("a folder in its place")
        << true << QStringList()
        << QStringLiteral("An error occurred while reading the language file.");
}

void TestLanguagePage::loadFails()
{
    QFETCH(bool, unreadable);
    QFETCH(QStringList, rows);
    QFETCH(QString, notice);

    Page p({ "de;German;Deutsch" });
    // The expected rows also steer the set-up: an empty list means that the grid is emptied before
    // the load.
    if (rows.isEmpty())
        p.emptyGrid();
    // The name must be free before a folder can take it, so the file is removed in both cases.
    QVERIFY(QFile::remove(p.f.path(kLangFile)));
    if (unreadable)
        QVERIFY(QDir(p.f.dir()).mkdir(kLangFile));
    // One notice and no question, even though the "no file" case still has a row in the grid. The
    // row is kept because the load gives up before it would ask.
    p.dialogs().expect(QStringLiteral("notice"));
    p.load();
    QCOMPARE(p.dialogs().transcript(), QStringList({ "notice: " + notice }));
    QCOMPARE(p.rows(), rows);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  %1").arg(rows.size()));
    QVERIFY(!p.f.window()->langListChanged());
}

// `added` is the row put in after "de", or the only row when `loadFirst` is false. Rows with an
// empty `message` are the ones that write a file, and only there is `written` compared.
void TestLanguagePage::saveChecks_data()
{
    QTest::addColumn<bool>("loadFirst");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("message"); // what the save says; empty when it writes
    QTest::addColumn<QByteArray>("written");

    const QString missing
        = QStringLiteral("notice: The ISO specification is missing for at least one language.");
    QTest::newRow("empty added row")
        << true << QStringList { "", "", "" } << missing << QByteArray();
    // A code of fewer than two characters counts as missing, not just an empty one.
    QTest::newRow("one-letter code")
        << true << QStringList { "e", "Esperanto", "Esperanto" } << missing << QByteArray();
    // The length is taken after trimming: "  e " has four characters in the cell but only one that
    // counts.
    QTest::newRow("one-letter code in spaces")
        << true << QStringList { "  e ", "Esperanto", "Esperanto" } << missing << QByteArray();
    // The three cells are trimmed for the file, so "  eo " is written as "eo". The grid itself
    // keeps the spaces, which the last check of the test confirms.
    QTest::newRow("code typed with spaces")
        << true << QStringList { "  eo ", " Esperanto", "Esperanto  " } << QString()
        << QByteArray("de;German;Deutsch\neo;Esperanto;Esperanto\n");
    // This row lacks both its code and its English name. The notice about missing data shows that
    // the English names are looked at before the codes.
    QTest::newRow("no English name anywhere wins over missing codes")
        << false << QStringList { "", "", "Esperanto" }
        << QStringLiteral("notice: No data available to save.") << QByteArray();
    // One English name in the whole list is enough to save. The row without one is written with an
    // empty middle field.
    QTest::newRow("a row without English name beside a named one")
        << true << QStringList { "eo", "", "Esperanto" } << QString()
        << QByteArray("de;German;Deutsch\neo;;Esperanto\n");
    // The message counts rows from one: "de" is row 1 and the added row is row 2. A ";" separates
    // the fields, so one inside a name would add a field to the line.
    QTest::newRow("semicolon in a name")
        << true << QStringList { "eo", "Esperanto", "Esper;anto" }
        << QStringLiteral("error: Row 2, column \"Language (native)\" contains a \";\" or a "
                          "line break, which the language file cannot hold. Nothing was saved.")
        << QByteArray();
    // The code column falls under the same rule: "eo;x" has enough characters to pass the length
    // check and is stopped by the ";".
    QTest::newRow("semicolon in a code")
        << true << QStringList { "eo;x", "Esperanto", "Esperanto" }
        << QStringLiteral("error: Row 2, column \"ISO-639-1-Codes\" contains a \";\" or a "
                          "line break, which the language file cannot hold. Nothing was saved.")
        << QByteArray();
    // A line break would split one entry into two lines of the file. The message names the column
    // that holds it, here the English one.
    QTest::newRow("line break in a name")
        << true << QStringList { "eo", "Esper\nanto", "Esperanto" }
        << QStringLiteral("error: Row 2, column \"Language (english)\" contains a \";\" or a "
                          "line break, which the language file cannot hold. Nothing was saved.")
        << QByteArray();
    // Trimming comes before the search for line breaks, so a break at the end of a cell, as pasted
    // text may have, does no harm: "Esperanto\r\n" becomes "Esperanto".
    QTest::newRow("line break trimmed away")
        << true << QStringList { "eo", "Esperanto\r\n", "Esperanto" } << QString()
        << QByteArray("de;German;Deutsch\neo;Esperanto;"
                      "Esperanto\n");
}

void TestLanguagePage::saveChecks()
{
    QFETCH(bool, loadFirst);
    QFETCH(QStringList, added);
    QFETCH(QString, message);
    QFETCH(QByteArray, written);

    Page p({ "de;German;Deutsch" });
    if (!loadFirst)
        p.emptyGrid();
    p.add(added);
    // Taken after add() and before the save, so the comparison at the end proves that neither a
    // refused nor a finished save touches the cells.
    const QStringList gridBefore = p.rows();
    p.dialogs().clear();
    // This name is not taken yet, so no question about overwriting comes between the save dialog
    // and the notice.
    const QString out = p.f.path(QStringLiteral("out.lang"));
    if (message.isEmpty()) {
        p.dialogs().expect(QStringLiteral("save"), out);
        p.dialogs().expect(QStringLiteral("notice"));
    } else {
        // The kind of dialog is the text in front of the first colon, so "error: Row 2, ..."
        // queues an "error". Later colons do not matter.
        p.dialogs().expect(message.section(QLatin1Char(':'), 0, 0));
    }
    p.save();

    if (message.isEmpty()) {
        QCOMPARE(p.dialogs().transcript(),
            QStringList({ "save: Select storage location for the file.",
                "notice: The language file was saved successfully." }));
        QCOMPARE(fileBytes(out), written);
        // A finished save clears the mark even though the list went to another name than the
        // page's own file.
        QVERIFY(!p.f.window()->langListChanged());
    } else {
        QCOMPARE(p.dialogs().transcript(), QStringList({ message }));
        // The checks come before the save dialog, so a refused list never gets as far as a path.
        // The mark stays, because the changes are still unsaved.
        QVERIFY(!QFile::exists(out));
        QVERIFY(p.f.window()->langListChanged());
    }
    QCOMPARE(p.rows(), gridBefore);
}

void TestLanguagePage::saveDialogAndCancel()
{
    Page p({ "de;German;Deutsch" });
    p.add({ "eo", "Esperanto", "Esperanto" });
    p.dialogs().clear();
    // An invalid QVariant in place of a path stands for a dialog that the user cancelled.
    p.dialogs().expect(QStringLiteral("save"), QVariant());
    p.dialogs().expect(QStringLiteral("information"));
    p.save();

    QCOMPARE(p.dialogs().transcript(),
        QStringList({ "save: Select storage location for the file.",
            "information: File export canceled by user." }));
    // The transcript was cleared after add(), so the first call is the save dialog, and its
    // request shows what the window proposed.
    const Dialogs::SaveFileRequest request = p.dialogs().calls().first().save;
    // Both sides are resolved to the canonical path, so a link or another spelling of the same
    // folder does not fail the test.
    QCOMPARE(QDir(request.initialDir).canonicalPath(), QDir(p.f.dir()).canonicalPath());
    QCOMPARE(request.fileName, kLangFile);
    QCOMPARE(request.filter, QStringLiteral("(*lang)|*lang"));
    // A cancelled save must leave both the mark and the file as they were, or the user would lose
    // the reminder that the new row is not on disk.
    QVERIFY(p.f.window()->langListChanged());
    QCOMPARE(fileBytes(p.f.path(kLangFile)), QByteArray("de;German;Deutsch\n"));
}

void TestLanguagePage::overwriteQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the old file") << false;
    QTest::newRow("Yes replaces it") << true;
}

void TestLanguagePage::overwriteQuestion()
{
    QFETCH(bool, yes);
    // Loose spacing and a CR LF line that the writer would not produce, so any rewrite shows.
    const QByteArray old = "fr;French;français\r\nde;German;Deutsch  \n";
    Page p({}, old);
    // Without this change the save would stop at the notice that there is nothing to save.
    p.add({ "eo", "Esperanto", "Esperanto" });
    p.dialogs().clear();
    p.dialogs().expect(QStringLiteral("save"), p.f.path(kLangFile));
    // The question belongs to the save command and comes after the dialog has returned a path that
    // already exists.
    p.dialogs().expect(QStringLiteral("question"), yes);
    if (yes)
        p.dialogs().expect(QStringLiteral("notice"));
    p.save();

    QStringList transcript { "save: Select storage location for the file.",
        "question: The file already exists. Should the file be overwritten?" };
    if (yes)
        transcript << "notice: The language file was saved successfully. The Translation page "
                      "uses the new list now.";
    QCOMPARE(p.dialogs().transcript(), transcript);
    // After Yes the lines stand in order of their codes, de, eo, fr, with plain line feeds and
    // without the two spaces after "Deutsch". After No every byte is the old one. The grid keeps
    // both its order and those spaces, since sorting and trimming apply to what is written.
    QCOMPARE(fileBytes(p.f.path(kLangFile)),
        yes ? QByteArray("de;German;Deutsch\neo;Esperanto;Esperanto\nfr;French;français\n") : old);
    QCOMPARE(p.f.window()->langListChanged(), !yes);
    // The grid keeps its own order.
    QCOMPARE(p.rows(),
        QStringList({ "fr;French;français", "de;German;Deutsch  ", "eo;Esperanto;Esperanto" }));
    // The folder holds the same two files after either answer, so a save leaves no backup or
    // temporary file next to the list.
    QCOMPARE(filesBesideList(p.f.dir()), QStringList({ "wordloom.ini", "wordloom.lang" }));
}

void TestLanguagePage::failedWriteKeepsOldFile()
{
    const QByteArray old = "de;German;Deutsch\n";
    Page p({ "de;German;Deutsch" });
    // The codes run from "xa" to "xt". A line such as "xa;Language 0;Native 0" takes 23 bytes with
    // its line feed, and the whole list comes to 498, far above the limit of 64 set below, so the
    // write has to break off.
    for (int i = 0; i < 20; ++i)
        p.add({ QStringLiteral("x%1").arg(QChar('a' + i)), QStringLiteral("Language %1").arg(i),
            QStringLiteral("Native %1").arg(i) });
    p.dialogs().clear();
    p.dialogs().expect(QStringLiteral("save"), p.f.path(kLangFile));
    p.dialogs().expect(QStringLiteral("question"), true);
    p.dialogs().expect(QStringLiteral("error"));
    {
        // A file size limit makes the write fail part way, as a full disk would.
        const FileSizeLimit limit(64);
        // Only the save runs inside the block. The limit object is destroyed at its end, before
        // the results are read and before the second save.
        p.save();
    }
    QCOMPARE(p.dialogs().transcript().mid(0, 2),
        QStringList({ "save: Select storage location for the file.",
            "question: The file already exists. Should the file be overwritten?" }));
    // The file and the system's reason.
    QCOMPARE(p.dialogs().transcript().last(),
        "error: An error occurred while writing the file.\n\n" + p.f.path(kLangFile)
            + ": File too large");
    // The old list must survive a write that broke off half way, so the new text may not go
    // straight over the old file. The next checks add that the mark stays and that no partial file
    // is left behind.
    QCOMPARE(fileBytes(p.f.path(kLangFile)), old);
    QVERIFY(p.f.window()->langListChanged());
    QCOMPARE(filesBesideList(p.f.dir()), QStringList({ "wordloom.ini", "wordloom.lang" }));

    // A folder that does not exist fails the same way.
    p.dialogs().clear();
    // A file in a missing folder cannot exist, so no question about overwriting is queued this
    // time.
    p.dialogs().expect(QStringLiteral("save"), p.f.path(QStringLiteral("none/wordloom.lang")));
    p.dialogs().expect(QStringLiteral("error"));
    p.save();
    // The text after the path is the system's reason and is not compared here. It is enough that
    // the path and the separator are there.
    QVERIFY(p.dialogs().transcript().last().startsWith(
        "error: An error occurred while writing the file.\n\n" + p.f.path("none/wordloom.lang")
        + ": "));
    QVERIFY(p.f.window()->langListChanged());
}

void TestLanguagePage::shippedListGainsEsperanto()
{
    // The expected counts are derived from the shipped list, so the test goes on working when
    // languages are added to it.
    const int shipped = int(ShippedLanguages().size());
    Page p({}, ShippedLanguageFile());
    const QStringList before = translationSide(p.f);
    // Each language appears once in the source box and once in the grid. This also proves that
    // start-up has read the whole list.
    QCOMPARE(before.size(), 2 * shipped);
    // A result and the chosen source language, which the new list must not lose.
    auto* box = p.f.child<QComboBox>(QStringLiteral("cbo_pn00_source_lang"));
    box->setCurrentIndex(box->findText(QStringLiteral("Deutsch")));
    const int deRow = transRowOf(p.f, QStringLiteral("de"));
    QVERIFY(deRow >= 0);
    // Puts a result into the German row. The false and the texts come back further down as
    // "0|de|German|Motor", which shows that the row was carried over.
    SetTransRow(p.f.transGrid(), deRow, false, QStringLiteral("de"), QStringLiteral("German"),
        QStringLiteral("Motor"));

    QCOMPARE(p.grid()->rowCount(), shipped);
    p.add({ "eo", "Esperanto", "Esperanto" });
    p.dialogs().clear();
    p.dialogs().expect(QStringLiteral("save"), p.f.path(kLangFile));
    p.dialogs().expect(QStringLiteral("question"), true);
    p.dialogs().expect(QStringLiteral("notice"));
    // Saving over the page's own file is what makes the Translation page take the new list. The
    // longer notice tells the user so.
    p.save();
    QCOMPARE(p.dialogs().transcript().last(),
        QStringLiteral("notice: The language file was saved successfully. The Translation page "
                       "uses the new list now."));

    const QStringList lines = QString::fromUtf8(fileBytes(p.f.path(kLangFile)))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The empty piece after the last line feed is skipped, so the count is the number of entries:
    // the shipped ones and the new one.
    QCOMPARE(lines.size(), shipped + 1);
    // The new entry was added last but is written by its code, directly after "en".
    QCOMPARE(lines.at(lines.indexOf("en;English;English") + 1),
        QStringLiteral("eo;Esperanto;Esperanto"));
    QStringList codes;
    for (const QString& line : lines)
        codes << line.section(QLatin1Char(';'), 0, 0);
    // The codes are compared with a sorted copy of themselves, without regard to case, so the test
    // needs no fixed order of its own.
    QStringList sortedCodes = codes;
    sortedCodes.sort(Qt::CaseInsensitive);
    QCOMPARE(codes, sortedCodes);
    // In the Language grid the new entry stays last, at index `shipped`, since rows there are
    // counted from zero. Only the file is sorted.
    QCOMPARE(p.grid()->item(shipped, 0)->text(), QStringLiteral("eo"));
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  %1").arg(shipped + 1));

    // Without a restart the Translation page works from the saved file, in its order.
    const QStringList after = translationSide(p.f);
    // The box and the grid each grew by one, hence twice the new count.
    QCOMPARE(after.size(), 2 * (shipped + 1));
    const int eoRow = transRowOf(p.f, QStringLiteral("eo"));
    // The position next to "en" proves that the Translation page took the order of the saved file
    // and not that of the Language grid, where the row is last.
    QCOMPARE(eoRow, transRowOf(p.f, QStringLiteral("en")) + 1);
    // A language that is new to the grid starts with a leading 1 and an empty result.
    QCOMPARE(GridRows(p.f.transGrid()).at(eoRow), QStringLiteral("1|eo|Esperanto|"));
    QCOMPARE(GridRows(p.f.transGrid()).at(transRowOf(p.f, QStringLiteral("de"))),
        QStringLiteral("0|de|German|Motor"));
    // The chosen source language is found again by its text after the box has been filled anew.
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(box->count(), shipped + 1);
    // Showing page 0 switches the panel to the count of the translation grid, which must now agree
    // with the Language page.
    p.f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentIndex(0);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  %1").arg(shipped + 1));
}

// A list saved under another name is only a file: the Translation page keeps its list.
void TestLanguagePage::saveElsewhereLeavesTranslationPage()
{
    // The "before" list is taken ahead of the add, so the last comparison covers both the unsaved
    // row and the save.
    Page p({ "de;German;Deutsch" });
    const QStringList before = translationSide(p.f);
    p.add({ "eo", "Esperanto", "Esperanto" });
    p.dialogs().clear();
    // The path lies in the same folder as the page's own list, so it is the file name that makes
    // the difference here.
    p.dialogs().expect(QStringLiteral("save"), p.f.path(QStringLiteral("other.lang")));
    p.dialogs().expect(QStringLiteral("notice"));
    p.save();
    // The notice ends here, without the sentence about the Translation page, because nothing
    // changed there.
    QCOMPARE(p.dialogs().transcript().last(),
        QStringLiteral("notice: The language file was saved successfully."));
    QCOMPARE(translationSide(p.f), before);
}

void TestLanguagePage::loadsWhenFirstShown_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("file") << true;
    // Start-up has told of the missing file; the first showing says nothing more.
    QTest::newRow("no file") << false;
}

void TestLanguagePage::loadsWhenFirstShown()
{
    QFETCH(bool, fileThere);
    // Uses the fixture directly, because Page already turns to the Language tab in its constructor
    // and the state before that matters here.
    WindowFixture f;
    f.writeFile(QStringLiteral("wordloom.ini"), "[service]\nhost=127.0.0.1:9\n");
    f.writeLanguages({ "de;German;Deutsch", "fr;French;français" });
    f.open();
    // Start-up fills the translation grid only. The Language grid stays empty until its page is
    // shown.
    QCOMPARE(f.languageGrid()->rowCount(), 0);
    // The list is removed after start-up, so it is the first showing alone that finds it missing.
    if (!fileThere)
        QVERIFY(QFile::remove(f.path(kLangFile)));
    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    pages->setCurrentIndex(1);
    // No dialog is queued. The first showing has to be silent both when it loads two rows and when
    // there is nothing to load.
    QCOMPARE(f.dialogs().transcript(), QStringList());
    QCOMPARE(f.languageGrid()->rowCount(), fileThere ? 2 : 0);
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  %1").arg(fileThere ? 2 : 0));
    QVERIFY(!f.window()->langListChanged());
    // The rest needs rows in the grid, because otherwise the load command would not ask its
    // question.
    if (!fileThere)
        return;

    // Only the first showing loads: a grid emptied by the load command stays empty.
    f.dialogs().expect(QStringLiteral("question"), true);
    f.dialogs().expect(QStringLiteral("notice"));
    f.trigger(QStringLiteral("cmd_tb01_load"));
    // Leaving and coming back must not load again, or rows that the user had just deleted would
    // return by themselves.
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    QCOMPARE(f.languageGrid()->rowCount(), 0);
}

// One question, then the new row is in view with its code cell open for typing.
void TestLanguagePage::addOpensTheNewCodeCell()
{
    QStringList many;
    // Builds 26 lines such as "aa;Language a;Native a", a list long enough to make the scrolling
    // count. One arg() fills all four places, as it replaces each occurrence of the same marker.
    for (char a = 'a'; a <= 'z'; ++a)
        many << QStringLiteral("%1%1;Language %1;Native %1").arg(QLatin1Char(a));
    Page p(many);
    p.dialogs().expect(QStringLiteral("question"), true);
    p.dialogs().expect(QStringLiteral("information"));
    p.f.trigger(QStringLiteral("cmd_tb01_insert"));
    // The information box, not a panel text that is cut and gone after four seconds.
    QCOMPARE(p.dialogs().transcript(),
        QStringList({ "question: Are you sure you want to add a new entry?",
            "information: New entry for another language was added at the end of the list. "
            "Please insert and save the new data." }));
    QCOMPARE(p.f.panel(3), QString());
    // The old row count, 26, is also the index of the new last row.
    const int row = many.size();
    QCOMPARE(p.grid()->rowCount(), row + 1);
    QCOMPARE(p.grid()->currentRow(), row);
    QCOMPARE(p.grid()->currentColumn(), 0);
    // The rectangle is in viewport coordinates, so contains() holds only when the whole cell is
    // visible, not just a part of it.
    const QRect cell = p.grid()->visualItemRect(p.grid()->item(row, 0));
    QVERIFY(p.grid()->viewport()->rect().contains(cell));
    QLineEdit* open = p.editor();
    QVERIFY(open);
    QTRY_COMPARE(QApplication::focusWidget(), open);
    // The code column's key rule holds in the new editor.
    QTest::keyClicks(open, "eO");
    // Of "eO" only the "e" gets in, because a capital is refused before a "_". Enter is handled
    // through a queued call, so the cell text is waited for.
    QTest::keyClick(open, Qt::Key_Return);
    QTRY_COMPARE(p.grid()->item(row, 0)->text(), QStringLiteral("e"));
    QVERIFY(p.f.window()->langListChanged());

    // No answers the question and changes nothing.
    p.dialogs().clear();
    // No second dialog is queued: after No there is no information box, and the size of 1 below
    // confirms it.
    p.dialogs().expect(QStringLiteral("question"), false);
    p.f.trigger(QStringLiteral("cmd_tb01_insert"));
    QCOMPARE(p.grid()->rowCount(), row + 1);
    QCOMPARE(p.dialogs().transcript().size(), 1);
}

void TestLanguagePage::removeWithoutRow_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("empty grid") << true;
    QTest::newRow("rows, none current") << false;
}

void TestLanguagePage::removeWithoutRow()
{
    QFETCH(bool, empty);
    Page p({ "de;German;Deutsch" });
    if (empty)
        p.emptyGrid();
    else
        p.grid()->setCurrentItem(nullptr);
    // Qt gives -1 for the current row both for an empty grid and for a filled one without a
    // current cell. The command has to catch the value before it uses it as an index.
    QCOMPARE(p.grid()->currentRow(), -1);
    // Nothing to decide: an information box, not a question.
    p.dialogs().expect(QStringLiteral("information"));
    p.remove();
    QCOMPARE(p.dialogs().transcript(),
        QStringList({ "information: Please select the language to be deleted." }));
    QCOMPARE(p.grid()->rowCount(), empty ? 0 : 1);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  %1").arg(empty ? 0 : 1));
    QVERIFY(!p.f.window()->langListChanged());
}

// `row` is made current before the command, and `question` is the exact text, including the blank
// after the question mark.
void TestLanguagePage::removeRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("rowsAfter");

    QTest::newRow("Yes") << 0 << true
                         << QStringLiteral("Are you sure you want to delete the German language? ")
                         << QStringList { "fr;French;français", "xx;;nameless" };
    QTest::newRow("No") << 1 << false
                        << QStringLiteral("Are you sure you want to delete the French language? ")
                        << QStringList { "de;German;Deutsch", "fr;French;français",
                               "xx;;nameless" };
    // The name is put into the sentence as it stands. An empty one leaves two blanks in a row, and
    // the row can still be removed.
    QTest::newRow("empty English name")
        << 2 << true << QStringLiteral("Are you sure you want to delete the  language? ")
        << QStringList { "de;German;Deutsch", "fr;French;français" };
}

void TestLanguagePage::removeRow()
{
    QFETCH(int, row);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QStringList, rowsAfter);

    Page p({ "de;German;Deutsch", "fr;French;français", "xx;;nameless" });
    // The middle column is made current to show that the row counts and not the cell. The name in
    // the question comes from the English column.
    p.grid()->setCurrentCell(row, 1);
    p.dialogs().expect(QStringLiteral("question"), yes);
    p.remove();
    QCOMPARE(p.dialogs().transcript(), QStringList({ "question: " + question }));
    QCOMPARE(p.rows(), rowsAfter);
    QCOMPARE(p.f.panel(0), QStringLiteral("Languages:  %1").arg(rowsAfter.size()));
    // Removing a row is a change that needs saving. Answering No leaves the page unmarked.
    QCOMPARE(p.f.window()->langListChanged(), yes);
}

// Each row is one key press: the key, the text it brings and the text already in front of the
// cursor. That last part matters because capitals are allowed only once a "_" stands before them.
void TestLanguagePage::codeKeyRule_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before"); // what stays in front of the typed text
    QTest::addColumn<bool>("refused");

    QTest::newRow("lower case") << int(Qt::Key_D) << "d"
                                << "" << false;
    QTest::newRow("underscore") << int(Qt::Key_Underscore) << "_"
                                << "pt" << false;
    // The text of this key is a control character, which is neither a letter nor "_", yet it has
    // to pass or nothing could be deleted.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b"
                               << "pt_" << false;
    QTest::newRow("upper case first") << int(Qt::Key_D) << "D"
                                      << "" << true;
    // "p" holds no "_" yet, so the capital is refused, while the same kind of key after "pt_" is
    // accepted two rows further down.
    QTest::newRow("upper case before the _") << int(Qt::Key_T) << "T"
                                             << "p" << true;
    QTest::newRow("upper case after _") << int(Qt::Key_B) << "B"
                                        << "pt_" << false;
    QTest::newRow("upper case after _ and a letter") << int(Qt::Key_R) << "R"
                                                     << "pt_B" << false;
    QTest::newRow("lower case after _") << int(Qt::Key_B) << "b"
                                        << "pt_" << false;
    // One event can bring several characters. They are judged in turn: the "_" opens the way for
    // the "B" and "R" behind it, although "pt" alone would not.
    QTest::newRow("several characters: _ opens upper case") << int(Qt::Key_unknown) << "_BR"
                                                            << "pt" << false;
    // Here the "B" comes before the "_" of the same text, and one bad character refuses the whole
    // event.
    QTest::newRow("several characters: upper case before _") << int(Qt::Key_unknown) << "B_R"
                                                             << "pt" << true;
    QTest::newRow("digit after _") << int(Qt::Key_1) << "1"
                                   << "pt_" << true;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-"
                            << "pt" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " "
                           << "" << true;
    // The letter is a capital after a "_", but outside A to Z, so being an upper-case letter is
    // not enough.
    QTest::newRow("letter beyond ASCII after _") << int(Qt::Key_unknown) << "É"
                                                 << "pt_" << true;
    // Enter and Escape also bring a control character as text. Refusing them would leave the
    // editor with no way to commit or cancel by these keys.
    QTest::newRow("Enter passes") << int(Qt::Key_Return) << "\r"
                                  << "" << false;
    QTest::newRow("Escape passes") << int(Qt::Key_Escape) << "\x1b"
                                   << "" << false;
}

void TestLanguagePage::codeKeyRule()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(bool, refused);
    QCOMPARE(RefusedInCodeColumn(key, text, before), refused);
}

// A code is kept when, after trimming, it has two characters, or five with "_" as the third. The
// refused rows each miss this by a single point.
void TestLanguagePage::qetKeepsCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("kept");

    QTest::newRow("two letters") << "de" << true;
    QTest::newRow("region") << "pt_BR" << true;
    QTest::newRow("region in lower case is read (but matches nothing)") << "nl_be" << true;
    // The cell text has seven characters, and five are left once the space and the tab are trimmed
    // away, as happens when the list is written.
    QTest::newRow("trimmed as written") << " nl_BE\t" << true;
    QTest::newRow("one letter") << "e" << false;
    QTest::newRow("three letters") << "eng" << false;
    QTest::newRow("hyphen in third place") << "pt-BR" << false;
    // The length of five is right, but the "_" is in fourth place.
    QTest::newRow("_ elsewhere") << "ptB_R" << false;
    QTest::newRow("six characters") << "pt_BRA" << false;
    QTest::newRow("four characters") << "pt_B" << false;
}

void TestLanguagePage::qetKeepsCode()
{
    QFETCH(QString, code);
    QFETCH(bool, kept);
    QCOMPARE(QetKeepsCode(code), kept);
}

// Checks the key rule through the grid and its editors, where the filter must find out by itself
// which column a key is meant for and what stands before the cursor.
void TestLanguagePage::keyFilter_data()
{
    QTest::addColumn<QString>("target"); // where the key goes: the grid or its open editor
    QTest::addColumn<int>("selected"); // column of the cell selected first; -1 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edited"); // the editor's text afterwards

    // The cells hold "ab"; an open editor has its cursor at the end.
    QTest::newRow("no selection: d") << "editor" << -1 << "d"
                                     << "abd";
    // With no cell selected beforehand the editor is still open on the code column, so the capital
    // is refused there as well.
    QTest::newRow("no selection: D") << "editor" << -1 << "D"
                                     << "ab";
    QTest::newRow("no selection: 1") << "editor" << -1 << "1"
                                     << "ab";
    QTest::newRow("no selection: -") << "editor" << -1 << "-"
                                     << "ab";
    QTest::newRow("no selection: space") << "editor" << -1 << " "
                                         << "ab";
    QTest::newRow("code editor: _") << "editor" << 0 << "_"
                                    << "ab_";
    QTest::newRow("code editor: backspace") << "editor" << 0 << "\b"
                                            << "a";
    QTest::newRow("code editor: D") << "editor" << 0 << "D"
                                    << "ab";
    // A key typed on a closed cell opens the editor and replaces the old text, so the result is
    // "d" and not "abd".
    QTest::newRow("code cell: d opens the editor") << "grid" << 0 << "d"
                                                   << "d";
    // A refused key must not even open the editor, since opening it would already have replaced
    // the text of the cell.
    QTest::newRow("code cell: D") << "grid" << 0 << "D"
                                  << "<no editor>";
    QTest::newRow("code cell: 1") << "grid" << 0 << "1"
                                  << "<no editor>";
    QTest::newRow("code cell: -") << "grid" << 0 << "-"
                                  << "<no editor>";
    QTest::newRow("code cell: space") << "grid" << 0 << " "
                                      << "<no editor>";
    // The two name columns take any of these characters, whether the key goes to the cell or to
    // its open editor.
    QTest::newRow("English cell: D") << "grid" << 1 << "D"
                                     << "D";
    QTest::newRow("English cell: 1") << "grid" << 1 << "1"
                                     << "1";
    QTest::newRow("English cell: space") << "grid" << 1 << " "
                                         << " ";
    QTest::newRow("native cell: -") << "grid" << 2 << "-"
                                    << "-";
    QTest::newRow("English editor: D") << "editor" << 1 << "D"
                                       << "abD";
    QTest::newRow("code editor: _ then B") << "editor" << 0 << "_B"
                                           << "ab_B";
    // Sent as three keys, the "B" is refused by itself and the "_" and "R" still get in, giving
    // "ab_R". The same text in a single event is refused as a whole.
    QTest::newRow("code editor: B before the _") << "editor" << 0 << "B_R"
                                                 << "ab_R";
    // The "_" opens the editor and is its first text. The "B" must then be judged by what is in
    // the editor, not by the old "ab" in the cell.
    QTest::newRow("code cell: _ opens the editor, then B") << "grid" << 0 << "_B"
                                                           << "_B";
    // "\x01" stands for Home: only the text in front of the cursor counts.
    QTest::newRow("code editor: B in front of the _") << "editor" << 0
                                                      << "_\x01"
                                                         "B"
                                                      << "ab_";
}

void TestLanguagePage::keyFilter()
{
    QFETCH(QString, target);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, edited);

    Page p({ "ab;ab;ab" });
    QTableWidget* grid = p.grid();
    grid->setFocus();
    if (selected >= 0)
        grid->setCurrentCell(0, selected);
    QWidget* receiver = grid;
    if (target == QLatin1String("editor")) {
        // Without a selection the code cell is opened, because qMax() turns the -1 into column 0.
        grid->editItem(grid->item(0, qMax(selected, 0)));
        receiver = grid->findChild<QLineEdit*>();
        QVERIFY(receiver);
        // End drops any selection the editor opened with and puts the cursor behind "ab", so that
        // typed keys add to the text instead of replacing it.
        QTest::keyClick(receiver, Qt::Key_End);
    }
    // The keys go out one by one, so each is filtered against the text that the ones before it
    // left. Backspace and Home are sent as real keys, not as characters.
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(receiver, Qt::Key_Backspace);
        else if (c == QLatin1Char('\x01'))
            QTest::keyClick(receiver, Qt::Key_Home);
        else
            QTest::keyClick(receiver, c.toLatin1());
        // A key on the grid opens the editor; the next keys go to it.
        if (QLineEdit* opened = grid->findChild<QLineEdit*>(); opened && opened->isVisible())
            receiver = opened;
    }

    // An editor that has been closed can exist a little longer until Qt deletes it, so a hidden
    // one counts as no editor.
    QLineEdit* editor = grid->findChild<QLineEdit*>();
    QCOMPARE(
        editor && editor->isVisible() ? editor->text() : QStringLiteral("<no editor>"), edited);
}

void TestLanguagePage::saveWarnsOfCodesQetDrops()
{
    Page p({ "de;German;Deutsch" });
    p.add({ "eng", "English", "English" });
    p.add({ "pt_BR", "Portuguese (Brazil)", "português" });
    p.add({ " zh-tw ", "Chinese (Taiwan)", "Chinese" });
    // A code that is already there: the warning names "eng" once, but both rows are written.
    p.add({ "eng", "English (again)", "English" });
    p.dialogs().clear();
    const QString out = p.f.path(QStringLiteral("out.lang"));
    // The warning comes before the save dialog and does not stop the save. No answer is needed,
    // and the odd codes are still written.
    p.dialogs().expect(QStringLiteral("warning"));
    p.dialogs().expect(QStringLiteral("save"), out);
    p.dialogs().expect(QStringLiteral("notice"));
    p.save();
    QCOMPARE(p.dialogs().transcript(),
        QStringList({ "warning: QElectroTech ignores the names of these codes: eng, zh-tw. It "
                      "reads only codes of two characters, or of five with \"_\" as the third, "
                      "such as pt_BR. They are written as they stand.",
            "save: Select storage location for the file.",
            "notice: The language file was saved successfully." }));
    // "zh-tw" is written without its spaces, and the names are stored as UTF-8. Of the two "eng"
    // lines the one added last comes first, which is what comparing whole lines gives: after
    // "eng;English" a blank sorts before ";".
    QCOMPARE(fileBytes(out),
        QByteArray("de;German;Deutsch\neng;English (again);English\neng;English;English\n"
                   "pt_BR;Portuguese (Brazil);portugu\xC3\xAAs\nzh-tw;Chinese (Taiwan);Chinese\n"));
    QVERIFY(!p.f.window()->langListChanged());
}

void TestLanguagePage::committedEdits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish"); // return, tab, escape, or save
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("changed");

    QTest::newRow("code, Enter") << 0 << "fr"
                                 << "return"
                                 << "fr" << true;
    QTest::newRow("code, Tab") << 0 << "fr"
                               << "tab"
                               << "fr" << true;
    // The mark depends on the text and not on the act of editing: typing "German" over "German"
    // and pressing Enter leaves the page unchanged.
    QTest::newRow("same text, Enter") << 1 << "German"
                                      << "return"
                                      << "German" << false;
    // The comparison respects case, so "german" in place of "German" is a change.
    QTest::newRow("other case, Enter") << 1 << "german"
                                       << "return"
                                       << "german" << true;
    // Escape drops the typed text, so the cell and the mark stay as they were.
    QTest::newRow("Escape") << 2 << "Duits"
                            << "escape"
                            << "Deutsch" << false;
    // A tool button takes no focus: the save must still see what was typed.
    QTest::newRow("save with the editor open") << 1 << "Germanic"
                                               << "save"
                                               << "Germanic" << true;
}

void TestLanguagePage::committedEdits()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(QString, cell);
    QFETCH(bool, changed);

    Page p({ "de;German;Deutsch" });
    QTableWidget* grid = p.grid();
    grid->setFocus();
    // The cell must be current before the first key, since that key is sent to the grid and opens
    // the editor of the current cell.
    grid->setCurrentCell(0, column);
    // The first character opens the editor, the rest goes into it.
    QTest::keyClicks(grid, typed.left(1));
    QVERIFY(p.editor());
    QTest::keyClicks(p.editor(), typed.mid(1));

    if (finish == QLatin1String("save")) {
        // The save dialog is cancelled on purpose. A finished save would clear the mark, and then
        // the test could not tell whether the open edit had been taken over. That the dialog comes
        // up at all already shows that the change was seen.
        p.dialogs().expect(QStringLiteral("save"), QVariant());
        p.dialogs().expect(QStringLiteral("information"));
        p.save();
        QCOMPARE(p.dialogs().transcript(),
            QStringList({ "save: Select storage location for the file.",
                "information: File export canceled by user." }));
    } else {
        const Qt::Key key = finish == QLatin1String("return") ? Qt::Key_Return
            : finish == QLatin1String("tab")                  ? Qt::Key_Tab
                                                              : Qt::Key_Escape;
        QTest::keyClick(p.editor(), key);
    }
    // Closing is queued as well, and the editor is hidden before it is deleted, so either state
    // ends the wait.
    QTRY_VERIFY(!grid->findChild<QLineEdit*>() || !grid->findChild<QLineEdit*>()->isVisible());
    QCOMPARE(grid->item(0, column)->text(), cell);
    QCOMPARE(p.f.window()->langListChanged(), changed);
}

// `translations` says whether there are results on the Translation page too, and `quit` is the
// answer to the question and also the expected outcome.
void TestLanguagePage::closeQueryWithMark_data()
{
    QTest::addColumn<bool>("translations");
    QTest::addColumn<bool>("quit");
    QTest::newRow("No keeps the window") << false << false;
    QTest::newRow("Yes closes it") << false << true;
    QTest::newRow("translations present, No") << true << false;
    QTest::newRow("translations present, Yes: no second question") << true << true;
}

void TestLanguagePage::closeQueryWithMark()
{
    QFETCH(bool, translations);
    QFETCH(bool, quit);

    Page p({ "de;German;Deutsch", "fr;French;français" });
    // The unsaved row sets the mark that makes the window ask before it closes.
    p.add({ "eo", "Esperanto", "Esperanto" });
    if (translations) {
        // As a run leaves them; typed names would be asked about after this question.
        p.f.transGrid()->item(1, 3)->setText(QStringLiteral("Bonjour"));
        // The same text goes to the cell and to what the grid remembers as shown, so the two agree
        // and the result does not look like something typed by hand.
        SetShownText(p.f.transGrid(), 1, QStringLiteral("Bonjour"));
    }
    p.dialogs().clear();
    // Only one question is queued, even with translations present. A second one would show up in
    // the transcript.
    p.dialogs().expect(QStringLiteral("question"), quit);
    // close() gives false when the window refuses the close event, so its result must equal the
    // answer.
    QCOMPARE(p.f.window()->close(), quit);
    QCOMPARE(p.dialogs().transcript(),
        QStringList({ "question: Data has been changed but not yet saved. Do you want to quit "
                      "the program anyway?" }));
    QCOMPARE(p.f.window()->isVisible(), !quit);
}

// Makes the program's main(), which creates the application object before the tests run. The
// include below it brings in the code that moc generates for the class, needed because a class
// with Q_OBJECT is defined in a source file here and not in a header.
QTEST_MAIN(TestLanguagePage)
#include "tst_language_page.moc"
