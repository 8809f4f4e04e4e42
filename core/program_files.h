#pragma once

#include <QString>

// Where the program's files live. A portable folder keeps them all beside the program. An
// installed program (in <prefix>/bin, with <prefix>/share/wordloom beside it) reads the shipped
// list and guide from the data folder and keeps what it writes in the user's config folder,
// because the prefix is not writable.
struct ProgramFiles {
    bool installed = false;
    QString languageList; // wordloom.lang to read: the user's edited list when there is one
    QString languageListToWrite; // where an edited wordloom.lang goes
    QString settings; // wordloom.ini, read and written
    QString guide; // wordloom.pdf
    QString writableFolder; // holds the two written files; may not exist yet
};

// programDir: the folder of the real program file (symbolic links resolved);
// configDir: the user's config folder for wordloom, e.g. ~/.config/wordloom.
ProgramFiles FindProgramFiles(const QString& programDir, const QString& configDir);

// Every file beside the program in `programDir`: the portable layout.
ProgramFiles PortableProgramFiles(const QString& programDir);

// The files of the running program: its own folder and the user's config folder for wordloom.
ProgramFiles ProgramFilesOfThisProgram();
