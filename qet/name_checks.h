#pragma once

#include "qet/names_file.h"

#include <QList>
#include <QString>
#include <QStringList>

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
// "sort prefix in name".
QString KindName(ProblemKind kind);

struct CheckOptions {
    QStringList languages; // the list's codes; those the names lack are reported
    QString sourceCode; // the language the source text is in
    QString sourceText; // a new name equal to it, in another language, is reported
    bool existingEqualsEnglish = false; // also report names in the file that copy English
    QString sortPrefix; // the folder's, such as "10_"; a new name that begins with it is reported
    int blockLine = 0; // line given for missing languages
};

// Every character is one that XML 1.0 can carry.
bool IsXmlSafe(const QString& text);

// QElectroTech keeps a name only for a code of 2 characters, or of 5 with '_' third.
bool QetKeepsCode(const QString& code);

// The code names a language (and region) that QElectroTech can match: lower-case language,
// upper-case region, both known to QLocale.
bool CodeNamesLanguage(const QString& code);

QList<Problem> CheckNames(const QList<Name>& names, const CheckOptions& options = {});

bool HasRefusal(const QList<Problem>& problems);

} // namespace qet
