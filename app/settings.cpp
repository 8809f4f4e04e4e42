/*
 * Reads the start-up settings from the INI file and writes single values to it. Each write loads
 * the file, changes one key in memory and saves the whole again; nothing is kept between calls,
 * and a failure travels back in the Result.
 */
#include "app/settings.h"

#include "core/ini_file.h"

#include <QCoreApplication>

QString IniErrorMessage()
{
    // Looked up at each call, so the text follows the translators installed at that moment.
    return QCoreApplication::translate(
        "Settings", "An error occurred while processing the INI file.");
}

Result<void> WriteElementsFolder(const QString& iniPath, const QString& folder)
{
    return WriteSetting(iniPath, kElementsSection, kElementsKey, folder);
}

Result<void> WriteSetting(
    const QString& iniPath, const QString& section, const QString& key, const QString& value)
{
    const Failure refused = Failure::of(Failure::Kind::Invalid);
    // Tested before the file is opened, so a refused value causes no file access.
    if (!StorableInIni(value))
        return refused;
    IniFile ini;
    // A file that cannot be read is not replaced: its other lines would be lost.
    if (Result<void> loaded = ini.load(iniPath); !loaded)
        return loaded;
    if (!ini.setValue(section, key, value))
        return refused;
    return ini.save(iniPath);
}

Result<StartupSettings> ReadStartupSettings(const QString& iniPath)
{
    IniFile ini;
    if (Result<void> loaded = ini.load(iniPath); !loaded)
        return loaded.failure();
    return StartupSettings { ini.value(kElementsSection, kElementsKey), ReadServiceConfig(ini) };
}
