/*
 * Runs the program as a console command: it parses the arguments, then prints a ready text or
 * passes control to the translate command, and returns the exit status.
 */
#include "app/console_main.h"

#include "app/command_line.h"
#include "app/translate_command.h"
#include "core/program_files.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int ConsoleMain(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wordloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORDLOOM_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);
    // QCoreApplication::arguments() needs the application object, so parsing comes after it.
    const CommandLine line = ParseCommandLine(QCoreApplication::arguments());
    const ProgramFiles files = ProgramFilesOfThisProgram();
    switch (line.mode) {
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version:
        out << line.output;
        return kExitOk;
    case CommandLine::Mode::Usage:
        err << line.output;
        return kExitUsage;
    case CommandLine::Mode::Translate:
        return RunTranslate(line, files, out, err);
    case CommandLine::Mode::Check:
    case CommandLine::Mode::Fill:
    case CommandLine::Mode::Window:
        // These modes share the message below the switch. Without a default label a compiler can
        // warn when a new mode has no case.
        break;
    }
    err << "wordloom: this command is not available in this build" << Qt::endl;
    return kExitUsage;
}
