/*
 * Checks the names of one file, each a language code with a text, and describes what is wrong as a
 * list of problems. CheckNames first gathers what single names are compared with (the English
 * text, the source text and the set of codes), then runs the per-name checks in file order, then
 * the terms check and last the one notice for missing languages. The checks share no state beyond
 * the problem list and the map of codes seen so far, and they change no name. The code rules
 * further down (QetKeepsCode, QetReadsCode, CodeNamesLanguage, CoversLanguage) build on one
 * another and also serve callers outside.
 */
#include "domain/qet/name_checks.h"

#include "domain/qet/names_merge.h"
#include "domain/qet/sort_prefix.h"
#include "domain/terms/term_checks.h"
#include "domain/terms/term_list.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

namespace {

// The character ranges of XML 1.0: tab, line feed and carriage return are the only controls
// allowed below 0x20, and the surrogates, U+FFFE and U+FFFF are left out. It expects a whole code
// point, so UTF-16 pairs must be joined before the call.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Compares with the ASCII ranges, so an accented or non-Latin letter fails even when Unicode calls
// it upper or lower case. Empty text fails too, which keeps an empty region from passing.
bool AllAsciiLetters(QStringView text, bool upper)
{
    for (const QChar c : text) {
        if (upper ? (c < u'A' || c > u'Z') : (c < u'a' || c > u'z'))
            return false;
    }
    return !text.isEmpty();
}

// The underscore belongs to the prefix, so "en" and "en_GB" match but a longer code that merely
// starts with "en" does not.
bool IsEnglish(const QString& code) { return code == u"en" || code.startsWith(u"en_"); }

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

// Takes code and line from the name, so the problem points at its place in the file.
// MissingLanguages builds its problem by hand because no name stands behind it.
void Add(QList<qet::Problem>& problems, qet::ProblemKind kind, qet::Severity severity,
    const qet::Name& name, const QString& detail)
{
    problems.append({ kind, severity, name.code, name.line, detail });
}

// Why QElectroTech cannot use the code as a language, with the code meant where it is known;
// nothing when it can.
std::optional<QString> InvalidCodeDetail(const QString& code)
{
    // The order of the tests decides the message. "C" has one character and stops at the first
    // test, with "en" proposed; "zn" has a length that is kept, so it reaches the last test and is
    // said to name no language, with "zh" proposed.
    const QString intended = qet::IntendedCode(code);
    const QString proposal = intended.isEmpty()
        ? QString()
        : QCoreApplication::translate("QetText", "; did you mean %1?").arg(Quoted(intended));
    if (!qet::QetKeepsCode(code))
        return QCoreApplication::translate("QetText",
                   "QElectroTech drops the code %1: it takes 2 characters, or 5 with "
                   "'_' third")
                   .arg(Quoted(code))
            + proposal;
    // Norwegian in ISO 639-1, but never an interface language of QElectroTech's.
    if (code == u"no")
        return QCoreApplication::translate(
                   "QetText", "%1 is Norwegian, which QElectroTech names \"nb\"")
                   .arg(Quoted(code))
            + proposal;
    // Must come before the CodeNamesLanguage test, which accepts "be" as a real ISO 639-1 code and
    // would let it through without a word.
    if (code == u"be")
        return QCoreApplication::translate("QetText",
                   "%1 is Belarusian; QElectroTech used it for Belgian Dutch, "
                   "\"nl_BE\" since 2025")
                   .arg(Quoted(code))
            + proposal;
    if (!qet::CodeNamesLanguage(code))
        return intended.isEmpty()
            ? QCoreApplication::translate("QetText",
                "the code %1 names no language; QElectroTech keeps it but never "
                "shows it")
                  .arg(Quoted(code))
            : QCoreApplication::translate("QetText", "%1 names no language").arg(Quoted(code))
                + proposal;
    return std::nullopt;
}

QString NotReadBy09Detail(const QString& code, const QSet<QString>& allCodes)
{
    // For "pt_BR" the base is "pt". Whether the file also names "pt" decides which message is
    // given, because only then is there another name to show.
    const QString base = code.left(2);
    return (allCodes.contains(base)
            ? QCoreApplication::translate("QetText",
                "QElectroTech 0.9 reads only codes of 2 characters: it shows the "
                "%1 name instead, and drops this one when it saves the file")
            : QCoreApplication::translate("QetText",
                "QElectroTech 0.9 reads only codes of 2 characters: there is no %1 "
                "name to show instead, and it drops this one when it saves the "
                "file"))
        .arg(Quoted(base));
}

void CheckXmlSafe(const qet::Name& name, QList<qet::Problem>& problems)
{
    // Text and code are both tested but give one problem at most. The detail blames the code
    // whenever the code is unsafe, even if the text is unsafe as well.
    if (qet::IsXmlSafe(name.text) && qet::IsXmlSafe(name.code))
        return;
    Add(problems, qet::ProblemKind::NotXmlSafe, qet::Severity::Refused, name,
        QCoreApplication::translate("QetText", "%1 holds a character that XML 1.0 cannot carry")
            .arg(qet::IsXmlSafe(name.code) ? QCoreApplication::translate("QetText", "the name")
                                           : QCoreApplication::translate("QetText", "the code")));
}

void CheckCode(const qet::Name& name, const QSet<QString>& allCodes, qet::QetVersion qet,
    QList<qet::Problem>& problems)
{
    // At most one problem per name: an invalid code is not also reported as unread by 0.9. With
    // the current version the second branch cannot fire, since a code that passed the first test
    // already satisfies QetKeepsCode; with 0.9 it catches valid codes such as "de_AT".
    if (const std::optional<QString> invalid = InvalidCodeDetail(name.code))
        Add(problems, qet::ProblemKind::InvalidCode, qet::Severity::Warning, name, *invalid);
    else if (!qet::QetReadsCode(name.code, qet))
        Add(problems, qet::ProblemKind::NotReadBy09, qet::Severity::Warning, name,
            NotReadBy09Detail(name.code, allCodes));
}

// `seen` holds the first name of each code.
void CheckDuplicate(
    const qet::Name& name, QHash<QString, const qet::Name*>& seen, QList<qet::Problem>& problems)
{
    // The map keeps pointers into the list being checked, so that list must stay unchanged while
    // the map is in use. A third name with the same code is compared with the first one again, not
    // with the second.
    const qet::Name* first = seen.value(name.code);
    if (!first) {
        seen.insert(name.code, &name);
        return;
    }
    Add(problems, qet::ProblemKind::DuplicateCode, qet::Severity::Warning, name,
        first->line > 0 ? QCoreApplication::translate("QetText",
            "the code %1 is also at line %2; QElectroTech "
            "uses the last one")
                              .arg(Quoted(name.code))
                              .arg(first->line)
                        : QCoreApplication::translate("QetText", "the code %1 is given twice")
                              .arg(Quoted(name.code)));
}

// A name that only copies the English name or the source text.
void CheckCopy(const qet::Name& name, const QString& englishText, const QString& sourceText,
    const qet::CheckOptions& options, QList<qet::Problem>& problems)
{
    const QString text = name.text.trimmed();
    // Names already in the file are looked at only when the option asks for it. English variants
    // are exempt from both comparisons below, so "en_GB" may equal "en", and an English name may
    // equal a source text in another language. The keep set holds lower-case texts, hence toLower
    // before the lookup.
    if ((!name.isNew && !options.existingEqualsEnglish) || IsEnglish(name.code) || text.isEmpty()
        || options.keep.contains(text.toLower()))
        return;
    // Case is ignored: with English "Motor", a German "motor" is reported. The English comparison
    // goes first, and a match there skips the source text, so a name equal to both gives one
    // problem.
    if (!englishText.isEmpty() && text.compare(englishText, Qt::CaseInsensitive) == 0)
        Add(problems, qet::ProblemKind::EqualsEnglish, qet::Severity::Warning, name,
            QCoreApplication::translate("QetText", "%1 equals the English name").arg(Quoted(text)));
    else if (!sourceText.isEmpty() && name.code != options.sourceCode
        && text.compare(sourceText, Qt::CaseInsensitive) == 0)
        Add(problems, qet::ProblemKind::EqualsEnglish, qet::Severity::Warning, name,
            QCoreApplication::translate("QetText", "%1 equals the source text").arg(Quoted(text)));
}

void CheckSortPrefix(
    const qet::Name& name, const QString& sortPrefix, QList<qet::Problem>& problems)
{
    const QString text = name.text.trimmed();
    // Only new names are tested, so prefixes already in the file raise nothing. Both values go
    // into one arg call, which fills them in a single pass; a "%2" inside the name is then not
    // taken for the placeholder.
    if (name.isNew && qet::BeginsWithSortPrefix(text, sortPrefix))
        Add(problems, qet::ProblemKind::SortPrefixInName, qet::Severity::Warning, name,
            QCoreApplication::translate("QetText", "%1 begins with the folder's sort prefix %2")
                .arg(Quoted(text), Quoted(sortPrefix)));
}

void CheckBlanks(const qet::Name& name, QList<qet::Problem>& problems)
{
    // Applies to old and new names alike. Any white space counts, including tabs and line breaks,
    // and a text of nothing but blanks is reported too, while an empty one is not.
    if (name.text.trimmed().size() != name.text.size())
        Add(problems, qet::ProblemKind::BlanksAtEnds, qet::Severity::Warning, name,
            QCoreApplication::translate("QetText", "%1 begins or ends with blanks")
                .arg(Quoted(name.text)));
}

// The languages of the options that no name covers, as one notice.
std::optional<qet::Problem> MissingLanguages(
    const QSet<QString>& allCodes, const qet::CheckOptions& options)
{
    // Keeps the order of the options and lists a repeated language once. With languages de, fr and
    // it and a file that names only de, the detail reads "2 of 3: fr, it".
    QStringList missing;
    for (const QString& code : options.languages) {
        if (!qet::CoversLanguage(allCodes, code, options.qet) && !missing.contains(code))
            missing.append(code);
    }
    if (missing.isEmpty())
        return std::nullopt;
    return qet::Problem { qet::ProblemKind::MissingLanguages, qet::Severity::Notice, QString(),
        options.blockLine,
        QStringLiteral("%1 of %2: %3")
            .arg(missing.size())
            .arg(options.languages.size())
            .arg(missing.join(QStringLiteral(", "))) };
}

// The names that leave out a term of their source, each term once per name.
void CheckTerms(
    const QList<qet::Name>& names, const qet::CheckOptions& options, QList<qet::Problem>& problems)
{
    if (!options.terms || options.terms->isEmpty())
        return;
    const QString sourceCode
        = options.sourceCode.isEmpty() ? QStringLiteral("en") : options.sourceCode;
    QString sourceText = options.sourceText.trimmed();
    // A source text given by the caller wins over the name in the file. When neither yields any
    // text there is nothing to look for terms in, and the check ends without a problem.
    if (sourceText.isEmpty()) {
        const qet::Name* source = qet::FindName(names, sourceCode);
        sourceText = source ? source->text.trimmed() : QString();
    }
    if (sourceText.isEmpty())
        return;
    for (const qet::Name& name : names) {
        if (name.code == sourceCode)
            continue;
        for (const TermMiss& miss :
            TermsNotUsed(*options.terms, sourceCode, sourceText, name.code, name.text))
            Add(problems, qet::ProblemKind::Terms, qet::Severity::Warning, name,
                TermMissText(miss));
    }
}

} // namespace

namespace qet {

QString KindName(ProblemKind kind)
{
    // These strings are not translated, unlike the details, because KindFromName compares against
    // them. The switch has no default, so a compiler can warn when a new kind lacks a case.
    switch (kind) {
    case ProblemKind::InvalidCode:
        return QStringLiteral("invalid code");
    case ProblemKind::DuplicateCode:
        return QStringLiteral("duplicate code");
    case ProblemKind::NotXmlSafe:
        return QStringLiteral("name not XML-safe");
    case ProblemKind::EqualsEnglish:
        return QStringLiteral("name equals English");
    case ProblemKind::BlanksAtEnds:
        return QStringLiteral("blanks at the ends");
    case ProblemKind::MissingLanguages:
        return QStringLiteral("missing languages");
    case ProblemKind::SortPrefixInName:
        return QStringLiteral("sort prefix in name");
    case ProblemKind::NotReadBy09:
        return QStringLiteral("code not read by QElectroTech 0.9");
    case ProblemKind::Inconsistent:
        return QStringLiteral("inconsistent");
    case ProblemKind::Terms:
        return QStringLiteral("terms");
    }
    return {};
}

QList<ProblemKind> AllKinds()
{
    return { ProblemKind::InvalidCode, ProblemKind::DuplicateCode, ProblemKind::NotXmlSafe,
        ProblemKind::EqualsEnglish, ProblemKind::BlanksAtEnds, ProblemKind::MissingLanguages,
        ProblemKind::NotReadBy09, ProblemKind::Inconsistent, ProblemKind::Terms };
}

std::optional<ProblemKind> KindFromName(const QString& name)
{
    // The match is exact, case included: "terms" gives a kind, "Terms" gives nothing.
    for (const ProblemKind kind : AllKinds()) {
        if (KindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

std::optional<QetVersion> QetVersionFromName(const QString& name)
{
    if (name == u"0.9")
        return QetVersion::V0_9;
    if (name == u"current")
        return QetVersion::Current;
    return std::nullopt;
}

bool IsXmlSafe(const QString& text)
{
    // Walks UTF-16 units and joins each surrogate pair into one code point. U+1F600, stored as
    // D83D DE00, is tested as one character and the extra step of i passes its second half; a half
    // without its partner makes the text unsafe. Empty text is safe.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (!IsXmlChar(QChar::surrogateToUcs4(c, text.at(i + 1))))
                return false;
            ++i;
        } else if (c.isSurrogate() || !IsXmlChar(c.unicode())) {
            return false;
        }
    }
    return true;
}

bool QetKeepsCode(const QString& code)
{
    // Only length and separator count here, so "zn" and "12" are kept. Whether the characters mean
    // a language is left to CodeNamesLanguage.
    return code.size() == 2 || (code.size() == 5 && code.at(2) == u'_');
}

bool QetReadsCode(const QString& code, QetVersion version)
{
    return version == QetVersion::V0_9 ? code.size() == 2 : QetKeepsCode(code);
}

bool CodeNamesLanguage(const QString& code)
{
    // The length test comes first because the slices below rely on it: "de_AT" splits into "de"
    // and, from index 3, "AT". Case is settled by the letter tests, so "DE" and "de_at" are
    // refused before QLocale is asked.
    if (!QetKeepsCode(code) || !AllAsciiLetters(QStringView(code).left(2), false))
        return false;
    // The standard's table, not the locales that have data: "ch" (Chamorro) has none.
    if (QLocale::codeToLanguage(QStringView(code).left(2), QLocale::ISO639Part1)
        == QLocale::AnyLanguage)
        return false;
    if (code.size() == 2)
        return true;
    const QStringView region = QStringView(code).mid(3);
    return AllAsciiLetters(region, true)
        && QLocale::codeToTerritory(region) != QLocale::AnyTerritory;
}

QString IntendedCode(const QString& code)
{
    if (code == u"zn" || code == u"cn")
        return QStringLiteral("zh");
    if (code == u"no")
        return QStringLiteral("nb");
    if (code == u"be")
        return QStringLiteral("nl_BE");
    if (code == u"C")
        return QStringLiteral("en");
    return {};
}

bool CoversLanguage(const QSet<QString>& codes, const QString& wanted, QetVersion version)
{
    // The exact code counts under either version. The fallback works one way only: under 0.9 a
    // file with "pt" covers "pt_BR", but one with just "pt_BR" does not cover "pt".
    if (codes.contains(wanted))
        return true;
    // 0.9 looks a name up by the interface language's first two letters only.
    return version == QetVersion::V0_9 && wanted.size() == 5 && wanted.at(2) == u'_'
        && codes.contains(wanted.left(2));
}

QList<Problem> CheckNames(const QList<Name>& names, const CheckOptions& options)
{
    QList<Problem> problems;
    const Name* english = FindName(names, QStringLiteral("en"));
    const QString englishText = english ? english->text.trimmed() : QString();
    const QString sourceText = options.sourceText.trimmed();
    QHash<QString, const Name*> seen;
    QSet<QString> allCodes;
    // The set must be complete before the checks start, because NotReadBy09Detail asks for a base
    // language that may stand further down in the file.
    for (const Name& name : names)
        allCodes.insert(name.code);

    for (const Name& name : names) {
        CheckXmlSafe(name, problems);
        CheckCode(name, allCodes, options.qet, problems);
        CheckDuplicate(name, seen, problems);
        CheckCopy(name, englishText, sourceText, options, problems);
        CheckSortPrefix(name, options.sortPrefix, problems);
        CheckBlanks(name, problems);
    }
    CheckTerms(names, options, problems);
    if (const std::optional<Problem> missing = MissingLanguages(allCodes, options))
        problems.append(*missing);
    return problems;
}

} // namespace qet
