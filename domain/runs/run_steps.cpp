/*
 * Holds the steps that turn a text request into a plan and fill in its answers, without asking a
 * memory or a service itself. PlanText lays out the answers, and each later step decides by an
 * answer's origin whether it may change it. MemoryKeys and TakeMemoryHits are tied by position, so
 * no origin may change between those two calls. OpenRequests records which answer each requested
 * target belongs to, and MergeAnswer and CloseUnanswered use that record to write results back.
 * CollectionNameEntries works apart from the plan.
 */
#include "domain/runs/run_steps.h"

#include "core/text.h"
#include "domain/terms/term_list.h"

int TextPlan::count(AnswerOrigin origin) const
{
    int n = 0;
    for (const TargetAnswer& answer : answers)
        n += answer.origin == origin ? 1 : 0;
    return n;
}

bool HasText(const TargetAnswer& answer)
{
    return answer.origin == AnswerOrigin::Source || answer.origin == AnswerOrigin::Memory
        || answer.origin == AnswerOrigin::Terms || answer.origin == AnswerOrigin::Service;
}

TextPlan PlanText(const TextRequest& request)
{
    TextPlan plan;
    plan.request = request;
    for (const QString& target : request.targets) {
        // Asking for the source's own language would only send the text back, perhaps changed.
        if (!request.sourceCode.isEmpty() && target == request.sourceCode)
            plan.answers.append({ target, AnswerOrigin::Source, request.text, {}, {} });
        else
            plan.answers.append({ target, AnswerOrigin::Open, {}, {}, {} });
    }
    return plan;
}

QVector<MemoryKey> MemoryKeys(const TextPlan& plan)
{
    QVector<MemoryKey> keys;
    if (plan.request.ignoreMemory)
        return keys;
    for (const TargetAnswer& answer : plan.answers) {
        if (answer.origin == AnswerOrigin::Open)
            keys.append({ plan.request.sourceCode, plan.request.text, answer.target });
    }
    return keys;
}

void TakeMemoryHits(TextPlan& plan, const QVector<std::optional<MemoryHit>>& hits)
{
    if (plan.request.ignoreMemory)
        return;
    // Counts open answers only, since MemoryKeys made no key for the others. With the origins
    // Source, Open, Open, hits 0 and 1 belong to answers 1 and 2.
    qsizetype key = 0;
    for (TargetAnswer& answer : plan.answers) {
        if (answer.origin != AnswerOrigin::Open)
            continue;
        // value() gives an empty optional past the end, so a list that is too short leaves the
        // remaining targets open.
        const std::optional<MemoryHit> hit = hits.value(key++);
        if (!hit)
            continue;
        answer.origin = AnswerOrigin::Memory;
        answer.text = hit->translation;
        answer.hit = hit;
    }
}

void TakeTermNames(TextPlan& plan)
{
    const std::shared_ptr<const TermList>& terms = plan.request.terms;
    if (!terms)
        return;
    const int found = terms->exact(plan.request.sourceCode, plan.request.text);
    if (found < 0)
        return;
    const Term& term = terms->terms().at(found);
    for (TargetAnswer& answer : plan.answers) {
        const bool reviewed = answer.origin == AnswerOrigin::Memory && answer.hit
            && answer.hit->origin == MemoryOrigin::Reviewed;
        // A Source answer is passed over too, so that row keeps the user's own text even where the
        // term spells it differently.
        if ((answer.origin != AnswerOrigin::Open && answer.origin != AnswerOrigin::Memory)
            || reviewed)
            continue;
        // A name given for the language comes before the kept text. With neither, the answer stays
        // as it was, so an unreviewed memory hit is not lost to an empty name.
        QString name = term.name(answer.target);
        if (name.isEmpty() && term.keep)
            name = TrimControl(plan.request.text);
        if (name.isEmpty())
            continue;
        answer.origin = AnswerOrigin::Terms;
        answer.text = name;
        // The hit describes the text just replaced and would no longer match the answer.
        answer.hit.reset();
    }
}

ServiceRequests OpenRequests(const TextPlan& plan)
{
    ServiceRequests requests;
    requests.job.terms = plan.request.terms;
    requests.job.sourceCode = plan.request.sourceCode;
    requests.job.texts = QStringList { plan.request.text };
    // Both lists grow together: origins Memory, Open, Source, Open give answerIndex {1, 3}, so a
    // result for job target 1 belongs to answer 3.
    for (int i = 0; i < plan.answers.size(); ++i) {
        if (plan.answers.at(i).origin != AnswerOrigin::Open)
            continue;
        requests.job.targets.append(plan.answers.at(i).target);
        requests.answerIndex.append(i);
    }
    return requests;
}

int MergeAnswer(TextPlan& plan, const ServiceRequests& requests, const TargetResult& result)
{
    if (result.target < 0 || result.target >= requests.answerIndex.size())
        return -1;
    const int index = requests.answerIndex.at(result.target);
    if (index < 0 || index >= plan.answers.size())
        return -1;
    TargetAnswer& answer = plan.answers[index];
    // A second result for the same target stops here and changes nothing.
    if (answer.origin != AnswerOrigin::Open)
        return -1;
    // The job carries a single text, so only the first one counts; an empty list reads as an empty
    // text.
    const QString text = result.texts ? result.texts.value().value(0) : QString();
    if (!text.isEmpty()) {
        answer.origin = AnswerOrigin::Service;
        answer.text = text;
    } else {
        answer.origin = AnswerOrigin::Failed;
        answer.failure
            = result.texts ? Failure::of(Failure::Kind::BadAnswer) : result.texts.failure();
    }
    return index;
}

QList<int> CloseUnanswered(TextPlan& plan, const ServiceRequests& requests)
{
    QList<int> closed;
    for (int t = 0; t < requests.answerIndex.size(); ++t) {
        // A Cancelled result is tried on every requested target, and MergeAnswer turns it down for
        // those already answered.
        if (MergeAnswer(plan, requests, { t, Failure::of(Failure::Kind::Cancelled) }) >= 0)
            closed.append(requests.answerIndex.at(t));
    }
    return closed;
}

QVector<MemoryEntry> CollectionNameEntries(
    const QString& sourceCode, const SortPrefixSplit& source, const QList<FileName>& names)
{
    QVector<MemoryEntry> entries;
    if (source.rest.isEmpty())
        return entries;
    for (const FileName& name : names) {
        QString text = name.text;
        // With the prefix "01 ", the name "01 Rad" is stored as "Rad"; a name without the prefix
        // is stored whole.
        if (!source.prefix.isEmpty() && text.startsWith(source.prefix))
            text = text.mid(source.prefix.size());
        // Checked after the cut, so a name made of the prefix alone gives no entry.
        if (name.code == sourceCode || TrimControl(text).isEmpty())
            continue;
        MemoryEntry entry;
        entry.sourceLang = sourceCode;
        entry.sourceText = source.rest;
        entry.targetLang = name.code;
        entry.translation = text;
        entry.origin = MemoryOrigin::Collection;
        entries.append(entry);
    }
    return entries;
}
