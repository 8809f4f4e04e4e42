/*
 * Runs the check command: it scans the given paths, prints the problems found to `out` and sends
 * skipped paths and unreadable files to `err`. One pass over the scan result both prints and
 * counts, and the three counts then make up the summary line and decide the exit status.
 */
#include "app/check_command.h"

#include "qet/collection_scan.h"

int RunCheck(
    const CommandLine& line, const QStringList& listCodes, QTextStream& out, QTextStream& err)
{
    if (line.mode != CommandLine::Mode::Check || line.arguments.isEmpty()) {
        err << "wordloom: check takes at least one PATH.\n";
        return kExitUsage;
    }
    qet::ScanOptions options;
    options.elements = line.elements;
    options.languages = line.to.isEmpty() ? listCodes : line.to;
    const qet::ScanResult scan = qet::ScanCollection(line.arguments, options);

    int problems = 0;
    int missing = 0;
    int unreadable = 0;
    for (const qet::ScanSkip& skipped : scan.skipped)
        err << skipped.path << ": skipped: " << skipped.reason << '\n';
    for (const qet::ScannedFile& file : scan.files) {
        for (const qet::Problem& problem : file.problems) {
            out << file.path << ':' << problem.line << ": " << qet::KindName(problem.kind) << ": "
                << problem.detail << '\n';
            // A missing-languages problem gets its line but is not counted here; its names are
            // counted in `missing`. A single file whose only lack is three names ends as "1 file,
            // 0 problems, 3 missing names".
            if (problem.kind != qet::ProblemKind::MissingLanguages)
                ++problems;
        }
        missing += int(file.missing.size());
        // A file that only a character XML cannot carry kept from being read has its problem.
        if (file.failure && file.problems.isEmpty()) {
            err << file.failure->detail << '\n';
            ++unreadable;
        }
    }
    out << scan.files.size() << (scan.files.size() == 1 ? " file, " : " files, ") << problems
        << (problems == 1 ? " problem, " : " problems, ") << missing
        << (missing == 1 ? " missing name" : " missing names");
    if (unreadable > 0)
        out << ", " << unreadable << " unreadable";
    out << '\n';
    out.flush();
    err.flush();

    // Unreadable files outrank problems, so a run with both gives kExitUsage. Skipped paths change
    // neither the counts nor the status.
    if (unreadable > 0)
        return kExitUsage;
    if (problems > 0 || (line.strict && missing > 0))
        return kExitSomeFailed;
    return kExitOk;
}
