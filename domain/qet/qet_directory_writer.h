#pragma once

#include "domain/qet/names_file.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Writing names as QElectroTech does: a QDomDocument saved with toString(4) through a UTF-8
// QTextStream without byte-order mark, names trimmed and sorted by code.
namespace qet {

// A text node as QDomDocument writes it: & and < escaped, > only after "]]", CR as &#xd;.
QString EscapeText(const QString& text);

// An attribute value as QDomDocument writes it: also " escaped, and tab, LF and CR as
// character references.
QString EscapeAttribute(const QString& value);

// `<name lang="code">text</name>`, the text trimmed.
QString NameElement(const QString& code, const QString& text);

// Sorted by code as a QMap<QString, …> orders them (UTF-16 units, so "C" before "ar"); names
// with the same code keep their order.
QList<Name> SortedByCode(QList<Name> names);

// A whole qet_directory: `<qet-directory>`, `<names>` at 4 spaces, one name a line at 8
// spaces, LF, a final newline, UTF-8 without byte-order mark and without XML declaration.
// The root keeps the given attributes, in order; QElectroTech itself writes none.
QByteArray QetDirectoryBytes(
    const QList<Name>& names, const QList<QPair<QString, QString>>& rootAttributes = {});

} // namespace qet
