/*
 * Turns the program's argument list into a CommandLine, choosing the way by whether the first
 * argument is a command word. With a command, a parser gets that command's options, the values are
 * copied into the CommandLine, the mode is set, and the values and positional arguments are then
 * judged. An error comes back as a result too: its mode is Usage and its output holds the message
 * and the help. Without a command, help and version requests are answered and the rest is read
 * leniently as paths for the window. Nothing here prints or exits; the caller acts on mode and
 * output.
 */
#include "cli/command_line.h"

#include "domain/qet/name_checks.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_registry.h"

#include <QCommandLineParser>
#include <optional>

namespace {

const QString kTranslate = QStringLiteral("translate");
const QString kCheck = QStringLiteral("check");
const QString kFill = QStringLiteral("fill");
const QString kTerms = QStringLiteral("terms");

// The comparison is exact, case included: `Check` is no command and is read as a path to open.
bool IsCommand(const QString& argument)
{
    return argument == kTranslate || argument == kCheck || argument == kFill || argument == kTerms;
}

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
    "  terms      write a terms list of the short names a collection's files share\n"
    "\n"
    "Run 'wordloom COMMAND --help' for the options of a command.");

// An empty valueName makes a flag; with a name, the parser expects a value after the option and
// reports an error where none follows.
QCommandLineOption option(
    const QString& name, const QString& description, const QString& valueName = {})
{
    return QCommandLineOption(QStringList { name }, description, valueName);
}

// Flattens an option that may be repeated and may hold commas: `--to de,fr --to " es,"` gives de,
// fr, es. Duplicates stay in the list, and a value of commas alone gives an empty one, which
// OptionError has to catch.
QStringList SplitCodes(const QStringList& values)
{
    QStringList codes;
    for (const QString& value : values) {
        for (const QString& code : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString trimmed = code.trimmed();
            // SkipEmptyParts drops only pieces of no length, so a piece made of blanks has to be
            // dropped here.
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

// The kinds on one line, for the --ignore error; the help takes the wrapped form below.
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
    // Each item brings a blank of its own, so together with this one a line is indented by two.
    QString row = QStringLiteral(" ");
    for (const qet::ProblemKind kind : qet::AllKinds()) {
        const QString item = u' ' + qet::KindName(kind) + u',';
        // The item's blank and comma count towards the width: a row of 70 and an item of 9 would
        // make 79, so the row is closed and the item starts the next one.
        if (row.size() + item.size() > 78) {
            text += row + u'\n';
            row = QStringLiteral(" ");
        }
        row += item;
    }
    // Removes the comma after the last kind; the rows closed earlier keep theirs, as the list goes
    // on below them.
    row.chop(1);
    return text + row;
}

// Puts the error first and the full help after a blank line. Both travel in output, so the caller
// needs nothing but the mode to know where to print them.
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

// WORDLOOM_VERSION must be a string literal, because it is joined to its neighbours at compile
// time.
QString Version() { return QStringLiteral("wordloom " WORDLOOM_VERSION "\n"); }

// Whatever is none of the three commands tested gets the text of fill, so a new command needs a
// branch of its own here, as it does in AddCommandOptions and ModeOf.
QString CommandDescription(const QString& command)
{
    if (command == kTranslate)
        return QStringLiteral(
            "Translates TEXT into every language of wordloom.lang, or into --to.\n"
            "Prints one line per language: code, a tab, the translation.");
    if (command == kCheck)
        return QStringLiteral("Reports each problem as path:line: kind: detail, then a summary.\n"
                              "The kinds, as --ignore takes them:\n")
            + WrappedKindList();
    if (command == kTerms)
        return QStringLiteral(
            "Writes a terms list to stdout: the source texts of at most three words that at\n"
            "least --min-files files of FOLDER give, with the names people wrote for them, the\n"
            "most frequent form in each language. Other forms follow a term as comment lines.");
    return QStringLiteral("Fills the missing languages of every file under FOLDER.");
}

// Every option of the commands; each command takes some of them.
struct Options {
    // The help takes the service names and the limit of --jobs from ServiceChoices and kMaxJobs,
    // so it follows when these change.
    QCommandLineOption service = option(QStringLiteral("service"),
        QStringLiteral("The translation service: %1.").arg(ServiceChoices()),
        QStringLiteral("NAME"));
    QCommandLineOption from = option(
        QStringLiteral("from"), QStringLiteral("The source language."), QStringLiteral("CODE"));
    QCommandLineOption to = option(QStringLiteral("to"),
        QStringLiteral("The target languages, separated by commas."), QStringLiteral("CODES"));
    QCommandLineOption noMemory
        = option(QStringLiteral("no-memory"), QStringLiteral("Neither read nor fill the memory."));
    QCommandLineOption elements
        = option(QStringLiteral("elements"), QStringLiteral("Take .elmt elements as well."));
    QCommandLineOption strict
        = option(QStringLiteral("strict"), QStringLiteral("Count missing languages as problems."));
    QCommandLineOption dryRun = option(QStringLiteral("dry-run"), QStringLiteral("Write nothing."));
    QCommandLineOption report = option(QStringLiteral("report"),
        QStringLiteral("Write a CSV report of every name."), QStringLiteral("FILE.csv"));
    QCommandLineOption keep = option(QStringLiteral("keep"),
        QStringLiteral("Leave alone the texts of this file, one a line, besides those of [fill] "
                       "keep= in wordloom.ini."),
        QStringLiteral("FILE"));
    QCommandLineOption terms = option(QStringLiteral("terms"),
        QStringLiteral("The terms file (CSV or TBX) instead of [terms] file= in wordloom.ini."),
        QStringLiteral("FILE"));
    QCommandLineOption undo
        = option(QStringLiteral("undo"), QStringLiteral("Restore the files of the last fill."));
    QCommandLineOption fixCodes = option(QStringLiteral("fix-codes"),
        QStringLiteral("Rename the known wrong codes: zn and cn to zh, no to nb, be to nl_BE, C "
                       "to en."));
    QCommandLineOption unify = option(QStringLiteral("unify"),
        QStringLiteral("Change each name to the form that most files give its source text in "
                       "that language."));
    QCommandLineOption jobs = option(QStringLiteral("jobs"),
        QStringLiteral("Keep N requests in flight at once, from 1 to %1 (default: [service] "
                       "jobs= of wordloom.ini, else 1 for google and 4 for the others).")
            .arg(kMaxJobs),
        QStringLiteral("N"));
    QCommandLineOption qetVersion = option(QStringLiteral("qet"),
        QStringLiteral("Follow the rules of QElectroTech 0.9 or of the current version "
                       "(default: [qet] version= of wordloom.ini, else current)."),
        QStringLiteral("VERSION"));
    QCommandLineOption ignore = option(QStringLiteral("ignore"),
        QStringLiteral("Leave out these kinds of problem, separated by commas, besides those "
                       "of [check] ignore= in wordloom.ini."),
        QStringLiteral("KINDS"));
    QCommandLineOption format = option(QStringLiteral("format"),
        QStringLiteral("text (the default), github (GitHub Actions annotations) or json (one "
                       "object a line)."),
        QStringLiteral("FORMAT"));
    QCommandLineOption fromCollection = option(QStringLiteral("from-collection"),
        QStringLiteral("The collection folder whose names make the list."),
        QStringLiteral("FOLDER"));
    QCommandLineOption minFiles = option(QStringLiteral("min-files"),
        QStringLiteral("The files a source text must occur in to be a term (default: 3)."),
        QStringLiteral("N"));
    // Has the same name on the command line as the format option of check, so one command may take
    // only one of the two. Each has its own help text and its own accepted values.
    QCommandLineOption termsFormat = option(QStringLiteral("format"),
        QStringLiteral("csv (the default) or tbx (TBX-Basic)."), QStringLiteral("FORMAT"));
};

// The command's options and positional argument, added to the parser; gives the options.
QList<QCommandLineOption> AddCommandOptions(
    QCommandLineParser& parser, const QString& command, const Options& all)
{
    QList<QCommandLineOption> options;
    if (command == kTranslate) {
        options = { all.service, all.from, all.to, all.noMemory, all.terms };
        parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("The text."));
    } else if (command == kCheck) {
        options = { all.to, all.elements, all.strict, all.qetVersion, all.ignore, all.format,
            all.terms };
        parser.addPositionalArgument(
            QStringLiteral("PATH"), QStringLiteral("Folders or files."), QStringLiteral("PATH..."));
    } else if (command == kTerms) {
        // No positional argument is declared, which keeps one out of the help; the parser would
        // still collect it, and ArgumentError refuses it.
        options = { all.fromCollection, all.minFiles, all.from, all.elements, all.termsFormat };
    } else {
        // Reached for fill, the one command word not tested above.
        options = { all.service, all.from, all.to, all.noMemory, all.elements, all.dryRun,
            all.report, all.keep, all.terms, all.undo, all.fixCodes, all.unify, all.jobs };
        parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder."));
    }
    parser.addOptions(options);
    return options;
}

// The parser names the program file; the usage names the command as it is typed.
QString CommandUsage(const QCommandLineParser& parser, const QString& command)
{
    // Call this after the options are added: the search below needs the " [options]" that the
    // parser writes only when it has some.
    QString usage = parser.helpText();
    const qsizetype optionsAt = usage.indexOf(QStringLiteral(" [options]"));
    // The 7 is the length of "Usage: ". In "Usage: ./wl [options] PATH..." the options part is
    // found at 11, so the 4 characters from 7 on become "wordloom check". A help text that starts
    // otherwise is left as it is.
    if (usage.startsWith(QStringLiteral("Usage: ")) && optionsAt > 0)
        usage.replace(7, optionsAt - 7, QStringLiteral("wordloom ") + command);
    return usage;
}

// What was given, of the options this command has: only those may be asked for.
class Given {
public:
    // Keeps a reference to the parser, which must outlive this object and must have parsed before
    // a value is asked for.
    Given(const QCommandLineParser& parser, const QList<QCommandLineOption>& options)
        : parser_(parser)
    {
        for (const QCommandLineOption& o : options)
            known_.append(o.names().first());
    }

    // QCommandLineParser logs a warning when asked about an option it was never given. Testing the
    // name first lets ReadOptions ask for each option whatever the command; one the command lacks
    // reads as not set or empty.
    bool isSet(const QCommandLineOption& o) const { return known(o) && parser_.isSet(o); }
    QString value(const QCommandLineOption& o) const
    {
        return known(o) ? parser_.value(o) : QString();
    }
    QStringList values(const QCommandLineOption& o) const
    {
        return known(o) ? parser_.values(o) : QStringList();
    }
    QStringList positional() const { return parser_.positionalArguments(); }

private:
    // Options are compared by their first name, not by object, so the two options called `format`
    // count as the same one here.
    bool known(const QCommandLineOption& o) const { return known_.contains(o.names().first()); }

    const QCommandLineParser& parser_;
    QStringList known_;
};

// Copies the values with little judgement: a bad number becomes one that OptionError recognises,
// and a bad name is kept as typed so that the error can quote it. The mode is still the default
// here; ParseCommand sets it afterwards.
CommandLine ReadOptions(const Given& given, const Options& all)
{
    CommandLine line;
    line.service = given.value(all.service);
    line.from = given.value(all.from);
    line.to = SplitCodes(given.values(all.to));
    line.noMemory = given.isSet(all.noMemory);
    line.elements = given.isSet(all.elements);
    line.strict = given.isSet(all.strict);
    line.dryRun = given.isSet(all.dryRun);
    line.undo = given.isSet(all.undo);
    line.fixCodes = given.isSet(all.fixCodes);
    line.unify = given.isSet(all.unify);
    // Without --jobs the field stays 0, which leaves the choice to the settings.
    if (given.isSet(all.jobs)) {
        bool number = false;
        const int jobs = given.value(all.jobs).trimmed().toInt(&number);
        // Text that is no number or lies outside 1 to kMaxJobs becomes -1, not 0, so that `--jobs
        // 0` is refused and not taken for an absent option.
        line.jobs = number && jobs >= 1 && jobs <= kMaxJobs ? jobs : -1;
    }
    line.report = given.value(all.report);
    line.keep = given.value(all.keep);
    line.terms = given.value(all.terms);
    line.qet = given.value(all.qetVersion);
    line.ignore = given.isSet(all.ignore) ? SplitKinds(given.values(all.ignore)) : QStringList();
    // Reads the --format of check and of terms alike, since both go by that name.
    line.format = given.value(all.format);
    line.fromCollection = given.value(all.fromCollection);
    // Text that is no number gives 0, which OptionError refuses as below 1; without the option the
    // default of 3 stays.
    if (given.isSet(all.minFiles))
        line.minFiles = given.value(all.minFiles).trimmed().toInt();
    line.arguments = given.positional();
    return line;
}

// What is wrong with the options' values, as the usage error says it.
std::optional<QString> OptionError(const CommandLine& line, const Given& given, const Options& all)
{
    // The tests run in a fixed order and the first that fails is the one reported. Here the text
    // as typed is quoted, since the field holds only -1 by now.
    if (line.jobs < 0)
        return QStringLiteral("--jobs takes a whole number from 1 to %1, not \"%2\".")
            .arg(kMaxJobs)
            .arg(given.value(all.jobs));
    // An empty list stands for every language, so `--to ,` must stop here or it would widen the
    // command instead of narrowing it.
    if (given.isSet(all.to) && line.to.isEmpty())
        return QStringLiteral("--to names no language.");
    if (given.isSet(all.qetVersion) && !qet::QetVersionFromName(line.qet))
        return QStringLiteral("--qet takes 0.9 or current, not \"%1\".").arg(line.qet);
    for (const QString& kind : std::as_const(line.ignore)) {
        if (!qet::KindFromName(kind))
            return QStringLiteral("--ignore: \"%1\" is no kind of problem; the kinds are: %2.")
                .arg(kind, KindList());
    }
    // Catches `--ignore ,`, which passes the loop above because there is no kind to test.
    if (given.isSet(all.ignore) && line.ignore.isEmpty())
        return QStringLiteral("--ignore names no kind.");
    // Relies on the mode being set already. Terms has to return before the last test, because its
    // --format also counts as set there and csv or tbx would be refused.
    if (line.mode == CommandLine::Mode::Terms) {
        if (given.isSet(all.minFiles) && line.minFiles < 1)
            return QStringLiteral("--min-files takes a whole number of 1 or more, not \"%1\".")
                .arg(given.value(all.minFiles));
        if (given.isSet(all.termsFormat) && line.format != u"csv" && line.format != u"tbx")
            return QStringLiteral("--format takes csv or tbx, not \"%1\".").arg(line.format);
        return std::nullopt;
    }
    if (given.isSet(all.format) && line.format != u"text" && line.format != u"github"
        && line.format != u"json")
        return QStringLiteral("--format takes text, github or json, not \"%1\".").arg(line.format);
    return std::nullopt;
}

// Expects a word that IsCommand has accepted; anything that is not one of the three tested becomes
// Fill.
CommandLine::Mode ModeOf(const QString& command)
{
    if (command == kTranslate)
        return CommandLine::Mode::Translate;
    if (command == kCheck)
        return CommandLine::Mode::Check;
    if (command == kTerms)
        return CommandLine::Mode::Terms;
    return CommandLine::Mode::Fill;
}

// What is wrong with the positional arguments for the mode, as the usage error says it.
std::optional<QString> ArgumentError(const CommandLine& line)
{
    switch (line.mode) {
    case CommandLine::Mode::Translate:
        // The text must arrive as one argument, so several words need quotes: `translate Circuit
        // breaker` gives two arguments and is refused.
        if (line.arguments.size() != 1 || line.arguments.first().trimmed().isEmpty())
            return QStringLiteral("translate takes one TEXT.");
        break;
    case CommandLine::Mode::Check:
        if (line.arguments.isEmpty())
            return QStringLiteral("check takes at least one PATH.");
        break;
    case CommandLine::Mode::Fill:
        // An undo works from the journal and not from a folder, so it may come without one.
        if (line.arguments.size() != 1 && !(line.undo && line.arguments.isEmpty()))
            return QStringLiteral("fill takes one FOLDER.");
        break;
    case CommandLine::Mode::Terms:
        if (line.fromCollection.trimmed().isEmpty())
            return QStringLiteral("terms takes --from-collection FOLDER.");
        if (!line.arguments.isEmpty())
            return QStringLiteral("terms takes no argument besides its options.");
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Expects the program name at index 0 and the command at index 1. Gives a complete CommandLine, or
// one of mode Usage or Help.
CommandLine ParseCommand(const QString& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandDescription(command));
    const QCommandLineOption help = parser.addHelpOption();
    const Options all;
    const QList<QCommandLineOption> options = AddCommandOptions(parser, command, all);

    QStringList args = arguments;
    // The parser skips the first argument as the program name, so that one stays. If the command
    // word stayed too, it would count as a positional argument: `fill parts` would have two and be
    // refused.
    args.removeAt(1); // the command
    // Built before parsing, because a parse error needs it as well.
    const QString usage = CommandUsage(parser, command);
    if (!parser.parse(args))
        return Usage(parser.errorText(), usage);
    // A request for help wins over bad values and missing arguments, which are judged further
    // down, but not over an option the parser does not know, as that has already returned.
    if (parser.isSet(help))
        return Text(CommandLine::Mode::Help, usage);

    const Given given(parser, options);
    CommandLine line = ReadOptions(given, all);
    // Has to come before the two checks, which both choose their rules by the mode.
    line.mode = ModeOf(command);
    if (const std::optional<QString> error = OptionError(line, given, all))
        return Usage(*error, usage);
    if (const std::optional<QString> error = ArgumentError(line))
        return Usage(*error, usage);
    return line;
}

} // namespace

// A command word counts only as the first argument, the same test that ParseCommandLine makes. A
// file named `check` can still be opened as `./check`.
bool WantsConsole(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return false;
    const QString first = arguments.at(1);
    if (IsCommand(first))
        return true;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")
            || argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return true;
    }
    return false;
}

// Tries the command first, because the parser below knows no command options and would take the
// command word for a path.
CommandLine ParseCommandLine(const QStringList& arguments)
{
    if (arguments.size() >= 2) {
        const QString first = arguments.at(1);
        if (IsCommand(first))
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
    // parse gives false for an option it does not know but still collects the positional
    // arguments, so its result is left unused.
    parser.parse(arguments);
    if (parser.isSet(help))
        return Text(CommandLine::Mode::Help, parser.helpText());
    if (parser.isSet(version))
        return Text(CommandLine::Mode::Version, Version());
    // The mode keeps its default, Window.
    CommandLine line;
    // Options that follow a path arrive as positional arguments because of the mode set above, so
    // whatever starts with a dash is dropped: `a.elmt --foo b.elmt` leaves the two files. A file
    // whose name starts with a dash has to be given as `./-name`.
    for (const QString& argument : parser.positionalArguments()) {
        if (!argument.startsWith(QLatin1Char('-')))
            line.arguments.append(argument);
    }
    return line;
}
