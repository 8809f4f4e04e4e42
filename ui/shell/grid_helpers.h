#pragma once

#include <QString>

class QAbstractItemView;
class QTableWidget;

// Deletes every data row from Qt row `first` to the last; an index past the end changes nothing.
void DeleteRowsFrom(QTableWidget* grid, int first);

// Deletes the current row; the title row is the header, so every Qt row is a data row.
void DeleteCurrentRow(QTableWidget* grid);

// The text of a cell; empty for a cell without an item.
QString CellText(const QTableWidget* grid, int row, int column);
// Sets a cell's text, making its item when there is none.
void SetCellText(QTableWidget* grid, int row, int column, const QString& text);

// Commits and closes the editor open at the view's current cell, as leaving the cell would.
// A tool button or a close request takes no focus from it, so a command would miss its text.
void CommitOpenEditor(QAbstractItemView* view);
