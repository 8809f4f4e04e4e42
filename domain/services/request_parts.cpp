#include "domain/services/request_parts.h"

#include <QPair>
#include <algorithm>

namespace {

// The texts cut into runs of at most `budget` characters and `maxTexts` texts.
QList<QPair<int, int>> Runs(const QStringList& texts, qsizetype budget, int maxTexts)
{
    QList<QPair<int, int>> runs; // first text, count
    int first = 0;
    qsizetype size = 0;
    for (int i = 0; i < texts.size(); ++i) {
        const qsizetype length = texts.at(i).size();
        if (i > first && (i - first >= maxTexts || size + length > budget)) {
            runs.append({ first, i - first });
            first = i;
            size = 0;
        }
        size += length;
    }
    runs.append({ first, int(texts.size()) - first });
    return runs;
}

} // namespace

Result<QList<RequestPart>> RequestParts(
    const QStringList& texts, int targetCount, const PartLimits& limits)
{
    QList<RequestPart> parts;
    if (texts.isEmpty() || targetCount <= 0)
        return parts;
    qsizetype longest = 1;
    for (const QString& text : texts)
        longest = std::max(longest, text.size());
    if (longest > limits.maxCharacters)
        return Failure::of(Failure::Kind::Invalid);
    // Each group of targets takes the texts in runs that fit beside it; the group size that
    // needs the fewest requests wins, the largest among equals.
    int group = 1;
    QList<QPair<int, int>> runs; // first text, count
    qsizetype fewest = -1;
    for (int size = 1; size <= targetCount; ++size) {
        const qsizetype budget = limits.maxCharacters / size;
        if (budget < longest)
            break;
        const QList<QPair<int, int>> cut = Runs(texts, budget, limits.maxTexts);
        const qsizetype requests = cut.size() * ((targetCount + size - 1) / size);
        if (fewest < 0 || requests <= fewest) {
            fewest = requests;
            group = size;
            runs = cut;
        }
    }

    for (int start = 0; start < targetCount; start += group) {
        QList<int> targets;
        for (int t = start; t < std::min(targetCount, start + group); ++t)
            targets.append(t);
        for (const auto& [firstText, count] : runs)
            parts.append({ targets, firstText, count });
    }
    return parts;
}
