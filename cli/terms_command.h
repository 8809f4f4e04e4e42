#pragma once

#include "cli/command_line.h"
#include "core/program_files.h"

#include <QString>

class QTextStream;

// What `wordloom terms` needs from the program around it.
struct TermsSetup {
    QString memoryPath; // tells a fill's names from a person's; empty: none
};

// `wordloom terms --from-collection FOLDER [--min-files N] [--from CODE] [--elements]
// [--format csv|tbx]`: the terms list on `out`, whatever went wrong on `err`. Gives the exit
// status: 0 the list was written, 2 a usage error, a folder that is not there, or files that
// could not be read (the list of the others is written all the same).
int RunTerms(const CommandLine& line, const TermsSetup& setup, QTextStream& out, QTextStream& err);

// The same with the memory the settings where `files` says name.
int RunTermsCommand(
    const CommandLine& line, const ProgramFiles& files, QTextStream& out, QTextStream& err);
