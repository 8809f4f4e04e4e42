/*
 * Turns a folder into a terms list: the settings give the memory path, CollectFolderTerms does the
 * scan, and the list goes to `out` as CSV or TBX. Warnings, skipped entries and a closing count go
 * to `err`, so `out` can be redirected to a file. The mode and folder checks come before the scan,
 * so a usage error found there leaves `out` empty.
 */
#include "cli/terms_command.h"

#include "core/ini_file.h"
#include "domain/memory/memory_opening.h"
#include "domain/terms/terms_from_collection.h"
#include "domain/terms/terms_writer.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// The files and links the list could not take into account.
int ReportScan(const qet::ScanResult& scan, QTextStream& err)
{
    for (const qet::ScanSkip& skipped : scan.skipped)
        err << skipped.path << ": skipped: " << skipped.reason << '\n';
    // Skipped entries are reported but not counted; this count alone later decides between the two
    // exit statuses of a finished run.
    int unreadable = 0;
    for (const qet::ScannedFile& file : scan.files) {
        if (file.failure) {
            err << file.failure->detail << '\n';
            ++unreadable;
        }
    }
    return unreadable;
}

} // namespace

int RunTerms(const CommandLine& line, const TermsSetup& setup, QTextStream& out, QTextStream& err)
{
    // Every return of RunTerms passes through here, so both streams are flushed before the caller
    // gets the status.
    const auto finish = [&](int status) {
        out.flush();
        err.flush();
        return status;
    };
    if (line.mode != CommandLine::Mode::Terms) {
        err << "wordloom: not a terms command.\n";
        return finish(kExitUsage);
    }
    const QString folder = line.fromCollection;
    // isDir() is false for a missing path and for a plain file alike; exists() then picks the
    // message.
    if (!QFileInfo(folder).isDir()) {
        err << "wordloom: " << folder
            << (QFileInfo::exists(folder) ? ": not a folder\n" : ": no such folder\n");
        return finish(kExitUsage);
    }
    TermsRequest request;
    request.folder = folder;
    request.elements = line.elements;
    request.options.from = line.from.isEmpty() ? QStringLiteral("en") : line.from;
    request.options.minFiles = line.minFiles;
    request.memoryPath = setup.memoryPath;
    const TermsRun run = CollectFolderTerms(request);
    for (const QString& warning : run.warnings)
        err << "wordloom: " << warning << '\n';
    const int unreadable = ReportScan(run.scan, err);

    // Any format other than tbx, an empty one included, gives CSV.
    const TermsFormat format = line.format == u"tbx" ? TermsFormat::Tbx : TermsFormat::Csv;
    out << QString::fromUtf8(TermsBytes(run.terms, format));
    int conflicts = 0;
    for (const CollectedTerm& term : run.terms.terms)
        conflicts += term.conflicts() ? 1 : 0;
    const qsizetype count = run.terms.terms.size();
    // The file count includes the unreadable ones: five files with two failures read "from 5
    // files; 2 files could not be read".
    err << count << (count == 1 ? " term" : " terms") << " from " << run.scan.files.size()
        << (run.scan.files.size() == 1 ? " file" : " files");
    if (conflicts > 0)
        err << "; " << conflicts << (conflicts == 1 ? " has" : " have")
            << " names that differ, for you to decide";
    if (unreadable > 0)
        err << "; " << unreadable << (unreadable == 1 ? " file" : " files") << " could not be read";
    err << '\n';
    return finish(unreadable > 0 ? kExitUsage : kExitOk);
}

int RunTermsCommand(
    const CommandLine& line, const ProgramFiles& files, QTextStream& out, QTextStream& err)
{
    IniFile ini;
    if (const Result<void> loaded = ini.load(files.settings); !loaded) {
        err << "wordloom: " << loaded.failure().detail << Qt::endl;
        return kExitUsage;
    }
    return RunTerms(line, { MemoryPath(files, ini) }, out, err);
}
