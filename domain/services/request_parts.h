#pragma once

#include "core/result.h"

#include <QList>
#include <QStringList>

// How a service that takes many targets and many texts in one request is asked for a job.

// What one such request may carry, both bounds above 0; characters are counted once per target.
struct PartLimits {
    int maxTexts = 0;
    qsizetype maxCharacters = 0;
};

// One request: some of the targets (indexes into the list given), and a run of the texts.
struct RequestPart {
    QList<int> targets;
    int firstText = 0;
    int textCount = 0;
};

// The requests a job needs: as few as the limits allow, each target's runs in text order. A
// text too long for any request fails the whole as Invalid.
Result<QList<RequestPart>> RequestParts(
    const QStringList& texts, int targetCount, const PartLimits& limits);

// One block of texts (indexes) that all lack the same targets (indexes).
struct NeedBlock {
    QList<int> texts;
    QList<int> targets;
};

// Blocks that together ask each text exactly for the targets it lacks (`lacking`, one list per
// text, `sizes` its characters), none twice and none it has. Each block is grown to carry as
// many characters times targets as one request of `maxCharacters` allows (0: no bound), so that
// few requests are needed; the limits still cut a block that exceeds them.
QList<NeedBlock> NeedBlocks(
    const QList<qsizetype>& sizes, const QList<QList<int>>& lacking, qsizetype maxCharacters);
