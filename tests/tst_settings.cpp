#include "app/dialogs.h"
#include "app/platform.h"
#include "app/settings_file.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kIni = QStringLiteral("wordloom.ini");
const QString kFolderTitle = QStringLiteral("Select location of the folder QET-Elements.");
const QString kIniError = QStringLiteral("An error occurred while processing the INI file.");

// Files in the tables are written with LF; the program writes the platform's line end.
QByteArray platformLines(QByteArray lf) { return lf.replace("\n", LineEnd()); }

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Root ignores file permissions, so a read-only folder only holds against another user.
// While this lives, the process acts with the rights of "nobody".
class UnprivilegedScope {
public:
    UnprivilegedScope()
    {
        if (geteuid() == 0)
            active_ = seteuid(65534) == 0;
    }
    ~UnprivilegedScope()
    {
        if (active_ && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    bool ok() const { return geteuid() != 0; }

private:
    bool active_ = false;
};

// While this lives, no file of the process may grow beyond `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Without this the process would die of SIGXFSZ instead of seeing a failed write.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readValue_data();
    void readValue();
    void missingFileReadsEmpty();
    void writeValue_data();
    void writeValue();
    void failedSaveKeepsOldFile();

    void startup_data();
    void startup();
    void chooseFolder_data();
    void chooseFolder();
    void folderNotWritable();
    void realFolderDialog();
};

void TestSettings::readValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("[qet_cad]\nelements=/home/u/qet\n") << "/home/u/qet";
    QTest::newRow("other case") << QByteArray("[QET_CAD]\nELEMENTS=/home/u/qet\n") << "/home/u/qet";
    QTest::newRow("blanks around names and value")
        << QByteArray("[ qet_cad ]\n\t elements  =  /a b \t\n") << "/a b";
    QTest::newRow("quotes stay") << QByteArray("[qet_cad]\nelements=\"/a b\"\n") << "\"/a b\"";
    QTest::newRow("no-break space stays")
        << QByteArray("[qet_cad]\nelements=/a\xc2\xa0\n") << QString::fromUtf8("/a\xc2\xa0");
    QTest::newRow("CR LF") << QByteArray("[qet_cad]\r\nelements=/a\r\n") << "/a";
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[qet_cad]\nelements=/a\n") << "/a";
    QTest::newRow("value with =") << QByteArray("[qet_cad]\nelements=/a=b\n") << "/a=b";
    QTest::newRow("missing section") << QByteArray("[other]\nelements=/a\n") << "";
    QTest::newRow("missing key") << QByteArray("[qet_cad]\nelement=/a\n") << "";
    QTest::newRow("commented key") << QByteArray("[qet_cad]\n;elements=/a\n#elements=/b\n") << "";
    QTest::newRow("key of the next section")
        << QByteArray("[qet_cad]\nfoo=1\n[b]\nelements=/a\n") << "";
    QTest::newRow("section met twice")
        << QByteArray("[qet_cad]\nfoo=1\n[b]\nx=2\n[qet_cad]\nelements=/a\n") << "/a";
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestSettings::readValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    writeBytes(dir.filePath(kIni), file);
    IniFile ini;
    QVERIFY(ini.load(dir.filePath(kIni)));
    QCOMPARE(ini.value(kElementsSection, kElementsKey), expected);
}

void TestSettings::missingFileReadsEmpty()
{
    QTemporaryDir dir;
    IniFile ini;
    QVERIFY(ini.load(dir.filePath(kIni)));
    QCOMPARE(ini.value(QStringLiteral("service"), QStringLiteral("host"), QStringLiteral("d")),
        QStringLiteral("d"));
    QVERIFY(!QFile::exists(dir.filePath(kIni)));
}

void TestSettings::writeValue_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QByteArray>("after"); // with LF; compared with the platform's line end

    QTest::newRow("no file") << QByteArray() << QByteArray("[qet_cad]\nelements=/new\n");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[qet_cad]\nelements=/new\n");
    QTest::newRow("changed in place, name keeps its case") << QByteArray(
        "[QET_CAD]\nELEMENTS=/old\nfoo=1\n") << QByteArray("[QET_CAD]\nELEMENTS=/new\nfoo=1\n");
    QTest::newRow("layout of the key line stays") << QByteArray(
        "[qet_cad]\n  Elements = \"/old\"  \n") << QByteArray("[qet_cad]\n  Elements = /new\n");
    QTest::newRow("everything else stays byte for byte")
        << QByteArray("; wordloom\n[service]\nhost = 127.0.0.1:8443\n\n[qet_cad]\n# mine\n"
                      "elements=/old\nzz=\"q\"\n\n[other]\nk=v\n")
        << QByteArray("; wordloom\n[service]\nhost = 127.0.0.1:8443\n\n[qet_cad]\n# mine\n"
                      "elements=/new\nzz=\"q\"\n\n[other]\nk=v\n");
    QTest::newRow("new key at the end of its section")
        << QByteArray("[qet_cad]\nfoo=1\n; note\n\n[other]\nk=v\n")
        << QByteArray("[qet_cad]\nfoo=1\nelements=/new\n; note\n\n[other]\nk=v\n");
    QTest::newRow("new key in a section without keys") << QByteArray(
        "[qet_cad]\n\n[other]\nk=v\n") << QByteArray("[qet_cad]\nelements=/new\n\n[other]\nk=v\n");
    QTest::newRow("new section at the end, one empty line before") << QByteArray(
        "[service]\nhost=h\n") << QByteArray("[service]\nhost=h\n\n[qet_cad]\nelements=/new\n");
    QTest::newRow("no second empty line") << QByteArray(
        "[service]\nhost=h\n\n") << QByteArray("[service]\nhost=h\n\n[qet_cad]\nelements=/new\n");
    QTest::newRow("same key in another section untouched")
        << QByteArray("[other]\nelements=/o\n")
        << QByteArray("[other]\nelements=/o\n\n[qet_cad]\nelements=/new\n");
    QTest::newRow("commented key untouched") << QByteArray(
        "[qet_cad]\n;elements=/old\n") << QByteArray("[qet_cad]\nelements=/new\n;elements=/old\n");
    QTest::newRow("CR LF in") << QByteArray("[qet_cad]\r\nelements=/old\r\n; c\r\n")
                              << QByteArray("[qet_cad]\nelements=/new\n; c\n");
    QTest::newRow("byte-order mark dropped") << QByteArray("\xef\xbb\xbf[qet_cad]\nelements=/old\n")
                                             << QByteArray("[qet_cad]\nelements=/new\n");
    QTest::newRow("last line gets its line end")
        << QByteArray("[qet_cad]\nelements=/old") << QByteArray("[qet_cad]\nelements=/new\n");
    QTest::newRow("UTF-8 kept") << QByteArray("; Ünïcödé\n[qet_cad]\nelements=/old\n")
                                << QByteArray("; Ünïcödé\n[qet_cad]\nelements=/new\n");
}

void TestSettings::writeValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(kIni);
    if (!before.isNull())
        writeBytes(path, before);
    QVERIFY(WriteElementsFolder(path, QStringLiteral("/new")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), platformLines(after));
}

void TestSettings::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kIni);
    const QByteArray old("; a comment long enough to pass the limit\n[qet_cad]\nelements=/old\n");
    writeBytes(path, old);
    {
        // Writes beyond a few bytes fail, as on a full disk; root is bound by this too.
        FileSizeLimit limit(16);
        QVERIFY(!WriteElementsFolder(path, QStringLiteral("/new")));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A path under a plain file cannot be written, and nothing is created.
    writeBytes(dir.filePath(QStringLiteral("plain")), "x");
    QVERIFY(!WriteElementsFolder(dir.filePath(QStringLiteral("plain/") + kIni), "/new"));
    // A settings file that cannot be read is not replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).mkdir(kIni));
    QVERIFY(!WriteElementsFolder(dir.filePath(QStringLiteral("sub/") + kIni), "/new"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sub/") + kIni)).isDir());
}

void TestSettings::startup_data()
{
    QTest::addColumn<QByteArray>("ini"); // null: no file
    QTest::addColumn<bool>("iniIsFolder");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("no file") << QByteArray() << false << "" << QStringList();
    QTest::newRow("stored") << QByteArray("[qet_cad]\nelements=/home/u/qet\n") << false
                            << "/home/u/qet" << QStringList();
    QTest::newRow("other case") << QByteArray("[Qet_Cad]\nELEMENTS = /home/u/qet \n") << false
                                << "/home/u/qet" << QStringList();
    QTest::newRow("no section") << QByteArray("[service]\nhost=127.0.0.1:1\n") << false << ""
                                << QStringList();
    QTest::newRow("cannot be read")
        << QByteArray() << true << "" << QStringList { "warning: " + kIniError };
}

void TestSettings::startup()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, iniIsFolder);
    QFETCH(QString, field);
    QFETCH(QStringList, messages);

    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    if (!ini.isNull())
        f.writeFile(kIni, ini);
    if (iniIsFolder)
        QVERIFY(QDir(f.dir()).mkdir(kIni));
    for (qsizetype i = 0; i < messages.size(); ++i)
        f.dialogs().expect(QStringLiteral("warning"));
    f.open();
    QCOMPARE(f.dialogs().transcript(), messages);
    QCOMPARE(f.child<QLineEdit>(QStringLiteral("txt_pn02_qet_elements"))->text(), field);
}

void TestSettings::chooseFolder_data()
{
    QTest::addColumn<QByteArray>("ini"); // null: no file
    QTest::addColumn<QString>("typed"); // null: the field keeps what start-up put there
    QTest::addColumn<QVariant>("answer"); // invalid: cancel
    QTest::addColumn<QString>("startDir"); // "@" stands for the program folder
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("iniAfter"); // null: no file; with LF
    QTest::addColumn<QStringList>("messages");

    const QByteArray stored("; keep me\n[qet_cad]\nelements=/old\n");
    const QByteArray changed("; keep me\n[qet_cad]\nelements=/new\n");
    const QStringList none;

    QTest::newRow("no file: created") << QByteArray() << QString() << QVariant("/new") << "@"
                                      << "/new" << QByteArray("[qet_cad]\nelements=/new\n") << none;
    QTest::newRow("new folder stored") << stored << QString() << QVariant("/new") << "/old"
                                       << "/new" << changed << none;
    QTest::newRow("choice trimmed") << stored << QString() << QVariant(" \t/new \n") << "/old"
                                    << "/new" << changed << none;
    QTest::newRow("same folder, blanks ignored")
        << stored << "  /old  " << QVariant(" /old ") << "/old"
        << "  /old  " << stored << none;
    QTest::newRow("typed, then the same folder chosen")
        << stored << "/typed" << QVariant("/typed") << "/typed"
        << "/typed" << stored << none;
    QTest::newRow("typed, then another folder chosen")
        << stored << "/typed" << QVariant("/new") << "/typed"
        << "/new" << changed << none;
    QTest::newRow("case counts") << stored << QString() << QVariant("/OLD") << "/old"
                                 << "/OLD" << QByteArray("; keep me\n[qet_cad]\nelements=/OLD\n")
                                 << none;
    QTest::newRow("blank field starts in the program folder")
        << QByteArray() << " \t " << QVariant("/new") << "@"
        << "/new" << QByteArray("[qet_cad]\nelements=/new\n") << none;
    QTest::newRow("cancel") << stored << "/typed" << QVariant() << "/typed"
                            << "/typed" << stored
                            << QStringList { QStringLiteral("information: Canceled by the user.") };
    QTest::newRow("cancel, no file") << QByteArray() << QString() << QVariant() << "@"
                                     << "" << QByteArray()
                                     << QStringList { QStringLiteral("information: Canceled by "
                                                                     "the user.") };
}

void TestSettings::chooseFolder()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, typed);
    QFETCH(QVariant, answer);
    QFETCH(QString, startDir);
    QFETCH(QString, field);
    QFETCH(QByteArray, iniAfter);
    QFETCH(QStringList, messages);

    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    if (!ini.isNull())
        f.writeFile(kIni, ini);
    f.open();
    auto* edit = f.child<QLineEdit>(QStringLiteral("txt_pn02_qet_elements"));
    if (!typed.isNull())
        edit->setText(typed);

    f.dialogs().expect(QStringLiteral("folder"), answer);
    if (!messages.isEmpty())
        f.dialogs().expect(QStringLiteral("information"));
    QTest::mouseClick(
        f.child<QPushButton>(QStringLiteral("cmd_pn02_qet_elements")), Qt::LeftButton);

    QCOMPARE(f.dialogs().pending(), 0);
    const auto& calls = f.dialogs().calls();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.first().kind, QStringLiteral("folder"));
    QCOMPARE(calls.first().title, kFolderTitle);
    QCOMPARE(calls.first().startDir,
        startDir == QLatin1String("@") ? QDir(f.dir()).absolutePath() : startDir);
    QStringList rest = f.dialogs().transcript().mid(1);
    QCOMPARE(rest, messages);
    QCOMPARE(edit->text(), field);
    if (iniAfter.isNull())
        QVERIFY(!QFile::exists(f.path(kIni)));
    else if (iniAfter == ini)
        QCOMPARE(f.readFile(kIni), ini); // untouched, not even rewritten with new line ends
    else
        QCOMPARE(f.readFile(kIni), platformLines(iniAfter));
}

void TestSettings::folderNotWritable()
{
    const QByteArray stored("[qet_cad]\r\nelements=/old\r\n");
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("wordloom.lang")), "de;German;Deutsch\n");
    writeBytes(dir.filePath(kIni), stored);
    QVERIFY(QFile::setPermissions(dir.filePath(kIni),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther));
    {
        UnprivilegedScope nobody;
        if (!nobody.ok()) {
            QFile::setPermissions(
                dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("cannot act as another user; permissions would not hold");
        }
        ScriptedDialogs dialogs;
        Tfrm_wordloom window(dir.path(), dialogs);
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("txt_pn02_qet_elements"));
        QCOMPARE(edit->text(), QStringLiteral("/old"));
        dialogs.expect(QStringLiteral("folder"), QStringLiteral("/new"));
        dialogs.expect(QStringLiteral("warning"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmd_pn02_qet_elements")),
            Qt::LeftButton);
        QCOMPARE(dialogs.transcript(),
            QStringList({ "folder: " + kFolderTitle, "warning: " + kIniError }));
        QCOMPARE(edit->text(), QStringLiteral("/new"));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QFile file(dir.filePath(kIni));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    ScriptedDialogs dialogs;
    Tfrm_wordloom restarted(dir.path(), dialogs);
    QCOMPARE(restarted.findChild<QLineEdit*>(QStringLiteral("txt_pn02_qet_elements"))->text(),
        QStringLiteral("/old"));
}

// The real seam: Qt's folder dialog, answered by a timer.
void TestSettings::realFolderDialog()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("wordloom.lang")), "de;German;Deutsch\n");
    const QString chosen = dir.filePath(QStringLiteral("elements"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elements")));

    QtDialogs dialogs;
    Tfrm_wordloom window(dir.path(), dialogs);
    dialogs.setParent(&window);
    window.show();

    QString title;
    QString startDir;
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        title = dialog->windowTitle();
        startDir = dialog->directory().absolutePath();
        dialog->setDirectory(chosen);
        static_cast<QDialog*>(dialog)->accept();
        answered = true;
    });
    poll.start();
    // Should the dialog never show, the test fails instead of hanging.
    QTimer::singleShot(5000, &window, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(
        window.findChild<QPushButton*>(QStringLiteral("cmd_pn02_qet_elements")), Qt::LeftButton);
    QVERIFY(answered);
    QCOMPARE(title, kFolderTitle);
    QCOMPARE(startDir, QDir(dir.path()).absolutePath());
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("txt_pn02_qet_elements"))->text(), chosen);

    QFile file(dir.filePath(kIni));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), platformLines("[qet_cad]\nelements=" + chosen.toUtf8() + "\n"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
