/*
 * Turns the bytes of the language file into records and records back into bytes. Reading goes from
 * LoadLanguageFile through DecodeTextLines to SplitLanguageLine, with one record for each line
 * that has a code; ReadLanguageFile puts the result into the shared list Languages. Writing takes
 * its rows as an argument and leaves Languages alone: LanguageFileLines trims, drops duplicates
 * and sorts, then WriteLanguageFile encodes the lines as UTF-8.
 */
#include "languages/language_list.h"

#include "app/dialogs.h"
#include "app/platform.h"
#include "app/safe_write.h"
#include "app/text_utils.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

QList<TLangList> Languages;

std::optional<TLangList> SplitLanguageLine(const QString& line)
{
    // value() gives an empty string past the end, so "de;German" yields an empty NativeName, and
    // fields after the third are dropped. The names are not trimmed here, unlike the code.
    const QStringList fields = line.split(QLatin1Char(';'));
    TLangList record;
    record.IsoCode = TrimControl(fields.value(0));
    if (record.IsoCode.isEmpty())
        return std::nullopt;
    record.EnglishName = fields.value(1);
    record.NativeName = fields.value(2);
    return record;
}

QStringList DecodeTextLines(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    // The decoder drops the byte-order mark by default.
    QString text = decoder.decode(bytes);
    if (text.isEmpty())
        return {};
    // CR LF must go first; the next replacement would otherwise turn it into two line ends and add
    // an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Every line end closes one line, so a lone line end is one empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

LanguageFileContent LoadLanguageFile(const QString& path)
{
    LanguageFileContent content;
    if (!QFileInfo::exists(path)) {
        content.status = LanguageFileContent::Status::Missing;
        return content;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.status = LanguageFileContent::Status::Unreadable;
        return content;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so without this check a part of the file
    // would pass for the whole.
    if (file.error() != QFileDevice::NoError) {
        content.status = LanguageFileContent::Status::Unreadable;
        return content;
    }
    for (const QString& line : DecodeTextLines(bytes)) {
        if (auto record = SplitLanguageLine(line))
            content.records.append(*record);
    }
    return content;
}

void ReadLanguageFile(const QString& langPath, Dialogs& dialogs)
{
    const LanguageFileContent content = LoadLanguageFile(langPath);
    // Replaced even on failure, so a missing or unreadable file leaves the list empty.
    Languages = content.records;
    switch (content.status) {
    case LanguageFileContent::Status::Ok:
        break;
    case LanguageFileContent::Status::Missing:
        dialogs.message(Dialogs::Kind::Notice, kMessageTitle,
            QStringLiteral("There is no language file available."));
        break;
    case LanguageFileContent::Status::Unreadable:
        dialogs.message(Dialogs::Kind::Notice, kMessageTitle,
            QStringLiteral("An error occurred while reading the language file."));
        break;
    }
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
        // A surrogate pair is folded as one code point, since its halves have no case of their
        // own.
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

QStringList LanguageFileLines(const QList<TLangList>& rows)
{
    QStringList kept;
    QSet<QString> seen;
    for (const TLangList& row : rows) {
        const QString line = TrimControl(row.IsoCode) + QLatin1Char(';')
            + TrimControl(row.EnglishName) + QLatin1Char(';') + TrimControl(row.NativeName);
        // The key covers the whole line: "DE;German;Deutsch" after "de;German;Deutsch" is dropped,
        // while the same code with another name stays.
        const QString key = caseKey(line);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(line);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so lines that collate equal keep their row order.
    std::stable_sort(kept.begin(), kept.end(),
        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return kept;
}

bool WriteLanguageFile(const QString& path, const QList<TLangList>& rows, QString* error)
{
    const QByteArray lineEnd = LineEnd();
    // Stays empty when there are no rows; otherwise the last line gets its line end too.
    QByteArray bytes;
    for (const QString& line : LanguageFileLines(rows))
        bytes += line.toUtf8() + lineEnd;
    return WriteWholeFile(path, bytes, error);
}
