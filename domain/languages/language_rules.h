#pragma once

#include "domain/languages/language_list.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the save command's checks say about the grid's rows, before any question is asked.
enum class SaveVerdict {
    NoNamedRow, // no row has an English name
    CodeMissing, // some row's code is shorter than 2 bytes
    Ready,
};

SaveVerdict CheckRowsForSave(const QList<Language>& rows);

// A cell whose text the language file cannot hold: a ";" or a line break would shift the
// fields on the next read. Row and column count from 0.
struct UnwritableCell {
    int row = 0;
    int column = 0;
};

// The first such cell in row order, judged on the trimmed text that would be written.
std::optional<UnwritableCell> FindUnwritableCell(const QList<Language>& rows);

// Whether the code column refuses a key press with this key and text. Only typed characters
// are judged; keys that the grid uses to commit, cancel or move pass. `before` is the text
// that stays in front of what is typed: lower-case letters and "_" pass anywhere, upper-case
// letters only after a "_" (pt_BR).
bool RefusedInCodeColumn(int key, const QString& text, const QString& before = {});

// Whether QElectroTech keeps a name with this code: two characters, or five with "_" third.
// It drops any other code without a word. The code is judged as it would be written.
bool QetKeepsCode(const QString& code);

// The distinct written codes of the rows that QElectroTech would drop, in row order.
QStringList CodesQetDrops(const QList<Language>& rows);
