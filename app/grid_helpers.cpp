/*
 * Row and cell helpers for a QTableWidget, in which a cell may have no item at all.
 */
#include "app/grid_helpers.h"

#include <QTableWidget>

void DeleteRowsFrom(QTableWidget* grid, int first)
{
    if (first < 0)
        first = 0;
    // From the bottom up, since removing a row renumbers those below it: with 5 rows and `first`
    // 2, rows 4, 3 and 2 go.
    for (int row = grid->rowCount() - 1; row >= first; --row)
        grid->removeRow(row);
}

void DeleteCurrentRow(QTableWidget* grid)
{
    const int row = grid->currentRow();
    // Qt gives -1 when no cell is current.
    if (row < 0 || row >= grid->rowCount())
        return;
    grid->removeRow(row);
}

QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget* grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}
