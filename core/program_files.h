#pragma once

#include <QString>

// Where the program's files live. A portable folder keeps them all beside the program,
// including the translation memory and the fill journal, so that deleting the folder leaves
// nothing behind and two copies never share a memory. An installed program (in <prefix>/bin,
// with <prefix>/share/wordloom beside it) reads the shipped list and guide from the data
// folder, keeps its settings in the user's config folder and its memory and journal in the
// user's data folder, because the prefix is not writable.
struct ProgramFiles {
    bool installed = false;
    QString languageList; // wordloom.lang to read: the user's edited list when there is one
    QString languageListToWrite; // where an edited wordloom.lang goes
    QString settings; // wordloom.ini, read and written
    QString guide; // wordloom.pdf
    QString writableFolder; // holds the two written files; may not exist yet
    QString memory; // memory.sqlite, unless `[memory] file=` names another; may not exist yet
    QString fillJournal; // the folder of the fill journals; may not exist yet
};

// programDir: the folder of the real program file (symbolic links resolved);
// configDir: the user's config folder for wordloom, e.g. ~/.config/wordloom;
// dataDir: the user's data folder for wordloom, e.g. ~/.local/share/wordloom.
ProgramFiles FindProgramFiles(
    const QString& programDir, const QString& configDir, const QString& dataDir);

// Every file beside the program in `programDir`: the portable layout.
ProgramFiles PortableProgramFiles(const QString& programDir);

// The files of the running program: its own folder and the user's folders for wordloom.
ProgramFiles ProgramFilesOfThisProgram();

// The memory file that a `[memory] file=` value names: empty means files.memory; a relative
// path is taken from the folder of the settings file.
QString MemoryFile(const ProgramFiles& files, const QString& setting);
