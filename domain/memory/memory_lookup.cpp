/*
 * Splits a translation job between the memory and the service, and turns a service answer into
 * entries for the memory. Targets with a hit are left out of `ask`, and `askedTarget` leads back
 * from there to the job.
 */
#include "domain/memory/memory_lookup.h"

MemoryPlan PlanWithMemory(TranslationMemory* memory, const TranslationJob& job, bool ignoreMemory)
{
    MemoryPlan plan;
    plan.hits.resize(job.targets.size());
    plan.ask.sourceCode = job.sourceCode;
    plan.ask.texts = job.texts;
    // A job with several texts skips the memory and is asked whole.
    if (memory && !ignoreMemory && job.texts.size() == 1) {
        QVector<MemoryKey> keys;
        for (const QString& target : job.targets)
            keys.append({ job.sourceCode, job.texts.first(), target });
        plan.hits = memory->lookupMany(keys);
        plan.hits.resize(job.targets.size());
    }
    for (int i = 0; i < job.targets.size(); ++i) {
        if (plan.hits.at(i))
            continue;
        // With targets de, en, fr and a hit for en, `ask` gets de and fr, and `askedTarget`
        // becomes 0, 2.
        plan.ask.targets.append(job.targets.at(i));
        plan.askedTarget.append(i);
    }
    return plan;
}

QVector<MemoryEntry> ServiceEntries(
    const TranslationJob& job, const TargetResult& result, const QString& serviceName)
{
    QVector<MemoryEntry> entries;
    // `result.target` counts in this job's targets, so both must belong together.
    if (!result.texts || result.target < 0 || result.target >= job.targets.size())
        return entries;
    const QStringList& texts = result.texts.value();
    for (int t = 0; t < job.texts.size() && t < texts.size(); ++t) {
        if (texts.at(t).isEmpty())
            continue;
        MemoryEntry entry;
        entry.sourceLang = job.sourceCode;
        entry.sourceText = job.texts.at(t);
        entry.targetLang = job.targets.at(result.target);
        entry.translation = texts.at(t);
        entry.origin = MemoryOrigin::Service;
        entry.service = serviceName;
        entries.append(entry);
    }
    return entries;
}
