// The files the program writes, through its real write path, as the build that runs the test
// writes them: CR LF after every line in the Windows build, LF in the Linux build, and nothing
// else of the bytes changed by the system's text mode.
#include "core/ini_file.h"
#include "core/platform.h"
#include "core/safe_write.h"
#include "domain/languages/language_list.h"
#include "domain/runs/export.h"
#include "domain/settings/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The lines joined by the build's line end, one after the last line too.
QByteArray Lines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + LineEnd();
    return bytes;
}

} // namespace

class TestLineEnds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineEndOfThisBuild();
    void languageFile();
    void newSettingsFile();
    void settingsKeepTheirLineEnds_data();
    void settingsKeepTheirLineEnds();
    void qetDirectory();
    void bytesPassUnchanged();
};

void TestLineEnds::lineEndOfThisBuild()
{
#ifdef Q_OS_WIN
    QCOMPARE(LineEnd(), QByteArray("\r\n"));
    QVERIFY(WindowCaption(QStringLiteral("0.0.0.3")).endsWith(QStringLiteral(" - win64_amd64")));
#else
    QCOMPARE(LineEnd(), QByteArray("\n"));
#endif
}

void TestLineEnds::languageFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wordloom.lang"));
    const QList<Language> rows {
        { QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("French"), QStringLiteral("Français") },
    };
    QVERIFY(WriteLanguageFile(path, rows));
    const QByteArray bytes = Bytes(path);
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), bytes.constData());
    QCOMPARE(bytes.count("\n"), bytes.count(LineEnd()));
    QVERIFY(bytes.endsWith(LineEnd()));
    QVERIFY(bytes.contains("Fran\xC3\xA7"
                           "ais"));
    QVERIFY(!bytes.contains("\r\r"));
    // What one build writes, the same build reads back without a stray CR.
    const Result<LanguageList> read = LoadLanguageFile(path);
    QVERIFY(read);
    QCOMPARE(read.value(), rows);
}

void TestLineEnds::newSettingsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wordloom.ini"));
    const QString folder = QStringLiteral("C:/Users/Me/QElectroTech/elements");
    QVERIFY(WriteElementsFolder(path, folder));
    QCOMPARE(Bytes(path), Lines({ "[qet_cad]", "elements=" + folder.toUtf8() }));
    const Result<StartupSettings> read = ReadStartupSettings(path);
    QVERIFY(read);
    QCOMPARE(read.value().elementsFolder, folder);
}

void TestLineEnds::settingsKeepTheirLineEnds_data()
{
    QTest::addColumn<QByteArray>("eol");
    QTest::newRow("LF, as the Linux build writes") << QByteArray("\n");
    QTest::newRow("CR LF, as the Windows build writes") << QByteArray("\r\n");
}

// A file from the other build is edited, not converted: its other lines stay as they are.
void TestLineEnds::settingsKeepTheirLineEnds()
{
    QFETCH(QByteArray, eol);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wordloom.ini"));
    QVERIFY(WriteWholeFile(path, "; mine" + eol + "[qet_cad]" + eol + "elements=old" + eol));
    QVERIFY(WriteElementsFolder(path, QStringLiteral("new")));
    QCOMPARE(Bytes(path), "; mine" + eol + "[qet_cad]" + eol + "elements=new" + eol);
}

void TestLineEnds::qetDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("qet_directory"));
    QList<NameEntry> entries(2);
    entries[0].code = QStringLiteral("de");
    entries[0].text = QStringLiteral("Ventile & Hähne");
    entries[1].code = QStringLiteral("fr");
    entries[1].text = QStringLiteral("Vannes");
    QVERIFY(WriteWholeFile(path, QetDirectoryBytes(entries, LineEnd())));
    QCOMPARE(Bytes(path),
        Lines({ "<qet-directory>", "    <names>",
            "        <name lang=\"de\">Ventile &amp; H\xC3\xA4hne</name>",
            "        <name lang=\"fr\">Vannes</name>", "    </names>", "</qet-directory>" }));
}

// Bytes that a text mode would turn around (LF, CR, ^Z, NUL) are written as they are given.
void TestLineEnds::bytesPassUnchanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("raw"));
    QByteArray bytes("a\nb\r\nc\rd\x1A"
                     "e");
    bytes.append('\0');
    bytes.append("\xFF\n");
    QVERIFY(WriteWholeFile(path, bytes));
    QCOMPARE(Bytes(path), bytes);
    const Result<QByteArray> read = ReadWholeFile(path);
    QVERIFY(read);
    QCOMPARE(read.value(), bytes);
}

QTEST_GUILESS_MAIN(TestLineEnds)
#include "tst_line_ends.moc"
