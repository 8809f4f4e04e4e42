#include "cli/check_command.h"

#include "core/ini_file.h"
#include "domain/qet/collection_scan.h"
#include "domain/settings/settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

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

    IniFile ini;
    if (!setup.iniPath.isEmpty()) {
        if (const Result<void> loaded = ini.load(setup.iniPath); !loaded) {
            err << "wordloom: " << loaded.failure().detail << '\n';
            return finish(kExitUsage);
        }
    }
    const auto badSetting = [&](const Failure& failure) {
        err << "wordloom: " << setup.iniPath << ": " << failure.detail << '\n';
        return finish(kExitUsage);
    };
    qet::QetVersion version = qet::QetVersion::Current;
    if (!line.qet.isEmpty()) {
        version = qet::QetVersionFromName(line.qet).value_or(qet::QetVersion::Current);
    } else {
        const Result<qet::QetVersion> setting = ReadQetVersion(ini);
        if (!setting.ok())
            return badSetting(setting.failure());
        version = setting.value();
    }
    // The option adds to the setting: a collection's CI leaves out what its maintainers chose.
    const Result<QList<qet::ProblemKind>> setting = ReadIgnoredKinds(ini);
    if (!setting.ok())
        return badSetting(setting.failure());
    QList<qet::ProblemKind> ignored = setting.value();
    for (const QString& name : line.ignore) {
        const std::optional<qet::ProblemKind> kind = qet::KindFromName(name);
        if (kind && !ignored.contains(*kind))
            ignored.append(*kind);
    }
    const Format format = line.format == u"github" ? Format::GitHub
        : line.format == u"json"                   ? Format::Json
                                                   : Format::Text;

    qet::ScanOptions options;
    options.elements = line.elements;
    options.languages = line.to.isEmpty() ? setup.listCodes : line.to;
    options.qet = version;
    const qet::ScanResult scan = qet::ScanCollection(line.arguments, options);

    int problems = 0;
    int missing = 0;
    int unreadable = 0;
    for (const qet::ScanSkip& skipped : scan.skipped)
        err << skipped.path << ": skipped: " << skipped.reason << '\n';
    int left = 0;
    const bool missingIgnored = ignored.contains(qet::ProblemKind::MissingLanguages);
    for (const qet::ScannedFile& file : scan.files) {
        for (const qet::Problem& problem : file.problems) {
            if (ignored.contains(problem.kind)) {
                ++left;
                continue;
            }
            const bool counts = problem.kind != qet::ProblemKind::MissingLanguages || line.strict;
            const QString kind = qet::KindName(problem.kind);
            switch (format) {
            case Format::Text:
                out << file.path << ':' << problem.line << ": " << kind << ": " << problem.detail
                    << '\n';
                break;
            case Format::GitHub:
                out << "::" << Level(problem, counts) << " file=" << GitHubFile(file.path)
                    << ",line=" << problem.line << "::" << GitHubData(kind + ": " + problem.detail)
                    << '\n';
                break;
            case Format::Json:
                out << "{\"path\":" << JsonString(file.path) << ",\"line\":" << problem.line
                    << ",\"kind\":" << JsonString(kind)
                    << ",\"severity\":" << JsonString(Level(problem, counts))
                    << ",\"code\":" << JsonString(problem.code)
                    << ",\"detail\":" << JsonString(problem.detail) << "}\n";
                break;
            }
            if (counts)
                ++problems;
        }
        if (!missingIgnored)
            missing += int(file.missing.size());
        // A file that only a character XML cannot carry kept from being read has its problem.
        if (file.failure && file.problems.isEmpty()) {
            if (format == Format::GitHub)
                out << "::error file=" << GitHubFile(file.path)
                    << "::" << GitHubData(file.failure->detail) << '\n';
            else
                err << file.failure->detail << '\n';
            ++unreadable;
        }
    }
    // JSON lines stay objects only; the summary goes beside them.
    QTextStream& summary = format == Format::Json ? err : out;
    summary << Plural(scan.files.size(), "file", "files") << ", "
            << Plural(problems, "problem", "problems") << ", "
            << Plural(missing, "missing name", "missing names");
    if (unreadable > 0)
        summary << ", " << unreadable << " unreadable";
    if (left > 0)
        summary << ", " << left << " ignored";
    summary << '\n';

    if (unreadable > 0)
        return finish(kExitUsage);
    if (problems > 0)
        return finish(kExitSomeFailed);
    return finish(kExitOk);
}
