#include "app/hand_over.h"
#include "app/single_instance.h"
#include "support/file_bytes.h"
#include "support/local_service.h"
#include "support/translate_window.h"
#include "ui/collection/collection_page.h"
#include "ui/shell/grid_helpers.h"
#include "ui/translation/trans_grid.h"
#include "ui/translation/translation_page.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// French first, so it is the source language; the file names fr, pt and zh, not en.
const QStringList kLanguages { "fr;French;Français", "en;English;English",
    "pt;Portuguese;Português", "zh;Chinese;中文" };
const QByteArray kRaccords = "<qet-directory>\n    <names>\n"
                             "        <name lang=\"fr\">Raccords PVC</name>\n"
                             "        <name lang=\"pt\">Raccouds PVC</name>\n"
                             "        <name lang=\"zh\">PVC管件</name>\n"
                             "    </names>\n</qet-directory>\n";
const QStringList kOpened { "1|fr|French|Raccords PVC", "1|en|English|",
    "1|pt|Portuguese|Raccouds PVC", "1|zh|Chinese|PVC管件" };

const QString kKeepTranslations
    = QStringLiteral("question: Do you want to continue using the existing translations?");
const QString kOverwrite
    = QStringLiteral("question: The file already exists. Should the file be overwritten?");
const QString kCleanAsk = QStringLiteral(
    "question: The grid holds names read from the file: fr, pt, zh.\n\nShould they be cleaned "
    "too? With No, only the rows that have no name in the file are cleaned.");

QString WriteFolder(WindowFixture& f, const QString& folder, const QByteArray& bytes)
{
    QDir(f.dir()).mkpath(folder);
    f.writeFile(folder + "/qet_directory", bytes);
    return f.path(folder);
}

TranslationPage* Page(WindowFixture& f)
{
    return f.child<TranslationPage>(QStringLiteral("pg00_translate"));
}

// Types into a Translation cell and leaves it, as a person does.
void Type(WindowFixture& f, int row, const QString& text)
{
    QVERIFY(TypeIntoOpenEditor(f.transGrid(), row, kColTranslation, text));
    CommitOpenEditor(f.transGrid());
}

// The window with the raccords folder open and the service answering "<text> [<tl>]".
struct OpenedWindow {
    TranslateWindow w { kLanguages };
    QString folder;
    QString file;

    OpenedWindow()
    {
        w.service.translateEcho();
        folder = WriteFolder(w.f, "raccords_pvc", kRaccords);
        file = folder + "/qet_directory";
        w.f.window()->openPath(folder);
    }
    QByteArray onDisk() const { return ReadBytes(file); }
};

} // namespace

class TestKeptWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanOnOpenedFile_data();
    void cleanOnOpenedFile();
    void saveReplacingFileNames_data();
    void saveReplacingFileNames();
    void typedNamesSavedAsTyped();
    void openOverTypedEdit_data();
    void openOverTypedEdit();
    void closeWithTypedEdit_data();
    void closeWithTypedEdit();
    void closeWithAcceptedProposals_data();
    void closeWithAcceptedProposals();
    void sourceFollowsTheFile_data();
    void sourceFollowsTheFile();
};

void TestKeptWork::cleanOnOpenedFile_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("No: only the rows the file has no name for")
        << false
        << QStringList { "1|fr|French|Raccords PVC", "1|en|English|",
               "1|pt|Portuguese|Raccouds PVC", "1|zh|Chinese|PVC管件" };
    QTest::newRow("Yes: the file's names too")
        << true
        << QStringList { "1|fr|French|", "1|en|English|", "1|pt|Portuguese|", "1|zh|Chinese|" };
}

// One question names the file's names in the grid; the file itself is never touched.
void TestKeptWork::cleanOnOpenedFile()
{
    QFETCH(bool, answer);
    QFETCH(QStringList, rows);
    OpenedWindow o;
    QCOMPARE(o.w.rows(), kOpened);
    o.w.translate(); // fills en, the one name the file lacks
    QCOMPARE(o.w.rows().value(1), QStringLiteral("1|en|English|Raccords PVC [en]"));

    o.w.f.dialogs().expect("question", answer);
    o.w.f.trigger("cmd_tb00_delete");
    QCOMPARE(o.w.f.dialogs().transcript(), QStringList { kCleanAsk });
    QCOMPARE(o.w.rows(), rows);
    QCOMPARE(o.w.f.panel(3), QStringLiteral("Translations deleted"));
    QCOMPARE(o.onDisk(), kRaccords);

    // Nothing of the file left in the grid: nothing to ask.
    o.w.f.dialogs().clear();
    if (answer) {
        o.w.f.trigger("cmd_tb00_delete");
        QCOMPARE(o.w.f.dialogs().transcript(), QStringList());
    }
}

void TestKeptWork::saveReplacingFileNames_data()
{
    QTest::addColumn<bool>("ignoreMemory"); // the rows sent again, else clean and translate
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QByteArray>("written"); // on Yes

    // The memory holds the file's names, and gives pt and zh back, and the source's own row
    // holds the file's name itself: only the overwrite is asked. Sent again ignoring the
    // memory, pt and zh come from the service, and the source's row still asks nothing.
    const QString two = QStringLiteral(
        "question: 2 names of the file will be replaced: pt, zh\n\nShould they be replaced?");
    const QByteArray all = "<qet-directory>\n    <names>\n"
                           "        <name lang=\"en\">Raccords PVC [en]</name>\n"
                           "        <name lang=\"fr\">Raccords PVC</name>\n"
                           "        <name lang=\"pt\">Raccords PVC [pt]</name>\n"
                           "        <name lang=\"zh\">Raccords PVC [zh-CN]</name>\n"
                           "    </names>\n</qet-directory>\n";
    QTest::newRow("clean, translate, No") << false << false << kOverwrite << QByteArray();
    QTest::newRow("sent again ignoring memory, No") << true << false << two << QByteArray();
    QTest::newRow("sent again ignoring memory, Yes") << true << true << two << all;
}

// A save that would put a text the user did not type over a name of the file names them first;
// No writes nothing and leaves the grid as it was.
void TestKeptWork::saveReplacingFileNames()
{
    QFETCH(bool, ignoreMemory);
    QFETCH(bool, answer);
    QFETCH(QString, asked);
    QFETCH(QByteArray, written);
    OpenedWindow o;
    if (ignoreMemory) {
        // Row by row, as the grid selects one at a time.
        for (int row = 0; row < o.w.f.transGrid()->rowCount(); ++row) {
            o.w.f.transGrid()->setCurrentCell(row, kColTranslation);
            Page(o.w.f)->translateSelectedAgain(true);
        }
    } else {
        o.w.f.dialogs().expect("question", true);
        o.w.f.trigger("cmd_tb00_delete");
        o.w.f.dialogs().clear();
        o.w.translate();
    }
    const QStringList before = o.w.rows();
    QVERIFY2(before.value(0) == "1|fr|French|Raccords PVC", qPrintable(before.join('\n')));

    o.w.f.dialogs().expect("question", answer);
    if (answer)
        o.w.f.dialogs().expect("question", true);
    o.w.f.trigger("cmd_tb00_copy_file");
    QVERIFY(!o.w.queries().isEmpty());
    for (const LocalService::Query& query : o.w.queries())
        QVERIFY2(query.target != "fr", qPrintable(query.target));
    const QStringList transcript = o.w.f.dialogs().transcript();
    QCOMPARE(transcript.value(0), asked);
    QCOMPARE(o.w.rows(), before);
    if (!answer) {
        QCOMPARE(transcript.size(), 1);
        QCOMPARE(o.onDisk(), kRaccords);
        QVERIFY(o.w.f.panel(3) != QStringLiteral("copied to file"));
        return;
    }
    QCOMPARE(transcript, QStringList({ asked, kOverwrite }));
    QCOMPARE(o.onDisk(), written);
}

// A name typed over the file's is the user's: saved exactly as typed, without a question of
// its own.
void TestKeptWork::typedNamesSavedAsTyped()
{
    OpenedWindow o;
    Type(o.w.f, 2, QStringLiteral("Conexoes de PVC"));
    Type(o.w.f, 1, QStringLiteral("PVC fittings & <pipes>"));
    o.w.f.dialogs().expect("question", true);
    o.w.f.trigger("cmd_tb00_copy_file");
    QCOMPARE(o.w.f.dialogs().transcript(), QStringList { kOverwrite });
    // The new code goes among the others, which are in code order.
    const QByteArray expected = "<qet-directory>\n    <names>\n"
                                "        <name lang=\"en\">PVC fittings &amp; &lt;pipes></name>\n"
                                "        <name lang=\"fr\">Raccords PVC</name>\n"
                                "        <name lang=\"pt\">Conexoes de PVC</name>\n"
                                "        <name lang=\"zh\">PVC管件</name>\n"
                                "    </names>\n</qet-directory>\n";
    QCOMPARE(o.onDisk(), expected);

    // Saved, so nothing is lost at closing but what the close query asks about.
    o.w.f.dialogs().clear();
    o.w.f.dialogs().expect("question", false);
    QVERIFY(o.w.f.window()->close());
    QCOMPARE(o.w.f.dialogs().transcript(), QStringList { kKeepTranslations });
}

void TestKeptWork::openOverTypedEdit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("open button, No") << "button" << false;
    QTest::newRow("open button, Yes") << "button" << true;
    QTest::newRow("second start, No") << "second start" << false;
    QTest::newRow("second start, Yes") << "second start" << true;
}

// Opening a file over a typed name asks first, by the open button or a second start; No keeps
// the grid, the fields and the file open before, and the file on disk, byte for byte.
void TestKeptWork::openOverTypedEdit()
{
    QFETCH(QString, how);
    QFETCH(bool, answer);
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    TranslateWindow w(kLanguages);
    w.service.translateEcho();
    w.edit(0)->setText(QStringLiteral("Raccord"));
    w.translate();
    Type(w.f, 2, QStringLiteral("Conexao"));
    const QStringList before = w.rows();
    const QString title = w.f.window()->windowTitle();
    const QString folder = WriteFolder(w.f, "raccords_pvc", kRaccords);
    const QString file = folder + "/qet_directory";

    SingleInstance guard(QFileInfo(QStringLiteral(WORDLOOM_PROGRAM)).fileName());
    QProcess second;
    if (how == "button") {
        w.f.dialogs().expect("open", file);
        w.f.dialogs().expect("question", answer);
        w.f.action("cmd_tb00_open")->trigger();
    } else {
        w.f.dialogs().expect("question", answer);
        QVERIFY(guard.claim({}));
        ConnectHandOver(guard, *w.f.window());
        second.setWorkingDirectory(w.f.dir());
        second.setProgram(QStringLiteral(WORDLOOM_PROGRAM));
        second.setArguments({ QStringLiteral("raccords_pvc") });
        second.start();
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(w.f.dialogs().pending() == 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    }
    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.last(),
        "question: Names typed in the grid have not been saved: pt.\n\nDo you want to open "
            + QDir::toNativeSeparators(file) + " anyway? The typed names will be lost.");
    QCOMPARE(ReadBytes(file), kRaccords);
    if (!answer) {
        QCOMPARE(w.rows(), before);
        QCOMPARE(w.edit(0)->text(), QStringLiteral("Raccord"));
        QCOMPARE(Page(w.f)->openFilePath(), QString());
        QCOMPARE(w.f.window()->windowTitle(), title);
        QCOMPARE(Page(w.f)->unsavedEdits(), QStringList { "pt" });
    } else {
        QCOMPARE(w.rows(), kOpened);
        QCOMPARE(Page(w.f)->openFilePath(), file);
        QCOMPARE(Page(w.f)->unsavedEdits(), QStringList());
    }
}

void TestKeptWork::closeWithTypedEdit_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No keeps the window") << false;
    QTest::newRow("Yes quits") << true;
}

// The close query comes first; then the typed names, still in their open editor, are asked
// about.
void TestKeptWork::closeWithTypedEdit()
{
    QFETCH(bool, answer);
    OpenedWindow o;
    TypeIntoOpenEditor(o.w.f.transGrid(), 1, kColTranslation, QStringLiteral("PVC fittings"));
    QStringList expected = kOpened;
    expected[1] = QStringLiteral("1|en|English|PVC fittings");
    o.w.f.dialogs().expect("question", false); // do not keep the translations
    o.w.f.dialogs().expect("question", answer);
    QCOMPARE(o.w.f.window()->close(), answer);
    QCOMPARE(o.w.f.dialogs().transcript(),
        QStringList({ kKeepTranslations,
            "question: Names typed in the grid have not been saved: en.\n\nDo you want to quit the "
            "program anyway? The typed names will be lost." }));
    QCOMPARE(o.w.f.window()->isVisible(), !answer);
    QCOMPARE(o.w.rows(), expected);
    QCOMPARE(o.onDisk(), kRaccords);
}

void TestKeptWork::closeWithAcceptedProposals_data()
{
    QTest::addColumn<bool>("rejectAll");
    QTest::addColumn<bool>("answer");
    QTest::newRow("No keeps them") << false << false;
    QTest::newRow("Yes quits") << false << true;
    QTest::newRow("all rejected: nothing to ask") << true << true;
}

// Accepted proposals not yet written are asked about at closing; No keeps them, and no file
// of the collection changes.
void TestKeptWork::closeWithAcceptedProposals()
{
    QFETCH(bool, rejectAll);
    QFETCH(bool, answer);
    WindowFixture f;
    LocalService service;
    service.translateEcho();
    const QString tree = f.path("tree");
    WriteBytes(tree + "/a/qet_directory",
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Relays</name>\n    </names>\n"
        "</qet-directory>\n");
    WriteBytes(tree + "/b/qet_directory",
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Fuses</name>\n    </names>\n"
        "</qet-directory>\n");
    f.writeLanguages({ "en;English;English", "de;German;Deutsch", "fr;French;Français" });
    f.writeFile(
        "wordloom.ini", "[qet_cad]\nelements=" + tree.toUtf8() + "\n" + service.iniSection());
    f.open();
    f.child<QTabWidget>("pg_wordloom")->setCurrentIndex(3);
    QTest::mouseClick(f.child<QPushButton>("btn_coll_scan"), Qt::LeftButton);
    QTest::mouseClick(f.child<QPushButton>("btn_coll_fill"), Qt::LeftButton);
    auto* collection = f.child<CollectionPage>("pg03_collection");
    QVERIFY(collection);
    QCOMPARE(collection->unwrittenAcceptedCount(), 4);
    if (rejectAll) {
        QTest::mouseClick(f.child<QPushButton>("btn_coll_reject_all"), Qt::LeftButton);
        QCOMPARE(collection->unwrittenAcceptedCount(), 0);
    }
    const QMap<QString, QByteArray> before = Snapshot(tree);

    if (!rejectAll)
        f.dialogs().expect("question", answer);
    QCOMPARE(f.window()->close(), answer);
    QCOMPARE(f.dialogs().transcript(),
        rejectAll ? QStringList()
                  : QStringList { "question: 4 accepted proposals of the Collection page have not "
                                  "been written.\n\nDo you want to quit the program anyway?" });
    QCOMPARE(Snapshot(tree), before);
    if (!answer)
        QCOMPARE(collection->unwrittenAcceptedCount(), 4);
}

void TestKeptWork::sourceFollowsTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("panel");

    QTest::newRow("no name in the source language")
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=\"de\">Motor</name>\n"
                      "        <name lang=\"it\">Motore</name>\n    </names>\n</qet-directory>\n")
        << QString() << "No name in Français: source fields empty; 2 more names kept";
    QTest::newRow("a name in the source language")
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=\"fr\">Moteur</name>\n"
                      "    </names>\n</qet-directory>\n")
        << "Moteur" << QString();
}

// A file's source is its own name: the previous folder's texts, fixed parts included, are gone,
// and without a name the translate command sends nothing.
void TestKeptWork::sourceFollowsTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, source);
    QFETCH(QString, panel);
    TranslateWindow w(kLanguages);
    w.service.translateEcho();
    w.edit(0)->setText(QStringLiteral("Disjoncteur moteur"));
    w.useit(1)->setChecked(true);
    w.edit(1)->setText(QStringLiteral(" 3~"));
    w.translate();
    QVERIFY(w.f.panel(1).endsWith(QStringLiteral("4")));
    QVERIFY(w.f.panel(2) != QStringLiteral("Duration:  "));

    w.f.window()->openPath(WriteFolder(w.f, "motor", file));
    QCOMPARE(w.edit(0)->text(), source);
    QCOMPARE(w.edit(1)->text(), QString());
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  "));
    QCOMPARE(w.f.panel(2), QStringLiteral("Duration:  "));
    QCOMPARE(w.f.panel(3), panel);

    w.service.service().clearRequests();
    w.service.probe().clearRequests();
    const QStringList before = w.rows();
    if (source.isEmpty()) {
        w.f.dialogs().expect("notice");
        w.translate();
        QCOMPARE(w.f.dialogs().transcript(),
            QStringList { "notice: There is no text in field 1 for translation." });
        QCOMPARE(w.service.service().requests().size(), 0);
        QCOMPARE(w.service.probe().requests().size(), 0);
        QCOMPARE(w.rows(), before);
    } else {
        w.translate();
        QStringList sent;
        for (const auto& query : w.queries())
            sent.append(query.target + ":" + query.text);
        QCOMPARE(sent, QStringList({ "en:Moteur", "pt:Moteur", "zh-CN:Moteur" }));
        QCOMPARE(w.rows().value(1), QStringLiteral("1|en|English|Moteur [en]"));
    }
}

QTEST_MAIN(TestKeptWork)
#include "tst_kept_work.moc"
