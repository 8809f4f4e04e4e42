/*
 * Reads and writes the language file, a text with one language per line as code;English
 * name;native name. Loading takes the whole file, splits it into lines and keeps those that hold a
 * code; ReadLanguageFile() puts a message to the user on top of that. Writing first builds the
 * complete list of lines in LanguageFileLines() and then hands all bytes over in one call.
 */
#include "domain/languages/language_list.h"

#include "core/dialogs.h"
#include "core/platform.h"
#include "core/safe_write.h"
#include "core/text.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct LanguageListText {
    Q_DECLARE_TR_FUNCTIONS(LanguageListText)
};
} // namespace

std::optional<Language> SplitLanguageLine(const QString& line)
{
    // value() gives an empty string for a field that is not there, so "de" alone becomes a record
    // with two empty names. A fourth field is ignored. Only the code is trimmed here.
    const QStringList fields = line.split(QLatin1Char(';'));
    Language record;
    record.code = TrimControl(fields.value(0));
    if (record.code.isEmpty())
        return std::nullopt;
    record.englishName = fields.value(1);
    record.nativeName = fields.value(2);
    return record;
}

Result<LanguageList> LoadLanguageFile(const QString& path)
{
    // Asked first, so that a missing file can be told apart from one that exists but cannot be
    // read.
    if (!QFileInfo::exists(path))
        return Failure::of(Failure::Kind::Missing);
    const Result<QByteArray> read = ReadWholeFile(path);
    if (!read.ok())
        return Failure::of(Failure::Kind::Unreadable, read.failure().detail);
    const QByteArray& bytes = read.value();
    LanguageList records;
    for (const QString& line : DecodeTextLines(bytes)) {
        if (auto record = SplitLanguageLine(line))
            records.append(*record);
    }
    return records;
}

LanguageList ReadLanguageFile(const QString& langPath, Dialogs& dialogs)
{
    Result<LanguageList> content = LoadLanguageFile(langPath);
    if (content)
        return std::move(content).value();
    // Both failures end in an empty list, so the caller cannot tell them from a file without
    // languages.
    dialogs.message(Dialogs::Kind::Notice, kMessageTitle,
        content.failure().kind == Failure::Kind::Missing
            ? LanguageListText::tr("There is no language file available.")
            : LanguageListText::tr("An error occurred while reading the language file."));
    return {};
}

namespace {

// Equal for two lines exactly when QString::compare() ignoring case finds them equal: that
// folds each code point on its own (no full folding such as ß to ss), and a lone surrogate
// stays itself.
QString caseKey(const QString& line)
{
    QString key;
    key.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // The two halves of a pair are folded as one code point, and the extra ++i skips the
        // second half. A high surrogate at the very end has no partner and takes the other branch.
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            key += QChar::fromUcs4(QChar::toCaseFolded(QChar::surrogateToUcs4(c, line.at(i + 1))));
            ++i;
        } else {
            key += c.toCaseFolded();
        }
    }
    return key;
}

} // namespace

QStringList LanguageFileLines(const QList<Language>& rows)
{
    QStringList kept;
    QSet<QString> seen;
    for (const Language& row : rows) {
        const QString line = TrimControl(row.code) + QLatin1Char(';') + TrimControl(row.englishName)
            + QLatin1Char(';') + TrimControl(row.nativeName);
        // The key covers the whole line: "DE;german;deutsch" is dropped after "de;German;Deutsch",
        // but "de;German;" is kept beside it.
        const QString key = caseKey(line);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(line);
    }
    // Sorting comes after the duplicates are dropped, because row order decides which of them
    // stays.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so lines that collate equal keep their row order.
    std::stable_sort(kept.begin(), kept.end(),
        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return kept;
}

Result<void> WriteLanguageFile(const QString& path, const QList<Language>& rows)
{
    const QByteArray lineEnd = LineEnd();
    QByteArray bytes;
    // The last line gets a line end too; without rows the file becomes empty.
    for (const QString& line : LanguageFileLines(rows))
        bytes += line.toUtf8() + lineEnd;
    return WriteWholeFile(path, bytes);
}
