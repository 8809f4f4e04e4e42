#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTableWidget;

// One ticked row of the translation grid, as the export writes it.
struct NameEntry {
    QString code;
    QString text;
};

// XML 1.0 entity references for &, < and >, and for " as well inside an attribute value.
QString EscapeXml(const QString& text, bool attribute);

// `        <name lang="code">text</name>`, escaped, without a line end.
QString NameLine(const NameEntry& entry);

// The lines of a qet_directory file, without line ends.
QStringList QetDirectoryLines(const QList<NameEntry>& entries);

// The file's bytes: UTF-8 without byte-order mark, every line ended by `lineEnd`.
QByteArray QetDirectoryBytes(const QList<NameEntry>& entries, const QByteArray& lineEnd);

// The name lines joined by CR LF, without a line end after the last one.
QString ClipboardText(const QList<NameEntry>& entries);

// The ticked rows of the translation grid, top to bottom, with their texts unchanged.
QList<NameEntry> TickedEntries(const QTableWidget* grid);

// Ticked rows whose Translation is blank; the export refuses while there is one.
int UntranslatedTickedCount(const QTableWidget* grid);
