#pragma once

#include <QStringList>

class QTableWidget;

// Every row of the translation grid as "tick|code|name|translation", tick "1" or "0", so a
// whole grid compares in one QCOMPARE.
QStringList GridRows(const QTableWidget* grid);
