#pragma once

#include "core/ini_file.h"
#include "core/result.h"

#include <QSet>
#include <QString>

// Texts that are the same in every language, such as brands and part numbers: a fill leaves
// them alone and the checks do not call them copies.
inline const QString kFillSection = QStringLiteral("fill");
inline const QString kKeepKey = QStringLiteral("keep");

// The key a keep-list text is looked up by: trimmed, in lower case.
QString KeepKey(const QString& text);

// The texts of a keep file, one a line (UTF-8), as KeepKey gives them; blank lines and lines
// starting with # are left out. Fails as the file's read does.
Result<QSet<QString>> ReadKeepFile(const QString& path);

// The keep file that [fill] keep= names, a relative path taken from the folder of `iniPath`;
// empty when the key is not set.
Result<QSet<QString>> ReadKeepSetting(const IniFile& ini, const QString& iniPath);
