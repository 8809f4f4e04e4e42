/*
 * Measures how fast translation memories of the given sizes open, and how fast the `translate`
 * command answers from them. Each size gets a temporary folder with a copy of the program, its
 * language list and a newly filled memory. The opening is timed inside this process and the
 * command as a child process, five rounds each. Once set-up and opening succeed, only the check of
 * the command's output decides the return value; missed time goals are just printed.
 */
#include "memory_open.h"

#include "domain/memory/translation_memory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <cstdio>

namespace {

// Both stored by FillMemory and passed to the command, so that the lookup finds it.
const QString kText = QStringLiteral("Motor protection switch");

// Sorts its own copy; five values give the one at index 2, and an empty list gives 0.
double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A memory of `entries` entries over `codes`, among them a reviewed name of kText in each.
bool FillMemory(const QString& path, int entries, const QStringList& codes)
{
    TranslationMemory memory;
    if (!memory.open(path))
        return false;
    QVector<MemoryEntry> batch;
    for (const QString& code : codes)
        batch.append({ QStringLiteral("en"), kText, code, kText + QStringLiteral(" (") + code + ')',
            MemoryOrigin::Reviewed, QString(), {} });
    // The reviewed entries above count as the first ones, and `codes` must not be empty, as its
    // size is a divisor here. With 30 codes, n from 30 to 59 stores "Folder name number 1" once
    // per language, and n = 60 begins number 2.
    for (int n = int(codes.size()); n < entries; ++n) {
        const int target = n % int(codes.size());
        const QString text = QStringLiteral("Folder name number %1").arg(n / codes.size());
        batch.append({ QStringLiteral("en"), text, codes.at(target), text + QStringLiteral(" tr"),
            MemoryOrigin::Service, QStringLiteral("google"), {} });
        // Storing in portions keeps the batch small even for a million entries.
        if (batch.size() == 10000) {
            if (!memory.storeMany(batch))
                return false;
            batch.clear();
        }
    }
    return bool(memory.storeMany(batch));
}

} // namespace

bool MemoryOpenSection(const QList<int>& sizes, const QString& program, const QString& languageList,
    const QStringList& codes)
{
    std::printf("memory opening, and `translate` answered from it (median of 5)\n");
    std::printf("%10s %9s %8s %14s %8s\n", "entries", "open ms", "goal", "translate ms", "goal");
    bool answered = true;
    bool goalsMet = true;
    for (const int entries : sizes) {
        QTemporaryDir dir;
        // The program runs portable from its own folder, with the memory beside it.
        const QString copy = dir.filePath(QStringLiteral("wordloom"));
        const QString memoryPath = dir.filePath(QStringLiteral("memory.sqlite"));
        if (!dir.isValid() || !QFile::copy(program, copy)
            || !QFile::copy(languageList, dir.filePath(QStringLiteral("wordloom.lang")))
            || !FillMemory(memoryPath, entries, codes)) {
            std::fprintf(stderr, "cannot set up a memory of %d entries\n", entries);
            return false;
        }
        QVector<double> opens;
        for (int round = 0; round < 5; ++round) {
            TranslationMemory memory;
            QElapsedTimer clock;
            clock.start();
            if (!memory.open(memoryPath))
                return false;
            opens.append(double(clock.nsecsElapsed()) / 1e6);
        }
        QVector<double> runs;
        for (int round = 0; round < 5; ++round) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            process.setProcessEnvironment(environment);
            QElapsedTimer clock;
            // Started before the process, so the figure includes the program's start-up and exit,
            // not the lookup alone.
            clock.start();
            process.start(copy,
                { QStringLiteral("translate"), QStringLiteral("--from"), QStringLiteral("en"),
                    QStringLiteral("--to"), codes.join(QLatin1Char(',')), kText });
            process.waitForFinished(60000);
            runs.append(double(clock.nsecsElapsed()) / 1e6);
            const QByteArray out = process.readAllStandardOutput();
            // Every language answered, so no request went out: from the memory, but English,
            // the source, which holds the text itself.
            const bool source = codes.contains(QStringLiteral("en"));
            // One line is expected per language, and " (" marks a name stored by FillMemory, since
            // kText has no bracket. With 30 codes, English among them, that makes 30 lines and 29
            // brackets; the English line may come first or after another.
            answered = answered && process.exitCode() == 0 && out.count('\n') == codes.size()
                && out.count(" (") == codes.size() - (source ? 1 : 0)
                && (!source || out.contains("\nen\t" + kText.toUtf8() + '\n')
                    || out.startsWith("en\t" + kText.toUtf8() + '\n'));
        }
        const double open = Median(opens);
        const double run = Median(runs);
        // Only sizes from a million entries up are held to the goals; smaller ones leave the goal
        // columns blank.
        const bool large = entries >= 1000000;
        std::printf("%10d %9.2f %8s %14.1f %8s\n", entries, open, large ? "< 20" : "", run,
            large ? "< 50" : "");
        if (large)
            goalsMet = goalsMet && open < 20 && run < 50;
    }
    std::printf("goals (at 10^6 entries: open under 20 ms, translate under 50 ms): %s\n\n",
        goalsMet ? "met" : "missed");
    return answered;
}
