/*
 * Fills the missing languages of the names under one folder, or undoes the last fill. RunFill
 * settles the input, and Fill then scans the folder, plans, collects proposals, writes them and
 * reports, each step working on what the one before gave. A FillTally is passed along to collect
 * counts, so the summary and the exit status have to come last. Results go to out, problems and
 * progress to err, and the progress bar must be ended before other text is printed there. A cancel
 * seen after the scan or after the proposals ends the run before the write step.
 */
#include "cli/fill_command.h"

#include "core/safe_write.h"
#include "domain/memory/memory_opening.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/name_checks.h"
#include "domain/qet/name_consistency.h"
#include "domain/runs/fill_run.h"
#include "domain/runs/run_engine.h"
#include "domain/services/service_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

using qet::FillProgress;

// Progress on stderr: a bar redrawn in place on a terminal, otherwise a line at each tenth.
class ProgressPrinter {
public:
    ProgressPrinter(QTextStream& err, bool terminal)
        : err_(err)
        , terminal_(terminal)
    {
    }

    void show(const FillProgress& progress)
    {
        // A total of 0 counts as 100 percent, which also avoids a division by zero. The product is
        // formed in 64 bits, since done * 100 leaves a 32-bit int above about 21 million.
        const int percent
            = progress.total > 0 ? int(qint64(progress.done) * 100 / progress.total) : 100;
        const bool newPhase = int(progress.phase) != phase_;
        // Closes the bar of the phase before and forgets its percent, so that the first report of
        // a new phase is printed even if it stands at the same percent.
        if (newPhase) {
            end();
            phase_ = int(progress.phase);
            shown_ = -1;
        }
        const QString name = qet::PhaseName(progress.phase);
        if (terminal_) {
            // A redraw at the same percent is skipped, so the count in the bar may lag behind
            // within one percent.
            if (percent == shown_)
                return;
            constexpr int kWidth = 30;
            // Rounds down: 50 percent fills 15 of the 30 places, 33 percent fills 9.
            const int filled = percent * kWidth / 100;
            // The carriage return goes back to the start of the line and draws over the old bar.
            // The padding of the name and the percent keeps the columns in place.
            err_ << '\r' << name.leftJustified(12) << '[' << QString(filled, u'#')
                 << QString(kWidth - filled, u' ') << "] "
                 << QString::number(percent).rightJustified(3) << "% " << progress.done << '/'
                 << progress.total;
            open_ = true;
        } else {
            // A line is due when the tenth changes: after 38 percent, 41 is printed because 3
            // becomes 4, and 49 then is not.
            if (!newPhase && percent / 10 == shown_ / 10 && progress.done != progress.total)
                return;
            if (!newPhase && percent == shown_)
                return;
            err_ << name << ": " << progress.done << " of " << progress.total << '\n';
        }
        shown_ = percent;
        err_.flush();
    }

    // Ends the bar's line, so that what follows starts on a line of its own.
    void end()
    {
        // Only a drawn bar leaves a line open, so calling this twice, or without a terminal,
        // prints nothing.
        if (open_) {
            err_ << '\n';
            err_.flush();
            open_ = false;
        }
    }

private:
    QTextStream& err_;
    bool terminal_;
    int phase_ = -1;
    int shown_ = -1;
    bool open_ = false;
};

// The kinds that give exit status 3, which FillStatus tests ahead of everything else.
bool RefusedKind(Failure::Kind kind)
{
    return kind == Failure::Kind::Refused || kind == Failure::Kind::Quota
        || kind == Failure::Kind::BadKey;
}

// Restored files, and those that needed no change, are listed on out; skipped ones go to err with
// the reason. One skipped file is enough for status 1, though the others have been restored.
int Undo(const FillSetup& setup, ProgressPrinter& printer, const qet::FillControl& control,
    QTextStream& out, QTextStream& err)
{
    const qet::UndoRun run = qet::UndoLastFill(setup.journalFolder, control);
    printer.end();
    if (run.failure) {
        err << "wordloom: " << run.failure->detail << '\n';
        return kExitSomeFailed;
    }
    for (const QString& path : run.restored)
        out << path << ": restored\n";
    for (const QString& path : run.unchanged)
        out << path << ": already as before the fill\n";
    for (const qet::SkippedFile& skipped : run.skipped)
        err << skipped.path << ": not restored: " << skipped.reason << '\n';
    out << "Restored " << run.restored.size() << (run.restored.size() == 1 ? " file" : " files")
        << " of the fill of " << run.time.toString(Qt::ISODate);
    if (!run.skipped.isEmpty())
        out << "; " << run.skipped.size() << " not restored";
    out << '\n';
    return run.skipped.isEmpty() ? kExitOk : kExitSomeFailed;
}

// An empty answer means that the code may be used. The form is judged before the meaning, so a
// code that fails both gets the message about its form.
QString BadCode(const QString& code)
{
    if (!qet::QetKeepsCode(code) || !qet::IsXmlSafe(code))
        return QStringLiteral("\"%1\" is not a code QElectroTech keeps: it takes 2 characters, "
                              "or 5 with '_' third, such as pt_BR")
            .arg(code);
    if (!qet::CodeNamesLanguage(code)) {
        // Empty when there is nothing to suggest; the message then ends without a question.
        const QString intended = qet::IntendedCode(code);
        return QStringLiteral("\"%1\" names no language").arg(code)
            + (intended.isEmpty() ? QString()
                                  : QStringLiteral("; did you mean \"%1\"?").arg(intended));
    }
    return {};
}

// A null pointer stands for a run that cannot be cancelled.
bool IsCancelled(const std::atomic_bool* cancel) { return cancel && cancel->load(); }

// The counts the summary line and the exit status are made of.
struct FillTally {
    int clashes = 0; // codes not renamed
    // Files the plan could not read. One of them makes the exit status 2, unlike a file that was
    // skipped for another reason.
    int unreadable = 0;
    int leftOut = 0; // names the checks left out
    // Unified names are not in this count, although the write run lists them among a file's added
    // languages.
    int names = 0; // added, or to be added by a dry run
    int renamed = 0;
    // This count, fromCollection and fromTerms are parts of names; the summary gives what remains
    // to the service.
    int fromMemory = 0;
    int unified = 0;
    int fromCollection = 0;
    int fromTerms = 0;
    int same = 0; // answers equal to their source, not written
    bool reportFailed = false;
};

// The languages to fill: --to or the list, without the source, each once. Empty after telling
// why the command cannot go on.
QStringList FillTargets(
    const CommandLine& line, const FillSetup& setup, const QString& from, QTextStream& err)
{
    QStringList targets;
    for (const QString& code : line.to.isEmpty() ? setup.listCodes : line.to) {
        // With the source en, `--to de,en,de` leaves de alone.
        if (code != from && !targets.contains(code))
            targets.append(code);
    }
    // The source is checked together with the targets, as --from may be mistyped just as well.
    const QStringList codes = QStringList(targets) << from;
    for (const QString& code : codes) {
        const QString bad = BadCode(code);
        if (!bad.isEmpty()) {
            err << "wordloom: " << bad << '\n';
            return {};
        }
    }
    // Both ways to an empty list have printed their reason, so RunFill adds none of its own.
    if (targets.isEmpty())
        err << "wordloom: no language to fill besides " << from << ".\n";
    return targets;
}

// What the scan and the plan leave out, and the renames that clash.
void ReportScan(
    const qet::ScanResult& scan, const qet::FillPlan& plan, FillTally& tally, QTextStream& err)
{
    for (const qet::ScanSkip& skipped : scan.skipped)
        err << skipped.path << ": skipped: " << skipped.reason << '\n';
    for (const qet::ScannedFile& file : scan.files) {
        for (const qet::CodeRename& rename : file.renames) {
            // Renames without a clash are not told here; ReportWritten lists them once it is known
            // what was written.
            if (!rename.clash.isEmpty()) {
                err << file.path << ": " << qet::ClashText(rename) << '\n';
                ++tally.clashes;
            }
        }
    }
    for (const qet::SkippedFile& skipped : plan.skipped) {
        // Counted because it decides the exit status; the other skipped files are only told, and
        // the summary takes their number from the plan.
        if (skipped.unreadable) {
            err << skipped.reason << '\n';
            ++tally.unreadable;
        } else {
            err << skipped.path << ": skipped: " << skipped.reason << '\n';
        }
    }
}

// The memory unless --no-memory or it cannot be used; null then.
TranslationMemory* OpenFillMemory(
    const CommandLine& line, const FillSetup& setup, TranslationMemory& memory, QTextStream& err)
{
    if (line.noMemory || setup.memoryPath.isEmpty())
        return nullptr;
    // The result points to the caller's object, which has to live as long as the pointer is used.
    // A memory that fails to open is reported, and the fill goes on without it.
    const MemoryOpening opening = OpenMemory(memory, setup.memoryPath);
    if (!opening.opened.ok())
        err << "wordloom: the memory cannot be used: " << opening.opened.failure().detail << '\n';
    for (const QString& warning : opening.warnings)
        err << "wordloom: " << warning << '\n';
    return opening.opened.ok() ? &memory : nullptr;
}

// Why names are missing: each failure once, and the names a stop kept from being asked for
// counted with it.
void ReportMissing(const CollectionRunResult& run, QTextStream& err)
{
    const qet::ProposalRun& proposed = run.proposed;
    for (const QString& warning : proposed.warnings)
        err << "wordloom: " << warning << '\n';
    int notAsked = 0;
    for (const qet::FailedName& failed : proposed.failed) {
        // Failures of the same kind as the stop are taken for its consequences. If a quota stops
        // the run and 40 names failed for that kind, the reason is printed once with the number
        // 40, while a failure of another kind gets its own line.
        if (proposed.stoppedBy && failed.failure.kind == proposed.stoppedBy->kind) {
            ++notAsked;
            continue;
        }
        // Without a service each name would fail for that one reason, so only the total is printed
        // below.
        if (!run.noService)
            err << failed.path << ": " << failed.lang << ": not filled: " << failed.failure.detail
                << '\n';
    }
    if (run.noService) {
        err << "wordloom: " << run.noService->detail << '\n';
        err << proposed.failed.size() << " names not filled without a service.\n";
    } else if (proposed.stoppedBy) {
        err << "wordloom: the fill stopped: " << proposed.stoppedBy->detail << '\n';
        err << notAsked << " names not filled because of it; run the fill again to go on.\n";
    }
}

// A warning on a proposal marks it as left out. It is told and counted here but stays in the list,
// which goes on to WriteNames whole.
void ReportLeftOut(const qet::ProposalRun& proposed, FillTally& tally, QTextStream& err)
{
    for (const qet::Proposal& proposal : proposed.proposals) {
        if (!proposal.warning.isEmpty()) {
            err << proposal.path << ": " << proposal.lang << ": left out: " << proposal.warning
                << '\n';
            ++tally.leftOut;
        }
    }
}

// `changes`: the renames and unified names, written with the new names.
qet::WriteRun WriteNames(const CommandLine& line, const FillSetup& setup,
    const CollectionRunResult& run, const QList<qet::Proposal>& changes, ProgressPrinter& printer,
    const qet::FillControl& control, QTextStream& err)
{
    qet::WriteOptions options;
    options.from = line.from.isEmpty() ? QStringLiteral("en") : line.from;
    options.journalFolder = setup.journalFolder;
    options.dryRun = line.dryRun;
    options.root = line.arguments.first();
    // A stop or a cancel leaves names to ask for: the run that goes on is part of this fill.
    options.finishesFill = !run.proposed.stoppedBy && !run.noService && !IsCancelled(setup.cancel);
    // New names, renames and unified names go into one call, so one WriteRun answers for all of
    // them, including the journal that the undo hint depends on.
    const qet::WriteRun written
        = qet::WriteProposals(run.proposed.proposals + changes, options, control);
    // The bar has to be closed before the messages below, or the first would continue its line.
    printer.end();
    if (written.failure)
        err << "wordloom: " << written.failure->detail << '\n';
    for (const qet::SkippedFile& refused : written.refused)
        err << refused.path << ": not written: " << refused.reason << '\n';
    return written;
}

// How many of the file's changed names `unified` changed.
int UnifiedIn(const qet::WrittenFile& file, const QList<qet::Proposal>& unified)
{
    return int(std::count_if(unified.begin(), unified.end(), [&](const qet::Proposal& proposal) {
        return proposal.path == file.path && file.added.contains(proposal.lang);
    }));
}

// Each name a unify changed, or for a dry run would change; gives those proposals.
QList<qet::Proposal> ReportUnified(const CommandLine& line, const QList<qet::Proposal>& unified,
    const qet::WriteRun& written, FillTally& tally, QTextStream& out)
{
    // Built from what the write run reports and not from what was proposed, so a change to a file
    // that was refused is neither printed nor counted.
    QHash<QString, QStringList> changed;
    for (const qet::WrittenFile& file : written.written)
        changed[file.path] = file.added;
    QList<qet::Proposal> rows;
    for (const qet::Proposal& proposal : unified) {
        // A path that is not in the hash gives an empty list, so its proposals are passed over.
        if (!changed.value(proposal.path).contains(proposal.lang))
            continue;
        out << proposal.path << ": " << proposal.lang << ": \"" << proposal.replaces
            << (line.dryRun ? "\" would become \"" : "\" changed to \"") << proposal.name << "\"\n";
        ++tally.unified;
        rows.append(proposal);
    }
    return rows;
}

// The renames done and, for a dry run, each name it would add; gives the rows of the report:
// the names kept and those added.
QList<qet::Proposal> ReportWritten(const CommandLine& line, const qet::ProposalRun& proposed,
    const qet::WriteRun& written, const QList<qet::Proposal>& unified, FillTally& tally,
    QTextStream& out)
{
    QHash<QString, QSet<QString>> added;
    for (const qet::WrittenFile& file : written.written) {
        added[file.path] = QSet<QString>(file.added.begin(), file.added.end());
        // The added languages include the unified ones, which are taken off again on the next
        // line: 5 added, 2 of them through unify, count as 3 names.
        tally.names += int(file.added.size());
        tally.names -= UnifiedIn(file, unified);
        for (const qet::CodeRename& rename : file.renamed) {
            out << file.path << ": \"" << rename.from
                << (line.dryRun ? "\" would be renamed to \"" : "\" renamed to \"") << rename.to
                << "\"\n";
            ++tally.renamed;
        }
    }
    QList<qet::Proposal> rows;
    for (const qet::Proposal& proposal : proposed.proposals) {
        // Kept has to be ruled out by itself. A unify changes a name that was already there, so
        // its language is among the added ones while the proposal for it can be a kept name;
        // without this test a dry run would list it as new.
        const bool isAdded = proposal.origin != qet::ProposalOrigin::Kept
            && added.value(proposal.path).contains(proposal.lang);
        if (proposal.origin == qet::ProposalOrigin::Same)
            ++tally.same;
        // An answer equal to its source gets a row although it was not written. A proposal that is
        // neither kept, equal nor added gets none.
        if (proposal.origin == qet::ProposalOrigin::Kept
            || proposal.origin == qet::ProposalOrigin::Same || isAdded)
            rows.append(proposal);
        if (isAdded && proposal.origin == qet::ProposalOrigin::Memory)
            ++tally.fromMemory;
        if (isAdded && proposal.origin == qet::ProposalOrigin::Collection)
            ++tally.fromCollection;
        if (isAdded && proposal.origin == qet::ProposalOrigin::Terms)
            ++tally.fromTerms;
        if (isAdded && line.dryRun)
            out << proposal.path << ": " << proposal.lang << ": " << proposal.name << " ("
                << qet::ProposalOriginName(proposal.origin) << ")\n";
    }
    return rows;
}

void WriteReport(
    const CommandLine& line, const QList<qet::Proposal>& rows, FillTally& tally, QTextStream& err)
{
    if (line.report.isEmpty())
        return;
    const Result<void> report = WriteWholeFile(line.report, qet::ReportCsv(rows));
    if (!report.ok()) {
        err << "wordloom: " << line.report
            << ": the report cannot be written: " << report.failure().detail << '\n';
        // The names have been written by now, so the failure is only noted here and FillStatus
        // turns it into status 2.
        tally.reportFailed = true;
    }
}

void PrintSummary(const CommandLine& line, const FillTally& tally, const qet::FillPlan& plan,
    const qet::ProposalRun& proposed, const qet::WriteRun& written, QTextStream& out)
{
    const int names = tally.names;
    out << (line.dryRun ? "Would fill " : "Filled ") << names << (names == 1 ? " name" : " names")
        << " in " << written.written.size() << (written.written.size() == 1 ? " file" : " files")
        << " (" << tally.fromMemory << " from the memory, ";
    // The memory's share is printed even at 0; those of the terms and the collection appear only
    // when there is something to count.
    if (tally.fromTerms > 0)
        out << tally.fromTerms << " from the terms, ";
    if (tally.fromCollection > 0)
        out << tally.fromCollection << " from the collection, ";
    // What no other origin accounts for: of 10 names with 4 from the memory, 2 from the collection
    // and 1 from the terms, 3 came from the service.
    out << names - tally.fromMemory - tally.fromCollection - tally.fromTerms
        << " from the service)";
    if (!proposed.failed.isEmpty())
        out << "; " << proposed.failed.size() << " not filled";
    if (tally.leftOut > 0)
        out << "; " << tally.leftOut << " left out by the checks";
    if (tally.unified > 0)
        out << "; " << tally.unified << (tally.unified == 1 ? " name" : " names")
            << (line.dryRun ? " to unify" : " unified");
    if (tally.same > 0)
        out << "; " << tally.same
            << (tally.same == 1 ? " answer equal to the source was not written"
                                : " answers equal to the source were not written");
    if (plan.leftAlone > 0)
        out << "; " << plan.leftAlone << (plan.leftAlone == 1 ? " file" : " files")
            << " with a name on the keep list left alone";
    if (tally.renamed > 0)
        out << "; " << tally.renamed << (tally.renamed == 1 ? " code" : " codes")
            << (line.dryRun ? " to rename" : " renamed");
    if (tally.clashes > 0)
        out << "; " << tally.clashes << (tally.clashes == 1 ? " code" : " codes") << " not renamed";
    if (!plan.skipped.isEmpty())
        out << "; " << plan.skipped.size() << (plan.skipped.size() == 1 ? " file" : " files")
            << " skipped";
    out << '\n';
    // The hint appears only when the run left a journal, since an undo has nothing else to work
    // from.
    if (!written.journal.isEmpty())
        out << "Undo with: wordloom fill --undo\n";
}

// What the fill would send the service, from its limits alone: with the memory as it was
// before this run, whose answers it then holds.
std::optional<qet::RequestEstimate> EstimateSending(const CommandLine& line, const FillSetup& setup,
    const qet::FillPlan& plan, TranslationMemory* memory)
{
    // An empty --service means the one the settings name, the same choice Fill makes when it
    // prints the estimate.
    const QString name = line.service.isEmpty() ? setup.serviceName : line.service;
    const ServiceEntry* entry = FindService(name);
    // There is an estimate only for a dry run with a service the registry knows; an unknown name
    // is no error at this point.
    if (!line.dryRun || !entry)
        return std::nullopt;
    return qet::EstimateRequests(plan, memory, entry->batching, qet::DefaultRequestLimits(name));
}

void PrintEstimate(const QString& service, const qet::RequestEstimate& estimate, QTextStream& out)
{
    // A fixed locale gives the same digit grouping on each system, in keeping with the English
    // text around it.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    out << "Would send " << english.toString(estimate.requests)
        << (estimate.requests == 1 ? " request, " : " requests, ")
        << english.toString(estimate.characters) << " characters to " << service;
    if (service == QStringLiteral("deepl")) {
        // 12,000 characters give 2.4%; from 10 percent up the decimal is dropped, so 60,000 give
        // 12%.
        const double share = 100.0 * double(estimate.characters) / 500000.0;
        out << " (" << english.toString(share, 'f', share < 10 ? 1 : 0)
            << "% of the free plan's 500,000 characters a month)";
    }
    out << '\n';
}

// The tests go from the gravest status to the mildest, and the first that holds wins: a refused
// key together with an unreadable file gives 3, not 2.
int FillStatus(const CollectionRunResult& run, const qet::WriteRun& written, const FillTally& tally)
{
    const std::optional<Failure>& stop = run.proposed.stoppedBy;
    if ((stop && RefusedKind(stop->kind)) || (run.noService && RefusedKind(run.noService->kind)))
        return kExitRefused;
    // A service the settings name wrongly, or one that would send its key in clear; a journal
    // that could not be kept.
    if (tally.unreadable > 0 || tally.reportFailed || written.failure
        || (run.noService && run.noService->kind == Failure::Kind::Invalid))
        return kExitUsage;
    // Names left out by the checks do not count here, so a fill with such names alone still ends
    // with 0.
    if (!run.proposed.failed.isEmpty() || tally.clashes > 0 || !written.refused.isEmpty())
        return kExitSomeFailed;
    return kExitOk;
}

// The usage errors of a fill; nullopt when it may go on.
std::optional<int> FillUsageError(const CommandLine& line, QTextStream& err)
{
    // Fill and WriteNames take the first argument without looking, which is valid only because of
    // this test. RunFill handles an undo before it comes here, so an undo needs no folder.
    if (line.arguments.size() != 1) {
        err << "wordloom: fill takes one FOLDER.\n";
        return kExitUsage;
    }
    if (!QFileInfo(line.arguments.first()).isDir()) {
        err << "wordloom: " << line.arguments.first() << ": not a folder\n";
        return kExitUsage;
    }
    return std::nullopt;
}

// The fill of one folder, once its input holds.
int Fill(const CommandLine& line, const FillSetup& setup, const QStringList& targets,
    const std::shared_ptr<const TermsFile>& terms, ProgressPrinter& printer,
    const qet::FillControl& control, QTextStream& out, QTextStream& err)
{
    FillRequest request;
    request.folder = line.arguments.first();
    request.from = line.from.isEmpty() ? QStringLiteral("en") : line.from;
    request.targets = targets;
    request.elements = line.elements;
    request.renameKnownCodes = line.fixCodes;
    request.removeLeftovers = !line.dryRun;
    const qet::ScanResult scan = ScanForFill(request, control);
    printer.end();
    // The flag is read as well, since a signal may arrive after the scan has returned.
    if (scan.cancelled || IsCancelled(setup.cancel)) {
        err << "wordloom: cancelled; nothing was written.\n";
        return kExitSomeFailed;
    }
    FillTally tally;
    qet::FillPlan plan = qet::PlanFill(scan, request.from, targets);
    // Points at the list inside the TermsFile but shares ownership of the whole object, so the
    // file stays in memory as long as the list is in use.
    const std::shared_ptr<const TermList> termList
        = terms ? std::shared_ptr<const TermList>(terms, &terms->terms) : nullptr;
    // Terms kept in every language join the keep list: never sent, never written as copies.
    QSet<QString> keep = setup.keep;
    if (termList)
        keep.unite(termList->keepKeys());
    // This call and the next alter the plan in place, so they must come before the estimate and
    // the run, which both work from it.
    qet::LeaveKeptTextsAlone(plan, keep);
    qet::AddTermNames(plan, termList);
    const QList<qet::Proposal> renames = qet::RenameProposals(scan, request.from);
    ReportScan(scan, plan, tally, err);

    // Declared in this function because `remember` points to it until the fill ends.
    TranslationMemory memory;
    TranslationMemory* remember = OpenFillMemory(line, setup, memory, err);
    ServiceFactory makeService;
    // Captures setup and line by reference, which works because the engine that calls it does not
    // outlive this function. Without a factory in the setup, the engine gets an empty one.
    if (setup.makeService)
        makeService = [&] { return setup.makeService(line.service); };
    const std::optional<qet::RequestEstimate> estimate
        = EstimateSending(line, setup, plan, remember);
    CollectionRun engine(makeService);
    const CollectionRunResult run = engine.propose(plan, remember, control);
    printer.end();
    ReportMissing(run, err);
    // What came before a cancel is in the memory; the next run writes it.
    if (IsCancelled(setup.cancel)) {
        err << "wordloom: cancelled; nothing was written. The names that came are in the "
               "memory.\n";
        return kExitSomeFailed;
    }
    ReportLeftOut(run.proposed, tally, err);

    // Only on request: the majority may be the worse name, and each change is a person's call.
    const QList<qet::Proposal> unified = line.unify
        ? qet::UnifyProposals(qet::FindInconsistencies(qet::NameUses(scan, request.from, targets)))
        : QList<qet::Proposal>();
    const qet::WriteRun written
        = WriteNames(line, setup, run, renames + unified, printer, control, err);
    // Both calls add to the tally as they print, so they have to be done before the summary.
    const QList<qet::Proposal> rows
        = ReportWritten(line, run.proposed, written, unified, tally, out)
        + ReportUnified(line, unified, written, tally, out);
    // Must come before FillStatus, which reads the flag this sets on failure.
    WriteReport(line, rows, tally, err);
    PrintSummary(line, tally, plan, run.proposed, written, out);
    if (estimate)
        PrintEstimate(line.service.isEmpty() ? setup.serviceName : line.service, *estimate, out);
    return FillStatus(run, written, tally);
}

} // namespace

int RunFill(const CommandLine& line, const FillSetup& setup, QTextStream& out, QTextStream& err)
{
    // Every return below goes through this, so both streams are written out whichever way the run
    // ends.
    const auto finish = [&](int status) {
        out.flush();
        err.flush();
        return status;
    };
    ProgressPrinter printer(err, setup.terminal);
    qet::FillControl control;
    // The callback holds a reference to the printer, so the printer is declared first and outlives
    // the control.
    control.progress = [&printer](const FillProgress& progress) { printer.show(progress); };
    control.cancel = setup.cancel;

    if (line.mode != CommandLine::Mode::Fill) {
        err << "wordloom: not a fill command.\n";
        return finish(kExitUsage);
    }
    // Comes before the tests of folder, languages and terms, none of which an undo uses.
    if (line.undo)
        return finish(Undo(setup, printer, control, out, err));
    if (const std::optional<int> usage = FillUsageError(line, err))
        return finish(*usage);
    const QString from = line.from.isEmpty() ? QStringLiteral("en") : line.from;
    const QStringList targets = FillTargets(line, setup, from, err);
    if (targets.isEmpty())
        return finish(kExitUsage);
    std::shared_ptr<const TermsFile> terms = setup.terms;
    // The file of --terms replaces the one in the setup and is not merged with it.
    if (!line.terms.isEmpty()) {
        Result<TermsFile> read = ReadTermsFile(line.terms);
        if (!read.ok()) {
            err << "wordloom: " << read.failure().detail << '\n';
            return finish(kExitUsage);
        }
        terms = std::make_shared<const TermsFile>(std::move(read).value());
    }
    if (terms) {
        // Told for either source of the terms; warnings do not stop the fill or change its status.
        for (const QString& warning : terms->warnings)
            err << "wordloom: " << warning << '\n';
    }
    return finish(Fill(line, setup, targets, terms, printer, control, out, err));
}
