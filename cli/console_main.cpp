/*
 * Runs the program without a window: it parses the arguments, prints help, version or a usage
 * error itself, and hands a command to its runner, whose result becomes the exit status. The fill
 * needs the most preparation, as settings, keep list, terms and a way to make services are
 * gathered into one FillSetup first. A flag set by the signal handlers reaches that run through a
 * pointer.
 */
#include "cli/console_main.h"

#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/fill_command.h"
#include "cli/terms_command.h"
#include "cli/translate_command.h"
#include "core/ini_file.h"
#include "core/program_files.h"
#include "domain/languages/language_list.h"
#include "domain/memory/memory_opening.h"
#include "domain/services/service_factory.h"
#include "domain/settings/keep_list.h"
#include "domain/terms/terms_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// At namespace scope because a signal handler is passed nothing but the signal number. Nothing
// here sets it back to false, so it serves one run per process.
std::atomic_bool interrupted { false };

// Ctrl+C ends a fill before it writes; what came back is already in the memory.
void OnInterrupt(int) { interrupted = true; }

// A list that cannot be loaded gives no codes and no message; a fill without --to then ends with
// the error that there is no language to fill.
QStringList ListCodes(const QString& langPath)
{
    QStringList codes;
    const Result<LanguageList> languages = LoadLanguageFile(langPath);
    if (languages) {
        for (const Language& record : languages.value())
            codes.append(record.code);
    }
    return codes;
}

// The texts a fill leaves alone: those of [fill] keep= and of --keep.
Result<QSet<QString>> KeepList(const CommandLine& line, const IniFile& ini, const QString& iniPath)
{
    Result<QSet<QString>> keep = ReadKeepSetting(ini, iniPath);
    if (!keep.ok() || line.keep.isEmpty())
        return keep;
    const Result<QSet<QString>> more = ReadKeepFile(line.keep);
    if (!more.ok())
        return more;
    // The sets are joined, so --keep can add texts but not release those of the setting.
    return keep.value().unite(more.value());
}

int RunFillCommand(
    const CommandLine& line, const ProgramFiles& files, QTextStream& out, QTextStream& err)
{
    IniFile ini;
    if (const Result<void> loaded = ini.load(files.settings); !loaded) {
        err << "wordloom: " << loaded.failure().detail << Qt::endl;
        return kExitUsage;
    }
    ServiceSettings settings = ReadServiceSettings(ini);
    // 0 means that --jobs was not given, and the value from the settings stays.
    if (line.jobs > 0)
        settings.jobs = line.jobs;
    // The factory below captures this pointer by value, so the session lives as long as a copy of
    // the factory does.
    auto session = std::make_shared<HttpSession>();

    FillSetup setup;
    setup.listCodes = ListCodes(files.languageList);
    // An empty path tells the fill to work without a memory.
    if (!line.noMemory)
        setup.memoryPath = MemoryPath(files, ini);
    setup.journalFolder = files.fillJournal;
    const Result<QSet<QString>> keep = KeepList(line, ini, files.settings);
    if (!keep.ok()) {
        err << "wordloom: " << keep.failure().detail << Qt::endl;
        return kExitUsage;
    }
    setup.keep = keep.value();
    // --terms takes the place of the setting, which then need not be readable.
    if (line.terms.isEmpty()) {
        const Result<std::shared_ptr<const TermsFile>> terms = ReadChosenTerms(ini, files.settings);
        if (!terms.ok()) {
            err << "wordloom: " << terms.failure().detail << Qt::endl;
            return kExitUsage;
        }
        setup.terms = terms.value();
    }
    setup.makeService = [settings, session](
                            const QString& name) { return MakeService(settings, name, *session); };
    setup.serviceName = settings.name;
    // Asks about stderr, where the progress goes, so the bar stays when stdout is redirected to a
    // file.
    setup.terminal = isatty(STDERR_FILENO) == 1;
    setup.cancel = &interrupted;
    // Installed after the preparation, so that an interrupt before this point still has its usual
    // effect; from here on it only sets the flag.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    return RunFill(line, setup, out, err);
}

} // namespace

int ConsoleMain(int argc, char* argv[])
{
    // Must exist before QCoreApplication::arguments is called below.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wordloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORDLOOM_VERSION));

    // Both streams buffer their text and write out the rest when they are destroyed on return.
    QTextStream out(stdout);
    QTextStream err(stderr);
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
        return RunCheck(line, { ListCodes(files.languageList), files.settings }, out, err);
    case CommandLine::Mode::Fill:
        return RunFillCommand(line, files, out, err);
    case CommandLine::Mode::Terms:
        return RunTermsCommand(line, files, out, err);
    // There is no window to open from here, so arguments that ask for one end as a usage error.
    case CommandLine::Mode::Window:
        break;
    }
    return kExitUsage;
}
