#include "domain/qet/collection_fill.h"

#include "core/safe_write.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/name_checks.h"
#include "domain/qet/names_merge.h"
#include "domain/qet/names_save.h"
#include "domain/services/request_parts.h"
#include "domain/services/service_registry.h"
#include "domain/services/target_run.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <limits>

namespace {

using qet::FillControl;
using qet::FillProgress;
using qet::Name;
using qet::Proposal;
using qet::RequestLimits;
using qet::SkippedFile;

using Pair = QPair<QString, QString>; // text, target

const QString kManifest = QStringLiteral("manifest.json");
const QString kUndone = QStringLiteral("undone");
const QString kOldBytes = QStringLiteral("old-bytes");
const QString kFinished = QStringLiteral("finished");

bool Cancelled(const FillControl& control) { return control.cancel && control.cancel->load(); }

void Report(const FillControl& control, FillProgress::Phase phase, int done, int total)
{
    if (control.progress)
        control.progress({ phase, done, total });
}

// Runs of texts, in order, each within the limits; a text too long for any run goes alone.
QList<QStringList> Runs(const QStringList& texts, const RequestLimits& limits)
{
    QList<QStringList> runs;
    QStringList run;
    qsizetype characters = 0;
    for (const QString& text : texts) {
        const bool full = (limits.maxTexts > 0 && run.size() >= limits.maxTexts)
            || (limits.maxCharacters > 0 && characters + text.size() > limits.maxCharacters);
        if (!run.isEmpty() && full) {
            runs.append(run);
            run.clear();
            characters = 0;
        }
        run.append(text);
        characters += text.size();
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

// Jobs for a service that takes many targets and texts in one request, each within the limits,
// with the characters counted once per target the service is sent.
QList<TranslationJob> ManyTargetJobs(const QString& from, const QStringList& texts,
    const QStringList& targets, const RequestLimits& limits)
{
    if (limits.maxCharacters <= 0 && limits.maxTexts <= 0)
        return { { from, texts, targets } };
    // The targets as the service sends them: stored codes that share its code go as one.
    QStringList codes;
    QList<QStringList> stored; // per code
    QStringList unsent; // fail without a request
    for (const QString& target : targets) {
        const Result<QString> code
            = limits.targetCode ? limits.targetCode(target) : Result<QString>(target);
        if (!code.ok()) {
            unsent.append(target);
            continue;
        }
        const qsizetype at = codes.indexOf(code.value());
        if (at < 0) {
            codes.append(code.value());
            stored.append({ target });
        } else {
            stored[at].append(target);
        }
    }
    PartLimits bounds;
    bounds.maxTexts = limits.maxTexts > 0 ? limits.maxTexts : std::numeric_limits<int>::max();
    bounds.maxCharacters = limits.maxCharacters > 0 ? limits.maxCharacters
                                                    : std::numeric_limits<qsizetype>::max() / 4;
    QList<TranslationJob> jobs;
    const Result<QList<RequestPart>> parts = RequestParts(texts, int(codes.size()), bounds);
    if (!parts.ok()) {
        // A text too long for one request: the service says so, text by text.
        for (const QString& text : texts)
            jobs.append({ from, { text }, targets });
        return jobs;
    }
    for (const RequestPart& part : parts.value()) {
        TranslationJob job { from, texts.mid(part.firstText, part.textCount), {} };
        for (const int c : part.targets)
            job.targets += stored.at(c);
        jobs.append(job);
    }
    if (!unsent.isEmpty()) {
        if (jobs.isEmpty())
            jobs.append({ from, texts, {} });
        jobs.first().targets += unsent;
    }
    return jobs;
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString CannotRead(const QString& path, const Failure& failure)
{
    return QCoreApplication::translate("QetText", "%1: cannot be read: %2")
        .arg(path, failure.detail);
}

QString CannotWrite(const QString& path, const Failure& failure)
{
    return QCoreApplication::translate("QetText", "%1: cannot be written: %2")
        .arg(path, failure.detail);
}

// The folder a fill works on, as the journal names it: runs on one tree resume each other.
QString TreeName(const QString& root)
{
    const QFileInfo info(root);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

struct JournalFile {
    QString path;
    QByteArray oldBytes;
    QByteArray newBytes;
};

// A new folder for this run's journal, named by the time, so that names sort as runs do.
Result<QString> NewJournal(const QString& root, const QDateTime& time)
{
    if (!QDir().mkpath(root))
        return Failure::of(Failure::Kind::Unwritable,
            QCoreApplication::translate("QetText", "%1: the journal folder cannot be made")
                .arg(root));
    const QString stamp = time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int n = 1; n < 1000; ++n) {
        const QString name
            = n == 1 ? stamp : stamp + QStringLiteral("-%1").arg(n, 3, 10, QLatin1Char('0'));
        if (QDir(root).mkdir(name)) {
            SyncFolder(root);
            return QDir(root).filePath(name);
        }
    }
    return Failure::of(Failure::Kind::Unwritable,
        QCoreApplication::translate("QetText", "%1: no journal can be made in it").arg(root));
}

// The old bytes of every file to be written, then the manifest that makes them a journal.
// On any failure nothing of it stays, and no file may be written.
Result<QString> WriteJournal(const qet::WriteOptions& options, const QList<JournalFile>& files)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const Result<QString> journal = NewJournal(options.journalFolder, now);
    if (!journal.ok())
        return journal;
    const auto fail = [&](const QString& file, const Failure& failure) {
        QDir(journal.value()).removeRecursively();
        return Failure::of(failure.kind, CannotWrite(file, failure));
    };
    // One file of old bytes, one write: a collection has thousands of files.
    QByteArray old;
    QJsonArray entries;
    for (const JournalFile& file : files) {
        entries.append(QJsonObject {
            { QStringLiteral("path"), QFileInfo(file.path).absoluteFilePath() },
            { QStringLiteral("shown"), file.path },
            { QStringLiteral("offset"), double(old.size()) },
            { QStringLiteral("size"), double(file.oldBytes.size()) },
            { QStringLiteral("oldSha256"), Sha256(file.oldBytes) },
            { QStringLiteral("newSha256"), Sha256(file.newBytes) },
        });
        old += file.oldBytes;
    }
    const QString oldPath = QDir(journal.value()).filePath(kOldBytes);
    if (const Result<void> kept = WriteWholeFile(oldPath, old); !kept.ok())
        return fail(oldPath, kept.failure());
    QJsonObject manifest {
        { QStringLiteral("version"), 1 },
        { QStringLiteral("time"), now.toString(Qt::ISODateWithMs) },
        { QStringLiteral("files"), entries },
    };
    if (!options.root.isEmpty())
        manifest.insert(QStringLiteral("root"), TreeName(options.root));
    const QString manifestPath = QDir(journal.value()).filePath(kManifest);
    if (const Result<void> written = WriteWholeFile(manifestPath, QJsonDocument(manifest).toJson());
        !written.ok())
        return fail(manifestPath, written.failure());
    return journal;
}

// A run that left nothing to resume: the next fill of its tree is a fill of its own.
void MarkFinished(const QString& journal)
{
    WriteWholeFile(QDir(journal).filePath(kFinished),
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n');
}

struct Journal {
    QString folder;
    bool readable = false;
    QDateTime time;
    QString root; // empty in journals of runs that could not be resumed
    bool finished = true;
    bool undone = false;
    QJsonArray files;
};

// Journals that hold a manifest, newest first.
QList<Journal> ReadJournals(const QString& root)
{
    QList<Journal> journals;
    const QDir dir(root);
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::sort(names.begin(), names.end(), std::greater<QString>());
    for (const QString& name : names) {
        const QDir folder(dir.filePath(name));
        if (!folder.exists(kManifest))
            continue;
        Journal journal;
        journal.folder = folder.path();
        const Result<QByteArray> bytes = ReadWholeFile(folder.filePath(kManifest));
        const QJsonObject manifest
            = bytes.ok() ? QJsonDocument::fromJson(bytes.value()).object() : QJsonObject();
        journal.readable = manifest.value(QStringLiteral("version")).toInt() == 1;
        journal.time = QDateTime::fromString(
            manifest.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        journal.root = manifest.value(QStringLiteral("root")).toString();
        journal.finished = journal.root.isEmpty() || folder.exists(kFinished);
        journal.undone = folder.exists(kUndone);
        journal.files = manifest.value(QStringLiteral("files")).toArray();
        journals.append(journal);
    }
    return journals;
}

// The runs of the newest fill, newest first: the newest run, and before it the runs on the
// same tree that were cut short, back to the last one that finished.
QList<Journal> FillOfJournal(const QList<Journal>& journals)
{
    QList<Journal> chain { journals.first() };
    if (journals.first().root.isEmpty())
        return chain;
    for (qsizetype i = 1; i < journals.size(); ++i) {
        const Journal& older = journals.at(i);
        if (older.root != chain.first().root)
            continue;
        if (!older.readable || older.finished || older.undone)
            break;
        chain.append(older);
    }
    return chain;
}

// Keeps the newest `keep` fills, each with all its runs.
void PruneJournals(const QString& root, int keep)
{
    QList<Journal> journals = ReadJournals(root);
    int fills = 0;
    while (!journals.isEmpty()) {
        const QList<Journal> fill = FillOfJournal(journals);
        ++fills;
        for (const Journal& run : fill) {
            if (fills > std::max(1, keep))
                QDir(run.folder).removeRecursively();
            journals.removeIf([&](const Journal& j) { return j.folder == run.folder; });
        }
    }
}

void FinishOpenFill(const QString& journalFolder, const QString& root)
{
    const QString tree = TreeName(root);
    for (const Journal& journal : ReadJournals(journalFolder)) {
        if (journal.root != tree)
            continue;
        if (journal.readable && !journal.finished && !journal.undone)
            MarkFinished(journal.folder);
        return;
    }
}

struct UndoOutcome {
    enum class State { Unchanged, Restored, Skipped }; // in rising weight
    State state = State::Unchanged;
    QString shown;
    QString reason;
    bool unreadable = false;
    bool retry = false;
};

// Gives one file of one run back the bytes that run found, unless it has changed since.
UndoOutcome UndoFile(const QJsonObject& entry, const Result<QByteArray>& oldBytes)
{
    UndoOutcome outcome;
    const QString path = entry.value(QStringLiteral("path")).toString();
    outcome.shown = entry.value(QStringLiteral("shown")).toString();
    if (outcome.shown.isEmpty())
        outcome.shown = path;
    const auto skip = [&](QString reason, bool unreadable) {
        outcome.state = UndoOutcome::State::Skipped;
        outcome.reason = std::move(reason);
        outcome.unreadable = unreadable;
        return outcome;
    };
    const qint64 offset = qint64(entry.value(QStringLiteral("offset")).toDouble(-1));
    const qint64 size = qint64(entry.value(QStringLiteral("size")).toDouble(-1));
    const bool inside
        = oldBytes.ok() && offset >= 0 && size >= 0 && offset + size <= oldBytes.value().size();
    const QByteArray old = inside ? oldBytes.value().mid(offset, size) : QByteArray();
    if (!inside || Sha256(old) != entry.value(QStringLiteral("oldSha256")).toString())
        return skip(
            QCoreApplication::translate("QetText", "its old bytes in the journal are damaged"),
            false);
    const Result<QByteArray> now = ReadWholeFile(path);
    if (!now.ok())
        return skip(CannotRead(path, now.failure()), true);
    if (now.value() == old)
        return outcome;
    if (Sha256(now.value()) != entry.value(QStringLiteral("newSha256")).toString())
        return skip(
            QCoreApplication::translate("QetText", "changed since the fill; left as it is"), false);
    if (const Result<void> restored = WriteWholeFile(path, old); !restored.ok()) {
        outcome.retry = true;
        return skip(CannotWrite(path, restored.failure()), false);
    }
    outcome.state = UndoOutcome::State::Restored;
    return outcome;
}

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

namespace qet {

RequestLimits DefaultRequestLimits(const QString& serviceName)
{
    const ServiceEntry* entry = FindService(serviceName);
    if (!entry)
        return {};
    return { entry->limits.maxTexts, entry->limits.maxCharacters, entry->limits.targetCode };
}

int FillPlan::missingNames() const
{
    int count = 0;
    for (const PlannedFile& file : files)
        count += int(file.missing.size());
    return count;
}

FillPlan PlanFill(const ScanResult& scan, const QString& from, const QStringList& targets)
{
    FillPlan plan;
    plan.from = from;
    for (const QString& code : targets) {
        if (code != from && !plan.targets.contains(code))
            plan.targets.append(code);
    }
    for (const ScannedFile& scanned : scan.files) {
        if (scanned.failure) {
            plan.skipped.append({ scanned.path, scanned.failure->detail, true });
            continue;
        }
        const Name* source = FindName(scanned.names, from);
        const QString text = source ? source->text.trimmed() : QString();
        if (text.isEmpty()) {
            plan.skipped.append({ scanned.path,
                QCoreApplication::translate("QetText", "no name in \"%1\" to translate from")
                    .arg(from),
                false });
            continue;
        }
        PlannedFile file;
        file.path = scanned.path;
        file.kind = scanned.kind;
        file.source = text;
        file.split = SplitSortPrefix(text);
        file.names = scanned.names;
        for (const QString& code : std::as_const(plan.targets)) {
            if (!FindName(scanned.names, code))
                file.missing.append(code);
        }
        plan.files.append(std::move(file));
    }
    return plan;
}

QString ProposalOriginName(ProposalOrigin origin)
{
    switch (origin) {
    case ProposalOrigin::Memory:
        return QStringLiteral("memory");
    case ProposalOrigin::Service:
        return QStringLiteral("service");
    case ProposalOrigin::Kept:
        return QStringLiteral("kept");
    case ProposalOrigin::Renamed:
        return QStringLiteral("renamed");
    }
    return {};
}

QString PhaseName(FillProgress::Phase phase)
{
    switch (phase) {
    case FillProgress::Phase::Scan:
        return QCoreApplication::translate("QetText", "scanning");
    case FillProgress::Phase::Lookup:
        return QCoreApplication::translate("QetText", "looking up");
    case FillProgress::Phase::Translate:
        return QCoreApplication::translate("QetText", "translating");
    case FillProgress::Phase::Write:
        return QCoreApplication::translate("QetText", "writing");
    case FillProgress::Phase::Undo:
        return QCoreApplication::translate("QetText", "restoring");
    case FillProgress::Phase::Plan:
        return QCoreApplication::translate("QetText", "planning");
    }
    return {};
}

ProposalRun ProposeNames(const FillPlan& plan, TranslationMemory* memory,
    TranslationService* service, const RequestLimits& limits, const FillControl& control)
{
    ProposalRun run;

    // The distinct texts and what they lack, in the order the files give them.
    QStringList texts;
    QHash<QString, QStringList> needed; // text: targets, in the plan's order
    for (const PlannedFile& file : plan.files) {
        const QString& text = file.split.rest;
        for (const QString& code : file.missing) {
            QStringList& targets = needed[text];
            if (targets.isEmpty())
                texts.append(text);
            if (!targets.contains(code))
                targets.append(code);
        }
    }
    for (auto it = needed.begin(); it != needed.end(); ++it) {
        QStringList ordered;
        for (const QString& code : plan.targets) {
            if (it.value().contains(code))
                ordered.append(code);
        }
        it.value() = ordered;
    }

    const bool manyTargets = service && service->batching() == Batching::ManyTargetsManyTexts;
    QStringList union_; // every target some text lacks, in the plan's order
    for (const QString& code : plan.targets) {
        for (const QString& text : std::as_const(texts)) {
            if (needed.value(text).contains(code)) {
                union_.append(code);
                break;
            }
        }
    }

    // The memory first. Where many targets go in one request, also what it knows beyond the
    // missing names, so that no request asks for a name it already has.
    QHash<Pair, QString> found; // from the memory
    QSet<Pair> known; // the memory has it, needed or not
    if (memory) {
        Report(control, FillProgress::Phase::Lookup, 0, 1);
        QVector<MemoryKey> keys;
        for (const QString& text : std::as_const(texts)) {
            for (const QString& code : manyTargets ? union_ : needed.value(text))
                keys.append({ plan.from, text, code });
        }
        const QVector<std::optional<MemoryHit>> hits = memory->lookupMany(keys);
        for (qsizetype i = 0; i < keys.size() && i < hits.size(); ++i) {
            if (!hits.at(i))
                continue;
            const Pair pair { keys.at(i).sourceText, keys.at(i).targetLang };
            const QString name = CleanNewName(hits.at(i)->translation);
            if (name.isEmpty())
                continue;
            known.insert(pair);
            if (needed.value(pair.first).contains(pair.second))
                found.insert(pair, name);
        }
        run.warnings += memory->takeWarnings();
        Report(control, FillProgress::Phase::Lookup, 1, 1);
    }

    // What is left, cut into jobs.
    QList<TranslationJob> jobs;
    QHash<QString, QStringList> pending; // text: targets still to ask for
    for (const QString& text : std::as_const(texts)) {
        for (const QString& code : needed.value(text)) {
            if (!found.contains({ text, code }))
                pending[text].append(code);
        }
    }
    QStringList pendingTexts;
    for (const QString& text : std::as_const(texts)) {
        if (pending.contains(text))
            pendingTexts.append(text);
    }
    if (service) {
        switch (service->batching()) {
        case Batching::OneTargetOneText:
            for (const QString& code : plan.targets) {
                for (const QString& text : std::as_const(pendingTexts)) {
                    if (pending.value(text).contains(code))
                        jobs.append({ plan.from, { text }, { code } });
                }
            }
            break;
        case Batching::OneTargetManyTexts:
            for (const QString& code : plan.targets) {
                QStringList wanting;
                for (const QString& text : std::as_const(pendingTexts)) {
                    if (pending.value(text).contains(code))
                        wanting.append(text);
                }
                for (const QStringList& part : Runs(wanting, limits))
                    jobs.append({ plan.from, part, { code } });
            }
            break;
        case Batching::ManyTargetsManyTexts: {
            // Texts that the memory leaves the same targets to ask for go together; answers
            // for targets that a text's files already have are stored for later use.
            QList<QStringList> groupTargets;
            QList<QStringList> groupTexts;
            for (const QString& text : std::as_const(pendingTexts)) {
                QStringList targets;
                for (const QString& code : std::as_const(union_)) {
                    if (!known.contains({ text, code }))
                        targets.append(code);
                }
                const qsizetype at = groupTargets.indexOf(targets);
                if (at < 0) {
                    groupTargets.append(targets);
                    groupTexts.append({ text });
                } else {
                    groupTexts[at].append(text);
                }
            }
            for (qsizetype g = 0; g < groupTargets.size(); ++g)
                jobs += ManyTargetJobs(plan.from, groupTexts.at(g), groupTargets.at(g), limits);
            break;
        }
        }
    }

    // Every answer into the memory as it comes, so that a run cut short loses none.
    QHash<Pair, QString> answered;
    QHash<Pair, Failure> failures;
    std::optional<Failure> stop;
    const QString serviceName = service ? service->name() : QString();
    for (int j = 0; j < jobs.size(); ++j) {
        const TranslationJob& job = jobs.at(j);
        if (!stop && Cancelled(control))
            stop = Failure::of(Failure::Kind::Cancelled, QStringLiteral("Cancelled."));
        if (stop) {
            for (const QString& code : job.targets) {
                for (const QString& text : job.texts)
                    failures.insert({ text, code }, NotReached(*stop));
            }
            continue;
        }
        Report(control, FillProgress::Phase::Translate, j, int(jobs.size()));
        TranslationProgress progress;
        progress.finished = [&](const TargetResult& result) {
            if (result.target < 0 || result.target >= job.targets.size())
                return;
            const QString& code = job.targets.at(result.target);
            if (!result.texts.ok()) {
                for (const QString& text : job.texts)
                    failures.insert({ text, code }, result.texts.failure());
                return;
            }
            QVector<MemoryEntry> entries;
            const QStringList& names = result.texts.value();
            for (qsizetype k = 0; k < job.texts.size(); ++k) {
                const QString name = k < names.size() ? CleanNewName(names.at(k)) : QString();
                const Pair pair { job.texts.at(k), code };
                if (name.isEmpty()) {
                    failures.insert(pair,
                        Failure::of(Failure::Kind::BadAnswer,
                            QCoreApplication::translate(
                                "QetText", "The service answered with an empty name.")));
                    continue;
                }
                answered.insert(pair, name);
                entries.append({ plan.from, pair.first, code, name, MemoryOrigin::Service,
                    serviceName, QDateTime() });
            }
            if (memory && !entries.isEmpty())
                memory->storeMany(entries);
        };
        const QList<TargetResult> results = service->translate(job, progress);
        ++run.jobs;
        for (const TargetResult& result : results) {
            if (!result.texts.ok() && StopsJob(result.texts.failure().kind) && !stop)
                stop = result.texts.failure();
        }
        Report(control, FillProgress::Phase::Translate, j + 1, int(jobs.size()));
    }
    run.stoppedBy = stop;
    if (memory)
        run.warnings += memory->takeWarnings();

    // Per file: the names kept, found and answered, and what failed.
    for (const PlannedFile& file : plan.files) {
        QList<Name> filled;
        QList<Proposal> proposals;
        for (const QString& code : plan.targets) {
            if (const Name* existing = FindName(file.names, code)) {
                proposals.append({ file.path, code, file.source, existing->text,
                    ProposalOrigin::Kept, QString(), true });
                continue;
            }
            const Pair pair { file.split.rest, code };
            ProposalOrigin origin = ProposalOrigin::Memory;
            QString name = found.value(pair);
            if (name.isEmpty()) {
                origin = ProposalOrigin::Service;
                name = answered.value(pair);
            }
            if (name.isEmpty()) {
                const Failure failure = failures.value(pair,
                    service ? Failure::of(Failure::Kind::Cancelled,
                        QCoreApplication::translate("QetText", "Not asked."))
                            : Failure::of(Failure::Kind::Missing,
                                QCoreApplication::translate(
                                    "QetText", "The memory has no name for it.")));
                run.failed.append({ file.path, code, file.source, failure });
                continue;
            }
            name = CleanNewName(name);
            (origin == ProposalOrigin::Memory ? run.fromMemory : run.fromService) += 1;
            proposals.append({ file.path, code, file.source, name, origin, QString(), true });
            filled.append(NewName(code, name));
        }
        if (!filled.isEmpty()) {
            // The checks a save runs, for the new names only.
            CheckOptions check;
            check.sourceCode = plan.from;
            check.sourceText = file.source;
            check.sortPrefix = FolderSortPrefix(file.path);
            for (const Problem& problem : CheckNames(MergeNames(file.names, filled), check)) {
                if (problem.kind == ProblemKind::MissingLanguages
                    || problem.kind == ProblemKind::DuplicateCode)
                    continue;
                for (Proposal& proposal : proposals) {
                    if (proposal.origin != ProposalOrigin::Kept && proposal.lang == problem.code
                        && proposal.warning.isEmpty()) {
                        proposal.warning = problem.detail;
                        proposal.accepted = false;
                    }
                }
            }
        }
        run.proposals += proposals;
    }
    return run;
}

WriteRun WriteProposals(
    const QList<Proposal>& proposals, const WriteOptions& options, const FillControl& control)
{
    WriteRun run;
    // The accepted names, file by file, in path order.
    QMap<QString, QList<const Proposal*>> byFile;
    for (const Proposal& proposal : proposals) {
        if (proposal.accepted && proposal.origin != ProposalOrigin::Kept)
            byFile[proposal.path].append(&proposal);
    }

    struct Change {
        QString path;
        QByteArray oldBytes;
        QByteArray newBytes;
        QStringList added;
        QList<CodeRename> renamed {};
    };
    QList<Change> changes;
    int done = 0;
    const int total = int(byFile.size());
    // A dry run writes nothing: it only works out what would be written.
    const FillProgress::Phase phase
        = options.dryRun ? FillProgress::Phase::Plan : FillProgress::Phase::Write;
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
        Report(control, phase, done++, total);
        const QString& path = it.key();
        const Result<NamesFile> original = ReadNamesFile(path, ReadScope::WholeFile);
        if (!original.ok()) {
            run.refused.append({ path, original.failure().detail, true });
            continue;
        }
        QList<CodeRename> renames;
        QList<const Proposal*> named;
        for (const Proposal* proposal : it.value()) {
            if (proposal->origin == ProposalOrigin::Renamed)
                renames.append({ proposal->renamedFrom, proposal->lang, 0, {} });
            else
                named.append(proposal);
        }
        // The renames first: the names are merged into the file as they leave it.
        const Result<NamesFile> read
            = renames.isEmpty() ? original : RenameCodes(original.value(), renames);
        if (!read.ok()) {
            run.refused.append({ path, read.failure().detail, false });
            continue;
        }
        // Names made for a source text that has changed since are not its names.
        const Name* source = FindName(read.value().names, options.from);
        if (!named.isEmpty() && (!source || source->text.trimmed() != named.first()->source)) {
            run.refused.append({ path,
                QCoreApplication::translate(
                    "QetText", "its name in \"%1\" changed while the fill ran; left as it is")
                    .arg(options.from),
                false });
            continue;
        }
        QList<Name> filled;
        for (const Proposal* proposal : std::as_const(named))
            filled.append(NewName(proposal->lang, proposal->name));
        const QList<Name> merged = MergeNames(read.value().names, filled);
        CheckOptions check;
        check.sourceCode = options.from;
        check.sourceText = named.isEmpty() ? QString() : named.first()->source;
        const QList<Problem> problems = CheckNames(merged, check);
        const auto refusal = std::find_if(problems.begin(), problems.end(),
            [](const Problem& problem) { return problem.severity == Severity::Refused; });
        if (refusal != problems.end()) {
            run.refused.append({ path,
                QStringLiteral("line %1, \"%2\": %3; nothing was written")
                    .arg(refusal->line)
                    .arg(refusal->code, refusal->detail),
                false });
            continue;
        }
        // A file that only has codes renamed keeps every other byte.
        const Result<QByteArray> bytes
            = filled.isEmpty() ? read.value().bytes : SavedBytes(read.value(), merged);
        if (!bytes.ok()) {
            run.refused.append({ path, bytes.failure().detail, false });
            continue;
        }
        QStringList added;
        for (const Name& name : merged) {
            if (name.isNew)
                added.append(name.code);
        }
        if (bytes.value() == original.value().bytes || (added.isEmpty() && renames.isEmpty())) {
            ++run.unchanged;
            continue;
        }
        changes.append({ path, original.value().bytes, bytes.value(), added, renames });
    }
    for (const Change& change : std::as_const(changes))
        run.written.append({ change.path, change.added, change.renamed });
    if (options.dryRun || changes.isEmpty()) {
        // A resumed run with nothing left to write still ends the fill it resumed.
        if (!options.dryRun && options.finishesFill && !options.root.isEmpty())
            FinishOpenFill(options.journalFolder, options.root);
        Report(control, phase, total, total);
        return run;
    }

    // The journal, whole and on disk, before the first file changes.
    QList<JournalFile> journalled;
    for (const Change& change : std::as_const(changes))
        journalled.append({ change.path, change.oldBytes, change.newBytes });
    const Result<QString> journal = WriteJournal(options, journalled);
    if (!journal.ok()) {
        run.written.clear();
        run.failure = Failure::of(journal.failure().kind,
            journal.failure().detail
                + QCoreApplication::translate(
                    "QetText", "; no file was written, as the old bytes could not be kept"));
        return run;
    }
    run.journal = journal.value();
    PruneJournals(options.journalFolder, options.keepJournals);

    run.written.clear();
    bool unfinished = false;
    int writes = 0;
    for (const Change& change : std::as_const(changes)) {
        Report(control, FillProgress::Phase::Write, writes++, int(changes.size()));
        if (Cancelled(control)) {
            unfinished = true;
            break;
        }
        // A file that another program changed since it was read is left to it.
        const Result<QByteArray> current = ReadWholeFile(change.path);
        if (!current.ok() || current.value() != change.oldBytes) {
            unfinished = true;
            run.refused.append({ change.path,
                current.ok() ? QCoreApplication::translate(
                    "QetText", "changed while the fill ran; left as it is")
                             : CannotRead(change.path, current.failure()),
                !current.ok() });
            continue;
        }
        const Result<void> saved = WriteWholeFile(change.path, change.newBytes);
        if (!saved.ok()) {
            unfinished = true;
            run.refused.append({ change.path, CannotWrite(change.path, saved.failure()), false });
            continue;
        }
        run.written.append({ change.path, change.added, change.renamed });
    }
    if (options.finishesFill && !unfinished)
        MarkFinished(run.journal);
    Report(control, FillProgress::Phase::Write, total, total);
    return run;
}

UndoRun UndoLastFill(const QString& journalFolder, const FillControl& control)
{
    UndoRun run;
    const QList<Journal> journals = ReadJournals(journalFolder);
    if (journals.isEmpty()) {
        run.failure = Failure::of(
            Failure::Kind::Missing, QCoreApplication::translate("QetText", "No fill to undo."));
        return run;
    }
    const Journal& last = journals.first();
    run.journal = last.folder;
    if (!last.readable) {
        run.failure = Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "%1: the journal cannot be read")
                .arg(QDir(last.folder).filePath(kManifest)));
        return run;
    }
    if (last.undone) {
        run.failure = Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "The last fill, of %1, was undone already.")
                .arg(last.time.toString(Qt::ISODate)));
        return run;
    }
    // An interrupted run and the runs that resumed it are one fill: newest first, each run
    // gives back the bytes it found, down to those from before the first.
    const QList<Journal> chain = FillOfJournal(journals);
    run.time = chain.last().time;
    QStringList folders;
    for (const Journal& journal : chain) {
        for (const QJsonValue& value : journal.files) {
            const QString folder
                = QFileInfo(value.toObject().value(QStringLiteral("path")).toString())
                      .absolutePath();
            if (!folders.contains(folder))
                folders.append(folder);
        }
    }
    for (const QString& folder : std::as_const(folders))
        RemoveLeftoverTemporaryFiles(folder, false);

    QStringList order; // paths, as first met
    QHash<QString, UndoOutcome> outcomes;
    bool retry = false; // a file could not be written: undo may be asked for again
    int done = 0;
    int total = 0;
    for (const Journal& journal : chain)
        total += int(journal.files.size());
    for (const Journal& journal : chain) {
        const Result<QByteArray> oldBytes = ReadWholeFile(QDir(journal.folder).filePath(kOldBytes));
        for (const QJsonValue& value : journal.files) {
            Report(control, FillProgress::Phase::Undo, done++, total);
            const UndoOutcome outcome = UndoFile(value.toObject(), oldBytes);
            retry = retry || outcome.retry;
            if (!outcomes.contains(outcome.shown))
                order.append(outcome.shown);
            UndoOutcome& kept = outcomes[outcome.shown];
            // A file's worst outcome over the runs is its outcome.
            if (kept.shown.isEmpty() || int(outcome.state) > int(kept.state))
                kept = outcome;
        }
    }
    Report(control, FillProgress::Phase::Undo, done, total);
    for (const QString& shown : std::as_const(order)) {
        const UndoOutcome& outcome = outcomes.value(shown);
        switch (outcome.state) {
        case UndoOutcome::State::Unchanged:
            run.unchanged.append(shown);
            break;
        case UndoOutcome::State::Restored:
            run.restored.append(shown);
            break;
        case UndoOutcome::State::Skipped:
            run.skipped.append({ shown, outcome.reason, outcome.unreadable });
            break;
        }
    }
    if (!retry) {
        for (const Journal& journal : chain)
            WriteWholeFile(QDir(journal.folder).filePath(kUndone),
                QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n');
    }
    return run;
}

QList<Proposal> RenameProposals(const ScanResult& scan, const QString& from)
{
    QList<Proposal> proposals;
    for (const ScannedFile& file : scan.files) {
        const Name* source = FindName(file.names, from);
        for (const CodeRename& rename : file.renames) {
            const Name* name
                = FindName(file.names, rename.clash.isEmpty() ? rename.to : rename.from);
            proposals.append({ file.path, rename.to, source ? source->text.trimmed() : QString(),
                name ? name->text : QString(), ProposalOrigin::Renamed,
                rename.clash.isEmpty() ? QString() : ClashText(rename), rename.clash.isEmpty(),
                rename.from });
        }
    }
    return proposals;
}

QByteArray ReportCsv(const QList<Proposal>& rows)
{
    QString csv = QStringLiteral("path,lang,source,name,origin\r\n");
    for (const Proposal& row : rows) {
        csv += CsvField(row.path) + u',' + CsvField(row.lang) + u',' + CsvField(row.source) + u','
            + CsvField(row.name) + u',' + ProposalOriginName(row.origin) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

} // namespace qet
