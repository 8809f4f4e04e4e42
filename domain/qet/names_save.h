#pragma once

#include "core/result.h"
#include "domain/qet/names_file.h"

#include <QByteArray>
#include <QList>

namespace qet {

// What saving `names` into the file writes: the file as it is, with only its new and edited
// names changed (see SplicedNames). Refused, with nothing to write, when a name or code holds
// a character that XML 1.0 cannot carry, or when the block cannot take the change in place.
Result<QByteArray> SavedBytes(const NamesFile& file, const QList<Name>& names);

} // namespace qet
