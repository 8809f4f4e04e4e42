#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One ticked row of the translation grid, as the export writes it.
struct NameEntry {
    QString code;
    QString text;
    int row = -1; // Qt row in the grid, for messages
    QString language; // English name, for messages
};

// Where the first character is that XML 1.0 cannot hold at all: a control character other than
// tab, LF and CR, U+FFFE, U+FFFF or a lone surrogate. -1 when there is none.
qsizetype FirstNonXmlChar(const QString& text);

// XML 1.0 entity references for &, < and >, and for " as well inside an attribute value.
// Characters a parser would not return as they are become character references: CR everywhere,
// tab and LF inside an attribute value. A character that XML cannot hold becomes U+FFFD; the
// export refuses such text before it escapes it.
QString EscapeXml(const QString& text, bool attribute);

// The error that refuses an export because of characters XML cannot hold, naming each row and
// its language; empty when every entry can be written.
QString NonXmlEntriesMessage(const QList<NameEntry>& entries);

// `        <name lang="code">text</name>`, escaped, without a line end.
QString NameLine(const NameEntry& entry);

// The lines of a qet_directory file, without line ends.
QStringList QetDirectoryLines(const QList<NameEntry>& entries);

// The file's bytes: UTF-8 without byte-order mark, every line ended by `lineEnd`.
QByteArray QetDirectoryBytes(const QList<NameEntry>& entries, const QByteArray& lineEnd);

// The name lines joined by CR LF, without a line end after the last one.
QString ClipboardText(const QList<NameEntry>& entries);

// Entries whose text is blank (nothing but characters 0 to 32); the export refuses while there
// is one.
int UntranslatedCount(const QList<NameEntry>& entries);
