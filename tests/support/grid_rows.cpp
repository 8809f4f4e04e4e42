/*
 * Turns the grid into one string a row, from top to bottom, so that a ticked German row reads like
 * "1|de|German|Ordner".
 */
#include "support/grid_rows.h"

#include "ui/translation/trans_grid.h"

#include <QTableWidget>

QStringList GridRows(const QTableWidget* grid)
{
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        rows.append(
            QStringList { IsRowTicked(grid, row) ? QStringLiteral("1") : QStringLiteral("0"),
                CellText(grid, row, kColLang), CellText(grid, row, kColLanguage),
                CellText(grid, row, kColTranslation) }
                .join(u'|'));
    }
    return rows;
}
