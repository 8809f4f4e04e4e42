/*
 * Runs the main window as a user at the keyboard would: keys go to the native window, and the
 * tests look at what reaches the grid, the clipboard, the files and the dialogs. Dialogs are
 * scripted, so an answer has to be queued with expect() before the key or action that asks for it;
 * transcript() and pending() then show what was asked and what was left over. The last test uses
 * no fixture: it lays out an installed program in a temporary folder and starts it twice to follow
 * where its files go.
 */
#include "core/program_files.h"
#include "support/grid_rows.h"
#include "support/translate_window.h"
#include "support/window_fixture.h"
#include "ui/translation/trans_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestWindowShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsReadyToType();
    void translateKey_data();
    void translateKey();
    void exportKeys();
    void pageKeysWorkOnTheirPageOnly();
    void helpKey();
    void quitKey_data();
    void quitKey();
    void pageSwitchKeys();
    void tooltipsNameTheKeys_data();
    void tooltipsNameTheKeys();
    void installedProgramKeepsEditsInConfig();
};

namespace {

// Keys as the window system delivers them, to whatever has the focus.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event goes to the QWindow and not to a widget, so Qt picks the receiver by focus and
    // shortcuts as it does for real input. windowHandle() is null until the native window exists,
    // so the window must have been shown before.
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void typeText(QWidget* window, const QString& text)
{
    // toLatin1() gives 0 for a character outside Latin-1, so the text should keep to plain
    // letters.
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

QTabWidget* pages(const WindowFixture& f)
{
    return f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
}

// A window with one German row, ticked and translated.
void openWithTranslation(WindowFixture& f)
{
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    // Shortcuts and typing need an active window, so this wait comes before any key press.
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    // Fills the row directly, so tests of export and closing need no translation service.
    SetTransRow(f.transGrid(), 0, true, QStringLiteral("de"), QStringLiteral("German"),
        QStringLiteral("Motor"));
}

} // namespace

void TestWindowShell::startsReadyToType()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch", "fr;French;français" });
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    auto* first = f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_00"));
    // Focus may settle a little after activation, hence the wait. The typing below then goes in
    // without a click or a Tab.
    QTRY_COMPARE(QApplication::focusWidget(), first);
    typeText(f.window(), QStringLiteral("motor"));
    QCOMPARE(first->text(), QStringLiteral("motor"));
}

void TestWindowShell::translateKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Return on the main keyboard and Enter on the keypad are different key codes in Qt, so a
    // shortcut for one does not cover the other.
    QTest::newRow("Ctrl+Return") << Qt::Key_Return;
    QTest::newRow("Ctrl+Enter on the keypad") << Qt::Key_Enter;
}

void TestWindowShell::translateKey()
{
    QFETCH(Qt::Key, key);
    TranslateWindow w({ "en;English;English", "de;German;Deutsch" });
    QVERIFY(QTest::qWaitForWindowActive(w.f.window()));
    // The echo has to be set up before the key is pressed. It answers with the text and the target
    // code in brackets, so "Motor" comes back as "Motor [de]".
    w.service.translateEcho();
    typeText(w.f.window(), QStringLiteral("Motor"));
    press(w.f.window(), key, Qt::ControlModifier);
    // A single query fills the grid: the English row holds the text as typed, and the German one
    // shows the mark of the echo.
    QCOMPARE(w.queries().size(), 1);
    QCOMPARE(w.rows(), QStringList({ "1|en|English|Motor", "1|de|German|Motor [de]" }));
}

void TestWindowShell::exportKeys()
{
    WindowFixture f;
    openWithTranslation(f);
    const QString target = f.path(QStringLiteral("out/qet_directory"));
    // The target's folder must exist before the export; the file itself must not, or the export
    // would also ask whether to overwrite it.
    QVERIFY(QDir(f.dir()).mkpath(QStringLiteral("out")));
    f.dialogs().expect(QStringLiteral("save"), target);
    press(f.window(), Qt::Key_S, Qt::ControlModifier);
    // Nothing pending means that the key did open the save dialog and used up the queued answer.
    QCOMPARE(f.dialogs().pending(), 0);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<name lang=\"de\">Motor</name>"));

    // A known text goes in first, so "Motor" on the clipboard can only come from the key press
    // below.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    press(f.window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Motor")));
    QCOMPARE(f.dialogs().pending(), 0);
}

// On another page the Translation page's keys do nothing; Ctrl+S does not reach its export.
void TestWindowShell::pageKeysWorkOnTheirPageOnly()
{
    WindowFixture f;
    // The row is ready for export, so a key that did reach the Translation page would show itself
    // by a dialog or a changed clipboard.
    openWithTranslation(f);
    // Starts at 1 because index 0 is the Translation page, where the keys do work.
    for (int page = 1; page < pages(f)->count(); ++page) {
        pages(f)->setCurrentIndex(page);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Emptied in each round, so that the transcript checked below belongs to this page alone.
        f.dialogs().clear();
        press(f.window(), Qt::Key_S, Qt::ControlModifier);
        press(f.window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.dialogs().transcript(), QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
}

void TestWindowShell::helpKey()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    // F1 leads to a notice here, which has to be announced to the scripted dialogs first.
    f.dialogs().expect(QStringLiteral("notice"));
    press(f.window(), Qt::Key_F1);
    QCOMPARE(f.dialogs().transcript(), QStringList({ "notice: There is no help file available." }));
}

void TestWindowShell::quitKey_data()
{
    QTest::addColumn<bool>("translated");
    QTest::addColumn<bool>("keepOpen"); // the answer to the close query's question
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<bool>("closed");

    const QString question
        = QStringLiteral("question: Do you want to continue using the existing translations?");
    // No question comes up in this case, so its keepOpen value is never used.
    QTest::newRow("nothing to lose") << false << false << QStringList() << true;
    QTest::newRow("translations, keep them") << true << true << QStringList { question } << false;
    QTest::newRow("translations, quit") << true << false << QStringList { question } << true;
}

void TestWindowShell::quitKey()
{
    QFETCH(bool, translated);
    QFETCH(bool, keepOpen);
    QFETCH(QStringList, transcript);
    QFETCH(bool, closed);

    WindowFixture f;
    openWithTranslation(f);
    // The row stays ticked but loses its translation, which leaves nothing to ask about on
    // closing.
    if (!translated)
        f.transGrid()->item(0, kColTranslation)->setText(QString());
    // The answer is queued only when a question is due. True means going on with the translations,
    // so the window stays open.
    if (translated)
        f.dialogs().expect(QStringLiteral("question"), keepOpen);
    press(f.window(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.dialogs().transcript(), transcript);
    QCOMPARE(f.window()->isVisible(), !closed);
}

void TestWindowShell::pageSwitchKeys()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    QTabWidget* tabs = pages(f);
    QVERIFY(tabs->count() >= 3);
    // Runs from the last page down, because the window starts on page 0 and pressing Ctrl+1 first
    // would change nothing and prove nothing. It also ends on page 0, which the check after the
    // loop relies on.
    for (int i = tabs->count() - 1; i >= 0; --i) {
        // The digit keys have consecutive codes, so i = 2 gives Key_3. This holds for up to nine
        // pages, since the code after Key_9 is no digit.
        press(f.window(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), i);
        QCOMPARE(tabs->tabToolTip(i), tabs->tabText(i) + QStringLiteral(" (Ctrl+%1)").arg(i + 1));
    }
    // A key beyond the last page changes nothing.
    press(f.window(), Qt::Key(Qt::Key_1 + tabs->count()), Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestWindowShell::tooltipsNameTheKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tooltip");
    // The whole tooltip is compared, so a change of wording fails here as well as a change of key.
    QTest::newRow("translate") << "cmd_tb00_translate"
                               << "Translate the source text from the source language into the "
                                  "target languages. (Ctrl+Return)";
    QTest::newRow("save") << "cmd_tb00_copy_file"
                          << "Save the selection to the 'qet_directory' file. (Ctrl+S)";
    QTest::newRow("clipboard") << "cmd_tb00_copy_clipboard"
                               << "Copy the translations to the clipboard. (Ctrl+Shift+C)";
    QTest::newRow("help") << "cmd_main_help"
                          << "help (F1)";
    QTest::newRow("close") << "cmd_main_schliessen"
                           << "Close programm (Ctrl+Q)";
}

void TestWindowShell::tooltipsNameTheKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, tooltip);
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    QCOMPARE(f.action(action)->toolTip(), tooltip);
}

// Installed in <prefix>/bin: the shipped list comes from <prefix>/share/wordloom, the saved
// list and the settings live in the user's config folder, made when needed, and the memory in
// the user's data folder.
void TestWindowShell::installedProgramKeepsEditsInConfig()
{
    // Declared first and so destroyed last: the folder is removed only after the windows that use
    // files in it are gone.
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("usr/bin")));
    QVERIFY(dir.mkpath(QStringLiteral("usr/share/wordloom")));
    // The file is closed when the lambda ends, so the bytes are on disk before the program looks
    // for them.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(dir.filePath(QStringLiteral("usr/share/wordloom/wordloom.lang")), "de;German;Deutsch\n");
    // A list beside the program is not the installed program's.
    write(dir.filePath(QStringLiteral("usr/bin/wordloom.lang")), "fr;French;français\n");
    // Only the paths are made here. The folders are left out on purpose of the setup, so their
    // presence later shows that the program created them.
    const QString config = dir.filePath(QStringLiteral("home/.config/wordloom"));
    const QString data = dir.filePath(QStringLiteral("home/.local/share/wordloom"));
    const ProgramFiles files
        = FindProgramFiles(dir.filePath(QStringLiteral("usr/bin")), config, data);
    QVERIFY(files.installed);

    ScriptedDialogs dialogs;
    {
        // The block ends the first run: this window is destroyed before the second one starts from
        // the same folders.
        MainWindow window(files, dialogs);
        window.show();
        QVERIFY(QFileInfo(config).isDir());
        // The memory file is there as soon as the window is, in the data folder, and neither
        // beside the program nor in the config folder.
        QVERIFY(QFileInfo(QDir(data).filePath(QStringLiteral("memory.sqlite"))).isFile());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("usr/bin/memory.sqlite"))));
        QVERIFY(!QFileInfo::exists(QDir(config).filePath(QStringLiteral("memory.sqlite"))));
        auto* memoryField = window.findChild<QLineEdit*>(QStringLiteral("txt_pn02_memory_file"));
        // The field is empty while the default file is in use, and its placeholder shows which
        // file that is.
        QCOMPARE(
            memoryField->placeholderText(), QDir(data).filePath(QStringLiteral("memory.sqlite")));
        QVERIFY(memoryField->toolTip().startsWith(
            "The translation memory file; empty for the one in your data folder."));
        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("sg_pn00_trans"));
        // A grid row reads tick, code, language, translation. Only German appears, so the French
        // list in usr/bin was not read.
        QCOMPARE(GridRows(grid), QStringList({ "1|de|German|" }));

        // The Language page shows the shipped list and saves into the config folder.
        window.findChild<QTabWidget*>(QStringLiteral("pg_wordloom"))->setCurrentIndex(1);
        auto* languages = window.findChild<QTableWidget*>(QStringLiteral("sg_pn01_language"));
        QCOMPARE(languages->rowCount(), 1);
        // Both answers are queued ahead of the insert and save actions, in the order in which the
        // dialogs appear.
        dialogs.expect(QStringLiteral("question"), true);
        dialogs.expect(QStringLiteral("information"));
        window.findChild<QAction*>(QStringLiteral("cmd_tb01_insert"))->trigger();
        // Inserting may leave a cell editor open. Escape closes it, so that it cannot write its
        // own text over the values set below.
        if (auto* editor
            = qobject_cast<QLineEdit*>(languages->indexWidget(languages->currentIndex())))
            QTest::keyClick(editor, Qt::Key_Escape);
        // Row 1 is the inserted one, after the shipped row 0. Its three columns match the three
        // fields of a line in the list file.
        languages->item(1, 0)->setText(QStringLiteral("eo"));
        languages->item(1, 1)->setText(QStringLiteral("Esperanto"));
        languages->item(1, 2)->setText(QStringLiteral("Esperanto"));
        const QString saved = QDir(config).filePath(QStringLiteral("wordloom.lang"));
        dialogs.expect(QStringLiteral("save"), saved);
        dialogs.expect(QStringLiteral("notice"));
        window.findChild<QAction*>(QStringLiteral("cmd_tb01_save"))->trigger();
        // Calls 0 and 1 were the question and the information, so call 2 is the save dialog, which
        // has to open in the config folder.
        QCOMPARE(dialogs.calls().at(2).save.initialDir, config);
        QCOMPARE(dialogs.transcript().last(),
            QStringLiteral("notice: The language file was saved successfully. The Translation "
                           "page uses the new list now."));
        // The Translation page takes over the saved list without a restart, with the new language
        // ticked and still untranslated.
        QCOMPARE(GridRows(grid), QStringList({ "1|de|German|", "1|eo|Esperanto|" }));
        QVERIFY(!window.langListChanged());
    }

    // The next start reads the user's list; the shipped one is untouched.
    QFile shipped(dir.filePath(QStringLiteral("usr/share/wordloom/wordloom.lang")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), QByteArray("de;German;Deutsch\n"));
    // The folders are the same as in the first run and only the files in them have changed, so
    // Esperanto below can only come from the saved list.
    const ProgramFiles again
        = FindProgramFiles(dir.filePath(QStringLiteral("usr/bin")), config, data);
    QCOMPARE(again.settings, QDir(config).filePath(QStringLiteral("wordloom.ini")));
    // This window is never shown: its constructor alone has to fill the grid.
    MainWindow window(again, dialogs);
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("sg_pn00_trans"));
    QCOMPARE(GridRows(grid), QStringList({ "1|de|German|", "1|eo|Esperanto|" }));
}

QTEST_MAIN(TestWindowShell)
#include "tst_window_shell.moc"
