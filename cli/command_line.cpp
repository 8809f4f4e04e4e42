#include "cli/command_line.h"

#include "domain/qet/name_checks.h"
#include "domain/services/service_registry.h"

#include <QCommandLineParser>

namespace {

const QString kTranslate = QStringLiteral("translate");
const QString kCheck = QStringLiteral("check");
const QString kFill = QStringLiteral("fill");

const QString kOverview = QStringLiteral(
    "wordloom names QElectroTech folders in many languages.\n"
    "\n"
    "Without a command it opens its window; a PATH (a folder, its qet_directory or an\n"
    ".elmt element) is opened there.\n"
    "\n"
    "Commands:\n"
    "  translate  translate a text into the languages of the list\n"
    "  check      report problems and missing languages of collection files\n"
    "  fill       fill the missing languages of every file under a folder\n"
    "\n"
    "Run 'wordloom COMMAND --help' for the options of a command.");

QCommandLineOption option(
    const QString& name, const QString& description, const QString& valueName = {})
{
    return QCommandLineOption(QStringList { name }, description, valueName);
}

QStringList SplitCodes(const QStringList& values)
{
    QStringList codes;
    for (const QString& value : values) {
        for (const QString& code : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString trimmed = code.trimmed();
            if (!trimmed.isEmpty())
                codes.append(trimmed);
        }
    }
    return codes;
}

// Kind names hold blanks, so only commas part them.
QStringList SplitKinds(const QStringList& values)
{
    QStringList kinds;
    for (const QString& value : values) {
        for (const QString& kind : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!kind.trimmed().isEmpty())
                kinds.append(kind.trimmed());
        }
    }
    return kinds;
}

QString KindList()
{
    QStringList names;
    for (const qet::ProblemKind kind : qet::AllKinds())
        names.append(qet::KindName(kind));
    return names.join(QStringLiteral(", "));
}

// The kinds for the help, indented and cut into lines that fit a terminal.
QString WrappedKindList()
{
    QString text;
    QString row = QStringLiteral(" ");
    for (const qet::ProblemKind kind : qet::AllKinds()) {
        const QString item = u' ' + qet::KindName(kind) + u',';
        if (row.size() + item.size() > 78) {
            text += row + u'\n';
            row = QStringLiteral(" ");
        }
        row += item;
    }
    row.chop(1);
    return text + row;
}

CommandLine Usage(const QString& error, const QString& help)
{
    CommandLine line;
    line.mode = CommandLine::Mode::Usage;
    line.output = QStringLiteral("wordloom: ") + error + QStringLiteral("\n\n") + help;
    return line;
}

CommandLine Text(CommandLine::Mode mode, const QString& text)
{
    CommandLine line;
    line.mode = mode;
    line.output = text;
    return line;
}

QString Version() { return QStringLiteral("wordloom " WORDLOOM_VERSION "\n"); }

CommandLine ParseCommand(const QString& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command == kTranslate
            ? QStringLiteral("Translates TEXT into every language of wordloom.lang, or into --to.\n"
                             "Prints one line per language: code, a tab, the translation.")
            : command == kCheck
            ? QStringLiteral("Reports each problem as path:line: kind: detail, then a summary.\n"
                             "The kinds, as --ignore takes them:\n")
                + WrappedKindList()

            : QStringLiteral("Fills the missing languages of every file under FOLDER."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption service = option(QStringLiteral("service"),
        QStringLiteral("The translation service: %1.").arg(ServiceChoices()),
        QStringLiteral("NAME"));
    const QCommandLineOption from = option(
        QStringLiteral("from"), QStringLiteral("The source language."), QStringLiteral("CODE"));
    const QCommandLineOption to = option(QStringLiteral("to"),
        QStringLiteral("The target languages, separated by commas."), QStringLiteral("CODES"));
    const QCommandLineOption noMemory
        = option(QStringLiteral("no-memory"), QStringLiteral("Neither read nor fill the memory."));
    const QCommandLineOption elements
        = option(QStringLiteral("elements"), QStringLiteral("Take .elmt elements as well."));
    const QCommandLineOption strict
        = option(QStringLiteral("strict"), QStringLiteral("Count missing languages as problems."));
    const QCommandLineOption dryRun
        = option(QStringLiteral("dry-run"), QStringLiteral("Write nothing."));
    const QCommandLineOption report = option(QStringLiteral("report"),
        QStringLiteral("Write a CSV report of every name."), QStringLiteral("FILE.csv"));
    const QCommandLineOption undo
        = option(QStringLiteral("undo"), QStringLiteral("Restore the files of the last fill."));
    const QCommandLineOption fixCodes = option(QStringLiteral("fix-codes"),
        QStringLiteral("Rename the known wrong codes: zn and cn to zh, no to nb, be to nl_BE, C "
                       "to en."));
    const QCommandLineOption qetVersion = option(QStringLiteral("qet"),
        QStringLiteral("Follow the rules of QElectroTech 0.9 or of the current version "
                       "(default: [qet] version= of wordloom.ini, else current)."),
        QStringLiteral("VERSION"));
    const QCommandLineOption ignore = option(QStringLiteral("ignore"),
        QStringLiteral("Leave out these kinds of problem, separated by commas, besides those "
                       "of [check] ignore= in wordloom.ini."),
        QStringLiteral("KINDS"));
    const QCommandLineOption format = option(QStringLiteral("format"),
        QStringLiteral("text (the default), github (GitHub Actions annotations) or json (one "
                       "object a line)."),
        QStringLiteral("FORMAT"));

    QList<QCommandLineOption> options;
    if (command == kTranslate) {
        options = { service, from, to, noMemory };
        parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("The text."));
    } else if (command == kCheck) {
        options = { to, elements, strict, qetVersion, ignore, format };
        parser.addPositionalArgument(
            QStringLiteral("PATH"), QStringLiteral("Folders or files."), QStringLiteral("PATH..."));
    } else {
        options = { service, from, to, noMemory, elements, dryRun, report, undo, fixCodes };
        parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder."));
    }

    parser.addOptions(options);

    QStringList args = arguments;
    args.removeAt(1); // the command
    // The parser names the program file; the usage names the command as it is typed.
    QString usage = parser.helpText();
    const qsizetype optionsAt = usage.indexOf(QStringLiteral(" [options]"));
    if (usage.startsWith(QStringLiteral("Usage: ")) && optionsAt > 0)
        usage.replace(7, optionsAt - 7, QStringLiteral("wordloom ") + command);
    if (!parser.parse(args))
        return Usage(parser.errorText(), usage);
    if (parser.isSet(help))
        return Text(CommandLine::Mode::Help, usage);

    // Only the options this command has may be asked for.
    QStringList known;
    for (const QCommandLineOption& o : std::as_const(options))
        known.append(o.names().first());
    const auto isSet = [&](const QCommandLineOption& o) {
        return known.contains(o.names().first()) && parser.isSet(o);
    };
    const auto value = [&](const QCommandLineOption& o) {
        return known.contains(o.names().first()) ? parser.value(o) : QString();
    };
    CommandLine line;
    line.service = value(service);
    line.from = value(from);
    line.to = known.contains(QStringLiteral("to")) ? SplitCodes(parser.values(to)) : QStringList();
    line.noMemory = isSet(noMemory);
    line.elements = isSet(elements);
    line.strict = isSet(strict);
    line.dryRun = isSet(dryRun);
    line.undo = isSet(undo);
    line.fixCodes = isSet(fixCodes);
    line.report = value(report);
    line.qet = value(qetVersion);
    line.ignore = isSet(ignore) ? SplitKinds(parser.values(ignore)) : QStringList();
    line.format = value(format);
    line.arguments = parser.positionalArguments();

    if (isSet(to) && line.to.isEmpty())
        return Usage(QStringLiteral("--to names no language."), usage);
    if (isSet(qetVersion) && !qet::QetVersionFromName(line.qet))
        return Usage(
            QStringLiteral("--qet takes 0.9 or current, not \"%1\".").arg(line.qet), usage);
    for (const QString& kind : std::as_const(line.ignore)) {
        if (!qet::KindFromName(kind))
            return Usage(
                QStringLiteral("--ignore: \"%1\" is no kind of problem; the kinds are: %2.")
                    .arg(kind, KindList()),
                usage);
    }
    if (isSet(ignore) && line.ignore.isEmpty())
        return Usage(QStringLiteral("--ignore names no kind."), usage);
    if (isSet(format) && line.format != u"text" && line.format != u"github"
        && line.format != u"json")
        return Usage(
            QStringLiteral("--format takes text, github or json, not \"%1\".").arg(line.format),
            usage);
    if (command == kTranslate) {
        line.mode = CommandLine::Mode::Translate;
        if (line.arguments.size() != 1 || line.arguments.first().trimmed().isEmpty())
            return Usage(QStringLiteral("translate takes one TEXT."), usage);
    } else if (command == kCheck) {
        line.mode = CommandLine::Mode::Check;
        if (line.arguments.isEmpty())
            return Usage(QStringLiteral("check takes at least one PATH."), usage);
    } else {
        line.mode = CommandLine::Mode::Fill;
        if (line.arguments.size() != 1 && !(line.undo && line.arguments.isEmpty()))
            return Usage(QStringLiteral("fill takes one FOLDER."), usage);
    }
    return line;
}

} // namespace

bool WantsConsole(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return false;
    const QString first = arguments.at(1);
    if (first == kTranslate || first == kCheck || first == kFill)
        return true;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")
            || argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return true;
    }
    return false;
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    if (arguments.size() >= 2) {
        const QString first = arguments.at(1);
        if (first == kTranslate || first == kCheck || first == kFill)
            return ParseCommand(first, arguments);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(kOverview);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("PATH"),
        QStringLiteral("A file or folder to open."), QStringLiteral("[PATH]"));
    // The window ignores what it does not know, as a desktop launcher may pass more.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.parse(arguments);
    if (parser.isSet(help))
        return Text(CommandLine::Mode::Help, parser.helpText());
    if (parser.isSet(version))
        return Text(CommandLine::Mode::Version, Version());
    CommandLine line;
    for (const QString& argument : parser.positionalArguments()) {
        if (!argument.startsWith(QLatin1Char('-')))
            line.arguments.append(argument);
    }
    return line;
}
