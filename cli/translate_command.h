#pragma once

#include "cli/command_line.h"
#include "core/program_files.h"

#include <QString>

class QTextStream;

// `wordloom translate`: one line `code<TAB>translation` per language on `out`, in the order of
// the list or of --to; the reason of each failure on `err`. The settings and the language list
// are read where `files` says; a relative memory file lies in its writable folder. Returns the
// exit status.
int RunTranslate(
    const CommandLine& line, const ProgramFiles& files, QTextStream& out, QTextStream& err);
// The same with every file beside the program in `programDir`.
int RunTranslate(
    const CommandLine& line, const QString& programDir, QTextStream& out, QTextStream& err);
