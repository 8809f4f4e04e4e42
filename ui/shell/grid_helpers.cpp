#include "ui/shell/grid_helpers.h"

#include <QAbstractItemDelegate>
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

void CommitOpenEditor(QAbstractItemView* view)
{
    const QModelIndex index = view->currentIndex();
    QWidget* editor = view->indexWidget(index);
    // The grids have no persistent editors or index widgets, so a widget here is the edit in
    // progress (isPersistentEditorOpen() cannot tell them apart: it is true for any editor).
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
    // The same two signals that the delegate sends when the editor loses the focus.
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}
