#include "fill_syncs.h"

#include "cli/fill_command.h"
#include "core/safe_write.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "domain/services/service_registry.h"
#include "support/collection_tree.h"
#include "support/documented_services.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

const QByteArray kKey = "bench-key-not-secret";
const QString kService = QStringLiteral("azure");
const QString kRegion = QStringLiteral("westeurope");
// As the fill writes: this many files share their syncs.
const qsizetype kBatch = 256;
const double kGoalShare = 1.0 / 3;

// System time of this process and of its children that ended, in seconds.
double SystemSeconds()
{
    rusage self {};
    rusage children {};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(self.ru_stime) + seconds(children.ru_stime);
}

// Every qet_directory below `root`, by path, with its bytes.
QMap<QString, QByteArray> TreeBytes(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(
        root, { QStringLiteral("qet_directory") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(path, file.readAll());
    }
    return files;
}

// Puts the old bytes back, without syncs of its own, then flushes everything, so that the next
// timed writes sync only what they write.
void Restore(const QMap<QString, QByteArray>& files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(it.key());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(it.value());
    }
    ::sync();
}

} // namespace

bool FillSyncsSection(const TestCertificates& certs, int directories)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return false;
    }
    const QString root = dir.filePath(QStringLiteral("tree"));
    QDir().mkpath(root);
    CollectionShape shape;
    shape.directories = directories;
    const GeneratedCollection tree = GenerateCollection(root, shape);

    // A first fill through a local service puts every name in the memory; its undo leaves the
    // tree as it was.
    TestServer server(certs.certFile(), certs.keyFile());
    server.setHandler(DocumentedHandler(kService, kKey, kRegion.toLatin1()));
    qputenv(KeyVariable(kService).toLatin1().constData(), kKey);
    ServiceSettings settings;
    settings.google.caFile = certs.caFile();
    settings.setValue(kService, QLatin1String(kUrlSetting),
        QStringLiteral("https://127.0.0.1:%1").arg(server.port()));
    settings.setValue(kService, QLatin1String(kRegionSetting), kRegion);
    HttpSession session;
    FillSetup setup;
    setup.listCodes = tree.languages;
    setup.memoryPath = dir.filePath(QStringLiteral("memory.sqlite"));
    setup.journalFolder = dir.filePath(QStringLiteral("journal"));
    setup.makeService = [&](const QString&) { return MakeService(settings, kService, session); };
    CommandLine line;
    line.mode = CommandLine::Mode::Fill;
    line.arguments = QStringList { root };
    // Only the languages the service offers, so that the memory can answer every name.
    line.to = tree.languages;
    line.to.removeIf([&](const QString& code) {
        const ServiceEntry* entry = FindService(kService);
        return !entry || !entry->targetCode || !entry->targetCode(code).ok();
    });
    QString sink;
    QTextStream log(&sink);
    RunFill(line, setup, log, log);
    CommandLine undo = line;
    undo.undo = true;
    undo.arguments.clear();
    RunFill(undo, setup, log, log);

    // The fill from the memory alone: a service asked for anything fails it.
    const QMap<QString, QByteArray> before = TreeBytes(root);
    ::sync();
    int serviceAsked = 0;
    FillSetup fromMemory = setup;
    fromMemory.makeService = [&](const QString&) -> Result<std::unique_ptr<TranslationService>> {
        ++serviceAsked;
        return Failure::of(Failure::Kind::NotOffered, QStringLiteral("no service in this run"));
    };
    QElapsedTimer clock;
    clock.start();
    double start = SystemSeconds();
    const int status = RunFill(line, fromMemory, log, log);
    const double fillSystem = SystemSeconds() - start;
    const double fillWall = double(clock.nsecsElapsed()) / 1e9;
    const QMap<QString, QByteArray> after = TreeBytes(root);
    QList<FileWrite> writes;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            writes.append({ it.key(), it.value() });
    }

    // The same writes one file at a time, each synced with its folder, as before batching.
    Restore(before);
    start = SystemSeconds();
    for (const FileWrite& write : std::as_const(writes))
        WriteWholeFile(write.path, write.bytes);
    const double oneSystem = SystemSeconds() - start;
    const bool oneSame = TreeBytes(root) == after;

    // And batched, as the fill writes them, to take the writes out of the fill's figure.
    Restore(before);
    start = SystemSeconds();
    for (qsizetype first = 0; first < writes.size(); first += kBatch)
        WriteWholeFiles(writes.mid(first, kBatch));
    const double batchSystem = SystemSeconds() - start;
    const bool batchSame = TreeBytes(root) == after;

    // The fill as it was: its own work, with its writes one file at a time.
    const double asBefore = std::max(fillSystem - batchSystem, 0.0) + oneSystem;
    const double share = fillSystem / std::max(asBefore, 1e-6);
    const bool valid
        = status == 0 && serviceAsked == 0 && !writes.isEmpty() && oneSame && batchSame;
    std::printf("fill from the memory, %d folders, %d languages, %lld files written "
                "(system CPU time, this process and its children):\n",
        tree.directories, int(line.to.size()), qlonglong(writes.size()));
    std::printf(
        "  %-58s %8.3f s (wall %.2f s)\n", "the fill, its syncs batched", fillSystem, fillWall);
    std::printf("  %-58s %8.3f s\n", "its writes alone, batched", batchSystem);
    std::printf("  %-58s %8.3f s\n", "the same writes one file at a time (file and folder synced)",
        oneSystem);
    std::printf(
        "  %-58s %8.3f s\n", "the fill as before: its own work, writes one at a time", asBefore);
    std::printf("fill from memory goal (system time at most 1/3 of the fill as before): %.2f of "
                "it, %s%s\n\n",
        share, valid && share <= kGoalShare ? "met" : "missed",
        valid ? "" : " (the fill did not answer every name from the memory)");
    return valid;
}
