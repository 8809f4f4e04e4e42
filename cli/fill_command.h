#pragma once

#include "cli/command_line.h"
#include "core/result.h"
#include "domain/services/translation_service.h"
#include "domain/terms/terms_file.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <atomic>
#include <functional>
#include <memory>

// What `wordloom fill` needs from the program around it.
struct FillSetup {
    QStringList listCodes; // the languages of wordloom.lang, filled where --to names none
    QString memoryPath; // the translation memory; empty: none
    QString journalFolder; // where each fill keeps the old bytes for --undo
    QSet<QString> keep; // texts left alone: [fill] keep= or --keep, as KeepKey gives them
    // The terms of [terms] file=; --terms FILE, read by the fill, takes its place. May be null.
    std::shared_ptr<const TermsFile> terms;
    // The service --service names (empty: the one the settings name); asked for only when
    // something is left for it after the memory. A failure says why there is none.
    std::function<Result<std::unique_ptr<TranslationService>>(const QString& name)> makeService;
    QString serviceName; // the one the settings name, for what a dry run would send
    bool terminal = false; // stderr is a terminal: progress as a bar, not as lines
    const std::atomic_bool* cancel = nullptr;
};

// `wordloom fill [--service NAME] [--from CODE] [--to CODES] [--elements] [--dry-run]
// [--report FILE.csv] [--keep FILE] [--terms FILE] [--no-memory] [--fix-codes] [--unify]
// FOLDER` and `wordloom fill --undo`.
// Gives the exit status: 0 everything filled, 1 some names not filled or codes not renamed, 2 a
// usage error or something that cannot be read, 3 the service refused or the key was bad.
int RunFill(const CommandLine& line, const FillSetup& setup, QTextStream& out, QTextStream& err);
