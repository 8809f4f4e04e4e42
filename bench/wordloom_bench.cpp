// Time of a translation run over a slow link: a new connection per request against one
// connection shared by the whole run.
#include "latency_relay.h"

#include "support/collection_benchmark.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include "languages/language_list.h"
#include "translation/google_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct RunResult {
    double seconds = 0;
    int connections = 0;
    int failed = 0;
};

// One run of `count` languages, one request after the other, through a fresh relay: either a
// job of the service, which shares one connection, or a request of its own per language.
RunResult Run(
    const TestServer& server, const TestCertificates& certs, int count, int oneWayMs, bool reuse)
{
    LatencyRelay relay(server.port(), oneWayMs);
    ServiceConfig config;
    config.host = QStringLiteral("127.0.0.1:%1").arg(relay.port());
    config.caFile = certs.caFile();
    const QString text = QStringLiteral("Motor protection switch");
    const QString target = QStringLiteral("de");

    RunResult result;
    QElapsedTimer clock;
    clock.start();
    if (reuse) {
        GoogleService service(config);
        TranslationJob job;
        job.sourceCode = QStringLiteral("en");
        job.texts = QStringList { text };
        for (int i = 0; i < count; ++i)
            job.targets.append(target);
        for (const TargetResult& done : service.translate(job, {})) {
            if (!done.texts)
                ++result.failed;
        }
    } else {
        const TLang source(0, QStringLiteral("en"), QStringLiteral("English"));
        for (int i = 0; i < count; ++i) {
            if (!TranslateText(source, text, target, config))
                ++result.failed;
        }
    }
    result.seconds = double(clock.nsecsElapsed()) / 1e9;
    result.connections = relay.connections();
    return result;
}

QList<int> ParseList(const char* text)
{
    QList<int> values;
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.toInt(&ok);
        if (ok && v > 0)
            values.append(v);
    }
    return values;
}

// The scan of a tree the size of the official collection, and a fill of one shaped like it
// through each service class; false when a second run asked again or wrote other bytes.
bool RunCollectionSection()
{
    // The memory's database driver wants an application object.
    int argc = 1;
    char name[] = "wordloom_bench";
    char* argv[] = { name, nullptr };
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return false;
    }
    const CollectionFigures figures = MeasureCollection(dir.path());
    QTextStream out(stdout);
    PrintCollectionFigures(figures, out);
    out.flush();
    bool resumed = true;
    for (const CollectionFillFigures& fill : figures.fills)
        resumed = resumed && fill.secondRunRequests == 0 && fill.sameResult;
    std::printf("collection goals (scan under 1 s, second run 0 requests, same files): %s\n",
        resumed && figures.scan.warmSeconds < 1.0 ? "met" : "missed");
    return resumed;
}

int Usage()
{
    std::fprintf(stderr, "usage: wordloom_bench [--n 30,130] [--rtt 50]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Everything stays on loopback, whatever proxy the environment names.
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
    QList<int> counts { 30, 130 };
    QList<int> rtts { 50 };
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--n") == 0)
            counts = ParseList(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--rtt") == 0)
            rtts = ParseList(argv[++i]);
        else
            return Usage();
    }
    if (counts.isEmpty() || rtts.isEmpty())
        return Usage();

    TestCertificates certs;
    if (!certs.isValid()) {
        std::fprintf(stderr, "cannot make test certificates\n");
        return 1;
    }
    TestServer server(certs.certFile(), certs.keyFile());
    server.respond(
        200, R"([[["Motorschutzschalter","Motor protection switch",null,null,10]],null,"en"])");

    // TLS 1.3: a set-up costs two round trips (TCP, then TLS), each request one more.
    const int setupRoundTrips = 2;
    std::printf("%5s %7s %13s %13s %10s %12s %11s %7s %12s\n", "N", "RTT ms", "per-req s",
        "reused s", "floor s", "conn per-req", "conn reuse", "ratio", "reused/floor");
    bool allTranslated = true;
    bool goalsMet = true;
    for (int rtt : rtts) {
        for (int n : counts) {
            const int oneWay = rtt / 2;
            const RunResult perRequest = Run(server, certs, n, oneWay, false);
            const RunResult reused = Run(server, certs, n, oneWay, true);
            const double floor = double(n + setupRoundTrips) * 2 * oneWay / 1000.0;
            const double ratio = perRequest.seconds / reused.seconds;
            const double overFloor = reused.seconds / floor;
            std::printf("%5d %7d %13.3f %13.3f %10.3f %12d %11d %7.2f %12.3f\n", n, 2 * oneWay,
                perRequest.seconds, reused.seconds, floor, perRequest.connections,
                reused.connections, ratio, overFloor);
            allTranslated = allTranslated && perRequest.failed == 0 && reused.failed == 0;
            // The goals are set for links of 50 ms or more; on faster ones the fixed costs of
            // the local machine dominate the floor.
            if (2 * oneWay >= 50)
                goalsMet = goalsMet && overFloor <= 1.10 && ratio >= 2.5;
        }
    }
    std::printf("goals at 50 ms RTT or more (reused within 10%% of floor, 2.5x faster): %s\n",
        goalsMet ? "met" : "missed");
    if (!allTranslated) {
        std::fprintf(stderr, "some requests failed\n");
        return 1;
    }
    if (!RunCollectionSection())
        return 1;
    return 0;
}
