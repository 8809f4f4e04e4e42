/*
 * Keeps the state of each translation row in the grid's own items: the tick as a check state, the
 * origin and the last shown text as extra data on the Translation cell. The writing functions
 * create a missing cell, while the reading ones take it as unticked, not typed and without origin.
 */
#include "ui/translation/trans_grid.h"

#include <QFont>
#include <QTableWidget>

namespace {

QTableWidgetItem* itemAt(QTableWidget* grid, int row, int column)
{
    // The row must already exist, as setItem adds none. The grid owns the new item.
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

} // namespace

void SetTransRow(QTableWidget* grid, int row, bool ticked, const QString& code,
    const QString& englishName, const QString& translation)
{
    // The tick is toggled by a click anywhere in the cell (see the page), not only on the box.
    QTableWidgetItem* sel = itemAt(grid, row, kColSel);
    // Without Qt::ItemIsUserCheckable the view does not flip the box itself, which would undo the
    // page's own toggle on the same click.
    sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sel->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);

    QTableWidgetItem* lang = itemAt(grid, row, kColLang);
    lang->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    lang->setTextAlignment(Qt::AlignCenter);
    lang->setText(code);

    QTableWidgetItem* name = itemAt(grid, row, kColLanguage);
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    name->setText(englishName);

    QTableWidgetItem* result = itemAt(grid, row, kColTranslation);
    result->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    result->setText(translation);
    SetShownText(grid, row, translation);
    // Also clears the tooltip and the font mark, so a caller sets the real origin after this
    // function, not before.
    SetRowOrigin(grid, row, RowOrigin::None, QString());
}

namespace {
// Values above Qt::UserRole stay clear of the roles Qt uses for text, font and check state.
constexpr int kOriginRole = Qt::UserRole + 1;
constexpr int kShownRole = Qt::UserRole + 2;
}

void SetShownText(QTableWidget* grid, int row, const QString& text)
{
    itemAt(grid, row, kColTranslation)->setData(kShownRole, text);
}

bool IsRowTyped(const QTableWidget* grid, int row)
{
    const QTableWidgetItem* result = grid->item(row, kColTranslation);
    // With "Motor" shown, an edit to "Motor 2" counts as typed, and changing it back does not. If
    // nothing was stored, the shown text reads as empty, so any text counts as typed.
    return result && result->text() != result->data(kShownRole).toString();
}

void SetRowOrigin(QTableWidget* grid, int row, RowOrigin origin, const QString& toolTip)
{
    QTableWidgetItem* result = itemAt(grid, row, kColTranslation);
    result->setData(kOriginRole, int(origin));
    result->setToolTip(toolTip);
    // Starts from the grid's font, so a row going from Existing to Memory loses its bold.
    QFont font = grid->font();
    font.setItalic(origin == RowOrigin::Memory);
    font.setBold(origin == RowOrigin::Existing);
    result->setFont(font);
}

RowOrigin RowOriginOf(const QTableWidget* grid, int row)
{
    const QTableWidgetItem* result = grid->item(row, kColTranslation);
    // A cell with no stored origin gives 0, which is None.
    return result ? RowOrigin(result->data(kOriginRole).toInt()) : RowOrigin::None;
}

bool IsRowTicked(const QTableWidget* grid, int row)
{
    const QTableWidgetItem* sel = grid->item(row, kColSel);
    return sel && sel->checkState() == Qt::Checked;
}

void SetRowTicked(QTableWidget* grid, int row, bool ticked)
{
    itemAt(grid, row, kColSel)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Ticked rows with an empty Translation are included, so callers must check for them. Each entry
// carries its row number, valid only until rows are inserted or removed.
QList<NameEntry> TickedEntries(const QTableWidget* grid)
{
    QList<NameEntry> entries;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (IsRowTicked(grid, row))
            entries.append({ CellText(grid, row, kColLang), CellText(grid, row, kColTranslation),
                row, CellText(grid, row, kColLanguage) });
    }
    return entries;
}
