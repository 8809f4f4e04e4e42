#pragma once

#include "domain/runs/names_document.h"

#include <functional>
#include <memory>

class TermList;

// Files of names as QElectroTech reads them: opened with ReadNamesFile, checked with
// CheckNames, merged and written back with SavedBytes, which changes only the names, atomically.
// `terms`, asked at each check, gives the terms list the names are checked against, or null.
NamesFiles QetNamesFiles(std::function<std::shared_ptr<const TermList>()> terms = {});
