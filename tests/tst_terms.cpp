/*
 * Exercises terms lists from the parser up to the finished program. CSV and TBX sources are read
 * into one TermList form, and that list is then handed to the check command, to the check before a
 * names file is saved, to the translation plan and to the program run as a separate process. The
 * later tests share the fixture check.csv, which names Contactor and Coil and keeps Siemens. Tests
 * that write files do so in a temporary folder of their own. What they do share is the local
 * service, so the fill test clears its requests before counting them.
 */
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/names_document.h"
#include "domain/runs/run_engine.h"
#include "domain/terms/term_checks.h"
#include "domain/terms/terms_file.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"
#include "support/local_service.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro must expand to a string literal, because it is joined to "/terms" at compile time. The
// path must also be absolute, since checkReportsTerms() uses it after changing the current folder.
const QString kTerms = QStringLiteral(WORDLOOM_FIXTURES "/terms");

// Each term as "de=Schütz en=Contactor", codes in order, "keep" last where it is kept.
QStringList Described(const TermList& terms)
{
    QStringList described;
    for (const Term& term : terms.terms()) {
        // Sorting makes the text independent of the order in which keys() gives the codes, so that
        // whole lists can be compared as plain strings.
        QStringList codes = term.names.keys();
        std::sort(codes.begin(), codes.end());
        QStringList parts;
        for (const QString& code : codes)
            parts.append(code + u'=' + term.names.value(code));
        if (term.keep)
            parts.append(QStringLiteral("keep"));
        described.append(parts.join(u' '));
    }
    return described;
}

// Runs the check command inside the test process: the arguments are parsed as a command line, and
// both streams write into the returned strings. The languages are fixed to de, en and fr.
CommandOutput Check(const QStringList& arguments, const QString& iniPath = {})
{
    CommandOutput output;
    QTextStream out(&output.out);
    QTextStream err(&output.err);
    output.status = RunCheck(ParseValid(QStringList { "check" } + arguments),
        { { "de", "en", "fr" }, iniPath }, out, err);
    return output;
}

} // namespace

class TestTerms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void csvAndTbxAgree_data();
    void csvAndTbxAgree();
    void refusals_data();
    void refusals();
    void languageTags_data();
    void languageTags();
    void keepColumn();
    void chosenFile();
    void checkReportsTerms_data();
    void checkReportsTerms();
    void saveChecksTerms();
    void saveSaysTermsUnchecked();
    void translateRunTakesTerms();
    void fillTakesTermsWithoutAsking();

private:
    // The status stays -1 when the program did not start or did not finish in time, which keeps
    // such a run apart from one that ended with kExitOk.
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };
    Run runProgram(const QTemporaryDir& dir, const QStringList& arguments) const;
    LocalService service_;
};

// A failure in initTestCase() makes Qt Test skip the test functions, so without a working service
// none of them runs.
void TestTerms::initTestCase() { QVERIFY(service_.isValid()); }

void TestTerms::csvAndTbxAgree_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("tbx");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("warning"); // a text the one warning holds; empty for none

    // Three rows expect this same list, so a TBX version, a byte-order mark or a line ending that
    // leaks into the names shows up as a difference.
    const QStringList basic {
        "de=Schütz en=Contactor fr=Contacteur pt_BR=Contator",
        "de=Relaisspule en=Relay coil fr=Bobine de relais pt_BR=Bobina de relé",
    };
    QTest::newRow("TBX 2 with regional tags") << "basic.csv"
                                              << "basic.tbx" << basic << QString();
    QTest::newRow("TBX 3") << "basic.csv"
                           << "basic-v3.tbx" << basic << QString();
    QTest::newRow("byte-order mark and CR LF") << "bom-crlf.csv"
                                               << "bom-crlf.tbx" << basic << QString();
    QTest::newRow("quoted comma, doubled quotes, line break")
        << "quoted.csv"
        << "quoted.tbx"
        << QStringList { "de=Schließer \"NO\" en=Normally open contact, NO fr=Contact à fermeture",
               "de=Motorschutz en=Motor protection fr=Protection moteur" }
        << QString();
    // The unknown code costs its own name and a warning, while the rest of the term is still
    // taken.
    QTest::newRow("a code QElectroTech drops")
        << "dropped.csv"
        << "dropped.tbx" << QStringList { "de=Schütz en=Contactor" } << "x-klingon";
    // The repeated text is not merged: "contactor" stays as a third term with its own German name,
    // and the warning tells of it. "Contactor" and "contactor" count as the same text here
    // although their case differs.
    QTest::newRow("a term twice with different names")
        << "duplicate.csv"
        << "duplicate.tbx"
        << QStringList { "de=Schütz en=Contactor", "de=Relaisspule en=Relay coil",
               "de=Schaltschütz en=contactor" }
        << "en \"contactor\" is also given at line";
}

// Reads both files of a row and holds them to the same terms and the same warning, then looks a
// term up in the CSV list.
void TestTerms::csvAndTbxAgree()
{
    QFETCH(QString, csv);
    QFETCH(QString, tbx);
    QFETCH(QStringList, terms);
    QFETCH(QString, warning);
    for (const QString& name : { csv, tbx }) {
        const QString path = kTerms + u'/' + name;
        const Result<TermsFile> read = ReadTermsFile(path);
        // The message names the file, because the row's name alone does not tell which of the two
        // formats failed.
        if (!read.ok())
            QFAIL(qPrintable(name + ": " + read.failure().detail));
        QCOMPARE(Described(read.value().terms), terms);
        if (warning.isEmpty()) {
            QVERIFY2(read.value().warnings.isEmpty(), qPrintable(read.value().warnings.join('\n')));
            continue;
        }
        // The count is checked before first() is called, since first() needs a list that is not
        // empty.
        QCOMPARE(read.value().warnings.size(), 1);
        const QString said = read.value().warnings.first();
        QVERIFY2(said.startsWith(path + u':') && said.contains(warning), qPrintable(said));
    }
    // The first of a duplicate wins the lookup.
    const Result<TermsFile> read = ReadTermsFile(kTerms + u'/' + csv);
    // The lookup ignores case and outer blanks and returns an index into terms(). In the duplicate
    // row it must find "Schütz" at index 0, not "Schaltschütz" at index 2. The condition below
    // leaves out the quoted row, whose list has no such term and so no index to use with at().
    const int contactor = read.value().terms.exact("en", "  CONTACTOR ");
    if (terms.first().contains("Contactor"))
        QCOMPARE(read.value().terms.terms().at(contactor).name("de"), QString("Schütz"));
}

// Each row gives the raw bytes of a bad list and the start of the message expected for it. The
// number after the name is the line in the input, counted from 1.
void TestTerms::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("detail");

    QTest::newRow("quote not closed") << QByteArray("en,de\nA,B\n\"Contactor,Schütz\nC,D\n")
                                      << "terms:3: a quoted field is not closed";
    QTest::newRow("text after a closing quote")
        << QByteArray("en,de\r\n\"Contactor\"x,Schütz\r\n") << "terms:2: text after the closing";
    QTest::newRow("a quote inside a bare field")
        << QByteArray("en,de\nCon\"tactor,Schütz\n") << "terms:2: a quote inside a field";
    QTest::newRow("more fields than the header")
        << QByteArray("en,de\nA,B\n\nC,D,E\n") << "terms:4: 3 fields, but the header has 2";
    // "no" is refused instead of being read as "not kept", so a kept term is marked in one way
    // only.
    QTest::newRow("keep is yes or nothing")
        << QByteArray("en,keep\nSiemens,no\n") << "terms:2: keep takes \"yes\" or nothing";
    QTest::newRow("a code twice") << QByteArray("en,de,de\n") << "terms:1: the code \"de\"";
    // The byte FC cannot occur in UTF-8, and the message still finds the line that holds it.
    QTest::newRow("not UTF-8") << QByteArray("en,de\nA,B\nC,\xFC\n") << "terms:3: not UTF-8";
    QTest::newRow("empty") << QByteArray("\n\n") << "terms:1: no header row";
    QTest::newRow("broken XML") << QByteArray("<martif>\n<text><body>\n<termEntry>\n</body>\n")
                                << "terms:4: ";
    QTest::newRow("not TBX") << QByteArray("<?xml version=\"1.0\"?>\n<html/>\n")
                             << "terms:2: the root element is <html>";
    QTest::newRow("langSet without its language")
        << QByteArray("<martif><text><body><termEntry>\n<langSet><tig><term>A</term></tig>"
                      "</langSet></termEntry></body></text></martif>")
        << "terms:2: a langSet without xml:lang";
}

// The detail is compared by its start, which leaves room for more text behind it. That the read
// failed is verified first, because failure() is asked for afterwards.
void TestTerms::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, detail);
    const Result<TermsFile> read = ReadTermsBytes(bytes, "terms");
    QVERIFY(!read.ok());
    QCOMPARE(read.failure().kind, Failure::Kind::Invalid);
    QVERIFY2(read.failure().detail.startsWith(detail), qPrintable(read.failure().detail));
}

// Pairs language tags with the codes expected for them. A language's home country is dropped, as
// in de-DE to de and pt-PT to pt, while another country is kept with an underscore, as in de-AT to
// de_AT. A script can choose the code too: zh-Hant becomes zh_TW.
void TestTerms::languageTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "de"
                           << "de";
    QTest::newRow("home country") << "de-DE"
                                  << "de";
    QTest::newRow("another country") << "de-AT"
                                     << "de_AT";
    QTest::newRow("Brazil") << "pt-BR"
                            << "pt_BR";
    QTest::newRow("Portugal") << "pt-PT"
                              << "pt";
    QTest::newRow("Belgian Dutch") << "nl-BE"
                                   << "nl_BE";
    QTest::newRow("simplified Chinese") << "zh-Hans"
                                        << "zh";
    QTest::newRow("traditional Chinese") << "zh-Hant"
                                         << "zh_TW";
    QTest::newRow("Norwegian") << "no"
                               << "nb";
    QTest::newRow("three letters") << "deu"
                                   << "de";
    // Case does not matter, and US counts as the home country of English, so the result is "en"
    // and not "en_US".
    QTest::newRow("upper case") << "EN-us"
                                << "en";
    // A tag without a code gives an empty string, for private use as well as for an unknown
    // language.
    QTest::newRow("private use") << "x-klingon" << QString();
    QTest::newRow("no such language") << "qq" << QString();
}

void TestTerms::languageTags()
{
    QFETCH(QString, tag);
    QFETCH(QString, code);
    QCOMPARE(QetCodeOfLanguageTag(tag), code);
}

// The keep column becomes a flag on the term and not a language. keepKeys() holds the folded form
// "siemens", so a text has to be folded in the same way before it is looked up there.
void TestTerms::keepColumn()
{
    const Result<TermsFile> read = ReadTermsFile(kTerms + "/check.csv");
    QVERIFY(read.ok());
    QCOMPARE(Described(read.value().terms),
        QStringList({ "de=Schütz en=Contactor fr=Contacteur", "de=Spule en=Coil fr=Bobine",
            "en=Siemens keep" }));
    QCOMPARE(read.value().terms.keepKeys(), QSet<QString> { "siemens" });
}

void TestTerms::chosenFile()
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath("wordloom.ini");
    WriteBytes(dir.filePath("lists/terms.csv"), "en,de\nContactor,Schütz\n");
    IniFile ini;
    // Section and key are written in capitals here and in lower case in the settings files of the
    // other tests; both spellings have to be found.
    ini.setValue("Terms", "FILE", "lists/terms.csv");
    // Relative to the settings' folder, as [fill] keep= is; the option takes its place.
    QCOMPARE(TermsFilePath(ini, iniPath), QDir::cleanPath(dir.filePath("lists/terms.csv")));
    // A path given as the option comes back as it was given, without being joined to the settings'
    // folder.
    QCOMPARE(TermsFilePath(ini, iniPath, "other.tbx"), QString("other.tbx"));
    const Result<std::shared_ptr<const TermsFile>> read = ReadChosenTerms(ini, iniPath);
    QVERIFY(read.ok() && read.value());
    QCOMPARE(read.value()->terms.size(), 1);
    // A chosen file that cannot be read is a failure, while no chosen file at all is a success
    // with a null pointer. Callers therefore have to test ok() first and then the pointer.
    const Result<std::shared_ptr<const TermsFile>> missing
        = ReadChosenTerms(ini, iniPath, dir.filePath("none.csv"));
    QVERIFY(!missing.ok());
    QVERIFY2(missing.failure().detail.contains("none.csv"), qPrintable(missing.failure().detail));
    QVERIFY(ReadChosenTerms(IniFile(), iniPath).ok());
    QVERIFY(!ReadChosenTerms(IniFile(), iniPath).value());
}

void TestTerms::checkReportsTerms_data()
{
    QTest::addColumn<QString>("de");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("status");
    // The placeholders are the German name, the term's German name and the English term, in this
    // order. arg() with several strings fills them in one pass, so a percent sign inside a name is
    // not replaced again.
    const QString line = "tree/qet_directory:4: terms: de \"%1\" for \"Contactor coil\" does not "
                         "use \"%2\" for \"%3\"";
    // "Schaltschütz" contains "schütz" but does not begin with it, so the term counts as missing.
    // "Spule" is missing as well, which makes two problems for one name.
    QTest::newRow("a word that only ends with the term")
        << "Schaltschütz-Wicklung"
        << QStringList { line.arg("Schaltschütz-Wicklung", "Schütz", "Contactor"),
               line.arg("Schaltschütz-Wicklung", "Spule", "coil") }
        << int(kExitSomeFailed);
    QTest::newRow("one term followed")
        << "Schütz-Wicklung" << QStringList { line.arg("Schütz-Wicklung", "Spule", "coil") }
        << int(kExitSomeFailed);
    // The match ignores case and order and lets a word run on after the term: "SCHÜTZE" uses
    // "Schütz".
    QTest::newRow("both, in another order and case")
        << "spule für SCHÜTZE" << QStringList() << int(kExitOk);
}

// Runs the check four times on one tree: with the list from the option, with the list from the
// settings, with terms ignored and with no list. The first two must give the same problems.
void TestTerms::checkReportsTerms()
{
    QFETCH(QString, de);
    QFETCH(QStringList, problems);
    QFETCH(int, status);
    QTemporaryDir dir;
    // The French name uses both French terms, "Bobine" and "Contacteur", so the German name is
    // what decides the outcome of a row.
    WriteBytes(dir.filePath("tree/qet_directory"),
        DirectoryBytes(
            { { "en", "Contactor coil" }, { "de", de }, { "fr", "Bobine de contacteur" } }));
    WriteBytes(dir.filePath("tree/brand/qet_directory"),
        DirectoryBytes({ { "en", "Siemens" }, { "de", "Siemens" }, { "fr", "Siemens" } }));
    // The tree is passed as the relative path "tree" so that the reported lines begin with it and
    // not with the temporary folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const CommandOutput given = Check({ "--terms", kTerms + "/check.csv", "tree" });
    // The same file through the settings.
    WriteBytes(dir.filePath("wordloom.ini"), "[terms]\nfile=" + kTerms.toUtf8() + "/check.csv\n");
    const CommandOutput set = Check({ "tree" }, dir.filePath("wordloom.ini"));
    const CommandOutput ignored
        = Check({ "--terms", kTerms + "/check.csv", "--ignore", "terms", "tree" });
    const CommandOutput none = Check({ "tree" });
    // The old folder is restored before the first QVERIFY2, since a failing one returns at once
    // and would leave later tests in a folder that is removed with dir.
    QDir::setCurrent(before);

    for (const CommandOutput& output : { given, set }) {
        QVERIFY2(output.status == status, qPrintable(Why(output)));
        QStringList lines = output.out.split('\n', Qt::SkipEmptyParts);
        // removeLast() needs at least one line, so this has to be verified before it.
        QVERIFY(!lines.isEmpty());
        lines.removeLast(); // the summary
        // The kept term is no copy of English.
        QCOMPARE(lines, problems);
    }
    QVERIFY2(ignored.status == kExitOk, qPrintable(Why(ignored)));
    // Without a list no terms problem appears, and "Siemens", equal in all three languages, is
    // reported as a copy of English because nothing marks it as kept.
    QVERIFY2(!none.out.contains("terms:"), qPrintable(Why(none)));
    QVERIFY2(
        none.out.contains("brand/qet_directory:4: name equals English"), qPrintable(Why(none)));
}

// A name that departs from the terms list is a warning and not a refusal. The French name follows
// the list and is not mentioned.
void TestTerms::saveChecksTerms()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qet_directory");
    WriteBytes(path, DirectoryBytes({ { "en", "Contactor" } }));
    const Result<TermsFile> read = ReadTermsFile(kTerms + "/check.csv");
    QVERIFY(read.ok());
    const auto terms = std::make_shared<const TermList>(read.value().terms);
    // The names files take a function that returns the list instead of the list itself. The lambda
    // holds a shared pointer of its own, which keeps the list alive as long as the function
    // exists.
    const NamesFiles files = QetNamesFiles([terms] { return terms; });
    Result<std::unique_ptr<NamesDocument>> opened = files.open(path);
    QVERIFY(opened.ok());
    const SaveProblems problems = opened.value()->check(
        { { "en", "Contactor" }, { "de", "Kontaktgeber" }, { "fr", "Contacteur" } }, "en",
        "Contactor");
    // The first "de: " is put in front of the problem's text, which names the language again in
    // the same wording as the check command's report.
    QCOMPARE(problems.warnings,
        QStringList { "de: de \"Kontaktgeber\" for \"Contactor\" does not use \"Schütz\" for "
                      "\"Contactor\"" });
    QVERIFY(problems.refusals.isEmpty());
}

// A terms file that broke after the run is no reason to save unchecked without a word.
void TestTerms::saveSaysTermsUnchecked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qet_directory");
    const QString ini = dir.filePath("wordloom.ini");
    WriteBytes(path, DirectoryBytes({ { "en", "Contactor" } }));
    WriteBytes(ini, "[terms]\nfile=terms.csv\n");
    WriteBytes(dir.filePath("terms.csv"), "en,de\n\"Contactor\"x,Sch\xc3\xbctz\n");
    const NamesFiles files = QetNamesFiles([ini] { return TermListOfSettings(ini); });
    Result<std::unique_ptr<NamesDocument>> opened = files.open(path);
    QVERIFY(opened.ok());
    const SaveProblems problems = opened.value()->check(
        { { "en", "Contactor" }, { "de", "Kontaktgeber" } }, "en", "Contactor");
    // The one warning is about the broken list. "Kontaktgeber" brings no second one, as there is
    // no list to compare it with.
    QCOMPARE(problems.warnings.size(), 1);
    QVERIFY2(
        problems.warnings.first().startsWith("the names were not checked against the terms list: "),
        qPrintable(problems.warnings.first()));
    QVERIFY2(
        problems.warnings.first().contains("terms.csv:2:"), qPrintable(problems.warnings.first()));
    QVERIFY(problems.refusals.isEmpty());
}

// Follows a plan through its steps: PlanText() sets up one answer for each target,
// TakeMemoryHits() and TakeTermNames() fill answers in, and OpenRequests() collects the targets
// still open for the service.
void TestTerms::translateRunTakesTerms()
{
    // Reviewed > terms > the rest of the memory > service, without a memory here.
    const Result<TermsFile> read = ReadTermsFile(kTerms + "/check.csv");
    QVERIFY(read.ok());
    TextRequest request;
    request.sourceCode = "en";
    // The blanks and the small letter must not keep the text from matching the term "Contactor".
    request.text = " contactor ";
    // check.csv has no Dutch names, so "nl" is the target that has to stay open. The answers below
    // stand in the order of these targets.
    request.targets = { "de", "fr", "nl" };
    request.terms = std::make_shared<const TermList>(read.value().terms);
    TextPlan plan = PlanText(request);
    TakeTermNames(plan);
    QCOMPARE(plan.answers.at(0).origin, AnswerOrigin::Terms);
    QCOMPARE(plan.answers.at(0).text, QString("Schütz"));
    QCOMPARE(plan.answers.at(1).text, QString("Contacteur"));
    QCOMPARE(plan.answers.at(2).origin, AnswerOrigin::Open);
    const ServiceRequests open = OpenRequests(plan);
    QCOMPARE(open.job.targets, QStringList { "nl" });
    // The request to the service carries the same shared list, though the terms have already
    // answered two of the three targets.
    QCOMPARE(open.job.terms, request.terms);

    // A reviewed name stays; a service's remembered answer gives way.
    plan = PlanText(request);
    MemoryHit reviewed;
    reviewed.translation = "Schaltschütz";
    reviewed.origin = MemoryOrigin::Reviewed;
    MemoryHit machine;
    machine.translation = "Kontakteur";
    machine.origin = MemoryOrigin::Service;
    // Hits belong to the targets by position: de is reviewed, fr comes from a service and nl has
    // none. The terms are taken after the memory, so "Contacteur" replaces "Kontakteur", while
    // "Schaltschütz" stays although the list says "Schütz".
    TakeMemoryHits(plan, { reviewed, machine, std::nullopt });
    TakeTermNames(plan);
    QCOMPARE(plan.answers.at(0).origin, AnswerOrigin::Memory);
    QCOMPARE(plan.answers.at(0).text, QString("Schaltschütz"));
    QCOMPARE(plan.answers.at(1).origin, AnswerOrigin::Terms);

    // A kept term is the text itself everywhere.
    request.text = "Siemens";
    plan = PlanText(request);
    TakeTermNames(plan);
    // This includes nl, for which the list has no name at all.
    for (const TargetAnswer& answer : plan.answers) {
        QCOMPARE(answer.origin, AnswerOrigin::Terms);
        QCOMPARE(answer.text, QString("Siemens"));
    }
}

// Starts the copy of the program that lies in dir and collects its exit code and output. HOME
// points into dir and the XDG variables are removed, so the settings and memory of the person
// running the tests stay out of the result.
TestTerms::Run TestTerms::runProgram(const QTemporaryDir& dir, const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // When dir is used for a second run the folder is already there; mkdir() then returns false
    // and changes nothing.
    QDir(dir.path()).mkdir("home");
    env.insert("HOME", dir.filePath("home"));
    for (const char* variable :
        { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "LC_ALL" })
        env.remove(QString::fromLatin1(variable));
    // LC_ALL outranks LANG, so the removal above is needed for this value to take effect.
    env.insert("LANG", "C");
    process.setProcessEnvironment(env);
    process.start(dir.filePath("wordloom"), arguments);
    Run result;
    // False means a failed start or a run of more than 60 seconds. The empty result is returned
    // then, and the QProcess destructor ends a program that is still running.
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Runs the built program on a small tree to see that names found in the terms list are written
// without a request, while the rest still goes to the service.
void TestTerms::fillTakesTermsWithoutAsking()
{
    service_.translateEcho();
    QTemporaryDir dir;
    // The program is copied so that it runs beside the language list and settings written next.
    QVERIFY(QFile::copy(QStringLiteral(WORDLOOM_PROGRAM), dir.filePath("wordloom")));
    WriteBytes(dir.filePath("wordloom.lang"), "de;German;Deutsch\nfr;French;Français\n");
    WriteBytes(dir.filePath("wordloom.ini"), service_.iniSection() + "[terms]\nfile=terms.csv\n");
    WriteBytes(dir.filePath("terms.csv"), ReadBytes(kTerms + "/check.csv"));
    WriteBytes(dir.filePath("tree/a/qet_directory"), DirectoryBytes({ { "en", "Contactor" } }));
    // The sort prefix, the capitals and the trailing blank must all be ignored for this to match
    // "Coil". The name written below is plain "Spule".
    WriteBytes(dir.filePath("tree/b/qet_directory"), DirectoryBytes({ { "en", "10_COIL " } }));
    WriteBytes(
        dir.filePath("tree/c/qet_directory"), DirectoryBytes({ { "en", "Contactor coil" } }));
    WriteBytes(dir.filePath("tree/d/qet_directory"), DirectoryBytes({ { "en", "Siemens" } }));

    service_.service().clearRequests();
    const Run filled = runProgram(dir,
        { "fill", "--no-memory", "--to", "de,fr", "--report", dir.filePath("report.csv"),
            dir.filePath("tree") });
    QVERIFY2(filled.status == kExitOk, qPrintable(filled.out + filled.err));
    // Only the longer name is asked for; its echo does not use the terms, so it is left out.
    QStringList asked;
    for (const TestServer::Request& request : service_.service().requests())
        asked.append(LocalService::decode(request).text);
    // The same text appears twice because it is asked for once in German and once in French.
    QCOMPARE(asked, QStringList({ "Contactor coil", "Contactor coil" }));
    // The echo returns the text with the language added, so "Schütz" is missing from it. The name
    // is left out and reported, and the run still ends with kExitOk.
    QVERIFY2(
        filled.err.contains("tree/c/qet_directory: de: left out: de \"Contactor coil [de]\" "
                            "for \"Contactor coil\" does not use \"Schütz\" for \"Contactor\""),
        qPrintable(filled.err));
    QCOMPARE(ReadBytes(dir.filePath("tree/a/qet_directory")),
        DirectoryBytes({ { "de", "Schütz" }, { "en", "Contactor" }, { "fr", "Contacteur" } }));
    QVERIFY(
        ReadBytes(dir.filePath("tree/b/qet_directory")).contains("<name lang=\"de\">Spule</name>"));
    // A kept term gets no new names, so the file must stay as it was, byte for byte.
    QCOMPARE(
        ReadBytes(dir.filePath("tree/d/qet_directory")), DirectoryBytes({ { "en", "Siemens" } }));
    const QString report = QString::fromUtf8(ReadBytes(dir.filePath("report.csv")));
    QVERIFY2(report.contains("a/qet_directory,de,Contactor,Schütz,terms\r\n"), qPrintable(report));
    // Folders a and b each take a German and a French name from the list, which makes 2 x 2 = 4.
    QVERIFY2(filled.out.contains("4 from the terms"), qPrintable(filled.out));

    // --terms takes the place of the setting; an unreadable one stops before anything is asked.
    service_.service().clearRequests();
    // Folder c still lacks its names, so a run that went on would have something to ask for.
    const Run refused = runProgram(dir,
        { "fill", "--no-memory", "--to", "de", "--terms", dir.filePath("none.csv"),
            dir.filePath("tree") });
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(refused.status, int(kExitUsage));
    QVERIFY2(refused.err.contains("none.csv"), qPrintable(refused.err));
    QCOMPARE(service_.service().requests().size(), 0);

    // The translate command finds the list through the same settings. Requests were last cleared
    // before the refused run, so the zero below covers both runs.
    const Run translated
        = runProgram(dir, { "translate", "--no-memory", "--from", "en", "--to", "de,fr", "coil" });
    QVERIFY2(translated.status == kExitOk, qPrintable(translated.err));
    QCOMPARE(translated.out, QString("de\tSpule\nfr\tBobine\n"));
    QCOMPARE(service_.service().requests().size(), 0);
}

// Provides a main() with a QCoreApplication, so no display is needed. The include after it brings
// in the moc code, which a Q_OBJECT class defined in a .cpp needs in order to link.
QTEST_GUILESS_MAIN(TestTerms)
#include "tst_terms.moc"
