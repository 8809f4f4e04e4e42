#pragma once

#include <QString>

// Figures for the translation memory on a file of realistic size.
struct MemoryBenchFigures {
    int entries = 0;
    double fillSeconds = 0; // storing all entries, in transactions of 1,000
    double openMs = 0; // opening the full file
    double lookupsPerSecond = 0; // single lookups of existing keys
    double batchMs = 0; // one lookupMany() of `targets` languages for one text, on average
    int batchHits = 0;
};

// Fills a new memory in `folder` with `entries` entries over `targets` target languages, then
// times `lookups` single lookups and repeated batch lookups.
MemoryBenchFigures MeasureMemory(
    const QString& folder, int entries = 100000, int targets = 30, int lookups = 20000);
