#include "app/grid_helpers.h"

#include <QTableWidget>

void DeleteRowsFrom(QTableWidget* grid, int first)
{
    if (first < 0)
        first = 0;
    for (int row = grid->rowCount() - 1; row >= first; --row)
        grid->removeRow(row);
}

void DeleteCurrentRow(QTableWidget* grid)
{
    const int row = grid->currentRow();
    if (row < 0 || row >= grid->rowCount())
        return;
    grid->removeRow(row);
}
