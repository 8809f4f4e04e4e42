#pragma once

#include "core/result.h"

#include <QString>

inline const QString kElementsSection = QStringLiteral("qet_cad");
inline const QString kElementsKey = QStringLiteral("elements");

// Stores the folder and keeps the rest of the file. Fails as Invalid, with the file untouched,
// when the folder cannot be stored (StorableInIni); as Unreadable or Unwritable when the file
// cannot be read or written, and then the old file stays as it was.
Result<void> WriteElementsFolder(const QString& iniPath, const QString& folder);
