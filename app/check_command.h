#pragma once

#include "app/command_line.h"

#include <QStringList>
#include <QTextStream>

// `wordloom check [--to CODES] [--elements] [--strict] PATH...`: one line per problem,
// "path:line: kind: detail", then a summary. Without --to the languages are `listCodes`, those
// of wordloom.lang. Gives the exit status: 0 no problem, 1 problems (missing languages only with
// --strict), 2 a usage error or a path that cannot be read.
int RunCheck(
    const CommandLine& line, const QStringList& listCodes, QTextStream& out, QTextStream& err);
