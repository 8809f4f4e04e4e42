#pragma once

#include "cli/command_line.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// What `wordloom check` needs from the program around it.
struct CheckSetup {
    QStringList listCodes; // the languages of wordloom.lang, checked where --to names none
    QString iniPath; // wordloom.ini, for [qet] version=, [check] ignore= and [terms] file=; a
                     // missing file is empty
};

// `wordloom check [--to CODES] [--elements] [--strict] [--qet VERSION] [--ignore KINDS]
// [--format text|github|json] [--terms FILE] PATH...`: one line per problem, "path:line: kind:
// detail", then a summary that counts what decides the exit status. Gives the exit status: 0 no
// problem, 1 problems (missing languages only with --strict), 2 a usage error, a bad setting, or a
// path that cannot be read.
int RunCheck(const CommandLine& line, const CheckSetup& setup, QTextStream& out, QTextStream& err);
