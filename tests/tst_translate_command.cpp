/*
 * Runs the program in a process of its own and checks what its translate and fill commands print,
 * write, ask of a service and return as exit status. A test scripts the service's answers, calls
 * prepare() to lay out a temporary folder, then run() to start the copy in it, and compares the
 * outcome with its data row. The local service is one object shared by the tests, so its answers
 * and its list of requests outlast a test. A test that counts its requests therefore clears the
 * list before the run it counts.
 */
#include "support/documented_services.h"
#include "support/file_bytes.h"
#include "support/local_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The `translate` command as a script runs it: the real program file in a folder of its own,
// with its list and settings beside it, pointed at a local service.
class TestTranslateCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outcomes_data();
    void outcomes();
    void sourceRowNotAsked_data();
    void sourceRowNotAsked();
    void usage_data();
    void usage();
    void memoryAnswersTheSecondRun();
    void memoryRowsBesideAFailure();
    void keyOnlyOverTls_data();
    void keyOnlyOverTls();
    void portableCopyKeepsItsFilesBeside();
    void fillReadsKeepLists_data();
    void fillReadsKeepLists();

private:
    // What one run left behind. A status of -1 stands for a program that did not start, was still
    // running at the time limit or crashed; the program's own codes expected in these tests are 0
    // to 3.
    struct Run {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };
    // `environment`: more "NAME=value" variables for the program.
    Run run(const QTemporaryDir& dir, const QStringList& arguments,
        const QStringList& environment = {}) const;
    void prepare(const QTemporaryDir& dir, const QByteArray& ini) const;
    // Keeps a handler after the test function that set it has returned, so a handler must capture
    // by value whatever it uses.
    LocalService service_;
};

// If this fails, QtTest skips the test functions, which would otherwise each fail for want of a
// service.
void TestTranslateCommand::initTestCase() { QVERIFY(service_.isValid()); }

// Has to come before run(), which starts the copy made here. A failed QVERIFY leaves only this
// function and not the test that called it, though the test is still marked as failed.
void TestTranslateCommand::prepare(const QTemporaryDir& dir, const QByteArray& ini) const
{
    QVERIFY(
        QFile::copy(QStringLiteral(WORDLOOM_PROGRAM), dir.filePath(QStringLiteral("wordloom"))));
    QFile lang(dir.filePath(QStringLiteral("wordloom.lang")));
    QVERIFY(lang.open(QIODevice::WriteOnly));
    // These three are the targets when --to is not given, in this order. The program prints pt_BR
    // but asks the service for pt, so this entry shows which code is used where.
    lang.write("de;German;Deutsch\nfr;French;Français\npt_BR;Portuguese (Brazil);Português\n");
    lang.close();
    // Not closed by hand: the bytes are written out when the object ends on return, before run()
    // can start the program.
    QFile settings(dir.filePath(QStringLiteral("wordloom.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(ini);
}

// Starts the copy in the folder and waits for its end. The working folder is not set, so relative
// paths in the settings have to be found from the program's folder and not from the current one.
TestTranslateCommand::Run TestTranslateCommand::run(
    const QTemporaryDir& dir, const QStringList& arguments, const QStringList& environment) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A home of the run's own, with the user's folders inside it as on a plain desktop, so a
    // test sees whatever the program would leave in the user's folders.
    QDir(dir.path()).mkdir(QStringLiteral("home"));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    // Left in place, these would take precedence over HOME and lead the program to the real user's
    // folders.
    for (const char* variable :
        { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME" })
        env.remove(QString::fromLatin1(variable));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // LC_ALL overrides LC_MESSAGES, which overrides LANG. Both must go for LANG=C to decide the
    // language of the messages that the tests compare.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    // Applied last, so a test can replace what is set above. The name ends at the first equals
    // sign and the rest is the value: "A=b=c" sets A to "b=c".
    for (const QString& variable : environment)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(dir.filePath(QStringLiteral("wordloom")), arguments);
    Run result;
    // After a failed start or 60 seconds the status stays -1 and both outputs stay empty. A
    // program still running is killed when the process object goes out of scope.
    if (!process.waitForFinished(60000))
        return result;
    // An exit code means something only after a normal end, so a crash is told as -1 as well.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Exit status 0 goes with a full set of translations, 1 with some languages failed, 3 with a
// service that refuses. A failed language keeps its line, with nothing after the tab, so a script
// still finds one line per target.
void TestTranslateCommand::outcomes_data()
{
    QTest::addColumn<QString>(
        "failing"); // target codes the service fails, as the service names them
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QStringList>("errHas");

    QTest::newRow("all translated")
        << QString() << 0 << 0
        << QByteArray("de\tValves & taps [de]\nfr\tValves & taps [fr]\npt_BR\tValves & taps [pt]\n")
        << QStringList {};
    QTest::newRow("one fails") << QStringLiteral("fr") << 500 << 1
                               << QByteArray("de\tValves & taps [de]\nfr\t\npt_BR\tValves & taps "
                                             "[pt]\n")
                               << QStringList { "fr: " };
    // An answer without a text is no translation.
    QTest::newRow("an empty answer fails")
        << QStringLiteral("fr") << 200 << 1
        << QByteArray("de\tValves & taps [de]\nfr\t\npt_BR\tValves & taps [pt]\n")
        << QStringList { "fr: " };
    // The failing codes are the service's, hence pt; the error lines carry the list's codes, hence
    // pt_BR.
    QTest::newRow("service refuses")
        << QStringLiteral("de,fr,pt") << 429 << 3 << QByteArray("de\t\nfr\t\npt_BR\t\n")
        << QStringList { "de: ", "pt_BR: " };
}

void TestTranslateCommand::outcomes()
{
    QFETCH(QString, failing);
    QFETCH(int, failStatus);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QStringList, errHas);

    // Skipping empty parts turns the empty string of the first row into an empty list, not into a
    // list with one empty code.
    const QStringList failingCodes = failing.split(QLatin1Char(','), Qt::SkipEmptyParts);
    service_.translateWith([failingCodes, failStatus](const LocalService::Query& query) {
        TestServer::Response response;
        // Status 200 stands for a well-formed answer whose text is empty. The other codes come
        // with an HTML page in place of an answer.
        if (failingCodes.contains(query.target) && failStatus == 200) {
            response.body = LocalService::answer(QString());
        } else if (failingCodes.contains(query.target)) {
            response.status = failStatus;
            response.body = "<html>unusual traffic</html>";
            response.contentType = "text/html";
        } else {
            response.body
                = LocalService::answer(QStringLiteral("%1 [%2]").arg(query.text, query.target));
        }
        return response;
    });
    QTemporaryDir dir;
    prepare(dir, service_.iniSection());
    const Run result = run(dir, { "translate", "--from", "en", "--no-memory", "Valves & taps" });
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, out);
    for (const QString& part : errHas)
        QVERIFY2(result.err.contains(part.toUtf8()), result.err.constData());
    // The loop above has nothing to look for in a run without failures, so the error stream is
    // compared here: it must be empty.
    if (errHas.isEmpty())
        QCOMPARE(result.err, QByteArray());
}

// The source is French in both rows. The asked codes are in the order of the requests, so the
// first row also holds the program to the list's order with fr left out: de, then pt.
void TestTranslateCommand::sourceRowNotAsked_data()
{
    QTest::addColumn<QStringList>("to"); // empty: the list's languages
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("the list's languages")
        << QStringList() << QByteArray("de\tother de\nfr\tValves  & <taps>\npt_BR\tother pt\n")
        << QStringList { "de", "pt" };
    // Nothing is left to ask, so no service is made and no request goes out.
    QTest::newRow("the source alone")
        << QStringList { "--to", "fr" } << QByteArray("fr\tValves  & <taps>\n") << QStringList();
}

// The source's own language takes the text, trimmed and otherwise as given; the service, which
// would answer it with something else, is not asked for it.
void TestTranslateCommand::sourceRowNotAsked()
{
    QFETCH(QStringList, to);
    QFETCH(QByteArray, out);
    QFETCH(QStringList, asked);

    // Answers "changed" when asked to translate a language into itself, so a needless request
    // would show in the output as well as in the list of requests.
    service_.translateWith([](const LocalService::Query& query) {
        TestServer::Response response;
        response.body = LocalService::answer(query.target == query.source
                ? QStringLiteral("changed")
                : QStringLiteral("other ") + query.target);
        return response;
    });
    service_.service().clearRequests();
    QTemporaryDir dir;
    prepare(dir, service_.iniSection());
    // The space before the text and the tab after it are trimmed; the double space, the ampersand
    // and the angle brackets inside have to come back as given.
    const Run result = run(dir,
        QStringList { "translate", "--from", "fr", "--no-memory" } + to
            + QStringList { " Valves  & <taps>\t" });
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, out);
    QStringList targets;
    for (const TestServer::Request& request : service_.service().requests())
        targets.append(LocalService::decode(request).target);
    QCOMPARE(targets, asked);
}

// Each row is a call that cannot be carried out, with a word the error message must contain so
// that the user can tell which argument or file is meant.
void TestTranslateCommand::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("langIsFolder");
    QTest::addColumn<QByteArray>("errHas");
    QTest::newRow("no text") << QStringList { "translate" } << false << QByteArray("TEXT");
    QTest::newRow("unknown option")
        << QStringList { "translate", "--fast", "x" } << false << QByteArray("fast");
    QTest::newRow("unknown service") << QStringList { "translate", "--service", "babel", "--from",
        "en", "x" } << false << QByteArray("babel");
    QTest::newRow("unreadable list")
        << QStringList { "translate", "--from", "en", "x" } << true << QByteArray("wordloom.lang");
    QTest::newRow("no source language")
        << QStringList { "translate", "x" } << false << QByteArray("--from");
}

// Status 2 is for a call turned down before any work: nothing on standard output and no request,
// although the service stands ready to answer.
void TestTranslateCommand::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, langIsFolder);
    QFETCH(QByteArray, errHas);
    service_.translateEcho();
    QTemporaryDir dir;
    prepare(dir, service_.iniSection());
    // A folder under the list's name cannot be read as a file even by a user whom file permissions
    // do not stop. The file has to go first, as mkdir() fails on a name in use.
    if (langIsFolder) {
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("wordloom.lang"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("wordloom.lang")));
    }
    service_.service().clearRequests();
    const Run result = run(dir, arguments);
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(errHas), result.err.constData());
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(service_.service().requests().size(), 0);
}

// Three runs over one folder: the first asks for three languages and fills the memory, the second
// is answered from it alone, and the third asks again because of --no-memory, although the text is
// stored.
void TestTranslateCommand::memoryAnswersTheSecondRun()
{
    service_.translateEcho();
    QTemporaryDir dir;
    prepare(dir, service_.iniSection() + "[memory]\nfile=memory.sqlite\n");
    service_.service().clearRequests();
    const Run first = run(dir, { "translate", "--from", "en", "Valves" });
    QCOMPARE(first.status, 0);
    QCOMPARE(service_.service().requests().size(), 3);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("memory.sqlite"))));

    service_.service().clearRequests();
    // The targets are given against the list's order, so the output shows that --to decides the
    // order of the lines.
    const Run second = run(dir, { "translate", "--from", "en", "--to", "pt_BR,de", "Valves" });
    QCOMPARE(second.status, 0);
    QCOMPARE(second.out, QByteArray("pt_BR\tValves [pt]\nde\tValves [de]\n"));
    QCOMPARE(service_.service().requests().size(), 0);

    const Run fresh
        = run(dir, { "translate", "--from", "en", "--no-memory", "--to", "de", "Valves" });
    QCOMPARE(fresh.status, 0);
    QCOMPARE(service_.service().requests().size(), 1);
}

// Run 1 fails French; run 2 takes the others from the memory and asks French alone, which fails
// again: the others are printed as translated, and only French is named.
void TestTranslateCommand::memoryRowsBesideAFailure()
{
    // The French answer keeps its echoed body and changes only its status, so the row has to stay
    // empty because of the 500 and not for want of a text.
    service_.translateWith([](const LocalService::Query& query) {
        TestServer::Response response = LocalService::echo(query);
        if (query.target == "fr")
            response.status = 500;
        return response;
    });
    QTemporaryDir dir;
    prepare(dir, service_.iniSection() + "[memory]\nfile=memory.sqlite\n");
    const Run first = run(dir, { "translate", "--from", "en", "Valves" });
    QCOMPARE(first.status, 1);

    service_.service().clearRequests();
    const Run second = run(dir, { "translate", "--from", "en", "Valves" });
    // A single request proves two things: the good answers of the first run were stored in spite
    // of its failure, and the failure was not stored as an answer.
    QCOMPARE(service_.service().requests().size(), 1);
    QCOMPARE(LocalService::decode(service_.service().requests().first()).target, QString("fr"));
    QCOMPARE(second.status, 1);
    QCOMPARE(second.out, QByteArray("de\tValves [de]\nfr\t\npt_BR\tValves [pt]\n"));
    QVERIFY2(second.err.startsWith("fr: ") && second.err.count('\n') == 1, second.err.constData());
}

void TestTranslateCommand::keyOnlyOverTls_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("loopback"); // else the address is a name that never resolves
    QTest::newRow("translate, elsewhere") << "translate" << false;
    QTest::newRow("translate, this computer") << "translate" << true;
    QTest::newRow("fill, elsewhere") << "fill" << false;
    QTest::newRow("fill, this computer") << "fill" << true;
}

// A key is refused for plain HTTP to another host before anything is looked up or sent; to a
// server on this computer it goes.
void TestTranslateCommand::keyOnlyOverTls()
{
    QFETCH(QString, command);
    QFETCH(bool, loopback);
    // Stands in for DeepL over plain HTTP on this computer. Only the loopback rows point the
    // program at it.
    TestServer plain;
    plain.setHandler(DeepLHandler("k3y-over-http"));
    const QByteArray url
        = loopback ? plain.url().toUtf8() : QByteArray("http://wordloom-test.invalid/");
    QTemporaryDir dir;
    // The name line continues the section that iniSection() leaves open, so it has to come before
    // the [deepl] header.
    prepare(dir, service_.iniSection() + "name=deepl\n[deepl]\nurl=" + url + "\n");
    const QString file = dir.filePath(QStringLiteral("tree/qet_directory"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    const QByteArray original = "<qet-directory>\n    <names>\n        <name "
                                "lang=\"en\">Valves</name>\n    </names>\n</qet-directory>\n";
    {
        // The inner scope closes the file, so its bytes are on disk before the program starts.
        QFile tree(file);
        QVERIFY(tree.open(QIODevice::WriteOnly));
        tree.write(original);
    }
    const QStringList arguments = command == "fill"
        ? QStringList { "fill", "--no-memory", "--to", "de", dir.filePath("tree") }
        : QStringList { "translate", "--from", "en", "--to", "de", "--no-memory", "Valves" };
    const Run result = run(dir, arguments, { "WORDLOOM_DEEPL_KEY=k3y-over-http" });
    const QString in = QString::fromUtf8(ReadBytes(file));

    if (loopback) {
        QVERIFY2(result.status == 0, result.err.constData());
        // One name and one target language make one translation request with either command.
        QCOMPARE(TranslationRequests(plain).size(), 1);
        if (command == "fill")
            QVERIFY2(in.contains("<name lang=\"de\">DE:Valves</name>"), qPrintable(in));
        else
            QCOMPARE(result.out, QByteArray("de\tDE:Valves\n"));
        return;
    }
    QVERIFY2(result.status == 2, result.err.constData());
    // The refusal itself, not a failed look-up of the name.
    QVERIFY2(result.err.contains("wordloom: The key for deepl would travel unencrypted over "
                                 "http:// to wordloom-test.invalid. Use an https:// address, "
                                 "or a server on this computer.\n"),
        result.err.constData());
    // Words of a failed connection would mean that the address was tried before the key was
    // refused.
    QVERIFY2(
        !result.err.contains("reached") && !result.err.contains("resolve"), result.err.constData());
    // A refused fill leaves the file byte for byte as it was. The translate rows are not given the
    // tree at all.
    QCOMPARE(in.toUtf8(), original);
    if (command == "translate") {
        QCOMPARE(result.out, QByteArray());
    } else {
        // Beside the refusal, fill still counts what it left undone: one name in one language
        // makes 1 not filled.
        QVERIFY2(result.err.contains("\n1 names not filled without a service.\n"),
            result.err.constData());
        QCOMPARE(result.out,
            QByteArray("Filled 0 names in 0 files (0 from the memory, 0 from the service); 1 not "
                       "filled\n"));
    }
}

// Without `[memory] file`, a portable copy keeps its memory and its fill journal beside
// wordloom.ini: translate and fill share the memory there, undo finds the journal there, and
// nothing lands in the user's folders.
void TestTranslateCommand::portableCopyKeepsItsFilesBeside()
{
    service_.translateEcho();
    QTemporaryDir dir;
    prepare(dir, service_.iniSection());
    const QDir folder(dir.path());
    const QString memory = folder.filePath(QStringLiteral("memory.sqlite"));

    // Puts the German text in the memory, where the fill below has to find it. If the two commands
    // looked in different places, the fill would ask the service.
    const Run translated = run(dir, { "translate", "--from", "en", "--to", "de", "Valves" });
    QCOMPARE(translated.status, 0);
    QCOMPARE(translated.out, QByteArray("de\tValves [de]\n"));
    QVERIFY(QFileInfo(memory).isFile());

    const QByteArray original = "<qet-directory>\n    <names>\n        <name lang=\"en\">Valves"
                                "</name>\n    </names>\n</qet-directory>\n";
    const QString names = folder.filePath(QStringLiteral("tree/qet_directory"));
    QVERIFY(folder.mkdir(QStringLiteral("tree")));
    QFile file(names);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(original), qint64(original.size()));
    file.close();
    // Opens the file anew on each call, because the program rewrites it in between. A file that
    // cannot be opened reads as empty and so fails the checks below.
    const auto bytes = [&names] {
        QFile read(names);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };

    service_.service().clearRequests();
    const Run filled = run(
        dir, { "fill", "--from", "en", "--to", "de", folder.filePath(QStringLiteral("tree")) });
    QVERIFY2(filled.status == 0, filled.err.constData());
    QCOMPARE(service_.service().requests().size(), 0); // the memory beside answered
    QVERIFY(bytes().contains("<name lang=\"de\">Valves [de]</name>"));
    // The undo below is told neither the tree nor a journal, so it depends on the entries in this
    // folder.
    const QDir journal(folder.filePath(QStringLiteral("fill-journal")));
    QVERIFY(journal.exists());
    QVERIFY(!journal.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    const Run undone = run(dir, { "fill", "--undo" });
    QVERIFY2(undone.status == 0, undone.err.constData());
    // Compared byte for byte: undo has to bring back spacing and line ends too, not merely take
    // out the German name.
    QCOMPARE(bytes(), original);

    // Hidden entries and subfolders count, so even an empty settings folder fails the test. The
    // home folder itself is there because run() makes it.
    QDirIterator left(folder.filePath(QStringLiteral("home")),
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    QStringList inHome;
    while (left.hasNext())
        inHome.append(left.next());
    QCOMPARE(inHome, QStringList());
}

// A QCoreApplication without a display is enough, as the program under test is a process of its
// own. The macro needs only the class declaration, so test functions may be defined below it.
QTEST_GUILESS_MAIN(TestTranslateCommand)
// The keep lists of the settings and of --keep: their texts are neither sent nor written.
void TestTranslateCommand::fillReadsKeepLists_data()
{
    // KEEP stands for the path of the keep list, which is not known until the test has its
    // temporary folder.
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::newRow("[fill] keep=") << QByteArray("[fill]\nkeep=lists/keep.txt\n") << QStringList()
                                  << 0;
    QTest::newRow("--keep") << QByteArray() << QStringList { "--keep", "KEEP" } << 0;
    QTest::newRow("--keep unreadable")
        << QByteArray() << QStringList { "--keep", "KEEP.missing" } << 2;
}

void TestTranslateCommand::fillReadsKeepLists()
{
    QFETCH(QByteArray, setting);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    service_.translateEcho();
    QTemporaryDir dir;
    prepare(dir, service_.iniSection() + setting);
    const QDir folder(dir.path());
    const QString keep = folder.filePath(QStringLiteral("lists/keep.txt"));
    QVERIFY(folder.mkpath(QStringLiteral("lists")));
    // SIEMENS here and Siemens in the tree have to match regardless of case.
    WriteBytes(keep, "# brands\nSIEMENS\n");
    const auto names = [](const char* text) {
        return QByteArray("<qet-directory>\n    <names>\n        <name lang=\"en\">") + text
            + "</name>\n    </names>\n</qet-directory>\n";
    };
    WriteBytes(folder.filePath(QStringLiteral("tree/a/qet_directory")), names("Valves"));
    WriteBytes(folder.filePath(QStringLiteral("tree/b/qet_directory")), names("Siemens"));
    // The replacement is case-sensitive, so the option --keep stays as it is, while KEEP.missing
    // becomes the path of lists/keep.txt.missing, a file that does not exist.
    options.replaceInStrings(QStringLiteral("KEEP"), keep);

    service_.service().clearRequests();
    const Run filled = run(dir,
        QStringList { "fill", "--no-memory", "--to", "de" } + options
            + QStringList { folder.filePath(QStringLiteral("tree")) });
    QVERIFY2(filled.status == status, filled.err.constData());
    // Holds for every row: the file with the kept name is unchanged whether the list was read or
    // the run was turned down.
    QCOMPARE(ReadBytes(folder.filePath(QStringLiteral("tree/b/qet_directory"))), names("Siemens"));
    for (const TestServer::Request& request : service_.service().requests())
        QVERIFY(LocalService::decode(request).text != u"Siemens");
    if (status != 0) {
        // An unreadable list stops the run before the first request, since going on without it
        // could send names that were to be kept back.
        QVERIFY2(filled.err.contains("keep list"), filled.err.constData());
        QCOMPARE(service_.service().requests().size(), 0);
        return;
    }
    QVERIFY2(filled.out.contains("; 1 file with a name on the keep list left alone\n"),
        filled.out.constData());
    QVERIFY(ReadBytes(folder.filePath(QStringLiteral("tree/a/qet_directory")))
                .contains("<name lang=\"de\">Valves [de]</name>"));
}

#include "tst_translate_command.moc"
