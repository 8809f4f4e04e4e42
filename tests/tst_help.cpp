#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The Help button hands the guide to the desktop through xdg-utils. Stand-ins for xdg-mime and
// xdg-open, first on PATH, answer as a desktop with or without a PDF viewer would, and record
// what they were asked.
class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void help_data();
    void help();

private:
    QByteArray savedPath_;
};

namespace {

const QString kNoFile = QStringLiteral("notice: There is no help file available.");
const QString kNotOpened
    = QStringLiteral("warning: The help file could not be opened. Please install a program "
                     "that shows PDF files, or open %1 yourself.");

// A shell script standing in for a program of xdg-utils.
void WriteProgram(const QString& folder, const QString& name, const QByteArray& body)
{
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

void TestHelp::initTestCase() { savedPath_ = qgetenv("PATH"); }

void TestHelp::cleanup() { qputenv("PATH", savedPath_); }

void TestHelp::help_data()
{
    QTest::addColumn<QString>("setup"); // what stands at wordloom.pdf
    QTest::addColumn<QByteArray>("mime"); // xdg-mime's script; empty: no xdg-mime
    QTest::addColumn<QByteArray>("open"); // xdg-open's script after recording; empty: none
    QTest::addColumn<QString>("message"); // empty: xdg-open took the file
    QTest::addColumn<bool>("asked"); // xdg-open was started

    const QByteArray viewer = "echo org.gnome.Evince.desktop\n";
    const QByteArray opens = "exit 0\n";
    QTest::newRow("file, opened") << "file" << viewer << opens << QString() << true;
    QTest::newRow("link to a file, opened") << "link" << viewer << opens << QString() << true;
    QTest::newRow("no xdg-mime, xdg-open takes it")
        << "file" << QByteArray() << opens << QString() << true;
    QTest::newRow("no file") << "none" << viewer << opens << kNoFile << false;
    QTest::newRow("folder") << "folder" << viewer << opens << kNoFile << false;
    QTest::newRow("link to a folder") << "folder link" << viewer << opens << kNoFile << false;
    QTest::newRow("dangling link") << "dangling link" << viewer << opens << kNoFile << false;
    QTest::newRow("unreadable file") << "unreadable" << viewer << opens << kNoFile << false;
    // xdg-open's own codes: 3 a tool it needs is missing, 4 the action failed.
    QTest::newRow("xdg-open fails")
        << "file" << viewer << QByteArray("exit 4\n") << kNotOpened << true;
    QTest::newRow("xdg-open finds no tool")
        << "file" << QByteArray() << QByteArray("exit 3\n") << kNotOpened << true;
    QTest::newRow("xdg-open killed")
        << "file" << viewer << QByteArray("kill -9 $$\n") << kNotOpened << true;
    QTest::newRow("no program for PDF files")
        << "file" << QByteArray("exit 0\n") << opens << kNotOpened << false;
    QTest::newRow("xdg-mime fails")
        << "file" << QByteArray("echo x >&2; exit 4\n") << opens << kNotOpened << false;
    QTest::newRow("no xdg-utils at all")
        << "file" << QByteArray() << QByteArray() << kNotOpened << false;
}

void TestHelp::help()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, mime);
    QFETCH(QByteArray, open);
    QFETCH(QString, message);
    QFETCH(bool, asked);

    QTemporaryDir bin;
    const QString record = QDir(bin.path()).filePath(QStringLiteral("asked"));
    if (!mime.isEmpty())
        WriteProgram(bin.path(), QStringLiteral("xdg-mime"),
            "[ \"$*\" = 'query default application/pdf' ] || exit 9\n" + mime);
    if (!open.isEmpty()) {
        WriteProgram(bin.path(), QStringLiteral("xdg-open"),
            "printf '%s\\n' \"$$\" \"$#\" \"$1\" > '" + record.toUtf8() + ".part'\n/bin/mv '"
                + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n" + open);
    }
    // Only the stand-ins: no real viewer can start.
    qputenv("PATH", QFile::encodeName(bin.path()));

    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    const QString help = f.path(QStringLiteral("wordloom.pdf"));
    const QString real = f.path(QStringLiteral("guide.pdf"));
    f.writeFile(QStringLiteral("guide.pdf"), "%PDF-1.4\n");
    QDir(f.dir()).mkdir(QStringLiteral("folder"));
    if (setup == "file" || setup == "unreadable")
        f.writeFile(QStringLiteral("wordloom.pdf"), "%PDF-1.4\n");
    else if (setup == "link")
        QVERIFY(QFile::link(real, help));
    else if (setup == "folder")
        QVERIFY(QDir(f.dir()).mkdir(QStringLiteral("wordloom.pdf")));
    else if (setup == "folder link")
        QVERIFY(QFile::link(f.path(QStringLiteral("folder")), help));
    else if (setup == "dangling link")
        QVERIFY(QFile::link(f.path(QStringLiteral("gone.pdf")), help));
    if (setup == "unreadable") {
        QVERIFY(QFile::setPermissions(help, {}));
        QFile probe(help);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running with rights that ignore file permissions");
    }
    f.open();

    if (!message.isEmpty())
        f.dialogs().expect(message.section(QLatin1Char(':'), 0, 0));
    f.trigger(QStringLiteral("cmd_main_help"));

    if (asked) {
        QTRY_VERIFY(QFileInfo::exists(record));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // One argument, the guide's path as it is, handed over without a shell.
        QCOMPARE(lines.value(1), QByteArray("1"));
        QCOMPARE(QString::fromLocal8Bit(lines.value(2)), help);
        // Once the stand-in has ended and the window has heard of it, the answer is in.
        const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(lines.value(0));
        QTRY_VERIFY(!QFileInfo::exists(proc));
    }
    const QStringList expected = message.isEmpty()
        ? QStringList()
        : QStringList { message.contains(QLatin1String("%1")) ? message.arg(help) : message };
    QTRY_COMPARE(f.dialogs().transcript(), expected);
    QCoreApplication::processEvents();
    QCOMPARE(f.dialogs().transcript(), expected);
    QCOMPARE(QFileInfo::exists(record), asked);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
