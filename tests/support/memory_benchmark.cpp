/*
 * Times the translation memory on a generated SQLite file. It fills the file in batches, opens it
 * again with a second object, then measures single lookups and batch lookups before removing the
 * file. Texts and codes are computed from a running number, so lookups can rebuild a stored key
 * without keeping a list of them.
 */
#include "support/memory_benchmark.h"

#include "domain/memory/translation_memory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QVector>

namespace {

// Pads to two digits: 7 gives "l07", 12 gives "l12".
QString Code(int n) { return QStringLiteral("l%1").arg(n, 2, 10, QLatin1Char('0')); }
QString Text(int n) { return QStringLiteral("Folder name number %1").arg(n); }

} // namespace

MemoryBenchFigures MeasureMemory(const QString& folder, int entries, int targets, int lookups)
{
    MemoryBenchFigures figures;
    figures.entries = entries;
    const QString path = QDir(folder).filePath(QStringLiteral("bench-memory.sqlite"));
    // 100,000 entries over 30 targets give 3,333 texts; with fewer entries than targets there is
    // still one.
    const int texts = qMax(1, entries / targets);
    QElapsedTimer clock;
    {
        // This object is gone at the end of the block, so openMs below times a fresh one on the
        // full file.
        TranslationMemory memory;
        if (!memory.open(path))
            return figures;
        clock.start();
        QVector<MemoryEntry> batch;
        for (int n = 0; n < entries; ++n) {
            // Every tenth entry is a reviewed one beside the service answer for a key.
            const MemoryOrigin origin
                = n % 10 == 0 ? MemoryOrigin::Reviewed : MemoryOrigin::Service;
            // The number runs through all targets of a text before the next text: with 30 targets,
            // n = 31 is text 1 with code "l01".
            batch.append({ QStringLiteral("en"), Text(n / targets), Code(n % targets),
                Text(n / targets) + QStringLiteral(" translated"), origin, QStringLiteral("google"),
                {} });
            // The last batch may be smaller than 1,000 and is stored by the second condition.
            if (batch.size() == 1000 || n == entries - 1) {
                memory.storeMany(batch);
                batch.clear();
            }
        }
        figures.fillSeconds = double(clock.nsecsElapsed()) / 1e9;
    }

    TranslationMemory memory;
    clock.start();
    memory.open(path);
    figures.openMs = double(clock.nsecsElapsed()) / 1e6;

    // The fixed seed makes each run draw the same keys.
    QRandomGenerator rng(14);
    clock.start();
    int found = 0;
    for (int i = 0; i < lookups; ++i) {
        // With the default figures this draws below 3,333 * 30 = 99,990, so each key drawn was
        // stored above.
        const int n = int(rng.bounded(texts * targets));
        if (memory.lookup(QStringLiteral("en"), Text(n / targets), Code(n % targets)))
            ++found;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    // A single miss makes the figure 0, so a rate is reported only if every lookup found its
    // entry.
    figures.lookupsPerSecond = found == lookups && seconds > 0 ? lookups / seconds : 0;

    QVector<MemoryKey> keys;
    const int rounds = 200;
    for (int t = 0; t < targets; ++t)
        keys.append({ QStringLiteral("en"), QString(), Code(t) });
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        const QString text = Text(int(rng.bounded(texts)));
        for (MemoryKey& key : keys)
            key.sourceText = text;
        // Reset in each round, so the figure is the hits of the last round, not a sum over all
        // 200.
        figures.batchHits = 0;
        for (const std::optional<MemoryHit>& hit : memory.lookupMany(keys))
            figures.batchHits += hit ? 1 : 0;
    }
    figures.batchMs = double(clock.nsecsElapsed()) / 1e6 / rounds;
    memory.close();
    QFile::remove(path);
    return figures;
}
