#pragma once

#include "domain/memory/translation_memory.h"
#include "domain/runs/names_document.h"
#include "domain/services/translation_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

// The pure steps of a run of one text into many languages, in the order the engine takes them.
// Each source answers only the targets that the sources before it left open: the memory first;
// terms and then collection names will answer next, each in a step of its own between the
// memory's and the requests; the service gets what is left.

// What a run is asked for.
struct TextRequest {
    QString sourceCode;
    QString text;
    QStringList targets; // in the caller's order
    bool ignoreMemory = false;
    // Fixed names: a text equal to a term takes them; every job carries them. May be null.
    std::shared_ptr<const TermList> terms {};
};

// Where a target's name came from.
enum class AnswerOrigin {
    Open, // no source has answered yet
    Source, // the source language's own row: the text as the user gave it, never asked for
    Memory,
    Terms, // a terms list's fixed name; only a reviewed memory entry comes before it
    Service,
    Failed, // the service failed for it, or the run ended before it answered
};

struct TargetAnswer {
    QString target;
    AnswerOrigin origin = AnswerOrigin::Open;
    QString text; // for Source, Memory, Terms and Service
    std::optional<MemoryHit> hit; // for Memory: the entry that answered
    std::optional<Failure> failure; // for Failed
};

// A run's answers: one per target of its request, in the request's order.
struct TextPlan {
    TextRequest request;
    QList<TargetAnswer> answers;

    int count(AnswerOrigin origin) const;
};

// What is left for the service: one job, and for each of its targets the index of its answer.
struct ServiceRequests {
    TranslationJob job;
    QList<int> answerIndex;

    bool isEmpty() const { return job.targets.isEmpty(); }
};

// A text stands in the target's row: from the source, the memory, the terms or the service.
bool HasText(const TargetAnswer& answer);

// Every target open, but the source language's own, which takes the request's text.
TextPlan PlanText(const TextRequest& request);

// The memory keys of the open targets, in the plan's order; none when the request ignores the
// memory.
QVector<MemoryKey> MemoryKeys(const TextPlan& plan);

// The memory's hits, one per key that MemoryKeys gave, in its order, answer their targets.
void TakeMemoryHits(TextPlan& plan, const QVector<std::optional<MemoryHit>>& hits);

// When the text equals a term (trimmed, ignoring case), the term's names answer the targets
// that are open or that the memory answered without a person's review; a term kept in every
// language answers every such target with the text itself.
void TakeTermNames(TextPlan& plan);

// The open targets, in the plan's order, as one job for the service.
ServiceRequests OpenRequests(const TextPlan& plan);

// A service's result for a target of `requests` answers it: a text that is not empty, else the
// failure (an empty text fails as BadAnswer). The first result for a target counts. Gives the
// index of the answer it closed, or -1 for none.
int MergeAnswer(TextPlan& plan, const ServiceRequests& requests, const TargetResult& result);

// The requested targets still open when the asking ended fail as Cancelled; gives their indexes.
QList<int> CloseUnanswered(TextPlan& plan, const ServiceRequests& requests);

// What a file of the collection says of its source's name, for the memory: one entry of origin
// Collection per other language, without the source's sort prefix; none without a text.
QVector<MemoryEntry> CollectionNameEntries(
    const QString& sourceCode, const SortPrefixSplit& source, const QList<FileName>& names);
