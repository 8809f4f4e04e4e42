#include "languages/language_list.h"

#include "app/dialogs.h"
#include "app/platform.h"
#include "app/safe_write.h"
#include "app/text_utils.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

QList<TLangList> Languages;

std::optional<TLangList> SplitLanguageLine(const QString& line)
{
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return {};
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

QStringList LanguageFileLines(const QList<TLangList>& rows)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList sorted;
    for (const TLangList& row : rows) {
        const QString line = TrimControl(row.IsoCode) + QLatin1Char(';')
            + TrimControl(row.EnglishName) + QLatin1Char(';') + TrimControl(row.NativeName);
        const bool duplicate = std::any_of(sorted.cbegin(), sorted.cend(),
            [&](const QString& kept) { return kept.compare(line, Qt::CaseInsensitive) == 0; });
        if (duplicate)
            continue;
        const auto at = std::upper_bound(sorted.begin(), sorted.end(), line,
            [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        sorted.insert(at, line);
    }
    return sorted;
}

bool WriteLanguageFile(const QString& path, const QList<TLangList>& rows, QString* error)
{
    const QByteArray lineEnd = LineEnd();
    QByteArray bytes;
    for (const QString& line : LanguageFileLines(rows))
        bytes += line.toUtf8() + lineEnd;
    return WriteWholeFile(path, bytes, error);
}
