/*
 * Drives the collection page of the application's window with clicks and keys, from scan and fill
 * through review to write and undo. CollectionWindow writes a small tree and the settings, sets up
 * a local translation service and then opens the window; its helpers find widgets by object name
 * and turn the review table into text lines that are compared as a whole. A dialog is announced to
 * the fixture before the click that opens it, and its text is checked afterwards. Files are
 * compared by snapshots of the tree. The later tests share kFilled, the rows of a plain fill, and
 * refer to them by index.
 */
#include "app/interface_language.h"
#include "support/cell_typing.h"
#include "support/file_bytes.h"
#include "support/local_service.h"
#include "support/window_fixture.h"
#include "ui/collection/collection_page.h"
#include "ui/shell/coverage_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// Needed for the data column that holds a list of bars, which travels through QVariant.
Q_DECLARE_METATYPE(CoverageChart::Bar)

namespace {

// The macro has to expand to a string literal, since QStringLiteral accepts nothing else. It is
// the folder with the sample files.
const QString kFixtures = QStringLiteral(WORDLOOM_FIXTURES);

// The window on a small collection: a lacks fr and nl, a/b lacks de, fr and nl, c (a folder
// of QElectroTech's, with an element) lacks nothing; the service answers "<text> [<tl>]".
struct CollectionWindow {
    // Declared first, so it is built before the service and destroyed after it; the paths below
    // are taken from it.
    WindowFixture fixture;
    LocalService service;
    QString tree;

    // The delay goes to the echoing service. The cancel test passes 1000 to have time to act while
    // the fill runs; the others leave it at 0.
    explicit CollectionWindow(int delayMs = 0)
    {
        tree = fixture.path("tree");
        // The names stand as en, de, not in code order. That decides where a written name goes: it
        // is added after them.
        WriteBytes(
            tree + "/a/qet_directory", DirectoryBytes({ { "en", "Relays" }, { "de", "Relais" } }));
        WriteBytes(tree + "/a/b/qet_directory", DirectoryBytes({ { "en", "Switches" } }));
        WriteBytes(tree + "/c/qet_directory",
            ReadBytes(kFixtures + "/qet_directory/10_electric__qet_directory"));
        WriteBytes(tree + "/c/terre.elmt", ReadBytes(kFixtures + "/elmt/terre.elmt"));
        // These four languages are what a fill works on. zh is not among them, though c has it, so
        // zh turns up only through renames.
        fixture.writeLanguages({ "en;English;English", "de;German;Deutsch", "fr;French;Français",
            "nl;Dutch;Nederlands" });
        // Written before the window opens. There is no [collection] section yet, so the page
        // starts with the folder given under [qet_cad].
        fixture.writeFile("wordloom.ini",
            "[qet_cad]\nelements=" + tree.toUtf8() + "\n" + service.iniSection()
                + "[memory]\nfile=" + fixture.path("memory.sqlite").toUtf8() + "\n");
        service.translateEcho(delayMs);
        fixture.open();
        // The collection page is the fourth tab. It has to be the current one, because mouse and
        // key events are meant for visible widgets.
        fixture.child<QTabWidget>("pg_wordloom")->setCurrentIndex(3);
    }

    template <typename T> T* child(const QString& name) { return fixture.child<T>(name); }
    void click(const QString& button)
    {
        QPushButton* b = child<QPushButton>(button);
        // Ends the run at once. QVERIFY would only return from this helper and let the test go on
        // with a null button.
        if (!b)
            qFatal("no button %s", qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QTableView* review() { return child<QTableView>("sg_coll_review"); }
    int reviewRows() { return review()->model()->rowCount(); }
    // The columns read in these tests are 0 for the tick, 1 path, 2 language, 4 proposed name, 5
    // origin and 6 the remark on a rename. Row numbers are those of the view, so they change with
    // sorting and filtering.
    QString cell(int row, int column)
    {
        return review()->model()->index(row, column).data().toString();
    }
    // The Language column's code part: "de" of "de  German", "zn → zh" of a rename.
    QString code(int row) { return cell(row, 2).section(QStringLiteral("  "), 0, 0); }
    Qt::CheckState tick(int row)
    {
        // The tick lives in column 0 as a check state role, not as text, so cell() cannot read it.
        return review()->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }
    // Ticks or unticks a row with the space key, as a person does.
    void toggle(int row)
    {
        review()->setFocus();
        // The key acts on the current cell, so the tick column of the row is made current first. A
        // row without the checkable flag would not change.
        review()->setCurrentIndex(review()->model()->index(row, 0));
        QTest::keyClick(review(), Qt::Key_Space);
    }
    QComboBox* source() { return child<QComboBox>("cbo_coll_source"); }
    QListWidget* languages() { return child<QListWidget>("lst_coll_languages"); }
    // Picks the source language with the arrow keys, as a person does.
    void chooseSource(const QString& code)
    {
        QComboBox* box = source();
        box->setFocus();
        // Goes up to the first entry and then down, so the search works from any starting entry.
        // From en to fr that is no step up and two down.
        for (int i = box->currentIndex(); i > 0; --i)
            QTest::keyClick(box, Qt::Key_Up);
        while (box->currentData().toString() != code && box->currentIndex() < box->count() - 1)
            QTest::keyClick(box, Qt::Key_Down);
        // The loop above also ends at the last entry, so the code is checked once more before the
        // test relies on it.
        if (box->currentData().toString() != code)
            qFatal("no source %s", qPrintable(code));
    }
    // The codes of the ticked languages.
    QStringList ticked()
    {
        QStringList codes;
        for (int i = 0; i < languages()->count(); ++i) {
            if (languages()->item(i)->checkState() == Qt::Checked)
                codes.append(languages()->item(i)->data(Qt::UserRole).toString());
        }
        return codes;
    }
    // The underscore keeps it apart from the member tree, which is the path of the folder on disk.
    QTreeWidget* tree_() { return child<QTreeWidget>("tv_coll_tree"); }
    // "path lang name origin" of each review row.
    QStringList rows()
    {
        QStringList lines;
        // The parts are joined with single blanks, so a name such as "Relays [fr]" takes two of
        // them when a line is split again.
        for (int row = 0; row < reviewRows(); ++row)
            lines.append(
                QStringList { cell(row, 1), code(row), cell(row, 4), cell(row, 5) }.join(u' '));
        return lines;
    }
    int rowOf(const QString& path, const QString& lang)
    {
        // The path column shows native separators, so the given path is converted before it is
        // compared. The result holds only until the view is sorted, filtered or filled again; -1
        // means that no such row is in view.
        for (int row = 0; row < reviewRows(); ++row) {
            if (cell(row, 1) == QDir::toNativeSeparators(path) && code(row) == lang)
                return row;
        }
        return -1;
    }
    QTreeWidgetItem* folderItem(const QString& relative)
    {
        // The items carry absolute paths. cleanPath drops the "." from "tree/.", so "." finds the
        // root item.
        const QString wanted = QDir::cleanPath(tree + u'/' + relative);
        QTreeWidgetItemIterator it(tree_());
        for (; *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == wanted)
                return *it;
        }
        return nullptr;
    }
    // Every folder of the tree with its counts, the bars, and the scan's panels.
    QStringList coverage()
    {
        // A flat text picture of all that a scan shows, so that two states of the page can be
        // compared with one QCOMPARE.
        QStringList lines;
        for (QTreeWidgetItemIterator it(tree_()); *it; ++it)
            lines.append(QStringList {
                (*it)->data(0, Qt::UserRole).toString(), (*it)->text(1), (*it)->text(2) }
                             .join(u' '));
        for (const CoverageChart::Bar& bar : child<CoverageChart>("ch_coll_coverage")->bars())
            lines.append(QStringLiteral("%1 %2/%3").arg(bar.code).arg(bar.named).arg(bar.total));
        lines.append(fixture.panel(1));
        lines.append(fixture.panel(2));
        return lines;
    }
    QLineEdit* filterBox() { return child<QLineEdit>("txt_coll_filter"); }
    QComboBox* languageFilter() { return child<QComboBox>("cbo_coll_filter_lang"); }
    void clickHeader(int column)
    {
        QHeaderView* header = review()->horizontalHeader();
        // The header's viewport receives the mouse events, not the header itself. The click lands
        // in the middle of the section, away from the edges where a drag resizes it;
        // sectionViewportPosition allows for scrolling.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                header->height() / 2));
    }
    QString treeLine(const QString& relative)
    {
        QTreeWidgetItem* item = folderItem(relative);
        // The line is "files missing", such as "3 5". A folder that the tree does not list gives
        // "none", so a comparison fails with a readable text instead of a null pointer.
        return item ? QStringLiteral("%1 %2").arg(item->text(1), item->text(2)) : "none";
    }
};

} // namespace

// Each test builds a CollectionWindow of its own, so the order of the slots does not matter. What
// outlives a window, an environment variable and the installed translators, is put back by scope
// guards.
class TestCollectionPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scanCountsAndCoverage_data();
    void scanCountsAndCoverage();
    void linkOutsideIsTold();
    void fillReviewWriteUndo();
    void keepListAndCopiesLeftOut();
    void sourceOffered();
    void fillFromAnotherSource();
    void choicesKeptAcrossRuns();
    void folderThatCannotBeStored();
    void editedNameIsReviewed();
    void renamesInReview();
    void unifyInReview();
    void fillSelectedFolderOnly();
    void collectionNamesFirst();
    void keyOnlyOverTls();
    void cancelLeavesFilesUntouched_data();
    void cancelLeavesFilesUntouched();
    void filtersNarrowTheReview_data();
    void filtersNarrowTheReview();
    void sortByColumn_data();
    void sortByColumn();
    void acceptOrRejectAllThenWrite_data();
    void acceptOrRejectAllThenWrite();
    void editedRowWrittenAsTyped();
    void folderSwitchAsksFirst_data();
    void folderSwitchAsksFirst();
    void coverageAfterWriteAndUndo_data();
    void coverageAfterWriteAndUndo();
    void languageNamesInTheInterfaceLanguage_data();
    void languageNamesInTheInterfaceLanguage();
};

void TestCollectionPage::scanCountsAndCoverage_data()
{
    QTest::addColumn<bool>("elements");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("lines"); // root, a, a/b, c: files and missing names
    QTest::addColumn<QList<CoverageChart::Bar>>("bars");
    // Of a, a/b and c, all have en, two have de (a and c), and only c has fr and nl.
    const QList<CoverageChart::Bar> folderBars { { "en", 3, 3 }, { "de", 2, 3 }, { "fr", 1, 3 },
        { "nl", 1, 3 } };
    // A folder's counts include its subfolders: a/b lacks 3 names and a itself 2, so a shows 2
    // files and 5 missing, as does the missing count of the root with its 3 files.
    QTest::newRow("folders") << false << "en" << QStringList { "3 5", "2 5", "1 3", "1 0" }
                             << folderBars;
    // The element in c adds one file to c and to the root and lacks nothing, so every bar grows by
    // one in both numbers and the missing counts stay.
    QTest::newRow("elements") << true << "en" << QStringList { "4 5", "2 5", "1 3", "2 0" }
                              << QList<CoverageChart::Bar> { { "en", 4, 4 }, { "de", 3, 4 },
                                     { "fr", 2, 4 }, { "nl", 2, 4 } };
    // A fill from French reads fr: what the files lack in it is not counted as missing.
    QTest::newRow("from fr") << false << "fr" << QStringList { "3 3", "2 3", "1 2", "1 0" }
                             << folderBars;
}

void TestCollectionPage::scanCountsAndCoverage()
{
    QFETCH(bool, elements);
    QFETCH(QString, source);
    QFETCH(QStringList, lines);
    QFETCH(QList<CoverageChart::Bar>, bars);
    CollectionWindow w;
    // The choices are made before the scan, whose counts depend on both of them.
    w.child<QCheckBox>("cb_coll_elements")->setChecked(elements);
    w.chooseSource(source);
    w.click("btn_coll_scan");
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList());
    // With fr as the source, a lacks only nl and a/b lacks de and nl, so the root shows 3 missing
    // instead of 5. The bars do not depend on the source.
    QCOMPARE((QStringList { w.treeLine("."), w.treeLine("a"), w.treeLine("a/b"), w.treeLine("c") }),
        lines);
    // The panel shows the same number as the root of the tree: "5" is cut from "3 5".
    QCOMPARE(w.fixture.panel(2), "Missing:  " + lines.first().section(u' ', 1));
    auto* chart = w.child<CoverageChart>("ch_coll_coverage");
    QCOMPARE(chart->bars(), bars);
    // The chart follows the selected folder.
    w.tree_()->setCurrentItem(w.folderItem("a/b"));
    // a/b holds a single file with only an en name, so the total drops from 3 to 1 and the other
    // languages stand at 0.
    QCOMPARE(chart->bars(),
        (QList<CoverageChart::Bar> {
            { "en", 1, 1 }, { "de", 0, 1 }, { "fr", 0, 1 }, { "nl", 0, 1 } }));
}

// A link out of the tree is named, and nothing behind it is counted.
void TestCollectionPage::linkOutsideIsTold()
{
    CollectionWindow w;
    const QString outside = w.fixture.path("outside");
    WriteBytes(outside + "/qet_directory", DirectoryBytes({ { "en", "Elsewhere" } }));
    QVERIFY(QFile::link(outside, w.tree + "/d"));
    // Announced before the click, because the dialog opens and is answered while the click is
    // still being handled.
    w.fixture.dialogs().expect("warning");
    w.click("btn_coll_scan");
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "warning: 1 link not followed:\n" + QDir::toNativeSeparators(w.tree + "/d")
            + ": skipped: symbolic link outside the folder" });
    // The folder behind the link has a file of its own. Had it been followed, the root would count
    // 4 files.
    QCOMPARE(w.treeLine("."), "3 5");
}

void TestCollectionPage::fillReviewWriteUndo()
{
    CollectionWindow w;
    const QMap<QString, QByteArray> before = Snapshot(w.tree);
    w.click("btn_coll_scan");
    w.click("btn_coll_fill");
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList());
    // Rows come in path order, where "a/b/qet_directory" precedes "a/qet_directory", and within a
    // file in the order of the language list. The filled c contributes only a rename.
    QCOMPARE(w.rows(),
        (QStringList { "a/b/qet_directory de Switches [de] service",
            "a/b/qet_directory fr Switches [fr] service",
            "a/b/qet_directory nl Switches [nl] service", "a/qet_directory fr Relays [fr] service",
            "a/qet_directory nl Relays [nl] service", "c/qet_directory zn → zh 电气工程 rename" }));
    // The folder of QElectroTech's has "zh" already: its rename can only be read, not ticked.
    const int clash = w.rowOf("c/qet_directory", "zn → zh");
    QCOMPARE(w.cell(clash, 6), QString("\"zn\" not renamed: \"zh\" is already there"));
    // Without this flag neither the space key nor the accept button can tick the row, so the clash
    // never reaches the write.
    QVERIFY(!(w.review()->model()->index(clash, 0).flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(w.tick(clash), Qt::Unchecked);
    QCOMPARE(Snapshot(w.tree), before);

    // Reject one, edit one, as a person does.
    w.toggle(w.rowOf("a/qet_directory", "fr"));
    // The editor is left open without Return. The click on the write button that follows must
    // still take the typed text.
    TypeInto(w.review(), w.rowOf("a/b/qet_directory", "de"), 4, "Schalter");
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    // Of the five rows that can be ticked one was rejected, which leaves nl for a and de, fr and
    // nl for a/b: 4 names in 2 files.
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "information: Wrote 4 names in 2 files.\nUndo restores the files as they "
                      "were." });
    // The new names go into each file as lines of their own: after the others where those are
    // not in code order, else among them.
    QCOMPARE(ReadBytes(w.tree + "/a/qet_directory"),
        DirectoryBytes({ { "en", "Relays" }, { "de", "Relais" }, { "nl", "Relays [nl]" } }));
    // The single en name counts as being in code order, so de goes before it and fr and nl after
    // it. In a, where en precedes de, the new nl went to the end.
    QCOMPARE(ReadBytes(w.tree + "/a/b/qet_directory"),
        DirectoryBytes({ { "de", "Schalter" }, { "en", "Switches" }, { "fr", "Switches [fr]" },
            { "nl", "Switches [nl]" } }));
    // A write empties the review. The one name still missing afterwards is the rejected fr of a.
    QCOMPARE(w.reviewRows(), 0);
    // The tree counts the files as written.
    QCOMPARE(w.treeLine("."), QString("3 1"));

    // Forgets the earlier dialog, so that the count of one below is that of the undo alone.
    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_undo");
    QCOMPARE(w.fixture.dialogs().calls().size(), 1);
    QVERIFY2(w.fixture.dialogs().calls().first().text.startsWith("Restored 2 files"),
        qPrintable(w.fixture.dialogs().transcript().join('\n')));
    // The undo gives back the exact bytes, so the places of the inserted lines leave no trace.
    QCOMPARE(Snapshot(w.tree), before);
    QCOMPARE(w.treeLine("."), QString("3 5"));
}

// Files that name one text differently are listed with each form; the form chosen goes
// through the review, the write and the undo.
void TestCollectionPage::unifyInReview()
{
    CollectionWindow w;
    // The three files have all four languages and differ only in de, so the list of inconsistent
    // names gets exactly one entry and a fill would have nothing to add to them.
    const auto valves = [](const QString& de) {
        return DirectoryBytes({ { "en", "Control valves" }, { "de", de }, { "fr", "Distributeurs" },
            { "nl", "Stuurkleppen" } });
    };
    WriteBytes(w.tree + "/v1/qet_directory", valves("Wegeventile"));
    WriteBytes(w.tree + "/v2/qet_directory", valves("Steuerventile"));
    WriteBytes(w.tree + "/v3/qet_directory", valves("Wegeventile"));
    const QMap<QString, QByteArray> before = Snapshot(w.tree);
    w.click("btn_coll_scan");
    QTreeWidget* found = w.child<QTreeWidget>("tv_coll_inconsistent");
    QCOMPARE(found->topLevelItemCount(), 1);
    QTreeWidgetItem* term = found->topLevelItem(0);
    // The top line of a term gives its source text, the language and the number of files that
    // disagree, here 2 + 1 = 3.
    QCOMPARE(QStringList({ term->text(0), term->text(1), term->text(2) }),
        QStringList({ "Control valves", "de", "3" }));
    QCOMPARE(term->childCount(), 2);
    QTreeWidgetItem* majority = term->child(0);
    QTreeWidgetItem* other = term->child(1);
    // The more frequent form comes first, and its children are the files that use it.
    QCOMPARE(QStringList({ majority->text(0), majority->text(2), majority->child(0)->text(0),
                 majority->child(1)->text(0) }),
        QStringList({ "Wegeventile", "2", QDir::toNativeSeparators("v1/qet_directory"),
            QDir::toNativeSeparators("v3/qet_directory") }));
    QCOMPARE(
        QStringList({ other->text(0), other->text(2) }), QStringList({ "Steuerventile", "1" }));
    // Nothing is selected yet, so there is no form to unify to.
    QVERIFY(!w.child<QPushButton>("btn_coll_unify")->isEnabled());

    // The minority form first, then the other thought better of: only the last choice stays.
    found->setCurrentItem(other);
    w.click("btn_coll_unify");
    // Choosing a form proposes it for the files that use the other one: Steuerventile goes to v1
    // and v3, while v2 already has it.
    QCOMPARE(w.rows(),
        (QStringList { "v1/qet_directory de Steuerventile unified",
            "v3/qet_directory de Steuerventile unified" }));
    found->setCurrentItem(majority);
    w.click("btn_coll_unify");
    // The second choice replaces the rows of the first. If they stayed, v1 and v3 would be
    // switched to Steuerventile while v2 went the other way.
    QCOMPARE(w.rows(), QStringList { "v2/qet_directory de Wegeventile unified" });
    QCOMPARE(Snapshot(w.tree), before);

    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "information: Wrote 1 name in 1 file.\nUndo restores the files as they "
                      "were." });
    // Starts from the old snapshot and changes one entry, so any other file touched by the write
    // would show.
    QMap<QString, QByteArray> expected = before;
    expected["v2/qet_directory"] = valves("Wegeventile");
    QCOMPARE(Snapshot(w.tree), expected);
    // Scanned again after the write: nothing is left to unify.
    QCOMPARE(found->topLevelItemCount(), 0);

    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_undo");
    QCOMPARE(Snapshot(w.tree), before);
    // The undo brings the disagreement back, and the list follows it without a click on scan.
    QCOMPARE(found->topLevelItemCount(), 1);
}

// The languages of the list, code and name, English first as the fill always read it.
void TestCollectionPage::sourceOffered()
{
    CollectionWindow w;
    QComboBox* box = w.source();
    QStringList items;
    // Each entry shows code and name, and its data holds the bare code, which is what chooseSource
    // compares.
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemData(i).toString() + u'=' + box->itemText(i));
    QCOMPARE(items,
        (QStringList { "en=en  English", "de=de  German", "fr=fr  French", "nl=nl  Dutch" }));
    QCOMPARE(box->currentData().toString(), "en");
    // True only if the parents are shown as well, which is why the page's tab is opened first.
    QVERIFY(box->isVisible());
}

// From fr, the files that name only fr are filled, those without fr are left out and told, and
// the service is asked from French.
void TestCollectionPage::fillFromAnotherSource()
{
    CollectionWindow w;
    // The only file without en. It is left out of the first fill and can be filled only from fr.
    WriteBytes(w.tree + "/f/qet_directory", DirectoryBytes({ { "fr", "Interrupteurs" } }));
    w.fixture.dialogs().expect("warning");
    w.click("btn_coll_fill");
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "warning: 1 file without a name in en left out." });
    QCOMPARE(w.rowOf("f/qet_directory", "de"), -1);

    w.fixture.dialogs().clear();
    // Drops the requests of the first fill, which were made from en and would break the check of
    // the sources below.
    w.service.service().clearRequests();
    w.chooseSource("fr");
    w.fixture.dialogs().expect("warning");
    w.click("btn_coll_fill");
    // Now a and a/b are the ones left out, since neither has a fr name; c has one.
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "warning: 2 files without a name in fr left out." });
    // The second fill replaces the review of the first. The targets follow the language list, en
    // before de, with the source itself omitted.
    QCOMPARE(w.rows(),
        (QStringList { "c/qet_directory zn → zh 电气工程 rename",
            "f/qet_directory en Interrupteurs [en] service",
            "f/qet_directory de Interrupteurs [de] service",
            "f/qet_directory nl Interrupteurs [nl] service" }));
    const QList<TestServer::Request> requests = w.service.service().requests();
    // An empty list would let the loop pass without checking anything.
    QVERIFY(!requests.isEmpty());
    for (const TestServer::Request& request : requests)
        QCOMPARE(LocalService::decode(request).source, "fr");

    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    // One fr name is in code order, so the new names are placed around it: de and en before, nl
    // after.
    QCOMPARE(ReadBytes(w.tree + "/f/qet_directory"),
        DirectoryBytes({ { "de", "Interrupteurs [de]" }, { "en", "Interrupteurs [en]" },
            { "fr", "Interrupteurs" }, { "nl", "Interrupteurs [nl]" } }));
}

// The folder, the ticked languages and the source come back at the next start, from lines of
// their own in wordloom.ini; the rest of the file stays as it was.
void TestCollectionPage::choicesKeptAcrossRuns()
{
    CollectionWindow w;
    const QByteArray iniBefore = w.fixture.readFile("wordloom.ini");
    const QString other = w.fixture.path("other");
    QVERIFY(QDir().mkpath(other));
    w.fixture.dialogs().expect("folder", other);
    w.click("btn_coll_choose");
    QCOMPARE(w.child<QLineEdit>("txt_coll_folder")->text(), other);
    QListWidget* list = w.languages();
    // Item 3 is nl, the last of the four languages, so en, de and fr stay ticked.
    list->item(3)->setCheckState(Qt::Unchecked);
    w.chooseSource("de");
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "folder: Select the folder of the collection." });
    // The section is added after the old text, which must stay the same to the byte. The three
    // choices arrive without a save button being pressed.
    QCOMPARE(w.fixture.readFile("wordloom.ini"),
        iniBefore + "\n[collection]\nfolder=" + other.toUtf8()
            + "\nlanguages=en,de,fr\nsource=de\n");

    // Closing and opening again stands for the next start, where the choices can come only from
    // the file.
    w.fixture.close();
    w.fixture.open();
    w.fixture.child<QTabWidget>("pg_wordloom")->setCurrentIndex(3);
    QCOMPARE(w.child<QLineEdit>("txt_coll_folder")->text(), other);
    QCOMPARE(w.ticked(), (QStringList { "en", "de", "fr" }));
    QCOMPARE(w.source()->currentData().toString(), "de");
    // The folder stored here is the page's own: the Setup page's no longer replaces it.
    QCOMPARE(w.fixture.child<QLineEdit>("txt_pn02_qet_elements")->text(), w.tree);
}

// A path the file cannot hold is refused like a cancel, and the file is left alone.
void TestCollectionPage::folderThatCannotBeStored()
{
    CollectionWindow w;
    const QByteArray iniBefore = w.fixture.readFile("wordloom.ini");
    // A path with a line break would split the folder line of the INI file in two.
    w.fixture.dialogs().expect("folder", w.fixture.path("line\nbreak"));
    w.fixture.dialogs().expect("warning");
    w.click("btn_coll_choose");
    // The last dialog is taken because the folder dialog was opened before it.
    QCOMPARE(w.fixture.dialogs().calls().last().text,
        "The folder was not stored: its path holds a line break or another control character, "
        "which the INI file cannot hold.");
    // The page still shows the old folder, so the path shown and the path stored do not drift
    // apart.
    QCOMPARE(w.child<QLineEdit>("txt_coll_folder")->text(), w.tree);
    QCOMPARE(w.fixture.readFile("wordloom.ini"), iniBefore);
}

// A name the user changed is theirs; changed back, it is the service's again.
void TestCollectionPage::editedNameIsReviewed()
{
    CollectionWindow w;
    w.click("btn_coll_fill");
    const int row = w.rowOf("a/b/qet_directory", "de");
    QCOMPARE(w.cell(row, 5), "service");
    // Two edits of the same cell in turn. The second types the service's own answer again and must
    // bring the origin back to "service", so the origin follows the text and not the mere fact of
    // an edit.
    for (const auto& [typed, origin] : QList<QPair<QString, QString>> {
             { "Schalter", "reviewed" }, { "Switches [de]", "service" } }) {
        QLineEdit* editor = TypeInto(w.review(), row, 4, typed);
        QVERIFY(editor);
        // Return closes the editor and commits the text. The same row number stays valid because
        // the view is neither sorted nor filtered.
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the edit from the event loop.
        QTRY_COMPARE(w.cell(row, 4), typed);
        QCOMPARE(w.cell(row, 5), origin);
    }
    // The other rows keep theirs.
    QCOMPARE(w.cell(w.rowOf("a/b/qet_directory", "fr"), 5), "service");
}

// The known wrong codes are offered as renames beside the new names, and written with them.
// A text on the keep list is not asked for; a service's copy of its source is not offered.
void TestCollectionPage::keepListAndCopiesLeftOut()
{
    CollectionWindow w;
    // The entry is written in lower case but has to hold back "Relays", so the list is matched
    // without regard to case.
    w.fixture.writeFile("keep.txt", "# brands\nrelays\n");
    // The settings change while the window is already open, so the page must read them again by
    // the time it fills.
    w.fixture.writeFile(
        "wordloom.ini", w.fixture.readFile("wordloom.ini") + "[fill]\nkeep=keep.txt\n");
    // For one pair, "Switches" to fr, the service gives back the source text unchanged; everything
    // else gets the usual echo.
    w.service.translateWith([](const LocalService::Query& query) {
        if (query.text == u"Switches" && query.target == u"fr") {
            TestServer::Response copy;
            copy.body = LocalService::answer(query.text);
            return copy;
        }
        return LocalService::echo(query);
    });
    w.click("btn_coll_scan");
    w.click("btn_coll_fill");
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList());
    // Both rows of a are gone because its source text is kept, and a/b has lost the fr row with
    // the copied text. A plain fill has six rows, this one three.
    QCOMPARE(w.rows(),
        (QStringList { "a/b/qet_directory de Switches [de] service",
            "a/b/qet_directory nl Switches [nl] service",
            "c/qet_directory zn → zh 电气工程 rename" }));
    // Shows that the service was asked at all, so the loop over the requests has something to
    // check.
    QVERIFY(!w.service.service().requests().isEmpty());
    for (const TestServer::Request& request : w.service.service().requests())
        QVERIFY(LocalService::decode(request).text != u"Relays");
}

void TestCollectionPage::renamesInReview()
{
    CollectionWindow w;
    // Unlike c, this folder has no zh name, so its zn can be renamed.
    WriteBytes(w.tree + "/d/qet_directory",
        DirectoryBytes({ { "de", "Ventile" }, { "en", "Valves" }, { "zn", "阀门" } }));
    WriteBytes(
        w.tree + "/e/qet_directory", DirectoryBytes({ { "en", "Fuses" }, { "cn", "熔断器" } }));
    const QMap<QString, QByteArray> before = Snapshot(w.tree);
    // Only the list's languages are filled; zh is not among them, and the rename is offered
    // all the same.
    w.click("btn_coll_scan");
    w.click("btn_coll_fill");
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList());
    QStringList rows = w.rows();
    // The pattern looks at the start of the path and keeps the folders d and e; the letters are
    // not language codes.
    rows = rows.filter(QRegularExpression("^[de]/"));
    QCOMPARE(rows,
        (QStringList { "d/qet_directory zn → zh 阀门 rename",
            "d/qet_directory fr Valves [fr] service", "d/qet_directory nl Valves [nl] service",
            "e/qet_directory cn → zh 熔断器 rename", "e/qet_directory de Fuses [de] service",
            "e/qet_directory fr Fuses [fr] service", "e/qet_directory nl Fuses [nl] service" }));
    // A rename that can be carried out is ticked from the start, like a new name.
    QCOMPARE(w.tick(w.rowOf("d/qet_directory", "zn → zh")), Qt::Checked);
    // One rename declined; the other written with the names, only its code changed.
    w.toggle(w.rowOf("e/qet_directory", "cn → zh"));
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    // The names are 2 for a, 3 for a/b, 2 for d and 3 for e, 10 in 4 files. The rename is counted
    // on its own line, and c is not written because its rename clashes.
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "information: Wrote 10 names in 4 files.\nRenamed 1 code.\nUndo restores "
                      "the files as they were." });
    QVERIFY(ReadBytes(w.tree + "/d/qet_directory").contains("<name lang=\"zh\">阀门</name>"));
    QVERIFY(!ReadBytes(w.tree + "/d/qet_directory").contains("lang=\"zn\""));
    // The declined rename leaves the old code in place although the same file gets three new
    // names.
    QVERIFY(ReadBytes(w.tree + "/e/qet_directory").contains("<name lang=\"cn\">"));

    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_undo");
    QCOMPARE(Snapshot(w.tree), before);
}

void TestCollectionPage::fillSelectedFolderOnly()
{
    CollectionWindow w;
    w.click("btn_coll_scan");
    w.tree_()->setCurrentItem(w.folderItem("a/b"));
    // With this option the fill takes the folder selected in the tree, so a/b is selected first.
    // The rows of a and c must not appear.
    w.child<QRadioButton>("rb_coll_selected")->setChecked(true);
    w.click("btn_coll_fill");
    QCOMPARE(w.rows(),
        (QStringList { "a/b/qet_directory de Switches [de] service",
            "a/b/qet_directory fr Switches [fr] service",
            "a/b/qet_directory nl Switches [nl] service" }));
    // Rejecting everything leaves rows in the review but none to write, and the page says so
    // instead of writing nothing in silence.
    w.click("btn_coll_reject_all");
    w.fixture.dialogs().expect("notice");
    w.click("btn_coll_write");
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "notice: No proposal is accepted, so there is nothing to write." });
}

// A folder that lacks a name the others give its text gets theirs, without asking the service.
void TestCollectionPage::collectionNamesFirst()
{
    CollectionWindow w;
    WriteBytes(w.tree + "/d/qet_directory", DirectoryBytes({ { "en", "Relays" } }));
    w.click("btn_coll_scan");
    w.click("btn_coll_fill");
    const QStringList rows = w.rows();
    // a has the de name for the same source text, so d takes Relais from there. No file gives
    // "Relays" a fr name, so that one still comes from the service.
    QVERIFY2(rows.contains("d/qet_directory de Relais collection"), qPrintable(rows.join('\n')));
    QVERIFY2(rows.contains("d/qet_directory fr Relays [fr] service"), qPrintable(rows.join('\n')));
    QVERIFY(!w.service.service().requests().isEmpty());
    for (const TestServer::Request& request : w.service.service().requests()) {
        const LocalService::Query query = LocalService::decode(request);
        // Text and target are checked together: "Relays" may be asked for in fr, and de may be
        // asked for other texts.
        QVERIFY(query.text != "Relays" || query.target != "de");
    }
}

// A keyed service whose address is plain HTTP to another host is not asked: the reason is shown
// and no file changes.
void TestCollectionPage::keyOnlyOverTls()
{
    CollectionWindow w;
    qputenv("WORDLOOM_DEEPL_KEY", "k3y-over-http");
    // A failing check returns from the function early. The guard removes the variable in that case
    // too, so the tests that follow do not see it.
    const auto restore = qScopeGuard([] { qunsetenv("WORDLOOM_DEEPL_KEY"); });
    // The top-level domain "invalid" is reserved and never resolves, so no host could be reached
    // even if a request were sent.
    w.fixture.writeFile("wordloom.ini",
        w.fixture.readFile("wordloom.ini")
            + "[service]\nname=deepl\n[deepl]\nurl=http://wordloom-test.invalid/\n");
    const QMap<QString, QByteArray> before = Snapshot(w.tree);
    w.click("btn_coll_scan");
    w.fixture.dialogs().expect("warning");
    w.click("btn_coll_fill");
    const QStringList transcript = w.fixture.dialogs().transcript();
    QCOMPARE(transcript.size(), 1);
    QVERIFY2(transcript.first().contains(
                 "No service could be asked: The key for deepl would travel unencrypted over "
                 "http:// to wordloom-test.invalid."),
        qPrintable(transcript.first()));
    // Only what needs no service: the renames of wrong codes.
    for (const QString& row : w.rows())
        QVERIFY2(!row.endsWith(" service"), qPrintable(row));
    // The local service from the fixture's settings must not be used in place of the refused one.
    QCOMPARE(w.service.service().requests().size(), 0);
    QCOMPARE(Snapshot(w.tree), before);
}

void TestCollectionPage::cancelLeavesFilesUntouched_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape") << true;
}

void TestCollectionPage::cancelLeavesFilesUntouched()
{
    QFETCH(bool, escape);
    CollectionWindow w(1000);
    const QMap<QString, QByteArray> before = Snapshot(w.tree);
    int otherClicks = 0;
    // Started before the fill, because the click on the fill button returns only when the fill is
    // over. The timer fires inside the fill's event loop, and the variables it refers to are still
    // alive then.
    QTimer::singleShot(150, w.fixture.window(), [&] {
        // Input other than the cancel is held while the fill runs.
        QTest::mouseClick(w.child<QPushButton>("btn_coll_write"), Qt::LeftButton);
        // Counts the dialogs right after the click on write. A click that got through and opened
        // one would make it 1.
        otherClicks = w.fixture.dialogs().calls().size();
        if (escape)
            QTest::keyClick(w.review(), Qt::Key_Escape);
        else
            QTest::mouseClick(w.child<QPushButton>("btn_coll_cancel"), Qt::LeftButton);
    });
    w.fixture.dialogs().expect("information");
    QElapsedTimer clock;
    clock.start();
    w.click("btn_coll_fill");
    // An answer takes one second, so the limit allows for one answer under way but not for waiting
    // out a series of them.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(otherClicks, 0);
    QCOMPARE(w.fixture.dialogs().calls().size(), 1);
    QVERIFY(w.fixture.dialogs().calls().first().text.startsWith("The fill was cancelled"));
    // Not even the rename is listed, though it needs no service: a cancelled fill leaves no half
    // review.
    QCOMPARE(w.reviewRows(), 0);
    QCOMPARE(Snapshot(w.tree), before);
    // The button is usable only while a fill runs.
    QVERIFY(!w.child<QPushButton>("btn_coll_cancel")->isEnabled());
}

// The rows of the fill of the small collection, in file order.
static const QStringList kFilled { "a/b/qet_directory de Switches [de] service",
    "a/b/qet_directory fr Switches [fr] service", "a/b/qet_directory nl Switches [nl] service",
    "a/qet_directory fr Relays [fr] service", "a/qet_directory nl Relays [nl] service",
    "c/qet_directory zn → zh 电气工程 rename" };

void TestCollectionPage::filtersNarrowTheReview_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language"); // empty: all
    QTest::addColumn<QList<int>>("shown"); // of kFilled
    // The filter is matched against the path as shown, so it needs native separators as well. The
    // trailing one keeps the files of a itself out.
    QTest::newRow("path") << QDir::toNativeSeparators("a/b/") << "" << QList<int> { 0, 1, 2 };
    // Found through the name shown beside the code nl, whatever the case of the letters.
    QTest::newRow("language name, any case") << "dUTCH"
                                             << "" << QList<int> { 2, 4 };
    QTest::newRow("source or name") << "relays"
                                    << "" << QList<int> { 3, 4 };
    QTest::newRow("name only") << "[nl]"
                               << "" << QList<int> { 2, 4 };
    QTest::newRow("blanks around") << "  [nl] "
                                   << "" << QList<int> { 2, 4 };
    QTest::newRow("language") << ""
                              << "fr" << QList<int> { 1, 3 };
    // The row shows "zn → zh", and the language filter files it under the code it will have, not
    // the one it has.
    QTest::newRow("a rename's target") << ""
                                       << "zh" << QList<int> { 5 };
    // Both filters must match: rows 0 to 2 have the text, 2 and 4 the language, and only 2 has
    // both.
    QTest::newRow("both") << "Switches"
                          << "nl" << QList<int> { 2 };
    QTest::newRow("none") << "Ventile"
                          << "" << QList<int> {};
}

void TestCollectionPage::filtersNarrowTheReview()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QList<int>, shown);
    CollectionWindow w;
    w.click("btn_coll_fill");
    QCOMPARE(w.rows(), kFilled);
    QComboBox* box = w.languageFilter();
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    // The list offers the languages found in the review, so en is absent. zh is there because of
    // the rename, though the fill does not cover it.
    QCOMPARE(
        items, (QStringList { "all", "de  German", "fr  French", "nl  Dutch", "zh  Chinese" }));
    QTest::keyClicks(w.filterBox(), text);
    // With no language given the box stays on its first entry, which lets every language through.
    if (!language.isEmpty())
        box->setCurrentIndex(box->findData(language));
    QStringList expected;
    for (int i : shown)
        expected.append(kFilled.at(i));
    QCOMPARE(w.rows(), expected);
    // Cleared, every row is back.
    w.filterBox()->clear();
    // Entry 0 is "all".
    box->setCurrentIndex(0);
    QCOMPARE(w.rows(), kFilled);
}

void TestCollectionPage::sortByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<int>>("order"); // of kFilled
    QTest::newRow("name") << 4 << 1 << QList<int> { 3, 4, 0, 1, 2, 5 };
    // All names differ, so descending is the exact reverse of the row above.
    QTest::newRow("name, descending") << 4 << 2 << QList<int> { 5, 2, 1, 0, 4, 3 };
    QTest::newRow("third click: file order") << 4 << 3 << QList<int> { 0, 1, 2, 3, 4, 5 };
    // Equal keys keep the file order.
    QTest::newRow("language") << 2 << 1 << QList<int> { 0, 1, 3, 2, 4, 5 };
    // Rows of one path keep their file order even when the paths run backwards: 3, 4 and 0, 1, 2,
    // where a plain reversal would give 4, 3 and 2, 1, 0.
    QTest::newRow("path, descending") << 1 << 2 << QList<int> { 5, 3, 4, 0, 1, 2 };
}

void TestCollectionPage::sortByColumn()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QList<int>, order);
    CollectionWindow w;
    w.click("btn_coll_fill");
    // Clicks on one header go through ascending, descending and back to the file order.
    for (int i = 0; i < clicks; ++i)
        w.clickHeader(column);
    QStringList expected;
    for (int i : order)
        expected.append(kFilled.at(i));
    QCOMPARE(w.rows(), expected);
}

void TestCollectionPage::acceptOrRejectAllThenWrite_data()
{
    QTest::addColumn<bool>("rejectFirst"); // every row, before the filters
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("accept"); // the button pressed under the filters
    QTest::addColumn<QList<int>>("written"); // of kFilled
    // Row 5 is the clashing rename, which the accept button passes over, so 0 to 4 is the most
    // that can be written.
    QTest::newRow("reject all, accept all") << true << ""
                                            << "" << true << QList<int> { 0, 1, 2, 3, 4 };
    // Everything is rejected first, then accepted under the fr filter, so only the two fr rows
    // return.
    QTest::newRow("accept one language") << true << ""
                                         << "fr" << true << QList<int> { 1, 3 };
    QTest::newRow("reject one folder")
        << false << QDir::toNativeSeparators("a/b/") << "" << false << QList<int> { 3, 4 };
    // Text and language together select row 2 alone, and the other four stay accepted.
    QTest::newRow("reject a name in one language") << false << "switches"
                                                   << "nl" << false << QList<int> { 0, 1, 3, 4 };
}

// The buttons act on the rows in view; a write writes exactly the accepted rows, hidden or not.
void TestCollectionPage::acceptOrRejectAllThenWrite()
{
    QFETCH(bool, rejectFirst);
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(bool, accept);
    QFETCH(QList<int>, written);
    CollectionWindow w;
    const QMap<QString, QByteArray> before = Snapshot(w.tree);
    w.click("btn_coll_fill");
    auto* page = w.fixture.window()->findChild<CollectionPage*>();
    QVERIFY(page);
    // Six rows, of which the clashing rename does not count.
    QCOMPARE(page->unwrittenAcceptedCount(), 5);
    if (rejectFirst) {
        w.click("btn_coll_reject_all");
        QCOMPARE(page->unwrittenAcceptedCount(), 0);
    }
    QTest::keyClicks(w.filterBox(), text);
    if (!language.isEmpty())
        w.languageFilter()->setCurrentIndex(w.languageFilter()->findData(language));
    w.click(accept ? "btn_coll_accept_all" : "btn_coll_reject_all");
    // The count covers hidden rows too. After rejecting a/b under its filter, the two rows of a
    // are out of view but still accepted.
    QCOMPARE(page->unwrittenAcceptedCount(), written.size());
    // The clashing rename can never be ticked.
    w.filterBox()->clear();
    w.languageFilter()->setCurrentIndex(0);
    QCOMPARE(w.tick(w.rowOf("c/qet_directory", "zn → zh")), Qt::Unchecked);

    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    QMap<QString, int> perFile;
    // The first word of a line is its path, so the map ends up with one entry per file written.
    // Rows 1 and 3 lie in two files, rows 3 and 4 in one.
    for (int i : written)
        ++perFile[kFilled.at(i).section(u' ', 0, 0)];
    QCOMPARE(w.fixture.dialogs().calls().size(), 1);
    // The expected start ends in "file" without an s, so it matches one file as well as several.
    QVERIFY2(
        w.fixture.dialogs().calls().first().text.startsWith(
            QStringLiteral("Wrote %1 names in %2 file").arg(written.size()).arg(perFile.size())),
        qPrintable(w.fixture.dialogs().transcript().join('\n')));
    // Stops before row 5, whose line has other parts. In the rest, word 0 is the path, 1 the code,
    // and 2 and 3 together the name.
    for (int i = 0; i < 5; ++i) {
        const QStringList parts = kFilled.at(i).split(u' ');
        const QByteArray line = "<name lang=\"" + parts.at(1).toUtf8() + "\">"
            + (parts.at(2) + u' ' + parts.at(3)).toUtf8() + "</name>";
        // Checked in both directions: an accepted name must be in its file and a rejected one must
        // not.
        QCOMPARE(ReadBytes(w.tree + u'/' + parts.at(0)).contains(line), written.contains(i));
    }
    QCOMPARE(ReadBytes(w.tree + "/c/qet_directory"), before.value("c/qet_directory"));
}

// An edit goes into the file as typed, also from a sorted view, and its origin is the
// person's; sorting or filtering keeps it.
void TestCollectionPage::editedRowWrittenAsTyped()
{
    CollectionWindow w;
    w.click("btn_coll_fill");
    // Two clicks sort by name in descending order, so the row number looked up next belongs to the
    // sorted view and not to the file order.
    w.clickHeader(4);
    w.clickHeader(4);
    const int row = w.rowOf("a/qet_directory", "nl");
    QLineEdit* editor = TypeInto(w.review(), row, 4, "Relais (nl)");
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The row is read at the same place after the edit. In descending order "Relais (nl)" belongs
    // below "Relays [fr]", so this also shows that an edit does not move the row until the next
    // sort.
    QTRY_COMPARE(w.cell(row, 4), "Relais (nl)");
    QCOMPARE(w.cell(row, 5), "reviewed");
    // The edited row sorts, filters and keeps its origin like any other.
    w.clickHeader(4);
    // Round brackets occur only in the edited name, while the others end in square ones, so one
    // row is left.
    QTest::keyClicks(w.filterBox(), "(nl)");
    QCOMPARE(w.rows(), QStringList { "a/qet_directory nl Relais (nl) reviewed" });
    w.filterBox()->clear();
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    // The fr row was accepted too and is written beside the edit. Both go after en and de, which
    // are not in code order.
    QCOMPARE(ReadBytes(w.tree + "/a/qet_directory"),
        DirectoryBytes({ { "en", "Relays" }, { "de", "Relais" }, { "fr", "Relays [fr]" },
            { "nl", "Relais (nl)" } }));
}

void TestCollectionPage::folderSwitchAsksFirst_data()
{
    QTest::addColumn<bool>("rejectFirst");
    QTest::addColumn<bool>("answer");
    QTest::newRow("no keeps the review") << false << false;
    QTest::newRow("yes drops it") << false << true;
    // Here the answer is not given to any dialog; it only says that the switch goes through.
    QTest::newRow("nothing accepted: no question") << true << true;
}

void TestCollectionPage::folderSwitchAsksFirst()
{
    QFETCH(bool, rejectFirst);
    QFETCH(bool, answer);
    CollectionWindow w;
    w.click("btn_coll_fill");
    const int edited = w.rowOf("a/qet_directory", "nl");
    // Return commits the edit, so the review holds something that a dropped review would lose.
    QTest::keyClick(TypeInto(w.review(), edited, 4, "Relais (nl)"), Qt::Key_Return);
    QTRY_COMPARE(w.cell(edited, 4), "Relais (nl)");
    if (rejectFirst)
        w.click("btn_coll_reject_all");
    const QStringList rows = w.rows();
    const QByteArray ini = w.fixture.readFile("wordloom.ini");
    const QString other = w.fixture.path("other");
    QVERIFY(QDir().mkpath(other));
    // Dialogs are announced in the order in which they open, the folder dialog before the
    // question. In the rejected case no question is announced, and the transcript must not contain
    // one.
    w.fixture.dialogs().expect("folder", other);
    if (!rejectFirst)
        w.fixture.dialogs().expect("question", answer);
    w.click("btn_coll_choose");
    QStringList expected { "folder: Select the folder of the collection." };
    // The number is that of the accepted rows. The edited row is still one of the five, so the
    // edit does not change it.
    if (!rejectFirst)
        expected.append("question: The review holds 5 accepted proposals not written yet.\nSwitch "
                        "to "
            + QDir::toNativeSeparators(other) + " and drop the review?");
    QCOMPARE(w.fixture.dialogs().transcript(), expected);
    auto* folder = w.child<QLineEdit>("txt_coll_folder");
    // After a switch the new folder is shown and the review is empty, so there is nothing left to
    // write.
    if (answer) {
        QCOMPARE(folder->text(), other);
        QCOMPARE(w.reviewRows(), 0);
        return;
    }
    // A "no" leaves folder, settings and rows as they were, the edit included, and the review can
    // still be written.
    QCOMPARE(folder->text(), w.tree);
    QCOMPARE(w.fixture.readFile("wordloom.ini"), ini);
    QCOMPARE(w.rows(), rows);
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    QVERIFY(
        ReadBytes(w.tree + "/a/qet_directory").contains("<name lang=\"nl\">Relais (nl)</name>"));
}

void TestCollectionPage::coverageAfterWriteAndUndo_data()
{
    QTest::addColumn<bool>("elements");
    QTest::newRow("folders") << false;
    QTest::newRow("elements too") << true;
}

// After a write and after its undo, the tree, the bars and the counts are a fresh scan's.
void TestCollectionPage::coverageAfterWriteAndUndo()
{
    QFETCH(bool, elements);
    CollectionWindow w;
    w.child<QCheckBox>("cb_coll_elements")->setChecked(elements);
    w.click("btn_coll_scan");
    const QStringList scanned = w.coverage();
    w.click("btn_coll_fill");
    // One name is held back so that the coverage after the write is neither the old one nor
    // complete.
    w.toggle(w.rowOf("a/qet_directory", "fr"));
    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    const QStringList written = w.coverage();
    QVERIFY(written != scanned);
    // The page has updated its counts by itself after the write. The new scan works them out from
    // the files, and both must agree.
    w.click("btn_coll_scan");
    QCOMPARE(written, w.coverage());

    w.fixture.dialogs().expect("information");
    w.click("btn_coll_undo");
    const QStringList undone = w.coverage();
    // Two checks for the undo: the page shows the first scan again, and a new scan of the restored
    // files says the same.
    QCOMPARE(undone, scanned);
    w.click("btn_coll_scan");
    QCOMPARE(undone, w.coverage());
}

void TestCollectionPage::languageNamesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QStringList>("shown"); // de, and the rename to zh
    QTest::addColumn<QString>("all");
    QTest::newRow("en") << "en" << QStringList { "de  German", "zn → zh  Chinese" } << "all";
    QTest::newRow("de") << "de" << QStringList { "de  Deutsch", "zn → zh  Chinesisch" } << "alle";
    // "allemand" is not in the language list written by CollectionWindow, which gives only
    // "German" and "Deutsch", so it cannot have come from there.
    QTest::newRow("fr") << "fr" << QStringList { "de  allemand", "zn → zh  chinois" } << "toutes";
}

void TestCollectionPage::languageNamesInTheInterfaceLanguage()
{
    QFETCH(QString, interface);
    QFETCH(QStringList, shown);
    QFETCH(QString, all);
    // The translators are installed before the window is built, so its texts are made in the
    // chosen language from the start.
    InstallTranslators(interface);
    // Translators belong to the application and not to the window, so English is put back even
    // when a check fails.
    const auto restore = qScopeGuard([] { InstallTranslators(QStringLiteral("en")); });
    CollectionWindow w;
    w.click("btn_coll_fill");
    QCOMPARE(QStringList({ w.cell(w.rowOf("a/b/qet_directory", "de"), 2),
                 w.cell(w.rowOf("c/qet_directory", "zn → zh"), 2) }),
        shown);
    QCOMPARE(w.languageFilter()->itemText(0), all);
    // The same label for de is expected in three places: the review, the language filter and the
    // list of languages. It is entry 1 in the filter after "all", and item 1 in the list after en.
    QCOMPARE(w.languageFilter()->itemText(1), shown.first());
    QCOMPARE(w.languages()->item(1)->text(), shown.first());
}

// The page consists of widgets, so the tests need a full application object with a GUI.
QTEST_MAIN(TestCollectionPage)
#include "tst_collection_page.moc"
