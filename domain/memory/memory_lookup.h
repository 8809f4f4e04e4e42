#pragma once

#include "domain/memory/translation_memory.h"
#include "domain/services/translation_service.h"

#include <QList>
#include <QVector>
#include <optional>

// A one-text job split into what the memory knows and what must be asked.
struct MemoryPlan {
    QVector<std::optional<MemoryHit>> hits; // one per target of the job
    TranslationJob ask; // the targets the memory does not know, in the job's order
    QList<int> askedTarget; // for each target of `ask`, its index in the job
};

// Without a memory (null), or with `ignoreMemory`, everything is asked.
MemoryPlan PlanWithMemory(TranslationMemory* memory, const TranslationJob& job, bool ignoreMemory);

// The entries a service answer leaves in the memory: one per text that came back not empty.
QVector<MemoryEntry> ServiceEntries(
    const TranslationJob& job, const TargetResult& result, const QString& serviceName);
