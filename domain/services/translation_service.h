#pragma once

#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TermList;

// What a service can take in one request.
enum class Batching {
    OneTargetOneText, // one request per text and target
    OneTargetManyTexts, // one request per target, several texts in it
    ManyTargetsManyTexts, // several targets and several texts in one request
};

// One job: texts from one source language into target languages. Codes are the stored
// QElectroTech codes; each service maps them to its own.
struct TranslationJob {
    QString sourceCode;
    QStringList texts; // most runs have one
    QStringList targets;
    // The fixed names of terms, for a service that can be told them inside longer texts;
    // null when the run has no terms list.
    std::shared_ptr<const TermList> terms {};
};

// The answer for one target: one translation per text of the job, in the job's order, or the
// failure that took their place.
struct TargetResult {
    int target = -1; // index into TranslationJob::targets
    Result<QStringList> texts = Failure::of(Failure::Kind::Cancelled);
    QString via {}; // the language the texts went through on their way, in the service's code
};

// Reports on the calling thread as the requests go out and come back.
struct TranslationProgress {
    std::function<void(int target)> started; // a request for this target is about to go out
    std::function<void(const TargetResult&)> finished;
};

// What a service translates, as far as it can tell before a run: for the Setup page, so that
// the user sees the gaps first.
struct ServiceOffer {
    bool fromServer = false; // the server's own list decided; false: the service's table
    QString listProblem; // why the server's list could not be had, when it was asked for
    bool sourceOffered = true;
    QStringList notOffered; // of the targets asked about, as stored codes
};

// A translation service. translate() blocks and may run on a worker thread; cancel() may be
// called from any thread and ends the request under way. A service that is refused stops its
// job, because further requests would only lengthen the block: every target not reached then
// ends as Refused too.
class TranslationService {
public:
    virtual ~TranslationService() = default;

    virtual QString name() const = 0; // "google", "libretranslate", ...
    virtual Batching batching() const = 0;

    // One result per target of the job, in the job's order.
    virtual QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress)
        = 0;
    virtual void cancel() = 0;

    // At the end of a run, finished, cancelled or failed: frees what the service keeps on its
    // server for the run's requests, and gives a warning for each thing it could not free. The
    // service's destructor frees what is left.
    virtual QStringList endRun() { return {}; }

    // How many requests it keeps in flight at once, so that a fill runs that many jobs together;
    // translate() may then be called from as many threads at once.
    virtual int requestsInFlight() const { return 1; }
    // Of `targets` (stored codes), those it does not translate into from `sourceCode`: by the
    // server's own list where the service asks one (once, as its first job does), else by its
    // table. Blocks while the list is asked for.
    virtual ServiceOffer offer(const QString& sourceCode, const QStringList& targets)
    {
        (void)sourceCode;
        (void)targets;
        return {};
    }
};
