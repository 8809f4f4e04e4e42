#include "domain/qet/collection_names.h"

#include "domain/memory/translation_memory.h"
#include "domain/qet/names_merge.h"

#include <QHash>
#include <QList>
#include <QVector>

namespace {

using qet::FillPlan;
using qet::PlannedFile;

// A name that some file gives a source text, before the memory has been asked about it.
struct Candidate {
    QString source;
    QString code;
    QString name;
};

// The names of the files that share a source with a file lacking that language, in path order.
QList<Candidate> Candidates(const FillPlan& plan, QVector<MemoryName>& asked)
{
    QHash<QString, QStringList> wanted; // source: the targets some of its files lack
    for (const PlannedFile& file : plan.files) {
        QStringList& codes = wanted[file.source];
        for (const QString& code : file.missing) {
            if (!codes.contains(code))
                codes.append(code);
        }
    }
    QList<Candidate> candidates;
    for (const PlannedFile& file : plan.files) {
        for (const QString& code : wanted.value(file.source)) {
            const qet::Name* name = qet::FindName(file.names, code);
            const QString text = name ? qet::CleanNewName(name->text) : QString();
            if (text.isEmpty())
                continue;
            candidates.append({ file.source, code, text });
            // A fill stores its answers under the text it sends: the source without its prefix.
            asked.append({ plan.from, file.split.rest, code, text });
        }
    }
    return candidates;
}

struct Tally {
    QStringList names; // in order of first use
    QList<int> counts;
};

// The most frequent name; the first used of those as frequent.
QString Majority(const Tally& tally)
{
    qsizetype best = 0;
    for (qsizetype i = 1; i < tally.names.size(); ++i) {
        if (tally.counts.at(i) > tally.counts.at(best))
            best = i;
    }
    return tally.names.at(best);
}

} // namespace

namespace qet {

void AddCollectionNames(FillPlan& plan, TranslationMemory* memory)
{
    QVector<MemoryName> asked;
    const QList<Candidate> candidates = Candidates(plan, asked);
    if (candidates.isEmpty())
        return;
    const QVector<bool> machine
        = memory ? memory->heldAsServiceAnswers(asked) : QVector<bool>(asked.size(), false);
    QHash<QPair<QString, QString>, Tally> tallies; // (source, target)
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (i < machine.size() && machine.at(i))
            continue;
        const Candidate& candidate = candidates.at(i);
        Tally& tally = tallies[{ candidate.source, candidate.code }];
        const qsizetype at = tally.names.indexOf(candidate.name);
        if (at < 0) {
            tally.names.append(candidate.name);
            tally.counts.append(1);
        } else {
            ++tally.counts[at];
        }
    }
    for (PlannedFile& file : plan.files) {
        for (const QString& code : std::as_const(file.missing)) {
            const auto tally = tallies.constFind({ file.source, code });
            if (tally != tallies.cend())
                file.collection.insert(code, Majority(*tally));
        }
    }
}

} // namespace qet
