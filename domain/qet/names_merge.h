#pragma once

#include "domain/qet/names_file.h"

#include <QList>
#include <QString>

namespace qet {

// A name typed by a person or returned by a service: trimmed, and each line break, with the
// blanks around it, made one space. Names already in a file keep their line breaks.
QString CleanNewName(const QString& text);

// A name added by the program, not read from the file.
Name NewName(const QString& code, const QString& text);

// The name QElectroTech uses for a code: with the code twice, the later one wins. Null when
// the code is absent.
const Name* FindName(const QList<Name>& names, const QString& code);

// The names to write, sorted by code. Every existing name survives, whatever its language.
// `edited` replaces the text of an existing name, which keeps its place in the file (or adds
// it, if the code is absent); `filled` only adds languages the file lacks. Both are cleaned;
// one that is empty then is ignored. A name whose text does not change stays as read, so that
// its bytes are kept.
QList<Name> MergeNames(
    const QList<Name>& existing, const QList<Name>& filled, const QList<Name>& edited = {});

} // namespace qet
