/*
 * Drives the program's window through making a terms list from a collection, filling and
 * translating with such a list, and saving names that miss a term. A test writes its own input
 * files, queues an answer for each dialog it expects and only then clicks, because the results are
 * compared as soon as the click returns. Those results are read from the dialog transcript, the
 * table rows, the requests the local service received and the bytes on disk. On the Collection
 * page a scan comes before the fill, and the review rows that the fill leaves are then edited or
 * written.
 */
#include "support/cell_typing.h"
#include "support/file_bytes.h"
#include "support/local_service.h"
#include "support/translate_window.h"
#include "support/window_fixture.h"
#include "ui/translation/trans_grid.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// The Collection page on four folders that share "Contactor" and disagree on its German name.
struct TermsWindow {
    WindowFixture fixture;
    // Root of the element folders, kept so that a test can read the files again after a command.
    QString tree;

    // Files and settings are in place before the window opens. moreSettings goes at the very end
    // of wordloom.ini, after the [memory] section, so it has to begin with a section header of its
    // own, as "[collection]\nsource=de\n" does; a bare key would land in [memory].
    explicit TermsWindow(const QByteArray& moreSettings = {})
    {
        tree = fixture.path("tree");
        // The German names count three to one, Schütz in a, b and c against Leistungsschütz in d.
        // French stands in a alone, so the list's French column can only come from here.
        WriteBytes(tree + "/a/qet_directory",
            DirectoryBytes({ { "en", "Contactor" }, { "de", "Schütz" }, { "fr", "Contacteur" } }));
        WriteBytes(tree + "/b/qet_directory",
            DirectoryBytes({ { "en", "Contactor" }, { "de", "Schütz" } }));
        WriteBytes(tree + "/c/qet_directory",
            DirectoryBytes({ { "en", "Contactor" }, { "de", "Schütz" } }));
        WriteBytes(tree + "/d/qet_directory",
            DirectoryBytes({ { "en", "Contactor" }, { "de", "Leistungsschütz" } }));
        fixture.writeLanguages({ "en;English;English", "de;German;Deutsch", "fr;French;Français" });
        fixture.writeFile("wordloom.ini",
            "[qet_cad]\nelements=" + tree.toUtf8() + "\n[memory]\nfile="
                + fixture.path("memory.sqlite").toUtf8() + "\n" + moreSettings);
        fixture.open();
        // The page is chosen by its position among the tabs, so a change of the tab order has to
        // be followed here.
        fixture.child<QTabWidget>("pg_wordloom")->setCurrentIndex(3);
    }

    // Clicks without a scan, since the list is made straight from the files. A failed check here
    // leaves only this function and the calling test runs on. The dialog answers must be queued
    // before the call.
    void makeList()
    {
        QPushButton* button = fixture.child<QPushButton>("btn_coll_terms");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Make a terms list…"));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

// The list as the program reads it: language codes in the first line, then one term per line. It
// has no Italian column, which the translate test relies on.
const QByteArray kTerms = "en,de,fr\nContactor,Schütz,Contacteur\n";
// One wording serves both places where a miss is shown, the review's checks column and the
// question before a save.
const QString kCoilMiss = "de \"Spule des Leistungsrelais\" for \"Contactor coil\" does not use "
                          "\"Schütz\" for \"Contactor\"";

// The service names "Contactor coil" without the term in German and with it in French; every
// other text is echoed.
TestServer::Response CoilAnswers(const LocalService::Query& query)
{
    // Starting from the echo keeps the rest of the response as it is; only the body is replaced
    // for the two coil answers. "Contactor" for it thus comes back as "Contactor [it]".
    TestServer::Response response = LocalService::echo(query);
    if (query.text == u"Contactor coil" && query.target == u"de")
        response.body = LocalService::answer("Spule des Leistungsrelais");
    else if (query.text == u"Contactor coil" && query.target == u"fr")
        response.body = LocalService::answer("Bobine de contacteur");
    return response;
}

// Gives "target:text" in the order of arrival, such as "de:Contactor coil", so one comparison
// covers which texts were asked, how often and in what order.
QStringList Texts(const QList<TestServer::Request>& requests)
{
    QStringList texts;
    for (const TestServer::Request& request : requests) {
        const LocalService::Query query = LocalService::decode(request);
        texts.append(query.target + u':' + query.text);
    }
    return texts;
}

// The Collection page with a terms list: a names only the term, b a longer text that holds
// it, and c gives the term another German name than the list does.
struct TermsFillWindow {
    WindowFixture fixture;
    LocalService service;
    QString tree;

    // The service's own section goes into the settings, and its answers are set before the window
    // opens. The terms file is named there without a folder and lies in the fixture's folder
    // beside wordloom.ini.
    TermsFillWindow()
    {
        tree = fixture.path("tree");
        WriteBytes(tree + "/a/qet_directory", DirectoryBytes({ { "en", "Contactor" } }));
        WriteBytes(tree + "/b/qet_directory", DirectoryBytes({ { "en", "Contactor coil" } }));
        // All three languages are present, so this folder yields no review row. Its
        // Leistungsschütz is the rival name for a's German, which shows whether the list or the
        // other files come first.
        WriteBytes(tree + "/c/qet_directory",
            DirectoryBytes(
                { { "en", "Contactor" }, { "de", "Leistungsschütz" }, { "fr", "Contacteur" } }));
        fixture.writeLanguages({ "en;English;English", "de;German;Deutsch", "fr;French;Français" });
        fixture.writeFile("terms.csv", kTerms);
        fixture.writeFile("wordloom.ini",
            "[qet_cad]\nelements=" + tree.toUtf8() + "\n" + service.iniSection() + "[memory]\nfile="
                + fixture.path("memory.sqlite").toUtf8() + "\n[terms]\nfile=terms.csv\n");
        service.translateWith(CoilAnswers);
        fixture.open();
        fixture.child<QTabWidget>("pg_wordloom")->setCurrentIndex(3);
    }

    void click(const QString& name)
    {
        QPushButton* button = fixture.child<QPushButton>(name);
        // qFatal ends the whole program. A QVERIFY would only leave this helper, and the test
        // would go on as if the button had been clicked.
        if (!button)
            qFatal("no button %s", qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Asks the view for its model at each call, so no test holds on to a model pointer across a
    // scan or fill.
    QAbstractItemModel* review() { return fixture.child<QTableView>("sg_coll_review")->model(); }
    // "path lang name origin tick checks" of each review row.
    QStringList rows()
    {
        QStringList lines;
        QAbstractItemModel* model = review();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto cell
                = [&](int column) { return model->index(row, column).data().toString(); };
            const bool ticked
                = model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // Folders are compared with forward slashes on every platform. The language cell is
            // cut at its first double blank, so "de  German" gives "de". A row without a remark
            // ends in a bare bar, as in "a/qet_directory|de|Schütz|terms|ticked|".
            lines.append(QStringList { QDir::fromNativeSeparators(cell(1)),
                cell(2).section(QStringLiteral("  "), 0, 0), cell(4), cell(5),
                ticked ? QStringLiteral("ticked") : QStringLiteral("unticked"), cell(6) }
                             .join(u'|'));
        }
        return lines;
    }
};

} // namespace

class TestTermsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheChosenFile_data();
    void writesTheChosenFile();
    void cancelAndExistingFile();
    void fillTakesTermsAndMarksMisses();
    void editedNamesAreCheckedAgain_data();
    void editedNamesAreCheckedAgain();
    void translateTakesTerms_data();
    void translateTakesTerms();
    void saveWarnsOfTermMisses();
    void unreadableTermsRefuseTheRun_data();
    void unreadableTermsRefuseTheRun();
};

void TestTermsWindow::writesTheChosenFile_data()
{
    // settings is extra text for wordloom.ini. written is the whole file for a CSV list but only a
    // fragment for TBX. In told, @ stands for the path of the chosen file, known only once the
    // window exists.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("told");

    QTest::newRow("csv")
        << QByteArray() << "terms.csv"
        << QByteArray("en,de,fr\nContactor,Schütz,Contacteur\n"
                      "# de: Schütz 3, Leistungsschütz 1\n")
        << "information: Wrote 1 term to @.\nFiles name 1 term differently: the "
           "other forms are noted beside the most frequent one, for you to decide.";
    // The capital suffix shows that the format is chosen without regard to case. The counts, a
    // comment line in CSV, become a note element here.
    QTest::newRow("tbx by the name's suffix")
        << QByteArray() << "terms.TBX"
        << QByteArray("<note>Schütz 3, Leistungsschütz 1</note>\n          <tig>\n"
                      "            <term>Schütz</term>")
        << "information: Wrote 1 term to @.\nFiles name 1 term differently: the other forms are "
           "noted beside the most frequent one, for you to decide.";
    // With German as the source the list is keyed by the German name. Schütz has one English name
    // in all its files, so neither the count line nor the second sentence of the message appears.
    // A name without a suffix gives CSV.
    QTest::newRow("from the page's source language")
        << QByteArray("[collection]\nsource=de\n") << "list"
        << QByteArray("de,en,fr\nSchütz,Contactor,Contacteur\n")
        << "information: Wrote 1 term to @.";
}

void TestTermsWindow::writesTheChosenFile()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, written);
    QFETCH(QString, told);
    TermsWindow w(settings);
    const QString path = w.fixture.path(fileName);
    // Answers are queued in the order the dialogs come up: the file name first, the report after
    // writing.
    w.fixture.dialogs().expect("save", path);
    w.fixture.dialogs().expect("information");
    w.makeList();
    QCOMPARE(w.fixture.dialogs().transcript(),
        (QStringList { "save: Make a terms list",
            QString(told).replace("@", QDir::toNativeSeparators(path)) }));
    const QByteArray bytes = ReadBytes(path);
    // The comparison is case-sensitive and so picks out just the "terms.TBX" row, whose file is
    // checked by its start and the one fragment.
    if (fileName.endsWith(".TBX"))
        QVERIFY2(bytes.startsWith("<?xml") && bytes.contains(written), bytes.constData());
    else
        QCOMPARE(bytes, written);
    // A terms list reads the collection; it never writes it.
    QCOMPARE(ReadBytes(w.tree + "/d/qet_directory"),
        DirectoryBytes({ { "en", "Contactor" }, { "de", "Leistungsschütz" } }));
}

// Three passes in one window: cancel the file dialog, refuse to overwrite, agree to overwrite. The
// transcript is cleared between them so that each comparison sees its own pass alone.
void TestTermsWindow::cancelAndExistingFile()
{
    TermsWindow w;
    const QString path = w.fixture.path("terms.csv");
    // An invalid QVariant plays the cancelled file dialog: nothing further is asked and no file
    // appears.
    w.fixture.dialogs().expect("save", QVariant());
    w.makeList();
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList { "save: Make a terms list" });
    QVERIFY(!QFileInfo::exists(path));

    // Content the program would not write itself, so a refused overwrite can be told from a
    // rewritten file.
    WriteBytes(path, "mine\n");
    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("save", path);
    w.fixture.dialogs().expect("question", false);
    w.makeList();
    QCOMPARE(w.fixture.dialogs().transcript(),
        (QStringList { "save: Make a terms list",
            "question: The file already exists. Should the file be overwritten?" }));
    QCOMPARE(ReadBytes(path), QByteArray("mine\n"));

    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("save", path);
    w.fixture.dialogs().expect("question", true);
    w.fixture.dialogs().expect("information");
    w.makeList();
    // Only the beginning is compared, enough to show that "mine" is gone; the full text is checked
    // in writesTheChosenFile.
    QVERIFY(ReadBytes(path).startsWith("en,de,fr\nContactor,Schütz,"));
}

// A folder named as a term takes the list's names, before the other files' and without a
// request; an answer that leaves out a term is shown unticked with the reason, one that uses it
// stays ticked, and only the ticked ones are written.
void TestTermsWindow::fillTakesTermsAndMarksMisses()
{
    TermsFillWindow w;
    w.click("btn_coll_scan");
    w.click("btn_coll_fill");
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList());
    // Rows come by folder and then by language. Folder a gets Schütz although c offers
    // Leistungsschütz. The French coil name holds "contacteur" in lower case and still counts as
    // using the term.
    QCOMPARE(w.rows(),
        (QStringList { "a/qet_directory|de|Schütz|terms|ticked|",
            "a/qet_directory|fr|Contacteur|terms|ticked|",
            "b/qet_directory|de|Spule des Leistungsrelais|service|unticked|" + kCoilMiss,
            "b/qet_directory|fr|Bobine de contacteur|service|ticked|" }));
    QCOMPARE(Texts(w.service.service().requests()),
        (QStringList { "de:Contactor coil", "fr:Contactor coil" }));

    w.fixture.dialogs().expect("information");
    w.click("btn_coll_write");
    // Three of the four rows are ticked: both names of a and the French one of b.
    QCOMPARE(w.fixture.dialogs().transcript(),
        QStringList { "information: Wrote 3 names in 2 files.\nUndo restores the files as they "
                      "were." });
    // The written file has its names in order of language code, so de now stands before en.
    QCOMPARE(ReadBytes(w.tree + "/a/qet_directory"),
        DirectoryBytes({ { "de", "Schütz" }, { "en", "Contactor" }, { "fr", "Contacteur" } }));
    QCOMPARE(ReadBytes(w.tree + "/b/qet_directory"),
        DirectoryBytes({ { "en", "Contactor coil" }, { "fr", "Bobine de contacteur" } }));
}

void TestTermsWindow::editedNamesAreCheckedAgain_data()
{
    // row counts in the review after the fill: 2 is b's German name and 3 its French one.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("checks");

    // The term counts as used inside a longer word, since "Schützspule" begins with "Schütz".
    QTest::newRow("a miss mended") << 2 << "Schützspule" << QString();
    QTest::newRow("the proposal typed again") << 2 << "Spule des Leistungsrelais" << kCoilMiss;
    QTest::newRow("a miss made")
        << 3 << "Bobine de relais"
        << "fr \"Bobine de relais\" for \"Contactor coil\" does not use \"Contacteur\" for "
           "\"Contactor\"";
    // This name lacks "Schütz" as well, but the copy of the English name is the only remark given.
    QTest::newRow("a copy of the English name") << 2 << "Contactor coil"
                                                << "\"Contactor coil\" equals the English name";
}

// A name a person types is checked as the proposals were, before it is accepted.
void TestTermsWindow::editedNamesAreCheckedAgain()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, checks);

    TermsFillWindow w;
    w.click("btn_coll_scan");
    w.click("btn_coll_fill");
    // Makes sure that rows 2 and 3 exist before an editor is opened in one of them.
    QCOMPARE(w.rows().size(), 4);
    auto* view = w.fixture.child<QTableView>("sg_coll_review");
    QLineEdit* editor = TypeInto(view, row, 4, typed);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return reaches the model through the event loop, so the name is waited for. The remark is
    // read right after it and has to be up to date by then.
    QTRY_COMPARE(w.review()->index(row, 4).data().toString(), typed);
    QCOMPARE(w.review()->index(row, 6).data().toString(), checks);
}

void TestTermsWindow::translateTakesTerms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("asked");

    // Italian is missing from the list, so it is asked even for an exact term, while German and
    // French cost no request.
    QTest::newRow("the term") << "Contactor"
                              << QStringList { "1|en|English|Contactor", "1|de|German|Schütz",
                                     "1|fr|French|Contacteur", "1|it|Italian|Contactor [it]" }
                              << QStringList { "it:Contactor" };
    // The match ignores case and outer blanks. The English row and the request keep the small
    // letter but lose the blanks.
    QTest::newRow("other case, blanks around")
        << " contactor "
        << QStringList { "1|en|English|contactor", "1|de|German|Schütz", "1|fr|French|Contacteur",
               "1|it|Italian|contactor [it]" }
        << QStringList { "it:contactor" };
    // Only a text that equals a term takes its names; a longer one is asked.
    QTest::newRow("a longer text")
        << "Contactor coil"
        << QStringList { "1|en|English|Contactor coil", "1|de|German|Spule des Leistungsrelais",
               "1|fr|French|Bobine de contacteur", "1|it|Italian|Contactor coil [it]" }
        << QStringList { "de:Contactor coil", "fr:Contactor coil", "it:Contactor coil" };
}

void TestTermsWindow::translateTakesTerms()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, asked);
    TranslateWindow w(
        { "en;English;English", "de;German;Deutsch", "fr;French;Français", "it;Italian;Italiano" },
        [](LocalService& service) {
            return service.iniSection() + "[memory]\nfile=memory.sqlite\n[terms]\nfile=terms.csv\n";
        });
    // The list is written only after the window object exists, so the run itself has to pick it
    // up.
    w.f.writeFile("terms.csv", kTerms);
    w.service.translateWith(CoilAnswers);
    w.edit(0)->setText(typed);
    w.translate();
    QCOMPARE(w.f.dialogs().transcript(), QStringList());
    QCOMPARE(w.rows(), rows);
    QCOMPARE(Texts(w.service.service().requests()), asked);
    // A single request marks the two cases in which German and French came from the list. Grid
    // rows 1 and 2 are those languages.
    if (asked.size() == 1) {
        QCOMPARE(w.f.transGrid()->item(1, kColTranslation)->toolTip(), "from the terms list");
        QCOMPARE(w.f.transGrid()->item(2, kColTranslation)->toolTip(), "from the terms list");
    }
}

// A name that leaves out a term is asked about before the save, and No keeps the file; a name
// that uses the term saves without that question.
void TestTermsWindow::saveWarnsOfTermMisses()
{
    TranslateWindow w({ "en;English;English", "de;German;Deutsch", "fr;French;Français" },
        [](LocalService& service) {
            return service.iniSection() + "[memory]\nfile=memory.sqlite\n[terms]\nfile=terms.csv\n";
        });
    w.f.writeFile("terms.csv", kTerms);
    w.service.translateWith(CoilAnswers);
    // Kept as bytes so that the file can be compared again after the refused save.
    const QByteArray file = DirectoryBytes({ { "en", "Contactor coil" } });
    QDir(w.f.dir()).mkpath("coil");
    w.f.writeFile("coil/qet_directory", file);
    w.f.window()->openPath(w.f.path("coil"));
    w.translate();
    QCOMPARE(w.rows(),
        (QStringList { "1|en|English|Contactor coil", "1|de|German|Spule des Leistungsrelais",
            "1|fr|French|Bobine de contacteur" }));

    // The No ends the save at once: the transcript holds this one question and none about
    // overwriting. French uses its term and is not named in it.
    w.f.dialogs().expect("question", false);
    w.f.trigger("cmd_tb00_copy_file");
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList { "question: " + QDir::toNativeSeparators(w.f.path("coil/qet_directory"))
            + " would be written with these problems:\n\nde: " + kCoilMiss
            + "\n\nWrite it anyway?" });
    QCOMPARE(w.f.readFile("coil/qet_directory"), file);

    // QTest types Latin-1 only; the editor takes the rest as a paste would.
    QLineEdit* editor = TypeIntoOpenEditor(w.f.transGrid(), 1, kColTranslation, "S");
    QVERIFY(editor);
    editor->insert(QStringLiteral("chützspule"));
    QTest::keyClick(editor, Qt::Key_Return);
    w.f.dialogs().clear();
    // With "Schützspule" typed in, the only question left is the one about the existing file.
    w.f.dialogs().expect("question", true);
    w.f.trigger("cmd_tb00_copy_file");
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList { "question: The file already exists. Should the file be overwritten?" });
    QCOMPARE(w.f.readFile("coil/qet_directory"),
        DirectoryBytes({ { "de", "Schützspule" }, { "en", "Contactor coil" },
            { "fr", "Bobine de contacteur" } }));
}

void TestTermsWindow::unreadableTermsRefuseTheRun_data()
{
    QTest::addColumn<bool>("collection"); // the Collection page's fill, else the Translation page
    QTest::addColumn<QByteArray>("terms"); // null: no such file
    QTest::addColumn<QString>("told"); // @ is the terms file's path

    const QByteArray broken = "en,de\nContactor,Schütz\n\"Relay\"x,Relais\n";
    QTest::newRow("fill, broken line")
        << true << broken << "warning: @:3: text after the closing quote of a field";
    QTest::newRow("translate, broken line")
        << false << broken << "warning: @:3: text after the closing quote of a field";
    QTest::newRow("translate, broken TBX")
        << false
        << QByteArray("<?xml version=\"1.0\"?>\n<martif type=\"TBX\">\n<text>\n</martif>\n")
        << "warning: @:4: ";
    QTest::newRow("fill, no such file")
        << true << QByteArray() << "warning: the terms file @ cannot be read: ";
}

// A terms file that cannot be read stops the run before anything is asked or written, with the
// file and the line.
void TestTermsWindow::unreadableTermsRefuseTheRun()
{
    QFETCH(bool, collection);
    QFETCH(QByteArray, terms);
    QFETCH(QString, told);
    if (collection) {
        TermsFillWindow w;
        const QString path = w.fixture.path("terms.csv");
        // The window's constructor has already written a good list, so it is removed or replaced
        // before the fill. A default QByteArray is null, which an empty but existing file would
        // not be.
        if (terms.isNull())
            QVERIFY(QFile::remove(path));
        else
            w.fixture.writeFile("terms.csv", terms);
        w.click("btn_coll_scan");
        w.fixture.dialogs().expect("warning");
        w.click("btn_coll_fill");
        const QStringList transcript = w.fixture.dialogs().transcript();
        QCOMPARE(transcript.size(), 1);
        QVERIFY2(
            transcript.first().startsWith(told.replace("@", path)), qPrintable(transcript.first()));
        // The refusal leaves no half-done work: no review rows, no request and an unchanged
        // folder.
        QCOMPARE(w.review()->rowCount(), 0);
        QCOMPARE(w.service.service().requests().size(), 0);
        QCOMPARE(ReadBytes(w.tree + "/a/qet_directory"), DirectoryBytes({ { "en", "Contactor" } }));
    } else {
        TranslateWindow w({ "en;English;English", "de;German;Deutsch" }, [](LocalService& service) {
            return service.iniSection() + "[memory]\nfile=memory.sqlite\n[terms]\nfile=terms.csv\n";
        });
        w.service.translateEcho();
        if (!terms.isNull())
            w.f.writeFile("terms.csv", terms);
        // A text is needed, as a run with an empty field stops with a different message.
        w.edit(0)->setText("Contactor");
        w.f.dialogs().expect("warning");
        w.translate();
        const QStringList transcript = w.f.dialogs().transcript();
        QCOMPARE(transcript.size(), 1);
        QVERIFY2(transcript.first().startsWith(told.replace("@", w.f.path("terms.csv"))),
            qPrintable(transcript.first()));
        // Even the English row stays empty, although it would need no request.
        QCOMPARE(w.rows(), (QStringList { "1|en|English|", "1|de|German|" }));
        QCOMPARE(w.service.service().requests().size(), 0);
    }
}

// The moc output is included after this because a class with Q_OBJECT defined in a source file
// needs its generated code in the same file.
QTEST_MAIN(TestTermsWindow)
#include "tst_terms_window.moc"
