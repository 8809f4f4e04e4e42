/*
 * Reads and writes the settings file through IniFile. A write loads the whole file, changes one
 * value and saves it all again, which is how the other lines survive. The readers for the checks
 * take a file already loaded, turn an empty value into a default, and answer a name they don't
 * know with an Invalid failure instead of skipping it.
 */
#include "domain/settings/settings.h"

#include "core/ini_file.h"

#include <QCoreApplication>

QString IniErrorMessage()
{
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
    // Tested before the file is opened, so a value that cannot be stored costs no read and leaves
    // the file untouched.
    if (!StorableInIni(value))
        return refused;
    IniFile ini;
    // A file that cannot be read is not replaced: its other lines would be lost.
    if (Result<void> loaded = ini.load(iniPath); !loaded)
        return loaded;
    // setValue can refuse as well; returning here keeps save from running on an unchanged file.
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

Result<qet::QetVersion> ReadQetVersion(const IniFile& ini)
{
    const QString value = ini.value(kQetSection, kQetVersionKey);
    if (value.isEmpty())
        return qet::QetVersion::Current;
    // A name that is set but unknown does not fall back to Current; it goes on to the failure
    // below.
    if (const std::optional<qet::QetVersion> version = qet::QetVersionFromName(value))
        return *version;
    return Failure::of(Failure::Kind::Invalid,
        QStringLiteral("[qet] version=%1 is no version wordloom knows; it takes 0.9 or current")
            .arg(value));
}

Result<QList<qet::ProblemKind>> ReadIgnoredKinds(const IniFile& ini)
{
    QList<qet::ProblemKind> kinds;
    const QString value = ini.value(kCheckSection, kCheckIgnoreKey);
    for (const QString& part : value.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        // SkipEmptyParts drops only parts with no characters at all; the blank between the commas
        // of "a, ,b" gets this far.
        if (name.isEmpty())
            continue;
        const std::optional<qet::ProblemKind> kind = qet::KindFromName(name);
        // One unknown name fails the whole setting, and the kinds gathered so far are dropped.
        if (!kind)
            return Failure::of(Failure::Kind::Invalid,
                QStringLiteral("[check] ignore= names \"%1\", which is no kind of problem")
                    .arg(name));
        // A kind named twice is kept once, at its first place.
        if (!kinds.contains(*kind))
            kinds.append(*kind);
    }
    return kinds;
}
