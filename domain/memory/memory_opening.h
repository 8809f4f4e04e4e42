#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>

class IniFile;
class TranslationMemory;
struct ProgramFiles;

// The memory file the settings name ([memory] file=, relative to the settings file's folder),
// or the program's own when they name none.
QString MemoryPath(const ProgramFiles& files, const IniFile& ini);

// What opening the memory left for the caller.
struct MemoryOpening {
    Result<void> opened; // fails only when the memory cannot be used at all
    QStringList warnings; // for the user, taken from the memory
};

// Opens `memory` at `path`, making its folder first. Every part of the program opens its memory
// here. A memory belongs to the thread that opens it: a worker opens its own.
MemoryOpening OpenMemory(TranslationMemory& memory, const QString& path);
