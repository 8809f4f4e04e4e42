#pragma once

#include "core/result.h"
#include "qet/names_file.h"

#include <QByteArray>
#include <QList>

namespace qet {

// The element's bytes with its <names> block holding `names`, sorted by code. Every byte
// outside the block stays as it was. Where each name stands on its own line, names read from
// the file keep their lines, and new ones take the block's most common indentation and its
// line end; any other layout, and a self-closing <names/>, is laid out afresh one name a line.
// Fails, writing nothing, for a file without <names>, a block that holds more than names, or
// a file that is not UTF-8.
Result<QByteArray> ElementBytesWithNames(const NamesFile& file, const QList<Name>& names);

} // namespace qet
