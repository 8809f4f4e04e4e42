/*
 * Makes writes fail, cuts fills short and compares bytes: a file that cannot be written keeps its
 * old content, and an undo gives a tree back as it was. Single writers go through WriteOnce, the
 * fill command runs inside this process through Filler, and kills and signals go to a copy of the
 * real program set up by ProgramAndTree. Faults are made once the old bytes are in place and just
 * before the write. File and folder protections are lifted again before the results are checked.
 */
#include "cli/command_line.h"
#include "cli/fill_command.h"
#include "core/ini_file.h"
#include "core/safe_write.h"
#include "domain/languages/language_list.h"
#include "domain/memory/translation_memory.h"
#include "support/collection_tree.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/local_service.h"
#include "support/scripted_translator.h"
#include "support/write_failure.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include <sys/file.h>
#include <unistd.h>

using Kind = ScriptedTranslator::Kind;

namespace {

const QString kFixtures = QStringLiteral(WORDLOOM_FIXTURES);

// Real folders of QElectroTech's collection and a few made here, small enough for a full disk.
void MakeTree(const QString& root)
{
    // The fixtures lie flat in one folder, with the original path folded into the file name; this
    // puts each back into a folder of its own. No folder is made here, so WriteBytes is relied on
    // for that.
    const auto copy = [&](const QString& fixture, const QString& to) {
        WriteBytes(QDir(root).filePath(to), ReadBytes(kFixtures + u'/' + fixture));
    };
    copy("qet_directory/10_electric__qet_directory", "10_electric/qet_directory");
    copy("qet_directory/20_logic__2020_flow_chart__qet_directory", "20_logic/qet_directory");
    copy("qet_directory/10_electric__20_manufacturers_articles__best__qet_directory",
        "40_best/qet_directory");
    // Has an English name and no other, so a fill has something to add. resumedFillIsOneUndo later
    // overwrites this file to make new work.
    WriteBytes(QDir(root).filePath("50_relays/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Relays</name>\n"
        "    </names>\n</qet-directory>\n");
}

using Output = CommandOutput;

// The fill command in this process, against a translator in it.
struct Filler {
    // Set by the test before the first run. A fill and its undo must use the same folder, as the
    // undo finds there what the fill kept.
    QString journal;
    // One translator serves all runs of this Filler, so a script set before a run stays until the
    // test changes it.
    ScriptedTranslator translator { Kind::LibreTranslate };
    QString memory; // empty: none

    // The setup is built anew for each call, as if the command were started again: what passes
    // from one run to the next is the journal, the memory file and the translator. The lambda
    // holds `this`, so the Filler must outlive the run.
    Output run(const QStringList& arguments)
    {
        FillSetup setup;
        setup.listCodes = { "sk", "uk", "fi" };
        setup.memoryPath = memory;
        setup.journalFolder = journal;
        setup.makeService = [this](const QString&) -> Result<std::unique_ptr<TranslationService>> {
            return translator.makeService();
        };
        return RunFillCommand(arguments, setup);
    }
};

// The real program in a folder of its own, with a list of four languages and settings that
// point it at `service`; empty when it cannot be copied.
QString CopyProgram(const QTemporaryDir& dir, const LocalService& service)
{
    // The list and the settings are written beside the copied program, under its own base name, so
    // the run does not depend on an installed configuration.
    const QString program = dir.filePath("program/wordloom");
    QDir().mkpath(dir.filePath("program"));
    // The empty string is what ProgramAndTree::isValid looks for.
    if (!QFile::copy(QStringLiteral(WORDLOOM_PROGRAM), program))
        return {};
    WriteBytes(dir.filePath("program/wordloom.lang"),
        "de;German;Deutsch\nfr;French;Français\nnl;Dutch;Nederlands\npl;Polish;polski\n");
    // The memory file is placed in the temporary folder too, so what one test's fills remember
    // cannot reach another test.
    WriteBytes(dir.filePath("program/wordloom.ini"),
        service.iniSection() + "[memory]\nfile=" + dir.filePath("memory.sqlite").toUtf8() + "\n");
    return program;
}

QString MakeFourLanguageTree(const QString& root, int directories)
{
    QDir().mkpath(root);
    CollectionShape shape;
    shape.directories = directories;
    // English plus the four languages that CopyProgram writes into the program's list; change the
    // two together.
    shape.languages = { "en", "de", "fr", "nl", "pl" };
    shape.distinctNames = 60;
    GenerateCollection(root, shape);
    return root;
}

QProcessEnvironment OwnEnvironment(const QTemporaryDir& dir)
{
    // Starts from the caller's environment, so that the program still finds its libraries, and
    // then moves the home and XDG folders into the temporary one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
             "XDG_STATE_HOME", "XDG_RUNTIME_DIR" })
        env.insert(name, dir.filePath(QStringLiteral("home/") + name));
    // The tests look for English messages. LC_ALL would win over LANG, so it is taken out.
    env.insert("LANG", "C");
    env.remove("LC_ALL");
    return env;
}

// The real program in a temporary folder, a local service that answers each text after
// `answerMs`, and a generated tree of `directories` folders for it to fill.
struct ProgramAndTree {
    LocalService service;
    QTemporaryDir dir;
    QString program;
    QString root;
    QMap<QString, QByteArray> before; // the tree's bytes before any fill
    QProcessEnvironment env;

    ProgramAndTree(int answerMs, int directories)
    {
        // The order matters: the settings need the running service, and the snapshot needs the
        // finished tree. Nothing is filled here, so `before` holds the untouched bytes.
        service.translateEcho(answerMs);
        program = CopyProgram(dir, service);
        root = MakeFourLanguageTree(dir.filePath("tree"), directories);
        before = Snapshot(root);
        env = OwnEnvironment(dir);
    }
    // Tests check this first, as `program` is empty when the copy failed.
    bool isValid() const { return service.isValid() && !program.isEmpty(); }
};

QStringList TemporaryFiles(const QString& root)
{
    QStringList found;
    // The prefix begins with a dot, so without QDir::Hidden the search would find nothing and the
    // checks for an empty list would pass whatever was left behind.
    QDirIterator it(root, { TemporaryFilePrefix() + '*' }, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// The first three are reached through the whole fill command in fillFaults; the last four are
// single calls made by WriteOnce.
enum class Writer { Collection, Journal, Report, MemoryExport, Settings, LanguageList, Names };
enum class Fault { FullDisk, ReadOnlyFile, ReadOnlyFolder };

// Old bytes small, new ones large: under a file-size limit only the new ones fail.
const QByteArray kOld = "old bytes\n";

// Writes what the writer writes into `path`, whose old bytes are kOld, with the fault made
// just before; the failure, if any.
std::optional<Failure> WriteOnce(
    Writer writer, const QString& path, const QString& work, const std::function<void()>& fault)
{
    // 9000 characters against the 10 bytes of kOld.
    const QString large(9000, u'x');
    switch (writer) {
    // The database lies in `work`, outside the place at fault, and is opened and filled before the
    // fault is made, so the export is the step that meets it. A failure in this preparation ends
    // the test program, as it must not pass for the failure under test.
    case Writer::MemoryExport: {
        TranslationMemory memory;
        if (!memory.open(QDir(work).filePath("memory.sqlite")))
            qFatal("no memory");
        memory.storeMany({ { "en", "Relays", "de", large, MemoryOrigin::Reviewed, {}, {} } });
        fault();
        const Result<int> exported = memory.exportReviewedTsv(path);
        return exported.ok() ? std::nullopt : std::optional<Failure>(exported.failure());
    }
    // The load has to come before the fault as well, so that the failure returned is the one from
    // save().
    case Writer::Settings: {
        IniFile ini;
        if (!ini.load(path) || !ini.setValue("qet_cad", "elements", large))
            qFatal("no settings");
        fault();
        const Result<void> saved = ini.save(path);
        return saved.ok() ? std::nullopt : std::optional<Failure>(saved.failure());
    }
    case Writer::LanguageList: {
        fault();
        const Result<void> saved = WriteLanguageFile(path, { { "de", large, "Deutsch" } });
        return saved.ok() ? std::nullopt : std::optional<Failure>(saved.failure());
    }
    case Writer::Names: {
        fault();
        const Result<void> saved = WriteWholeFile(path, large.toUtf8());
        return saved.ok() ? std::nullopt : std::optional<Failure>(saved.failure());
    }
    // Collection, Journal and Report have no single call to make here; a row that names one of
    // them is a mistake in the test's table.
    default:
        qFatal("not a single-file writer");
    }
    return std::nullopt;
}

} // namespace

// QTest columns store their values as QVariant, which needs these enums known as metatypes. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestDataSafety : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void faultKeepsOldBytes_data();
    void faultKeepsOldBytes();
    void fillFaults_data();
    void fillFaults();
    void resumedFillIsOneUndo_data();
    void resumedFillIsOneUndo();
    void leftoversRemoved();
    void killedFillsUndoneWhole();
    void interruptedFillEndsAtOnce_data();
    void interruptedFillEndsAtOnce();
    void linkWrittenThrough();
    void batchKeepsOldBytes_data();
    void batchKeepsOldBytes();
};

void TestDataSafety::faultKeepsOldBytes_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Fault>("fault");
    const struct {
        const char* name;
        Writer writer;
    } writers[] = {
        { "memory export", Writer::MemoryExport },
        { "wordloom.ini", Writer::Settings },
        { "wordloom.lang", Writer::LanguageList },
        { "qet_directory", Writer::Names },
    };
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {
        { "full disk", Fault::FullDisk },
        { "read-only file", Fault::ReadOnlyFile },
        { "read-only folder", Fault::ReadOnlyFolder },
    };
    // Four writers by three faults make twelve rows, with names such as "wordloom.ini, full disk".
    // addRow formats its name, which newRow does not.
    for (const auto& writer : writers) {
        for (const auto& fault : faults)
            QTest::addRow("%s, %s", writer.name, fault.name) << writer.writer << fault.fault;
    }
}

// Every writer, on every fault: the old bytes stay, nothing is left beside them, and the
// failure carries the system's reason.
void TestDataSafety::faultKeepsOldBytes()
{
    QFETCH(Writer, writer);
    QFETCH(Fault, fault);
    QTemporaryDir dir;
    const QString folder = dir.filePath("place");
    const QString path = QDir(folder).filePath("file");
    std::unique_ptr<FullDisk> disk;
    // The disk comes before the folder's content, since the old bytes have to lie on it.
    if (fault == Fault::FullDisk)
        disk = std::make_unique<FullDisk>(folder, 1024);
    QDir().mkpath(folder);
    WriteBytes(path, kOld);
    // Declared outside the lambda, so the protection lasts beyond it and covers the write that
    // follows.
    std::unique_ptr<ReadOnlyFile> protectedFile;
    std::unique_ptr<ReadOnlyFolder> protectedFolder;
    const std::optional<Failure> failure = WriteOnce(writer, path, dir.path(), [&] {
        switch (fault) {
        case Fault::FullDisk:
            disk->fill();
            break;
        case Fault::ReadOnlyFile:
            protectedFile = std::make_unique<ReadOnlyFile>(path);
            break;
        case Fault::ReadOnlyFolder:
            protectedFolder = std::make_unique<ReadOnlyFolder>(folder);
            break;
        }
    });
    // Some systems and users can write to a folder marked read-only. The write then succeeds and
    // proves nothing, so the row is skipped before the failure is asked for.
    if (protectedFolder && !protectedFolder->effective())
        QSKIP("this file system lets the folder be written");
    protectedFile.reset();
    protectedFolder.reset();
    // Has to come before the lines that read `failure`: on an empty optional the macro leaves the
    // function here. The message tells how the full disk was made.
    QVERIFY2(failure, disk ? qPrintable(disk->how()) : "");
    QCOMPARE(failure->kind, Failure::Kind::Unwritable);
    QVERIFY2(!failure->detail.isEmpty(), qPrintable(failure->detail));
    QCOMPARE(ReadBytes(path), kOld);
    QCOMPARE(TemporaryFiles(folder), QStringList());
}

void TestDataSafety::fillFaults_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // %1: the file or folder at fault

    // Both %1 are replaced by the same path, as arg() fills each place that carries the lowest
    // number. Messages that end in a colon and a space leave off the system's reason, which
    // differs between systems.
    QTest::newRow("collection, full disk")
        << Writer::Collection << Fault::FullDisk << int(kExitSomeFailed)
        << "%1: not written: %1: cannot be written: ";
    QTest::newRow("collection, read-only file")
        << Writer::Collection << Fault::ReadOnlyFile << int(kExitSomeFailed)
        << "%1: not written: %1: cannot be written: the file is write-protected";
    QTest::newRow("collection, read-only folder")
        << Writer::Collection << Fault::ReadOnlyFolder << int(kExitSomeFailed)
        << "%1: not written: %1: cannot be written: ";
    // No %1 here, so fillFaults uses the text as it stands. It starts at the semicolon because the
    // reason before it varies.
    QTest::newRow("journal, full disk")
        << Writer::Journal << Fault::FullDisk << int(kExitUsage)
        << "; no file was written, as the old bytes could not be kept";
    QTest::newRow("journal, read-only folder")
        << Writer::Journal << Fault::ReadOnlyFolder << int(kExitUsage)
        << "the journal folder cannot be made; no file was written";
    QTest::newRow("report, full disk") << Writer::Report << Fault::FullDisk << int(kExitUsage)
                                       << "wordloom: %1: the report cannot be written: ";
    QTest::newRow("report, read-only file")
        << Writer::Report << Fault::ReadOnlyFile << int(kExitUsage)
        << "wordloom: %1: the report cannot be written: the file is write-protected";
    QTest::newRow("report, read-only folder")
        << Writer::Report << Fault::ReadOnlyFolder << int(kExitUsage)
        << "wordloom: %1: the report cannot be written: ";
}

// The fill's own writers on every fault: the message, the exit status, the collection's old
// bytes, and an undo that gives back whatever was written.
void TestDataSafety::fillFaults()
{
    QFETCH(Writer, writer);
    QFETCH(Fault, fault);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    Filler filler;
    QString place; // the folder at fault
    QString root = dir.filePath("tree");
    // Just one place is at fault in each row. For Collection the tree moves onto it and the
    // journal stays outside; for the others the tree stays outside.
    switch (writer) {
    case Writer::Collection:
        place = dir.filePath("disk");
        root = QDir(place).filePath("tree");
        filler.journal = dir.filePath("journal");
        break;
    case Writer::Journal:
        place = dir.filePath("journal");
        // One level below the place at fault, so a read-only `place` stops the journal folder from
        // being made at all.
        filler.journal = QDir(place).filePath("fills");
        break;
    default:
        place = dir.filePath("reports");
        filler.journal = dir.filePath("journal");
        break;
    }
    std::unique_ptr<FullDisk> disk;
    if (fault == Fault::FullDisk) {
        // Under a file-size limit the journal, the largest file, would fail first.
        if (writer != Writer::Journal && ::geteuid() != 0)
            QSKIP("a full disk beside a working journal needs a tmpfs, so root");
        disk = std::make_unique<FullDisk>(place, 600);
    }
    // Follows the making of the disk, because in the Collection rows the tree has to lie on it.
    MakeTree(root);
    QDir().mkpath(place);
    const QMap<QString, QByteArray> before = Snapshot(root);
    const QString report = QDir(dir.filePath("reports")).filePath("report.csv");
    // Written in every row, since --report is always passed. In the Report rows these old bytes
    // must survive.
    WriteBytes(report, kOld);
    // The file or folder the message should name. For a read-only collection folder that is still
    // the file inside 20_logic, though the folder is what gets protected.
    const QString atFault = writer == Writer::Collection
        ? root + "/20_logic/qet_directory"
        : (writer == Writer::Report ? report : place);
    std::unique_ptr<ReadOnlyFile> protectedFile;
    std::unique_ptr<ReadOnlyFolder> protectedFolder;
    switch (fault) {
    case Fault::FullDisk:
        disk->fill();
        break;
    case Fault::ReadOnlyFile:
        protectedFile = std::make_unique<ReadOnlyFile>(atFault);
        break;
    case Fault::ReadOnlyFolder:
        protectedFolder = std::make_unique<ReadOnlyFolder>(
            writer == Writer::Collection ? root + "/20_logic" : place);
        if (!protectedFolder->effective())
            QSKIP("this file system lets the folder be written");
        break;
    }
    const Output filled = filler.run({ "--no-memory", "--report", report, root });
    // On a full disk no file of the tree can be written, so the check looks for the message about
    // 10_electric. With a protected file or folder, 20_logic alone fails and the others are
    // written.
    const bool fullCollection = writer == Writer::Collection && fault == Fault::FullDisk;
    protectedFile.reset();
    protectedFolder.reset();
    QVERIFY2(filled.status == status, qPrintable(Why(filled)));
    const QString named = fullCollection ? root + "/10_electric/qet_directory" : atFault;
    // Tested for %1 first, since arg() on a text without a place marker prints a warning.
    QVERIFY2(filled.err.contains(message.contains("%1") ? message.arg(named) : message),
        qPrintable(Why(filled)));
    if (writer == Writer::Report)
        QCOMPARE(ReadBytes(report), kOld);
    // A journal that cannot be kept stops the fill before it writes. A report that cannot be
    // written does not: the collection has changed by then, though the exit status is kExitUsage.
    if (writer == Writer::Journal || fullCollection)
        QCOMPARE(Snapshot(root), before);
    else
        QVERIFY(Snapshot(root) != before);
    QCOMPARE(TemporaryFiles(root), QStringList());

    // What was written, the journal gives back.
    const Output undone = filler.run({ "--undo" });
    // Without a journal there is nothing to take back. The full collection disk still expects
    // kExitOk, although no file changed. The disk is still full at this point, while the other two
    // faults have been lifted.
    if (writer == Writer::Journal)
        QVERIFY2(undone.err.contains("No fill to undo."), qPrintable(Why(undone)));
    else
        QVERIFY2(undone.status == kExitOk, qPrintable(Why(undone)));
    QCOMPARE(Snapshot(root), before);
}

void TestDataSafety::resumedFillIsOneUndo_data()
{
    QTest::addColumn<QList<int>>("refusals"); // per run, answers before the refusal; -1 none
    QTest::addColumn<int>("undone"); // runs the undo takes back: all of them, or the last

    QTest::newRow("refused once, resumed") << QList<int> { 1, -1 } << 2;
    QTest::newRow("refused twice, resumed") << QList<int> { 1, 1, -1 } << 3;
    QTest::newRow("finished, then another fill") << QList<int> { -1, -1 } << 1;
}

// Runs cut short and the run that finishes them are one fill: undo gives back the bytes from
// before the first. A fill that finished is a fill of its own.
void TestDataSafety::resumedFillIsOneUndo()
{
    QFETCH(QList<int>, refusals);
    QFETCH(int, undone);
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    Filler filler;
    filler.journal = dir.filePath("journal");
    filler.memory = dir.filePath("memory.sqlite");
    // Index 0 is the tree at the start, and the loop adds one state just before each run, so run r
    // started from states.at(r + 1).
    QList<QMap<QString, QByteArray>> states { Snapshot(root) };
    for (int run = 0; run < refusals.size(); ++run) {
        // The script is set anew for each run: a count from 0 up refuses after that many answers,
        // and -1 answers everything.
        filler.translator.clear();
        if (refusals.at(run) >= 0)
            filler.translator.refuseAfter(refusals.at(run));
        else
            filler.translator.answerAll();
        // A finished fill, then a new name for another: the second fill has work to do.
        if (run > 0 && refusals.at(run - 1) < 0)
            WriteBytes(root + "/50_relays/qet_directory",
                "<qet-directory>\n    <names>\n        <name lang=\"en\">Safety relays</name>\n"
                "    </names>\n</qet-directory>\n");
        // Taken after the new name is written, so that name belongs to the state the undo must
        // give back.
        states.append(Snapshot(root));
        const Output filled = filler.run({ root });
        QVERIFY2(filled.status == (refusals.at(run) >= 0 ? kExitRefused : kExitOk),
            qPrintable(Why(filled)));
        // Even a refused run has to write something; otherwise an undo over several runs would
        // prove no more than an undo of one.
        QVERIFY2(Snapshot(root) != states.last(), qPrintable(Why(filled)));
    }
    const Output undo = filler.run({ "--undo" });
    QVERIFY2(undo.status == kExitOk, qPrintable(Why(undo)));
    // For refusals { 1, 1, -1 } and 3 undone the index is 3 - 3 + 1 = 1, the state before the
    // first run. For { -1, -1 } and 1 undone it is 2 - 1 + 1 = 2, the state before the second.
    QCOMPARE(Snapshot(root), states.at(refusals.size() - undone + 1));
}

// A killed run's temporary files go at the next fill; other hidden files, and one a running
// writer still holds, stay.
void TestDataSafety::leftoversRemoved()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QString left = root + "/20_logic/.wordloom-Ab12Cd";
    const QString held = root + "/40_best/.wordloom-Zz99Yy";
    // Shares the prefix but has seven characters after it where the other two have six, so the
    // prefix alone must not be enough for removal.
    const QString other = root + "/20_logic/.wordloom-notours";
    WriteBytes(left, "half");
    WriteBytes(held, "being written");
    WriteBytes(other, "someone else's");
    QFile holder(held);
    QVERIFY(holder.open(QIODevice::ReadOnly));
    // flock() locks belong to the open file, not to the process, so the fill meets this lock even
    // though it runs in the same process. LOCK_NB makes a failure show at once instead of waiting.
    QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    Filler filler;
    filler.journal = dir.filePath("journal");
    const Output filled = filler.run({ "--no-memory", root });
    QVERIFY2(filled.status == kExitOk, qPrintable(Why(filled)));
    QVERIFY(!QFile::exists(left));
    QVERIFY(QFile::exists(held));
    QVERIFY(QFile::exists(other));
    holder.close();
    // Closing the file gave up the lock, so the held file can go now. The count is 1 because
    // `left` went with the fill and `other` does not count.
    QCOMPARE(RemoveLeftoverTemporaryFiles(root, true), 1);
    QVERIFY(!QFile::exists(held));
}

// The real program, killed at random moments while it fills a tree, resumed each time: one
// undo gives back every byte, and no temporary file is left.
void TestDataSafety::killedFillsUndoneWhole()
{
    const ProgramAndTree p(3, 400);
    QVERIFY(p.isValid());
    const QString& program = p.program;
    const QString& root = p.root;
    const QMap<QString, QByteArray>& before = p.before;
    const QProcessEnvironment& env = p.env;
    // A failed run prints its seed; setting the variable to it repeats the same delays, though not
    // the exact moments within the program.
    const quint32 seed = qEnvironmentVariableIsSet("WORDLOOM_KILL_SEED")
        ? quint32(qEnvironmentVariableIntValue("WORDLOOM_KILL_SEED"))
        : 20261221u;
    QRandomGenerator random(seed);
    const QString why = QStringLiteral("seed %1 (WORDLOOM_KILL_SEED)").arg(seed);

    int killed = 0;
    for (int round = 0; round < 8; ++round) {
        QProcess fill;
        fill.setProcessEnvironment(env);
        fill.start(program, { "fill", root });
        QVERIFY2(fill.waitForStarted(), qPrintable(why));
        // Half the rounds die at a random moment, half once they have begun to write files:
        // the second "writing: 0 of" starts the writes, after the bytes are worked out.
        const bool whileWriting = round % 2 == 1;
        // In the writing rounds this is 0 to 79 ms counted from the start of the writes, in the
        // others 20 to 399 ms counted from the start of the program.
        const int delay = whileWriting ? random.bounded(80) : random.bounded(20, 400);
        QByteArray err;
        QElapsedTimer clock;
        clock.start();
        // Polls in steps of 5 ms and gathers the error output, as the text looked for may arrive
        // in pieces. The 20 s bound ends the wait if it does not come.
        while (fill.state() == QProcess::Running && clock.elapsed() < 20000) {
            fill.waitForReadyRead(5);
            err += fill.readAllStandardError();
            if (whileWriting ? err.count("writing: 0 of") >= 2 : clock.elapsed() >= delay)
                break;
        }
        if (whileWriting && delay > 0)
            QTest::qWait(delay);
        if (fill.state() == QProcess::Running) {
            // On Unix this sends SIGKILL, which cannot be caught, so the program has no chance to
            // tidy up. A run that finished before this point is not counted.
            fill.kill();
            ++killed;
        }
        // The killed process has to be gone before the next round starts on the same tree. The
        // state is asked first because waitForFinished() returns false for a process that has
        // already ended.
        QVERIFY2(
            fill.state() == QProcess::NotRunning || fill.waitForFinished(20000), qPrintable(why));
    }
    // If each run had finished in time, the test would say nothing about kills.
    QVERIFY2(killed > 0, qPrintable(why));

    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        process.waitForFinished(60000);
        // A crash gives -1, so it cannot be taken for one of the program's own exit codes.
        return Output { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    };
    const Output finished = run({ "fill", root });
    QVERIFY2(finished.status == kExitOk, qPrintable(why + '\n' + Why(finished)));
    QVERIFY2(Snapshot(root) != before, qPrintable(why));
    // A single undo for up to eight cut-off runs and the one that finished them.
    const Output undone = run({ "fill", "--undo" });
    QVERIFY2(undone.status == kExitOk, qPrintable(why + '\n' + Why(undone)));
    QVERIFY2(Snapshot(root) == before, qPrintable(why + '\n' + Why(undone)));
    QVERIFY2(TemporaryFiles(root).isEmpty(), qPrintable(why));
}

// Ctrl+C ends the requests under way at once, not when they would have ended, and the fill
// still writes nothing.
void TestDataSafety::interruptedFillEndsAtOnce_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("jobs");
    QTest::newRow("Ctrl+C, one request at a time") << int(SIGINT) << 1;
    QTest::newRow("Ctrl+C, four in flight") << int(SIGINT) << 4;
    QTest::newRow("a stop from the system") << int(SIGTERM) << 4;
}

void TestDataSafety::interruptedFillEndsAtOnce()
{
    QFETCH(int, signal);
    QFETCH(int, jobs);
    // Answers take 20 s, so a request that has arrived is still open when the signal is sent.
    ProgramAndTree p(20000, 20);
    QVERIFY(p.isValid());
    QProcess fill;
    fill.setProcessEnvironment(p.env);
    fill.start(p.program, { "fill", "--jobs", QString::number(jobs), p.root });
    QVERIFY(fill.waitForStarted());
    // Waits until the service has seen a request; a signal sent earlier could hit the program
    // while it is still starting.
    QTRY_VERIFY_WITH_TIMEOUT(!p.service.service().requests().isEmpty(), 10000);
    QElapsedTimer clock;
    clock.start();
    // QProcess::terminate() would send SIGTERM alone, and the rows need SIGINT too.
    QCOMPARE(::kill(pid_t(fill.processId()), signal), 0);
    // Waits longer than the 5 s allowed below, so a slow end is reported with its time, yet less
    // than the 20 s of an answer.
    QVERIFY(fill.waitForFinished(15000));
    // The service would have answered after 20 s.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    const QString err = QString::fromUtf8(fill.readAllStandardError());
    // The program has to handle the signal and leave by itself; death by the signal would show as
    // a crash.
    QCOMPARE(fill.exitStatus(), QProcess::NormalExit);
    QVERIFY2(fill.exitCode() == kExitSomeFailed, qPrintable(err));
    QVERIFY2(err.contains("cancelled; nothing was written"), qPrintable(err));
    QCOMPARE(Snapshot(p.root), p.before);
}

// A link is written through to its file, and stays a link.
void TestDataSafety::linkWrittenThrough()
{
    QTemporaryDir dir;
    WriteBytes(dir.filePath("real"), kOld);
    QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
    // Renaming a new file over this path would put a plain file in place of the link and leave the
    // old bytes in `real`, which the two checks below would show.
    QVERIFY(WriteWholeFile(dir.filePath("link"), "new\n"));
    QVERIFY(QFileInfo(dir.filePath("link")).isSymLink());
    QCOMPARE(ReadBytes(dir.filePath("real")), QByteArray("new\n"));
}

void TestDataSafety::batchKeepsOldBytes_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QList<bool>>("written"); // per file of three; the second is at fault
    // Only the middle file is protected, so the files before and after it show that one failure
    // does not stop the batch.
    QTest::newRow("read-only file") << Fault::ReadOnlyFile << QList<bool> { true, false, true };
    QTest::newRow("full disk") << Fault::FullDisk << QList<bool> { false, false, false };
}

// Many files written with their syncs shared: each that fails keeps its old bytes, the others
// are written, and nothing is left beside them.
void TestDataSafety::batchKeepsOldBytes()
{
    QFETCH(Fault, fault);
    QFETCH(QList<bool>, written);
    if (fault == Fault::FullDisk && ::geteuid() != 0)
        QSKIP("a full disk for every file of the batch needs a tmpfs, so root");
    QTemporaryDir dir;
    const QString folder = dir.filePath("place");
    std::unique_ptr<FullDisk> disk;
    if (fault == Fault::FullDisk)
        disk = std::make_unique<FullDisk>(folder, 0);
    QList<FileWrite> files;
    for (int i = 0; i < 3; ++i) {
        // Each file has a folder of its own, f0 to f2. The old bytes go in before the disk is
        // filled, while there is still room for them.
        const QString path = QDir(folder).filePath(QString("f%1/qet_directory").arg(i));
        WriteBytes(path, kOld);
        files.append({ path, QByteArray(9000, 'n') });
    }
    std::unique_ptr<ReadOnlyFile> protectedFile;
    if (fault == Fault::FullDisk)
        disk->fill();
    else
        protectedFile = std::make_unique<ReadOnlyFile>(files.at(1).path);
    const QList<Result<void>> results = WriteWholeFiles(files);
    protectedFile.reset();
    // Results are matched to files by position, so the sizes have to agree before the loop uses
    // at(i).
    QCOMPARE(results.size(), files.size());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(results.at(i).ok(), written.at(i));
        QCOMPARE(ReadBytes(files.at(i).path), written.at(i) ? files.at(i).bytes : kOld);
    }
    QCOMPARE(TemporaryFiles(folder), QStringList());
}

// Makes a QCoreApplication without a display, which is enough here, as no test opens a window.
QTEST_GUILESS_MAIN(TestDataSafety)
#include "tst_data_safety.moc"
