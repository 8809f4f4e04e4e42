#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Whole files for tests; a file that cannot be read or written ends the test program.
QByteArray ReadBytes(const QString& path);
// Makes the folders on the way.
void WriteBytes(const QString& path, const QByteArray& bytes);
// Every file below `root`, by its path below it.
QMap<QString, QByteArray> Snapshot(const QString& root);
// A qet_directory file holding these names, in QElectroTech's own layout.
QByteArray DirectoryBytes(const QList<QPair<QString, QString>>& names);
