#pragma once

#include "core/result.h"
#include "domain/qet/names_file.h"

#include <QByteArray>
#include <QList>

namespace qet {

// The file's bytes with `names` saved into its <names> block, changing as little as can be:
// - a name read from the file and not edited stays byte for byte, where it is;
// - an edited one (isNew, with its place in the file) gets only its new text, escaped;
// - a new one (no place in the file) goes in as a line of its own, with the indentation and
//   line end of the block's name lines: in code order among them when they are sorted, else
//   after the last of them; several new ones in code order. An empty block takes them at one
//   indentation step inside <names>, and <names/> is opened for them.
// Every other byte stays: declaration, comments, other elements, blanks and line ends. A name
// of the file that `names` lacks is kept all the same. Refused, writing nothing, where the
// block cannot take the change that way: names that share a line with other markup, CDATA in
// the block, a second <names> block, an edited name holding more than text, a file not read
// whole, or not UTF-8.
Result<QByteArray> SplicedNames(const NamesFile& file, const QList<Name>& names);

} // namespace qet
