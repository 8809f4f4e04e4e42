#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` all at once: on any failure the old file stays as
// it was. Returns false on failure, with the reason in `error` when given.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
