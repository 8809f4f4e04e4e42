#pragma once

#include "domain/qet/collection_fill.h"
#include "domain/runs/run_steps.h"
#include "domain/runs/translation_run.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QObject;

// The one engine of runs, for the window and the command line alike: the memory answers first
// (terms and collection names will answer next), the service is made, and its key read, only
// when something is left to ask, every answer is stored as it comes, and one result comes back.
// Pages and commands gather the input and show the result.

// Makes the service of a run; a failure says why there is none.
using ServiceFactory = std::function<Result<std::unique_ptr<TranslationService>>()>;

// `make`, called on the thread of `context`, which must be handling its events meanwhile (as
// RunWhileResponsive does): a run on a worker thread reads the key where the window does.
ServiceFactory MadeOnThreadOf(QObject* context, ServiceFactory make);

// Asks the service for one job; without one, translate() is called on the calling thread.
using JobRunner = std::function<QList<TargetResult>(
    TranslationService&, const TranslationJob&, const TranslationProgress&)>;

// Reports of a text run's asking, on the thread that asks.
struct TextRunProgress {
    // A request goes out: its position among the requests, and the index of its answer.
    std::function<void(int position, int index)> started;
    // The answer at `index` is in, from the service or because the run ended; once per target.
    std::function<void(int index)> answered;
    // The service has finished `done` targets; `index` is -1 for a report of no target.
    std::function<void(int done, int index)> finished;
};

struct TextRunResult {
    TextPlan plan;
    int asked = 0; // targets sent to the service
    RunEnd end = RunEnd::Finished;
    // Something was left to ask and no service could be made; those targets failed with it.
    std::optional<Failure> noService;
    QString serviceName; // of the service that answered; empty when none was made
};

// A run of one text into many languages. The memory (may be null) belongs to the calling
// thread; every step runs there, and the service's answers are stored there too.
class TextRun {
public:
    TextRun(TranslationMemory* memory, ServiceFactory makeService);

    // The memory answers what it can; the service nothing yet.
    void plan(const TextRequest& request);
    const TextPlan& current() const { return plan_; }
    // Something is left to ask.
    bool needsService() const;
    // Of the service made; empty before.
    QString serviceName() const;
    // Makes the service when something is left to ask, at most once; a failure says why there
    // is none. The plan does not change.
    Result<void> makeService();
    // Asks the service what is left, storing each answer as it comes, and gives the result.
    TextRunResult ask(const TextRunProgress& progress = {}, const JobRunner& runner = {});

private:
    void askService(const ServiceRequests& requests, const TextRunProgress& progress,
        const JobRunner& runner, TextRunResult& result);
    int takeAnswer(const ServiceRequests& requests, const TargetResult& result,
        const TextRunProgress& progress);

    TranslationMemory* memory_;
    ServiceFactory make_;
    std::unique_ptr<TranslationService> service_;
    std::optional<Failure> noService_;
    TextPlan plan_;
};

// The whole run at once: plan, ask, store.
TextRunResult RunText(
    const TextRequest& request, TranslationMemory* memory, const ServiceFactory& makeService);

// Whether a collection's fill needs the service after the memory alone proposed `fromMemory`.
bool FillNeedsService(const qet::ProposalRun& fromMemory);

struct CollectionRunResult {
    qet::ProposalRun proposed;
    // The service was needed and could not be made: the names it would have given are missing.
    std::optional<Failure> noService;
};

// Names for the missing languages of a collection's fill plan. It may run on a worker thread;
// cancel() may come from any other. The service lives as long as the run.
class CollectionRun {
public:
    explicit CollectionRun(ServiceFactory makeService);
    CollectionRun(const CollectionRun&) = delete;
    CollectionRun& operator=(const CollectionRun&) = delete;

    // The names the collection's own files give, the memory (may be null; it belongs to the
    // calling thread) first, then the service for what they left; a run cancelled by then asks
    // nothing and makes no service.
    CollectionRunResult propose(
        const qet::FillPlan& plan, TranslationMemory* memory, const qet::FillControl& control = {});
    // Ends the request under way; the control's flag ends the rest.
    void cancel();

private:
    TranslationService* makeService(CollectionRunResult& result);

    ServiceFactory make_;
    std::mutex mutex_;
    std::unique_ptr<TranslationService> service_;
    bool cancelled_ = false;
};
