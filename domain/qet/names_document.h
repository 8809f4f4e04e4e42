#pragma once

#include "core/result.h"
#include "domain/runs/names_document.h"

#include <functional>
#include <memory>

class TermList;

// Files of names as QElectroTech reads them: opened with ReadNamesFile, checked with
// CheckNames, merged and written back with SavedBytes, which changes only the names, atomically.
// `terms`, asked at each check, gives the terms list the names are checked against, or null;
// a list that cannot be had is a warning of the check, so that no save passes unchecked unsaid.
using TermsSource = std::function<Result<std::shared_ptr<const TermList>>()>;
NamesFiles QetNamesFiles(TermsSource terms = {});
