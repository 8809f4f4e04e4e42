/*
 * Exercises the start-up of the main window through real widgets, looked up by object name. A test
 * typically builds its own WindowFixture, writes language records of the form code;English
 * name;native name, opens the window and then compares controls with expected values. The records
 * have to be written before the window opens, because the combo box and the translation grid are
 * filled during start-up. The locale variables are process-wide state, so they are saved and
 * cleared before a test and put back after it. Table-driven tests take their rows from the
 * matching _data function.
 */
#include "support/window_fixture.h"

#include "domain/languages/language_list.h"
#include "ui/translation/trans_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

// Start-up of the main window: what it reads, what it shows, how it is laid out.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void missingLanguageFile();
    void fillsBoxAndGridInFileOrder();
    void preselectsUserLanguage_data();
    void preselectsUserLanguage();
    void initialSourceControls();
    void toolBarTagsAndPlaceholders_data();
    void toolBarTagsAndPlaceholders();
    void sizeLimitsAndGrowth();
    void textIsNotCovered_data();
    void textIsNotCovered();
    void pageChangeShowsCount();

private:
    // Slot i belongs to kLocaleVars[i]. A null array means the variable was not set, while an
    // empty non-null one means it was set to nothing.
    QByteArray savedEnv_[3];
};

namespace {
// The order is shared with savedEnv_ and with the values array in preselectsUserLanguage(). The
// loops over it count to a literal 3, so a new entry means changing those places together.
const char* const kLocaleVars[] = { "LC_ALL", "LC_MESSAGES", "LANG" };
}

// Qt Test calls this before every test function and again before every data row, so a locale set
// by one row cannot reach the next, and the machine's own locale cannot decide which language is
// preselected.
void TestStartup::init()
{
    for (int i = 0; i < 3; ++i) {
        savedEnv_[i] = qgetenv(kLocaleVars[i]);
        qunsetenv(kLocaleVars[i]);
    }
}

void TestStartup::cleanup()
{
    for (int i = 0; i < 3; ++i) {
        // isNull() rather than isEmpty(): a variable that was set but empty must come back as
        // empty, not disappear.
        if (savedEnv_[i].isNull())
            qunsetenv(kLocaleVars[i]);
        else
            qputenv(kLocaleVars[i], savedEnv_[i]);
    }
}

void TestStartup::missingLanguageFile()
{
    // writeLanguages() is left out on purpose here; that is what makes the language file missing.
    WindowFixture f;
    // The dialog is announced before open(), since the notice appears while the window starts.
    f.dialogs().expect(QStringLiteral("notice"));
    f.open();
    // The whole transcript is compared, so a second dialog would fail the test as well as a
    // missing one.
    QCOMPARE(f.dialogs().transcript(),
        QStringList { QStringLiteral("notice: There is no language file available.") });
    QCOMPARE(f.dialogs().calls().constFirst().title, QStringLiteral("wordloom"));
    auto* box = f.child<QComboBox>(QStringLiteral("cbo_pn00_source_lang"));
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(f.transGrid()->rowCount(), 0);
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  0"));
}

void TestStartup::fillsBoxAndGridInFileOrder()
{
    WindowFixture f;
    f.writeLanguages({ "fr;French;français", "de;German;Deutsch", "ar;Arabic;العربية" });
    f.open();
    // The title is joined from adjacent literals at compile time, so WORDLOOM_VERSION has to be a
    // string literal macro.
    QCOMPARE(f.window()->windowTitle(),
        QStringLiteral("wordloom - " WORDLOOM_VERSION " - linux_gtk2_amd64"));
    QCOMPARE(f.dialogs().calls().size(), 0);

    auto* box = f.child<QComboBox>(QStringLiteral("cbo_pn00_source_lang"));
    QTableWidget* grid = f.transGrid();
    const QStringList codes { "fr", "de", "ar" };
    const QStringList english { "French", "German", "Arabic" };
    const QStringList native { "français", "Deutsch", "العربية" };
    QCOMPARE(box->count(), 3);
    QCOMPARE(grid->rowCount(), 3);
    // One index serves the file record, the box item and the grid row. The box shows the native
    // name, whereas the grid shows the code and the English name.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(box->itemText(i), native[i]);
        const auto lang = box->itemData(i).value<SourceLanguage>();
        QCOMPARE(lang.index, i);
        QCOMPARE(lang.code, codes[i]);
        QCOMPARE(lang.englishName, english[i]);
        QVERIFY(IsRowTicked(grid, i));
        QCOMPARE(CellText(grid, i, kColLang), codes[i]);
        QCOMPARE(CellText(grid, i, kColLanguage), english[i]);
        QCOMPARE(CellText(grid, i, kColTranslation), QString());
        // Code and name are read-only; only the translation cell can be typed into.
        QVERIFY(!(grid->item(i, kColLang)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(grid->item(i, kColLanguage)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(i, kColTranslation)->flags() & Qt::ItemIsEditable);
    }
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  3"));
    // The language grid is still empty because its page has not been shown yet;
    // pageChangeShowsCount() covers the moment it fills.
    QCOMPARE(f.languageGrid()->rowCount(), 0);
}

// A default QByteArray() is null and leaves the variable unset; QByteArray("") sets it to an empty
// value. The selected column is the zero-based position in the box, with -1 for no selection.
void TestStartup::preselectsUserLanguage_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("selected");

    // The list: fr, de, en, de (a second de).
    QTest::newRow("LANG de_DE.UTF-8: the later of two de records")
        << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << 3;
    QTest::newRow("LC_ALL wins over LANG")
        << QByteArray("fr_FR") << QByteArray() << QByteArray("de_DE") << 0;
    QTest::newRow("LC_MESSAGES wins over LANG")
        << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("de_DE") << 2;
    // LC_ALL exists but is empty, so the search has to go on to LANG, where "fr" gives position 0.
    QTest::newRow("empty LC_ALL is skipped")
        << QByteArray("") << QByteArray() << QByteArray("fr") << 0;
    QTest::newRow("other case matches nothing")
        << QByteArray() << QByteArray() << QByteArray("DE_DE") << -1;
    QTest::newRow("code not in the list")
        << QByteArray() << QByteArray() << QByteArray("ja_JP") << -1;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << -1;
    QTest::newRow("C locale") << QByteArray() << QByteArray() << QByteArray("C") << -1;
}

void TestStartup::preselectsUserLanguage()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(int, selected);
    const QByteArray values[] = { lcAll, lcMessages, lang };
    // Applied before the window opens, because the preselection is made during start-up. Null
    // entries need no action, as init() has already unset all three variables.
    for (int i = 0; i < 3; ++i) {
        if (!values[i].isNull())
            qputenv(kLocaleVars[i], values[i]);
    }
    WindowFixture f;
    f.writeLanguages({ "fr;French;français", "de;German;Deutsch", "en;English;English",
        "de;German;Deutsch (2)" });
    f.open();
    QCOMPARE(f.child<QComboBox>(QStringLiteral("cbo_pn00_source_lang"))->currentIndex(), selected);
}

void TestStartup::initialSourceControls()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    QCOMPARE(f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->currentIndex(), 0);
    QVERIFY(f.child<QRadioButton>(QStringLiteral("rb_trans_00"))->isChecked());
    QVERIFY(!f.child<QRadioButton>(QStringLiteral("rb_trans_01"))->isChecked());
    QVERIFY(!f.child<QRadioButton>(QStringLiteral("rb_trans_02"))->isChecked());
    QVERIFY(f.child<QCheckBox>(QStringLiteral("cb_useit_00"))->isChecked());
    QVERIFY(!f.child<QCheckBox>(QStringLiteral("cb_useit_01"))->isChecked());
    QVERIFY(!f.child<QCheckBox>(QStringLiteral("cb_useit_02"))->isChecked());
    // Only the edit box in the row of the ticked check box accepts input.
    QVERIFY(f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_00"))->isEnabled());
    QVERIFY(!f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_01"))->isEnabled());
    QVERIFY(!f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_02"))->isEnabled());
}

// The enabled names are listed in tool bar order, because the test compares them as an ordered
// list.
void TestStartup::toolBarTagsAndPlaceholders_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("enabled"); // the enabled actions; all others are placeholders

    QTest::newRow("main") << "tb_wordloom"
                          << QStringList { "cmd_main_schliessen", "cmd_main_help",
                                 "cmd_main_info" };
    QTest::newRow("translation") << "tb_pn00_translate"
                                 << QStringList { "cmd_tb00_translate", "cmd_tb00_open",
                                        "cmd_tb00_delete", "cmd_tb00_copy_file",
                                        "cmd_tb00_copy_clipboard" };
    QTest::newRow("language") << "tb_pn01_language"
                              << QStringList { "cmd_tb01_load", "cmd_tb01_save", "cmd_tb01_insert",
                                     "cmd_tb01_remove" };
}

void TestStartup::toolBarTagsAndPlaceholders()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, enabled);
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    const QList<QAction*> actions = f.child<QToolBar>(bar)->actions();
    QStringList found;
    for (int place = 0; place < actions.size(); ++place) {
        QAction* action = actions[place];
        // The tag equals the position in the bar with placeholders counted, so inserting or
        // removing a placeholder shifts the tag of every action after it.
        QCOMPARE(action->property("Tag").toInt(), place);
        if (action->isEnabled()) {
            found << action->objectName();
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        } else {
            QVERIFY(action->text().isEmpty());
            QVERIFY(action->icon().isNull());
        }
    }
    QCOMPARE(found, enabled);
}

void TestStartup::sizeLimitsAndGrowth()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    MainWindow* w = f.open();
    QCOMPARE(w->size(), QSize(700, 600));
    QCOMPARE(w->minimumSize(), QSize(700, 600));
    // Wider for the Collection page's review; only the height keeps its limit.
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, 1000));

    const QStringList growing { "pn_wordloom", "pg_wordloom", "gb_pn00_translatie", "sg_pn00_trans",
        "sg_pn01_language", "gb_pn02_wordloom" };
    const QStringList fixed { "tb_wordloom", "tb_pn00_source", "tb_pn00_translate",
        "txt_pn00_source_text_00", "cbo_pn00_source_lang", "gb_pn02_qet_cad" };
    // A page is laid out when it is shown, so each control is measured on its page.
    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    // Brings the page holding the widget to the front before measuring. A widget that lies on no
    // page, such as the tab widget itself, leaves the current page as it is. The result is
    // relative to the widget's parent.
    const auto shownGeometry = [&](const QString& name) {
        auto* widget = f.child<QWidget>(name);
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget))
                pages->setCurrentIndex(i);
        }
        return widget->geometry();
    };
    QHash<QString, QRect> before;
    for (const QString& name : growing + fixed)
        before[name] = shownGeometry(name);

    // The height goes from 600 to 800, within the limit of 1000, and the width stays the same, so
    // the expected growth is exactly 0 by 200.
    w->resize(700, 800);
    // The resize may take effect only after events are processed, so this waits for the new height
    // before anything else is measured.
    QTRY_COMPARE(f.child<QWidget>(QStringLiteral("pn_wordloom"))->height(),
        before[QStringLiteral("pn_wordloom")].height() + 200);
    for (const QString& name : growing) {
        const QRect now = shownGeometry(name);
        QCOMPARE(now.topLeft(), before[name].topLeft());
        // Each of these takes up the full 200 pixels, with its top left corner unmoved.
        QCOMPARE(now.size(), before[name].size() + QSize(0, 200));
    }
    for (const QString& name : fixed)
        QCOMPARE(shownGeometry(name), before[name]);
}

void TestStartup::textIsNotCovered_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("neighbour"); // right of the label, or below it for a header
    QTest::addColumn<int>("page");

    QTest::newRow("First") << "lbl_pn00_source_text_00"
                           << "txt_pn00_source_text_00" << 0;
    QTest::newRow("Second") << "lbl_pn00_source_text_1"
                            << "txt_pn00_source_text_01" << 0;
    QTest::newRow("Third") << "lbl_pn00_source_text_2"
                           << "txt_pn00_source_text_02" << 0;
    QTest::newRow("T over its radio button") << "lbl_pn00_translate"
                                             << "rb_trans_00" << 0;
    QTest::newRow("U over its check box") << "lbl_pn00_translate1"
                                          << "cb_useit_00" << 0;
    QTest::newRow("Language:") << "lbl_pn00_source_lang"
                               << "cbo_pn00_source_lang" << 0;
    QTest::newRow("Path QET Elements:") << "lbl_pn02_qet_elements"
                                        << "txt_pn02_qet_elements" << 2;
}

// Each label has room for its text, and no control covers it: an edit box stands right of its
// label, and the first indicator of a column below its header.
void TestStartup::textIsNotCovered()
{
    QFETCH(QString, label);
    QFETCH(QString, neighbour);
    QFETCH(int, page);
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    // The page must be current, otherwise its label never becomes visible and its layout is not
    // settled.
    f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentIndex(page);
    auto* text = f.child<QLabel>(label);
    auto* other = f.child<QWidget>(neighbour);
    QVERIFY(text && other);
    QTRY_VERIFY(text->isVisible());

    QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(QString::number(text->width())));
    QVERIFY(text->height() >= text->sizeHint().height());
    // Both rectangles are mapped to window coordinates, because the label and its neighbour may
    // have different parents.
    const QRect own(text->mapTo(f.window(), QPoint(0, 0)), text->size());
    QRect covering(other->mapTo(f.window(), QPoint(0, 0)), other->size());
    if (auto* button = qobject_cast<QAbstractButton*>(other)) {
        // Only the indicator of a button without text is drawn.
        QStyleOptionButton option;
        option.initFrom(button);
        const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                                                                 : QStyle::SE_CheckBoxIndicator;
        const QRect indicator = button->style()->subElementRect(element, &option, button);
        // subElementRect() answers in the button's own coordinates, so the indicator needs mapping
        // too.
        covering = QRect(button->mapTo(f.window(), indicator.topLeft()), indicator.size());
        // QRect::bottom() is top + height - 1, so touching is allowed: a label at top 10 with
        // height 20 ends at 29, and an indicator starting at 30 passes.
        QVERIFY2(own.bottom() < covering.top(),
            qPrintable(QStringLiteral("%1 > %2").arg(own.bottom()).arg(covering.top())));
    } else if (qobject_cast<QComboBox*>(other)) {
        QVERIFY(own.bottom() < covering.top());
    } else {
        QVERIFY2(own.right() < covering.left(),
            qPrintable(QStringLiteral("%1 > %2").arg(own.right()).arg(covering.left())));
    }
}

void TestStartup::pageChangeShowsCount()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch", "fr;French;français" });
    f.open();
    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  2"));
    // The Language page loads the list when it is first shown.
    pages->setCurrentIndex(1);
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  2"));
    // Removing a row makes the two counts differ, 1 here against 2 in the translation grid, so the
    // panel reveals which one it shows.
    f.languageGrid()->removeRow(0);
    pages->setCurrentIndex(2);
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  2"));
    pages->setCurrentIndex(1);
    // Still 1 after coming back, so showing the page again does not reload the list over the
    // edited grid.
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  1"));
    pages->setCurrentIndex(0);
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  2"));
    pages->setCurrentIndex(2);
    QCOMPARE(f.panel(0), QStringLiteral("Languages:  2"));
}

// Expands to a main() that creates the QApplication the widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
