#pragma once

#include "translation/names_document.h"

// Files of names as QElectroTech writes them: opened with ReadNamesFile, checked with
// CheckNames, merged and written back with SavedBytes, atomically.
NamesFiles QetNamesFiles();
