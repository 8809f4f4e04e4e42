/*
 * Checks how differing translations of one source text are found, reported by the check command
 * and made uniform by the fill command. One data-driven test feeds hand-made name uses straight to
 * the finder and compares the result as text. The others write a small folder tree into a
 * temporary directory and run the commands or the scan on it, comparing output, exit status and
 * file bytes. The steps within each of these tests depend on one another, since later runs read
 * the files and the journal that earlier ones left.
 */
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/fill_command.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/name_consistency.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// QTest::addColumn and QFETCH carry the list through QVariant, which needs the type declared, and
// the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<qet::NameUse>)

namespace {

// "source|lang|form:path,path|form:path" per inconsistency, forms in their order.
QStringList Described(const QList<qet::Inconsistency>& found)
{
    // Flattening to strings lets a whole result, including the order of its terms, forms and
    // paths, be checked with one QCOMPARE. Wegeventile in a and c against Steuerventile in b gives
    // "Control valves|de|Wegeventile:a,c|Steuerventile:b".
    QStringList lines;
    for (const qet::Inconsistency& term : found) {
        QString line = term.source + u'|' + term.lang;
        for (const qet::NameForm& form : term.forms)
            line += u'|' + form.text + u':' + form.paths.join(u',');
        lines.append(line);
    }
    return lines;
}

// The source text comes last so that it can default, and a row spells it out only where it
// matters. The closing 4 is the same for every use and Described() does not print it.
qet::NameUse Use(const QString& path, const QString& lang, const QString& text,
    const QString& source = QStringLiteral("Control valves"))
{
    return { path, source, lang, text, 4 };
}

QByteArray Directory(const QByteArray& de)
{
    // The German name stands on the fourth line of the file, which is where the ":4:" in the
    // expected reports comes from. Keep the line breaks if you edit this text.
    return "<qet-directory>\n    <names>\n        <name lang=\"en\">Control valves</name>\n"
           "        <name lang=\"de\">"
        + de
        + "</name>\n        <name lang=\"fr\">Distributeurs</name>\n    </names>\n"
          "</qet-directory>\n";
}

// Three folders name "Control valves" in German: two one way, the one between them another.
void MakeTree(const QString& root)
{
    WriteBytes(QDir(root).filePath("a/qet_directory"), Directory("Wegeventile"));
    WriteBytes(QDir(root).filePath("b/qet_directory"), Directory("Steuerventile"));
    WriteBytes(QDir(root).filePath("c/qet_directory"), Directory("Wegeventile"));
    // This folder has a source text of its own, so it adds to the file count but can conflict with
    // none of the others.
    WriteBytes(QDir(root).filePath("d/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Air conditioning</name>\n"
        "        <name lang=\"de\">Klimaanlage</name>\n"
        "        <name lang=\"fr\">Climatisation</name>\n    </names>\n</qet-directory>\n");
}

using Output = CommandOutput;

Output Check(const QStringList& arguments)
{
    Output output;
    QTextStream out(&output.out);
    QTextStream err(&output.err);
    output.status = RunCheck(
        ParseValid(QStringList { "check" } + arguments), { { "de", "en" }, {} }, out, err);
    return output;
}

// The fill command, with its memory and journal in `work`; no service is to be needed.
Output Fill(const QString& work, const QStringList& arguments)
{
    FillSetup setup;
    setup.listCodes = { "de", "fr" };
    setup.memoryPath = QDir(work).filePath("memory.sqlite");
    setup.journalFolder = QDir(work).filePath("journal");
    // The trees filled here already have German and French names in each folder, so nothing is
    // left to translate. A run that asked for a service would get this failure instead of a
    // network call.
    setup.makeService = [](const QString&) -> Result<std::unique_ptr<TranslationService>> {
        return Failure::of(Failure::Kind::Invalid, QStringLiteral("no service in this test"));
    };
    return RunFillCommand(arguments, setup);
}

} // namespace

class TestNameConsistency : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two slots by the "_data" suffix and runs inconsistencies() once for each
    // row.
    void inconsistencies_data();
    void inconsistencies();
    void checkReportsTheOtherForm();
    void unifyChangesOnlyThatName();
    void unifyLeavesANameEditedSince();
};

void TestNameConsistency::inconsistencies_data()
{
    QTest::addColumn<QList<qet::NameUse>>("uses");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("the majority first")
        << QList<qet::NameUse> { Use("a", "de", "Wegeventile"), Use("b", "de", "Steuerventile"),
               Use("c", "de", "Wegeventile") }
        << QStringList { "Control valves|de|Wegeventile:a,c|Steuerventile:b" };
    // Given out of order: the tie goes by path, not by the order of the uses.
    QTest::newRow("a tie goes to the first file")
        << QList<qet::NameUse> { Use("b", "de", "Wegeventile"), Use("a", "de", "Steuerventile") }
        << QStringList { "Control valves|de|Steuerventile:a|Wegeventile:b" };
    // The counts are 3, 2 and 1, so Ventile comes last although its file "a" sorts before all the
    // others.
    QTest::newRow("the others by count, then by their first file")
        << QList<qet::NameUse> { Use("a", "de", "Ventile"), Use("b", "de", "Steuerventile"),
               Use("c", "de", "Wegeventile"), Use("d", "de", "Wegeventile"),
               Use("e", "de", "Steuerventile"), Use("f", "de", "Wegeventile") }
        << QStringList { "Control valves|de|Wegeventile:c,d,f|Steuerventile:b,e|Ventile:a" };
    QTest::newRow("one form is no inconsistency")
        << QList<qet::NameUse> { Use("a", "de", "Wegeventile"), Use("b", "de", "Wegeventile") }
        << QStringList {};
    QTest::newRow("languages apart")
        << QList<qet::NameUse> { Use("a", "de", "Wegeventile"), Use("b", "nl", "Stuurkleppen") }
        << QStringList {};
    QTest::newRow("source texts apart")
        << QList<qet::NameUse> { Use("a", "de", "Klimaanlage", "Air conditioning"),
               Use("b", "de", "Klimatisierung", "Air conditioners") }
        << QStringList {};
    // One use each is a tie, so the form in "a" leads here too.
    QTest::newRow("case makes another form")
        << QList<qet::NameUse> { Use("a", "de", "Wegeventile"), Use("b", "de", "wegeventile") }
        << QStringList { "Control valves|de|Wegeventile:a|wegeventile:b" };
    // The uses arrive with French before German and "Control valves" before "Air conditioning", so
    // input order alone would not give the expected result.
    QTest::newRow("sorted by source, then language")
        << QList<qet::NameUse> { Use("a", "fr", "Distributeurs"), Use("b", "fr", "Vannes"),
               Use("a", "de", "Wegeventile"), Use("b", "de", "Steuerventile"),
               Use("a", "de", "Klimaanlage", "Air conditioning"),
               Use("b", "de", "Klimatisierung", "Air conditioning") }
        << QStringList { "Air conditioning|de|Klimaanlage:a|Klimatisierung:b",
               "Control valves|de|Wegeventile:a|Steuerventile:b",
               "Control valves|fr|Distributeurs:a|Vannes:b" };
}

void TestNameConsistency::inconsistencies()
{
    QFETCH(QList<qet::NameUse>, uses);
    QFETCH(QStringList, found);
    QCOMPARE(Described(qet::FindInconsistencies(uses)), found);
}

// The scan's names are taken trimmed, with the name QElectroTech shows where a code is twice.
void TestNameConsistency::checkReportsTheOtherForm()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    // The blank before "Control valves" must be trimmed for this folder to join the other three.
    // Of its two German names the last one counts, so it sides with a and c, which makes the "3
    // other files" below.
    WriteBytes(QDir(root).filePath("e/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\"> Control valves</name>\n"
        "        <name lang=\"de\">Steuerventile</name>\n"
        "        <name lang=\"de\">Wegeventile </name>\n    </names>\n</qet-directory>\n");
    const QString inconsistent = root
        + "/b/qet_directory:4: inconsistent: de \"Steuerventile\" for \"Control valves\"; 3 "
          "other files have \"Wegeventile\"\n";

    // One option value names two kinds, parted by a comma. The 3 ignored are the repeated German
    // code and the two names with a blank at an end; the inconsistency still fails the run.
    const Output checked = Check({ "--ignore", "duplicate code,blanks at the ends", root });
    QVERIFY2(checked.status == kExitSomeFailed, qPrintable(Why(checked)));
    QCOMPARE(checked.out, inconsistent + "5 files, 1 problem, 0 missing names, 3 ignored\n");
    QCOMPARE(checked.err, QString());

    // With its only finding ignored, the run succeeds, and the finding is still counted in the
    // summary.
    const Output ignored
        = Check({ "--ignore", "inconsistent", root + "/a", root + "/b", root + "/c" });
    QCOMPARE(ignored.out, "3 files, 0 problems, 0 missing names, 1 ignored\n");
    QCOMPARE(ignored.status, kExitOk);
}

void TestNameConsistency::unifyChangesOnlyThatName()
{
    QTemporaryDir dir;
    // The tree gets its own subfolder so that the work folder and the report, written beside it,
    // stay out of the snapshots.
    const QString root = dir.filePath("tree");
    MakeTree(root);
    const QMap<QString, QByteArray> before = Snapshot(root);
    QCOMPARE(Check({ root }).out,
        root
            + "/b/qet_directory:4: inconsistent: de \"Steuerventile\" for \"Control valves\"; 2 "
              "other files have \"Wegeventile\"\n4 files, 1 problem, 0 missing names\n");

    // Never without the option.
    const Output plain = Fill(dir.filePath("work"), { root });
    QVERIFY2(plain.status == kExitOk, qPrintable(Why(plain)));
    QCOMPARE(Snapshot(root), before);
    // The dry run and the real run share this beginning of the line and differ only in "would
    // become" and "changed to".
    const QString change = root + "/b/qet_directory: de: \"Steuerventile\" ";
    const Output dry = Fill(dir.filePath("work"), { "--unify", "--dry-run", root });
    QVERIFY2(dry.status == kExitOk, qPrintable(Why(dry)));
    QVERIFY2(dry.out.contains(change + "would become \"Wegeventile\"\n"), qPrintable(dry.out));
    QVERIFY2(dry.out.contains("; 1 name to unify\n"), qPrintable(dry.out));
    QCOMPARE(Snapshot(root), before);

    const QString report = dir.filePath("report.csv");
    const Output unified = Fill(dir.filePath("work"), { "--unify", "--report", report, root });
    QVERIFY2(unified.status == kExitOk, qPrintable(Why(unified)));
    QVERIFY2(
        unified.out.contains(change + "changed to \"Wegeventile\"\n"), qPrintable(unified.out));
    // Replacing an existing name is counted as unified, not as filled, hence 0 names filled
    // although one file was written.
    QVERIFY2(unified.out.contains("Filled 0 names in 1 file")
            && unified.out.contains("; 1 name unified\n"),
        qPrintable(unified.out));
    // Starting from the full snapshot means that a change to any other file, or a file added to
    // the tree, fails the comparison as well.
    QMap<QString, QByteArray> expected = before;
    expected["b/qet_directory"] = Directory("Wegeventile");
    QCOMPARE(Snapshot(root), expected);
    QVERIFY(ReadBytes(report).contains(
        (root + "/b/qet_directory,de,Control valves,Wegeventile,unified\r\n").toUtf8()));
    QCOMPARE(Check({ root }).out, "4 files, 0 problems, 0 missing names\n");

    // This has to use the same work folder as the unifying run, because the journal with the old
    // content is kept there. The bytes must come back exactly.
    const Output undone = Fill(dir.filePath("work"), { "--undo" });
    QVERIFY2(undone.status == kExitOk, qPrintable(Why(undone)));
    QCOMPARE(Snapshot(root), before);
}

void TestNameConsistency::unifyLeavesANameEditedSince()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    MakeTree(root);
    qet::ScanOptions options;
    options.languages = { "de" };
    // The proposals are made while b still says Steuerventile, and the file is rewritten only
    // afterwards, so they describe a name that is no longer there.
    const QList<qet::Proposal> proposals = qet::UnifyProposals(qet::FindInconsistencies(
        qet::NameUses(qet::ScanCollection({ root }, options), "en", { "de" })));
    QCOMPARE(proposals.size(), 1);
    const QString path = root + "/b/qet_directory";
    WriteBytes(path, Directory("Stellventile"));

    qet::WriteOptions write;
    write.journalFolder = dir.filePath("journal");
    const qet::WriteRun run = qet::WriteProposals(proposals, write);
    // The stale proposal must end up among the refused ones with its path, and the newer
    // Stellventile must survive byte for byte.
    QCOMPARE(run.written.size(), 0);
    QCOMPARE(run.refused.size(), 1);
    QCOMPARE(run.refused.first().path, path);
    QCOMPARE(ReadBytes(path), Directory("Stellventile"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNameConsistency)
#include "tst_name_consistency.moc"
