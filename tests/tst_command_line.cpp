/*
 * Feeds argument lists straight to ParseCommandLine and WantsConsole and compares what comes back,
 * so no process is started. Two of the tests are table driven: a data slot fills rows, and Qt Test
 * runs the slot of the same name without the suffix once per row. The modes table covers which
 * mode a line leads to, including refused lines and their messages. The options test then looks at
 * the single fields of accepted lines. Each list starts with the program name, as a real argument
 * list does.
 */
#include "cli/command_line.h"

#include <QTest>

// addColumn and QFETCH carry values through Qt's meta-type system, so the enum is made known to it
// here, at global scope and before its first use as a column.
Q_DECLARE_METATYPE(CommandLine::Mode)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void modes_data();
    void modes();
    void options();
    void console_data();
    void console();
};

void TestCommandLine::modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Mode>("mode");
    QTest::addColumn<QStringList>("positional");
    // A piece of text that must occur somewhere in the output, not the whole of it. Rows that pass
    // QString() demand nothing of the output.
    QTest::addColumn<QString>("outputHas");

    using M = CommandLine::Mode;
    QTest::newRow("no argument") << QStringList { "wordloom" } << M::Window << QStringList {}
                                 << QString();
    QTest::newRow("a path to open") << QStringList { "wordloom", "/x/qet_directory" } << M::Window
                                    << QStringList { "/x/qet_directory" } << QString();
    // Without a command, an unknown option is dropped and "/x" stays as the path; it is not
    // swallowed as the value of --geometry. After a command, an unknown option is a usage error
    // instead, as the --colour row shows.
    QTest::newRow("unknown window option ignored") << QStringList { "wordloom", "--geometry",
        "/x" } << M::Window << QStringList { "/x" } << QString();
    QTest::newRow("help") << QStringList { "wordloom", "--help" } << M::Help << QStringList {}
                          << QString("translate");
    QTest::newRow("version") << QStringList { "wordloom", "--version" } << M::Version
                             << QStringList {} << QString(WORDLOOM_VERSION);
    QTest::newRow("translate") << QStringList { "wordloom", "translate", "Valves" } << M::Translate
                               << QStringList { "Valves" } << QString();
    QTest::newRow("translate help") << QStringList { "wordloom", "translate", "--help" } << M::Help
                                    << QStringList {} << QString("--service");
    QTest::newRow("translate without text")
        << QStringList { "wordloom", "translate" } << M::Usage << QStringList {} << QString("TEXT");
    QTest::newRow("translate with two texts") << QStringList { "wordloom", "translate", "a", "b" }
                                              << M::Usage << QStringList {} << QString("TEXT");
    QTest::newRow("translate unknown option") << QStringList { "wordloom", "translate", "--colour",
        "x" } << M::Usage << QStringList {} << QString("colour");
    QTest::newRow("translate option without value") << QStringList { "wordloom", "translate", "x",
        "--to" } << M::Usage << QStringList {} << QString("--to");
    // The lone comma splits into empty parts only, so no language is left. That must be refused,
    // not taken as if --to had not been given.
    QTest::newRow("empty --to") << QStringList { "wordloom", "translate", "--to", ",", "x" }
                                << M::Usage << QStringList {} << QString("--to");
    QTest::newRow("check paths") << QStringList { "wordloom", "check", "a", "b" } << M::Check
                                 << QStringList { "a", "b" } << QString();
    QTest::newRow("check without path")
        << QStringList { "wordloom", "check" } << M::Usage << QStringList {} << QString("PATH");
    QTest::newRow("check help lists the kinds")
        << QStringList { "wordloom", "check", "--help" } << M::Help << QStringList {}
        << QString("  blanks at the ends, missing languages, code not read by QElectroTech 0.9");
    QTest::newRow("--qet of a version wordloom does not know")
        << QStringList { "wordloom", "check", "--qet", "1.0", "x" } << M::Usage << QStringList {}
        << QString("--qet takes 0.9 or current, not \"1.0\".");
    // 0, -2 and 17 lie outside the range 1 to 16; the others are not whole numbers. The message
    // must quote the value as typed, so "17" has to give: not "17".
    for (const char* bad : { "0", "-2", "17", "four", "2.5", "" }) {
        QTest::addRow("--jobs %s", bad)
            << QStringList { "wordloom", "fill", "--jobs", bad, "x" } << M::Usage << QStringList {}
            << QStringLiteral("--jobs takes a whole number from 1 to 16, not \"%1\".").arg(bad);
    }
    QTest::newRow("--jobs is the fill's")
        << QStringList { "wordloom", "translate", "--jobs", "2", "x" } << M::Usage << QStringList {}
        << QString("jobs");
    // Kind names are matched with their case: the options test accepts "name equals English",
    // while the small "e" here is refused. The expected text stops after the first kind, so the
    // rest of the list may change without breaking this row.
    QTest::newRow("--ignore of no kind")
        << QStringList { "wordloom", "check", "--ignore", "name equals english", "x" } << M::Usage
        << QStringList {}
        << QString("--ignore: \"name equals english\" is no kind of problem; the kinds are: "
                   "invalid code, ");
    // Trimming the blanks and dropping the empty parts leaves no kind at all, which has its own
    // message.
    QTest::newRow("--ignore of nothing")
        << QStringList { "wordloom", "check", "--ignore", " , ", "x" } << M::Usage << QStringList {}
        << QString("--ignore names no kind.");
    QTest::newRow("--format of no format")
        << QStringList { "wordloom", "check", "--format", "xml", "x" } << M::Usage << QStringList {}
        << QString("--format takes text, github or json, not \"xml\".");
    QTest::newRow("--fix-codes is fill's") << QStringList { "wordloom", "check", "--fix-codes",
        "x" } << M::Usage << QStringList {} << QString("fix-codes");
    QTest::newRow("fill") << QStringList { "wordloom", "fill", "dir" } << M::Fill
                          << QStringList { "dir" } << QString();
    // With --undo the folder may be left out; the next row shows that a plain fill without one is
    // refused.
    QTest::newRow("fill undo without folder")
        << QStringList { "wordloom", "fill", "--undo" } << M::Fill << QStringList {} << QString();
    QTest::newRow("fill without folder")
        << QStringList { "wordloom", "fill" } << M::Usage << QStringList {} << QString("FOLDER");
}

void TestCommandLine::modes()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Mode, mode);
    QFETCH(QStringList, positional);
    QFETCH(QString, outputHas);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.mode, mode);
    // For these three modes the arguments are not compared, so the empty list in their rows is
    // only a filler. The row with the texts "a" and "b", for example, says nothing about whether
    // they are kept.
    if (mode != CommandLine::Mode::Usage && mode != CommandLine::Mode::Help
        && mode != CommandLine::Mode::Version)
        QCOMPARE(line.arguments, positional);
    // On failure the full output is printed, since the row's name alone would not show what
    // differed.
    QVERIFY2(line.output.contains(outputHas), qPrintable(line.output));
}

void TestCommandLine::options()
{
    // The first --to gives fr, pt_BR and nl_BE: the blank is trimmed and the empty part between
    // the two commas dropped. The second --to adds zh to the end instead of replacing the list.
    const CommandLine translate = ParseCommandLine({ "wordloom", "translate", "--service", "deepl",
        "--from", "de", "--to", "fr, pt_BR,,nl_BE", "--to", "zh", "--no-memory", "Ventile" });
    QCOMPARE(translate.mode, CommandLine::Mode::Translate);
    QCOMPARE(translate.service, QStringLiteral("deepl"));
    QCOMPARE(translate.from, QStringLiteral("de"));
    QCOMPARE(translate.to, (QStringList { "fr", "pt_BR", "nl_BE", "zh" }));
    QVERIFY(translate.noMemory);
    QCOMPARE(translate.arguments, QStringList { "Ventile" });

    const CommandLine fill = ParseCommandLine({ "wordloom", "fill", "--elements", "--dry-run",
        "--report", "r.csv", "--to", "de", "elements" });
    QCOMPARE(fill.mode, CommandLine::Mode::Fill);
    QVERIFY(fill.elements);
    QVERIFY(fill.dryRun);
    QVERIFY(!fill.undo);
    QCOMPARE(fill.report, QStringLiteral("r.csv"));
    QCOMPARE(fill.to, QStringList { "de" });

    // Options that were not given stay false or empty.
    const CommandLine check = ParseCommandLine({ "wordloom", "check", "--strict", "x" });
    QVERIFY(check.strict);
    QVERIFY(!check.elements);
    QVERIFY(check.qet.isEmpty());
    QVERIFY(check.ignore.isEmpty());
    QVERIFY(check.format.isEmpty());

    // Kind names hold blanks: only commas part them.
    const CommandLine ci = ParseCommandLine({ "wordloom", "check", "--qet", "0.9", "--ignore",
        " name equals English ,blanks at the ends", "--ignore", "invalid code", "--format",
        "github", "x" });
    QCOMPARE(ci.mode, CommandLine::Mode::Check);
    QCOMPARE(ci.qet, QStringLiteral("0.9"));
    // Blanks around a name go, blanks inside it stay, and the second --ignore adds to the first.
    QCOMPARE(
        ci.ignore, QStringList({ "name equals English", "blanks at the ends", "invalid code" }));
    QCOMPARE(ci.format, QStringLiteral("github"));

    // 0 means that --jobs was not given. It cannot be mistaken for a typed value, because a typed
    // 0 is refused.
    QCOMPARE(fill.jobs, 0);
    QCOMPARE(ParseCommandLine({ "wordloom", "fill", "--jobs", "16", "dir" }).jobs, 16);
    // A blank before the number is tolerated; 1 and 16 are the two ends of the accepted range.
    QCOMPARE(ParseCommandLine({ "wordloom", "fill", "--jobs", " 1", "dir" }).jobs, 1);
    QVERIFY(ParseCommandLine({ "wordloom", "fill", "--fix-codes", "dir" }).fixCodes);
    QVERIFY(!fill.fixCodes);
    QCOMPARE(ParseCommandLine({ "wordloom", "fill", "--keep", "brands.txt", "dir" }).keep,
        QStringLiteral("brands.txt"));
    // --keep belongs to fill, so check refuses it.
    QCOMPARE(ParseCommandLine({ "wordloom", "check", "--keep", "brands.txt", "dir" }).mode,
        CommandLine::Mode::Usage);
}

void TestCommandLine::console_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("console");
    QTest::newRow("window") << QStringList { "wordloom" } << false;
    QTest::newRow("path") << QStringList { "wordloom", "folder" } << false;
    QTest::newRow("command") << QStringList { "wordloom", "check", "x" } << true;
    QTest::newRow("help") << QStringList { "wordloom", "-h" } << true;
    QTest::newRow("version") << QStringList { "wordloom", "--version" } << true;
    // Only the bare word is a command. Writing "./check" is thus the way to open a folder of that
    // name in the window.
    QTest::newRow("a folder named like a command, given as a path")
        << QStringList { "wordloom", "./check" } << false;
}

void TestCommandLine::console()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, console);
    QCOMPARE(WantsConsole(arguments), console);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
