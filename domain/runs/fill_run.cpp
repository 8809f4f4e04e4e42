/*
 * Prepares a fill: scans the folder, plans the missing names, then lets the run engine propose
 * them from memory and service. Each step works on the result of the one before, and all of it
 * gathers in one FillProposal. The memory is opened after the scan and planning, so a cancelled
 * scan never touches it.
 */
#include "domain/runs/fill_run.h"

#include "core/safe_write.h"
#include "domain/memory/memory_opening.h"
#include "domain/memory/translation_memory.h"
#include "domain/terms/term_list.h"

qet::ScanResult ScanForFill(const FillRequest& request, const qet::FillControl& control)
{
    // A killed run's temporary files go first; the fill would not see them anyway.
    if (request.removeLeftovers)
        RemoveLeftoverTemporaryFiles(request.folder, true);
    qet::ScanOptions options;
    options.elements = request.elements;
    options.languages = request.targets;
    options.cancel = control.cancel;
    options.renameKnownCodes = request.renameKnownCodes;
    options.progress = [&control](int done, int total) {
        if (control.progress)
            control.progress({ qet::FillProgress::Phase::Scan, done, total });
    };
    return qet::ScanCollection({ request.folder }, options);
}

FillProposal ProposeFill(
    const FillRequest& request, CollectionRun& engine, const qet::FillControl& control)
{
    FillProposal proposal;
    proposal.scan = ScanForFill(request, control);
    // A cancel can come after the scan last looked at the flag. It is then marked on the scan as
    // well, so callers have one place to check.
    if (proposal.scan.cancelled || (control.cancel && control.cancel->load())) {
        proposal.scan.cancelled = true;
        return proposal;
    }
    proposal.plan = qet::PlanFill(proposal.scan, request.from, request.targets);
    // A copy, because the request is const and the terms' own keep keys are joined to it.
    QSet<QString> keep = request.keep;
    if (request.terms)
        keep.unite(request.terms->keepKeys());
    qet::LeaveKeptTextsAlone(proposal.plan, keep);
    qet::AddTermNames(proposal.plan, request.terms);
    proposal.renames = qet::RenameProposals(proposal.scan, request.from);
    TranslationMemory memory;
    TranslationMemory* remember = nullptr;
    if (!request.memoryPath.isEmpty()) {
        const MemoryOpening opening = OpenMemory(memory, request.memoryPath);
        // A memory that does not open is no reason to stop: the engine gets null and works without
        // it, and the warnings tell why.
        remember = opening.opened ? &memory : nullptr;
        proposal.memoryWarnings = opening.warnings;
    }
    proposal.run = engine.propose(proposal.plan, remember, control);
    return proposal;
}
