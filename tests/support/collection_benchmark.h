#pragma once

#include <functional>

#include "support/collection_tree.h"

#include <QList>
#include <QString>
#include <QTextStream>

struct CollectionScanFigures {
    int directories = 0;
    int elements = 0;
    int files = 0; // found by the scan
    double firstSeconds = 0; // the first scan after writing the tree
    double warmSeconds = 0; // the best of three more
};

struct CollectionFillFigures {
    QString service; // the service class, or how it was asked
    QString batching;
    int missingNames = 0; // of the tree, for the languages filled
    int filled = 0;
    int notFilled = 0; // the service does not offer the language
    int requests = 0;
    double namesPerRequest = 0; // the ratio to one request per missing name
    qint64 neededCharacterTargets = 0; // distinct texts times the targets they lack
    qint64 sentCharacterTargets = 0; // texts times targets of every request sent
    double wallSeconds = 0;
    // The requests the goal allows: for many targets, one per 50,000 characters of the texts
    // times the targets sent; for DeepL, one per target per 50 distinct texts it offers.
    int goalRequests = 0;
    int secondRunRequests = 0; // the same tree again, after undo, with the memory kept
    bool sameResult = false; // the second run wrote the same bytes as the first
};

struct CollectionFigures {
    CollectionScanFigures scan;
    GeneratedCollection tree; // of the fills
    QList<CollectionFillFigures> fills;
};

// Scans a generated tree of `scanDirectories` folders and `scanElements` elements, then fills
// a tree shaped by `fillShape` through each service class over an in-process server that
// answers as the service does, and once more on the same tree after an undo. Everything
// is written below `folder`. The benchmark program runs the same fills through local servers
// behind a latency relay.
// `writeScanTree` writes the scanned tree; the benchmark has another process do it, so that
// the first scan reads what this process never saw. Either way the tree's pages are dropped
// from the cache before the first scan.
using TreeWriter = std::function<GeneratedCollection(const QString&, const CollectionShape&)>;
CollectionFigures MeasureCollection(const QString& folder, int scanDirectories = 1155,
    int scanElements = 8754, const CollectionShape& fillShape = {},
    const TreeWriter& writeScanTree = GenerateCollection);

// The characters times targets sent are at most 5% over those needed.
bool SentWithinGoal(const CollectionFillFigures& fill);

void PrintCollectionFigures(const CollectionFigures& figures, QTextStream& out);
