#pragma once

#include "gui/grid_helpers.h"
#include "translation/export.h"

#include <QString>

class QTableWidget;

// Columns of the translation grid.
enum TransColumn { kColSel = 0, kColLang = 1, kColLanguage = 2, kColTranslation = 3 };

// Writes one row of the translation grid: tick, code, English name (both read-only), result.
void SetTransRow(QTableWidget* grid, int row, bool ticked, const QString& code,
    const QString& englishName, const QString& translation);

bool IsRowTicked(const QTableWidget* grid, int row);
void SetRowTicked(QTableWidget* grid, int row, bool ticked);

// The ticked rows of the translation grid, top to bottom, with their texts unchanged.
QList<NameEntry> TickedEntries(const QTableWidget* grid);
