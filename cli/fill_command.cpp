#include "cli/fill_command.h"

#include "core/safe_write.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/name_checks.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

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
        const int percent
            = progress.total > 0 ? int(qint64(progress.done) * 100 / progress.total) : 100;
        const bool newPhase = int(progress.phase) != phase_;
        if (newPhase) {
            end();
            phase_ = int(progress.phase);
            shown_ = -1;
        }
        const QString name = qet::PhaseName(progress.phase);
        if (terminal_) {
            if (percent == shown_)
                return;
            constexpr int kWidth = 30;
            const int filled = percent * kWidth / 100;
            err_ << '\r' << name.leftJustified(12) << '[' << QString(filled, u'#')
                 << QString(kWidth - filled, u' ') << "] "
                 << QString::number(percent).rightJustified(3) << "% " << progress.done << '/'
                 << progress.total;
            open_ = true;
        } else {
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

bool RefusedKind(Failure::Kind kind)
{
    return kind == Failure::Kind::Refused || kind == Failure::Kind::Quota
        || kind == Failure::Kind::BadKey;
}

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

QString BadCode(const QString& code)
{
    if (!qet::QetKeepsCode(code) || !qet::IsXmlSafe(code))
        return QStringLiteral("\"%1\" is not a code QElectroTech keeps: it takes 2 characters, "
                              "or 5 with '_' third, such as pt_BR")
            .arg(code);
    if (!qet::CodeNamesLanguage(code)) {
        const QString intended = qet::IntendedCode(code);
        return QStringLiteral("\"%1\" names no language").arg(code)
            + (intended.isEmpty() ? QString()
                                  : QStringLiteral("; did you mean \"%1\"?").arg(intended));
    }
    return {};
}

bool IsCancelled(const std::atomic_bool* cancel) { return cancel && cancel->load(); }

} // namespace

int RunFill(const CommandLine& line, const FillSetup& setup, QTextStream& out, QTextStream& err)
{
    const auto finish = [&](int status) {
        out.flush();
        err.flush();
        return status;
    };
    ProgressPrinter printer(err, setup.terminal);
    qet::FillControl control;
    control.progress = [&printer](const FillProgress& progress) { printer.show(progress); };
    control.cancel = setup.cancel;

    if (line.mode != CommandLine::Mode::Fill) {
        err << "wordloom: not a fill command.\n";
        return finish(kExitUsage);
    }
    if (line.undo)
        return finish(Undo(setup, printer, control, out, err));
    if (line.arguments.size() != 1) {
        err << "wordloom: fill takes one FOLDER.\n";
        return finish(kExitUsage);
    }
    const QString folder = line.arguments.first();
    if (!QFileInfo(folder).isDir()) {
        err << "wordloom: " << folder << ": not a folder\n";
        return finish(kExitUsage);
    }
    const QString from = line.from.isEmpty() ? QStringLiteral("en") : line.from;
    QStringList targets;
    for (const QString& code : line.to.isEmpty() ? setup.listCodes : line.to) {
        if (code != from && !targets.contains(code))
            targets.append(code);
    }
    const QStringList codes = QStringList(targets) << from;
    for (const QString& code : codes) {
        const QString bad = BadCode(code);
        if (!bad.isEmpty()) {
            err << "wordloom: " << bad << '\n';
            return finish(kExitUsage);
        }
    }
    if (targets.isEmpty()) {
        err << "wordloom: no language to fill besides " << from << ".\n";
        return finish(kExitUsage);
    }

    // A killed run's temporary files go first; the fill would not see them anyway.
    if (!line.dryRun)
        RemoveLeftoverTemporaryFiles(folder, true);

    // What the tree lacks.
    qet::ScanOptions scanOptions;
    scanOptions.elements = line.elements;
    scanOptions.languages = targets;
    scanOptions.cancel = setup.cancel;
    scanOptions.renameKnownCodes = line.fixCodes;
    scanOptions.progress = [&control](int done, int total) {
        control.progress({ FillProgress::Phase::Scan, done, total });
    };
    const qet::ScanResult scan = qet::ScanCollection({ folder }, scanOptions);
    printer.end();
    if (scan.cancelled || IsCancelled(setup.cancel)) {
        err << "wordloom: cancelled; nothing was written.\n";
        return finish(kExitSomeFailed);
    }
    const qet::FillPlan plan = qet::PlanFill(scan, from, targets);
    for (const qet::ScanSkip& skipped : scan.skipped)
        err << skipped.path << ": skipped: " << skipped.reason << '\n';
    const QList<qet::Proposal> renames = qet::RenameProposals(scan, from);
    int clashes = 0;
    for (const qet::ScannedFile& file : scan.files) {
        for (const qet::CodeRename& rename : file.renames) {
            if (!rename.clash.isEmpty()) {
                err << file.path << ": " << qet::ClashText(rename) << '\n';
                ++clashes;
            }
        }
    }
    int unreadable = 0;
    for (const qet::SkippedFile& skipped : plan.skipped) {
        if (skipped.unreadable) {
            err << skipped.reason << '\n';
            ++unreadable;
        } else {
            err << skipped.path << ": skipped: " << skipped.reason << '\n';
        }
    }

    TranslationMemory memory;
    TranslationMemory* remember = nullptr;
    if (!line.noMemory && !setup.memoryPath.isEmpty()) {
        const Result<void> opened = memory.open(setup.memoryPath);
        if (opened.ok())
            remember = &memory;
        else
            err << "wordloom: the memory cannot be used: " << opened.failure().detail << '\n';
        for (const QString& warning : memory.takeWarnings())
            err << "wordloom: " << warning << '\n';
    }

    // The memory alone first: a run that it answers whole needs no service, nor its key.
    qet::ProposalRun proposed;
    if (remember || plan.missingNames() == 0)
        proposed = qet::ProposeNames(plan, remember, nullptr, {}, control);
    std::optional<Failure> noService;
    if ((!remember && plan.missingNames() > 0) || !proposed.failed.isEmpty()) {
        Result<std::unique_ptr<TranslationService>> made = setup.makeService
            ? setup.makeService(line.service)
            : Result<std::unique_ptr<TranslationService>>(Failure::of(
                Failure::Kind::NotOffered, QStringLiteral("No translation service is set up.")));
        if (made.ok()) {
            std::unique_ptr<TranslationService> service = std::move(made).value();
            proposed = qet::ProposeNames(
                plan, remember, service.get(), qet::DefaultRequestLimits(service->name()), control);
        } else {
            noService = made.failure();
            // Without the memory nothing was proposed yet: count what stays missing.
            if (!remember)
                proposed = qet::ProposeNames(plan, nullptr, nullptr, {}, control);
        }
    }
    printer.end();
    for (const QString& warning : proposed.warnings)
        err << "wordloom: " << warning << '\n';

    // Why names are missing: each failure once, and the names a stop kept from being asked
    // for counted with it.
    int notAsked = 0;
    for (const qet::FailedName& failed : proposed.failed) {
        if (proposed.stoppedBy && failed.failure.kind == proposed.stoppedBy->kind) {
            ++notAsked;
            continue;
        }
        if (!noService)
            err << failed.path << ": " << failed.lang << ": not filled: " << failed.failure.detail
                << '\n';
    }
    if (noService) {
        err << "wordloom: " << noService->detail << '\n';
        err << proposed.failed.size() << " names not filled without a service.\n";
    } else if (proposed.stoppedBy) {
        err << "wordloom: the fill stopped: " << proposed.stoppedBy->detail << '\n';
        err << notAsked << " names not filled because of it; run the fill again to go on.\n";
    }
    // What came before a cancel is in the memory; the next run writes it.
    if (IsCancelled(setup.cancel)) {
        err << "wordloom: cancelled; nothing was written. The names that came are in the "
               "memory.\n";
        return finish(kExitSomeFailed);
    }
    int leftOut = 0;
    for (const qet::Proposal& proposal : proposed.proposals) {
        if (!proposal.warning.isEmpty()) {
            err << proposal.path << ": " << proposal.lang << ": left out: " << proposal.warning
                << '\n';
            ++leftOut;
        }
    }

    qet::WriteOptions writeOptions;
    writeOptions.from = from;
    writeOptions.journalFolder = setup.journalFolder;
    writeOptions.dryRun = line.dryRun;
    writeOptions.root = folder;
    // A stop or a cancel leaves names to ask for: the run that goes on is part of this fill.
    writeOptions.finishesFill = !proposed.stoppedBy && !noService && !IsCancelled(setup.cancel);
    const qet::WriteRun written
        = qet::WriteProposals(proposed.proposals + renames, writeOptions, control);
    printer.end();
    if (written.failure)
        err << "wordloom: " << written.failure->detail << '\n';
    for (const qet::SkippedFile& refused : written.refused)
        err << refused.path << ": not written: " << refused.reason << '\n';

    QHash<QString, QSet<QString>> added;
    int names = 0;
    int renamed = 0;
    for (const qet::WrittenFile& file : written.written) {
        added[file.path] = QSet<QString>(file.added.begin(), file.added.end());
        names += int(file.added.size());
        for (const qet::CodeRename& rename : file.renamed) {
            out << file.path << ": \"" << rename.from
                << (line.dryRun ? "\" would be renamed to \"" : "\" renamed to \"") << rename.to
                << "\"\n";
            ++renamed;
        }
    }
    QList<qet::Proposal> rows;
    int fromMemory = 0;
    for (const qet::Proposal& proposal : proposed.proposals) {
        const bool isAdded = proposal.origin != qet::ProposalOrigin::Kept
            && added.value(proposal.path).contains(proposal.lang);
        if (proposal.origin == qet::ProposalOrigin::Kept || isAdded)
            rows.append(proposal);
        if (isAdded && proposal.origin == qet::ProposalOrigin::Memory)
            ++fromMemory;
        if (isAdded && line.dryRun)
            out << proposal.path << ": " << proposal.lang << ": " << proposal.name << " ("
                << qet::ProposalOriginName(proposal.origin) << ")\n";
    }
    bool reportFailed = false;
    if (!line.report.isEmpty()) {
        const Result<void> report = WriteWholeFile(line.report, qet::ReportCsv(rows));
        if (!report.ok()) {
            err << "wordloom: " << line.report
                << ": the report cannot be written: " << report.failure().detail << '\n';
            reportFailed = true;
        }
    }

    out << (line.dryRun ? "Would fill " : "Filled ") << names << (names == 1 ? " name" : " names")
        << " in " << written.written.size() << (written.written.size() == 1 ? " file" : " files")
        << " (" << fromMemory << " from the memory, " << names - fromMemory << " from the service)";
    const int notFilled = int(proposed.failed.size());
    if (notFilled > 0)
        out << "; " << notFilled << " not filled";
    if (leftOut > 0)
        out << "; " << leftOut << " left out by the checks";
    if (renamed > 0)
        out << "; " << renamed << (renamed == 1 ? " code" : " codes")
            << (line.dryRun ? " to rename" : " renamed");
    if (clashes > 0)
        out << "; " << clashes << (clashes == 1 ? " code" : " codes") << " not renamed";
    if (!plan.skipped.isEmpty())
        out << "; " << plan.skipped.size() << (plan.skipped.size() == 1 ? " file" : " files")
            << " skipped";
    out << '\n';
    if (!written.journal.isEmpty())
        out << "Undo with: wordloom fill --undo\n";

    if ((proposed.stoppedBy && RefusedKind(proposed.stoppedBy->kind))
        || (noService && RefusedKind(noService->kind)))
        return finish(kExitRefused);
    // A service the settings name wrongly, or one that would send its key in clear; a journal
    // that could not be kept.
    if (unreadable > 0 || reportFailed || written.failure
        || (noService && noService->kind == Failure::Kind::Invalid))
        return finish(kExitUsage);
    if (notFilled > 0 || clashes > 0 || !written.refused.isEmpty() || written.failure)
        return finish(kExitSomeFailed);
    return finish(kExitOk);
}
