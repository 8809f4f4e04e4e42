/*
 * Drives a real window through its ways of closing and checks which questions it asks, in which
 * order, and whether it stays open. Each test builds its own WindowFixture, fills or edits a grid,
 * queues the answers and only then triggers the close, because the dialogs ask for them while the
 * close is running. The fixture's transcript then shows what was asked. Other tests leave a cell
 * editor open while the window closes or dies, and the last one measures how long a status message
 * stays.
 */
#include "support/window_fixture.h"

#include "ui/translation/trans_grid.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Closing the window, Alt+F4 and the status message timer.
class TestLifeCycle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closeQuery_data();
    void closeQuery();
    void altF4_data();
    void altF4();
    void closeButtonRunsCloseQuery();
    void closeCommitsOpenEditor_data();
    void closeCommitsOpenEditor();
    void destroyWithOpenEditor_data();
    void destroyWithOpenEditor();
    void messageTimerIsNotRestarted();
};

namespace {

// Opens the window with one language for each translation, so that row i of the grid can take
// translations[i]. The languages must be written before the window is opened.
void openWithTranslations(WindowFixture& f, const QStringList& translations)
{
    QStringList lines;
    // Two translations give the codes "ca" and "cb"; the letter keeps the codes distinct.
    for (int i = 0; i < translations.size(); ++i)
        lines << QStringLiteral("c%1;Language %1;Native %1").arg(QChar(QLatin1Char('a' + i)));
    f.writeLanguages(lines);
    f.open();
    // As a run leaves them: shown by the page, not typed by the user.
    for (int i = 0; i < translations.size(); ++i) {
        SetCellText(f.transGrid(), i, kColTranslation, translations[i]);
        SetShownText(f.transGrid(), i, translations[i]);
    }
}

// Opens the window with one language; on the Language page that language is loaded.
void openOnGrid(WindowFixture& f, bool languagePage)
{
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    if (languagePage) {
        f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentIndex(1);
    }
}

// The transcript holds the kind of dialog, a colon and the text, so expected entries are written
// the same way.
const QString kKeepTranslations
    = QStringLiteral("question: Do you want to continue using the existing translations?");

} // namespace

void TestLifeCycle::closeQuery_data()
{
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closed");

    QTest::newRow("empty grid closes at once")
        << QStringList { "", "" } << QVariantList {} << QStringList {} << true;
    QTest::newRow("blanks and control characters are no translation")
        << QStringList { "   ", "\t \n" } << QVariantList {} << QStringList {} << true;
    // QString::trimmed() would strip U+00A0 too, so this row fails if the check for blank cells
    // uses it.
    QTest::newRow("a no-break space is text")
        << QStringList { QStringLiteral("\u00A0") } << QVariantList { false }
        << QStringList { kKeepTranslations } << true;
    // Yes means "keep the translations" and therefore cancels the close; No lets it go on.
    QTest::newRow("translations, Yes keeps the window")
        << QStringList { "", "Moteur" } << QVariantList { true }
        << QStringList { kKeepTranslations } << false;
    QTest::newRow("translations, No closes")
        << QStringList { "Motor", "Moteur" } << QVariantList { false }
        << QStringList { kKeepTranslations } << true;
}

void TestLifeCycle::closeQuery()
{
    QFETCH(QStringList, translations);
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, closed);
    WindowFixture f;
    openWithTranslations(f, translations);
    // An empty answer list queues nothing, for the rows in which no question may appear.
    for (const QVariant& answer : answers)
        f.dialogs().expect(QStringLiteral("question"), answer);
    // close() returns false when the window refuses the close event, so the result and the
    // visibility below must agree.
    QCOMPARE(f.window()->close(), closed);
    QCOMPARE(f.dialogs().transcript(), asked);
    QCOMPARE(f.window()->isVisible(), !closed);
    // The one row that keeps the window open has its text in row 1; a refused close must not clear
    // it.
    if (!closed)
        QCOMPARE(CellText(f.transGrid(), 1, kColTranslation), QStringLiteral("Moteur"));
}

void TestLifeCycle::altF4_data()
{
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("visible");

    const QString quit = QStringLiteral("question: Should the program be closed?");
    QTest::newRow("No: nothing more") << QVariantList { false } << QStringList { quit } << true;
    // Two questions in a row with opposite senses: the first Yes agrees to quit, the second keeps
    // the translations and so the window.
    QTest::newRow("Yes, then keep the translations")
        << QVariantList { true, true } << QStringList { quit, kKeepTranslations } << true;
    QTest::newRow("Yes, then drop them")
        << QVariantList { true, false } << QStringList { quit, kKeepTranslations } << false;
}

void TestLifeCycle::altF4()
{
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, visible);
    WindowFixture f;
    openWithTranslations(f, { "Moteur" });
    for (const QVariant& answer : answers)
        f.dialogs().expect(QStringLiteral("question"), answer);
    // Sent to the focused control: the window sees the key first.
    auto* edit = f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_00"));
    edit->setFocus();
    // Focus arrives through the event loop, so it is waited for before the key is sent.
    QTRY_VERIFY(edit->hasFocus());
    // Shift is held as well, so the window must recognise the keys with that extra modifier.
    QTest::keyClick(edit, Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(f.dialogs().transcript(), asked);
    QCOMPARE(f.window()->isVisible(), visible);
}

void TestLifeCycle::closeButtonRunsCloseQuery()
{
    WindowFixture f;
    openWithTranslations(f, { "Moteur" });
    f.dialogs().expect(QStringLiteral("question"), true);
    f.trigger(QStringLiteral("cmd_main_schliessen"));
    QCOMPARE(f.dialogs().transcript(), QStringList { kKeepTranslations });
    QVERIFY(f.window()->isVisible());
}

void TestLifeCycle::closeCommitsOpenEditor_data()
{
    QTest::addColumn<bool>("languagePage");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answer"); // the one that keeps the window open
    QTest::newRow("language grid: the edit is an unsaved change")
        << true
        << QStringLiteral("question: Data has been changed but not yet saved. Do you want to quit "
                          "the program anyway?")
        << false;
    // The answers differ between the rows because the questions do: "quit anyway?" needs No to
    // stay, "continue using?" needs Yes.
    QTest::newRow("translation grid: the typed text is a translation")
        << false << kKeepTranslations << true;
}

void TestLifeCycle::closeCommitsOpenEditor()
{
    QFETCH(bool, languagePage);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    WindowFixture f;
    openOnGrid(f, languagePage);
    QTableWidget* grid = languagePage ? f.languageGrid() : f.transGrid();
    const int column = languagePage ? 1 : kColTranslation;
    // The editor stays open with its text not yet in the cell. The close has to commit it first,
    // or it would find nothing to ask about.
    QVERIFY(TypeIntoOpenEditor(grid, 0, column, QStringLiteral("Germanic")));
    f.dialogs().expect(QStringLiteral("question"), answer);
    QVERIFY(!f.window()->close());
    QCOMPARE(f.dialogs().transcript(), QStringList { question });
    QCOMPARE(CellText(grid, 0, column), QStringLiteral("Germanic"));
    // Only an edit in the language grid marks the language list as changed; a typed translation
    // must not.
    QCOMPARE(f.window()->langListChanged(), languagePage);
    QVERIFY(f.window()->isVisible());
}

void TestLifeCycle::destroyWithOpenEditor_data()
{
    QTest::addColumn<bool>("languagePage");
    QTest::newRow("language grid") << true;
    QTest::newRow("translation grid") << false;
}

// Destroying the window commits an open editor while its children die; under the sanitizers
// or Qt's asserts a slot that then reached the half-destroyed window would stop the test.
void TestLifeCycle::destroyWithOpenEditor()
{
    QFETCH(bool, languagePage);
    // Held by pointer so that the window can be destroyed inside the test, at reset(), while the
    // editor is still open.
    auto f = std::make_unique<WindowFixture>();
    openOnGrid(*f, languagePage);
    QTableWidget* grid = languagePage ? f->languageGrid() : f->transGrid();
    QVERIFY(TypeIntoOpenEditor(grid, 0, languagePage ? 0 : kColTranslation, QStringLiteral("fr")));
    // There is nothing to compare afterwards: the test passes by surviving this line.
    f.reset();
}

void TestLifeCycle::messageTimerIsNotRestarted()
{
    WindowFixture f;
    openWithTranslations(f, {});
    auto* timer = f.window()->findChild<QTimer*>(QStringLiteral("messageTimer_"));
    QCOMPARE(timer->interval(), 4000);
    QVERIFY(!timer->isActive());
    // A shorter period keeps the test quick; the rule under test does not depend on it.
    timer->setInterval(1500);

    QElapsedTimer clock;
    clock.start();
    // The first message starts the 1500 ms period and the second comes at about 700 ms. Without a
    // restart the panel clears near 1500 ms, with one near 2200 ms; the limit of 2100 ms below
    // tells the two apart.
    f.window()->showStatusMessage(QStringLiteral("first"));
    QTest::qWait(700);
    f.window()->showStatusMessage(QStringLiteral("second"));
    QCOMPARE(f.panel(3), QStringLiteral("second"));
    QTRY_COMPARE_WITH_TIMEOUT(f.panel(3), QString(), 3000);
    // Cleared when the first period ended, not a full period after the second message.
    QVERIFY2(clock.elapsed() < 1500 + 600, qPrintable(QString::number(clock.elapsed())));
    // The timer must stop after clearing the panel, so that the next message starts a full period
    // of its own.
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestLifeCycle)
#include "tst_life_cycle.moc"
