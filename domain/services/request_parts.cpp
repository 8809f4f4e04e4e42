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

QList<NeedBlock> NeedBlocks(
    const QList<qsizetype>& sizes, const QList<QList<int>>& lacking, qsizetype maxCharacters)
{
    int targetCount = 0;
    for (const QList<int>& targets : lacking) {
        for (const int t : targets)
            targetCount = std::max(targetCount, t + 1);
    }
    // needs[t][i]: text i still lacks target t.
    QList<QList<bool>> needs(targetCount, QList<bool>(sizes.size(), false));
    qsizetype left = 0;
    for (int i = 0; i < int(lacking.size()); ++i) {
        for (const int t : lacking.at(i)) {
            if (t >= 0 && !needs[t][i]) {
                needs[t][i] = true;
                ++left;
            }
        }
    }
    const auto weight = [&](const QList<int>& texts) {
        qsizetype sum = 0;
        for (const int i : texts)
            sum += std::max<qsizetype>(1, sizes.at(i));
        return sum;
    };
    // What one request of the block carries: past the bound, more texts need more requests.
    const auto carried = [&](qsizetype characters, int targets) {
        const qsizetype all = characters * targets;
        return maxCharacters > 0 ? std::min(all, maxCharacters) : all;
    };

    QList<NeedBlock> blocks;
    while (left > 0) {
        // The target most characters still lack starts the block.
        int seed = -1;
        qsizetype seedWeight = -1;
        QList<int> seedTexts;
        for (int t = 0; t < targetCount; ++t) {
            QList<int> texts;
            for (int i = 0; i < int(sizes.size()); ++i) {
                if (needs.at(t).at(i))
                    texts.append(i);
            }
            const qsizetype w = texts.isEmpty() ? -1 : weight(texts);
            if (w > seedWeight) {
                seed = t;
                seedWeight = w;
                seedTexts = texts;
            }
        }
        // Then, one at a time, the target that with the texts lacking it too carries the most,
        // as long as any text lacks them all; the best block on that way is taken.
        NeedBlock grown { seedTexts, { seed } };
        NeedBlock block = grown;
        qsizetype value = carried(seedWeight, 1);
        QList<bool> inBlock(targetCount, false);
        inBlock[seed] = true;
        for (;;) {
            int next = -1;
            qsizetype nextValue = -1;
            QList<int> nextTexts;
            for (int t = 0; t < targetCount; ++t) {
                if (inBlock.at(t))
                    continue;
                QList<int> texts;
                for (const int i : std::as_const(grown.texts)) {
                    if (needs.at(t).at(i))
                        texts.append(i);
                }
                if (texts.isEmpty())
                    continue;
                const qsizetype v = carried(weight(texts), int(grown.targets.size()) + 1);
                if (v > nextValue) {
                    next = t;
                    nextValue = v;
                    nextTexts = texts;
                }
            }
            if (next < 0)
                break;
            grown.targets.append(next);
            grown.texts = nextTexts;
            inBlock[next] = true;
            if (nextValue > value) {
                block = grown;
                value = nextValue;
            }
        }
        std::sort(block.targets.begin(), block.targets.end());
        for (const int t : std::as_const(block.targets)) {
            for (const int i : std::as_const(block.texts)) {
                needs[t][i] = false;
                --left;
            }
        }
        blocks.append(block);
    }
    return blocks;
}
