/*
 * Checks how stored language codes are matched to the codes a server offers, and what the services
 * do when a pair is listed, is not listed, or the list cannot be had. Code matching and list
 * parsing run on plain data. The services run over HTTP against a TestServer with scripted
 * handlers, set up through Config(). The real* tests share one apertium-apy process, which
 * initTestCase() starts before them, and skip when it did not come up.
 */
#include "domain/services/apertium/apertium_service.h"
#include "domain/services/azure/azure_service.h"
#include "domain/services/curl_transport.h"
#include "domain/services/deepl/deepl_service.h"
#include "domain/services/libretranslate/libretranslate_service.h"
#include "support/closed_port.h"
#include "support/documented_services.h"
#include "support/test_server.h"

#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Kind = Failure::Kind;

// An unreadable sample gives an empty body rather than an error; listsParse() tests for that
// first, so a missing file is not mistaken for a parser fault.
QByteArray Sample(const char* name)
{
    QFile file(QStringLiteral(WORDLOOM_FIXTURES "/service_languages/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives a service a real HTTP transport, limited to 2 s for connecting and 20 s in all, so that a
// silent server fails the test instead of hanging it. With askLanguages false the service does
// without the server's list, which realTranslate() uses to get at the server's own refusal.
WebServiceConfig Config(const QString& url, bool askLanguages = true)
{
    WebServiceConfig config;
    config.url = url;
    FetchLimits limits;
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 20000;
    config.transport = CurlTransport({ QString(), limits });
    // Returns at once whatever delay is asked for, so no test spends time sleeping here.
    config.wait = [](qint64) { return false; };
    config.askLanguages = askLanguages;
    return config;
}

QString Detail(const TargetResult& result)
{
    return result.texts.ok() ? result.texts.value().join('|') : result.texts.failure().detail;
}

// A real Apertium APy on 127.0.0.1 with the English-Spanish and English-Catalan modes only.
class RealApertium {
public:
    // Empty when it runs; else why not.
    QString start()
    {
        const QString apy = QStandardPaths::findExecutable(QStringLiteral("apertium-apy"));
        if (apy.isEmpty())
            return QStringLiteral("apertium-apy is not installed (apt-get install apertium-apy "
                                  "apertium-eng-spa apertium-eng-cat)");
        const QString installed = QStringLiteral("/usr/share/apertium/modes/");
        // Only these two modes go into the folder the server is pointed at, however many are
        // installed. realTranslate() relies on that: its requests for "de" and "pt" have to be
        // refused.
        for (const char* mode : { "eng-spa.mode", "eng-cat.mode" }) {
            if (!QFile::exists(installed + QLatin1String(mode)))
                return QStringLiteral("%1 is missing: apt-get install apertium-eng-spa "
                                      "apertium-eng-cat")
                    .arg(installed + QLatin1String(mode));
            QFile::copy(installed + QLatin1String(mode), modes_.filePath(QLatin1String(mode)));
        }
        // APy's own interpreter, from its first line.
        QFile script(apy);
        if (!script.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1").arg(apy);
        // A first line "#!/usr/bin/python3" gives "/usr/bin/python3" after mid(2); without "#!"
        // the python3 on the search path is used. The loopback script is then run by the same
        // interpreter as the installed server.
        const QByteArray shebang = script.readLine().trimmed();
        const QString python = shebang.startsWith("#!") ? QString::fromUtf8(shebang.mid(2))
                                                        : QStringLiteral("python3");
        port_ = ClosedPort();
        // With the channels merged, readAll() below also returns what the script wrote to standard
        // error, which is where a Python traceback goes.
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(python,
            { QStringLiteral(WORDLOOM_SOURCE_DIR "/tests/support/apertium_loopback.py"),
                QStringLiteral("-p"), QString::number(port_), modes_.path() });
        if (!process_.waitForStarted(5000))
            return QStringLiteral("apertium-apy did not start");
        // Up once /listPairs answers.
        const HttpTransport transport = CurlTransport({});
        // A started process is not yet listening, so the list is requested again and again for up
        // to 30 s. The process state is looked at after a failed request, so a server that died
        // ends the wait early and its output becomes the reason for the skip.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            const Result<HttpAnswer> answer = transport(ApertiumPairsRequest(url()));
            if (answer.ok() && answer.value().status == 200)
                return {};
            if (process_.state() == QProcess::NotRunning)
                return QStringLiteral("apertium-apy ended: ") + process_.readAll();
            // Besides pausing, this runs the event loop, through which process_ learns that the
            // server has ended.
            QTest::qWait(100);
        }
        return QStringLiteral("apertium-apy did not answer within 30 s");
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

    ~RealApertium()
    {
        // Asks the server to end, waits up to 5 s and kills it if it is still there. The last wait
        // gives a killed process time to go before QProcess is destroyed; it returns at once when
        // the process has already finished.
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    // Deleted with the copied modes after the destructor's body has ended the server that reads
    // them.
    QTemporaryDir modes_;
    QProcess process_;
    // Stays 0 until start() has found the modes and the interpreter, so url() is of use only after
    // a start() that returned an empty string.
    int port_ = 0;
};

} // namespace

// Qt Test runs initTestCase() first and then the test slots in the order declared; a slot with a
// _data partner runs once for each row of it.
class TestApertium : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void codes_data();
    void codes();
    void listsParse_data();
    void listsParse();
    void documentedFailures_data();
    void documentedFailures();
    void pivot_data();
    void pivot();
    void listFallsBackToTable_data();
    void listFallsBackToTable();
    void serverListDecides();
    void realTranslate();
    void realLineBreaks();
    void realCommands();

private:
    RealApertium real_;
    // Why the real server cannot be used; empty when it answered its list. The real* tests look at
    // it before they touch real_.
    QString realMissing_;
};

// Keeps the reason instead of failing, so a machine without Apertium still runs the other tests.
// When the server starts but stays silent, this takes about 30 s.
void TestApertium::initTestCase() { realMissing_ = real_.start(); }

void TestApertium::codes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("code");
    // One list serves all rows, so they show which of several near codes wins: "ca" gives "cat"
    // and not "cat_valencia", "en_US" gives "eng_US" although "eng" is there too, and "pt_BR"
    // comes down to "por" because no regional form is listed. An empty result means that nothing
    // fits.
    const QStringList pairs { "spa", "cat", "cat_valencia", "eng_US", "eng", "por" };
    QTest::newRow("es") << "es" << pairs << "spa";
    QTest::newRow("ca") << "ca" << pairs << "cat";
    QTest::newRow("en_US has its own mode") << "en_US" << pairs << "eng_US";
    QTest::newRow("pt_BR falls back to por") << "pt_BR" << pairs << "por";
    QTest::newRow("de not offered") << "de" << pairs << "";
    QTest::newRow("not a language") << "C" << pairs << "";
}

void TestApertium::codes()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, offered);
    QFETCH(QString, code);
    QCOMPARE(ApertiumOfferedCode(stored, offered), code);
}

// The source and target codes are in the spelling of the service itself. The `missing` column
// holds near misses as well as absent languages: DeepL's "PT" must not be found just because
// "PT-BR" is offered, nor Azure's "zh" because "zh-Hans" is.
void TestApertium::listsParse_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("apertium /listPairs")
        << "apertium" << Sample("apertium_listPairs.json") << "eng"
        << QStringList { "spa", "cat", "cat_valencia" } << QStringList { "eng", "por" };
    QTest::newRow("apertium, from spa") << "apertium" << Sample("apertium_listPairs.json") << "spa"
                                        << QStringList { "eng", "eng_US" } << QStringList { "cat" };
    QTest::newRow("libretranslate /languages")
        << "libretranslate" << Sample("libretranslate_languages.json") << "en"
        << QStringList { "de", "zh-Hans", "pt-BR" } << QStringList { "en", "is" };
    QTest::newRow("libretranslate before targets")
        << "libretranslate" << Sample("libretranslate_languages_old.json") << "en"
        << QStringList { "de", "zh", "pb" } << QStringList { "fr" };
    QTest::newRow("deepl /v2/languages?type=target")
        << "deepl" << Sample("deepl_languages_target.json") << "EN"
        << QStringList { "DE", "PT-BR", "EN-GB", "ZH-HANS" } << QStringList { "EN", "PT", "HR" };
    QTest::newRow("azure /languages")
        << "azure" << Sample("azure_languages.json") << "en"
        << QStringList { "de", "pt-pt", "sr-Cyrl", "zh-Hans" } << QStringList { "pt-BR", "zh" };
}

void TestApertium::listsParse()
{
    QFETCH(QString, service);
    QFETCH(QByteArray, body);
    QFETCH(QString, source);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, missing);
    QVERIFY(!body.isEmpty());
    // A service name other than the first three goes to the Azure parser, so a new service needs a
    // branch here and in the wrong-shape check below.
    const Result<LanguageOffer> offer = service == "apertium" ? ApertiumPairsParse(body)
        : service == "libretranslate"                         ? LibreTranslateLanguagesParse(body)
        : service == "deepl"                                  ? DeepLLanguagesParse(body)
                                                              : AzureLanguagesParse(body);
    // The message asks ok() again so that failure() is read only from a result that holds one.
    QVERIFY2(offer.ok(), offer.ok() ? "" : qPrintable(offer.failure().detail));
    QVERIFY(offer.value().hasSource(source));
    const QStringList targets = offer.value().targetsFrom(source);
    for (const QString& code : offered)
        QVERIFY2(targets.contains(code), qPrintable(code));
    for (const QString& code : missing)
        QVERIFY2(!targets.contains(code), qPrintable(code));
    // A body of another shape is no list.
    const Result<LanguageOffer> wrong = service == "apertium" ? ApertiumPairsParse("[]")
        : service == "libretranslate"                         ? LibreTranslateLanguagesParse("{}")
        : service == "deepl"                                  ? DeepLLanguagesParse("{}")
                                                              : AzureLanguagesParse("[]");
    QVERIFY(!wrong.ok());
}

// The `kind` column holds a Failure::Kind as an int, with -1 for success. In the success row
// `reason` is the expected translation instead of an error text: the handler puts the target code
// before the text, so "Motor" comes back as "spa:Motor".
void TestApertium::documentedFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pair in the list") << "es" << true << -1 << "spa:Motor";
    QTest::newRow("pair not in the list")
        << "pt" << true << int(Kind::NotOffered) << "Apertium does not translate into \"pt\".";
    QTest::newRow("server not running")
        << "es" << false << int(Kind::NoConnection) << "Couldn't connect";
}

// Through the documented server, with its list of pairs and its errors.
void TestApertium::documentedFailures()
{
    QFETCH(QString, target);
    QFETCH(bool, serverUp);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    TestServer server;
    server.setHandler(ApertiumHandler(Sample("apertium_listPairs.json")));
    const QString url = serverUp ? server.url(QString()).chopped(0)
                                 : QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort());
    // The second argument switches the pivot off, so "pt" cannot be reached through another
    // language and has to fail.
    ApertiumService service(Config(url), false);
    const QList<TargetResult> results = service.translate({ "en", { "Motor" }, { target } }, {});
    QCOMPARE(results.size(), 1);
    // The success row ends in this branch; the checks below read failure(), which only a failed
    // result has.
    if (kind < 0) {
        QVERIFY2(results.first().texts.ok(), qPrintable(Detail(results.first())));
        QCOMPARE(results.first().texts.value(), QStringList { reason });
        return;
    }
    QVERIFY(!results.first().texts.ok());
    QCOMPARE(int(results.first().texts.failure().kind), kind);
    QVERIFY2(results.first().texts.failure().detail.contains(reason),
        qPrintable(results.first().texts.failure().detail));
    // The list is asked for once, before the first translation.
    if (serverUp)
        QCOMPARE(server.requests().first().target, QByteArray("/listPairs"));
}

void TestApertium::pivot_data()
{
    QTest::addColumn<bool>("pivot");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("via");
    QTest::newRow("off: not offered") << false << ""
                                      << "";
    // The result shows both steps: the first request turns "Motor" into "spa:Motor", the second
    // turns that into "por:spa:Motor".
    QTest::newRow("on: through spa") << true << "por:spa:Motor"
                                     << "spa";
}

void TestApertium::pivot()
{
    QFETCH(bool, pivot);
    QFETCH(QString, result);
    QFETCH(QString, via);
    TestServer server;
    // There is no pair from eng to por, but two ways round: through cat_valencia and through spa.
    // The way through cat_valencia stands first among the pairs from eng and among those into por,
    // so expecting "spa" shows that the service does not just take the first one that fits.
    server.setHandler(ApertiumHandler(R"({"responseData": [
        {"sourceLanguage": "eng", "targetLanguage": "cat_valencia"},
        {"sourceLanguage": "eng", "targetLanguage": "spa"},
        {"sourceLanguage": "cat_valencia", "targetLanguage": "por"},
        {"sourceLanguage": "spa", "targetLanguage": "por"}],
        "responseDetails": null, "responseStatus": 200})"));
    ApertiumService service(Config(server.url(QString())), pivot);
    const QList<TargetResult> results
        = service.translate({ "en", { "Motor" }, { "pt", "es" } }, {});
    QCOMPARE(results.size(), 2);
    // Holds for both rows: "es" has a pair of its own, so it is translated in one step and `via`
    // stays empty even with the pivot on.
    QCOMPARE(results.at(1).texts.value(), QStringList { "spa:Motor" });
    QVERIFY(results.at(1).via.isEmpty());
    // An empty expected result marks the row with the pivot off, where "pt" has to be refused.
    if (result.isEmpty()) {
        QCOMPARE(results.first().texts.failure().kind, Kind::NotOffered);
        return;
    }
    QVERIFY2(results.first().texts.ok(), qPrintable(Detail(results.first())));
    QCOMPARE(results.first().texts.value(), QStringList { result });
    QCOMPARE(results.first().via, via);
}

void TestApertium::listFallsBackToTable_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("libretranslate") << "libretranslate";
    QTest::newRow("deepl") << "deepl";
    QTest::newRow("azure") << "azure";
}

// A server whose list cannot be had (404): the table decides, and the translation still goes.
void TestApertium::listFallsBackToTable()
{
    QFETCH(QString, service);
    TestServer server;
    const TestServer::Handler documented = DocumentedHandler(service, "k3y");
    // The handler is captured by value because `documented` is declared after `server` and so is
    // destroyed before it.
    server.setHandler([documented](const TestServer::Request& request) {
        if (AsksForLanguages(request)) {
            TestServer::Response missing;
            missing.status = 404;
            return missing;
        }
        return documented(request);
    });
    WebServiceConfig config = Config(server.url(QString()));
    config.key = QStringLiteral("k3y");
    std::unique_ptr<TranslationService> made;
    if (service == "libretranslate")
        made = std::make_unique<LibreTranslateService>(config);
    else if (service == "deepl")
        made = std::make_unique<DeepLService>(config);
    else
        made = std::make_unique<AzureService>(config, QString());
    // "de" is in every table, "xx" in none.
    const QList<TargetResult> results = made->translate({ "en", { "Motor" }, { "de", "xx" } }, {});
    QCOMPARE(results.size(), 2);
    QVERIFY2(results.first().texts.ok(), qPrintable(Detail(results.first())));
    QCOMPARE(results.at(1).texts.failure().kind, Kind::NotOffered);
    // The list was asked for before anything else, so the table came into play only after the 404.
    QVERIFY(AsksForLanguages(server.requests().first()));
    // One translation request for two targets: "xx" was refused without a request of its own.
    QCOMPARE(TranslationRequests(server).size(), 1);
}

// A server that lists fewer languages than the table: the rest fail at once, unasked.
void TestApertium::serverListDecides()
{
    TestServer server;
    const TestServer::Handler documented = LibreTranslateHandler({});
    server.setHandler([documented](const TestServer::Request& request) {
        if (AsksForLanguages(request)) {
            TestServer::Response listed;
            // English has "de" as its only target here. "fr" and "es" are left out of the answer
            // altogether, both as languages and as targets.
            listed.body = R"([{"code":"en","name":"English","targets":["de"]},
                {"code":"de","name":"German","targets":["en"]}])";
            return listed;
        }
        return documented(request);
    });
    LibreTranslateService service(Config(server.url(QString())));
    const QList<TargetResult> results
        = service.translate({ "en", { "Motor" }, { "de", "fr", "es" } }, {});
    QCOMPARE(results.size(), 3);
    QCOMPARE(results.first().texts.value(), QStringList { "de:Motor" });
    QCOMPARE(results.at(1).texts.failure().kind, Kind::NotOffered);
    QCOMPARE(results.at(2).texts.failure().kind, Kind::NotOffered);
    QCOMPARE(TranslationRequests(server).size(), 1);
    // The list and the translation into "de" are the two requests; one more would mean that a
    // refused language was sent after all, or the list fetched twice.
    QCOMPARE(server.requests().size(), 2);
}

void TestApertium::realTranslate()
{
    if (!realMissing_.isEmpty())
        QSKIP(qPrintable(realMissing_));
    // The pivot is off here too, so the list of the server alone decides: the two copied modes
    // cover "es" and "ca", and "de" is refused.
    ApertiumService service(Config(real_.url()), false);
    const QList<TargetResult> results
        = service.translate({ "en", { "Motor protection switch" }, { "es", "ca", "de" } }, {});
    QCOMPARE(results.size(), 3);
    // This is the exact wording of the installed language data, so an update of those packages may
    // call for new texts here.
    QCOMPARE(results.at(0).texts.value(), QStringList { "Cambio de protección del motor" });
    QCOMPARE(results.at(1).texts.value(), QStringList { "Canvi de protecció del motor" });
    QCOMPARE(results.at(2).texts.failure().kind, Kind::NotOffered);
    // The server's own 400 for a pair it lacks, when asked without its list.
    ApertiumService unlisted(Config(real_.url(), false), false);
    const QList<TargetResult> asked = unlisted.translate({ "en", { "Motor" }, { "pt" } }, {});
    QCOMPARE(asked.first().texts.failure().kind, Kind::NotOffered);
    QVERIFY2(asked.first().texts.failure().detail.contains("That pair is not installed"),
        qPrintable(asked.first().texts.failure().detail));
}

// APy joins the lines of one text into one sentence: texts cannot share a request.
void TestApertium::realLineBreaks()
{
    if (!realMissing_.isEmpty())
        QSKIP(qPrintable(realMissing_));
    const HttpTransport transport = CurlTransport({});
    // Sends four texts as one, split by line breaks. The loop below sends the same four one by
    // one, for comparison.
    const Result<HttpAnswer> answer = transport(
        ApertiumRequest(real_.url(), "eng", "spa", "Motor\nCable duct\nPush button\nFuse"));
    QVERIFY(answer.ok());
    const Result<QString> joined = ApertiumParse(answer.value());
    QVERIFY(joined.ok());
    QStringList one;
    for (const char* text : { "Motor", "Cable duct", "Push button", "Fuse" }) {
        const Result<HttpAnswer> single
            = transport(ApertiumRequest(real_.url(), "eng", "spa", text));
        QVERIFY(single.ok());
        one.append(ApertiumParse(single.value()).value());
    }
    // Passes when the joined answer, cut at its line breaks, differs from the four single answers
    // in number or in wording. Should this fail one day, the server has begun to keep lines apart,
    // and the reason for one request per text is gone.
    QVERIFY2(joined.value().split('\n') != one, qPrintable(joined.value()));
}

// Runs the built program as a user would: translate twice, then fill on a tree with one folder
// file. The program is copied into a temporary folder so that the language list and the settings
// beside it are the test's own.
void TestApertium::realCommands()
{
    if (!realMissing_.isEmpty())
        QSKIP(qPrintable(realMissing_));
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(WORDLOOM_PROGRAM), dir.filePath("wordloom")));
    QFile lang(dir.filePath("wordloom.lang"));
    QVERIFY(lang.open(QIODevice::WriteOnly));
    lang.write("en;English;English\nes;Spanish;Español\nca;Catalan;Català\nde;German;Deutsch\n"
               "fr;French;Français\n");
    // Closing writes out what QFile still buffers; the program, being another process, would
    // otherwise find the file empty or cut short. The same goes for the two files below.
    lang.close();
    QFile ini(dir.filePath("wordloom.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[apertium]\nurl=" + real_.url().toUtf8() + "\n[memory]\nfile=memory.sqlite\n");
    ini.close();
    QVERIFY(QDir(dir.path()).mkpath("tree/motors"));
    QFile folder(dir.filePath("tree/motors/qet_directory"));
    QVERIFY(folder.open(QIODevice::WriteOnly));
    folder.write("<qet-directory>\n    <names>\n        <name lang=\"en\">Push button</name>\n    "
                 "</names>\n</qet-directory>\n");
    folder.close();

    // Returns the exit code and both outputs as one text: standard output, a line "--", then
    // standard error. A startsWith() check therefore looks at standard output, while contains()
    // searches both. HOME lies inside the temporary folder to keep the user's own files out of the
    // run, and LANG is fixed so that the result does not hang on the language of the machine.
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QDir(dir.path()).mkpath("home");
        env.insert("HOME", dir.filePath("home"));
        env.insert("LANG", "C");
        process.setProcessEnvironment(env);
        process.start(dir.filePath("wordloom"), arguments);
        process.waitForFinished(60000);
        return QPair<int, QString>(process.exitCode(),
            QString::fromUtf8(
                process.readAllStandardOutput() + "\n--\n" + process.readAllStandardError()));
    };
    const auto translated = run({ "translate", "--service", "apertium", "--from", "en", "--to",
        "es,ca", "--no-memory", "Motor" });
    QVERIFY2(translated.first == 0, qPrintable(translated.second));
    // One line per target in the order of --to, with a tab between code and text.
    QVERIFY2(translated.second.startsWith("es\tMotor\nca\tMotor\n"), qPrintable(translated.second));
    const auto pushed = run({ "translate", "--service", "apertium", "--from", "en", "--to", "es,ca",
        "--no-memory", "Push button" });
    QVERIFY2(pushed.second.startsWith("es\tBotón de empujón\nca\tBotó d'empenta\n"),
        qPrintable(pushed.second));

    const QString report = dir.filePath("report.csv");
    // Four targets, of which the server has two: "es" and "ca" have to end up in the file, "de"
    // and "fr" only in the messages.
    const auto filled = run({ "fill", "--service", "apertium", "--from", "en", "--to",
        "es,ca,de,fr", "--report", report, dir.filePath("tree") });
    // A file that cannot be read gives an empty text, so the next check fails and prints what the
    // command said.
    const QString written = QString::fromUtf8([&] {
        QFile file(dir.filePath("tree/motors/qet_directory"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    QVERIFY2(written.contains("<name lang=\"ca\">Botó d'empenta</name>"),
        qPrintable(written + filled.second));
    QVERIFY2(written.contains("<name lang=\"es\">Botón de empujón</name>"), qPrintable(written));
    // A language that was not offered gets no name element at all, not even an empty one.
    QVERIFY(!written.contains("lang=\"de\""));
    QVERIFY2(filled.second.contains("not offered") || filled.second.contains("does not translate"),
        qPrintable(filled.second));
    QVERIFY2(
        filled.second.contains("de") && filled.second.contains("fr"), qPrintable(filled.second));
}

// No test here needs a display; a core application is enough for the event loop that QProcess and
// qWait() use.
QTEST_GUILESS_MAIN(TestApertium)
#include "tst_apertium.moc"
