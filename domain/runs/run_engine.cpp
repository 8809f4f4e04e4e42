/*
 * Runs translations in two stages: what the memory and the terms can answer comes first, and a
 * service is made only when something is still open. TextRun does this for one text into several
 * languages: plan() must come before ask(), and both work on the shared `plan_`, into which
 * answers are merged as they arrive. CollectionRun does it for a collection's fill plan, and its
 * cancel() may come from another thread, so a mutex guards the service pointer and the cancel
 * flag.
 */
#include "domain/runs/run_engine.h"

#include "domain/memory/memory_lookup.h"
#include "domain/qet/collection_names.h"

#include <QObject>
#include <QThread>

namespace {

Result<std::unique_ptr<TranslationService>> NoFactory()
{
    return Failure::of(
        Failure::Kind::NotOffered, QStringLiteral("No translation service is set up."));
}

} // namespace

ServiceFactory MadeOnThreadOf(QObject* context, ServiceFactory make)
{
    // `context` is held as a plain pointer, so it must outlive the returned factory.
    return [context, make = std::move(make)]() -> Result<std::unique_ptr<TranslationService>> {
        if (!make)
            return NoFactory();
        // Needed before the blocking call below: a thread that queued work to itself and waited
        // for it would never wake.
        if (QThread::currentThread() == context->thread())
            return make();
        std::optional<Result<std::unique_ptr<TranslationService>>> made;
        // Waits until the context's event loop has run the lambda, which is why it may capture
        // `made` and `make` by reference. That thread must not be waiting for this one meanwhile.
        QMetaObject::invokeMethod(
            context, [&] { made.emplace(make()); }, Qt::BlockingQueuedConnection);
        // Still empty when the call was not carried out, which counts as a cancel and not as a
        // failed service.
        if (!made)
            return Failure::of(Failure::Kind::Cancelled);
        return std::move(*made);
    };
}

TextRun::TextRun(TranslationMemory* memory, ServiceFactory makeService)
    : memory_(memory)
    , make_(std::move(makeService))
{
}

void TextRun::plan(const TextRequest& request)
{
    plan_ = PlanText(request);
    const QVector<MemoryKey> keys = memory_ ? MemoryKeys(plan_) : QVector<MemoryKey>();
    if (!keys.isEmpty())
        TakeMemoryHits(plan_, memory_->lookupMany(keys));
    TakeTermNames(plan_);
}

bool TextRun::needsService() const { return !OpenRequests(plan_).isEmpty(); }

QString TextRun::serviceName() const { return service_ ? service_->name() : QString(); }

Result<void> TextRun::makeService()
{
    // Success does not promise a service: with nothing open, `service_` may still be null.
    if (service_ || !needsService())
        return {};
    // A failure is remembered, so the factory is called at most once in a TextRun and later calls
    // get the same answer.
    if (noService_)
        return *noService_;
    Result<std::unique_ptr<TranslationService>> made = make_ ? make_() : NoFactory();
    if (!made) {
        noService_ = made.failure();
        return *noService_;
    }
    service_ = std::move(made).value();
    return {};
}

TextRunResult TextRun::ask(const TextRunProgress& progress, const JobRunner& runner)
{
    TextRunResult result;
    const ServiceRequests requests = OpenRequests(plan_);
    if (!requests.isEmpty()) {
        if (const Result<void> made = makeService(); !made) {
            result.noService = made.failure();
            // Every open answer gets the same failure, so none is left looking as if it were still
            // awaited; answers from memory or terms stay as they are.
            for (const int index : requests.answerIndex) {
                plan_.answers[index].origin = AnswerOrigin::Failed;
                plan_.answers[index].failure = made.failure();
            }
        } else {
            askService(requests, progress, runner, result);
        }
    }
    result.plan = plan_;
    return result;
}

void TextRun::askService(const ServiceRequests& requests, const TextRunProgress& progress,
    const JobRunner& runner, TextRunResult& result)
{
    // The service numbers targets from 0 to count - 1 within its job; `answerIndex` turns such a
    // number into a place in the plan's answers. If targets 0 and 1 stand for answers 2 and 5, a
    // start of target 1 is reported as 5.
    const int count = int(requests.job.targets.size());
    result.asked = count;
    result.serviceName = service_->name();
    int done = 0;
    // Both callbacks capture locals by reference, so the service or runner must make its last
    // report before it returns.
    TranslationProgress report;
    report.started = [&](int t) {
        if (t >= 0 && t < count && progress.started)
            progress.started(t, requests.answerIndex.at(t));
    };
    report.finished = [&](const TargetResult& answer) {
        takeAnswer(requests, answer, progress);
        ++done;
        if (progress.finished) {
            // An unknown target still counts as done but is passed on as -1, whereas an unknown
            // start is dropped.
            const bool known = answer.target >= 0 && answer.target < count;
            progress.finished(done, known ? requests.answerIndex.at(answer.target) : -1);
        }
    };
    const QList<TargetResult> ended = runner ? runner(*service_, requests.job, report)
                                             : service_->translate(requests.job, report);
    // The returned list is merged too, so that an answer that came without a finished report still
    // reaches the plan.
    for (const TargetResult& answer : ended)
        takeAnswer(requests, answer, progress);
    // Has to follow the merging: closed any earlier, an answer still in `ended` would count as
    // unanswered.
    for (const int index : CloseUnanswered(plan_, requests)) {
        if (progress.answered)
            progress.answered(index);
    }
    result.end = RunEndOf(ended);
}

// Stored as it comes, so that a run cut short is not asked again.
int TextRun::takeAnswer(
    const ServiceRequests& requests, const TargetResult& result, const TextRunProgress& progress)
{
    const int index = MergeAnswer(plan_, requests, result);
    if (index < 0)
        return index;
    // Only what the service really answered is stored; a failed answer would otherwise come back
    // from the memory in later runs.
    if (memory_ && plan_.answers.at(index).origin == AnswerOrigin::Service)
        memory_->storeMany(ServiceEntries(requests.job, result, service_->name()));
    if (progress.answered)
        progress.answered(index);
    return index;
}

TextRunResult RunText(
    const TextRequest& request, TranslationMemory* memory, const ServiceFactory& makeService)
{
    TextRun run(memory, makeService);
    run.plan(request);
    return run.ask();
}

// In a pass made without a service, the failed names are those the memory could not answer.
bool FillNeedsService(const qet::ProposalRun& fromMemory) { return !fromMemory.failed.isEmpty(); }

CollectionRun::CollectionRun(ServiceFactory makeService)
    : make_(std::move(makeService))
{
}

CollectionRunResult CollectionRun::propose(
    const qet::FillPlan& plan, TranslationMemory* memory, const qet::FillControl& control)
{
    CollectionRunResult result;
    // The collection's own names, read before any answer comes, so that a run that resumes
    // one cut short plans as that run did.
    qet::FillPlan named = plan;
    qet::AddCollectionNames(named, memory);
    // The memory alone first: a fill that it answers whole needs no service, nor its key.
    result.proposed = qet::ProposeNames(named, memory, nullptr, {}, control);
    const bool cancelled = control.cancel && control.cancel->load();
    if (!FillNeedsService(result.proposed) || cancelled)
        return result;
    TranslationService* service = makeService(result);
    // The memory's proposals stay in the result, next to `noService`, so a missing service does
    // not lose them.
    if (!service)
        return result;
    // The memory's proposals go before the service's are made: at the size of a large
    // collection, both at once would double the peak.
    const QStringList memoryWarnings = std::move(result.proposed.warnings);
    result.proposed = {};
    // This pass takes the whole plan again, with the memory, and its result replaces the first
    // one. Only the warnings of the first are carried over, ahead of its own.
    result.proposed = qet::ProposeNames(
        named, memory, service, qet::DefaultRequestLimits(service->name()), control);
    result.proposed.warnings = memoryWarnings + result.proposed.warnings;
    return result;
}

// The lock is let go while the factory runs, because that may wait for another thread and cancel()
// must not hang meanwhile. A service once made is kept for later calls and stays owned here. A
// failure is not remembered, so the next propose() tries the factory again.
TranslationService* CollectionRun::makeService(CollectionRunResult& result)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (service_)
            return service_.get();
    }
    Result<std::unique_ptr<TranslationService>> made = make_ ? make_() : NoFactory();
    if (!made) {
        result.noService = made.failure();
        return nullptr;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    service_ = std::move(made).value();
    // A cancel that came while the service was made did not reach it.
    if (cancelled_)
        service_->cancel();
    return service_.get();
}

// The flag covers the time before a service exists, and nothing here clears it: a service made
// later is cancelled at once. The memory pass does not look at it and is stopped through the
// control's own cancel flag.
void CollectionRun::cancel()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    if (service_)
        service_->cancel();
}
