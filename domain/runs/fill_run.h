#pragma once

#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/runs/run_engine.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// What a fill of a collection's folder is asked for.
struct FillRequest {
    QString folder;
    QString from = QStringLiteral("en");
    QStringList targets; // without `from`, each once
    bool elements = false; // also the names of .elmt elements
    bool renameKnownCodes = false; // offer the renames of the known wrong codes
    bool removeLeftovers = true; // first remove the temporary files that killed runs left
    QString memoryPath; // empty: no memory
    QSet<QString> keep; // texts left alone, as KeepKey gives them
    // The terms list; its keep terms join `keep`. May be null.
    std::shared_ptr<const TermList> terms {};
};

// The scan of a fill: what the folder lacks, and its renames when they are asked for.
qet::ScanResult ScanForFill(const FillRequest& request, const qet::FillControl& control);

// What a fill proposes, before anything is written.
struct FillProposal {
    qet::ScanResult scan; // cancelled: nothing else was done
    qet::FillPlan plan;
    QList<qet::Proposal> renames;
    QStringList memoryWarnings; // of opening it
    CollectionRunResult run;
};

// Scans, plans, and proposes names through `engine`: the memory, opened here and so on the
// calling thread, first; the service for what it leaves.
FillProposal ProposeFill(
    const FillRequest& request, CollectionRun& engine, const qet::FillControl& control);
