#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` all at once: on any failure the old file stays as
// it was. Fails as Unwritable, with the system's reason as the detail.
Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes);
