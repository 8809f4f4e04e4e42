/*
 * Checks where the program looks for its files and where it writes them, for a portable copy and
 * for an installed one. A row's layout is built as real folders and empty files under a fresh
 * temporary folder, FindProgramFiles is asked about it, and the answers are compared with the
 * row's paths made absolute there. A copy counts as installed when the parent of the program's
 * folder holds a folder share/wordloom. The memory tests go one step further and pass the result,
 * with a setting, to MemoryFile.
 */
#include "core/program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Paths in the rows are relative to a temporary folder; a path ending in '/' is a folder.
class TestProgramFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsFiles_data();
    void findsFiles();
    void memoryFile_data();
    void memoryFile();
};

namespace {
// The user's two folders as on Linux. Settings and the edited list belong in the first, the memory
// and the fill journal in the second.
const QString kConfig = QStringLiteral("home/.config/wordloom");
const QString kData = QStringLiteral("home/.local/share/wordloom");
// The smallest installed layout: the program's folder, and the shipped list in the share folder
// beside it.
const QStringList kUsr { QStringLiteral("usr/bin/"),
    QStringLiteral("usr/share/wordloom/wordloom.lang") };

// Builds the entries of a layout under root, making parent folders as needed. A failed QVERIFY
// marks the running test as failed but leaves only this function, so the calling test still goes
// on to its next line.
void MakeLayout(const QDir& root, const QStringList& layout)
{
    for (const QString& path : layout) {
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(root.mkpath(path));
            continue;
        }
        // A file's parent is made first, because opening a file for writing does not create
        // folders.
        QVERIFY(root.mkpath(QFileInfo(path).path()));
        QFile file(root.filePath(path));
        // Opening for writing is enough to create the file; it stays empty, as these tests depend
        // on its presence and not its content.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}
} // namespace

// Each row gives the layout, the three folders passed to FindProgramFiles, then the expected
// answers. An empty config or data means that the system names no such folder. The expected paths
// need not exist: a portable copy's settings are expected beside the program before anything has
// written them.
void TestProgramFiles::findsFiles_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("listToWrite");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("writable");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("journal");

    const QString config = kConfig;
    const QString data = kData;
    const QStringList usr = kUsr;

    // In a portable copy every path, to read or to write, lies in the program's own folder.
    QTest::newRow("portable folder")
        << QStringList { QStringLiteral("wordloom/wordloom.lang") } << "wordloom" << config << data
        << false << "wordloom/wordloom.lang"
        << "wordloom/wordloom.lang"
        << "wordloom/wordloom.ini"
        << "wordloom/wordloom.pdf"
        << "wordloom"
        << "wordloom/memory.sqlite"
        << "wordloom/fill-journal";
    // An edited list in the config folder, or a memory in the data folder, belongs to an
    // installed copy, not to this one.
    QTest::newRow("portable folder ignores the user's folders")
        << QStringList { QStringLiteral("wordloom/"), config + QStringLiteral("/wordloom.lang"),
               data + QStringLiteral("/memory.sqlite"), data + QStringLiteral("/fill-journal/") }
        << "wordloom" << config << data << false << "wordloom/wordloom.lang"
        << "wordloom/wordloom.lang"
        << "wordloom/wordloom.ini"
        << "wordloom/wordloom.pdf"
        << "wordloom"
        << "wordloom/memory.sqlite"
        << "wordloom/fill-journal";
    // The name bin alone does not make an installed copy; here tools/share/wordloom is missing.
    QTest::newRow("portable folder named bin")
        << QStringList { QStringLiteral("tools/bin/") } << "tools/bin" << config << data << false
        << "tools/bin/wordloom.lang"
        << "tools/bin/wordloom.lang"
        << "tools/bin/wordloom.ini"
        << "tools/bin/wordloom.pdf"
        << "tools/bin"
        << "tools/bin/memory.sqlite"
        << "tools/bin/fill-journal";
    // The entry has no trailing slash, so share/wordloom is made as a file. Only a folder of that
    // name marks an installed copy, so this one is portable.
    QTest::newRow("share/wordloom is a file")
        << QStringList { QStringLiteral("usr/bin/"), QStringLiteral("usr/share/wordloom") }
        << "usr/bin" << config << data << false << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.ini"
        << "usr/bin/wordloom.pdf"
        << "usr/bin"
        << "usr/bin/memory.sqlite"
        << "usr/bin/fill-journal";
    // A folder wordloom inside usr/bin is not usr/share/wordloom, so it must not be taken for the
    // data folder.
    QTest::newRow("data folder beside the program, not in share")
        << QStringList { QStringLiteral("usr/bin/wordloom/") } << "usr/bin" << config << data
        << false << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.ini"
        << "usr/bin/wordloom.pdf"
        << "usr/bin"
        << "usr/bin/memory.sqlite"
        << "usr/bin/fill-journal";
    // A portable copy does not need the user's folders, so leaving both out changes none of its
    // paths.
    QTest::newRow("portable folder, no user's folders known")
        << QStringList { QStringLiteral("wordloom/") } << "wordloom" << QString() << QString()
        << false << "wordloom/wordloom.lang"
        << "wordloom/wordloom.lang"
        << "wordloom/wordloom.ini"
        << "wordloom/wordloom.pdf"
        << "wordloom"
        << "wordloom/memory.sqlite"
        << "wordloom/fill-journal";

    // An installed copy splits its paths three ways: the shipped list and the guide are read from
    // share, the settings and the list to write go to the config folder, and the memory and
    // journal go to the data folder. The list is read from share only as long as the user has
    // none.
    QTest::newRow("installed") << usr << "usr/bin" << config << data << true
                               << "usr/share/wordloom/wordloom.lang"
                               << "home/.config/wordloom/wordloom.lang"
                               << "home/.config/wordloom/wordloom.ini"
                               << "usr/share/wordloom/wordloom.pdf" << config
                               << "home/.local/share/wordloom/memory.sqlite"
                               << "home/.local/share/wordloom/fill-journal";
    // A memory beside the installed program is not the user's.
    QTest::newRow("installed, a memory beside the program is not used")
        << (QStringList(usr) << QStringLiteral("usr/bin/memory.sqlite")) << "usr/bin" << config
        << data << true << "usr/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config << "home/.local/share/wordloom/memory.sqlite"
        << "home/.local/share/wordloom/fill-journal";
    // Once the user has a list in the config folder, the same file is both read and written, so
    // edits are seen at the next start. The shipped list is present too and must lose.
    QTest::newRow("installed, the user's list wins")
        << (QStringList(usr) << config + QStringLiteral("/wordloom.lang")) << "usr/bin" << config
        << data << true << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config << "home/.local/share/wordloom/memory.sqlite"
        << "home/.local/share/wordloom/fill-journal";
    // The trailing slash makes wordloom.lang a folder. Existence alone is thus not enough for the
    // user's list to win; the list is read from share, while the path to write stays in the config
    // folder.
    QTest::newRow("installed, a folder named like the list is no list")
        << (QStringList(usr) << config + QStringLiteral("/wordloom.lang/")) << "usr/bin" << config
        << data << true << "usr/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config << "home/.local/share/wordloom/memory.sqlite"
        << "home/.local/share/wordloom/fill-journal";
    // The data folder counts even when the shipped list is missing: the program then reports
    // the missing list instead of looking beside itself.
    QTest::newRow("installed, data folder without a list")
        << QStringList { QStringLiteral("opt/wl/bin/"), QStringLiteral("opt/wl/share/wordloom/") }
        << "opt/wl/bin" << config << data << true << "opt/wl/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "opt/wl/share/wordloom/wordloom.pdf" << config
        << "home/.local/share/wordloom/memory.sqlite"
        << "home/.local/share/wordloom/fill-journal";
    // The program's folder arrives as "usr/./bin/". Going up one level without cleaning the path
    // first could end in usr/bin instead of usr, and the copy would then pass for a portable one.
    QTest::newRow("installed, paths with a trailing slash and dots")
        << usr << "usr/./bin/" << config + QStringLiteral("/") << data + QStringLiteral("/./")
        << true << "usr/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config << "home/.local/share/wordloom/memory.sqlite"
        << "home/.local/share/wordloom/fill-journal";
    // Without a config folder, the settings and the list to write fall back to the share folder.
    // The memory and journal are not affected, as the data folder is still known.
    QTest::newRow("installed, no config folder known")
        << usr << "usr/bin" << QString() << data << true << "usr/share/wordloom/wordloom.lang"
        << "usr/share/wordloom/wordloom.lang"
        << "usr/share/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf"
        << "usr/share/wordloom"
        << "home/.local/share/wordloom/memory.sqlite"
        << "home/.local/share/wordloom/fill-journal";
    // Without a data folder the memory stays with the settings, never in the working folder.
    QTest::newRow("installed, no data folder known")
        << usr << "usr/bin" << config << QString() << true << "usr/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config << "home/.config/wordloom/memory.sqlite"
        << "home/.config/wordloom/fill-journal";
}

// Lays out one row's files, asks for the paths and compares every answer. The temporary folder is
// removed when dir goes out of scope, so nothing carries over from row to row.
void TestProgramFiles::findsFiles()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, program);
    QFETCH(QString, config);
    QFETCH(QString, data);
    QFETCH(bool, installed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    MakeLayout(root, layout);
    // Cleaned so that the comparison is between plain paths, without doubled slashes, dots or a
    // slash at the end.
    const auto absolute = [&](const QString& path) { return QDir::cleanPath(root.filePath(path)); };

    // An unknown folder has to be passed as an empty string. Joined to root it would become the
    // temporary folder itself, and the fallback rows would test a known folder instead.
    const ProgramFiles files
        = FindProgramFiles(root.filePath(program), config.isEmpty() ? QString() : absolute(config),
            data.isEmpty() ? QString() : root.filePath(data));

    QCOMPARE(files.installed, installed);
    QFETCH(QString, list);
    QFETCH(QString, listToWrite);
    QFETCH(QString, settings);
    QFETCH(QString, guide);
    QFETCH(QString, writable);
    QFETCH(QString, memory);
    QFETCH(QString, journal);
    // The comparisons are on strings, so the answers must be absolute and already cleaned:
    // "usr/bin/../share" would fail even though it names the right folder.
    QCOMPARE(files.languageList, absolute(list));
    QCOMPARE(files.languageListToWrite, absolute(listToWrite));
    QCOMPARE(files.settings, absolute(settings));
    QCOMPARE(files.guide, absolute(guide));
    QCOMPARE(files.writableFolder, absolute(writable));
    QCOMPARE(files.memory, absolute(memory));
    QCOMPARE(files.fillJournal, absolute(journal));
    // Finding the files creates nothing; the caller makes the user's folders when it writes.
    const QString made = layout.join(QLatin1Char(' '));
    // A folder that the row laid out itself is left out of the check. With the user's list in
    // place, for example, only the data folder is looked for; in the plain installed row it is
    // both.
    for (const QString& folder : { kConfig, kData }) {
        if (!made.contains(folder))
            QVERIFY(!QFileInfo::exists(absolute(folder)));
    }
}

// The `[memory] file=` value against both layouts: it overrides the default of either, and a
// relative path is taken from the folder of wordloom.ini.
void TestProgramFiles::memoryFile_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder, unless absolute

    // Both layouts get the same settings, since the rules for a setting are shared and only the
    // default and the base folder differ.
    for (const bool installed : { false, true }) {
        // The base for relative paths is the settings folder. For an installed copy that is not
        // the folder of the default memory, which lies under the data folder.
        const QString settingsFolder = installed ? kConfig : QStringLiteral("wordloom");
        const QString fallback = installed ? kData + QStringLiteral("/memory.sqlite")
                                           : QStringLiteral("wordloom/memory.sqlite");
        const char* layout = installed ? "installed" : "portable";
        QTest::addRow("%s, empty: the default", layout) << installed << "" << fallback;
        // Blanks, tabs and line ends alone count as no setting, so the default stands.
        QTest::addRow("%s, blank: the default", layout) << installed << " \t\n" << fallback;
        QTest::addRow("%s, absolute", layout) << installed << "/data/team/memory.sqlite"
                                              << "/data/team/memory.sqlite";
        // The blanks around the value are dropped, those rows show. An installed copy then gets
        // home/.config/wordloom/shared/team.sqlite, a portable one wordloom/shared/team.sqlite.
        QTest::addRow("%s, relative: beside wordloom.ini", layout)
            << installed << " shared/team.sqlite "
            << settingsFolder + QStringLiteral("/shared/team.sqlite");
        // The expected path is one level above the settings folder: home/.config/team.sqlite when
        // installed. For the portable copy QFileInfo gives "." as the parent of "wordloom", so the
        // file lies directly in the temporary folder.
        QTest::addRow("%s, relative with ..", layout)
            << installed << "../team.sqlite"
            << QFileInfo(settingsFolder).path() + QStringLiteral("/team.sqlite");
    }
}

// Runs the real search first and hands its result to MemoryFile, so the default and the base
// folder come from FindProgramFiles and not from values made up here.
void TestProgramFiles::memoryFile()
{
    QFETCH(bool, installed);
    QFETCH(QString, setting);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    // The portable layout is just an empty program folder; with no share/wordloom beside it, the
    // search has nothing to take for an installed copy.
    MakeLayout(root, installed ? kUsr : QStringList { QStringLiteral("wordloom/") });
    const ProgramFiles files = FindProgramFiles(
        root.filePath(installed ? QStringLiteral("usr/bin") : QStringLiteral("wordloom")),
        root.filePath(kConfig), root.filePath(kData));
    // Makes sure the layout was recognised as meant, so that a wrong path below points to
    // MemoryFile and not to the search.
    QCOMPARE(files.installed, installed);

    // On Windows a path from the root without a drive is on the drive of the program's folder.
    QCOMPARE(MemoryFile(files, setting), QDir::cleanPath(root.absoluteFilePath(expected)));
}

// No window is used, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_program_files.moc"
