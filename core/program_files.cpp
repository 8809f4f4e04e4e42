/*
 * Decides between two layouts, then fills every path of a ProgramFiles from one set of file names.
 * The program folder alone makes the choice: dataFolder finds the shared folder of an installed
 * program, and an empty answer sends FindProgramFiles to the portable layout. The paths are only
 * computed here; no folder is created, so a writer must be ready for one that does not exist.
 */
#include "core/program_files.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kList = QStringLiteral("wordloom.lang");
const QString kSettings = QStringLiteral("wordloom.ini");
const QString kGuide = QStringLiteral("wordloom.pdf");
const QString kMemory = QStringLiteral("memory.sqlite");
const QString kJournal = QStringLiteral("fill-journal");

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// The data folder of a program installed in <prefix>/bin, or empty when it is not installed.
QString dataFolder(const QString& programDir)
{
    const QDir bin(programDir);
    // Both tests must hold: /usr/bin leads to /usr/share/wordloom, but a folder that merely
    // happens to be called bin, with no such folder beside it, still counts as portable.
    if (bin.dirName() != QLatin1String("bin"))
        return {};
    const QString data = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/wordloom")));
    return QFileInfo(data).isDir() ? data : QString();
}

} // namespace

ProgramFiles FindProgramFiles(
    const QString& programDir, const QString& configDir, const QString& dataDir)
{
    const QString program = QDir::cleanPath(programDir);
    const QString data = dataFolder(program);
    if (data.isEmpty())
        return PortableProgramFiles(program);
    ProgramFiles files;
    // Without a config folder, writes go to the data folder and fail there like any other
    // unwritable place, instead of landing in the working folder.
    const QString config = configDir.isEmpty() ? data : QDir::cleanPath(configDir);
    // The fallbacks chain: without dataDir the memory and journal join the settings, and without
    // configDir as well they end up in the shared data folder.
    const QString userData = dataDir.isEmpty() ? config : QDir::cleanPath(dataDir);
    files.installed = true;
    files.writableFolder = config;
    files.languageListToWrite = inFolder(config, kList);
    // Chosen once, when the paths are computed: after a first edited list is saved, languageList
    // still names the shipped one until this function runs again.
    files.languageList = QFileInfo(files.languageListToWrite).isFile() ? files.languageListToWrite
                                                                       : inFolder(data, kList);
    files.settings = inFolder(config, kSettings);
    files.guide = inFolder(data, kGuide);
    files.memory = inFolder(userData, kMemory);
    files.fillJournal = inFolder(userData, kJournal);
    return files;
}

ProgramFiles PortableProgramFiles(const QString& programDir)
{
    const QString program = QDir::cleanPath(programDir);
    ProgramFiles files;
    files.writableFolder = program;
    files.languageList = inFolder(program, kList);
    // Reading and writing share one file here, so an edit replaces the list in the program folder
    // itself.
    files.languageListToWrite = files.languageList;
    files.settings = inFolder(program, kSettings);
    files.guide = inFolder(program, kGuide);
    files.memory = inFolder(program, kMemory);
    files.fillJournal = inFolder(program, kJournal);
    return files;
}

ProgramFiles ProgramFilesOfThisProgram()
{
    // The folder of the real program file: Linux resolves the link through /proc/self/exe.
    return FindProgramFiles(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/wordloom"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/wordloom"));
}

QString MemoryFile(const ProgramFiles& files, const QString& setting)
{
    const QString path = TrimControl(setting);
    if (path.isEmpty())
        return files.memory;
    // An absolute path passes through unchanged. With settings in /home/u/.config/wordloom,
    // "../m.sqlite" becomes /home/u/.config/m.sqlite, whatever the working folder is.
    return QDir::cleanPath(QFileInfo(files.settings).absoluteDir().absoluteFilePath(path));
}
