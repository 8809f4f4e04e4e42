#pragma once

#include "domain/runs/export.h"
#include "ui/shell/grid_helpers.h"

#include <QString>

class QTableWidget;

// Columns of the translation grid.
enum TransColumn { kColSel = 0, kColLang = 1, kColLanguage = 2, kColTranslation = 3 };

// Where a row's Translation came from; kept in the Translation cell with a tooltip that says so.
enum class RowOrigin { None = 0, Service, Memory, Existing, Failed };

// Writes one row of the translation grid: tick, code, English name (both read-only), result.
// The row's origin is reset to None, and the result is what the page shows (see IsRowTyped).
void SetTransRow(QTableWidget* grid, int row, bool ticked, const QString& code,
    const QString& englishName, const QString& translation);

// Sets the row's origin, the tooltip of its Translation cell and its mark: memory hits in
// italics, names read from a file in bold. A font, unlike a colour, reads in every palette and
// keeps the four columns.
void SetRowOrigin(QTableWidget* grid, int row, RowOrigin origin, const QString& toolTip);
RowOrigin RowOriginOf(const QTableWidget* grid, int row);

// The text that the page itself last put into a row's Translation. A row whose text differs
// from it was typed by the user, however it got there.
void SetShownText(QTableWidget* grid, int row, const QString& text);
bool IsRowTyped(const QTableWidget* grid, int row);

bool IsRowTicked(const QTableWidget* grid, int row);
void SetRowTicked(QTableWidget* grid, int row, bool ticked);

// The ticked rows of the translation grid, top to bottom, with their texts unchanged.
QList<NameEntry> TickedEntries(const QTableWidget* grid);
