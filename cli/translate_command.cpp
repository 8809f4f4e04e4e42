/*
 * Translates one text into several languages from the command line. The settings, the request, the
 * terms and the memory are prepared in that order, and a failure in any of the first three ends
 * the command with the usage status before a service is made. RunText then gets the request, the
 * memory if one opened, and a callback that makes the service. Its answers become lines on `out`
 * and reasons on `err`, and the worst kind of failure among them sets the exit status.
 */
#include "cli/translate_command.h"

#include "core/ini_file.h"
#include "core/platform.h"
#include "core/text.h"
#include "domain/languages/language_list.h"
#include "domain/memory/memory_opening.h"
#include "domain/memory/translation_memory.h"
#include "domain/runs/run_engine.h"
#include "domain/services/failure_text.h"
#include "domain/services/service_factory.h"
#include "domain/terms/terms_file.h"

#include <QTextStream>

namespace {

// These kinds give the exit status for a refusal, which PrintAnswers ranks above that of other
// failures.
bool StopsWithRefusal(Failure::Kind kind)
{
    return kind == Failure::Kind::Refused || kind == Failure::Kind::Quota
        || kind == Failure::Kind::BadKey;
}

// --from, or the language the window would preselect.
QString SourceCode(const CommandLine& line, const LanguageList& languages)
{
    if (!line.from.isEmpty())
        return line.from;
    const QString user = UserLanguageCode();
    // Stays empty when the list lacks the user's language, which RequestOf turns into an error
    // asking for --from. If a code is listed twice, the later record wins.
    QString found;
    for (const Language& record : languages) {
        if (record.code == user)
            found = record.code;
    }
    return found;
}

// The text, its source and its targets, from the command and, where it names none, the list;
// a failure's detail is the message.
Result<TextRequest> RequestOf(const CommandLine& line, const ProgramFiles& files)
{
    LanguageList languages;
    // The list is read if either side is missing, so with both --from and --to given an unreadable
    // list does not stop the command.
    if (line.to.isEmpty() || line.from.isEmpty()) {
        const Result<LanguageList> read = LoadLanguageFile(files.languageList);
        if (!read)
            return Failure::of(read.failure().kind,
                files.languageList + QStringLiteral(": ") + FailureMessage(read.failure()));
        languages = read.value();
    }
    TextRequest request;
    request.sourceCode = SourceCode(line, languages);
    if (request.sourceCode.isEmpty())
        return Failure::of(
            Failure::Kind::Invalid, QStringLiteral("no source language: give it with --from"));
    // value(0) gives an empty string when there is no argument, where an index would be out of
    // range.
    request.text = TrimControl(line.arguments.value(0));
    request.targets = line.to;
    if (line.to.isEmpty()) {
        for (const Language& record : std::as_const(languages))
            request.targets.append(record.code);
    }
    request.ignoreMemory = line.noMemory;
    return request;
}

void PrintWarnings(const QStringList& warnings, QTextStream& err)
{
    for (const QString& warning : warnings)
        err << "wordloom: " << warning << Qt::endl;
}

// One line per target on `out`, each failure's reason on `err`; gives the exit status.
int PrintAnswers(const TextPlan& plan, QTextStream& out, QTextStream& err)
{
    bool failed = false;
    bool refused = false;
    for (const TargetAnswer& answer : plan.answers) {
        // A target without text still gets its line, with nothing after the tab, so the lines on
        // `out` match the answers one to one.
        const bool answered = HasText(answer);
        out << answer.target << '\t' << (answered ? answer.text : QString()) << '\n';
        if (answered)
            continue;
        // An answer with neither text nor a failure counts as cancelled, so it still gets a reason
        // and a failing status.
        const Failure failure = answer.failure.value_or(Failure::of(Failure::Kind::Cancelled));
        failed = true;
        refused = refused || StopsWithRefusal(failure.kind);
        err << answer.target << ": " << FailureMessage(failure) << Qt::endl;
    }
    out.flush();
    // One refusal outweighs the rest: three answered targets and one over quota give kExitRefused,
    // while three answered and one cancelled give kExitSomeFailed.
    return refused ? kExitRefused : failed ? kExitSomeFailed : kExitOk;
}

} // namespace

int RunTranslate(
    const CommandLine& line, const QString& programDir, QTextStream& out, QTextStream& err)
{
    return RunTranslate(line, PortableProgramFiles(programDir), out, err);
}

int RunTranslate(
    const CommandLine& line, const ProgramFiles& files, QTextStream& out, QTextStream& err)
{
    IniFile ini;
    if (const Result<void> loaded = ini.load(files.settings); !loaded) {
        err << "wordloom: " << FailureMessage(loaded.failure()) << Qt::endl;
        return kExitUsage;
    }
    const Result<TextRequest> request = RequestOf(line, files);
    if (!request) {
        err << "wordloom: " << request.failure().detail << Qt::endl;
        return kExitUsage;
    }

    TextRequest asked = request.value();
    const Result<std::shared_ptr<const TermsFile>> terms
        = ReadChosenTerms(ini, files.settings, line.terms);
    if (!terms) {
        err << "wordloom: " << terms.failure().detail << Qt::endl;
        return kExitUsage;
    }
    if (const std::shared_ptr<const TermsFile>& file = terms.value()) {
        PrintWarnings(file->warnings, err);
        // This pointer shares ownership of the whole TermsFile but points at its `terms` member,
        // so the list stays alive as long as the request holds it, without a copy.
        asked.terms = std::shared_ptr<const TermList>(file, &file->terms);
    }

    TranslationMemory memory;
    // Null means the run goes on without a memory, either because --no-memory was given or because
    // it did not open; the warnings of a failed opening are still printed.
    TranslationMemory* used = nullptr;
    if (!line.noMemory) {
        const MemoryOpening opening = OpenMemory(memory, MemoryPath(files, ini));
        used = opening.opened ? &memory : nullptr;
        PrintWarnings(opening.warnings, err);
    }
    // The callback below captures the session and the settings by reference, so both are declared
    // ahead of the run and outlive it.
    HttpSession session;
    const ServiceSettings settings = ReadServiceSettings(ini);
    const TextRunResult result
        = RunText(asked, used, [&] { return MakeService(settings, line.service, session); });
    // Taken after the run, so warnings the memory gathered during it are printed too.
    if (used)
        PrintWarnings(memory.takeWarnings(), err);
    if (result.noService) {
        err << "wordloom: " << result.noService->detail << Qt::endl;
        // A bad key counts as a refusal; any other reason for having no service is a usage error.
        return result.noService->kind == Failure::Kind::BadKey ? kExitRefused : kExitUsage;
    }
    return PrintAnswers(result.plan, out, err);
}
