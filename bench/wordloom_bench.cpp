// Translation runs over a slow link: one connection per request against one shared by the run;
// each service's requests for a folder and a batch; the translation memory, cold and warm.
#include "fill_syncs.h"
#include "latency_relay.h"
#include "memory_open.h"

#include "cli/fill_command.h"
#include "support/collection_benchmark.h"
#include "support/collection_tree.h"
#include "support/documented_services.h"
#include "support/memory_benchmark.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include "domain/languages/language_list.h"
#include "domain/memory/memory_lookup.h"
#include "domain/memory/translation_memory.h"
#include "domain/services/google/google_service.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace {

// TLS 1.3: a set-up costs two round trips (TCP, then TLS), each request one more.
const int kSetupRoundTrips = 2;
const QByteArray kKey = "bench-key-not-secret";
const QByteArray kRegion = "westeurope";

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
        job.targets = QStringList { target };
        // Targets that share a code are asked once; texts are asked each.
        for (int i = 0; i < count; ++i)
            job.texts.append(text + QStringLiteral(" %1").arg(i));
        for (const TargetResult& done : service.translate(job, {})) {
            if (!done.texts)
                ++result.failed;
        }
    } else {
        const SourceLanguage source(0, QStringLiteral("en"), QStringLiteral("English"));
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

// ---- google: a connection per request against one per run ---------------------------------

bool GoogleSection(const TestCertificates& certs, const QList<int>& counts, const QList<int>& rtts)
{
    TestServer server(certs.certFile(), certs.keyFile());
    server.respond(
        200, R"([[["Motorschutzschalter","Motor protection switch",null,null,10]],null,"en"])");

    std::printf("google: one request per language, a new connection each or one for the run\n");
    std::printf("%5s %7s %13s %13s %10s %12s %11s %7s %12s\n", "N", "RTT ms", "per-req s",
        "reused s", "floor s", "conn per-req", "conn reuse", "ratio", "reused/floor");
    bool allTranslated = true;
    bool goalsMet = true;
    for (int rtt : rtts) {
        for (int n : counts) {
            const int oneWay = rtt / 2;
            const RunResult perRequest = Run(server, certs, n, oneWay, false);
            const RunResult reused = Run(server, certs, n, oneWay, true);
            const double floor = double(n + kSetupRoundTrips) * 2 * oneWay / 1000.0;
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
    std::printf("goals at 50 ms RTT or more (reused within 10%% of floor, 2.5x faster): %s\n\n",
        goalsMet ? "met" : "missed");
    return allTranslated;
}

// ---- services: requests and time per service for a folder and a batch ----------------------

// The codes of the shipped language file, in its order.
QStringList ShippedCodes()
{
    QFile file(QDir(QStringLiteral(WORDLOOM_SOURCE_DIR)).filePath("resources/wordloom.lang"));
    QStringList codes;
    if (!file.open(QIODevice::ReadOnly))
        return codes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString code = QString::fromUtf8(line.left(line.indexOf(';'))).trimmed();
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

// Distinct folder names, as a collection holds them.
QStringList FolderNames(int count)
{
    static const char* const names[] = { "Motor protection switch", "Frequency drives",
        "PLC and controllers", "Safety modules", "Valves", "Terminal blocks", "Push buttons",
        "Contactors", "Circuit breakers", "Power supplies" };
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(names[i % 10])).arg(i / 10));
    return texts;
}

// Settings that send every service through the relay on `port`.
ServiceSettings RelaySettings(const TestCertificates& certs, int port)
{
    ServiceSettings settings;
    settings.google.host = QStringLiteral("127.0.0.1:%1").arg(port);
    settings.google.caFile = certs.caFile();
    const QString url = QStringLiteral("https://127.0.0.1:%1").arg(port);
    for (const ServiceEntry& entry : Services()) {
        if (entry.reads(kUrlSetting))
            settings.setValue(entry.id, QLatin1String(kUrlSetting), url);
        if (entry.reads(kRegionSetting))
            settings.setValue(
                entry.id, QLatin1String(kRegionSetting), QString::fromLatin1(kRegion));
    }
    return settings;
}

struct ServiceRun {
    int requests = 0;
    int connections = 0;
    double seconds = 0;
    int notOffered = 0; // targets the service does not translate into; never sent
    QStringList notOfferedCodes;
    int failed = 0; // other targets without a full, correct answer
};

// One job through a fresh relay and session, so that the run pays its own set-up.
ServiceRun RunService(TestServer& server, const TestCertificates& certs, const QString& name,
    const TranslationJob& job, int oneWayMs)
{
    ServiceRun run;
    server.clearRequests();
    LatencyRelay relay(server.port(), oneWayMs);
    HttpSession session;
    Result<std::unique_ptr<TranslationService>> service
        = MakeService(RelaySettings(certs, relay.port()), name, session);
    if (!service) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(service.failure().detail));
        run.failed = int(job.targets.size());
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    const QList<TargetResult> results = service.value()->translate(job, {});
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.requests = int(server.requests().size());
    run.connections = relay.connections();
    for (const TargetResult& result : results) {
        if (!result.texts && result.texts.failure().kind == Failure::Kind::NotOffered) {
            ++run.notOffered;
            run.notOfferedCodes.append(job.targets.value(result.target));
            continue;
        }
        const bool whole = result.texts && result.texts.value().size() == job.texts.size()
            && result.texts.value().constLast().endsWith(QLatin1Char(':') + job.texts.constLast());
        if (!whole)
            ++run.failed;
    }
    run.failed += int(job.targets.size() - results.size());
    return run;
}

// The fewest requests each service's documentation allows for `texts` into `targets`, for
// jobs whose characters fit one request.
int ExpectedRequests(const ServiceEntry& service, int texts, int targets)
{
    const int perRequest = service.limits.maxTexts > 0 ? service.limits.maxTexts : texts;
    const int runs = perRequest > 0 ? (texts + perRequest - 1) / perRequest : 0;
    switch (service.batching) {
    case Batching::ManyTargetsManyTexts:
        return runs;
    case Batching::OneTargetManyTexts:
        return targets * runs;
    case Batching::OneTargetOneText:
        break;
    }
    return texts * targets;
}

// Every service that takes a key is given one.
void SetBenchKeys()
{
    for (const ServiceEntry& service : Services()) {
        if (service.key != KeyUse::None)
            qputenv(KeyVariable(service.id).toLatin1().constData(), kKey);
    }
}

bool ServicesSection(
    const TestCertificates& certs, const QList<int>& rtts, int folderTargets, int batchTexts)
{
    const QStringList codes = ShippedCodes().mid(0, folderTargets);
    if (codes.size() < folderTargets) {
        std::fprintf(stderr, "resources/wordloom.lang has fewer than %d codes\n", folderTargets);
        return false;
    }
    SetBenchKeys();
    struct Job {
        const char* label;
        TranslationJob job;
    };
    const QList<Job> jobs {
        { "folder", { QStringLiteral("en"), FolderNames(1), codes } },
        { "batch", { QStringLiteral("en"), FolderNames(batchTexts), { QStringLiteral("de") } } },
    };

    std::printf("services: a folder of %d languages and a batch of %d texts into de\n",
        folderTargets, batchTexts);
    std::printf("n/o: languages the service does not offer, never sent; ratio: requests per text "
                "and offered language;\nbound: 1.2 x (requests x RTT + one set-up of %d round "
                "trips)\n",
        kSetupRoundTrips);
    std::printf("%-15s %-7s %7s %8s %6s %9s %7s %5s %8s %8s %-6s\n", "service", "job", "RTT ms",
        "texts", "n/o", "requests", "ratio", "conn", "wall s", "bound s", "bound");
    bool allTranslated = true;
    bool goalsMet = true;
    QStringList notOffered;
    for (int rtt : rtts) {
        const int oneWay = rtt / 2;
        for (const ServiceEntry& service : Services()) {
            const QString& name = service.id;
            TestServer server(certs.certFile(), certs.keyFile());
            server.setHandler(DocumentedHandler(name, kKey, kRegion));
            for (const Job& job : jobs) {
                const ServiceRun run = RunService(server, certs, name, job.job, oneWay);
                // One request per text and offered target, as a service without batching sends.
                const int offered = int(job.job.targets.size()) - run.notOffered;
                const int naive = int(job.job.texts.size()) * offered;
                const double bound
                    = 1.2 * double(run.requests + kSetupRoundTrips) * 2 * oneWay / 1000.0;
                const bool within = run.seconds <= bound;
                const QString texts
                    = QStringLiteral("%1x%2").arg(job.job.texts.size()).arg(job.job.targets.size());
                std::printf("%-15s %-7s %7d %8s %6d %9d %7.3f %5d %8.3f %8.3f %-6s\n",
                    qPrintable(name), job.label, 2 * oneWay, qPrintable(texts), run.notOffered,
                    run.requests, naive > 0 ? double(run.requests) / naive : 0.0, run.connections,
                    run.seconds, bound, within ? "met" : "missed");
                if (!run.notOfferedCodes.isEmpty() && rtt == rtts.first())
                    notOffered.append(name + ": " + run.notOfferedCodes.join(' '));
                if (run.failed > 0) {
                    std::fprintf(stderr, "%s %s: %d targets failed\n", qPrintable(name), job.label,
                        run.failed);
                    allTranslated = false;
                }
                const int expected = ExpectedRequests(service, int(job.job.texts.size()), offered);
                goalsMet = goalsMet && run.requests == expected;
                // As for google: the time bound is set for links of 50 ms or more.
                if (2 * oneWay >= 50)
                    goalsMet = goalsMet && within;
            }
        }
    }
    if (!notOffered.isEmpty())
        std::printf("not offered: %s\n", qPrintable(notOffered.join(QStringLiteral("; "))));
    std::printf("goals (azure 1 request for the folder, deepl and libretranslate one per target, "
                "deepl 50 texts a request; within the bound at 50 ms RTT or more): %s\n\n",
        goalsMet ? "met" : "missed");
    return allTranslated;
}

// ---- memory: lookups, and a folder cold against warm ---------------------------------------

struct MemoryRun {
    int requests = 0;
    double ms = 0;
    int filled = 0;
};

// One folder as a run does it: what the memory knows fills its rows, the rest is asked and
// stored, and the answers fill theirs.
MemoryRun RunWithMemory(TranslationMemory& memory, TranslationService& service, TestServer& server,
    const TranslationJob& job)
{
    server.clearRequests();
    MemoryRun run;
    QStringList rows(job.targets.size());
    QElapsedTimer clock;
    clock.start();
    const MemoryPlan plan = PlanWithMemory(&memory, job, false);
    for (int t = 0; t < plan.hits.size(); ++t) {
        if (plan.hits.at(t))
            rows[t] = plan.hits.at(t)->translation;
    }
    if (!plan.ask.targets.isEmpty()) {
        QVector<MemoryEntry> answers;
        for (const TargetResult& result : service.translate(plan.ask, {})) {
            if (result.texts)
                rows[plan.askedTarget.at(result.target)] = result.texts.value().constFirst();
            answers += ServiceEntries(plan.ask, result, service.name());
        }
        memory.storeMany(answers);
    }
    run.ms = double(clock.nsecsElapsed()) / 1e6;
    run.requests = int(server.requests().size());
    for (const QString& row : rows)
        run.filled += row.isEmpty() ? 0 : 1;
    return run;
}

bool MemorySection(
    const TestCertificates& certs, const QList<int>& rtts, int entries, int folderTargets)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const MemoryBenchFigures figures
        = MeasureMemory(folder.path(), entries, folderTargets, qMin(20000, entries));
    std::printf("memory: %d entries over %d languages\n", figures.entries, folderTargets);
    std::printf(
        "%10s %9s %14s %11s %14s\n", "fill s", "open ms", "lookups/s", "lookup ms", "batch ms");
    const double lookupMs = figures.lookupsPerSecond > 0 ? 1000.0 / figures.lookupsPerSecond : 0;
    std::printf("%10.2f %9.1f %14.0f %11.4f %14.3f\n", figures.fillSeconds, figures.openMs,
        figures.lookupsPerSecond, lookupMs, figures.batchMs);
    bool goalsMet = figures.lookupsPerSecond > 0 && lookupMs < 0.1;

    const QStringList codes = ShippedCodes().mid(0, folderTargets);
    const TranslationJob job { QStringLiteral("en"), FolderNames(1), codes };
    TestServer server(certs.certFile(), certs.keyFile());
    server.setHandler(DocumentedHandler(QString::fromLatin1(GoogleService::id), {}));
    std::printf("%-6s %7s %9s %8s %10s\n", "run", "RTT ms", "requests", "filled", "time ms");
    bool allFilled = true;
    for (int rtt : rtts) {
        TranslationMemory memory;
        if (!memory.open(folder.filePath(QStringLiteral("memory-%1.sqlite").arg(rtt))))
            return false;
        LatencyRelay relay(server.port(), rtt / 2);
        GoogleService service(RelaySettings(certs, relay.port()).google);
        const MemoryRun cold = RunWithMemory(memory, service, server, job);
        const MemoryRun warm = RunWithMemory(memory, service, server, job);
        std::printf("%-6s %7d %9d %8d %10.3f\n", "cold", rtt, cold.requests, cold.filled, cold.ms);
        std::printf("%-6s %7d %9d %8d %10.3f\n", "warm", rtt, warm.requests, warm.filled, warm.ms);
        allFilled = allFilled && cold.filled == codes.size() && warm.filled == codes.size();
        goalsMet
            = goalsMet && warm.requests == 0 && warm.ms < 20 && cold.requests == int(codes.size());
    }
    std::printf("goals (a lookup under 0.1 ms; warm: 0 requests, under 20 ms): %s\n\n",
        goalsMet ? "met" : "missed");
    return allFilled;
}

// A service that notes, when the fill lets it go, how long it was asking: from its first
// request out to its last answer back, the fill's scan, checks and writes left out, as no
// floor counts them.
class TimedService : public TranslationService {
public:
    TimedService(std::unique_ptr<TranslationService> inner, double* asking)
        : inner_(std::move(inner))
        , asking_(asking)
    {
        clock_.start();
    }
    ~TimedService() override { *asking_ = first_ < 0 ? 0 : double(last_ - first_) / 1e9; }
    QString name() const override { return inner_->name(); }
    Batching batching() const override { return inner_->batching(); }
    QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress) override
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (first_ < 0)
                first_ = clock_.nsecsElapsed();
        }
        QList<TargetResult> results = inner_->translate(job, progress);
        const std::lock_guard<std::mutex> lock(mutex_);
        last_ = std::max(last_, clock_.nsecsElapsed());
        return results;
    }
    void cancel() override { inner_->cancel(); }
    QStringList endRun() override { return inner_->endRun(); }
    int requestsInFlight() const override { return inner_->requestsInFlight(); }

private:
    std::unique_ptr<TranslationService> inner_;
    double* asking_;
    QElapsedTimer clock_;
    std::mutex mutex_;
    qint64 first_ = -1;
    qint64 last_ = 0;
};

// The requests for texts, and those for the service's list of languages.
std::pair<int, int> CountTextsAndLists(const QList<TestServer::Request>& requests)
{
    int lists = 0;
    for (const TestServer::Request& request : requests) {
        const qsizetype query = request.target.indexOf('?');
        const QByteArray path = query < 0 ? request.target : request.target.left(query);
        if (request.method == "GET" && path.endsWith("/languages"))
            ++lists;
    }
    return { int(requests.size()) - lists, lists };
}

// The scan of a tree the size of the official collection, and a fill of one shaped like it
// through each service class over in-process servers; then the same fills of the batching
// services through their local servers behind the relay. False when a second run asked again,
// wrote other bytes, or the relay run sent other requests than the in-process one.
bool RunCollectionSection(const TestCertificates& certs, const QList<int>& rtts)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return false;
    }
    // The scanned tree comes from another run of this program, as a collection on disk does.
    const TreeWriter writeElsewhere = [](const QString& root, const CollectionShape& shape) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--write-tree"), root, QString::number(shape.directories),
                QString::number(shape.elements) });
        writer.waitForFinished(300000);
        GeneratedCollection tree;
        const QStringList fields
            = QString::fromUtf8(writer.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (writer.exitCode() != 0 || fields.size() != 3)
            return tree;
        tree.directories = fields.at(0).toInt();
        tree.elements = fields.at(1).toInt();
        tree.languages = fields.at(2).split(QLatin1Char(','));
        return tree;
    };
    const CollectionFigures figures = MeasureCollection(dir.path(), 1155, 8754, {}, writeElsewhere);
    QTextStream out(stdout);
    PrintCollectionFigures(figures, out);
    out.flush();
    bool resumed = true;
    for (const CollectionFillFigures& fill : figures.fills)
        resumed = resumed && fill.secondRunRequests == 0 && fill.sameResult && SentWithinGoal(fill);

    SetBenchKeys();
    // Each fill beside its floor: its requests' round trips over the requests in flight, plus
    // one set-up. Google's one request per name would take 14 minutes at 50 ms over the whole
    // tree; it fills a subset shaped alike.
    CollectionShape googleShape;
    googleShape.directories = 30;
    // A service's list of languages is asked once a run, before any text; it is counted apart
    // so that the texts' requests compare with the in-process fill, which has no list.
    std::printf("collection fill through the relay (lists: requests for the service's list of "
                "languages, in the floors but not in \"requests\"):\n%-15s %7s %9s %6s %9s %5s "
                "%6s %8s %8s %8s %8s %8s %11s\n",
        "service", "RTT ms", "requests", "lists", "as above", "jobs", "conns", "wall s", "asking s",
        "floor s", "1-at-a-time", "ratio", "second run");
    bool fillGoals = true;
    for (int rtt : rtts) {
        for (const CollectionFillFigures& inProcess : figures.fills) {
            // The in-process fill of one text a request stands for google.
            const QString name = FindService(inProcess.service)
                ? inProcess.service
                : QString::fromLatin1(GoogleService::id);
            const ServiceEntry* service = FindService(name);
            if (!service)
                continue;
            const bool subset = service->batching == Batching::OneTargetOneText;
            TestServer server(certs.certFile(), certs.keyFile());
            server.setHandler(DocumentedHandler(name, kKey, kRegion));
            LatencyRelay relay(server.port(), rtt / 2);
            const QString root = dir.filePath(QStringLiteral("relay-%1-%2").arg(name).arg(rtt));
            QDir().mkpath(root);
            const GeneratedCollection tree
                = GenerateCollection(root, subset ? googleShape : CollectionShape());
            auto session = std::make_shared<HttpSession>();
            const ServiceSettings settings = RelaySettings(certs, relay.port());
            const int jobs = RequestsInFlight(settings, name);
            FillSetup setup;
            setup.listCodes = tree.languages;
            setup.memoryPath = root + QStringLiteral(".sqlite");
            setup.journalFolder = root + QStringLiteral(".journal");
            double asking = 0;
            setup.makeService = [&](const QString&) -> Result<std::unique_ptr<TranslationService>> {
                Result<std::unique_ptr<TranslationService>> made
                    = MakeService(settings, name, *session);
                if (!made)
                    return made;
                return std::unique_ptr<TranslationService>(
                    std::make_unique<TimedService>(std::move(made.value()), &asking));
            };
            CommandLine line;
            line.mode = CommandLine::Mode::Fill;
            line.arguments = QStringList { root };
            QString sink;
            QTextStream log(&sink);
            QElapsedTimer clock;
            clock.start();
            RunFill(line, setup, log, log);
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            const double askingSeconds = asking;
            const auto [requests, lists] = CountTextsAndLists(server.requests());
            const int connections = relay.connections();
            CommandLine undo = line;
            undo.undo = true;
            undo.arguments.clear();
            RunFill(undo, setup, log, log);
            server.clearRequests();
            RunFill(line, setup, log, log);
            const int second = CountTextsAndLists(server.requests()).first;
            const double rttSeconds = rtt / 1000.0;
            // The list is asked alone, before the texts can be shared out.
            const double setUp = (kSetupRoundTrips + lists) * rttSeconds;
            const double oneAtATime = requests * rttSeconds + setUp;
            const double floor = requests * rttSeconds / jobs + setUp;
            // Google's goal is against the sequential floor over one connection; the others'
            // against the one-at-a-time floor, with their requests in flight together. The
            // ratio is of the asking: the wall time holds the fill's local work too (scan,
            // checks, writes), which no floor counts.
            const double ratio = askingSeconds / oneAtATime;
            std::printf("%-15s %7d %9d %6d %9s %5d %6d %8.3f %8.3f %8.3f %11.3f %8.2f %11d\n",
                qPrintable(name), rtt, requests, lists,
                subset                               ? "subset"
                    : requests == inProcess.requests ? "yes"
                                                     : "no",
                jobs, connections, seconds, askingSeconds, floor, oneAtATime, ratio, second);
            resumed = resumed && (subset || requests == inProcess.requests) && second == 0;
            if (rtt >= 50) {
                if (subset)
                    fillGoals = fillGoals && connections == 1 && ratio <= 1.10;
                else if (name == QLatin1String("deepl") || name == QLatin1String("libretranslate"))
                    fillGoals = fillGoals && ratio <= 0.35;
            }
        }
    }
    std::printf("fill goals at 50 ms RTT or more, on the asking (google within 1.10x its "
                "sequential floor on 1 "
                "connection; deepl and libretranslate at most 0.35x the one-at-a-time floor): "
                "%s\n",
        fillGoals ? "met" : "missed");
    std::printf("collection goals (scan under 1 s, second run 0 requests, same files, characters "
                "sent within 5%% of those needed, the relay run as in-process): %s\n\n",
        resumed && figures.scan.warmSeconds < 1.0 ? "met" : "missed");
    return resumed;
}

int Usage()
{
    std::fprintf(stderr,
        "usage: wordloom_bench [--sections google,services,memory,collection,syncs] [--n 30,130] "
        "[--rtt 50]\n"
        "                      [--folder 30] [--batch 500] [--entries 100000]\n"
        "                      [--open-entries 100000,1000000] [--sync-folders 16000]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Everything stays on loopback, whatever proxy the environment names.
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
    // The memory's database driver wants an application object.
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--write-tree") == 0) {
        CollectionShape shape;
        shape.directories = std::atoi(argv[3]);
        shape.elements = std::atoi(argv[4]);
        const GeneratedCollection tree = GenerateCollection(QString::fromLocal8Bit(argv[2]), shape);
        std::printf("%d %d %s\n", tree.directories, tree.elements,
            qPrintable(tree.languages.join(QLatin1Char(','))));
        return 0;
    }
    QList<int> counts { 30, 130 };
    QList<int> rtts { 50 };
    QSet<QString> sections { "google", "services", "memory", "collection", "syncs" };
    int folderTargets = 30;
    int batchTexts = 500;
    int entries = 100000;
    QList<int> openEntries { 100000, 1000000 };
    // 16 times a collection of 1000 folders.
    int syncFolders = 16000;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--n") == 0) {
            counts = ParseList(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--rtt") == 0) {
            rtts = ParseList(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--sections") == 0) {
            const QStringList names = QString::fromLatin1(argv[++i]).split(QLatin1Char(','));
            sections = QSet<QString>(names.begin(), names.end());
        } else if (hasValue && std::strcmp(argv[i], "--folder") == 0) {
            folderTargets = std::atoi(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--batch") == 0) {
            batchTexts = std::atoi(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--entries") == 0) {
            entries = std::atoi(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--open-entries") == 0) {
            openEntries = ParseList(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--sync-folders") == 0) {
            syncFolders = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    const QSet<QString> known { "google", "services", "memory", "collection", "syncs" };
    if (counts.isEmpty() || rtts.isEmpty() || sections.isEmpty() || !known.contains(sections)
        || folderTargets < 1 || batchTexts < 1 || entries < folderTargets || syncFolders < 1)
        return Usage();

    TestCertificates certs;
    if (!certs.isValid()) {
        std::fprintf(stderr, "cannot make test certificates\n");
        return 1;
    }
    // The goals are printed, not enforced: their times depend on the machine.
    bool allTranslated = true;
    if (sections.contains("google"))
        allTranslated = GoogleSection(certs, counts, rtts) && allTranslated;
    if (sections.contains("services"))
        allTranslated = ServicesSection(certs, rtts, folderTargets, batchTexts) && allTranslated;
    if (sections.contains("memory"))
        allTranslated = MemorySection(certs, rtts, entries, folderTargets)
            && MemoryOpenSection(openEntries, QStringLiteral(WORDLOOM_PROGRAM),
                QStringLiteral(WORDLOOM_LANGUAGE_LIST), ShippedCodes())
            && allTranslated;
    if (!allTranslated) {
        std::fprintf(stderr, "some requests failed\n");
        return 1;
    }
    if (sections.contains("collection") && !RunCollectionSection(certs, rtts))
        return 1;
    if (sections.contains("syncs") && !FillSyncsSection(certs, syncFolders))
        return 1;
    return 0;
}
