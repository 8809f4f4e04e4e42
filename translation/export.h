#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One ticked row of the translation grid, as the export writes it.
struct NameEntry {
    QString code;
    QString text;
};
