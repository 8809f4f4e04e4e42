#pragma once

class QTableWidget;

// Deletes every data row from Qt row `first` to the last; an index past the end changes nothing.
void DeleteRowsFrom(QTableWidget* grid, int first);

// Deletes the current row; the title row is the header, so every Qt row is a data row.
void DeleteCurrentRow(QTableWidget* grid);
