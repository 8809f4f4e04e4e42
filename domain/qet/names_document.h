#pragma once

#include "domain/runs/names_document.h"

// Files of names as QElectroTech reads them: opened with ReadNamesFile, checked with
// CheckNames, merged and written back with SavedBytes, which changes only the names, atomically.
NamesFiles QetNamesFiles();
