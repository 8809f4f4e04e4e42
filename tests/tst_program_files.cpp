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
};

void TestProgramFiles::findsFiles_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("listToWrite");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("writable");

    const QString config = QStringLiteral("home/.config/wordloom");
    const QStringList usr { QStringLiteral("usr/bin/"),
        QStringLiteral("usr/share/wordloom/wordloom.lang") };

    QTest::newRow("portable folder") << QStringList { QStringLiteral("wordloom/wordloom.lang") }
                                     << "wordloom" << config << false << "wordloom/wordloom.lang"
                                     << "wordloom/wordloom.lang"
                                     << "wordloom/wordloom.ini"
                                     << "wordloom/wordloom.pdf"
                                     << "wordloom";
    // An edited list in the config folder belongs to an installed copy, not to this one.
    QTest::newRow("portable folder ignores the config folder")
        << QStringList { QStringLiteral("wordloom/"), config + QStringLiteral("/wordloom.lang") }
        << "wordloom" << config << false << "wordloom/wordloom.lang"
        << "wordloom/wordloom.lang"
        << "wordloom/wordloom.ini"
        << "wordloom/wordloom.pdf"
        << "wordloom";
    QTest::newRow("portable folder named bin")
        << QStringList { QStringLiteral("tools/bin/") } << "tools/bin" << config << false
        << "tools/bin/wordloom.lang"
        << "tools/bin/wordloom.lang"
        << "tools/bin/wordloom.ini"
        << "tools/bin/wordloom.pdf"
        << "tools/bin";
    QTest::newRow("share/wordloom is a file")
        << QStringList { QStringLiteral("usr/bin/"), QStringLiteral("usr/share/wordloom") }
        << "usr/bin" << config << false << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.ini"
        << "usr/bin/wordloom.pdf"
        << "usr/bin";
    QTest::newRow("data folder beside the program, not in share")
        << QStringList { QStringLiteral("usr/bin/wordloom/") } << "usr/bin" << config << false
        << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.lang"
        << "usr/bin/wordloom.ini"
        << "usr/bin/wordloom.pdf"
        << "usr/bin";

    QTest::newRow("installed") << usr << "usr/bin" << config << true
                               << "usr/share/wordloom/wordloom.lang"
                               << "home/.config/wordloom/wordloom.lang"
                               << "home/.config/wordloom/wordloom.ini"
                               << "usr/share/wordloom/wordloom.pdf" << config;
    QTest::newRow("installed, the user's list wins")
        << (QStringList(usr) << config + QStringLiteral("/wordloom.lang")) << "usr/bin" << config
        << true << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config;
    QTest::newRow("installed, a folder named like the list is no list")
        << (QStringList(usr) << config + QStringLiteral("/wordloom.lang/")) << "usr/bin" << config
        << true << "usr/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config;
    // The data folder counts even when the shipped list is missing: the program then reports
    // the missing list instead of looking beside itself.
    QTest::newRow("installed, data folder without a list")
        << QStringList { QStringLiteral("opt/wl/bin/"), QStringLiteral("opt/wl/share/wordloom/") }
        << "opt/wl/bin" << config << true << "opt/wl/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "opt/wl/share/wordloom/wordloom.pdf" << config;
    QTest::newRow("installed, program path with a trailing slash and dots")
        << usr << "usr/./bin/" << config + QStringLiteral("/") << true
        << "usr/share/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.lang"
        << "home/.config/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf" << config;
    QTest::newRow("installed, no config folder known")
        << usr << "usr/bin" << QString() << true << "usr/share/wordloom/wordloom.lang"
        << "usr/share/wordloom/wordloom.lang"
        << "usr/share/wordloom/wordloom.ini"
        << "usr/share/wordloom/wordloom.pdf"
        << "usr/share/wordloom";
}

void TestProgramFiles::findsFiles()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, program);
    QFETCH(QString, config);
    QFETCH(bool, installed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    for (const QString& path : std::as_const(layout)) {
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(root.mkpath(path));
            continue;
        }
        QVERIFY(root.mkpath(QFileInfo(path).path()));
        QFile file(root.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto absolute = [&](const QString& path) { return QDir::cleanPath(root.filePath(path)); };

    const ProgramFiles files
        = FindProgramFiles(root.filePath(program), config.isEmpty() ? QString() : absolute(config));

    QCOMPARE(files.installed, installed);
    QFETCH(QString, list);
    QFETCH(QString, listToWrite);
    QFETCH(QString, settings);
    QFETCH(QString, guide);
    QFETCH(QString, writable);
    QCOMPARE(files.languageList, absolute(list));
    QCOMPARE(files.languageListToWrite, absolute(listToWrite));
    QCOMPARE(files.settings, absolute(settings));
    QCOMPARE(files.guide, absolute(guide));
    QCOMPARE(files.writableFolder, absolute(writable));
    // Finding the files creates nothing; the caller makes the config folder when it writes.
    if (!config.isEmpty() && !layout.join(QLatin1Char(' ')).contains(config))
        QVERIFY(!QFileInfo::exists(absolute(config)));
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_program_files.moc"
