#pragma once

#include "domain/qet/names_file.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TermList;

// The checks run before a save and by the command that checks a whole collection.
namespace qet {

enum class ProblemKind {
    InvalidCode, // QElectroTech drops the code, or keeps it though it names no language
    DuplicateCode,
    NotXmlSafe,
    EqualsEnglish, // equals the English name or the source text
    BlanksAtEnds,
    MissingLanguages,
    SortPrefixInName, // a new name begins with its folder's sort prefix
    NotReadBy09, // a code of 5 characters, which QElectroTech 0.9 drops
    Inconsistent, // other files give the same source text another name in that language
    Terms, // the source holds a term whose fixed name the name does not use
};

enum class Severity {
    Refused, // nothing may be written
    Warning, // shown before the write
    Notice, // counted, not a fault of the file
};

struct Problem {
    ProblemKind kind = ProblemKind::InvalidCode;
    Severity severity = Severity::Warning;
    QString code; // the name's code; empty for missing languages
    int line = 0; // 0 for a name the file does not hold yet
    QString detail;
};

// The stable name of a kind, as the check command prints it: "invalid code", "duplicate code",
// "name not XML-safe", "name equals English", "blanks at the ends", "missing languages",
// "sort prefix in name", "code not read by QElectroTech 0.9", "inconsistent", "terms".
QString KindName(ProblemKind kind);

// Every kind, in the order of the enum.
QList<ProblemKind> AllKinds();

// The kind of a name as KindName gives it; nothing for any other text.
std::optional<ProblemKind> KindFromName(const QString& name);

// The QElectroTech whose rules the checks follow. 0.9 (Debian 12, Ubuntu 24.04) reads only
// codes of 2 characters; the versions from 2024 on also read 5 with '_' third.
enum class QetVersion { V0_9, Current };

// The version named "0.9" or "current"; nothing for any other name.
std::optional<QetVersion> QetVersionFromName(const QString& name);

struct CheckOptions {
    QStringList languages; // the list's codes; those the names lack are reported
    QString sourceCode; // the language the source text is in
    QString sourceText; // a new name equal to it, in another language, is reported
    bool existingEqualsEnglish = false; // also report names in the file that copy English
    QSet<QString> keep; // texts the same in every language, trimmed and lower-case: no copies
    QString sortPrefix; // the folder's, such as "10_"; a new name that begins with it is reported
    int blockLine = 0; // line given for missing languages
    QetVersion qet = QetVersion::Current;
    // Each name must use the fixed name of every term its source text holds; the source is
    // sourceText, or else the name in sourceCode (en when that is empty). Null: no terms.
    std::shared_ptr<const TermList> terms {};
};

// Every character is one that XML 1.0 can carry.
bool IsXmlSafe(const QString& text);

// QElectroTech keeps a name only for a code of 2 characters, or of 5 with '_' third.
bool QetKeepsCode(const QString& code);

// QElectroTech of that version reads the names of this code.
bool QetReadsCode(const QString& code, QetVersion version);

// The code names a language (and region) that QElectroTech can match: a lower-case ISO 639-1
// language, an upper-case region, both as QLocale knows them.
bool CodeNamesLanguage(const QString& code);

// What the collection meant by one of the wrong codes it is known to hold: "zh" for "zn" and
// "cn", "nb" for "no", "nl_BE" for "be", "en" for "C"; empty for any other code.
QString IntendedCode(const QString& code);

// The slot of `wanted` is filled by a file that names `codes`: by its own code, and under 0.9,
// where a regional interface language falls back to its base, by the base language too.
bool CoversLanguage(const QSet<QString>& codes, const QString& wanted, QetVersion version);

QList<Problem> CheckNames(const QList<Name>& names, const CheckOptions& options = {});

} // namespace qet
