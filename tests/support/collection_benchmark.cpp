/*
 * Measures how fast a generated collection is scanned and how many requests and characters filling
 * its missing names costs, then prints the figures. MeasureCollection times a first scan and three
 * warm ones on one tree. Then, for each of four kinds of scripted translator, it generates a tree,
 * plans the fill, runs it, undoes it and runs it again. Each kind has its own tree, memory file
 * and journal folder, so that none profits from the answers another one stored.
 */
#include "support/collection_benchmark.h"

#include "cli/fill_command.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/services/deepl/deepl_service.h"
#include "support/scripted_translator.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Maps each file below `root` to its content, so that two states of a tree can be compared with
// ==. A file that cannot be opened is left out.
QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

QString BatchingName(Batching batching)
{
    switch (batching) {
    case Batching::OneTargetOneText:
        return QStringLiteral("one target, one text");
    case Batching::OneTargetManyTexts:
        return QStringLiteral("one target, many texts");
    case Batching::ManyTargetsManyTexts:
        return QStringLiteral("many targets, many texts");
    }
    return {};
}

double Seconds(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e9; }

// Written out and dropped from the page cache, so that a first scan reads the disk. Without
// root, only a file's clean pages can be dropped: hence the sync first.
void DropFromCache(const QString& root)
{
    QDirIterator it(
        root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths { root };
    while (it.hasNext())
        paths.append(it.next());
    for (const QString& path : std::as_const(paths)) {
        // Reading rights are enough for the calls below, and O_RDONLY opens folders as well. A
        // path that cannot be opened is passed over: it may stay cached, but the measurement goes
        // on.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

} // namespace

CollectionFigures MeasureCollection(const QString& folder, int scanDirectories, int scanElements,
    const CollectionShape& fillShape, const TreeWriter& writeScanTree)
{
    CollectionFigures figures;
    const QDir base(folder);

    // The scan of a tree as large as the official collection.
    const QString scanRoot = base.filePath(QStringLiteral("scan"));
    QDir().mkpath(scanRoot);
    CollectionShape scanShape;
    scanShape.directories = scanDirectories;
    scanShape.elements = scanElements;
    const GeneratedCollection scanned = writeScanTree(scanRoot, scanShape);
    // Has to stand between writing the tree and the first scan; a scan before it would bring the
    // files back into memory and turn the first figure into a warm one.
    DropFromCache(scanRoot);
    figures.scan.directories = scanned.directories;
    figures.scan.elements = scanned.elements;
    qet::ScanOptions scanOptions;
    scanOptions.elements = true;
    scanOptions.languages = scanned.languages;
    QElapsedTimer clock;
    clock.start();
    figures.scan.files = int(qet::ScanCollection({ scanRoot }, scanOptions).files.size());
    figures.scan.firstSeconds = Seconds(clock);
    // Higher than any real round, so that the first one replaces it.
    figures.scan.warmSeconds = 1e9;
    // The fastest of three rounds counts, as the one least disturbed by other load on the machine.
    for (int round = 0; round < 3; ++round) {
        clock.start();
        qet::ScanCollection({ scanRoot }, scanOptions);
        figures.scan.warmSeconds = std::min(figures.scan.warmSeconds, Seconds(clock));
    }

    // The fill, through each way of batching.
    const QList<ScriptedTranslator::Kind> kinds { ScriptedTranslator::Kind::OneText,
        ScriptedTranslator::Kind::LibreTranslate, ScriptedTranslator::Kind::DeepL,
        ScriptedTranslator::Kind::Azure };
    for (int k = 0; k < kinds.size(); ++k) {
        const QString root = base.filePath(QStringLiteral("fill-%1").arg(k));
        QDir().mkpath(root);
        // Overwritten in each round; the printed tree figures are those of the last one, generated
        // from the same shape as the others.
        figures.tree = GenerateCollection(root, fillShape);
        ScriptedTranslator translator(kinds.at(k));
        CollectionFillFigures fill;
        fill.service = ScriptedTranslator::kindName(kinds.at(k));
        fill.batching = BatchingName(translator.makeService()->batching());

        qet::ScanOptions options;
        options.languages = figures.tree.languages;
        // Planned before the fill, while the names are still missing: both the needed characters
        // and the request goals are worked out from this plan.
        const qet::FillPlan plan = qet::PlanFill(qet::ScanCollection({ root }, options),
            figures.tree.languages.first(), figures.tree.languages);
        fill.missingNames = plan.missingNames();
        // A set, so that a text counts once per language however many folders want it: "Motor"
        // missing in German in 30 folders is one pair and 5 characters. The sort prefix is already
        // split off and does not count.
        QSet<QPair<QString, QString>> needed;
        for (const qet::PlannedFile& file : plan.files) {
            for (const QString& code : file.missing)
                needed.insert({ file.split.rest, code });
        }
        QHash<QString, int> textsPerTarget;
        for (const auto& pair : std::as_const(needed)) {
            fill.neededCharacterTargets += pair.first.size();
            // A language without a DeepL code adds nothing to that service's goal, though its
            // characters still count as needed.
            if (DeepLTargetCode(pair.second).ok())
                ++textsPerTarget[pair.second];
        }
        if (kinds.at(k) == ScriptedTranslator::Kind::DeepL) {
            // Rounded up for each target by itself: 120 texts in one language allow 3 requests.
            for (const int texts : std::as_const(textsPerTarget))
                fill.goalRequests += (texts + 49) / 50;
        }

        FillSetup setup;
        setup.listCodes = figures.tree.languages;
        setup.memoryPath = base.filePath(QStringLiteral("memory-%1.sqlite").arg(k));
        setup.journalFolder = base.filePath(QStringLiteral("journal-%1").arg(k));
        // Every service made for the runs comes from this one translator, so its counters cover a
        // whole run. It is captured by reference and must outlive the setup's use.
        setup.makeService = [&translator](const QString&) {
            return Result<std::unique_ptr<TranslationService>>(translator.makeService());
        };
        CommandLine line;
        line.mode = CommandLine::Mode::Fill;
        line.arguments = QStringList { root };
        QString sink;
        QTextStream out(&sink);
        QTextStream err(&sink);

        clock.start();
        RunFill(line, setup, out, err);
        fill.wallSeconds = Seconds(clock);
        fill.requests = translator.requests();
        fill.sentCharacterTargets = translator.characterTargets();
        // From what is needed, not from what was sent, or the goal would follow the fault.
        if (kinds.at(k) == ScriptedTranslator::Kind::Azure)
            fill.goalRequests = int((fill.neededCharacterTargets + 49999) / 50000);
        // Taken before the undo, as the state that the second run has to reproduce byte for byte.
        const QMap<QString, QByteArray> first = Snapshot(root);
        // Scans the tree again, so what is still missing is read from the files and not taken from
        // the command's own report.
        const qet::FillPlan after = qet::PlanFill(qet::ScanCollection({ root }, options),
            figures.tree.languages.first(), figures.tree.languages);
        fill.notFilled = after.missingNames();
        fill.filled = fill.missingNames - fill.notFilled;
        // A run without requests would otherwise divide by zero.
        fill.namesPerRequest = fill.requests > 0 ? double(fill.filled) / fill.requests : 0;

        // The same tree again, as it was: the memory answers every name.
        CommandLine undo = line;
        undo.undo = true;
        undo.arguments.clear();
        // The undo and the second fill get the same setup, and so the journal folder and memory
        // file of the first run.
        RunFill(undo, setup, out, err);
        // Without this the second run's figure would include the requests of the first, whose
        // counters have been copied into `fill` by now.
        translator.clear();
        RunFill(line, setup, out, err);
        fill.secondRunRequests = translator.requests();
        fill.sameResult = Snapshot(root) == first;
        figures.fills.append(fill);
    }
    return figures;
}

// Multiplied out instead of divided, so that a tree that needs nothing is no special case. With
// 1000 characters needed, 1050 sent are within the goal and 1051 are not.
bool SentWithinGoal(const CollectionFillFigures& fill)
{
    return fill.sentCharacterTargets * 100 <= fill.neededCharacterTargets * 105;
}

void PrintCollectionFigures(const CollectionFigures& figures, QTextStream& out)
{
    out << "collection scan: " << figures.scan.directories << " folders, " << figures.scan.elements
        << " elements, " << figures.scan.files
        << " files found; first (written by another process, out of the cache) "
        << QString::number(figures.scan.firstSeconds * 1000, 'f', 0) << " ms, warm "
        << QString::number(figures.scan.warmSeconds * 1000, 'f', 0) << " ms\n";
    const GeneratedCollection& tree = figures.tree;
    // The lower bound of 1 keeps the percentage defined for a tree without slots.
    out << "collection fill: " << tree.directories << " folders, " << tree.languages.size()
        << " languages, " << QString::number(100.0 * tree.missing / std::max(1, tree.slots), 'f', 1)
        << "% of the slots missing, " << tree.distinctNames << " distinct names\n";
    for (const CollectionFillFigures& fill : figures.fills) {
        out << "  " << fill.service << " (" << fill.batching << "): " << fill.requests
            << " requests for " << fill.filled << " of " << fill.missingNames << " missing names ("
            << QString::number(fill.namesPerRequest, 'f', 1) << " names a request; "
            << fill.notFilled << " not offered); characters times targets "
            << fill.sentCharacterTargets << " sent, " << fill.neededCharacterTargets
            << " needed (goal within 5%: " << (SentWithinGoal(fill) ? "met" : "not met") << "); "
            << QString::number(fill.wallSeconds, 'f', 2) << " s in process;";
        // MeasureCollection works out a request goal only for DeepL and Azure; for the other kinds
        // this part is left out.
        if (fill.goalRequests > 0)
            out << " the goal allows " << fill.goalRequests << " requests;";
        out << " second run " << fill.secondRunRequests << " requests"
            << (fill.sameResult ? ", same files" : ", DIFFERENT FILES") << '\n';
    }
    out.flush();
}
