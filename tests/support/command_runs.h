#pragma once

#include "cli/command_line.h"
#include "cli/fill_command.h"

#include <QString>
#include <QStringList>

// The command-line modes run in the test process, with what they printed.
struct CommandOutput {
    int status = -1;
    QString out;
    QString err;
};

// The status and both outputs, for a failed test's message.
QString Why(const CommandOutput& output);

// The arguments after the program name; a usage error ends the test program, as a test that
// means a valid command line has a fault of its own.
CommandLine ParseValid(const QStringList& arguments);

// `wordloom fill ARGUMENTS` with `setup`.
CommandOutput RunFillCommand(const QStringList& arguments, const FillSetup& setup);
