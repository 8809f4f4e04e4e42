// A run's requests at a real local server: how many connections they open, how many are in
// flight at once, which codes go out, and a cancel that ends them all.
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/runs/run_engine.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "support/command_runs.h"
#include "support/documented_services.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <future>
#include <thread>

namespace {

const QByteArray kKey = "in-flight-key";

// A service at a local HTTPS server that answers as documented, each answer after `delayMs`,
// and the settings that point a run at it.
struct Wire {
    TestCertificates certificates;
    TestServer server { certificates.certFile(), certificates.keyFile() };
    ServiceSettings settings;
    QByteArray variable;

    Wire(const QString& name, int jobs, int delayMs)
        : variable(KeyVariable(name).toLatin1())
    {
        const TestServer::Handler documented = DocumentedHandler(name, kKey, "westeurope");
        server.setHandler([documented, delayMs](const TestServer::Request& request) {
            TestServer::Response response = documented(request);
            response.delayMs = delayMs;
            return response;
        });
        settings.name = name;
        settings.jobs = jobs;
        settings.google.host = server.hostPort();
        settings.google.caFile = certificates.caFile();
        settings.setValue(name, kUrlSetting, server.url(QString()));
        settings.setValue(name, kRegionSetting, QStringLiteral("westeurope"));
        qputenv(variable.constData(), kKey);
    }
    ~Wire() { qunsetenv(variable.constData()); }

    // The target codes of the translation requests, as they went out.
    QStringList targetsSent() const
    {
        QStringList codes;
        for (const TestServer::Request& request : server.requests()) {
            const QUrlQuery query(QString::fromUtf8(request.query));
            if (query.hasQueryItem(QStringLiteral("tl")))
                codes.append(query.queryItemValue(QStringLiteral("tl")));
            const QByteArray body = request.body;
            const qsizetype at = body.indexOf("\"target_lang\":\"");
            if (at >= 0)
                codes.append(
                    QString::fromUtf8(body.mid(at + 15, body.indexOf('"', at + 15) - at - 15)));
            const qsizetype libre = body.indexOf("\"target\":\"");
            if (libre >= 0)
                codes.append(QString::fromUtf8(
                    body.mid(libre + 10, body.indexOf('"', libre + 10) - libre - 10)));
        }
        return codes;
    }
};

// Folders named "Part 1" … "Part n" in English only.
void WriteFolders(const QString& root, int count)
{
    for (int i = 1; i <= count; ++i) {
        const QString folder = QDir(root).filePath(QStringLiteral("part%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(QStringLiteral("qet_directory")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<qet-directory>\n    <names>\n        <name lang=\"en\">Part "
            + QByteArray::number(i) + "</name>\n    </names>\n</qet-directory>\n");
    }
}

FillSetup SetupFor(Wire& wire, HttpSession& session, const QString& work)
{
    FillSetup setup;
    setup.listCodes = QStringList { "en", "de", "fr", "it", "nl", "nl_BE", "pt", "pt_BR" };
    setup.journalFolder = QDir(work).filePath(QStringLiteral("journal"));
    setup.makeService = [&wire, &session](const QString& name) {
        return MakeService(wire.settings, name, session);
    };
    setup.serviceName = wire.settings.name;
    return setup;
}

} // namespace

class TestRequestsInFlight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fillInFlight_data();
    void fillInFlight();
    void sharedCodesAskedOnce_data();
    void sharedCodesAskedOnce();
    void cancelEndsEveryRequest();
};

void TestRequestsInFlight::fillInFlight_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("jobs"); // 0: the service's own number
    QTest::addColumn<int>("atOnce"); // the most requests the server holds at one time
    QTest::addColumn<int>("requests");

    // 4 folders into 5 targets: google one request per folder and target, the others one per
    // target with the texts together. The first request goes alone, the rest together.
    QTest::newRow("google, its own 1") << "google" << 0 << 1 << 20;
    QTest::newRow("google, jobs=3") << "google" << 3 << 3 << 20;
    QTest::newRow("deepl, its own 4") << "deepl" << 0 << 4 << 5;
    QTest::newRow("deepl, jobs=1") << "deepl" << 1 << 1 << 5;
    QTest::newRow("libretranslate, jobs=2") << "libretranslate" << 2 << 2 << 5;
}

// One connection for a run whose requests go one at a time; no more than in flight otherwise.
void TestRequestsInFlight::fillInFlight()
{
    QFETCH(QString, service);
    QFETCH(int, jobs);
    QFETCH(int, atOnce);
    QFETCH(int, requests);

    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("collection"));
    WriteFolders(root, 4);
    Wire wire(service, jobs, 150);
    QVERIFY(wire.certificates.isValid());
    HttpSession session;
    const CommandOutput output
        = RunFillCommand({ "--from", "en", "--to", "de,fr,it,nl,pl", "--no-memory", root },
            SetupFor(wire, session, work.path()));

    QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
    // The list of languages the server offers is asked once before, on the run's connection.
    QCOMPARE(TranslationRequests(wire.server).size(), requests);
    QCOMPARE(wire.server.mostAtOnce(), atOnce);
    // HTTP/1.1 at this server: a connection per request in flight, each kept for the run.
    QCOMPARE(wire.server.acceptedConnections(), atOnce);
    QCOMPARE(wire.server.connectionCount(), atOnce);
    QCOMPARE(session.connectionsOpened(), atOnce);
    const QString written = [&] {
        QFile file(QDir(root).filePath(QStringLiteral("part3/qet_directory")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    QVERIFY2(written.contains(QStringLiteral("lang=\"nl\"")), qPrintable(written));
}

void TestRequestsInFlight::sharedCodesAskedOnce_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("sent"); // per folder, in the order they go out

    // pt_BR is the endpoint's pt; nl_BE its nl.
    QTest::newRow("google") << "google" << QStringList { "nl", "pt" };
    QTest::newRow("deepl") << "deepl" << QStringList { "NL", "PT-PT", "PT-BR" };
}

// Targets that share the service's code are asked once, and the answer fills each of them.
void TestRequestsInFlight::sharedCodesAskedOnce()
{
    QFETCH(QString, service);
    QFETCH(QStringList, sent);

    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("collection"));
    WriteFolders(root, 1);
    Wire wire(service, 1, 0);
    HttpSession session;
    const CommandOutput output
        = RunFillCommand({ "--from", "en", "--to", "nl,nl_BE,pt,pt_BR", "--no-memory", root },
            SetupFor(wire, session, work.path()));

    QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
    QStringList got = wire.targetsSent();
    got.sort();
    sent.sort();
    QCOMPARE(got, sent);
    QFile file(QDir(root).filePath(QStringLiteral("part1/qet_directory")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    for (const char* code : { "nl", "nl_BE", "pt", "pt_BR" })
        QVERIFY2(written.contains(QStringLiteral("lang=\"%1\"").arg(QLatin1String(code))),
            qPrintable(written));
}

// A cancel ends every request under way at once, not one after the other.
void TestRequestsInFlight::cancelEndsEveryRequest()
{
    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("collection"));
    WriteFolders(root, 2);
    Wire wire(QStringLiteral("deepl"), 4, 0);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const auto freeServer = qScopeGuard([&] { release.set_value(); });
    // The first answer comes; every later request is held until the test ends.
    auto seen = std::make_shared<std::atomic<int>>(0);
    const TestServer::Handler documented = DocumentedHandler(QStringLiteral("deepl"), kKey);
    wire.server.setHandler([=](const TestServer::Request& request) {
        if (!request.target.startsWith("/v2/translate") || seen->fetch_add(1) == 0)
            return documented(request);
        released.wait_for(std::chrono::seconds(20));
        TestServer::Response late;
        late.status = 503;
        return late;
    });
    HttpSession session;
    CollectionRun engine([&] { return MakeService(wire.settings, QString(), session); });
    qet::ScanOptions options;
    const QStringList targets { "de", "fr", "it", "nl", "pl", "cs" };
    options.languages = targets;
    const qet::FillPlan plan
        = qet::PlanFill(qet::ScanCollection({ root }, options), QStringLiteral("en"), targets);

    CollectionRunResult result;
    std::thread worker([&] { result = engine.propose(plan, nullptr); });
    // The first request goes alone; once it is answered, four are in flight.
    QTRY_COMPARE_WITH_TIMEOUT(TranslationRequests(wire.server).size(), 5, 5000);
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    session.cancel();
    engine.cancel();
    worker.join();
    const qint64 took = sinceCancel.elapsed();

    // Held requests would end only after 20 s; a loaded machine may still take a moment.
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    QVERIFY(result.proposed.stoppedBy);
    QCOMPARE(result.proposed.stoppedBy->kind, Failure::Kind::Cancelled);
    // The first target's names came; the others' did not, and the last one was never sent.
    QCOMPARE(result.proposed.failed.size(), 2 * (targets.size() - 1));
    QCOMPARE(TranslationRequests(wire.server).size(), 5);
}

QTEST_GUILESS_MAIN(TestRequestsInFlight)
#include "tst_requests_in_flight.moc"
