#pragma once

#include "core/result.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/sort_prefix.h"
#include "domain/services/translation_service.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class TranslationMemory;

// Filling the missing languages of a whole collection: plan, propose (memory first, then the
// service in as few requests as it takes), write with a journal, undo. No widgets and no
// QObject, so that the command line and a window page drive the same steps.
namespace qet {

// What one request of a service may carry; 0 is no bound. The engine cuts its jobs to fit, so
// that each job is one request and its answers reach the memory as soon as it returns.
struct RequestLimits {
    int maxTexts = 0;
    qsizetype maxCharacters = 0; // of the texts, counted once per target where many go together
    // The service's code for a stored one, where many targets go together: targets that share
    // a code are sent once, and a target without one is not sent at all. Empty: each its own.
    std::function<Result<QString>(const QString& storedCode)> targetCode;
};

// The limits of the services wordloom knows, by their name().
RequestLimits DefaultRequestLimits(const QString& serviceName);

struct PlannedFile {
    QString path;
    FileKind kind = FileKind::Directory;
    QString source; // its name in the source language, trimmed
    SortPrefixed split; // of the source: only the rest is translated
    QStringList missing; // the targets it lacks, in the order of the targets
    QList<Name> names; // as the scan read them
    // Of the missing targets, those that other files name: target, the name people gave the
    // same source there (AddCollectionNames).
    QHash<QString, QString> collection;
    // Of the missing targets, those a term whose source is this text names: target, the
    // term's name there (AddTermNames).
    QHash<QString, QString> terms {};
};

struct SkippedFile {
    QString path;
    QString reason;
    bool unreadable = false; // a file or folder that could not be read, not one left out
};

struct FillPlan {
    QString from;
    QStringList targets; // without `from`, each once
    QList<PlannedFile> files; // sorted by path; those that lack nothing too
    QList<SkippedFile> skipped; // unreadable, or without a name in `from`
    int leftAlone = 0; // files whose source is on the keep list: nothing is asked for them
    // The terms list: every job carries it, and new names are checked against it. May be null.
    std::shared_ptr<const TermList> terms {};

    int missingNames() const;
};

// What to fill in the files of a scan. A file without a name in `from` is skipped with that
// reason, as is every file the scan could not read.
FillPlan PlanFill(const ScanResult& scan, const QString& from, const QStringList& targets);

// Takes the files whose source text, trimmed and in lower case, is in `keep` (with or without
// its sort prefix) out of the asking: such a text is the same in every language, and a copy
// of it is no name worth writing.
void LeaveKeptTextsAlone(FillPlan& plan, const QSet<QString>& keep);

// Gives the plan the terms list, and each file whose source (with or without its sort prefix)
// equals a term, trimmed and ignoring case, that term's names for the targets it lacks
// (PlannedFile::terms): no service is asked for them. Keep terms belong on the keep list
// (LeaveKeptTextsAlone with TermList::keepKeys) before this.
void AddTermNames(FillPlan& plan, std::shared_ptr<const TermList> terms);

// Unified: an existing name changed to the form most other files give its source text.
// Collection: the name other files of the collection give the same source text.
// Same: an answer equal to its source text, never written.
// Terms: the fixed name a terms list gives the source text.
enum class ProposalOrigin { Memory, Service, Kept, Renamed, Unified, Collection, Same, Terms };

// "memory", "service", "kept", "renamed", "unified", "collection", "same", "terms", as the
// report writes them.
QString ProposalOriginName(ProposalOrigin origin);

struct Proposal {
    QString path;
    QString lang;
    QString source;
    QString name; // without the source's sort prefix
    ProposalOrigin origin = ProposalOrigin::Service;
    QString warning; // what the checks say against the name; empty when they say nothing
    bool accepted = true; // only accepted names are written; at first, those without a warning
    QString renamedFrom {}; // Renamed: the wrong code the file has, to become `lang`
    QString replaces {}; // Unified: the file's text, trimmed, that `name` replaces
    QString via {}; // Service: the language a pivot went through, in the service's code
};

struct FailedName {
    QString path;
    QString lang;
    QString source;
    Failure failure;
};

struct FillProgress {
    enum class Phase { Scan, Lookup, Translate, Write, Undo, Plan };
    Phase phase = Phase::Scan;
    int done = 0;
    int total = 0;
};

// "scanning", "looking up", "translating", "writing", "restoring", "planning" (a dry run's
// writing).
QString PhaseName(FillProgress::Phase phase);

struct FillControl {
    std::function<void(const FillProgress&)> progress; // called on the engine's thread
    // Checked between files; while the service is asked, its setting also ends the requests
    // under way, through the service's cancel().
    const std::atomic_bool* cancel = nullptr;
};

struct ProposalRun {
    // Per file and target language, sorted by path and then language: the names found or
    // answered, the names the file already has (kept), and the service's copies of the source
    // (same, not accepted).
    QList<Proposal> proposals;
    QList<FailedName> failed; // sorted alike
    int fromMemory = 0;
    int fromCollection = 0;
    int fromTerms = 0;
    int fromService = 0;
    int jobs = 0; // translate() calls
    std::optional<Failure> stoppedBy; // the refusal, bad key or cancel that ended the asking
    QStringList warnings; // the memory's and the service's, for the user
};

// Names for every missing language of the plan: a reviewed one from the memory first, then the
// terms' (PlannedFile::terms), then the collection's own (PlannedFile::collection), then the
// rest of the memory, then the service, which is not asked for a name the terms or the
// collection give. Each distinct text is asked once per
// target, in as few jobs as the service's batching and the limits allow, and every answer is stored
// in the memory as it comes back, so that a run cut short and started again asks nothing twice.
// `memory` may be null (nothing remembered), as may `service` (only the memory answers). The memory
// must belong to the calling thread.
ProposalRun ProposeNames(const FillPlan& plan, TranslationMemory* memory,
    TranslationService* service, const RequestLimits& limits, const FillControl& control = {});

// What a fill would ask a service for, worked out from the memory and the service's batching
// and limits alone: nothing is sent. Characters are counted once per target sent.
struct RequestEstimate {
    int requests = 0;
    qint64 characters = 0;
};
RequestEstimate EstimateRequests(const FillPlan& plan, TranslationMemory* memory, Batching batching,
    const RequestLimits& limits);

struct WriteOptions {
    QString from = QStringLiteral("en"); // the source language, for the checks
    QString journalFolder; // where each run keeps the old bytes of its files
    bool dryRun = false; // work out every file's bytes, write none
    int keepJournals = 10; // older fills' journals are removed
    // The folder the fill was asked for. Runs on one folder that were cut short and the run
    // that resumed them are undone as one fill.
    QString root;
    // Whether this run leaves nothing to resume: no stop, no cancel. A run that then writes
    // every file ends its fill; the next run on the folder starts a fill of its own.
    bool finishesFill = true;
};

struct WrittenFile {
    QString path;
    QStringList added; // languages
    QList<CodeRename> renamed {};
};

struct WriteRun {
    QList<WrittenFile> written; // for a dry run, the files that would be written
    int unchanged = 0; // files that already held every accepted name
    QList<SkippedFile> refused; // not written, and why
    QString journal; // this run's journal; empty when nothing was written
    std::optional<Failure> failure; // the journal could not be written, so no file was
};

// What the checks of a save say against `proposal.name` as a person typed it for its file and
// language, the file read again; empty when they say nothing. `from` and `terms` as the fill's.
QString NameWarning(
    const Proposal& proposal, const QString& from, std::shared_ptr<const TermList> terms);

// A proposal for each rename a scan with ScanOptions::renameKnownCodes planned, sorted by path;
// `from` gives the source of each. Those that cannot be done are not accepted, and their
// warning says why (ClashText).
QList<Proposal> RenameProposals(const ScanResult& scan, const QString& from);

// Writes the accepted names (kept ones aside) into their files, each file read again whole
// and written as the merge gives it: only the names change, atomically, after the checks; a
// file the checks refuse is left as it is. Before the first file changes, the old bytes of
// every file to be written are in a journal, on disk; when that fails, no file is written.
// Accepted renames are done in the same write, before the names are merged.
WriteRun WriteProposals(
    const QList<Proposal>& proposals, const WriteOptions& options, const FillControl& control = {});

struct UndoRun {
    QString journal;
    QDateTime time; // of the fill undone, UTC
    QStringList restored;
    QStringList unchanged; // already as before the fill
    QList<SkippedFile> skipped; // changed since the fill, or not writable
    std::optional<Failure> failure; // no fill to undo, or it was undone already
};

// Restores the files of the latest fill journalled in `journalFolder`, byte for byte, as they
// were before its first run: a fill cut short and resumed, even several times, is one fill. A
// file changed since that fill is left alone, with the reason. Temporary files that killed
// runs left beside those files are removed.
UndoRun UndoLastFill(const QString& journalFolder, const FillControl& control = {});

// The report: a header "path,lang,source,name,origin", then one row per proposal, as
// RFC 4180 writes them (CR LF; a field with a comma, quote or line break quoted, quotes
// doubled); UTF-8 without byte-order mark. An answer through a pivot has the origin
// "service (via spa)".
QByteArray ReportCsv(const QList<Proposal>& rows);

} // namespace qet
