#include "cli/translate_command.h"

#include "core/ini_file.h"
#include "core/platform.h"
#include "core/text.h"
#include "domain/languages/language_list.h"
#include "domain/memory/memory_lookup.h"
#include "domain/services/failure_text.h"
#include "domain/services/service_factory.h"

#include <QDir>
#include <QTextStream>

namespace {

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
    QString found;
    for (const Language& record : languages) {
        if (record.code == user)
            found = record.code;
    }
    return found;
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

    LanguageList languages;
    if (line.to.isEmpty() || line.from.isEmpty()) {
        const Result<LanguageList> read = LoadLanguageFile(files.languageList);
        if (!read) {
            err << "wordloom: " << files.languageList << ": " << FailureMessage(read.failure())
                << Qt::endl;
            return kExitUsage;
        }
        languages = read.value();
    }

    TranslationJob job;
    job.sourceCode = SourceCode(line, languages);
    if (job.sourceCode.isEmpty()) {
        err << "wordloom: no source language: give it with --from" << Qt::endl;
        return kExitUsage;
    }
    job.texts = QStringList { TrimControl(line.arguments.value(0)) };
    if (!line.to.isEmpty()) {
        job.targets = line.to;
    } else {
        for (const Language& record : std::as_const(languages))
            job.targets.append(record.code);
    }

    HttpSession session;
    const ServiceSettings settings = ReadServiceSettings(ini);
    Result<std::unique_ptr<TranslationService>> made = MakeService(settings, line.service, session);
    if (!made) {
        err << "wordloom: " << made.failure().detail << Qt::endl;
        return made.failure().kind == Failure::Kind::BadKey ? kExitRefused : kExitUsage;
    }
    TranslationService& service = *made.value();

    TranslationMemory memory;
    TranslationMemory* usedMemory = nullptr;
    if (!line.noMemory) {
        const QString path
            = MemoryFile(files, ini.value(QStringLiteral("memory"), QStringLiteral("file")));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (memory.open(path))
            usedMemory = &memory;
        for (const QString& warning : memory.takeWarnings())
            err << "wordloom: " << warning << Qt::endl;
    }

    const MemoryPlan plan = PlanWithMemory(usedMemory, job, line.noMemory);
    QList<Result<QString>> rows;
    for (const auto& hit : plan.hits) {
        if (hit)
            rows.append(hit->translation);
        else
            rows.append(Failure::of(Failure::Kind::Cancelled));
    }

    if (!plan.ask.targets.isEmpty()) {
        TranslationProgress progress;
        // Stored as each answer comes, so an interrupted run is not asked again.
        progress.finished = [&](const TargetResult& result) {
            if (usedMemory)
                usedMemory->storeMany(ServiceEntries(plan.ask, result, service.name()));
        };
        const QList<TargetResult> results = service.translate(plan.ask, progress);
        for (const TargetResult& result : results) {
            if (result.target < 0 || result.target >= plan.askedTarget.size())
                continue;
            Result<QString>& row = rows[plan.askedTarget.at(result.target)];
            if (result.texts && !result.texts.value().isEmpty())
                row = result.texts.value().first();
            else if (!result.texts)
                row = result.texts.failure();
            else
                row = Failure::of(Failure::Kind::BadAnswer);
        }
        if (usedMemory) {
            for (const QString& warning : memory.takeWarnings())
                err << "wordloom: " << warning << Qt::endl;
        }
    }

    bool failed = false;
    bool refused = false;
    for (int i = 0; i < job.targets.size(); ++i) {
        const Result<QString>& row = rows.at(i);
        out << job.targets.at(i) << '\t' << (row ? row.value() : QString()) << '\n';
        if (!row) {
            failed = true;
            refused = refused || StopsWithRefusal(row.failure().kind);
            err << job.targets.at(i) << ": " << FailureMessage(row.failure()) << Qt::endl;
        }
    }
    out.flush();
    return refused ? kExitRefused : failed ? kExitSomeFailed : kExitOk;
}
