#pragma once

#include "core/result.h"
#include "domain/qet/names_file.h"

#include <QList>
#include <QString>

// Renaming the wrong codes the collection is known to hold (IntendedCode) to the codes they
// were meant to be, in place: only the value of the name's lang attribute changes.
namespace qet {

struct CodeRename {
    QString from;
    QString to;
    int line = 0; // of the name
    QString clash; // why it cannot be done in this file; empty when it can
};

// For each known wrong code among the names, in file order: the rename to its intended code,
// or the reason it cannot be done: the intended code is there already, the wrong one is there
// twice, or an earlier rename takes the intended code.
QList<CodeRename> PlanCodeRenames(const QList<Name>& names);

// The names with the renames that can be done applied; nothing else changes.
QList<Name> RenamedNames(const QList<Name>& names, const QList<CodeRename>& renames);

// The file with the renames done in its bytes, and read again. Refused when one of them can no
// longer be done in the file as it is, or when the file cannot be edited in place.
Result<NamesFile> RenameCodes(const NamesFile& file, const QList<CodeRename>& renames);

// "\"zn\" not renamed: \"zh\" is already there", as a line names it after the path.
QString ClashText(const CodeRename& rename);

} // namespace qet
