#include "app/hand_over.h"
#include "app/single_instance.h"
#include "domain/memory/translation_memory.h"
#include "support/local_service.h"
#include "support/translate_window.h"
#include "ui/translation/trans_grid.h"
#include "ui/translation/translation_page.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// On the list: en, de, fr, es, it. The wago file names en, de, fr and 12 codes off the list.
const QStringList kFive { "en;English;English", "de;German;Deutsch", "fr;French;Français",
    "es;Spanish;Español", "it;Italian;Italiano" };
const QString kWago = QStringLiteral("10_electric__20_manufacturers_articles__wago__qet_directory");

QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(WORDLOOM_FIXTURES "/qet_directory/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray WithMemory(LocalService& service)
{
    return service.iniSection() + "[memory]\nfile=memory.sqlite\n";
}

// A folder in the program folder holding `bytes` as its qet_directory.
QString WriteFolder(TranslateWindow& w, const QString& folder, const QByteArray& bytes)
{
    QDir(w.f.dir()).mkpath(folder);
    w.f.writeFile(folder + "/qet_directory", bytes);
    return w.f.path(folder);
}

QStringList Targets(TranslateWindow& w)
{
    QStringList targets;
    for (const auto& q : w.queries())
        targets.append(q.target + ":" + q.text);
    return targets;
}

TranslationPage* Page(TranslateWindow& w)
{
    return w.f.child<TranslationPage>(QStringLiteral("pg00_translate"));
}

} // namespace

class TestOpenFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openTranslateSave();
    void saveWarningsAsk();
    void malformedFile_data();
    void malformedFile();
    void sortPrefixLeftOut();
    void editChangesOnlyItsText();
    void blockThatCannotTakeNamesIsRefused();
    void dropFolder();
    void openButton();
    void handOver();
};

// A folder shows its names, marked; only the missing languages are asked; the save merges in
// QElectroTech's form and keeps every name off the list.
void TestOpenFiles::openTranslateSave()
{
    TranslateWindow w(kFive, WithMemory);
    w.service.translateEcho();
    const QString folder = WriteFolder(w, "wago", Fixture(kWago));
    w.f.window()->openPath(folder);

    QCOMPARE(w.rows(),
        QStringList({ "1|en|English|WAGO Limited", "1|de|German|WAGO", "1|fr|French|WAGO Contact",
            "1|es|Spanish|", "1|it|Italian|" }));
    QTableWidget* grid = w.f.transGrid();
    QCOMPARE(grid->item(2, kColTranslation)->toolTip(), QStringLiteral("from the file"));
    QVERIFY(grid->item(2, kColTranslation)->font().bold());
    QVERIFY(!grid->item(3, kColTranslation)->font().bold());
    QCOMPARE(w.f.panel(3), QStringLiteral("12 more names kept"));
    QCOMPARE(w.edit(0)->text(), QStringLiteral("WAGO Limited"));
    QCOMPARE(Page(w)->openFilePath(), folder + "/qet_directory");
    QVERIFY(
        w.f.window()->windowTitle().endsWith(QDir::toNativeSeparators(folder + "/qet_directory")));

    // The names read are the collection's answers.
    {
        TranslationMemory memory;
        QVERIFY(memory.open(w.f.path("memory.sqlite")));
        const auto fr = memory.lookup("en", "WAGO Limited", "fr");
        QVERIFY(fr);
        QCOMPARE(fr->translation, QStringLiteral("WAGO Contact"));
        QCOMPARE(fr->origin, MemoryOrigin::Collection);
        QCOMPARE(
            memory.lookup("en", "WAGO Limited", "sv")->translation, QStringLiteral("WAGO Sverige"));
    }

    w.translate();
    QCOMPARE(Targets(w), QStringList({ "es:WAGO Limited", "it:WAGO Limited" }));
    QCOMPARE(w.rows(),
        QStringList({ "1|en|English|WAGO Limited", "1|de|German|WAGO", "1|fr|French|WAGO Contact",
            "1|es|Spanish|WAGO Limited [es]", "1|it|Italian|WAGO Limited [it]" }));

    // A second translate has nothing left to ask; a cleared cell is asked again.
    w.service.service().clearRequests();
    w.translate();
    QCOMPARE(w.service.service().requests().size(), 0);

    // The file's own odd codes are warned of first, in one question, then the overwrite.
    w.f.dialogs().expect("question", true);
    w.f.dialogs().expect("question", true);
    w.f.trigger("cmd_tb00_copy_file");
    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.size(), 2);
    QVERIFY2(transcript.first().contains("cn: line 4: \"cn\" names no language; did you mean "
                                         "\"zh\"?")
            && transcript.first().contains("no: line 13:")
            && !transcript.first().contains("ch: line 3:"),
        qPrintable(transcript.first()));
    QCOMPARE(transcript.last(),
        QStringLiteral("question: The file already exists. Should the file be overwritten?"));
    QByteArray expected = Fixture(kWago);
    expected.replace("        <name lang=\"fr\">",
        "        <name lang=\"es\">WAGO Limited [es]</name>\n        <name lang=\"fr\">");
    expected.replace("        <name lang=\"ko\">",
        "        <name lang=\"it\">WAGO Limited [it]</name>\n        <name lang=\"ko\">");
    QCOMPARE(w.f.readFile("wago/qet_directory"), expected);
    QCOMPARE(w.f.panel(3), QStringLiteral("copied to file"));
}

// Warnings of the checks come in one question before the write; No writes nothing.
void TestOpenFiles::saveWarningsAsk()
{
    TranslateWindow w(kFive, WithMemory);
    const QString folder = WriteFolder(w, "wago", Fixture(kWago));
    w.f.window()->openPath(folder);
    QTableWidget* grid = w.f.transGrid();
    SetRowTicked(grid, 3, false);
    SetCellText(grid, 4, kColTranslation, "WAGO Limited"); // equals the source text
    w.f.dialogs().expect("question", false);
    w.f.trigger("cmd_tb00_copy_file");
    // One box for all warnings, the file's own odd codes and the new name.
    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.size(), 1);
    QVERIFY2(transcript.first().contains("it: \"WAGO Limited\" equals the English name")
            && transcript.first().endsWith("Write it anyway?"),
        qPrintable(transcript.first()));
    QCOMPARE(w.f.readFile("wago/qet_directory"), Fixture(kWago));
}

void TestOpenFiles::malformedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // with its line

    QTest::newRow("mismatched end tag")
        << "broken"
        << QByteArray("<qet-directory>\n    <names>\n        <name lang=\"fr\">x</nam>\n")
        << "line 3: ";
    QTest::newRow("an entity declared")
        << "qet_directory"
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE qet-directory [\n<!ENTITY a \"x\">\n]>\n"
                      "<qet-directory>\n    <names>\n        <name lang=\"fr\">&a;</name>\n"
                      "    </names>\n</qet-directory>\n")
        << "line 2: a document type declaration (<!DOCTYPE>) or entity declaration is not "
           "supported; QElectroTech never writes one";
    QTest::newRow("a byte that is not UTF-8, far past the names")
        << "x.elmt"
        << QByteArray("<definition type=\"element\">\n    <names>\n        <name lang=\"fr\">x"
                      "</name>\n    </names>\n    <!--"
               + QByteArray(9000, '.') + "\xe9-->\n</definition>\n")
        << "line 5: not UTF-8 (byte 0xe9)";
}

// A malformed file is named with its line, and the grid stays as it was.
void TestOpenFiles::malformedFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TranslateWindow w(kFive, WithMemory);
    w.f.writeFile(name, bytes);
    SetCellText(w.f.transGrid(), 1, kColTranslation, "kept");
    const QStringList before = w.rows();
    w.f.dialogs().expect("error");
    w.f.window()->openPath(w.f.path(name));
    const QString message = w.f.dialogs().transcript().value(0);
    QVERIFY2(message.startsWith("error: The file cannot be opened.\n\n")
            && message.contains(QDir::toNativeSeparators(w.f.path(name)) + ", " + reason),
        qPrintable(message));
    QCOMPARE(w.rows(), before);
    QCOMPARE(Page(w)->openFilePath(), QString());
}

// A source with a sort prefix is sent without it, and the results do not get it; a name typed
// with the folder's prefix is warned of at the save.
void TestOpenFiles::sortPrefixLeftOut()
{
    TranslateWindow w(kFive, WithMemory);
    w.service.translateEcho();
    const QByteArray file
        = "<qet-directory>\n    <names>\n        <name lang=\"en\">10_Electric</name>\n"
          "        <name lang=\"fr\">10_Électrique</name>\n    </names>\n</qet-directory>\n";
    const QString folder = WriteFolder(w, "10_electric", file);
    w.f.window()->openPath(folder);
    w.translate();
    QCOMPARE(Targets(w), QStringList({ "de:Electric", "es:Electric", "it:Electric" }));
    QCOMPARE(w.rows(),
        QStringList(
            { "1|en|English|10_Electric", "1|de|German|Electric [de]", "1|fr|French|10_Électrique",
                "1|es|Spanish|Electric [es]", "1|it|Italian|Electric [it]" }));

    // A cleared cell is filled again, and only that one: from the name the file had, which the
    // memory keeps without its prefix.
    w.service.service().clearRequests();
    SetCellText(w.f.transGrid(), 2, kColTranslation, QString());
    SetCellText(w.f.transGrid(), 1, kColTranslation, "10_Elektrik");
    w.translate();
    QCOMPARE(w.service.service().requests().size(), 0);
    QCOMPARE(
        w.rows().mid(1, 2), QStringList({ "1|de|German|10_Elektrik", "1|fr|French|Électrique" }));
    QCOMPARE(w.f.transGrid()->item(2, kColTranslation)->toolTip(),
        QStringLiteral("from memory (collection)"));

    w.f.dialogs().expect("question", false);
    w.f.trigger("cmd_tb00_copy_file");
    const QString asked = w.f.dialogs().transcript().value(0);
    QVERIFY2(asked.contains("de: \"10_Elektrik\" begins with the folder's sort prefix \"10_\"")
            && !asked.contains("fr:") && !asked.contains("es:"),
        qPrintable(asked));
    QCOMPARE(w.f.readFile("10_electric/qet_directory"), file);
}

// An edited name changes only its own text in the file, escaped; its line ends stay CR LF.
void TestOpenFiles::editChangesOnlyItsText()
{
    TranslateWindow w(kFive, WithMemory);
    const QByteArray crlf = Fixture(kWago).replace("\n", "\r\n");
    const QString folder = WriteFolder(w, "wago", crlf);
    w.f.window()->openPath(folder);
    QTableWidget* grid = w.f.transGrid();
    SetRowTicked(grid, 3, false);
    SetRowTicked(grid, 4, false);
    SetCellText(grid, 2, kColTranslation, "WAGO <France> & Co");
    w.f.dialogs().expect("question", true); // the file's own odd codes
    w.f.dialogs().expect("question", true); // the overwrite
    w.f.trigger("cmd_tb00_copy_file");
    QCOMPARE(w.f.dialogs().transcript().size(), 2);
    QCOMPARE(w.f.readFile("wago/qet_directory"),
        QByteArray(crlf).replace("<name lang=\"fr\">WAGO Contact</name>",
            "<name lang=\"fr\">WAGO &lt;France> &amp; Co</name>"));
    QCOMPARE(w.f.panel(3), QStringLiteral("copied to file"));
}

// A file whose names share a line cannot take new lines: the save says why, and asks nothing.
void TestOpenFiles::blockThatCannotTakeNamesIsRefused()
{
    TranslateWindow w(kFive, WithMemory);
    w.service.translateEcho();
    const QByteArray file = "<qet-directory>\n    <names><name lang=\"en\">Fuse</name><name "
                            "lang=\"de\">Sicherung</name></names>\n</qet-directory>\n";
    const QString folder = WriteFolder(w, "fuse", file);
    w.f.window()->openPath(folder);
    w.translate();
    w.f.dialogs().expect("error");
    w.f.trigger("cmd_tb00_copy_file");
    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.size(), 1);
    QVERIFY2(transcript.first().startsWith("error: Nothing was written to ")
            && transcript.first().contains(
                "qet_directory, line 2: the name shares its line with other markup"),
        qPrintable(transcript.first()));
    QCOMPARE(w.f.readFile("fuse/qet_directory"), file);
}

void TestOpenFiles::dropFolder()
{
    TranslateWindow w(kFive, WithMemory);
    const QString folder = WriteFolder(w, "wago", Fixture(kWago));
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(folder) });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.f.window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.f.window(), &drop);
    QTRY_COMPARE(Page(w)->openFilePath(), folder + "/qet_directory");
    QCOMPARE(w.rows().value(2), QStringLiteral("1|fr|French|WAGO Contact"));
}

// The open button asks for a file, an element here, and opens its names.
void TestOpenFiles::openButton()
{
    TranslateWindow w(kFive, WithMemory);
    QFile::copy(QStringLiteral(WORDLOOM_FIXTURES "/elmt/crlf.elmt"), w.f.path("crlf.elmt"));
    w.f.dialogs().expect("open", w.f.path("crlf.elmt"));
    QAction* open = w.f.action("cmd_tb00_open");
    QVERIFY(open->isEnabled());
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    open->trigger();
    QCOMPARE(Page(w)->openFilePath(), w.f.path("crlf.elmt"));
    QVERIFY(w.rows().join('\n').contains("|en|English|"));
}

// A second start with a path, relative to its own folder, opens it in the running window.
void TestOpenFiles::handOver()
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    TranslateWindow w(kFive, WithMemory);
    const QString folder = WriteFolder(w, "wago", Fixture(kWago));
    SingleInstance guard(QFileInfo(QStringLiteral(WORDLOOM_PROGRAM)).fileName());
    QVERIFY(guard.claim({}));
    QVERIFY(guard.ownsChannel());
    ConnectHandOver(guard, *w.f.window());

    QProcess second;
    second.setWorkingDirectory(w.f.dir());
    second.setProgram(QStringLiteral(WORDLOOM_PROGRAM));
    second.setArguments({ QStringLiteral("wago") });
    second.start();
    QVERIFY(second.waitForStarted());
    // The hand-over is answered by this process's event loop.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(Page(w)->openFilePath(), folder + "/qet_directory");
    QCOMPARE(w.rows().value(2), QStringLiteral("1|fr|French|WAGO Contact"));
}

QTEST_MAIN(TestOpenFiles)
#include "tst_open_files.moc"
