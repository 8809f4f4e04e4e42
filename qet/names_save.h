#pragma once

#include "core/result.h"
#include "qet/names_file.h"

#include <QByteArray>
#include <QList>

namespace qet {

// What saving `names` into the file writes: a qet_directory as QElectroTech writes it, or the
// element with only its <names> block changed. Refused, with nothing to write, when a name or
// code holds a character that XML 1.0 cannot carry.
Result<QByteArray> SavedBytes(const NamesFile& file, const QList<Name>& names);

} // namespace qet
