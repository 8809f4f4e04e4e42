/*
 * Runs a job by grouping its targets under the service's codes and sending one request per group.
 * The first target with a code leads the group; its answer is copied to the others, so results
 * keeps one entry per target in the job's order. RunInFlight is given three steps: start decides
 * whether an index is sent at all, work sends it, and finish stores and reports the answer. The
 * shared stop is touched in start and finish alone, while work, which may run on another thread,
 * writes only its own slot of sent.
 */
#include "domain/services/target_run.h"

#include "domain/services/in_flight.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// The context of these texts in the translations.
struct TargetRunText {
    Q_DECLARE_TR_FUNCTIONS(TargetRunText)
};
} // namespace

bool StopsJob(Failure::Kind kind)
{
    using Kind = Failure::Kind;
    return kind == Kind::Refused || kind == Kind::Quota || kind == Kind::BadKey
        || kind == Kind::NoConnection || kind == Kind::Tls || kind == Kind::Cancelled;
}

Failure NotReached(const Failure& cause)
{
    // A cancellation is passed on as it is; other causes keep their kind and gain a prefix, so an
    // unsent target can be told from the one that failed.
    if (cause.kind == Failure::Kind::Cancelled)
        return cause;
    return Failure::of(
        cause.kind, TargetRunText::tr("Not sent after an earlier failure: ") + cause.detail);
}

QList<TargetResult> RunPerTarget(const TranslationJob& job, const TranslationProgress& progress,
    const std::function<Result<QString>(const QString&)>& targetCode,
    const std::optional<Failure>& jobFailure,
    const std::function<Result<QStringList>(const QString&, const QString&)>& send,
    const PerTargetOptions& options)
{
    const int count = int(job.targets.size());
    QList<TargetResult> results(count);
    QStringList codes(count);
    // Stays -1 for a target without a code, which start then reports and does not send.
    QList<int> leaderOf(count, -1); // the first target of each code answers for the others
    QHash<QString, int> leaders;
    for (int i = 0; i < count; ++i) {
        results[i].target = i;
        const Result<QString> code = targetCode(job.targets.at(i));
        if (!code.ok()) {
            // Only stored here; the report waits for start, so that it comes in turn with the
            // others.
            results[i].texts = code.failure();
            continue;
        }
        codes[i] = code.value();
        // The lookup falls back to the target's own index, so codes pt, de, pt give leaders 0, 1,
        // 0.
        leaderOf[i] = int(leaders.value(code.value(), i));
        leaders.insert(code.value(), leaderOf[i]);
    }
    const auto report = [&](int leader) {
        // A leader is the lowest index of its group, so nothing before it needs a look.
        for (int i = leader; i < count && progress.finished; ++i) {
            if (leaderOf[i] == leader)
                progress.finished(results[i]);
        }
    };
    const auto answerAll = [&](int leader, const Result<QStringList>& texts) {
        for (int i = leader; i < count; ++i) {
            if (leaderOf[i] == leader)
                results[i].texts = texts;
        }
        report(leader);
    };

    std::optional<Failure> stop;
    QList<Result<QStringList>> sent(count, Failure::of(Failure::Kind::Cancelled));
    const auto start = [&](int i) {
        if (leaderOf[i] < 0) {
            if (progress.finished)
                progress.finished(results[i]);
            return false;
        }
        if (leaderOf[i] != i)
            return false; // answered with its leader
        // Tested before cancellation and stop, so a failure of the whole job is what its targets
        // show.
        if (jobFailure) {
            answerAll(i, *jobFailure);
            return false;
        }
        if (!stop && options.cancelled && options.cancelled())
            stop = Failure::of(Failure::Kind::Cancelled);
        if (stop) {
            answerAll(i, NotReached(*stop));
            return false;
        }
        // One request goes out, but each target it answers for is reported as started.
        for (int k = i; k < count && progress.started; ++k) {
            if (leaderOf[k] == i)
                progress.started(k);
        }
        return true;
    };
    const auto work = [&](int i) { sent[i] = send(codes.at(i), job.targets.at(i)); };
    const auto finish = [&](int i) {
        // The first stopping failure stays the cause that unsent targets quote; requests already
        // in flight still end with their own answers.
        if (!sent.at(i).ok() && StopsJob(sent.at(i).failure().kind) && !stop)
            stop = sent.at(i).failure();
        answerAll(i, sent.at(i));
    };
    RunInFlight(options.inFlight, count, start, work, finish);
    return results;
}
