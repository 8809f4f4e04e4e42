/*
 * Runs the check and fill commands, and the scan, plan, propose, write and undo steps beneath
 * them, on throwaway trees with a scripted translator standing in for the web service. A typical
 * test builds a tree, takes a snapshot of its bytes, fills it through `Filler` (the command) or
 * `EngineFill` (the steps, with chosen limits), then compares messages, exit status, files and the
 * requests the translator recorded. The memory and the journal live beside the tree, so a later
 * run in the same test can resume or undo an earlier one. Figures such as 9 files, 40 names and 34
 * pairs follow from `MakeTree` and `kTargets`, and change with them.
 */
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/fill_command.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/names_file.h"
#include "domain/qet/names_merge.h"
#include "domain/qet/qet_directory_writer.h"
#include "domain/services/azure/azure_service.h"
#include "domain/settings/keep_list.h"
#include "support/collection_benchmark.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"
#include "support/scripted_translator.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Kind = ScriptedTranslator::Kind;

// The data tables carry these two types as columns, and QTest::addColumn and QFETCH pass them
// through Qt's meta-type system. The macro specialises a Qt template, so it has to stand outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(ScriptedTranslator::Kind)
Q_DECLARE_METATYPE(qet::RequestLimits)

namespace {

// WORDLOOM_FIXTURES has to be defined by the build as a quoted string, because QStringLiteral
// accepts nothing but a literal.
const QString kFixtures = QStringLiteral(WORDLOOM_FIXTURES);
// The codes stay in alphabetical order: `fillWritesOnlyNames` walks this list to collect what a
// file lacked and compares that with the sorted result of `AddedCodes`. English is left out
// because it is the source.
const QStringList kTargets { "de", "fr", "ja", "nl", "pl", "sk", "uk" };

// A small collection: real folders and elements of QElectroTech's, and a few written for the
// tests: two folders share a text, one behind a sort prefix, with a comma and quotes in it.
void MakeTree(const QString& root)
{
    // Copies raw bytes from a path below the fixtures to a path below `root`, so CRLF line ends,
    // tabs and a byte order mark reach the tree as they are. Nothing here makes folders first;
    // `WriteBytes` is relied on for that.
    const auto copy = [&](const QString& fixture, const QString& to) {
        WriteBytes(QDir(root).filePath(to), ReadBytes(kFixtures + u'/' + fixture));
    };
    // The tree gets 12 files in all. A full fill changes 9 of them, skips 2 that have no English
    // name, and finds nothing to add in the remaining one.
    copy("qet_directory/10_electric__qet_directory", "10_electric/qet_directory");
    copy("elmt/corner.elmt", "10_electric/corner.elmt");
    copy("elmt/terre.elmt", "10_electric/terre.elmt");
    // Its English name is "flowcharts", with German and French present and Slovak and Ukrainian
    // lacking. Several tests below look for exactly these names.
    copy("qet_directory/20_logic__2020_flow_chart__qet_directory", "20_logic/qet_directory");
    copy("elmt/crlf.elmt", "20_logic/crlf.elmt");
    // Its names one a line, not in code order.
    WriteBytes(QDir(root).filePath("20_logic/fuse.elmt"),
        ReadBytes(kFixtures + "/elmt/one_line.elmt")
            .replace("<names><name lang=\"en\">Fuse</name><name lang=\"de\">Sicherung</name>",
                "<names>\n        <name lang=\"en\">Fuse</name>\n"
                "        <name lang=\"de\">Sicherung</name>\n    "));
    copy("elmt/tabs_bom.elmt", "20_logic/tabs_bom.elmt");
    copy("qet_directory/10_electric__20_manufacturers_articles__siemens__80_building_management__"
         "qet_directory",
        "30_building/qet_directory");
    // This element and the folder 40_best have no name in "en", so the fill has no source text for
    // them and reports both as skipped.
    copy("elmt/odd_indent.elmt", "30_building/odd_indent.elmt");
    copy("qet_directory/10_electric__20_manufacturers_articles__best__qet_directory",
        "40_best/qet_directory");
    // This folder lacks 6 of the 7 targets, French being there, and the one inside it lacks all 7.
    // Once the prefix "20_" is split off they share one text, so the 6 common targets are asked
    // for once: 40 lacking names come down to 34 pairs of text and target.
    WriteBytes(QDir(root).filePath("50_relays/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\">20_Relays, \"safety\"</name>\n"
        "        <name lang=\"fr\">20_Relais de sécurité</name>\n    </names>\n"
        "</qet-directory>\n");
    // Without any translation of its own, this folder makes the shared text lack French too, which
    // the folder above it already has.
    WriteBytes(QDir(root).filePath("50_relays/60_more/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Relays, \"safety\"</name>\n"
        "    </names>\n</qet-directory>\n");
}

using Output = CommandOutput;

// Runs the check command in this process. `list` plays the configured languages that count as
// missing when no `--to` is given, which is where the "of 5" in the expected messages comes from.
Output Check(
    const QStringList& arguments, const QStringList& list = { "de", "en", "fr", "nl", "pl" })
{
    Output output;
    // A QTextStream opened on a QString appends to it directly, so both strings are complete when
    // `output` is returned, without a flush.
    QTextStream out(&output.out);
    QTextStream err(&output.err);
    // `ParseValid` takes the command name as the first argument, as it would stand on a command
    // line. The empty second member means that no settings file is named.
    output.status
        = RunCheck(ParseValid(QStringList { "check" } + arguments), { list, {} }, out, err);
    return output;
}

// The fill command, with the memory and journal in `work`.
struct Filler {
    // Runs of the same `Filler` share this folder. That is how a second run finds answers in the
    // memory, and how `--undo` finds the fill to take back.
    QString work;
    // Records requests across runs until `clear()` is called, so a test can compare totals before
    // and after a further run.
    ScriptedTranslator translator;
    // Counts calls of the factory, the failing ones included. Zero after a run shows that the
    // memory alone was enough.
    int servicesMade = 0;
    // When set, the factory gives this failure in place of a service, as with a key that was not
    // entered.
    std::optional<Failure> noService;
    // Holds texts in the folded form that `ReadKeepFile` returns, lower case and without blanks at
    // the ends.
    QSet<QString> keep;
    // Chooses how progress is shown: false gives plain lines, true a bar redrawn in place.
    bool terminal = false;

    Filler(const QString& folder, Kind kind)
        : work(folder)
        , translator(kind)
    {
    }

    // Builds a fresh setup from the fields as they are now, so a test may change them between
    // runs, or adjust the returned setup as `fillUsage` does. The factory inside holds `this`: the
    // `Filler` must outlive the setup and stay where it is.
    FillSetup setup()
    {
        FillSetup setup;
        setup.listCodes = kTargets;
        setup.memoryPath = QDir(work).filePath("memory.sqlite");
        setup.journalFolder = QDir(work).filePath("journal");
        setup.terminal = terminal;
        setup.keep = keep;
        // The fill calls this when it needs a service, not up front, which is what lets
        // `noServiceNeededOrBadKey` expect that none is made.
        setup.makeService = [this](const QString&) -> Result<std::unique_ptr<TranslationService>> {
            // The count goes up before the failure is looked at, so a refused attempt is counted
            // as well.
            ++servicesMade;
            if (noService)
                return *noService;
            return translator.makeService();
        };
        return setup;
    }

    Output run(const QStringList& arguments) { return RunFillCommand(arguments, setup()); }
};

// The engine's steps as the fill command takes them, with limits of the test's choosing.
qet::ProposalRun EngineFill(const QString& root, ScriptedTranslator& translator,
    TranslationMemory& memory, const qet::RequestLimits& limits, const QString& journal,
    bool write = true)
{
    // Elements are off by default and would be left out of the scan. `languages` holds the codes
    // whose absence the scan notes for each file.
    qet::ScanOptions options;
    options.elements = true;
    options.languages = kTargets;
    const qet::FillPlan plan
        = qet::PlanFill(qet::ScanCollection({ root }, options), "en", kTargets);
    // `ProposeNames` gets a plain pointer, so the service has to stay alive here until the call is
    // over.
    const std::unique_ptr<TranslationService> service = translator.makeService();
    // Answers enter `memory` during this call, before any file is touched. A run that ends here
    // has therefore lost nothing it was given.
    qet::ProposalRun run = qet::ProposeNames(plan, &memory, service.get(), limits);
    // The journal folder is what a later undo reads, so the caller passes the same one for runs
    // that belong together.
    qet::WriteOptions writeOptions;
    writeOptions.journalFolder = journal;
    // With `write` false the run ends as if it had died between the last answer and the first
    // file: the memory is filled and the tree is unchanged.
    if (write)
        qet::WriteProposals(run.proposals, writeOptions);
    return run;
}

// Skipping empty parts drops the piece after the final line end, so "a\nb\n" gives two entries.
// Blank lines in the middle vanish as well and are not compared.
QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// The lines, each with its line end.
QByteArrayList LinesOf(const QByteArray& bytes)
{
    QByteArrayList lines;
    // Cuts after each '\n', so a '\r' before it stays with its line. "a\r\nb" gives "a\r\n" and
    // "b", a last line without an end is kept, and empty input gives an empty list.
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', at);
        // One past the '\n' takes it into this line. Without a further '\n' the rest of the bytes
        // is the last line, and the loop ends.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines.append(bytes.mid(at, next - at));
        at = next;
    }
    return lines;
}

// The lines of `now` that `old` lacks, when `old` is `now` with only lines taken out: what a
// line diff shows as added, with nothing deleted.
std::optional<QByteArrayList> AddedLines(const QByteArray& old, const QByteArray& now)
{
    // Both texts are walked once, with `kept` pointing at the next old line still to be found. Old
    // A, C against new A, B, C keeps A, adds B and keeps C.
    const QByteArrayList before = LinesOf(old);
    QByteArrayList added;
    qsizetype kept = 0;
    for (const QByteArray& line : LinesOf(now)) {
        // Taking the first match is enough: if the old lines stand in the new text in order at
        // all, this finds them. With a repeated line, the earlier copy counts as kept and the
        // later one as added.
        if (kept < before.size() && line == before.at(kept))
            ++kept;
        else
            added.append(line);
    }
    // An old line that was changed or removed is not met again, so `kept` stops short of the end.
    // Null is thus a different answer from an empty list, which means that nothing was added.
    if (kept < before.size())
        return std::nullopt;
    return added;
}

// The codes of added name lines, in code order; a line that is not one name gives "?".
QStringList AddedCodes(const QByteArrayList& lines)
{
    // Allows blanks or tabs before the element and either LF or CRLF after it, but demands that
    // the element fills the line. Two names on one line, or a line without its end, do not match.
    static const QRegularExpression nameLine(
        QStringLiteral("^[ \\t]*<name lang=\"([^\"]+)\">[^<]*</name>\r?\n$"));
    QStringList codes;
    for (const QByteArray& line : lines) {
        const QRegularExpressionMatch match = nameLine.match(QString::fromUtf8(line));
        // No target is called "?", so one odd line is enough to make the comparison with the
        // expected codes fail.
        codes.append(match.hasMatch() ? match.captured(1) : QStringLiteral("?"));
    }
    // Files may hold their names in another order than by code, so the order of the added lines
    // says nothing here.
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in `_data` fills the table for the
// slot of the same name. The class has no members, so tests pass nothing to one another; those
// that write do so in a QTemporaryDir of their own.
class TestCollection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void scanFindsEveryFileOnce();
    void linksOutsideAreSkipped();
    void checkAndFillAgree_data();
    void checkAndFillAgree();
    void fillWritesOnlyNames_data();
    void fillWritesOnlyNames();
    void interruptedFillResumes_data();
    void interruptedFillResumes();
    void refusedCommandResumes();
    void cancelStopsBetweenRequests();
    void fillUsage_data();
    void fillUsage();
    void writeLeavesFilesChangedMeanwhile();
    void memoryFirstAndChecks();
    void noServiceNeededOrBadKey();
    void undoRestoresEveryByte();
    void realCollectionDiffAddsNamesOnly();
    void undoLeavesLaterEdits();
    void dryRunTouchesNothing();
    void dryRunTellsWhatItWouldSend_data();
    void dryRunTellsWhatItWouldSend();
    void fixCodes_data();
    void fixCodes();
    void reportQuotesFields();
    void copiesAreNotWritten_data();
    void copiesAreNotWritten();
    void keepListIsLeftAlone();
    void checkSparesKeepList_data();
    void checkSparesKeepList();
    void azureAsksOnlyWhatIsMissing_data();
    void azureAsksOnlyWhatIsMissing();
    void figures();
};

// Paths are relative to the `check` fixtures, which `check()` makes the current folder, so they
// come back in the messages as typed. Status 0 means nothing to report, 1 that there are problems,
// and 2 that something could not be read.
void TestCollection::check_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");

    QTest::newRow("nothing to report")
        << QStringList { "clean" } << QStringList { "1 file, 0 problems, 0 missing names" }
        << QString() << 0;
    QTest::newRow("every kind of problem in one file")
        << QStringList { "problems" }
        << QStringList {
               "problems/qet_directory:3: invalid code: QElectroTech drops the code \"C\": it "
               "takes 2 characters, or 5 with '_' third; did you mean \"en\"?",
               "problems/qet_directory:5: duplicate code: the code \"de\" is also at line 4; "
               "QElectroTech uses the last one",
               "problems/qet_directory:5: blanks at the ends: \"Relais \" begins or ends with "
               "blanks",
               "problems/qet_directory:7: name equals English: \"Relays\" equals the English name",
               "problems/qet_directory:8: invalid code: \"zn\" names no language; did you mean "
               "\"zh\"?",
               "problems/qet_directory:2: missing languages: 2 of 5: nl, pl",
               "1 file, 5 problems, 2 missing names",
           }
        << QString() << 1;
    // Missing names alone do not fail a check: they are listed and counted, and the status stays
    // 0.
    QTest::newRow("missing languages alone")
        << QStringList { "missing" }
        << QStringList { "missing/qet_directory:2: missing languages: 3 of 5: fr, nl, pl",
               "1 file, 0 problems, 3 missing names" }
        << QString() << 0;
    // `--strict` turns the file's missing languages into one problem, not one for each language: 1
    // problem beside 3 missing names, and status 1.
    QTest::newRow("missing languages with --strict")
        << QStringList { "--strict", "missing" }
        << QStringList { "missing/qet_directory:2: missing languages: 3 of 5: fr, nl, pl",
               "1 file, 1 problem, 3 missing names" }
        << QString() << 1;
    // `--to` takes the place of the default five codes. The file has both German and English, so
    // even `--strict` finds nothing.
    QTest::newRow("--to narrows the languages")
        << QStringList { "--strict", "--to", "de,en", "missing" }
        << QStringList { "1 file, 0 problems, 0 missing names" } << QString() << 0;
    // Although XML 1.0 forbids the character, this is reported as a problem at its line with
    // status 1, not as an unreadable file with status 2.
    QTest::newRow("a character XML cannot carry")
        << QStringList { "--to", "de,en", "unsafe/qet_directory" }
        << QStringList { "unsafe/qet_directory:4: name not XML-safe: the file holds U+0001, which "
                         "XML 1.0 cannot carry; QElectroTech cannot read the file",
               "1 file, 1 problem, 0 missing names" }
        << QString() << 1;
    // An unreadable file still counts among the files, its reason goes to stderr, and status 2
    // results although the other path has nothing wrong.
    QTest::newRow("malformed file")
        << QStringList { "malformed", "clean" }
        << QStringList { "2 files, 0 problems, 0 missing names, 1 unreadable" }
        << QString("malformed/qet_directory, line 4: Opening and ending tag mismatch.\n") << 2;
    // A path that does not exist is treated like an unreadable file, and the check goes on with
    // the others.
    QTest::newRow("no such path") << QStringList { "clean",
        "nowhere" } << QStringList { "2 files, 0 problems, 0 missing names, 1 unreadable" }
                                  << QString("nowhere: no such file or folder\n") << 2;
    // Without `--elements`, a folder's .elmt files are passed over silently, giving 0 files and
    // status 0.
    QTest::newRow("elements left out")
        << QStringList { "elements" } << QStringList { "0 files, 0 problems, 0 missing names" }
        << QString() << 0;
    QTest::newRow("elements with --elements")
        << QStringList { "--elements", "--to", "de,en,fr", "elements" }
        << QStringList {
               "elements/relay.elmt:4: blanks at the ends: \" Relais\" begins or ends with blanks",
               "elements/relay.elmt:3: missing languages: 1 of 3: fr",
               "1 file, 1 problem, 1 missing name",
           }
        << QString() << 1;
    // A path named on the command line is read even without `--elements`; the option governs what
    // is picked up inside folders.
    QTest::newRow("an element named on its own")
        << QStringList { "--to", "de,en", "elements/relay.elmt" }
        << QStringList {
               "elements/relay.elmt:4: blanks at the ends: \" Relais\" begins or ends with blanks",
               "1 file, 1 problem, 0 missing names",
           }
        << QString() << 1;
}

void TestCollection::check()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, status);

    // The current folder belongs to the whole process, so it is kept here and put back below.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(kFixtures + "/check"));
    const Output output = Check(arguments);
    // Put back before the comparisons: a failing QCOMPARE returns from the function at once and
    // would leave later tests in the fixtures folder.
    QDir::setCurrent(before);
    QCOMPARE(Lines(output.out), out);
    QCOMPARE(output.err, err);
    QCOMPARE(output.status, status);
}

void TestCollection::scanFindsEveryFileOnce()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    // German is absent on purpose, so that the scan has one missing and one present language to
    // tell.
    const QByteArray names = "<qet-directory>\n    <names>\n        <name lang=\"en\">A</name>\n"
                             "    </names>\n</qet-directory>\n";
    // Written before folder a, so the expected order shows that the result is sorted by path and
    // not by creation.
    WriteBytes(root + "/b/qet_directory", names);
    WriteBytes(root + "/a/qet_directory", names);
    WriteBytes(root + "/a/x.elmt", ReadBytes(kFixtures + "/elmt/crlf.elmt"));
    WriteBytes(root + "/a/broken.elmt", "<definition>\n<names>\n</definition>\n");
    WriteBytes(root + "/.git/qet_directory", names); // hidden: left out
    WriteBytes(root + "/a/notes.txt", "not a names file");
    QVERIFY(QFile::link("..", root + "/a/up")); // a loop back to the top
    QVERIFY(QFile::link(root + "/b", root + "/c")); // a second way into b
    // The target is not created anywhere in the test, so the link exists and leads to nothing.
    QVERIFY(QFile::link(root + "/gone.elmt", root + "/a/dangling.elmt"));

    qet::ScanOptions options;
    options.languages = { "de", "en" };
    // Elements are off, so the broken element and the dangling link are not looked at. Folder b is
    // reached as b and as c, and is listed once, under its real name.
    qet::ScanResult scan = qet::ScanCollection({ root }, options);
    QStringList found;
    for (const qet::ScannedFile& file : scan.files)
        found << QDir(root).relativeFilePath(file.path);
    QCOMPARE(found, QStringList({ "a/qet_directory", "b/qet_directory" }));
    QCOMPARE(scan.files.at(0).missing, QStringList { "de" });
    QCOMPARE(scan.files.at(0).present, QStringList { "en" });

    // The second scan adds elements and several threads. The order of the result must not depend
    // on which thread finishes first.
    options.elements = true;
    options.threads = 3;
    // The element is reached through the tree and also named on its own, and still has to appear
    // once.
    scan = qet::ScanCollection({ root, root + "/a/x.elmt" }, options);
    found.clear();
    QStringList failures;
    for (const qet::ScannedFile& file : scan.files) {
        found << QDir(root).relativeFilePath(file.path);
        // Failures are gathered in path order, so the broken element comes first and the dangling
        // link second in the checks below.
        if (file.failure)
            failures << file.failure->detail;
    }
    QCOMPARE(found,
        QStringList({ "a/broken.elmt", "a/dangling.elmt", "a/qet_directory", "a/x.elmt",
            "b/qet_directory" }));
    // Unreadable files stay in the list with their failure set, so 2 of the 5 entries count here.
    QCOMPARE(scan.unreadable(), 2);
    QCOMPARE(failures.size(), 2);
    QVERIFY2(
        failures.at(0).startsWith(root + "/a/broken.elmt, line 3: "), qPrintable(failures.at(0)));
    QVERIFY2(failures.at(1).contains("the link leads nowhere"), qPrintable(failures.at(1)));
    // Index 3 is a/x.elmt in the sorted list above.
    QCOMPARE(scan.files.at(3).kind, qet::FileKind::Element);
    QCOMPARE(scan.files.at(3).present, QStringList({ "de", "en" }));
}

// A link that leads out of the tree is neither read nor written, by check or fill; one that
// stays inside is taken once.
void TestCollection::linksOutsideAreSkipped()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    const QString outside = dir.filePath("outside");
    const QByteArray names
        = "<qet-directory>\n    <names>\n        <name lang=\"en\">Relays</name>\n"
          "    </names>\n</qet-directory>\n";
    // This element has German and English, so it adds nothing to the missing names when check is
    // asked for those two.
    const QByteArray element = ReadBytes(kFixtures + "/elmt/crlf.elmt");
    WriteBytes(outside + "/qet_directory", names);
    WriteBytes(outside + "/x.elmt", element);
    WriteBytes(outside + "/sub/qet_directory", names);
    WriteBytes(root + "/qet_directory", names);
    WriteBytes(root + "/a/qet_directory", names);
    WriteBytes(root + "/a/real.elmt", element);
    // A relative target is resolved from the folder that holds the link, so this one points at its
    // neighbour and stays inside the tree.
    QVERIFY(QFile::link("real.elmt", root + "/a/twin.elmt"));
    // From tree/a, two steps up lead to the temporary folder, and so to the element in `outside`.
    QVERIFY(QFile::link("../../outside/x.elmt", root + "/a/away.elmt"));
    // Unlike the other folders of the tree, b gets no ordinary file, so it has to be made before a
    // link can be put into it.
    QVERIFY(QDir().mkpath(root + "/b"));
    // An absolute link to a single file, beside the relative ones, so that both ways of leaving
    // the tree are covered.
    QVERIFY(QFile::link(outside + "/qet_directory", root + "/b/qet_directory"));
    QVERIFY(QFile::link("../outside/sub", root + "/c"));
    // Folder a is reached a second time through d. That link stays inside, so it is not reported,
    // and the files behind it are not counted again.
    QVERIFY(QFile::link("a", root + "/d"));
    QVERIFY(QFile::link("..", root + "/e")); // the folder above, which holds the tree
    // Comparing bytes would not notice a file rewritten with the same content. An old modification
    // time does, because a write would bring it up to the present.
    const QDateTime past = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    QDirIterator it(outside, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // The time can be set only on an open file, hence the opening without reading or writing
        // anything.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> before = Snapshot(outside);
    QString skipped;
    // The four links that lead out, in the order the command reports them. For check they have to
    // be the whole of stderr, so the inner links twin.elmt and d must cause no message.
    for (const char* link : { "a/away.elmt", "b/qet_directory", "c", "e" })
        skipped += root + u'/' + link + ": skipped: symbolic link outside the folder\n";

    const Output checked = Check({ "--elements", "--to", "de,en", root });
    QCOMPARE(checked.err, skipped);
    // Three files remain: the two qet_directory files and real.elmt. The first two lack German,
    // which makes 2 missing names.
    QCOMPARE(Lines(checked.out).last(), "3 files, 0 problems, 2 missing names");
    QCOMPARE(checked.status, kExitOk);

    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    const Output filled = filler.run({ "--elements", root });
    QVERIFY2(filled.status == kExitOk, qPrintable(Why(filled)));
    // The fill also writes its progress to stderr, so each message is looked for instead of
    // comparing the whole text. `Lines` took the line ends off, and they are added again to match
    // full lines.
    for (const QString& line : Lines(skipped))
        QVERIFY2(filled.err.contains(line + u'\n'), qPrintable(filled.err));
    QVERIFY2(filled.out.contains(" in 3 files"), qPrintable(filled.out));
    QCOMPARE(Snapshot(outside), before);
    QDirIterator again(outside, QDir::Files, QDirIterator::Subdirectories);
    while (again.hasNext())
        QCOMPARE(QFileInfo(again.next()).lastModified().toUTC(), past);
    // The element behind both names got its names once, and the second name is still a link.
    QCOMPARE(ReadBytes(root + "/a/real.elmt").count("lang=\"ja\""), 1);
    // A write that replaced the path itself would have turned the link into an ordinary file.
    QCOMPARE(QFileInfo(root + "/a/twin.elmt").symLinkTarget(), root + "/a/real.elmt");
}

void TestCollection::checkAndFillAgree_data()
{
    QTest::addColumn<QString>("file"); // in the tree's folder a
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QByteArray element = ReadBytes(kFixtures + "/elmt/crlf.elmt");
    // Puts a comment of `filler` dots and the byte 0xe9 before the closing tag. That byte opens a
    // three-byte UTF-8 sequence, and the '-' after it cannot continue one, so the file is invalid
    // at a point well after its last name.
    const auto badAfterNames = [&](int filler) {
        QByteArray bytes = element;
        bytes.replace(
            "</definition>", "<!--" + QByteArray(filler, '.') + "\xe9-->\r\n</definition>");
        return bytes;
    };
    // Counts the line ends before the first occurrence of `c` and adds one. This gives the right
    // line only while the fixture itself holds no such byte earlier.
    const auto lineOf = [](const QByteArray& bytes, char c) {
        return int(bytes.left(bytes.indexOf(c)).count('\n')) + 1;
    };
    const QString dtd = "a document type declaration (<!DOCTYPE>) or entity declaration is not "
                        "supported; QElectroTech never writes one";

    // The names stand in the first 4 KiB, the bad byte after them.
    const QByteArray past4k = badAfterNames(5000);
    QTest::newRow("a byte not UTF-8 after </names>, past 4 KiB")
        << "x.elmt" << past4k << lineOf(past4k, '\xe9') << "not UTF-8 (byte 0xe9)";
    // 9000 dots put the bad byte beyond 8192 bytes as well, so a reader that takes a second block
    // and then stops would still miss it.
    const QByteArray past8k = badAfterNames(9000);
    QTest::newRow("a byte not UTF-8 after </names>, past 8 KiB")
        << "x.elmt" << past8k << lineOf(past8k, '\xe9') << "not UTF-8 (byte 0xe9)";
    // 0xc3 promises one more byte and the file ends there, so the sequence is cut off instead of
    // being followed by a wrong byte.
    QTest::newRow("a sequence cut off at the end")
        << "x.elmt" << element + "\xc3" << lineOf(element + "\xc3", '\xc3')
        << "not UTF-8 (byte 0xc3)";
    QTest::newRow("an entity declared in a qet_directory")
        << "qet_directory"
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE qet-directory [\n"
                      "    <!ENTITY r \"Relays\">\n]>\n<qet-directory>\n    <names>\n"
                      "        <name lang=\"en\">&r;</name>\n    </names>\n</qet-directory>\n")
        << 2 << dtd;
    QByteArray entity = element;
    entity.replace("?>\r\n", "?>\r\n<!DOCTYPE definition [<!ENTITY a \"b\">]>\r\n");
    QTest::newRow("an entity declared in an element") << "x.elmt" << entity << 2 << dtd;
}

// Whatever part of a file each reads, check and fill refuse the same files for the same reason,
// and fill writes nothing into them.
void TestCollection::checkAndFillAgree()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    const QString path = root + "/a/" + file;
    WriteBytes(path, bytes);
    // The same text is expected from both commands: path, line and reason.
    const QString refusal = QString("%1, line %2: %3\n").arg(path).arg(line).arg(reason);

    // stderr of check must be this message and nothing else. The status is the one for input that
    // cannot be read, although the arguments themselves were in order.
    const Output checked = Check({ "--elements", "--to", "de,en", root });
    QCOMPARE(checked.err, refusal);
    QCOMPARE(checked.status, kExitUsage);

    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    const Output filled = filler.run({ "--elements", root });
    QVERIFY2(filled.err.contains(refusal), qPrintable(Why(filled)));
    QCOMPARE(filled.status, kExitUsage);
    // Compared byte for byte, because a file refused partway must not have been rewritten either.
    QCOMPARE(ReadBytes(path), bytes);
}

void TestCollection::fillWritesOnlyNames_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("requests");

    // 9 files lack 40 names of 7 targets; their 8 distinct texts lack 34 (text, target) pairs.
    QTest::newRow("LibreTranslate: one request per target") << Kind::LibreTranslate << 7;
    // A request here carries many texts and one target, so 7 targets make 7 requests however many
    // texts there are.
    QTest::newRow("DeepL: one request per target") << Kind::DeepL << 7;
    QTest::newRow("Azure: one request per block of texts lacking the same targets")
        << Kind::Azure << 5;
    // With one text and one target in a request, the number of requests is the number of pairs,
    // 34.
    QTest::newRow("one text a request") << Kind::OneText << 34;
}

void TestCollection::fillWritesOnlyNames()
{
    QFETCH(Kind, kind);
    QFETCH(int, requests);

    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    // Taken before the fill and keyed by path below the root, so it serves both to find the
    // changed files and to tell what they held.
    const QMap<QString, QByteArray> before = Snapshot(root);
    Filler filler(dir.filePath("work"), kind);
    const Output output = filler.run({ "--elements", root });
    QVERIFY2(output.status == 0, qPrintable(Why(output)));
    QVERIFY2(output.err.contains(root + "/40_best/qet_directory: skipped: no name in \"en\""),
        qPrintable(output.err));
    QVERIFY2(output.err.contains(root + "/30_building/odd_indent.elmt: skipped: no name in \"en\""),
        qPrintable(output.err));

    // A text is asked for once per target, however many files hold it.
    QCOMPARE(filler.translator.requests(), requests);
    // A request asks for each of its texts in each of its targets, so it accounts for texts times
    // targets: 3 texts to 2 targets are 6 pairs.
    int pairs = 0;
    for (const ScriptedTranslator::Sent& sent : filler.translator.sent())
        pairs += int(sent.texts.size() * sent.targets.size());
    QCOMPARE(pairs, 34);
    // `answeredPairs` is a set and `pairs` a plain sum, so they agree only if no pair was asked
    // for twice.
    QCOMPARE(filler.translator.answeredPairs().size(), pairs);

    const QMap<QString, QByteArray> after = Snapshot(root);
    // Equal keys show that the fill left no temporary file in the tree and removed none.
    QCOMPARE(after.keys(), before.keys());
    int changed = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString path = QDir(root).filePath(it.key());
        // Unchanged files are passed over here; the count of 9 below makes sure that there are not
        // too many of them.
        if (after.value(it.key()) == it.value())
            continue;
        ++changed;
        const qet::NamesFile a = qet::ParseNamesFile(it.value(), path).value();
        const Result<qet::NamesFile> now = qet::ParseNamesFile(after.value(it.key()), path);
        QVERIFY2(now.ok(), qPrintable(it.key()));
        // Every line of the file stays; the new ones are names, exactly the targets it lacked.
        const std::optional<QByteArrayList> added = AddedLines(it.value(), after.value(it.key()));
        QVERIFY2(added, qPrintable(it.key() + ": a line of it was changed or removed"));
        QStringList lacked;
        // Walking `kTargets` yields the lacking codes in alphabetical order, the order
        // `AddedCodes` returns.
        for (const QString& code : kTargets) {
            if (!qet::FindName(a.names, code))
                lacked << code;
        }
        QCOMPARE(AddedCodes(*added), lacked);
        // Translated without the source's sort prefix, and not given it.
        const qet::SortPrefixed english = qet::SplitSortPrefix(qet::FindName(a.names, "en")->text);
        for (const qet::Name& name : now.value().names) {
            // Names that were there before are left aside. A new one is the scripted answer, the
            // target and a colon before the text, such as "de:Relays", and must end in the text
            // without its prefix.
            if (!qet::FindName(a.names, name.code))
                QVERIFY2(name.text.endsWith(":" + english.rest)
                        && (english.prefix.isEmpty() || !name.text.contains(english.prefix)),
                    qPrintable(name.text));
        }
    }
    QCOMPARE(changed, 9);
    // The scripted services spell their targets differently, "de" or "DE", so either form may
    // stand in the file. The quotes are written plainly, as XML allows in text.
    QVERIFY(after.value("50_relays/qet_directory").contains(">de:Relays, \"safety\"</name>")
        || after.value("50_relays/qet_directory").contains(">DE:Relays, \"safety\"</name>"));
}

void TestCollection::interruptedFillResumes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qet::RequestLimits>("limits");
    QTest::addColumn<int>("refuseAfter");
    QTest::addColumn<bool>("written"); // the names that came were written; else the run died

    // `refuseAfter` has to be lower than the number of requests a whole run makes, or the refusal
    // would not occur: 3 of 7 for one request per target, 17 of 34 for one text a request.
    const struct {
        const char* name;
        Kind kind;
        qet::RequestLimits limits;
        int refuseAfter;
    } services[] = {
        { "LibreTranslate, per target", Kind::LibreTranslate, {}, 3 },
        { "DeepL, 3 texts a request", Kind::DeepL, { 3, 0, {} }, 5 },
        { "Azure, 60 characters a request", Kind::Azure, { 4, 60, AzureCode }, 4 },
        { "one text a request", Kind::OneText, {}, 17 },
    };
    // Gives two rows for each service, one where the answers received were written before the stop
    // and one where they reached only the memory.
    for (const auto& service : services) {
        QTest::addRow("%s, refused", service.name)
            << service.kind << service.limits << service.refuseAfter << true;
        QTest::addRow("%s, cut before writing", service.name)
            << service.kind << service.limits << service.refuseAfter << false;
    }
}

void TestCollection::interruptedFillResumes()
{
    QFETCH(Kind, kind);
    QFETCH(qet::RequestLimits, limits);
    QFETCH(int, refuseAfter);
    QFETCH(bool, written);

    QTemporaryDir dir;
    // The run that nothing stops.
    MakeTree(dir.filePath("whole"));
    // A translator, memory and journal apart from those of the interrupted run, so that the
    // reference result owes nothing to them.
    ScriptedTranslator once(kind);
    TranslationMemory wholeMemory;
    QVERIFY(wholeMemory.open(dir.filePath("whole.sqlite")));
    const qet::ProposalRun whole
        = EngineFill(dir.filePath("whole"), once, wholeMemory, limits, dir.filePath("j1"));
    QVERIFY(!whole.stoppedBy);
    QVERIFY(whole.failed.isEmpty());
    // Guards the table: were `refuseAfter` not reached, the interrupted run would be a whole one
    // and the test would show nothing.
    QVERIFY(once.requests() > refuseAfter);

    // The service refuses partway.
    const QString root = dir.filePath("cut");
    MakeTree(root);
    ScriptedTranslator translator(kind);
    // The first `refuseAfter` requests are answered and the next is refused, which explains the `+
    // 1` in the count below.
    translator.refuseAfter(refuseAfter);
    TranslationMemory memory;
    // The same open memory serves both runs, so what the first one stored is what the second can
    // find.
    QVERIFY(memory.open(dir.filePath("cut.sqlite")));
    const QMap<QString, QByteArray> before = Snapshot(root);
    const qet::ProposalRun first
        = EngineFill(root, translator, memory, limits, dir.filePath("j2"), written);
    // Compares two booleans: the tree has changed exactly when the row says that the names were
    // written.
    QCOMPARE(Snapshot(root) != before, written);
    QVERIFY(first.stoppedBy);
    QCOMPARE(first.stoppedBy->kind, Failure::Kind::Refused);
    QCOMPARE(translator.requests(), refuseAfter + 1); // the job stopped at the refusal
    // Names whose answers did not come are listed as failed, while those answered before the
    // refusal are kept.
    QVERIFY(!first.failed.isEmpty());
    // Copied before `clear()`, which empties the record, so that the second run's pairs can be
    // held against it.
    const QSet<QPair<QString, QString>> answered = translator.answeredPairs();

    // Started again: nothing is asked twice, and the files end as in the run nothing stopped.
    translator.clear();
    // `clear()` resets the record and `answerAll()` ends the refusing. Both are needed for the
    // second run to finish and be counted from zero.
    translator.answerAll();
    // Scans and plans again from the files. Names written by the first run are no longer lacking,
    // and the others come from the memory or the service.
    const qet::ProposalRun second
        = EngineFill(root, translator, memory, limits, dir.filePath("j2"));
    QVERIFY(!second.stoppedBy);
    QVERIFY(second.failed.isEmpty());
    // What came back before the cut, and was not written, the memory gives.
    if (!written)
        QVERIFY(second.fromMemory > 0);
    // No pair answered in the first run may be asked for again, whether its name is now in a file
    // or in the memory.
    QVERIFY(!translator.answeredPairs().intersects(answered));
    // Snapshot keys are relative paths, so two trees in different folders can be compared
    // directly.
    QCOMPARE(Snapshot(root), Snapshot(dir.filePath("whole")));
}

void TestCollection::refusedCommandResumes()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    // Two requests are answered and the third is refused, which makes the 3 counted below.
    filler.translator.refuseAfter(2);
    const Output first = filler.run({ "--elements", root });
    // A refusal has a status of its own, apart from bad usage and from a run in which some files
    // failed.
    QVERIFY2(first.status == kExitRefused, qPrintable(Why(first)));
    QVERIFY2(first.err.contains("the fill stopped: HTTP 429: Slowdown"), qPrintable(first.err));
    QVERIFY2(first.err.contains("run the fill again"), qPrintable(first.err));
    QCOMPARE(filler.translator.requests(), 3);
    // Not a terminal: progress as lines.
    QVERIFY2(first.err.contains("\ntranslating: 0 of 7\n"), qPrintable(first.err));
    // A carriage return would mean that the bar had been drawn, which belongs on a terminal only.
    QVERIFY(!first.err.contains('\r'));

    filler.translator.clear();
    filler.translator.answerAll();
    const Output second = filler.run({ "--elements", root });
    QVERIFY2(second.status == kExitOk, qPrintable(Why(second)));
    // Seven targets less the two already answered leave five requests.
    QCOMPARE(filler.translator.requests(), 5);
    // The tree is complete by now, so the third run asks nothing and the recorded total stays at
    // 5. The 2 skipped files are those without an English name.
    const Output third = filler.run({ "--elements", root });
    QCOMPARE(third.status, kExitOk);
    QCOMPARE(Lines(third.out).first(),
        QString(
            "Filled 0 names in 0 files (0 from the memory, 0 from the service); 2 files skipped"));
    QCOMPARE(filler.translator.requests(), 5);
}

void TestCollection::cancelStopsBetweenRequests()
{
    QTemporaryDir dir;
    MakeTree(dir.filePath("tree"));
    qet::ScanOptions options;
    options.elements = true;
    options.languages = kTargets;
    const qet::FillPlan plan
        = qet::PlanFill(qet::ScanCollection({ dir.filePath("tree") }, options), "en", kTargets);
    ScriptedTranslator translator(Kind::DeepL);
    const std::unique_ptr<TranslationService> service = translator.makeService();
    TranslationMemory memory;
    QVERIFY(memory.open(dir.filePath("memory.sqlite")));
    // `control` keeps a pointer to this flag, so it has to live as long as the run does.
    std::atomic_bool cancel { false };
    qet::FillControl control;
    control.cancel = &cancel;
    control.progress = [&](const qet::FillProgress& progress) {
        // The flag is raised from inside the run, when two translation steps are reported as done.
        // The phase is tested as well, because other phases count their own steps.
        if (progress.phase == qet::FillProgress::Phase::Translate && progress.done == 2)
            cancel = true;
    };
    const qet::ProposalRun run = qet::ProposeNames(plan, &memory, service.get(), {}, control);
    // The request in hand is finished and no further one begins, so exactly two were sent.
    QCOMPARE(translator.requests(), 2);
    QCOMPARE(run.jobs, 2);
    QVERIFY(run.stoppedBy);
    QCOMPARE(run.stoppedBy->kind, Failure::Kind::Cancelled);
    // What came back before the cancel is proposed, and remembered.
    QVERIFY(run.fromService > 0);
    // Each of the 40 lacking names ends up either answered or failed; a cancel may not let one
    // drop out of both counts.
    QCOMPARE(run.fromService + int(run.failed.size()), 40);
    // The memory counts pairs of text and target, not names in files. A pair used by two folders
    // is one entry here and two in `fromService`.
    QCOMPARE(memory.count().value(), int(translator.answeredPairs().size()));
}

// Each row must be turned down before a request is sent or a file written. The relative paths
// refer to the temporary folder, which holds `tree` and no `nowhere`.
void TestCollection::fillUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    QTest::newRow("not a folder") << QStringList { "nowhere" } << "nowhere: not a folder";
    QTest::newRow("a code QElectroTech drops") << QStringList { "--to", "de,pt-BR", "tree" }
                                               << "\"pt-BR\" is not a code QElectroTech keeps";
    QTest::newRow("a code that names no language")
        << QStringList { "--to", "zn", "tree" } << "\"zn\" names no language";
    QTest::newRow("a source code QElectroTech drops")
        << QStringList { "--from", "english", "tree" } << "\"english\" is not a code";
    // The source is English by default, so asking for English alone leaves no target.
    QTest::newRow("nothing besides the source")
        << QStringList { "--to", "en", "tree" } << "no language to fill besides en";
}

void TestCollection::fillUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);

    QTemporaryDir dir;
    MakeTree(dir.filePath("tree"));
    const QMap<QString, QByteArray> before = Snapshot(dir.filePath("tree"));
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    const Output output = filler.run(arguments);
    // Restored before the first comparison, which would leave the function on a failure.
    QDir::setCurrent(current);
    QCOMPARE(output.status, kExitUsage);
    QVERIFY2(output.err.contains(err), qPrintable(output.err));
    QCOMPARE(filler.translator.requests(), 0);
    QCOMPARE(Snapshot(dir.filePath("tree")), before);

    // Cancelled before anything was asked: nothing is written either.
    std::atomic_bool cancel { true };
    // `Filler::run` has no place for a cancel flag, so the setup is taken from it and passed to
    // `RunFill` directly.
    FillSetup setup = filler.setup();
    setup.cancel = &cancel;
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    // A cancel is not a usage error: it gives the status for work left undone.
    QCOMPARE(RunFill(ParseValid({ "fill", dir.filePath("tree") }), setup, outStream, errStream),
        kExitSomeFailed);
    QVERIFY2(errors.contains("cancelled; nothing was written"), qPrintable(errors));
    QCOMPARE(filler.translator.requests(), 0);
    QCOMPARE(Snapshot(dir.filePath("tree")), before);
}

void TestCollection::writeLeavesFilesChangedMeanwhile()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    qet::ScanOptions options;
    options.elements = true;
    options.languages = kTargets;
    const qet::FillPlan plan
        = qet::PlanFill(qet::ScanCollection({ root }, options), "en", kTargets);
    ScriptedTranslator translator(Kind::Azure);
    const std::unique_ptr<TranslationService> service = translator.makeService();
    // A null memory means that nothing is looked up or stored, so the requests depend on the tree
    // alone.
    const qet::ProposalRun run = qet::ProposeNames(plan, nullptr, service.get(), {});
    QCOMPARE(translator.requests(), 5); // the blocks of texts that lack the same targets

    // Someone renames a folder while the proposals wait for review.
    const QString renamed = root + "/20_logic/qet_directory";
    // The edit has to fall between proposing and writing. The translations stay as they were and
    // the English name becomes "flow charts", so the proposals for this file rest on a text it no
    // longer has.
    const QByteArray theirs = ReadBytes(renamed).replace(">flowcharts<", ">flow charts<");
    WriteBytes(renamed, theirs);
    qet::WriteOptions write;
    write.journalFolder = dir.filePath("journal");
    const qet::WriteRun written = qet::WriteProposals(run.proposals, write);
    // One changed file does not stop the others: of the 9 files with proposals, 1 is refused and 8
    // are written.
    QCOMPARE(written.refused.size(), 1);
    QCOMPARE(written.refused.first().path, renamed);
    QVERIFY(written.refused.first().reason.contains("changed while the fill ran"));
    QCOMPARE(written.written.size(), 8);
    QCOMPARE(ReadBytes(renamed), theirs);
}

void TestCollection::memoryFirstAndChecks()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    Filler filler(dir.filePath("work"), Kind::Azure);
    {
        // The inner scope closes the database before the command opens the same file.
        TranslationMemory memory;
        QVERIFY(memory.open(filler.setup().memoryPath));
        // Three entries for Slovak: one that is good, one that equals its English text, and one
        // that carries a sort prefix. All are marked as reviewed, which does not exempt them from
        // the checks on a name.
        QVERIFY(memory.storeMany({
            { "en", "flowcharts", "sk", "vývojové diagramy", MemoryOrigin::Reviewed, {}, {} },
            { "en", "Fuse", "sk", "Fuse", MemoryOrigin::Reviewed, {}, {} },
            { "en", "Building management", "sk", "30_Správa budov", MemoryOrigin::Reviewed, {},
                {} },
        }));
    }
    const Output output = filler.run({ "--elements", "--report", dir.filePath("r.csv"), root });
    QVERIFY2(output.status == 0, qPrintable(Why(output)));
    // A name that only copies the English one is not written.
    QVERIFY2(output.err.contains(root
                 + "/20_logic/fuse.elmt: sk: left out: \"Fuse\" equals "
                   "the English name"),
        qPrintable(output.err));
    QVERIFY(!ReadBytes(root + "/20_logic/fuse.elmt").contains("lang=\"sk\""));
    // Nor one that carries its folder's sort prefix.
    QVERIFY2(output.err.contains(root
                 + "/30_building/qet_directory: sk: left out: \"30_Správa budov\" begins with "
                   "the folder's sort prefix \"30_\""),
        qPrintable(output.err));
    QVERIFY(!ReadBytes(root + "/30_building/qet_directory").contains("lang=\"sk\""));
    QVERIFY(ReadBytes(root + "/20_logic/qet_directory")
                .contains("<name lang=\"sk\">vývojové diagramy</name>"));
    const QString report = QString::fromUtf8(ReadBytes(dir.filePath("r.csv")));
    QVERIFY(report.contains(
        root + "/20_logic/qet_directory,sk,flowcharts,vývojové diagramy,memory\r\n"));
    // The report also lists names the file had already, marked `kept`, next to those from the
    // memory and from the service.
    QVERIFY(
        report.contains(root + "/20_logic/qet_directory,de,flowcharts,Ablaufdiagramme,kept\r\n"));
    QVERIFY(
        report.contains(root + "/20_logic/qet_directory,uk,flowcharts,uk:flowcharts,service\r\n"));
    // A name that was left out gets no row in the report; it is told on stderr.
    QVERIFY(!report.contains("fuse.elmt,sk"));
    // What the memory has is not asked for.
    QVERIFY(filler.translator.requests() > 0);
    for (const ScriptedTranslator::Sent& sent : filler.translator.sent()) {
        // A request asks for all its texts in all its targets, so a text and "sk" in the same
        // request would mean that this pair was asked for.
        QVERIFY(!sent.texts.contains("flowcharts") || !sent.targets.contains("sk"));
        // "Fuse" was turned down as a copy of the English name, yet the memory did answer it, so
        // the service is not asked either.
        QVERIFY(!sent.texts.contains("Fuse") || !sent.targets.contains("sk"));
    }
}

void TestCollection::noServiceNeededOrBadKey()
{
    QTemporaryDir dir;
    // Two equal trees under different paths: what is learned from the first must fill the second.
    MakeTree(dir.filePath("a"));
    MakeTree(dir.filePath("b"));
    Filler filler(dir.filePath("work"), Kind::DeepL);
    filler.noService = Failure::of(Failure::Kind::BadKey, "DeepL needs a key.");
    const QMap<QString, QByteArray> before = Snapshot(dir.filePath("a"));
    const Output refused = filler.run({ "--elements", dir.filePath("a") });
    // A service that cannot be made ends the run with the same status as a refused request, and
    // before any file is changed.
    QVERIFY2(refused.status == kExitRefused, qPrintable(Why(refused)));
    QVERIFY(refused.err.contains("DeepL needs a key."));
    QCOMPARE(Snapshot(dir.filePath("a")), before);

    filler.noService.reset();
    // This run stores the answers that the fill of tree b depends on.
    QCOMPARE(filler.run({ "--elements", dir.filePath("a") }).status, kExitOk);
    // The same tree elsewhere: the memory has every name, and no service is made.
    filler.servicesMade = 0;
    // The memory is keyed by text and languages, not by path, so all 40 names of the other tree
    // are found in it.
    const Output second = filler.run({ "--elements", dir.filePath("b") });
    QVERIFY2(second.status == kExitOk, qPrintable(Why(second)));
    QCOMPARE(filler.servicesMade, 0);
    QVERIFY2(second.out.startsWith("Filled 40 names in 9 files (40 from the memory, 0 from the "
                                   "service)"),
        qPrintable(second.out));
}

void TestCollection::undoRestoresEveryByte()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QMap<QString, QByteArray> before = Snapshot(root);
    Filler filler(dir.filePath("work"), Kind::Azure);
    // Set before the run, because `setup()` copies it each time.
    filler.terminal = true;
    const Output filled = filler.run({ "--elements", root });
    QCOMPARE(filled.status, kExitOk);
    // On a terminal: a bar redrawn in place, each phase ending its line.
    QVERIFY2(filled.err.contains("\rwriting     [##############################] 100% 9/9\n"),
        qPrintable(filled.err));
    QVERIFY(!filled.err.contains("writing: "));
    QVERIFY(Snapshot(root) != before);

    // `--undo` takes no folder: the journal tells which files the last fill changed and what they
    // held.
    const Output undone = filler.run({ "--undo" });
    QVERIFY2(undone.status == kExitOk, qPrintable(Why(undone)));
    QCOMPARE(Snapshot(root), before);
    QVERIFY2(undone.out.contains(root + "/20_logic/crlf.elmt: restored\n"), qPrintable(undone.out));
    QVERIFY(Lines(undone.out).last().startsWith("Restored 9 files of the fill of "));

    // A fill can be undone once. The second attempt changes no file and says why, with the status
    // for work not done.
    const Output again = filler.run({ "--undo" });
    QCOMPARE(again.status, kExitSomeFailed);
    QVERIFY2(again.err.contains("was undone already"), qPrintable(again.err));
    QCOMPARE(Snapshot(root), before);
}

namespace {

// git in `repo`, without the user's or the system's settings; its output, or null on a failure.
std::optional<QString> Git(const QString& repo, const QStringList& arguments)
{
    QProcess git;
    git.setWorkingDirectory(repo);
    // Starts from the real environment so that git is found on the path, then replaces the two
    // settings that would bring in outside configuration.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GIT_CONFIG_NOSYSTEM", "1");
    environment.insert("GIT_CONFIG_GLOBAL", "/dev/null");
    git.setProcessEnvironment(environment);
    // A commit needs a name and an address, and without the user's settings there are none.
    // `core.autocrlf=false` keeps git from converting line ends, so the diff shows the bytes the
    // fill wrote.
    git.start("git",
        QStringList { "-c", "user.name=wordloom tests", "-c", "user.email=tests@localhost", "-c",
            "core.autocrlf=false", "-c", "init.defaultBranch=main" }
            + arguments);
    // The wait also fails when git could not be started or took more than 60 seconds. The exit
    // status is tested before the code because the code means nothing after a crash.
    if (!git.waitForFinished(60000) || git.exitStatus() != QProcess::NormalExit
        || git.exitCode() != 0) {
        qWarning("git %s: %s", qPrintable(arguments.join(' ')), git.readAllStandardError().data());
        return std::nullopt;
    }
    return QString::fromUtf8(git.readAllStandardOutput());
}

} // namespace

// The collection's own files at their places, in a git repository, as a contributor has it: a
// fill shows in `git diff` as added name lines only, one for each name filled, and undo leaves
// the work tree clean.
void TestCollection::realCollectionDiffAddsNamesOnly()
{
    if (QStandardPaths::findExecutable("git").isEmpty())
        QSKIP("git is not installed");
    QTemporaryDir dir;
    const QString root = dir.filePath("qelectrotech-elements");
    const QDir fixtures(kFixtures + "/qet_directory");
    // The fixture names hold the place in the collection with "__" for "/":
    // "10_electric__qet_directory" becomes 10_electric/qet_directory.
    const QStringList files = fixtures.entryList({ "*__qet_directory" }, QDir::Files);
    // Guards against an empty or misplaced fixture folder, with which the loops below would pass
    // without comparing anything.
    QVERIFY(files.size() >= 12);
    for (const QString& file : files)
        WriteBytes(QDir(root).filePath(QString(file).replace("__", "/")),
            ReadBytes(fixtures.filePath(file)));
    WriteBytes(root + "/10_electric/10_allpole/114_connections/corner.elmt",
        ReadBytes(kFixtures + "/elmt/corner.elmt"));
    WriteBytes(root + "/10_electric/10_allpole/110_network_supplies/terre.elmt",
        ReadBytes(kFixtures + "/elmt/terre.elmt"));
    QVERIFY(Git(root, { "init", "-q" }));
    QVERIFY(Git(root, { "add", "-A" }));
    // The commit is the state that the diffs and the final status are measured against, so it has
    // to come before the fill.
    QVERIFY(Git(root, { "commit", "-q", "-m", "collection" }));

    qet::ScanOptions options;
    options.elements = true;
    options.languages = kTargets;
    const qet::FillPlan plan
        = qet::PlanFill(qet::ScanCollection({ root }, options), "en", kTargets);
    ScriptedTranslator translator(Kind::Azure);
    const std::unique_ptr<TranslationService> service = translator.makeService();
    const qet::ProposalRun run = qet::ProposeNames(plan, nullptr, service.get(), {});
    qet::WriteOptions write;
    write.journalFolder = dir.filePath("journal");
    const qet::WriteRun written = qet::WriteProposals(run.proposals, write);
    // `value(0)` gives an empty entry when the list is empty, so the message can be built even
    // when nothing was refused. `first()` would not allow that.
    QVERIFY2(written.refused.isEmpty(), qPrintable(written.refused.value(0).reason));
    QVERIFY(written.written.size() >= 10);

    // What each file was given, as the name lines the diff must add.
    QMap<QString, QStringList> filled;
    for (const qet::Proposal& proposal : run.proposals) {
        // Leaves out names that the file had before and those that were not accepted, since
        // neither is written.
        if (proposal.origin != qet::ProposalOrigin::Kept && proposal.accepted)
            filled[QDir(root).relativeFilePath(proposal.path)].append(
                qet::NameElement(proposal.lang, proposal.name));
    }
    QMap<QString, int> addedNames;
    // What the writer says it added is kept apart from the proposals, so that git's count is
    // compared with the writer's own.
    for (const qet::WrittenFile& file : written.written)
        addedNames[QDir(root).relativeFilePath(file.path)] = int(file.added.size());

    const std::optional<QString> numstat = Git(root, { "diff", "--numstat" });
    QVERIFY(numstat);
    QMap<QString, int> added;
    // Each line holds the added count, the deleted count and the path, parted by tabs. A changed
    // line would count as one added and one deleted, so a zero in the second field rules out
    // changes to old lines.
    for (const QString& line : Lines(*numstat)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 3);
        QVERIFY2(fields.at(1) == "0", qPrintable(line));
        added[fields.at(2)] = fields.at(0).toInt();
    }
    // Comparing whole maps also catches a file that git sees as changed but the writer did not
    // report, or the reverse.
    QCOMPARE(added, addedNames);

    // The added lines are the names, to the character.
    for (auto it = filled.cbegin(); it != filled.cend(); ++it) {
        // `-U0` leaves out the unchanged lines around a change, and `--` keeps the path from being
        // taken for a revision.
        const std::optional<QString> diff
            = Git(root, { "diff", "-U0", "--no-color", "--", it.key() });
        QVERIFY(diff);
        QStringList lines;
        for (const QString& line : diff->split('\n')) {
            // The header line "+++" also begins with a plus and is no added line.
            if (line.startsWith('+') && !line.startsWith("+++"))
                lines.append(line.mid(1).trimmed());
        }
        QStringList expected = it.value();
        // Proposals need not come in the order in which their lines stand in the file, so both
        // sides are sorted.
        std::sort(lines.begin(), lines.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(lines, expected);
    }

    const qet::UndoRun undone = qet::UndoLastFill(write.journalFolder);
    QVERIFY(!undone.failure);
    QCOMPARE(undone.restored.size(), written.written.size());
    const std::optional<QString> status = Git(root, { "status", "--porcelain" });
    QVERIFY(status);
    // An empty porcelain status means that no tracked file differs from the commit and that no new
    // file was left behind.
    QCOMPARE(*status, QString());
}

void TestCollection::undoLeavesLaterEdits()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QMap<QString, QByteArray> before = Snapshot(root);
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    QCOMPARE(filler.run({ "--elements", root }).status, kExitOk);
    const QString edited = root + "/20_logic/qet_directory";
    // Changes a name the fill itself wrote, so the file is neither as it was before the fill nor
    // as the fill left it.
    WriteBytes(edited, ReadBytes(edited).replace("uk:flowcharts", "блок-схеми"));
    const QByteArray mine = ReadBytes(edited);

    const Output undone = filler.run({ "--undo" });
    // The edited file is left alone and the others are restored. The status tells that not
    // everything was undone.
    QCOMPARE(undone.status, kExitSomeFailed);
    QVERIFY2(undone.err.contains(edited + ": not restored: changed since the fill"),
        qPrintable(undone.err));
    QCOMPARE(ReadBytes(edited), mine);
    QMap<QString, QByteArray> now = Snapshot(root);
    // The edited file is taken out of both maps, so the comparison asks that every other file is
    // back to its old bytes.
    now.remove("20_logic/qet_directory");
    QMap<QString, QByteArray> expected = before;
    expected.remove("20_logic/qet_directory");
    QCOMPARE(now, expected);
}

void TestCollection::dryRunTouchesNothing()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    // An old time on each file reveals a write even when the bytes come out the same.
    const QDateTime past = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> before = Snapshot(root);
    Filler filler(dir.filePath("work"), Kind::DeepL);
    const Output output
        = filler.run({ "--dry-run", "--elements", "--report", dir.filePath("r.csv"), root });
    QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
    // The listing gives path, language, name and origin. The name comes from the service, so a dry
    // run does ask for translations.
    QVERIFY2(output.out.contains(root + "/20_logic/crlf.elmt: ja: JA:Switch (service)\n"),
        qPrintable(output.out));
    QVERIFY(output.out.contains("Would fill 40 names in 9 files"));
    // Nothing was written, so there is nothing to undo and no hint about it.
    QVERIFY(!output.out.contains("--undo"));
    // Its last phase works out the files' bytes and writes none.
    QVERIFY2(
        output.err.contains("\nplanning: 0 of 9\n") && output.err.contains("\nplanning: 9 of 9\n"),
        qPrintable(output.err));
    QVERIFY2(!output.err.contains("writing"), qPrintable(output.err));
    QCOMPARE(Snapshot(root), before);
    QDirIterator again(root, QDir::Files, QDirIterator::Subdirectories);
    while (again.hasNext()) {
        const QString path = again.next();
        QCOMPARE(QFileInfo(path).lastModified().toUTC(), past);
    }
    // The journal folder is made by a fill that writes, so its absence shows that no journal was
    // begun.
    QVERIFY(!QFileInfo::exists(filler.setup().journalFolder));
    // The report is a file the user named and lies outside the tree, so the dry run writes it all
    // the same.
    QVERIFY(ReadBytes(dir.filePath("r.csv")).contains(",ja,Switch,JA:Switch,service\r\n"));
}

void TestCollection::dryRunTellsWhatItWouldSend_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("freePlan"); // the share of DeepL's free plan is given

    QTest::newRow("azure") << Kind::Azure << false;
    QTest::newRow("deepl") << Kind::DeepL << true;
}

// The figures are worked out from the service's limits, and match what a fill sends.
void TestCollection::dryRunTellsWhatItWouldSend()
{
    QFETCH(Kind, kind);
    QFETCH(bool, freePlan);

    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QString name = ScriptedTranslator::kindName(kind);
    // Builds the expected closing line. The characters are the text lengths counted once for each
    // target, so a text of 6 characters to 7 targets counts 42.
    const auto expected = [&](int requests, qint64 characters) {
        QString line = QString("Would send %1 requests, %2 characters to %3")
                           .arg(requests)
                           .arg(characters)
                           .arg(name);
        // The share has one decimal: 2,000 characters of 500,000 give 0.4%.
        if (freePlan)
            line += QString(" (%1% of the free plan's 500,000 characters a month)")
                        .arg(QString::number(100.0 * double(characters) / 500000, 'f', 1));
        return line + '\n';
    };
    Filler filler(dir.filePath("work"), kind);
    const Output output = filler.run({ "--dry-run", "--service", name, "--elements", root });
    // The expected line is made after the run, since its figures come from what the translator
    // recorded during it.
    QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
    const QString line
        = expected(filler.translator.requests(), filler.translator.characterTargets());
    QVERIFY2(output.out.endsWith(line), qPrintable(line + output.out.right(300)));

    // What the memory now holds is not sent again.
    const Output again = filler.run({ "--dry-run", "--service", name, "--elements", root });
    QVERIFY2(again.out.endsWith(expected(0, 0)), qPrintable(again.out.right(300)));
}

void TestCollection::fixCodes_data()
{
    QTest::addColumn<QString>("file"); // below the tree
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("arguments"); // before the tree
    QTest::addColumn<QByteArray>("renamed"); // the file after; empty: check `codes`
    QTest::addColumn<QStringList>("codes"); // the codes after, sorted
    QTest::addColumn<QStringList>("out"); // these lines among the output; ROOT: the tree
    QTest::addColumn<QString>("err"); // in stderr
    QTest::addColumn<QStringList>("asked"); // the targets sent to the service
    QTest::addColumn<int>("status");

    // Mixes what a rewrite of the whole file would lose: CRLF line ends, tabs, a comment, and
    // blanks after the root element.
    const QByteArray odd("<?xml version=\"1.0\"?>\r\n<!-- by hand -->\r\n<qet-directory>\r\n"
                         "\t<names>\r\n\t\t<name lang=\"en\">Valves</name>\r\n"
                         "\t\t<name lang=\"no\">Ventiler</name>\r\n"
                         "\t\t<name lang=\"zn\">\xe9\x98\x80\xe9\x97\xa8</name>\r\n\t</names>\r\n"
                         "</qet-directory>\r\n  ");
    // The expected file is made by replacing only the two attributes, so any other difference in
    // the result shows.
    QByteArray oddRenamed = odd;
    oddRenamed.replace("lang=\"no\"", "lang=\"nb\"").replace("lang=\"zn\"", "lang=\"zh\"");
    QTest::newRow("renamed in place, every other byte kept")
        << "x/qet_directory" << odd << QStringList { "--fix-codes", "--to", "nb,zh" } << oddRenamed
        << QStringList()
        << QStringList { "ROOT/x/qet_directory: \"no\" renamed to \"nb\"",
               "ROOT/x/qet_directory: \"zn\" renamed to \"zh\"",
               "Filled 0 names in 1 file (0 from the memory, 0 from the service); 2 codes "
               "renamed",
               "Undo with: wordloom fill --undo" }
        << QString() << QStringList() << 0;
    // The file must equal `odd` afterwards, and the message says "would be renamed" where the real
    // run says "renamed".
    QTest::newRow("a dry run only tells")
        << "x/qet_directory" << odd << QStringList { "--fix-codes", "--dry-run", "--to", "nb,zh" }
        << odd << QStringList()
        << QStringList { "ROOT/x/qet_directory: \"zn\" would be renamed to \"zh\"",
               "Would fill 0 names in 1 file (0 from the memory, 0 from the service); 2 codes to "
               "rename" }
        << QString() << QStringList() << 0;

    const QByteArray fuses(
        "<qet-directory>\n    <names>\n        <name lang=\"cn\">\xe7\x86\x94"
        "\xe6\x96\xad\xe5\x99\xa8</name>\n        <name lang=\"en\">Fuses</name>\n"
        "    </names>\n</qet-directory>\n");
    // "cn" becomes "zh" before the lacking names are worked out, so of "de,zh" only German is
    // asked for.
    QTest::newRow("what a rename brings is not asked for")
        << "x/qet_directory" << fuses << QStringList { "--fix-codes", "--to", "de,zh" }
        << QByteArray() << QStringList { "de", "en", "zh" }
        << QStringList { "ROOT/x/qet_directory: \"cn\" renamed to \"zh\"",
               "Filled 1 name in 1 file (0 from the memory, 1 from the service); 1 code renamed" }
        << QString() << QStringList { "de" } << 0;
    // The same file without the option: "cn" stays and does not count as Chinese, so "zh" is added
    // beside it. The service is asked for it under its own code, "zh-Hans".
    QTest::newRow("without --fix-codes nothing is renamed")
        << "x/qet_directory" << fuses << QStringList { "--to", "de,zh" } << QByteArray()
        << QStringList { "cn", "de", "en", "zh" }
        << QStringList { "Filled 2 names in 1 file (0 from the memory, 2 from the service)" }
        << QString() << QStringList { "de", "zh-Hans" } << 0;
    // Renaming would give the file two names with the same code, so the wrong one is left and
    // reported, and the status is 1.
    QTest::newRow("the code meant is there already: told, and the file left")
        << "x/qet_directory" << ReadBytes(kFixtures + "/qet_directory/10_electric__qet_directory")
        << QStringList { "--fix-codes", "--to", "zh" }
        << ReadBytes(kFixtures + "/qet_directory/10_electric__qet_directory") << QStringList()
        << QStringList { "Filled 0 names in 0 files (0 from the memory, 0 from the service); 1 "
                         "code not renamed" }
        << "ROOT/x/qet_directory: \"zn\" not renamed: \"zh\" is already there\n"
        << QStringList() << 1;
    // French is in this element already, so the fill adds nothing and the file differs by the
    // renamed code alone.
    QByteArray element = ReadBytes(kFixtures + "/elmt/crlf.elmt");
    element.replace("<name lang=\"de\">", "<name lang=\"be\">");
    QByteArray elementRenamed = element;
    elementRenamed.replace("<name lang=\"be\">", "<name lang=\"nl_BE\">");
    QTest::newRow("an element") << "x/switch.elmt" << element
                                << QStringList { "--fix-codes", "--elements", "--to", "fr" }
                                << elementRenamed << QStringList()
                                << QStringList { "ROOT/x/switch.elmt: \"be\" renamed to \"nl_BE\"" }
                                << QString() << QStringList() << 0;
}

// The known wrong codes renamed with the fill, in the same journal: undo restores them.
void TestCollection::fixCodes()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, renamed);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(QStringList, asked);
    QFETCH(int, status);

    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    const QString path = QDir(root).filePath(file);
    WriteBytes(path, bytes);
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    const Output output = filler.run(arguments + QStringList { root });
    QVERIFY2(output.status == status, qPrintable(Why(output)));
    // The tables are made before the temporary folder exists, so they hold ROOT in its place and
    // the real path goes in here.
    for (const QString& line : out)
        QVERIFY2(Lines(output.out).contains(QString(line).replace("ROOT", root)),
            qPrintable(line + "\n" + Why(output)));
    if (err.isEmpty())
        QVERIFY2(!output.err.contains("not renamed"), qPrintable(output.err));
    else
        QVERIFY2(output.err.contains(QString(err).replace("ROOT", root)), qPrintable(output.err));
    // Collects the targets of all requests in the order they were sent. This service takes one
    // target a request, so the list shows repeated requests too.
    QStringList sent;
    for (const ScriptedTranslator::Sent& request : filler.translator.sent())
        sent += request.targets;
    QCOMPARE(sent, asked);

    const QByteArray now = ReadBytes(path);
    // Rows that know the whole file compare its bytes. The others have names from the service
    // added and compare the sorted codes.
    if (!renamed.isEmpty()) {
        QCOMPARE(now, renamed);
    } else {
        const Result<qet::NamesFile> read = qet::ParseNamesFile(now, path);
        QVERIFY(read.ok());
        QStringList got;
        for (const qet::Name& name : read.value().names)
            got << name.code;
        got.sort();
        QCOMPARE(got, codes);
    }
    // A row that left the file as it was, such as the dry run, has no change to take back.
    if (now == bytes)
        return;
    // Renames and added names must go back together, down to the last byte of the file.
    const Output undone = filler.run({ "--undo" });
    QVERIFY2(undone.status == kExitOk, qPrintable(Why(undone)));
    QCOMPARE(ReadBytes(path), bytes);
}

void TestCollection::reportQuotesFields()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    const QString report = dir.filePath("report.csv");
    // Without `--elements` the report covers folders alone, and those without an English name have
    // no rows.
    QCOMPARE(filler.run({ "--to", "de,fr", "--report", report, root }).status, kExitOk);
    // Fields with a comma or a quote are put in quotes, with inner quotes doubled, and rows end in
    // CRLF. The source column keeps "20_", although the text was translated without it.
    QCOMPARE(QString::fromUtf8(ReadBytes(report)),
        QString("path,lang,source,name,origin\r\n"
                "%1/10_electric/qet_directory,de,Electric,Elektrik,kept\r\n"
                "%1/10_electric/qet_directory,fr,Electric,Electrique,kept\r\n"
                "%1/20_logic/qet_directory,de,flowcharts,Ablaufdiagramme,kept\r\n"
                "%1/20_logic/qet_directory,fr,flowcharts,organigrammes,kept\r\n"
                "%1/30_building/qet_directory,de,Building management,Gebäudetechnik,kept\r\n"
                "%1/30_building/qet_directory,fr,Building management,Gestion d'immeubles,kept\r\n"
                "%1/50_relays/60_more/qet_directory,de,\"Relays, \"\"safety\"\"\",\"de:Relays, "
                "\"\"safety\"\"\",service\r\n"
                "%1/50_relays/60_more/qet_directory,fr,\"Relays, \"\"safety\"\"\",\"fr:Relays, "
                "\"\"safety\"\"\",service\r\n"
                "%1/50_relays/qet_directory,de,\"20_Relays, \"\"safety\"\"\",\"de:Relays, "
                "\"\"safety\"\"\",service\r\n"
                "%1/50_relays/qet_directory,fr,\"20_Relays, \"\"safety\"\"\",20_Relais de "
                "sécurité,kept\r\n")
            .arg(root));
    // Both relay folders lack German and one lacks French, but they share one text, so there is
    // one request for each of the two targets.
    QCOMPARE(filler.translator.requests(), 2);
}

void TestCollection::copiesAreNotWritten_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("same"); // report rows: file, language
    // Of the two relay folders only the inner one lacks French, so there is one copy.
    QTest::newRow("one") << "fr" << QString() << "; 1 answer equal to the source was not written"
                         << QStringList { "50_relays/60_more/qet_directory,fr" };
    // German is lacking in both folders and French in one, which makes 3. The answer differs from
    // the source in case and outer blanks and still counts as equal to it.
    QTest::newRow("several, case and blanks aside")
        << "de,fr"
        << " relays, \"SAFETY\" "
        << "; 3 answers equal to the source were not written"
        << QStringList { "50_relays/60_more/qet_directory,de", "50_relays/60_more/qet_directory,fr",
               "50_relays/qet_directory,de" };
}

void TestCollection::copiesAreNotWritten()
{
    QFETCH(QString, to);
    QFETCH(QString, answer);
    QFETCH(QString, summary);
    QFETCH(QStringList, same);
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QByteArray relays = ReadBytes(root + "/50_relays/60_more/qet_directory");
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    // Replaces the usual scripted answer for this one text; the request itself is made and
    // answered as before.
    filler.translator.echo("Relays, \"safety\"", answer);
    const QString report = dir.filePath("report.csv");
    // The second run takes the copies from the memory: they are still not written.
    for (int run = 0; run < 2; ++run) {
        const Output output = filler.run({ "--to", to, "--report", report, root });
        QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
        QVERIFY2(output.out.contains(summary), qPrintable(Why(output)));
        QCOMPARE(ReadBytes(root + "/50_relays/60_more/qet_directory"), relays);
        const QString rows = QString::fromUtf8(ReadBytes(report));
        // The number of rows is fixed as well, so a copy reported for some other file would show.
        QCOMPARE(rows.count(",same\r\n"), same.size());
        // The row is escaped because a path may hold characters with a meaning in a pattern.
        // `[^\r]*` keeps the match within one row of the report.
        for (const QString& row : same)
            QVERIFY2(rows.contains(QRegularExpression(
                         QRegularExpression::escape(root + '/' + row) + ",[^\r]*,same\r\n")),
                qPrintable(rows));
    }
    QVERIFY(!ReadBytes(root + "/50_relays/qet_directory").contains("lang=\"de\""));
}

void TestCollection::keepListIsLeftAlone()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QString keepFile = dir.filePath("keep.txt");
    // Puts into one file what the reader has to cope with: a byte order mark, a comment, an empty
    // line, blanks around a text, upper case, and both kinds of line end.
    WriteBytes(keepFile, "\xEF\xBB\xBF# brands\n\n  RELAYS, \"safety\"  \r\nSiemens\n");
    const Result<QSet<QString>> keep = ReadKeepFile(keepFile);
    QVERIFY(keep.ok());
    // Two texts remain, trimmed and in lower case. The comment and the empty line give no entry.
    QCOMPARE(keep.value(), QSet<QString>({ "relays, \"safety\"", "siemens" }));
    // A list that cannot be read is a failure, not an empty list, which would let the names be
    // translated after all.
    QVERIFY(!ReadKeepFile(dir.filePath("none.txt")).ok());

    const QMap<QString, QByteArray> before = Snapshot(root);
    Filler filler(dir.filePath("work"), Kind::LibreTranslate);
    filler.keep = keep.value();
    const Output output = filler.run({ "--to", "de,fr,uk", root });
    QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
    // Both relay folders are meant: the list is compared with the text behind the sort prefix, so
    // "20_Relays" is covered by the entry without it.
    QVERIFY2(output.out.contains("; 2 files with a name on the keep list left alone;"),
        qPrintable(output.out));
    QVERIFY2(!output.out.contains("not filled"), qPrintable(output.out));
    // Others are asked for and written as ever.
    QVERIFY(filler.translator.requests() > 0);
    for (const ScriptedTranslator::Sent& sent : filler.translator.sent())
        QVERIFY(!sent.texts.contains("Relays, \"safety\""));
    const QMap<QString, QByteArray> after = Snapshot(root);
    QCOMPARE(after.value("50_relays/qet_directory"), before.value("50_relays/qet_directory"));
    QCOMPARE(after.value("50_relays/60_more/qet_directory"),
        before.value("50_relays/60_more/qet_directory"));
    // Makes sure that the fill did write elsewhere; otherwise the two comparisons above would hold
    // for a run that did nothing.
    QVERIFY(after != before);
}

void TestCollection::checkSparesKeepList_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    // The control row: without a list, the French name that equals the English one is a problem
    // and gives the failing status.
    QTest::newRow("no keep list")
        << QByteArray() << int(kExitSomeFailed)
        << "/brand/qet_directory:4: name equals English: \"Siemens\" equals the English name";
    // The path is taken from the folder of the settings file, where lists/keep.txt lies, and not
    // from the current folder. The entry "siemens" matches "Siemens" in any case.
    QTest::newRow("relative to the settings")
        << QByteArray("[fill]\nkeep=lists/keep.txt\n") << int(kExitOk) << "0 problems";
    // A list that is named but absent stops the check with the usage status, so it cannot be
    // overlooked.
    QTest::newRow("unreadable") << QByteArray("[fill]\nkeep=lists/none.txt\n") << int(kExitUsage)
                                << QString();
}

void TestCollection::checkSparesKeepList()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, status);
    QFETCH(QString, out);
    QTemporaryDir dir;
    WriteBytes(dir.filePath("tree/brand/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Siemens</name>\n"
        "        <name lang=\"fr\">Siemens</name>\n    </names>\n</qet-directory>\n");
    WriteBytes(dir.filePath("settings/lists/keep.txt"), "# brands\nsiemens\n");
    const QString iniPath = dir.filePath("settings/wordloom.ini");
    WriteBytes(iniPath, ini);
    Output output;
    QTextStream outStream(&output.out);
    QTextStream errStream(&output.err);
    // The settings path is handed over together with the list of languages, because the check
    // reads the keep list named there itself.
    output.status = RunCheck(ParseValid({ "check", "--to", "fr", dir.filePath("tree") }),
        { { "fr" }, iniPath }, outStream, errStream);
    QVERIFY2(output.status == status, qPrintable(Why(output)));
    QVERIFY2(output.out.contains(out), qPrintable(Why(output)));
    if (status == kExitUsage)
        QVERIFY2(output.err.contains("keep list"), qPrintable(Why(output)));
}

void TestCollection::azureAsksOnlyWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("files"); // "English name|codes it has", one folder each
    QTest::addColumn<qet::RequestLimits>("limits");
    QTest::addColumn<int>("requests"); // -1: as the blocks come

    // Limits far above what these rows need, so here the requests are shaped by the gaps alone.
    // The first number is texts in a request, the second characters.
    const qet::RequestLimits azure { 1000, 50000, AzureCode };
    QTest::newRow("each text its own gaps") << QStringList { "Relays|de fr", "Control valves|ja",
        "Motors|", "Sensors|de fr ja nl pl sk", "Fuses|fr sk", "Cables and wires|de nl uk" }
                                            << azure << -1;
    // The first folder lacks nl, pl, sk and uk, the second de, fr, ja, sk and uk, so "Relays" is
    // needed in all 7 targets. "Motors" needs uk alone, which makes 2 requests.
    QTest::newRow("one text, gaps that differ by file")
        << QStringList { "Relays|de fr ja", "Relays|nl pl", "Motors|de fr ja nl pl sk" } << azure
        << 2;
    // All three texts lack just "sk", so they fit into one request.
    QTest::newRow("one target missing everywhere") << QStringList { "Relays|de fr ja nl pl uk",
        "Motors|de fr ja nl pl uk", "Sensors|de fr ja nl pl uk" }
                                                   << azure << 1;
    // The 60 characters are text length times targets. "Cables and wires" has 16, so a request can
    // take it to 3 targets (48) but not to 4 (64), and its 7 targets must be spread over several
    // requests.
    QTest::newRow("tight limits cut the blocks")
        << QStringList { "Relays|de", "Control valves|de", "Motors|fr ja", "Sensors|",
               "Fuses|sk uk", "Cables and wires|", "Lamps|de fr", "Pneumatic cylinders|pl" }
        << qet::RequestLimits { 3, 60, AzureCode } << -1;
}

// The service is sent each text once for each target some file of it lacks, and nothing else.
void TestCollection::azureAsksOnlyWhatIsMissing()
{
    QFETCH(QStringList, files);
    QFETCH(qet::RequestLimits, limits);
    QFETCH(int, requests);

    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    // The pairs are worked out from the table itself, independent of the plan, so the plan can be
    // tested against them.
    QSet<QPair<QString, QString>> needed;
    qint64 neededCharacters = 0;
    for (int f = 0; f < files.size(); ++f) {
        const QStringList parts = files.at(f).split('|');
        const QStringList has = parts.at(1).split(' ', Qt::SkipEmptyParts);
        QList<qet::Name> names { { "en", parts.at(0) } };
        for (const QString& code : kTargets) {
            // The code in front makes the name differ from the English one.
            if (has.contains(code))
                names.append({ code, code + ' ' + parts.at(0) });
            else if (!needed.contains({ parts.at(0), code })) {
                // A text used by several folders is counted once for each target. In the second
                // row that gives 6 times 7 for "Relays" and 6 for "Motors", 48 characters in all.
                needed.insert({ parts.at(0), code });
                neededCharacters += parts.at(0).size();
            }
        }
        // The index serves as the folder name, so folders with equal English names do not collide.
        // The names are sorted by code before the file's bytes are made.
        WriteBytes(QDir(root).filePath(QString::number(f) + "/qet_directory"),
            qet::QetDirectoryBytes(qet::SortedByCode(names)));
    }

    ScriptedTranslator translator(Kind::Azure);
    TranslationMemory memory;
    QVERIFY(memory.open(dir.filePath("memory.sqlite")));
    const qet::ProposalRun run
        = EngineFill(root, translator, memory, limits, dir.filePath("journal"));
    QVERIFY(!run.stoppedBy);
    QVERIFY(run.failed.isEmpty());

    // The two comparisons work together: equal pairs show that nothing was left out or added, and
    // equal characters that no pair was paid for twice.
    QCOMPARE(translator.characterTargets(), neededCharacters);
    QCOMPARE(translator.answeredPairs(), needed);
    for (const ScriptedTranslator::Sent& sent : translator.sent()) {
        qsizetype characters = 0;
        for (const QString& text : sent.texts)
            characters += text.size();
        QVERIFY(sent.texts.size() <= limits.maxTexts);
        // The characters of a request count once for each of its targets, so the limit is held
        // against the product.
        QVERIFY2(characters * sent.targets.size() <= limits.maxCharacters,
            qPrintable(sent.texts.join(", ") + " to " + sent.targets.join(", ")));
    }
    // Texts that lack the same targets share a request where the limits allow.
    if (requests >= 0)
        QCOMPARE(translator.requests(), requests);

    // Scans the written tree again: a text asked for once must have reached each folder that
    // lacked it. The tree holds no elements, so they need not be switched on.
    qet::ScanOptions options;
    options.languages = kTargets;
    QCOMPARE(
        qet::PlanFill(qet::ScanCollection({ root }, options), "en", kTargets).missingNames(), 0);
}

void TestCollection::figures()
{
    // The measurement takes part only on request, so an ordinary test run is not held up by it.
    if (qEnvironmentVariableIsEmpty("WORDLOOM_FIGURES"))
        QSKIP("set WORDLOOM_FIGURES=1 to measure the collection scan and fill");
    QTemporaryDir dir;
    const CollectionFigures figures = MeasureCollection(dir.path());
    QString text;
    QTextStream out(&text);
    PrintCollectionFigures(figures, out);
    qInfo().noquote() << text;
    for (const CollectionFillFigures& fill : figures.fills) {
        // Beyond the printed figures, three things must hold for each service: a second run asks
        // nothing, the results agree, and the amount sent stays within the goal.
        QCOMPARE(fill.secondRunRequests, 0);
        QVERIFY(fill.sameResult);
        QVERIFY2(SentWithinGoal(fill), qPrintable(fill.service));
    }
}

// Makes a main function with a QCoreApplication, so the tests run without a display. The include
// after it brings in the meta-object code, which a Q_OBJECT class in a .cpp file needs.
QTEST_GUILESS_MAIN(TestCollection)
#include "tst_collection.moc"
