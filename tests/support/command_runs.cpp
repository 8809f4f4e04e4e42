/*
 * Runs command lines inside the test process and collects their status and output.
 */
#include "support/command_runs.h"

#include <QTextStream>

QString Why(const CommandOutput& output)
{
    // Both texts go in through one call, so a "%2" inside the first is not taken for a
    // placeholder.
    return QString("status %1\n--- out\n%2--- err\n%3")
        .arg(output.status)
        .arg(output.out, output.err);
}

CommandLine ParseValid(const QStringList& arguments)
{
    const CommandLine line = ParseCommandLine(QStringList { "wordloom" } + arguments);
    if (line.mode == CommandLine::Mode::Usage)
        qFatal("usage: %s", qPrintable(line.output));
    return line;
}

CommandOutput RunFillCommand(const QStringList& arguments, const FillSetup& setup)
{
    CommandOutput output;
    QTextStream out(&output.out);
    QTextStream err(&output.err);
    output.status = RunFill(ParseValid(QStringList { "fill" } + arguments), setup, out, err);
    return output;
}
