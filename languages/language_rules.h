#pragma once

#include "languages/language_list.h"

#include <QList>
#include <QString>
#include <optional>

// What the save command's checks say about the grid's rows, before any question is asked.
enum class SaveVerdict {
    NoNamedRow, // no row has an English name
    CodeMissing, // some row's code is shorter than 2 bytes
    Ready,
};

SaveVerdict CheckRowsForSave(const QList<TLangList>& rows);

// A cell whose text the language file cannot hold: a ";" or a line break would shift the
// fields on the next read. Row and column count from 0.
struct UnwritableCell {
    int row = 0;
    int column = 0;
};

// The first such cell in row order, judged on the trimmed text that would be written.
std::optional<UnwritableCell> FindUnwritableCell(const QList<TLangList>& rows);

// Whether the code column refuses a key press with this key and text. Only typed characters
// are judged; keys that the grid uses to commit, cancel or move pass.
bool RefusedInCodeColumn(int key, const QString& text);
