/*
 * Takes the memory's path from the settings and opens the memory there.
 */
#include "domain/memory/memory_opening.h"

#include "core/ini_file.h"
#include "core/program_files.h"
#include "domain/memory/translation_memory.h"
#include "domain/settings/settings.h"

#include <QDir>
#include <QFileInfo>

QString MemoryPath(const ProgramFiles& files, const IniFile& ini)
{
    return MemoryFile(files, ini.value(kMemorySection, kMemoryFileKey));
}

MemoryOpening OpenMemory(TranslationMemory& memory, const QString& path)
{
    // The result is not needed: open() tries again and reports a folder that cannot be made.
    QDir().mkpath(QFileInfo(path).absolutePath());
    MemoryOpening opening;
    opening.opened = memory.open(path);
    opening.warnings = memory.takeWarnings();
    return opening;
}
