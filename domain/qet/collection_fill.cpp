#include "domain/qet/collection_fill.h"

#include "core/safe_write.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/name_checks.h"
#include "domain/qet/names_merge.h"
#include "domain/qet/names_save.h"
#include "domain/services/cancel_watch.h"
#include "domain/services/in_flight.h"
#include "domain/services/request_parts.h"
#include "domain/services/service_registry.h"
#include "domain/services/target_run.h"
#include "domain/terms/term_list.h"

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

using qet::CheckOptions;
using qet::CodeRename;
using qet::FillControl;
using qet::FillPlan;
using qet::FillProgress;
using qet::Name;
using qet::NamesFile;
using qet::PlannedFile;
using qet::Problem;
using qet::ProblemKind;
using qet::Proposal;
using qet::ProposalOrigin;
using qet::ProposalRun;
using qet::RequestLimits;
using qet::Severity;
using qet::SkippedFile;
using qet::UndoRun;
using qet::WriteOptions;
using qet::WriteRun;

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

// The targets as the service sends them: stored codes that share its code go as one.
struct ServiceTargets {
    QStringList codes; // the service's, in the targets' order
    QList<QStringList> stored; // per code
    QStringList unsent; // without a code: they fail without a request
};

ServiceTargets ByServiceCode(const QStringList& targets, const RequestLimits& limits)
{
    ServiceTargets sent;
    for (const QString& target : targets) {
        const Result<QString> code
            = limits.targetCode ? limits.targetCode(target) : Result<QString>(target);
        if (!code.ok()) {
            sent.unsent.append(target);
            continue;
        }
        const qsizetype at = sent.codes.indexOf(code.value());
        if (at < 0) {
            sent.codes.append(code.value());
            sent.stored.append({ target });
        } else {
            sent.stored[at].append(target);
        }
    }
    return sent;
}

// Jobs for a service that takes many targets and texts in one request, each within the limits,
// with the characters counted once per target the service is sent.
QList<TranslationJob> ManyTargetJobs(const QString& from, const QStringList& texts,
    const QStringList& targets, const RequestLimits& limits)
{
    if (limits.maxCharacters <= 0 && limits.maxTexts <= 0)
        return { { from, texts, targets } };
    const ServiceTargets sent = ByServiceCode(targets, limits);
    const QStringList& codes = sent.codes;
    const QList<QStringList>& stored = sent.stored;
    const QStringList& unsent = sent.unsent;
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

// The distinct texts of a plan and the targets each lacks.
struct NeededNames {
    QStringList texts; // in the order the files give them
    QHash<QString, QStringList> targets; // text: targets, in the plan's order
    QStringList any; // every target some text lacks, in the plan's order
};

// Each target once, in the plan's order, of those `wanted` holds.
QStringList InPlanOrder(const FillPlan& plan, const QStringList& wanted)
{
    QStringList ordered;
    for (const QString& code : plan.targets) {
        if (wanted.contains(code))
            ordered.append(code);
    }
    return ordered;
}

// `collectionToo`: also the names that other files of the collection give; `termsToo`: also
// those the terms give.
NeededNames NeededByPlan(const FillPlan& plan, bool collectionToo = true, bool termsToo = true)
{
    NeededNames needed;
    for (const PlannedFile& file : plan.files) {
        const QString& text = file.split.rest;
        for (const QString& code : file.missing) {
            if (!collectionToo && file.collection.contains(code))
                continue;
            if (!termsToo && file.terms.contains(code))
                continue;
            QStringList& targets = needed.targets[text];
            if (targets.isEmpty())
                needed.texts.append(text);
            if (!targets.contains(code))
                targets.append(code);
        }
    }
    for (auto it = needed.targets.begin(); it != needed.targets.end(); ++it)
        it.value() = InPlanOrder(plan, it.value());
    for (const QString& code : plan.targets) {
        for (const QString& text : std::as_const(needed.texts)) {
            if (needed.targets.value(text).contains(code)) {
                needed.any.append(code);
                break;
            }
        }
    }
    return needed;
}

struct Remembered {
    QHash<Pair, QString> found; // the names needed
    QSet<Pair> reviewed; // of those found, the names a person reviewed
    QSet<Pair> known; // the memory has it, needed or not
    QSet<Pair> fromService; // of the found: a service's answers, which no person chose
    QStringList warnings;
};

// The memory's names. Where many targets go in one request, also what it knows beyond the
// missing names, so that no request asks for a name it already has.
Remembered LookUpMemory(const QString& from, const NeededNames& needed, bool manyTargets,
    TranslationMemory& memory, const FillControl& control)
{
    Remembered remembered;
    Report(control, FillProgress::Phase::Lookup, 0, 1);
    QVector<MemoryKey> keys;
    for (const QString& text : needed.texts) {
        for (const QString& code : manyTargets ? needed.any : needed.targets.value(text))
            keys.append({ from, text, code });
    }
    const QVector<std::optional<MemoryHit>> hits = memory.lookupMany(keys);
    for (qsizetype i = 0; i < keys.size() && i < hits.size(); ++i) {
        if (!hits.at(i))
            continue;
        const Pair pair { keys.at(i).sourceText, keys.at(i).targetLang };
        const QString name = qet::CleanNewName(hits.at(i)->translation);
        if (name.isEmpty())
            continue;
        remembered.known.insert(pair);
        if (needed.targets.value(pair.first).contains(pair.second)) {
            remembered.found.insert(pair, name);
            if (hits.at(i)->origin == MemoryOrigin::Reviewed)
                remembered.reviewed.insert(pair);
            if (hits.at(i)->origin == MemoryOrigin::Service)
                remembered.fromService.insert(pair);
        }
    }
    remembered.warnings = memory.takeWarnings();
    Report(control, FillProgress::Phase::Lookup, 1, 1);
    return remembered;
}

// What the memory leaves to ask for.
struct Pending {
    QStringList texts; // in the order of the needed texts
    QHash<QString, QStringList> targets; // text: targets still to ask for
};

Pending LeftToAsk(const NeededNames& needed, const Remembered& remembered)
{
    Pending pending;
    for (const QString& text : needed.texts) {
        for (const QString& code : needed.targets.value(text)) {
            if (!remembered.found.contains({ text, code }))
                pending.targets[text].append(code);
        }
    }
    for (const QString& text : needed.texts) {
        if (pending.targets.contains(text))
            pending.texts.append(text);
    }
    return pending;
}

// The plan's targets, in its order, those that share the service's code together: a job of
// one of these groups is one request, and its answer goes to each of them.
QList<QStringList> CodeGroups(const QStringList& targets, const RequestLimits& limits)
{
    QList<QStringList> groups;
    QStringList codes;
    for (const QString& target : targets) {
        const Result<QString> code
            = limits.targetCode ? limits.targetCode(target) : Result<QString>(target);
        const qsizetype at = code.ok() ? codes.indexOf(code.value()) : -1;
        if (at >= 0) {
            groups[at].append(target);
            continue;
        }
        // A target without a code is its own group; the service fails it without a request.
        codes.append(code.ok() ? code.value() : QString());
        groups.append({ target });
    }
    return groups;
}

// Of `group`, the targets that `text` lacks.
QStringList WantedOf(const Pending& pending, const QString& text, const QStringList& group)
{
    QStringList wanted;
    for (const QString& target : group) {
        if (pending.targets.value(text).contains(target))
            wanted.append(target);
    }
    return wanted;
}

QList<TranslationJob> OneTextJobs(
    const FillPlan& plan, const Pending& pending, const RequestLimits& limits)
{
    QList<TranslationJob> jobs;
    for (const QStringList& group : CodeGroups(plan.targets, limits)) {
        for (const QString& text : pending.texts) {
            const QStringList wanted = WantedOf(pending, text, group);
            if (!wanted.isEmpty())
                jobs.append({ plan.from, { text }, wanted });
        }
    }
    return jobs;
}

QList<TranslationJob> OneTargetJobs(
    const FillPlan& plan, const Pending& pending, const RequestLimits& limits)
{
    QList<TranslationJob> jobs;
    for (const QStringList& group : CodeGroups(plan.targets, limits)) {
        QStringList texts;
        for (const QString& text : pending.texts) {
            if (!WantedOf(pending, text, group).isEmpty())
                texts.append(text);
        }
        for (const QStringList& part : Runs(texts, limits)) {
            // The group's targets some text of the part lacks; the others it has already.
            QStringList targets;
            for (const QString& target : group) {
                for (const QString& text : part) {
                    if (pending.targets.value(text).contains(target)) {
                        targets.append(target);
                        break;
                    }
                }
            }
            jobs.append({ plan.from, part, targets });
        }
    }
    return jobs;
}

// Each text is asked only for the targets it lacks: blocks of texts that lack the same
// service codes go together, each as full as one request allows.
QList<TranslationJob> ManyTargetGroupJobs(
    const FillPlan& plan, const Pending& pending, const RequestLimits& limits)
{
    const ServiceTargets sent = ByServiceCode(plan.targets, limits);
    const QList<QStringList>& storedOf = sent.stored;
    const QStringList& unsent = sent.unsent;
    QList<qsizetype> sizes;
    QList<QList<int>> lacking;
    QStringList unsentTexts;
    QStringList unsentTargets;
    for (const QString& text : pending.texts) {
        sizes.append(text.size());
        QList<int> wanted;
        for (const QString& target : pending.targets.value(text)) {
            if (unsent.contains(target)) {
                if (!unsentTexts.contains(text))
                    unsentTexts.append(text);
                if (!unsentTargets.contains(target))
                    unsentTargets.append(target);
                continue;
            }
            for (int c = 0; c < int(storedOf.size()); ++c) {
                if (storedOf.at(c).contains(target) && !wanted.contains(c))
                    wanted.append(c);
            }
        }
        lacking.append(wanted);
    }
    QList<TranslationJob> jobs;
    for (const NeedBlock& block : NeedBlocks(sizes, lacking, limits.maxCharacters)) {
        QStringList texts;
        for (const int i : block.texts)
            texts.append(pending.texts.at(i));
        // Of the stored codes that share a service code, those some text of the block lacks.
        QStringList targets;
        for (const int c : block.targets) {
            for (const QString& stored : storedOf.at(c)) {
                for (const QString& text : std::as_const(texts)) {
                    if (pending.targets.value(text).contains(stored)) {
                        targets.append(stored);
                        break;
                    }
                }
            }
        }
        jobs += ManyTargetJobs(plan.from, texts, InPlanOrder(plan, targets), limits);
    }
    if (!unsentTexts.isEmpty())
        jobs.append({ plan.from, unsentTexts, InPlanOrder(plan, unsentTargets) });
    return jobs;
}

// What is left, cut into jobs as the service batches.
QList<TranslationJob> JobsLeft(const FillPlan& plan, const NeededNames& needed,
    const Remembered& remembered, Batching batching, const RequestLimits& limits)
{
    const Pending pending = LeftToAsk(needed, remembered);
    switch (batching) {
    case Batching::OneTargetOneText:
        return OneTextJobs(plan, pending, limits);
    case Batching::OneTargetManyTexts:
        return OneTargetJobs(plan, pending, limits);
    case Batching::ManyTargetsManyTexts:
        return ManyTargetGroupJobs(plan, pending, limits);
    }
    return {};
}

// What the service is not to be asked for: besides what the memory knows, the names the
// collection gives wherever no other file of the same text still lacks that language.
Remembered WithCollectionNames(
    const FillPlan& plan, const NeededNames& asking, const Remembered& remembered)
{
    Remembered settled = remembered;
    for (const PlannedFile& file : plan.files) {
        for (auto it = file.collection.cbegin(); it != file.collection.cend(); ++it) {
            if (!asking.targets.value(file.split.rest).contains(it.key()))
                settled.known.insert({ file.split.rest, it.key() });
        }
        for (auto it = file.terms.cbegin(); it != file.terms.cend(); ++it) {
            if (!asking.targets.value(file.split.rest).contains(it.key()))
                settled.known.insert({ file.split.rest, it.key() });
        }
    }
    return settled;
}

struct Answers {
    QHash<Pair, QString> answered;
    QHash<Pair, QString> via; // of the answered: the language a pivot went through
    QHash<Pair, Failure> failures;
    std::optional<Failure> stop;
    int jobs = 0; // translate() calls
};

// One target's answer to a job, into the memory at once, so that a run cut short loses none.
void TakeAnswer(const TranslationJob& job, const TargetResult& result, const QString& serviceName,
    TranslationMemory* memory, Answers& answers)
{
    if (result.target < 0 || result.target >= job.targets.size())
        return;
    const QString& code = job.targets.at(result.target);
    if (!result.texts.ok()) {
        for (const QString& text : job.texts)
            answers.failures.insert({ text, code }, result.texts.failure());
        return;
    }
    QVector<MemoryEntry> entries;
    const QStringList& names = result.texts.value();
    for (qsizetype k = 0; k < job.texts.size(); ++k) {
        const QString name = k < names.size() ? qet::CleanNewName(names.at(k)) : QString();
        const Pair pair { job.texts.at(k), code };
        if (name.isEmpty()) {
            answers.failures.insert(pair,
                Failure::of(Failure::Kind::BadAnswer,
                    QCoreApplication::translate(
                        "QetText", "The service answered with an empty name.")));
            continue;
        }
        answers.answered.insert(pair, name);
        if (!result.via.isEmpty())
            answers.via.insert(pair, result.via);
        entries.append({ job.sourceCode, pair.first, code, name, MemoryOrigin::Service, serviceName,
            QDateTime() });
    }
    if (memory && !entries.isEmpty())
        memory->storeMany(entries);
}

void MarkNotReached(const TranslationJob& job, const Failure& stop, Answers& answers)
{
    for (const QString& code : job.targets) {
        for (const QString& text : job.texts)
            answers.failures.insert({ text, code }, NotReached(stop));
    }
}

// After a stop, each text keeps only the answers before its first name that did not come, in
// the plan's order: the rest wait in the memory, so that the run that goes on adds the names
// in the order of a run that nothing stopped.
void HoldBackAfterStop(const NeededNames& needed, const Remembered& remembered, Answers& answers)
{
    if (!answers.stop)
        return;
    for (const QString& text : needed.texts) {
        bool gap = false;
        for (const QString& code : needed.targets.value(text)) {
            const Pair pair { text, code };
            if (remembered.found.contains(pair))
                continue;
            if (answers.answered.contains(pair)) {
                if (gap) {
                    answers.answered.remove(pair);
                    answers.failures.insert(pair, NotReached(*answers.stop));
                }
                continue;
            }
            const auto failure = answers.failures.constFind(pair);
            if (failure == answers.failures.cend() || failure->kind == answers.stop->kind
                || failure->kind == NotReached(*answers.stop).kind)
                gap = true;
        }
    }
}

// The jobs, as many at once as the service keeps requests in flight, until a refusal, a bad
// key or a cancel stops the asking. After a refusal or a bad key those under way end as they
// will; a cancel ends them at once. The answers reach the memory on the calling thread, as
// each job returns.
Answers AskService(const QList<TranslationJob>& jobs, TranslationService& service,
    TranslationMemory* memory, const FillControl& control)
{
    Answers answers;
    const QString serviceName = service.name();
    const int total = int(jobs.size());
    QList<QList<TargetResult>> returned(total);
    int done = 0;
    const auto start = [&](int j) {
        if (!answers.stop && Cancelled(control))
            answers.stop = Failure::of(Failure::Kind::Cancelled, QStringLiteral("Cancelled."));
        if (answers.stop) {
            MarkNotReached(jobs.at(j), *answers.stop, answers);
            return false;
        }
        Report(control, FillProgress::Phase::Translate, done, total);
        return true;
    };
    const auto work = [&](int j) { returned[j] = service.translate(jobs.at(j), {}); };
    const auto finish = [&](int j) {
        ++answers.jobs;
        for (const TargetResult& result : std::as_const(returned.at(j))) {
            TakeAnswer(jobs.at(j), result, serviceName, memory, answers);
            if (!result.texts.ok() && StopsJob(result.texts.failure().kind) && !answers.stop)
                answers.stop = result.texts.failure();
        }
        returned[j].clear();
        Report(control, FillProgress::Phase::Translate, ++done, total);
    };
    const CancelWatch watch(control.cancel, [&service] { service.cancel(); });
    RunInFlight(service.requestsInFlight(), total, start, work, finish);
    return answers;
}

// The problems a save reports against names it adds or changes; those about the whole file
// (a language still missing, a code given twice) are not the new names' fault.
bool AgainstNewName(const Problem& problem)
{
    return problem.kind != ProblemKind::MissingLanguages
        && problem.kind != ProblemKind::DuplicateCode;
}

CheckOptions NewNameChecks(const QString& path, const QString& from, const QString& source,
    std::shared_ptr<const TermList> terms)
{
    CheckOptions check;
    check.sourceCode = from;
    check.sourceText = source;
    check.sortPrefix = qet::FolderSortPrefix(path);
    check.terms = std::move(terms);
    return check;
}

// The checks a save runs, for the new names only: a name they warn against is not accepted.
void WarnAgainstNewNames(const PlannedFile& file, const FillPlan& plan, const QList<Name>& filled,
    QList<Proposal>& proposals)
{
    const CheckOptions check = NewNameChecks(file.path, plan.from, file.source, plan.terms);
    for (const Problem& problem : CheckNames(MergeNames(file.names, filled), check)) {
        if (!AgainstNewName(problem))
            continue;
        for (Proposal& proposal : proposals) {
            // A term's name is the one the list fixes, even where it equals the English one.
            if (proposal.origin != ProposalOrigin::Kept && proposal.origin != ProposalOrigin::Same
                && proposal.origin != ProposalOrigin::Terms && proposal.lang == problem.code
                && proposal.warning.isEmpty()) {
                proposal.warning = problem.detail;
                proposal.accepted = false;
            }
        }
    }
}

// Why a file has no name in `code` after the asking.
Failure NoNameFailure(const Answers& answers, const Pair& pair, bool asked)
{
    return answers.failures.value(pair,
        asked ? Failure::of(
            Failure::Kind::Cancelled, QCoreApplication::translate("QetText", "Not asked."))
              : Failure::of(Failure::Kind::Missing,
                  QCoreApplication::translate("QetText", "The memory has no name for it.")));
}

// One file's names: those it keeps, found and answered, into `run`, with what failed.
void ProposeForFile(const PlannedFile& file, const FillPlan& plan, const Remembered& remembered,
    const Answers& answers, bool asked, ProposalRun& run)
{
    QList<Name> filled;
    QList<Proposal> proposals;
    for (const QString& code : plan.targets) {
        if (const Name* existing = FindName(file.names, code)) {
            proposals.append({ file.path, code, file.source, existing->text, ProposalOrigin::Kept,
                QString(), true });
            continue;
        }
        if (!file.missing.contains(code))
            continue; // left alone
        const Pair pair { file.split.rest, code };
        ProposalOrigin origin = ProposalOrigin::Memory;
        QString name = remembered.found.value(pair);
        // Only a reviewed name beats the terms' and the one the other files give.
        if (file.terms.contains(code) && !remembered.reviewed.contains(pair)) {
            origin = ProposalOrigin::Terms;
            name = file.terms.value(code);
        } else if (file.collection.contains(code) && !remembered.reviewed.contains(pair)) {
            origin = ProposalOrigin::Collection;
            name = file.collection.value(code);
        }
        if (name.isEmpty()) {
            origin = ProposalOrigin::Service;
            name = answers.answered.value(pair);
        }
        if (name.isEmpty()) {
            run.failed.append(
                { file.path, code, file.source, NoNameFailure(answers, pair, asked) });
            continue;
        }
        name = qet::CleanNewName(name);
        // A service's copy of the source: QElectroTech shows the source anyway.
        const bool serviceAnswer
            = origin == ProposalOrigin::Service || remembered.fromService.contains(pair);
        if (serviceAnswer
            && name.trimmed().compare(file.split.rest.trimmed(), Qt::CaseInsensitive) == 0) {
            proposals.append(
                { file.path, code, file.source, name, ProposalOrigin::Same, QString(), false });
            continue;
        }
        if (origin == ProposalOrigin::Memory)
            ++run.fromMemory;
        else if (origin == ProposalOrigin::Collection)
            ++run.fromCollection;
        else if (origin == ProposalOrigin::Terms)
            ++run.fromTerms;
        else
            ++run.fromService;
        proposals.append({ file.path, code, file.source, name, origin, QString(), true });
        if (origin == ProposalOrigin::Service)
            proposals.last().via = answers.via.value(pair);
        filled.append(qet::NewName(code, name));
    }
    if (!filled.isEmpty())
        WarnAgainstNewNames(file, plan, filled, proposals);
    run.proposals += proposals;
}

// Room for every row the files can give, so that the lists never grow by copying: at the
// size of a large collection a copy while growing would add half the rows again to the peak.
// Room that stays unused is never touched, so it costs little.
void ReserveProposals(const FillPlan& plan, ProposalRun& run)
{
    qsizetype rows = 0;
    qsizetype missing = 0;
    for (const PlannedFile& file : plan.files) {
        for (const QString& code : plan.targets) {
            if (FindName(file.names, code))
                ++rows;
        }
        missing += file.missing.size();
    }
    run.proposals.reserve(rows + missing);
    run.failed.reserve(missing);
}

struct Change {
    QString path;
    QByteArray oldBytes;
    QByteArray newBytes;
    QStringList added;
    QList<CodeRename> renamed {};
};

// What one file comes to: a change, a refusal, or neither when it already holds every name.
struct FileOutcome {
    std::optional<Change> change;
    std::optional<SkippedFile> refused;
};

FileOutcome Refusal(const QString& path, const QString& reason, bool unreadable = false)
{
    return { std::nullopt, SkippedFile { path, reason, unreadable } };
}

// The accepted names, file by file, in path order.
QMap<QString, QList<const Proposal*>> AcceptedByFile(const QList<Proposal>& proposals)
{
    QMap<QString, QList<const Proposal*>> byFile;
    for (const Proposal& proposal : proposals) {
        if (proposal.accepted && proposal.origin != ProposalOrigin::Kept)
            byFile[proposal.path].append(&proposal);
    }
    return byFile;
}

// The first check that forbids writing the names, as the refusal says it.
std::optional<QString> RefusalOfChecks(
    const QList<Name>& merged, const QString& from, const QList<const Proposal*>& named)
{
    CheckOptions check;
    check.sourceCode = from;
    check.sourceText = named.isEmpty() ? QString() : named.first()->source;
    const QList<Problem> problems = CheckNames(merged, check);
    const auto refusal = std::find_if(problems.begin(), problems.end(),
        [](const Problem& problem) { return problem.severity == Severity::Refused; });
    if (refusal == problems.end())
        return std::nullopt;
    return QStringLiteral("line %1, \"%2\": %3; nothing was written")
        .arg(refusal->line)
        .arg(refusal->code, refusal->detail);
}

// Names made for a source text that has changed since are not its names.
bool SourceChanged(const NamesFile& read, const QString& from, const QList<const Proposal*>& named)
{
    const Name* source = FindName(read.names, from);
    return !named.isEmpty() && (!source || source->text.trimmed() != named.first()->source);
}

QStringList AddedCodes(const QList<Name>& merged)
{
    QStringList added;
    for (const Name& name : merged) {
        if (name.isNew)
            added.append(name.code);
    }
    return added;
}

// A file read again whole, its renames done and its names merged, checked, as the bytes to
// write.
FileOutcome OutcomeOfFile(
    const QString& path, const QList<const Proposal*>& accepted, const QString& from)
{
    const Result<NamesFile> original = qet::ReadNamesFile(path, qet::ReadScope::WholeFile);
    if (!original.ok())
        return Refusal(path, original.failure().detail, true);
    QList<CodeRename> renames;
    QList<const Proposal*> named;
    for (const Proposal* proposal : accepted) {
        if (proposal->origin == ProposalOrigin::Renamed)
            renames.append({ proposal->renamedFrom, proposal->lang, 0, {} });
        else
            named.append(proposal);
    }
    // The renames first: the names are merged into the file as they leave it.
    const Result<NamesFile> read
        = renames.isEmpty() ? original : RenameCodes(original.value(), renames);
    if (!read.ok())
        return Refusal(path, read.failure().detail);
    if (SourceChanged(read.value(), from, named))
        return Refusal(path,
            QCoreApplication::translate(
                "QetText", "its name in \"%1\" changed while the fill ran; left as it is")
                .arg(from));
    QList<Name> filled;
    QList<Name> edited;
    for (const Proposal* proposal : std::as_const(named)) {
        if (proposal->origin != ProposalOrigin::Unified) {
            filled.append(qet::NewName(proposal->lang, proposal->name));
            continue;
        }
        // A name edited since the scan is the person's, not a form to unify.
        const Name* current = FindName(read.value().names, proposal->lang);
        if (!current || current->text.trimmed() != proposal->replaces)
            return Refusal(path,
                QCoreApplication::translate(
                    "QetText", "its name in \"%1\" changed while the fill ran; left as it is")
                    .arg(proposal->lang));
        edited.append(qet::NewName(proposal->lang, proposal->name));
    }
    const QList<Name> merged = MergeNames(read.value().names, filled, edited);
    if (const std::optional<QString> refusal = RefusalOfChecks(merged, from, named))
        return Refusal(path, *refusal);
    // A file that only has codes renamed keeps every other byte.
    const Result<QByteArray> bytes = filled.isEmpty() && edited.isEmpty()
        ? read.value().bytes
        : SavedBytes(read.value(), merged);
    if (!bytes.ok())
        return Refusal(path, bytes.failure().detail);
    const QStringList added = AddedCodes(merged);
    if (bytes.value() == original.value().bytes || (added.isEmpty() && renames.isEmpty()))
        return {};
    return { Change { path, original.value().bytes, bytes.value(), added, renames }, std::nullopt };
}

// The journal, whole and on disk, before the first file changes.
Result<QString> JournalChanges(const WriteOptions& options, const QList<Change>& changes)
{
    QList<JournalFile> journalled;
    for (const Change& change : changes)
        journalled.append({ change.path, change.oldBytes, change.newBytes });
    const Result<QString> journal = WriteJournal(options, journalled);
    if (!journal.ok())
        return Failure::of(journal.failure().kind,
            journal.failure().detail
                + QCoreApplication::translate(
                    "QetText", "; no file was written, as the old bytes could not be kept"));
    return journal;
}

// Why a file is left as it is: another program changed it since it was read. Nothing when it
// is as it was.
std::optional<SkippedFile> ChangedMeanwhile(const Change& change)
{
    const Result<QByteArray> current = ReadWholeFile(change.path);
    if (current.ok() && current.value() == change.oldBytes)
        return std::nullopt;
    return SkippedFile { change.path,
        current.ok()
            ? QCoreApplication::translate("QetText", "changed while the fill ran; left as it is")
            : CannotRead(change.path, current.failure()),
        !current.ok() };
}

// Files written together share their syncs; a batch stays well within the open-file limit.
constexpr qsizetype kWriteBatch = 256;

// Writes the journalled changes into `run`, a batch at a time; true when some file was left
// unwritten.
bool WriteChanges(const QList<Change>& changes, const FillControl& control, WriteRun& run)
{
    bool unfinished = false;
    for (qsizetype first = 0; first < changes.size(); first += kWriteBatch) {
        Report(control, FillProgress::Phase::Write, int(first), int(changes.size()));
        if (Cancelled(control))
            return true;
        QList<const Change*> batch;
        QList<FileWrite> writes;
        for (qsizetype i = first; i < std::min(changes.size(), first + kWriteBatch); ++i) {
            const Change& change = changes.at(i);
            if (const std::optional<SkippedFile> refused = ChangedMeanwhile(change)) {
                unfinished = true;
                run.refused.append(*refused);
                continue;
            }
            batch.append(&change);
            writes.append({ change.path, change.newBytes });
        }
        const QList<Result<void>> saved = WriteWholeFiles(writes);
        for (qsizetype k = 0; k < batch.size(); ++k) {
            const Change& change = *batch.at(k);
            if (!saved.at(k).ok()) {
                unfinished = true;
                run.refused.append(
                    { change.path, CannotWrite(change.path, saved.at(k).failure()), false });
                continue;
            }
            run.written.append({ change.path, change.added, change.renamed });
        }
    }
    return unfinished;
}

// Why the newest journal cannot be undone: it cannot be read, or it was undone already.
std::optional<Failure> RefusalToUndo(const Journal& last)
{
    if (!last.readable)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "%1: the journal cannot be read")
                .arg(QDir(last.folder).filePath(kManifest)));
    if (last.undone)
        return Failure::of(Failure::Kind::Invalid,
            QCoreApplication::translate("QetText", "The last fill, of %1, was undone already.")
                .arg(last.time.toString(Qt::ISODate)));
    return std::nullopt;
}

// The temporary files that killed runs left beside the files of the fill.
void RemoveLeftovers(const QList<Journal>& chain)
{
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
}

struct ChainOutcome {
    QStringList order; // paths, as first met
    QHash<QString, UndoOutcome> outcomes; // by path: the worst over the runs
    bool retry = false; // a file could not be written: undo may be asked for again
};

// Newest first, each run gives back the bytes it found, down to those from before the first.
ChainOutcome UndoChain(const QList<Journal>& chain, const FillControl& control)
{
    ChainOutcome undone;
    int done = 0;
    int total = 0;
    for (const Journal& journal : chain)
        total += int(journal.files.size());
    for (const Journal& journal : chain) {
        const Result<QByteArray> oldBytes = ReadWholeFile(QDir(journal.folder).filePath(kOldBytes));
        for (const QJsonValue& value : journal.files) {
            Report(control, FillProgress::Phase::Undo, done++, total);
            const UndoOutcome outcome = UndoFile(value.toObject(), oldBytes);
            undone.retry = undone.retry || outcome.retry;
            if (!undone.outcomes.contains(outcome.shown))
                undone.order.append(outcome.shown);
            UndoOutcome& kept = undone.outcomes[outcome.shown];
            // A file's worst outcome over the runs is its outcome.
            if (kept.shown.isEmpty() || int(outcome.state) > int(kept.state))
                kept = outcome;
        }
    }
    Report(control, FillProgress::Phase::Undo, done, total);
    return undone;
}

void SortOutcomes(const ChainOutcome& undone, UndoRun& run)
{
    for (const QString& shown : undone.order) {
        const UndoOutcome& outcome = undone.outcomes.value(shown);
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
}

void MarkUndone(const QList<Journal>& chain)
{
    for (const Journal& journal : chain)
        WriteWholeFile(QDir(journal.folder).filePath(kUndone),
            QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n');
}

} // namespace

namespace qet {

RequestLimits DefaultRequestLimits(const QString& serviceName)
{
    const ServiceEntry* entry = FindService(serviceName);
    if (!entry)
        return {};
    // Targets that share the service's code are asked once, whatever its batching.
    return { entry->limits.maxTexts, entry->limits.maxCharacters,
        entry->limits.targetCode ? entry->limits.targetCode : entry->targetCode };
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

void LeaveKeptTextsAlone(FillPlan& plan, const QSet<QString>& keep)
{
    if (keep.isEmpty())
        return;
    for (PlannedFile& file : plan.files) {
        if (file.missing.isEmpty())
            continue;
        if (keep.contains(file.source.trimmed().toLower())
            || keep.contains(file.split.rest.trimmed().toLower())) {
            file.missing.clear();
            ++plan.leftAlone;
        }
    }
}

void AddTermNames(FillPlan& plan, std::shared_ptr<const TermList> terms)
{
    plan.terms = std::move(terms);
    if (!plan.terms || plan.terms->isEmpty())
        return;
    for (PlannedFile& file : plan.files) {
        int term = plan.terms->exact(plan.from, file.split.rest);
        if (term < 0)
            term = plan.terms->exact(plan.from, file.source);
        if (term < 0)
            continue;
        for (const QString& code : std::as_const(file.missing)) {
            const QString name = plan.terms->terms().at(term).name(code);
            if (!name.isEmpty())
                file.terms.insert(code, name);
        }
    }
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
    case ProposalOrigin::Unified:
        return QStringLiteral("unified");
    case ProposalOrigin::Collection:
        return QStringLiteral("collection");
    case ProposalOrigin::Same:
        return QStringLiteral("same");
    case ProposalOrigin::Terms:
        return QStringLiteral("terms");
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
    const NeededNames needed = NeededByPlan(plan);
    // The memory first.
    Remembered remembered;
    if (memory) {
        const bool manyTargets = service && service->batching() == Batching::ManyTargetsManyTexts;
        remembered = LookUpMemory(plan.from, needed, manyTargets, *memory, control);
        run.warnings += remembered.warnings;
    }
    // Then the service, for what is left.
    Answers answers;
    if (service) {
        const NeededNames asking = NeededByPlan(plan, false, false);
        QList<TranslationJob> jobs = JobsLeft(plan, asking,
            WithCollectionNames(plan, asking, remembered), service->batching(), limits);
        for (TranslationJob& job : jobs)
            job.terms = plan.terms;
        answers = AskService(jobs, *service, memory, control);
        HoldBackAfterStop(needed, remembered, answers);
        // What the service kept on its server for this run (DeepL's glossaries) goes now.
        run.warnings += service->endRun();
    }
    run.jobs = answers.jobs;
    run.stoppedBy = answers.stop;
    if (memory)
        run.warnings += memory->takeWarnings();
    ReserveProposals(plan, run);
    for (const PlannedFile& file : plan.files)
        ProposeForFile(file, plan, remembered, answers, service != nullptr, run);
    return run;
}

RequestEstimate EstimateRequests(
    const FillPlan& plan, TranslationMemory* memory, Batching batching, const RequestLimits& limits)
{
    const NeededNames needed = NeededByPlan(plan, true, false);
    Remembered remembered;
    if (memory)
        remembered = LookUpMemory(
            plan.from, needed, batching == Batching::ManyTargetsManyTexts, *memory, FillControl());
    RequestEstimate estimate;
    for (const TranslationJob& job : JobsLeft(plan, needed, remembered, batching, limits)) {
        QSet<QString> codes; // stored codes that share the service's code go once
        for (const QString& target : job.targets) {
            const Result<QString> code
                = limits.targetCode ? limits.targetCode(target) : Result<QString>(target);
            if (code.ok())
                codes.insert(code.value());
        }
        if (codes.isEmpty())
            continue;
        ++estimate.requests;
        for (const QString& text : job.texts)
            estimate.characters += text.size() * codes.size();
    }
    return estimate;
}

WriteRun WriteProposals(
    const QList<Proposal>& proposals, const WriteOptions& options, const FillControl& control)
{
    WriteRun run;
    const QMap<QString, QList<const Proposal*>> byFile = AcceptedByFile(proposals);
    QList<Change> changes;
    int done = 0;
    const int total = int(byFile.size());
    // A dry run writes nothing: it only works out what would be written.
    const FillProgress::Phase phase
        = options.dryRun ? FillProgress::Phase::Plan : FillProgress::Phase::Write;
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
        Report(control, phase, done++, total);
        const FileOutcome outcome = OutcomeOfFile(it.key(), it.value(), options.from);
        if (outcome.refused)
            run.refused.append(*outcome.refused);
        else if (outcome.change)
            changes.append(*outcome.change);
        else
            ++run.unchanged;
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

    // The old bytes of every file to be written, on disk before the first file changes.
    const Result<QString> journal = JournalChanges(options, changes);
    if (!journal.ok()) {
        run.written.clear();
        run.failure = journal.failure();
        return run;
    }
    run.journal = journal.value();
    PruneJournals(options.journalFolder, options.keepJournals);

    run.written.clear();
    const bool unfinished = WriteChanges(changes, control, run);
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
    run.journal = journals.first().folder;
    if (const std::optional<Failure> refusal = RefusalToUndo(journals.first())) {
        run.failure = refusal;
        return run;
    }
    // An interrupted run and the runs that resumed it are one fill.
    const QList<Journal> chain = FillOfJournal(journals);
    run.time = chain.last().time;
    RemoveLeftovers(chain);
    const ChainOutcome undone = UndoChain(chain, control);
    SortOutcomes(undone, run);
    if (!undone.retry)
        MarkUndone(chain);
    return run;
}

QString NameWarning(
    const Proposal& proposal, const QString& from, std::shared_ptr<const TermList> terms)
{
    const Result<NamesFile> file = ReadNamesFile(proposal.path);
    const QList<Name> existing = file ? file.value().names : QList<Name>();
    const QList<Name> merged = MergeNames(existing, {}, { NewName(proposal.lang, proposal.name) });
    const CheckOptions check
        = NewNameChecks(proposal.path, from, proposal.source, std::move(terms));
    for (const Problem& problem : CheckNames(merged, check)) {
        if (AgainstNewName(problem) && problem.code == proposal.lang)
            return problem.detail;
    }
    return {};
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
            + CsvField(row.name) + u','
            + CsvField(row.via.isEmpty()
                    ? ProposalOriginName(row.origin)
                    : QStringLiteral("%1 (via %2)").arg(ProposalOriginName(row.origin), row.via))
            + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

} // namespace qet
