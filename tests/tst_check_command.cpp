/*
 * Runs the check command inside the test process and compares its printed lines, error text and
 * exit status with complete expected ones. A row of check_data() holds arguments and settings;
 * check() passes them to Check(), which parses them, runs the command in the fixtures' folder and
 * returns what it printed. githubEscapes() makes its own folder, as it needs characters in a path
 * and a name that the other rows do not have. The current folder belongs to the whole process, so
 * both ways of running put it back.
 */
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kChecks = QStringLiteral(WORDLOOM_FIXTURES "/check");

using Output = CommandOutput;

// `wordloom check ARGUMENTS` in the check fixtures' folder, with `ini` as wordloom.ini (none
// when empty); "INI" in what it prints stands for the file's path.
Output Check(const QStringList& arguments, const QByteArray& ini = {})
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath("wordloom.ini");
    if (!ini.isEmpty())
        WriteBytes(iniPath, ini);
    const CommandLine line = ParseCommandLine(QStringList { "wordloom", "check" } + arguments);
    // Arguments that do not parse as a check are a mistake in the row itself, so the whole run
    // stops here instead of comparing output that means nothing.
    if (line.mode != CommandLine::Mode::Check)
        qFatal("usage: %s", qPrintable(line.output));
    Output output;
    QTextStream out(&output.out);
    QTextStream err(&output.err);
    const QString before = QDir::currentPath();
    // Arguments such as "qet09" are relative, and so are the paths in the output; this makes them
    // the same on any machine.
    QDir::setCurrent(kChecks);
    // The five languages count when a row has no --to: that is why the "problems" rows say
    // "missing languages: 2 of 5".
    output.status = RunCheck(line, { { "de", "en", "fr", "nl", "pl" }, iniPath }, out, err);
    QDir::setCurrent(before);
    // The temporary folder has another name on each run, so its path is replaced before the texts
    // are compared.
    output.out.replace(iniPath, "INI");
    output.err.replace(iniPath, "INI");
    return output;
}

// Drops the empty piece after the last line break, so a row lists just the filled lines.
QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// The two texts differ in what 0.9 can show in place of the regional code: this file has a "pt"
// name to fall back on, the next one has no "nl" name.
const QString kBothLine
    = "qet09/both/qet_directory:6: code not read by QElectroTech 0.9: QElectroTech 0.9 reads "
      "only codes of 2 characters: it shows the \"pt\" name instead, and drops this one when "
      "it saves the file";
const QString kPtLine
    = "qet09/pt/qet_directory:5: code not read by QElectroTech 0.9: QElectroTech 0.9 reads "
      "only codes of 2 characters: there is no \"nl\" name to show instead, and it drops this "
      "one when it saves the file";

} // namespace

class TestCheckCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void githubEscapes();
};

void TestCheckCommand::check_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");

    const QStringList to { "--to", "de,en,pt_BR,nl_BE" };
    // Under 0.9 a "pt" name fills the pt_BR slot, so the first file lacks only nl_BE. The second
    // file has nl_BE, which is reported as not read and not as missing too. That makes 2 problems
    // and 1 missing name.
    const QStringList under09 { kBothLine,
        "qet09/both/qet_directory:2: missing languages: 1 of 4: nl_BE", kPtLine,
        "2 files, 2 problems, 1 missing name" };
    // Now the regional codes are read, which leaves no problems, but "pt" no longer stands in for
    // pt_BR, so the second file lacks that one. Missing names alone leave the status at 0.
    const QStringList current { "qet09/both/qet_directory:2: missing languages: 1 of 4: nl_BE",
        "qet09/pt/qet_directory:2: missing languages: 1 of 4: pt_BR",
        "2 files, 0 problems, 2 missing names" };
    QTest::newRow("0.9: a regional code is not read, and its base fills its slot")
        << QStringList { "--qet", "0.9" } + to + QStringList { "qet09" } << QByteArray() << under09
        << QString() << 1;
    QTest::newRow("current: regional codes are read, and only they fill their slot")
        << to + QStringList { "qet09" } << QByteArray() << current << QString() << 0;
    // The setting is written with capitals and blanks around it, unlike in the rows below, so this
    // row also shows that neither matters.
    QTest::newRow("the setting asks for 0.9")
        << to + QStringList { "qet09" } << QByteArray("[QET]\n  Version = 0.9\n") << under09
        << QString() << 1;
    QTest::newRow("--qet overrides the setting")
        << QStringList { "--qet", "current" } + to + QStringList { "qet09" }
        << QByteArray("[qet]\nversion=0.9\n") << current << QString() << 0;
    // The same setting ends the next row with status 2; here the option makes it irrelevant.
    QTest::newRow("--qet overrides even a wrong setting")
        << QStringList { "--qet", "current" } + to + QStringList { "qet09" }
        << QByteArray("[qet]\nversion=0.8\n") << current << QString() << 0;
    // A wrong setting stops the command before it checks anything: nothing on standard output,
    // only the error.
    QTest::newRow("a version wordloom does not know")
        << to + QStringList { "qet09" } << QByteArray("[qet]\nversion=0.8\n") << QStringList()
        << "wordloom: INI: [qet] version=0.8 is no version wordloom knows; it takes 0.9 or "
           "current\n"
        << 2;

    const QStringList codes {
        "codes/qet_directory:3: invalid code: \"be\" is Belarusian; QElectroTech used it for "
        "Belgian Dutch, \"nl_BE\" since 2025; did you mean \"nl_BE\"?",
        "codes/qet_directory:5: invalid code: \"cn\" names no language; did you mean \"zh\"?",
        "codes/qet_directory:7: invalid code: \"no\" is Norwegian, which QElectroTech names "
        "\"nb\"; did you mean \"nb\"?",
        "codes/qet_directory:8: invalid code: the code \"pt_ZZ\" names no language; QElectroTech "
        "keeps it but never shows it",
        "codes/qet_directory:9: invalid code: \"zn\" names no language; did you mean \"zh\"?",
    };
    QTest::newRow("codes from the standard, with the code meant for known mistakes")
        << QStringList { "--to", "en", "codes" } << QByteArray()
        << codes + QStringList { "1 file, 5 problems, 0 missing names" } << QString() << 1;
    // The same five problems as in the row above: left out, they still appear in the summary as
    // ignored, but no longer raise the status to 1.
    QTest::newRow("--ignore leaves a kind out of the lines and the count")
        << QStringList { "--ignore", "invalid code", "--to", "en", "codes" } << QByteArray()
        << QStringList { "1 file, 0 problems, 0 missing names, 5 ignored" } << QString() << 0;

    // problems: C (invalid code, 3), de twice (duplicate code, 5), "Relais " (blanks, 5),
    // fr copies English (7), zn (invalid code, 8); nl and pl missing.
    const QByteArray ignoring("[check]\nignore = invalid code ,blanks at the ends\n");
    QTest::newRow("[check] ignore= leaves kinds out")
        << QStringList { "problems" } << ignoring
        << QStringList {
               "problems/qet_directory:5: duplicate code: the code \"de\" is also at line 4; "
               "QElectroTech uses the last one",
               "problems/qet_directory:7: name equals English: \"Relays\" equals the English name",
               "problems/qet_directory:2: missing languages: 2 of 5: nl, pl",
               "1 file, 2 problems, 2 missing names, 3 ignored",
           }
        << QString() << 1;
    // The setting's 3 and the option's 2 make 5 ignored. What is left are missing languages, which
    // are no problem without --strict, so the status is 0.
    QTest::newRow("--ignore adds to the setting")
        << QStringList { "--ignore", "duplicate code, name equals English", "problems" } << ignoring
        << QStringList { "problems/qet_directory:2: missing languages: 2 of 5: nl, pl",
               "1 file, 0 problems, 2 missing names, 5 ignored" }
        << QString() << 0;
    // Once ignored, the gap counts neither as missing names nor, in spite of --strict, as a
    // problem.
    QTest::newRow("--strict counts missing languages, unless they are left out")
        << QStringList { "--strict", "--ignore", "missing languages", "missing" } << QByteArray()
        << QStringList { "1 file, 0 problems, 0 missing names, 1 ignored" } << QString() << 0;
    QTest::newRow("a kind the setting names wrongly")
        << QStringList { "clean" } << QByteArray("[check]\nignore=typos\n") << QStringList()
        << "wordloom: INI: [check] ignore= names \"typos\", which is no kind of problem\n"
        << 2;

    // The output follows the order of the paths, not of the arguments: elements/ is given last and
    // printed first. The 2 problems are the blanks and the XML-unsafe name; the malformed file is
    // counted apart as unreadable, and it raises the status to 2.
    QTest::newRow("github: warnings, notices, errors for what QElectroTech cannot read")
        << QStringList { "--format", "github", "--to", "de,en,fr", "missing", "unsafe",
               "malformed", "elements/relay.elmt" }
        << QByteArray()
        << QStringList {
               "::warning file=elements/relay.elmt,line=4::blanks at the ends: \" Relais\" begins "
               "or ends with blanks",
               "::notice file=elements/relay.elmt,line=3::missing languages: 1 of 3: fr",
               "::error file=malformed/qet_directory::malformed/qet_directory, line 4: Opening "
               "and ending tag mismatch.",
               "::notice file=missing/qet_directory,line=2::missing languages: 1 of 3: fr",
               "::error file=unsafe/qet_directory,line=4::name not XML-safe: the file holds "
               "U+0001, which XML 1.0 cannot carry; QElectroTech cannot read the file",
               "4 files, 2 problems, 2 missing names, 1 unreadable",
           }
        << QString() << 2;
    // The gap that was a notice above is a warning now and counts twice, as a problem and as a
    // missing name, so the status is 1. The path given as "./missing/" is printed in its short
    // form.
    QTest::newRow("github: --strict makes missing languages warnings")
        << QStringList { "--format", "github", "--strict", "--to", "de,en,fr", "./missing/" }
        << QByteArray()
        << QStringList { "::warning file=missing/qet_directory,line=2::missing languages: 1 of 3: "
                         "fr",
               "1 file, 1 problem, 1 missing name" }
        << QString() << 1;
    // The summary goes to standard error so that standard output holds nothing but JSON; this is
    // why `err` is filled although nothing went wrong. An error about the file as a whole has an
    // empty code.
    QTest::newRow("json: one object a line, the summary beside them")
        << QStringList { "--format", "json", "--to", "de,en", "unsafe", "problems" } << QByteArray()
        << QStringList {
               R"({"path":"problems/qet_directory","line":3,"kind":"invalid code","severity":"warning","code":"C","detail":"QElectroTech drops the code \"C\": it takes 2 characters, or 5 with '_' third; did you mean \"en\"?"})",
               R"({"path":"problems/qet_directory","line":5,"kind":"duplicate code","severity":"warning","code":"de","detail":"the code \"de\" is also at line 4; QElectroTech uses the last one"})",
               R"({"path":"problems/qet_directory","line":5,"kind":"blanks at the ends","severity":"warning","code":"de","detail":"\"Relais \" begins or ends with blanks"})",
               R"({"path":"problems/qet_directory","line":7,"kind":"name equals English","severity":"warning","code":"fr","detail":"\"Relays\" equals the English name"})",
               R"({"path":"problems/qet_directory","line":8,"kind":"invalid code","severity":"warning","code":"zn","detail":"\"zn\" names no language; did you mean \"zh\"?"})",
               R"({"path":"unsafe/qet_directory","line":4,"kind":"name not XML-safe","severity":"error","code":"","detail":"the file holds U+0001, which XML 1.0 cannot carry; QElectroTech cannot read the file"})",
           }
        << QString("2 files, 6 problems, 0 missing names\n") << 1;
}

void TestCheckCommand::check()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, status);

    const Output output = Check(arguments, ini);
    QCOMPARE(Lines(output.out), out);
    QCOMPARE(output.err, err);
    QCOMPARE(output.status, status);
    // Every JSON line is an object of its own, with the six fields.
    if (arguments.contains("json")) {
        for (const QString& line : Lines(output.out)) {
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(line.toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            // QJsonObject gives its keys in sorted order, so this list is alphabetical and differs
            // from the order in the printed line.
            QCOMPARE(object.keys(),
                QStringList({ "code", "detail", "kind", "line", "path", "severity" }));
        }
    }
}

// A line break or '%' in a name, and ',' or ':' in a path, would cut an annotation short.
void TestCheckCommand::githubEscapes()
{
    QTemporaryDir dir;
    WriteBytes(dir.filePath("a,b:c/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"de\">100 %\n</name>\n"
        "        <name lang=\"en\">100</name>\n    </names>\n</qet-directory>\n");
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const CommandLine line
        = ParseCommandLine({ "wordloom", "check", "--format", "github", "--to", "de,en", "a,b:c" });
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // No default languages and no settings path are given here: the languages come from --to
    // alone.
    const int status = RunCheck(line, { {}, {} }, outStream, errStream);
    // Put back before the comparisons, because a failed QCOMPARE leaves the function at once.
    QDir::setCurrent(before);
    // In the path ',' becomes %2C and ':' becomes %3A; in the message '%' becomes %25 and the line
    // break %0A, while its ':' stays as it is. The name ends with that line break, which is what
    // counts as a blank at the end.
    QCOMPARE(Lines(out),
        QStringList({ "::warning file=a%2Cb%3Ac/qet_directory,line=3::blanks at the ends: \"100 "
                      "%25%0A\" begins or ends with blanks",
            "1 file, 1 problem, 0 missing names" }));
    QCOMPARE(status, 1);
}

QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_check_command.moc"
