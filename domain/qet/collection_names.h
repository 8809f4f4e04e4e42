#pragma once

#include "domain/qet/collection_fill.h"

class TranslationMemory;

namespace qet {

// Gives each planned file, for every target it lacks, the name that the other files of the
// plan give the same source text in that language (PlannedFile::collection). Only names a
// person wrote count: a name that `memory` holds as a service's answer for that text and
// language is one a fill wrote. Where the files disagree, the most frequent name wins, and of
// those as frequent, the first in path order. Without a memory every name counts.
void AddCollectionNames(FillPlan& plan, TranslationMemory* memory);

} // namespace qet
