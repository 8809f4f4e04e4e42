#include "cli/check_command.h"

#include "core/ini_file.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/name_consistency.h"
#include "domain/settings/keep_list.h"
#include "domain/settings/settings.h"
#include "domain/terms/terms_file.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <optional>

namespace {

enum class Format { Text, GitHub, Json };

// How a problem counts: error (QElectroTech cannot read it, or nothing may be written), warning
// (a problem), notice (reported, but the check passes with it).
QString Level(const qet::Problem& problem, bool counts)
{
    if (problem.severity == qet::Severity::Refused)
        return QStringLiteral("error");
    return counts ? QStringLiteral("warning") : QStringLiteral("notice");
}

// A workflow command's message: line breaks and '%' would end or garble it.
QString GitHubData(QString text)
{
    return text.replace(u'%', QStringLiteral("%25"))
        .replace(u'\r', QStringLiteral("%0D"))
        .replace(u'\n', QStringLiteral("%0A"));
}

// A workflow command's file: as the repository names it ("./a" is "a"), with no ',' or ':',
// which part the properties.
QString GitHubFile(const QString& path)
{
    return GitHubData(QDir::cleanPath(path))
        .replace(u':', QStringLiteral("%3A"))
        .replace(u',', QStringLiteral("%2C"));
}

QString JsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString Plural(qsizetype count, const char* one, const char* many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}

// What decides how the check reads and reports.
struct CheckRules {
    qet::QetVersion version = qet::QetVersion::Current;
    QList<qet::ProblemKind> ignored;
    Format format = Format::Text;
    QSet<QString> keep; // [fill] keep=: texts the same in every language
    std::shared_ptr<const TermsFile> terms; // --terms or [terms] file=; null for none
};

// The rules of the options and of wordloom.ini; nothing, with the reason on `err`, when the file
// or one of its settings cannot be read.
std::optional<CheckRules> ReadRules(
    const CommandLine& line, const CheckSetup& setup, QTextStream& err)
{
    IniFile ini;
    if (!setup.iniPath.isEmpty()) {
        if (const Result<void> loaded = ini.load(setup.iniPath); !loaded) {
            err << "wordloom: " << loaded.failure().detail << '\n';
            return std::nullopt;
        }
    }
    const auto badSetting = [&](const Failure& failure) {
        err << "wordloom: " << setup.iniPath << ": " << failure.detail << '\n';
        return std::nullopt;
    };
    CheckRules rules;
    if (!line.qet.isEmpty()) {
        rules.version = qet::QetVersionFromName(line.qet).value_or(qet::QetVersion::Current);
    } else {
        const Result<qet::QetVersion> setting = ReadQetVersion(ini);
        if (!setting.ok())
            return badSetting(setting.failure());
        rules.version = setting.value();
    }
    // The option adds to the setting: a collection's CI leaves out what its maintainers chose.
    const Result<QList<qet::ProblemKind>> setting = ReadIgnoredKinds(ini);
    if (!setting.ok())
        return badSetting(setting.failure());
    rules.ignored = setting.value();
    for (const QString& name : line.ignore) {
        const std::optional<qet::ProblemKind> kind = qet::KindFromName(name);
        if (kind && !rules.ignored.contains(*kind))
            rules.ignored.append(*kind);
    }
    const Result<QSet<QString>> keep = ReadKeepSetting(ini, setup.iniPath);
    if (!keep.ok()) {
        err << "wordloom: " << keep.failure().detail << '\n';
        return std::nullopt;
    }
    rules.keep = keep.value();
    const Result<std::shared_ptr<const TermsFile>> terms
        = ReadChosenTerms(ini, setup.iniPath, line.terms);
    if (!terms.ok()) {
        err << "wordloom: " << terms.failure().detail << '\n';
        return std::nullopt;
    }
    rules.terms = terms.value();
    if (rules.terms) {
        for (const QString& warning : rules.terms->warnings)
            err << "wordloom: " << warning << '\n';
        // Kept terms are the same in every language: no copies.
        rules.keep.unite(rules.terms->terms.keepKeys());
    }
    rules.format = line.format == u"github" ? Format::GitHub
        : line.format == u"json"            ? Format::Json
                                            : Format::Text;
    return rules;
}

void PrintProblem(
    QTextStream& out, Format format, const QString& path, const qet::Problem& problem, bool counts)
{
    const QString kind = qet::KindName(problem.kind);
    switch (format) {
    case Format::Text:
        out << path << ':' << problem.line << ": " << kind << ": " << problem.detail << '\n';
        break;
    case Format::GitHub:
        out << "::" << Level(problem, counts) << " file=" << GitHubFile(path)
            << ",line=" << problem.line << "::" << GitHubData(kind + ": " + problem.detail) << '\n';
        break;
    case Format::Json:
        out << "{\"path\":" << JsonString(path) << ",\"line\":" << problem.line
            << ",\"kind\":" << JsonString(kind)
            << ",\"severity\":" << JsonString(Level(problem, counts))
            << ",\"code\":" << JsonString(problem.code)
            << ",\"detail\":" << JsonString(problem.detail) << "}\n";
        break;
    }
}

// What the summary counts.
struct Tally {
    int problems = 0;
    int missing = 0;
    int unreadable = 0;
    int ignored = 0;
};

// One file's problems, and its failure where no problem says why it could not be read.
void ReportFile(const qet::ScannedFile& file, const CheckRules& rules, bool strict,
    QTextStream& out, QTextStream& err, Tally& tally)
{
    for (const qet::Problem& problem : file.problems) {
        if (rules.ignored.contains(problem.kind)) {
            ++tally.ignored;
            continue;
        }
        const bool counts = problem.kind != qet::ProblemKind::MissingLanguages || strict;
        PrintProblem(out, rules.format, file.path, problem, counts);
        if (counts)
            ++tally.problems;
    }
    if (!rules.ignored.contains(qet::ProblemKind::MissingLanguages))
        tally.missing += int(file.missing.size());
    // A file that only a character XML cannot carry kept from being read has its problem.
    if (file.failure && file.problems.isEmpty()) {
        if (rules.format == Format::GitHub)
            out << "::error file=" << GitHubFile(file.path)
                << "::" << GitHubData(file.failure->detail) << '\n';
        else
            err << file.failure->detail << '\n';
        ++tally.unreadable;
    }
}

void PrintSummary(QTextStream& summary, qsizetype files, const Tally& tally)
{
    summary << Plural(files, "file", "files") << ", "
            << Plural(tally.problems, "problem", "problems") << ", "
            << Plural(tally.missing, "missing name", "missing names");
    if (tally.unreadable > 0)
        summary << ", " << tally.unreadable << " unreadable";
    if (tally.ignored > 0)
        summary << ", " << tally.ignored << " ignored";
    summary << '\n';
}

// Each name whose form most other files do not give its source text, as a problem of its file.
void AddInconsistencies(qet::ScanResult& scan)
{
    QHash<QString, QList<qet::Problem>> byPath;
    for (const qet::Inconsistency& found :
        qet::FindInconsistencies(qet::NameUses(scan, QStringLiteral("en")))) {
        const qet::NameForm& majority = found.majority();
        const qsizetype others = majority.paths.size();
        for (qsizetype f = 1; f < found.forms.size(); ++f) {
            const qet::NameForm& form = found.forms.at(f);
            for (qsizetype i = 0; i < form.paths.size(); ++i)
                byPath[form.paths.at(i)].append({ qet::ProblemKind::Inconsistent,
                    qet::Severity::Warning, found.lang, form.lines.at(i),
                    QStringLiteral("%1 \"%2\" for \"%3\"; %4 %5 \"%6\"")
                        .arg(found.lang, form.text, found.source,
                            Plural(others, "other file", "other files"),
                            QLatin1String(others == 1 ? "has" : "have"), majority.text) });
        }
    }
    for (qet::ScannedFile& file : scan.files)
        file.problems += byPath.value(file.path);
}

} // namespace

int RunCheck(const CommandLine& line, const CheckSetup& setup, QTextStream& out, QTextStream& err)
{
    const auto finish = [&](int status) {
        out.flush();
        err.flush();
        return status;
    };
    if (line.mode != CommandLine::Mode::Check || line.arguments.isEmpty()) {
        err << "wordloom: check takes at least one PATH.\n";
        return finish(kExitUsage);
    }
    const std::optional<CheckRules> rules = ReadRules(line, setup, err);
    if (!rules)
        return finish(kExitUsage);

    qet::ScanOptions options;
    options.elements = line.elements;
    options.languages = line.to.isEmpty() ? setup.listCodes : line.to;
    options.qet = rules->version;
    options.keep = rules->keep;
    if (rules->terms)
        options.terms = std::shared_ptr<const TermList>(rules->terms, &rules->terms->terms);
    qet::ScanResult scan = qet::ScanCollection(line.arguments, options);
    AddInconsistencies(scan);

    for (const qet::ScanSkip& skipped : scan.skipped)
        err << skipped.path << ": skipped: " << skipped.reason << '\n';
    Tally tally;
    for (const qet::ScannedFile& file : scan.files)
        ReportFile(file, *rules, line.strict, out, err, tally);
    // JSON lines stay objects only; the summary goes beside them.
    PrintSummary(rules->format == Format::Json ? err : out, scan.files.size(), tally);

    if (tally.unreadable > 0)
        return finish(kExitUsage);
    if (tally.problems > 0)
        return finish(kExitSomeFailed);
    return finish(kExitOk);
}
