/*
 * Checks how the elements folder is kept in the settings file, in three layers: IniFile and
 * WriteElementsFolder on plain files, then MainWindow with scripted dialogs, last the real Qt
 * folder dialog. A table row gives the bytes on disk, the test makes one call or one click, and
 * the raw bytes are read back, so that line ends, comments and byte-order marks count too. In the
 * tables a null byte array means "no file" or "refused", while an empty one means an empty file.
 * Failed saves are brought about by a file size limit, a folder in the file's place, or a
 * read-only folder used under another user id, and the old file must survive them.
 */
#include "app/qt_dialogs.h"
#include "core/ini_file.h"
#include "core/platform.h"
#include "core/safe_write.h"
#include "domain/settings/settings.h"
#include "support/window_fixture.h"
#include "support/write_failure.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The kind of failure, as a number a comparison can print; -1 for success.
int failureOf(const Result<void>& result) { return result ? -1 : int(result.failure().kind); }

// The window is given only a folder, so this must be the very name the program looks for there.
const QString kIni = QStringLiteral("wordloom.ini");
const QString kFolderTitle = QStringLiteral("Select location of the folder QET-Elements.");
// The same text is expected in two places: at start-up when the file cannot be read, and after a
// choice that could not be saved.
const QString kIniError = QStringLiteral("An error occurred while processing the INI file.");
const QString kFolderRefused
    = QStringLiteral("The folder was not stored: its path holds a line break or another control "
                     "character, which the INI file cannot hold.");

// Files in the tables are written with LF; the program writes the platform's line end.
QByteArray platformLines(QByteArray lf) { return lf.replace("\n", LineEnd()); }

// The file is opened without the Text flag, so the bytes land on disk as given on every platform.
// A QVERIFY that fails here leaves only this helper; the calling test is marked failed but runs
// on.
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
    // Only the effective user id changes. The real id stays root, which is what lets the
    // destructor switch back. For a process that is not root nothing happens.
    UnprivilegedScope()
    {
        if (geteuid() == 0)
            active_ = seteuid(65534) == 0;
    }
    // Staying "nobody" would spoil every later step that needs the owner's rights, such as
    // restoring permissions, so a failed return ends the whole run.
    ~UnprivilegedScope()
    {
        if (active_ && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    // Asks for the current id instead of active_, so it also holds for a process started by an
    // ordinary user. It is false only when root could not be given up.
    bool ok() const { return geteuid() != 0; }

private:
    // True only if this object changed the id; otherwise the destructor must not try to become
    // root.
    bool active_ = false;
};

} // namespace

// The class has no data members. A slot that needs files makes its own temporary folder or
// WindowFixture, so the slots can run alone or in another order.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readValue_data();
    void readValue();
    void missingFileReadsEmpty();
    void writeValue_data();
    void writeValue();
    void namesRefused();
    void failedSaveKeepsOldFile();
    void shortWriteGivesReason();

    void startup_data();
    void startup();
    void chooseFolder_data();
    void chooseFolder();
    void folderNotWritable();
    void realFolderDialog();
};

// An empty expected value stands for "not found", because readValue() asks without a default.
void TestSettings::readValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("[qet_cad]\nelements=/home/u/qet\n") << "/home/u/qet";
    QTest::newRow("other case") << QByteArray("[QET_CAD]\nELEMENTS=/home/u/qet\n") << "/home/u/qet";
    // Blanks go from both ends of section, key and value, but those inside stay: "  /a b \t" gives
    // "/a b".
    QTest::newRow("blanks around names and value")
        << QByteArray("[ qet_cad ]\n\t elements  =  /a b \t\n") << "/a b";
    QTest::newRow("quotes stay") << QByteArray("[qet_cad]\nelements=\"/a b\"\n") << "\"/a b\"";
    // C2 A0 is U+00A0 in UTF-8. QString::trimmed() counts it as a space and would cut it off, so
    // this row fails if values are trimmed that way.
    QTest::newRow("no-break space stays")
        << QByteArray("[qet_cad]\nelements=/a\xc2\xa0\n") << QString::fromUtf8("/a\xc2\xa0");
    QTest::newRow("CR LF") << QByteArray("[qet_cad]\r\nelements=/a\r\n") << "/a";
    // If the mark were left in place, the first line would not begin with a bracket and the
    // section would be missed.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[qet_cad]\nelements=/a\n") << "/a";
    // Only the first equals sign divides the line, so a path may hold more of them.
    QTest::newRow("value with =") << QByteArray("[qet_cad]\nelements=/a=b\n") << "/a=b";
    QTest::newRow("missing section") << QByteArray("[other]\nelements=/a\n") << "";
    // "element" is the beginning of "elements"; a match on part of the name would find it.
    QTest::newRow("missing key") << QByteArray("[qet_cad]\nelement=/a\n") << "";
    QTest::newRow("commented key") << QByteArray("[qet_cad]\n;elements=/a\n#elements=/b\n") << "";
    // The search has to end at the next header, or the key of [b] would be taken.
    QTest::newRow("key of the next section")
        << QByteArray("[qet_cad]\nfoo=1\n[b]\nelements=/a\n") << "";
    // The first [qet_cad] block lacks the key, so the search must go on to the second block of
    // that name.
    QTest::newRow("section met twice")
        << QByteArray("[qet_cad]\nfoo=1\n[b]\nx=2\n[qet_cad]\nelements=/a\n") << "/a";
    // Although the array is null, readValue() writes the file in any case; null means "no file"
    // only in the other tables.
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestSettings::readValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    writeBytes(dir.filePath(kIni), file);
    IniFile ini;
    // Loading succeeds in every row. A missing section or key shows up only as an empty value.
    QVERIFY(ini.load(dir.filePath(kIni)));
    QCOMPARE(ini.value(kElementsSection, kElementsKey), expected);
}

void TestSettings::missingFileReadsEmpty()
{
    QTemporaryDir dir;
    IniFile ini;
    // A file that does not exist is no failure: it loads as empty settings, and each lookup then
    // gives the caller's default, here "d".
    QVERIFY(ini.load(dir.filePath(kIni)));
    QCOMPARE(ini.value(QStringLiteral("service"), QStringLiteral("host"), QStringLiteral("d")),
        QStringLiteral("d"));
    // Reading must not leave an empty file behind.
    QVERIFY(!QFile::exists(dir.filePath(kIni)));
}

void TestSettings::writeValue_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("after"); // null: refused, the file stays as it was

    const QString folder = QStringLiteral("/new");
    // Null in "before" means that no file exists, null in "after" that the folder is refused. The
    // row for an empty file therefore has to use QByteArray(""), which is empty but not null.
    const QByteArray none;
    // With no file to copy line ends from, the platform's are used, hence platformLines() around
    // the expected bytes.
    QTest::newRow("no file") << none << folder << platformLines("[qet_cad]\nelements=/new\n");
    QTest::newRow("empty file") << QByteArray("") << folder
                                << platformLines("[qet_cad]\nelements=/new\n");
    QTest::newRow("changed in place, name keeps its case")
        << QByteArray("[QET_CAD]\nELEMENTS=/old\nfoo=1\n") << folder
        << QByteArray("[QET_CAD]\nELEMENTS=/new\nfoo=1\n");
    // Whatever stands before the value stays, here the indent and the blanks round the equals
    // sign. The old value goes with its quotes and the blanks after it.
    QTest::newRow("layout of the key line stays")
        << QByteArray("[qet_cad]\n  Elements = \"/old\"  \n") << folder
        << QByteArray("[qet_cad]\n  Elements = /new\n");
    QTest::newRow("everything else stays byte for byte")
        << QByteArray("; wordloom\n[service]\nhost = 127.0.0.1:8443\n\n[qet_cad]\n# mine\n"
                      "elements=/old\nzz=\"q\"\n\n[other]\nk=v\n")
        << folder
        << QByteArray("; wordloom\n[service]\nhost = 127.0.0.1:8443\n\n[qet_cad]\n# mine\n"
                      "elements=/new\nzz=\"q\"\n\n[other]\nk=v\n");
    // The new line goes right after the last key, so the comment and the empty line that close the
    // section stay below it.
    QTest::newRow("new key at the end of its section")
        << QByteArray("[qet_cad]\nfoo=1\n; note\n\n[other]\nk=v\n") << folder
        << QByteArray("[qet_cad]\nfoo=1\nelements=/new\n; note\n\n[other]\nk=v\n");
    // With no key to follow, the new line goes directly under the header.
    QTest::newRow("new key in a section without keys")
        << QByteArray("[qet_cad]\n\n[other]\nk=v\n") << folder
        << QByteArray("[qet_cad]\nelements=/new\n\n[other]\nk=v\n");
    QTest::newRow("new section at the end, one empty line before")
        << QByteArray("[service]\nhost=h\n") << folder
        << QByteArray("[service]\nhost=h\n\n[qet_cad]\nelements=/new\n");
    // The file already ends in an empty line, which serves as the separator; compare the row
    // above, where one is added.
    QTest::newRow("no second empty line")
        << QByteArray("[service]\nhost=h\n\n") << folder
        << QByteArray("[service]\nhost=h\n\n[qet_cad]\nelements=/new\n");
    QTest::newRow("same key in another section untouched")
        << QByteArray("[other]\nelements=/o\n") << folder
        << QByteArray("[other]\nelements=/o\n\n[qet_cad]\nelements=/new\n");
    // A commented line does not count as a key, so the section has none and the new line goes
    // under the header, above the comment.
    QTest::newRow("commented key untouched")
        << QByteArray("[qet_cad]\n;elements=/old\n") << folder
        << QByteArray("[qet_cad]\nelements=/new\n;elements=/old\n");
    QTest::newRow("non-ASCII folder in UTF-8")
        << QByteArray("[qet_cad]\nelements=/old\n")
        << QString::fromUtf8("/home/j\xc3\xbcrgen/\xe5\x85\x83")
        << QByteArray("[qet_cad]\nelements=/home/j\xc3\xbcrgen/\xe5\x85\x83\n");

    // Line ends: kept as they are; new lines take the file's.
    QTest::newRow("CR LF kept") << QByteArray("[qet_cad]\r\nelements=/old\r\n; c\r\n") << folder
                                << QByteArray("[qet_cad]\r\nelements=/new\r\n; c\r\n");
    // The separating empty line takes the file's line end as well, not just the two lines with
    // text.
    QTest::newRow("CR LF for a new section")
        << QByteArray("[service]\r\nhost=h\r\n") << folder
        << QByteArray("[service]\r\nhost=h\r\n\r\n[qet_cad]\r\nelements=/new\r\n");
    // A CR by itself divides lines too. Otherwise the whole file would be one line and the key
    // would not be found.
    QTest::newRow("lone CR kept") << QByteArray("[qet_cad]\relements=/old\r") << folder
                                  << QByteArray("[qet_cad]\relements=/new\r");
    // The first line ends in CR LF, so the new one does as well, although its neighbour foo=1 ends
    // in LF.
    QTest::newRow("mixed: each line keeps its own, a new one takes the first")
        << QByteArray("; a\r\n[qet_cad]\nfoo=1\n") << folder
        << QByteArray("; a\r\n[qet_cad]\nfoo=1\nelements=/new\r\n");
    QTest::newRow("changed last line gets a line end") << QByteArray(
        "[qet_cad]\nelements=/old") << folder << QByteArray("[qet_cad]\nelements=/new\n");
    // The last line is a comment that was not changed, so nothing is added to it; in the row above
    // the last line is the changed one.
    QTest::newRow("other last line keeps having none")
        << QByteArray("[qet_cad]\nelements=/old\n; end") << folder
        << QByteArray("[qet_cad]\nelements=/new\n; end");
    // "host=h" has to be closed first, or the added text would run on in the same line. The line
    // end comes from the first line.
    QTest::newRow("last line ended before a new section")
        << QByteArray("[service]\r\nhost=h") << folder
        << QByteArray("[service]\r\nhost=h\r\n\r\n[qet_cad]\r\nelements=/new\r\n");
    QTest::newRow("no line end anywhere: the platform's")
        << QByteArray("; c") << folder << platformLines("; c\n\n[qet_cad]\nelements=/new\n");

    // Bytes that are not UTF-8 and byte-order marks stay.
    QTest::newRow("Latin-1 comment")
        << QByteArray("; K\xe4se\n[qet_cad]\nelements=/old\n") << folder
        << QByteArray("; K\xe4se\n[qet_cad]\nelements=/new\n");
    // E4 followed by "s" is not valid UTF-8, and FF and FE never occur in it. Decoding the file
    // and encoding it again would put replacement characters there, so untouched lines must be
    // carried over as bytes.
    QTest::newRow("Latin-1 in the section")
        << QByteArray("[qet_cad]\nk\xe4se=\xff\xfe\nelements=/old\n[K\xe4se]\nx=\xe4\n") << folder
        << QByteArray("[qet_cad]\nk\xe4se=\xff\xfe\nelements=/new\n[K\xe4se]\nx=\xe4\n");
    QTest::newRow("UTF-8 kept") << QByteArray("; Ünïcödé\n[qet_cad]\nelements=/old\n") << folder
                                << QByteArray("; Ünïcödé\n[qet_cad]\nelements=/new\n");
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xef\xbb\xbf[qet_cad]\nelements=/old\n") << folder
        << QByteArray("\xef\xbb\xbf[qet_cad]\nelements=/new\n");
    // The header must be recognised behind both marks. If it were not, a second [qet_cad] would be
    // added at the end and the old value would stay.
    QTest::newRow("two byte-order marks kept")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[qet_cad]\r\nelements=/old\r\n") << folder
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[qet_cad]\r\nelements=/new\r\n");
    // The encoder puts the byte-order mark in front of its first output, and that mark shows the
    // file to be UTF-16. The expected UTF-8 has no mark, while CR LF is kept.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 becomes the same text in UTF-8")
        << QByteArray(
               utf16.encode(QString::fromUtf8("[qet_cad]\r\nk=\xc3\xa4\r\nelements=/old\r\n")))
        << folder << QByteArray("[qet_cad]\r\nk=\xc3\xa4\r\nelements=/new\r\n");

    // Anything that could start a line of its own is refused.
    const QByteArray stored("[qet_cad]\nelements=/old\n");
    // Stored as given, this one value would become three lines and bring in a [service] section
    // with a host of its own.
    QTest::newRow("LF refused") << stored << QStringLiteral("/qet\n[service]\nhost=evil.example")
                                << none;
    QTest::newRow("CR refused, no file made") << none << QStringLiteral("/qet\r[service]") << none;
    QTest::newRow("tab refused") << stored << QStringLiteral("/a\tb") << none;
    QTest::newRow("NUL refused") << stored << QString(QStringLiteral("/a") + QChar(0) + u'b')
                                 << none;
    // DEL (7F) and NEL (85) are control characters above the range below 20 hex, so a check of
    // that range alone would let both through.
    QTest::newRow("DEL refused") << stored << QStringLiteral("/a\x7f") << none;
    QTest::newRow("NEL refused") << stored << QStringLiteral("/a\u0085[service]") << none;
    // U+2028 and U+2029 are separators in Unicode, not control characters; a check for control
    // characters alone would miss them.
    QTest::newRow("line separator refused") << stored << QStringLiteral("/a\u2028b") << none;
    QTest::newRow("paragraph separator refused") << stored << QStringLiteral("/a\u2029b") << none;
}

// The raw bytes are compared first, then the file is read with IniFile, so that writer and reader
// have to agree on the result.
void TestSettings::writeValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, folder);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(kIni);
    // For a null "before" the path stays unused, and the call itself has to create the file.
    if (!before.isNull())
        writeBytes(path, before);
    const Result<void> result = WriteElementsFolder(path, folder);
    if (after.isNull()) {
        QVERIFY(!result);
        QCOMPARE(result.failure().kind, Failure::Kind::Invalid);
        // Hidden files are counted too, so a temporary file left by a refused save would show. One
        // file is expected if there was one before, otherwise none.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), before.isNull() ? 0 : 1);
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        return;
    }
    QVERIFY(result.ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    IniFile ini;
    QVERIFY(ini.load(path));
    QCOMPARE(ini.value(kElementsSection, kElementsKey), folder);
}

// Every name the editor writes is checked like the value.
void TestSettings::namesRefused()
{
    IniFile ini;
    // Between brackets this name would give "[qet_cad]" and "[service]" on two lines, that is, two
    // headers.
    QVERIFY(!ini.setValue(QStringLiteral("qet_cad]\n[service"), kElementsKey, "/a"));
    QVERIFY(!ini.setValue(kElementsSection, QStringLiteral("host\r"), "/a"));
    // A refusal leaves the object usable: a proper name is still accepted afterwards.
    QVERIFY(ini.setValue(kElementsSection, kElementsKey, "/a"));
    QCOMPARE(ini.value(kElementsSection, kElementsKey), QStringLiteral("/a"));
    // Nothing of the refused names may have entered the settings.
    QCOMPARE(ini.value(QStringLiteral("service"), QStringLiteral("host")), QString());
}

void TestSettings::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kIni);
    // These are 66 bytes, well over the limit of 16 set below, and the text with the new folder is
    // just as long. Saving it cannot fit under the limit.
    const QByteArray old("; a comment long enough to pass the limit\n[qet_cad]\nelements=/old\n");
    writeBytes(path, old);
    {
        // Writes beyond a few bytes fail, as on a full disk; root is bound by this too.
        FileSizeLimit limit(16);
        QCOMPARE(failureOf(WriteElementsFolder(path, QStringLiteral("/new"))),
            int(Failure::Kind::Unwritable));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Only the settings file is left; a half-written temporary file would make it two, hidden or
    // not.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A path under a plain file cannot be written, and nothing is created.
    writeBytes(dir.filePath(QStringLiteral("plain")), "x");
    // "plain" is a file, so no folder of that name can be made and the path below it cannot exist.
    QCOMPARE(failureOf(WriteElementsFolder(dir.filePath(QStringLiteral("plain/") + kIni), "/new")),
        int(Failure::Kind::Unwritable));
    // A settings file that cannot be read is not replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // A folder with the file's name cannot be read as a file, not even by root, whom permission
    // bits would not stop.
    QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).mkdir(kIni));
    QCOMPARE(failureOf(WriteElementsFolder(dir.filePath(QStringLiteral("sub/") + kIni), "/new")),
        int(Failure::Kind::Unreadable));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sub/") + kIni)).isDir());
}

// A write cut short by the system is reported with the system's reason.
void TestSettings::shortWriteGivesReason()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    writeBytes(path, "old");
    // Declared outside the block so that the result can be examined after the limit has ended.
    Result<void> written;
    {
        FileSizeLimit limit(16);
        // Of these 1000 bytes the limit lets through 16 at most, so the write starts and then
        // stops.
        written = WriteWholeFile(path, QByteArray(1000, 'x'));
    }
    QVERIFY(!written);
    QCOMPARE(written.failure().kind, Failure::Kind::Unwritable);
    // EFBIG is what the system reports for a write beyond the file size limit. The reason has to
    // be taken at the failing write, before another call can change errno.
    QCOMPARE(written.failure().detail, QString::fromLocal8Bit(strerror(EFBIG)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old bytes are still there, so the target is not overwritten while writing is under way.
    QCOMPARE(file.readAll(), QByteArray("old"));
}

void TestSettings::startup_data()
{
    QTest::addColumn<QByteArray>("ini"); // null: no file
    // Puts a folder where the file belongs, so that reading fails whatever user runs the tests.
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
    // An unreadable file does not keep the window from opening: one warning appears and the field
    // stays empty.
    QTest::newRow("cannot be read")
        << QByteArray() << true << "" << QStringList { "warning: " + kIniError };
}

void TestSettings::startup()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, iniIsFolder);
    QFETCH(QString, field);
    QFETCH(QStringList, messages);

    // All files must be in place before open(), since the field is filled and the warning shown
    // during start-up.
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    if (!ini.isNull())
        f.writeFile(kIni, ini);
    if (iniIsFolder)
        QVERIFY(QDir(f.dir()).mkdir(kIni));
    for (qsizetype i = 0; i < messages.size(); ++i)
        f.dialogs().expect(QStringLiteral("warning"));
    f.open();
    // The whole transcript is compared, so a dialog nobody expected fails the test as well; most
    // rows want none.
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
    QTest::addColumn<QByteArray>("iniAfter"); // null: no file; a new file with LF
    QTest::addColumn<QStringList>("messages");

    // The comment line is there to show that a save changes the value and nothing round it.
    const QByteArray stored("; keep me\n[qet_cad]\nelements=/old\n");
    const QByteArray changed("; keep me\n[qet_cad]\nelements=/new\n");
    const QStringList none;

    QTest::newRow("no file: created") << QByteArray() << QString() << QVariant("/new") << "@"
                                      << "/new" << QByteArray("[qet_cad]\nelements=/new\n") << none;
    QTest::newRow("new folder stored") << stored << QString() << QVariant("/new") << "/old"
                                       << "/new" << changed << none;
    // The trailing line break is trimmed off before the check for control characters, so the
    // choice is stored instead of refused.
    QTest::newRow("choice trimmed") << stored << QString() << QVariant(" \t/new \n") << "/old"
                                    << "/new" << changed << none;
    // Both sides are trimmed for the comparison: "  /old  " and " /old " name the same folder.
    // Nothing is saved then, and the field even keeps its blanks.
    QTest::newRow("same folder, blanks ignored")
        << stored << "  /old  " << QVariant(" /old ") << "/old"
        << "  /old  " << stored << none;
    // The choice is compared with the field, not with the file. Choosing what was typed is
    // therefore no change, and the file keeps /old.
    QTest::newRow("typed, then the same folder chosen")
        << stored << "/typed" << QVariant("/typed") << "/typed"
        << "/typed" << stored << none;
    QTest::newRow("typed, then another folder chosen")
        << stored << "/typed" << QVariant("/new") << "/typed"
        << "/new" << changed << none;
    QTest::newRow("case counts") << stored << QString() << QVariant("/OLD") << "/old"
                                 << "/OLD" << QByteArray("; keep me\n[qet_cad]\nelements=/OLD\n")
                                 << none;
    // A field holding only blanks counts as empty, so the dialog opens in the program folder.
    QTest::newRow("blank field starts in the program folder")
        << QByteArray() << " \t " << QVariant("/new") << "@"
        << "/new" << QByteArray("[qet_cad]\nelements=/new\n") << none;
    QTest::newRow("cancel") << stored << "/typed" << QVariant() << "/typed"
                            << "/typed" << stored
                            << QStringList { QStringLiteral("information: Canceled by the user.") };
    // The line break is inside the text, where trimming does not reach it, so the whole choice is
    // refused.
    QTest::newRow("line break refused, field and file kept")
        << stored << QString() << QVariant("/new\n[service]\nhost=evil.example") << "/old"
        << "/old" << stored << QStringList { "warning: " + kFolderRefused };
    QTest::newRow("control character refused, no file made")
        << QByteArray() << QString() << QVariant(QStringLiteral("/a\u0001b")) << "@"
        << "" << QByteArray() << QStringList { "warning: " + kFolderRefused };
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
    // The text is typed after open(), because start-up fills the field and would replace it.
    if (!typed.isNull())
        edit->setText(typed);

    // The answers are queued in the order the dialogs come up, and before the click that opens
    // them.
    f.dialogs().expect(QStringLiteral("folder"), answer);
    // Takes the part before the first colon, so "information: Canceled by the user." queues an
    // "information".
    for (const QString& message : std::as_const(messages))
        f.dialogs().expect(message.section(u':', 0, 0));
    QTest::mouseClick(
        f.child<QPushButton>(QStringLiteral("cmd_pn02_qet_elements")), Qt::LeftButton);

    // Nothing left in the queue means that every expected dialog did appear.
    QCOMPARE(f.dialogs().pending(), 0);
    const auto& calls = f.dialogs().calls();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.first().kind, QStringLiteral("folder"));
    QCOMPARE(calls.first().title, kFolderTitle);
    QCOMPARE(calls.first().startDir,
        startDir == QLatin1String("@") ? QDir(f.dir()).absolutePath() : startDir);
    // The first entry is the folder dialog, already checked above; what remains must be exactly
    // the messages.
    QStringList rest = f.dialogs().transcript().mid(1);
    QCOMPARE(rest, messages);
    QCOMPARE(edit->text(), field);
    // There are four cases: no file, file unchanged, file newly made with the platform's line
    // ends, and file changed with its own line ends kept.
    if (iniAfter.isNull())
        QVERIFY(!QFile::exists(f.path(kIni)));
    else if (iniAfter == ini)
        QCOMPARE(f.readFile(kIni), ini); // untouched, not even rewritten with new line ends
    else if (ini.isNull())
        QCOMPARE(f.readFile(kIni), platformLines(iniAfter));
    else
        QCOMPARE(f.readFile(kIni), iniAfter); // with the file's own line ends
}

void TestSettings::folderNotWritable()
{
    const QByteArray stored("[qet_cad]\r\nelements=/old\r\n");
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("wordloom.lang")), "de;German;Deutsch\n");
    writeBytes(dir.filePath(kIni), stored);
    // Others may read the file, because the window below may run as "nobody" and still has to show
    // the stored folder.
    QVERIFY(QFile::setPermissions(dir.filePath(kIni),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder can be read and entered but not written, so no new file can be made in it. The
    // settings file keeps its owner's write bit, so for an ordinary user the refusal comes from
    // the folder alone.
    QVERIFY(QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther));
    {
        // Begins after the permissions are set and ends before they are restored, since both need
        // the owner's rights.
        UnprivilegedScope nobody;
        if (!nobody.ok()) {
            // QSKIP leaves the function at once, so the write permission must return first for the
            // temporary folder to be removed.
            QFile::setPermissions(
                dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("cannot act as another user; permissions would not hold");
        }
        ScriptedDialogs dialogs;
        // The memory beside the program cannot be made either; the start says so once.
        dialogs.expect(QStringLiteral("warning"));
        // Built inside the scope, so start-up too runs without the right to write here.
        MainWindow window(dir.path(), dialogs);
        // The settings file itself reads without trouble, so the one warning is about the memory.
        QCOMPARE(dialogs.transcript().size(), 1);
        QVERIFY2(dialogs.transcript().first().startsWith(
                     "warning: The translation memory " + dir.filePath("memory.sqlite")),
            qPrintable(dialogs.transcript().first()));
        dialogs.clear();
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("txt_pn02_qet_elements"));
        QCOMPARE(edit->text(), QStringLiteral("/old"));
        dialogs.expect(QStringLiteral("folder"), QStringLiteral("/new"));
        dialogs.expect(QStringLiteral("warning"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmd_pn02_qet_elements")),
            Qt::LeftButton);
        QCOMPARE(dialogs.transcript(),
            QStringList({ "folder: " + kFolderTitle, "warning: " + kIniError }));
        // The field takes the choice even though saving failed, unlike a refused path, which
        // leaves the field alone. The restart below shows that it was not kept.
        QCOMPARE(edit->text(), QStringLiteral("/new"));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QFile file(dir.filePath(kIni));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    // The two are the language list and the settings file. They are counted before the restart,
    // which can write here again and may add files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    ScriptedDialogs dialogs;
    MainWindow restarted(dir.path(), dialogs);
    QCOMPARE(restarted.findChild<QLineEdit*>(QStringLiteral("txt_pn02_qet_elements"))->text(),
        QStringLiteral("/old"));
}

// The real seam: Qt's folder dialog, answered by a timer.
void TestSettings::realFolderDialog()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("wordloom.lang")), "de;German;Deutsch\n");
    // The folder has to exist, since the dialog accepts only an existing one.
    const QString chosen = dir.filePath(QStringLiteral("elements"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elements")));

    // The dialogs are made first because the window takes them in its constructor; the window
    // becomes their parent afterwards.
    QtDialogs dialogs;
    MainWindow window(dir.path(), dialogs);
    dialogs.setParent(&window);
    window.show();

    QString title;
    QString startDir;
    bool answered = false;
    // The click below does not return while the modal dialog is open. The answer must therefore
    // come from a timer, which the dialog's own event loop keeps serving.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before anything else, so that no second tick can answer again.
        poll.stop();
        title = dialog->windowTitle();
        // Read before setDirectory(), which replaces the folder the program had chosen as the
        // start.
        startDir = dialog->directory().absolutePath();
        dialog->setDirectory(chosen);
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base class still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
        answered = true;
    });
    poll.start();
    // Should the dialog never show, the test fails instead of hanging.
    QTimer::singleShot(5000, &window, [] {
        // Closing the dialog lets the click return with "answered" still false, and the check
        // after it reports the failure.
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
    // The file is new, so it has the platform's line ends, and the path is stored in UTF-8.
    QCOMPARE(file.readAll(), platformLines("[qet_cad]\nelements=" + chosen.toUtf8() + "\n"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
