#pragma once

#include "domain/terms/terms_from_collection.h"

#include <QByteArray>
#include <QString>

enum class TermsFormat { Csv, Tbx };

// TBX for a path ending in .tbx (in any case), CSV for any other.
TermsFormat TermsFormatOfPath(const QString& path);

// A QElectroTech code as a BCP 47 language tag: "pt_BR" gives "pt-BR".
QString LanguageTag(const QString& code);

// UTF-8 CSV with LF line ends: a header row of the codes, then a row per term with its majority
// names; where the files disagree in a language, a comment line for a person to decide follows
// the term's row, "# de: Klimaanlage 4, Klimatisierung 2". Fields are quoted as RFC 4180 asks,
// and a first field that begins with '#' too, so that no row reads as a comment.
QByteArray TermsCsv(const CollectedTerms& terms);

// TBX-Basic: a termEntry per term, a langSet per language it is named in (codes as BCP 47
// tags), the disagreeing forms as the langSet's note.
QByteArray TermsTbx(const CollectedTerms& terms);

QByteArray TermsBytes(const CollectedTerms& terms, TermsFormat format);
