#pragma once

#include <QString>
#include <QStringList>

// Exit statuses of the command-line modes; scripts rely on them.
enum ExitStatus {
    kExitOk = 0,
    kExitSomeFailed = 1, // some languages failed, or `check` found problems
    kExitUsage = 2, // a usage error, or an unreadable file or path
    kExitRefused = 3, // the service refused, or the key was bad
};

// What the command line asks for. Without a command the program opens its window, and any
// further arguments are paths to open.
struct CommandLine {
    enum class Mode { Window, Translate, Check, Fill, Terms, Help, Version, Usage };
    Mode mode = Mode::Window;

    QString service; // empty: the one the settings name
    QString from; // empty: the default of the mode
    QStringList to; // empty: every language of the list
    bool noMemory = false;
    bool elements = false;
    bool strict = false;
    bool dryRun = false;
    bool undo = false;
    bool fixCodes = false;
    bool unify = false; // fill: change each name to the form most files give its source text
    int jobs = 0; // fill: requests in flight at once; 0: [service] jobs=, else the service's own
    QString report;
    QString keep; // fill: a keep list besides the one of [fill] keep=
    QString terms; // translate, check and fill: the terms file instead of the one of [terms] file=
    QString qet; // check: "0.9" or "current"; empty: the setting's
    QStringList ignore; // check: the kinds left out, by their names
    QString format; // check: "text" (also when empty), "github" or "json"; terms: "csv", "tbx"
    QString fromCollection; // terms: the folder whose names make the list
    int minFiles = 3; // terms: the files a source text must occur in
    QStringList arguments; // translate: the text; check and fill: paths; window: paths to open

    QString output; // Help and Version: the text to print; Usage: the error and the usage
};

// Reads the program's arguments, the program name first, as a process receives them.
CommandLine ParseCommandLine(const QStringList& arguments);

// True when the arguments need no window: a command, or a request for help or the version.
bool WantsConsole(const QStringList& arguments);
