#pragma once

#include "domain/terms/term_list.h"

#include <QList>
#include <QString>

// A name that leaves out the fixed name of a term its source holds.
struct TermMiss {
    QString code; // of the name
    QString name; // as the file or the service gives it
    QString source; // the whole source text
    QString termSource; // the term as the source's language names it
    QString termName; // the term's fixed name in `code`
};

// The terms of `source` (in `sourceCode`) whose fixed name in `code` the name does not use
// (UsesTerm), in the source's order. A term marked keep is its own name in every language.
QList<TermMiss> TermsNotUsed(const TermList& terms, const QString& sourceCode,
    const QString& source, const QString& code, const QString& name);

// `de "Schaltschütz" for "Contactor coil" does not use "Schütz" for "Contactor"`.
QString TermMissText(const TermMiss& miss);
