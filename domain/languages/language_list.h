#pragma once

#include "core/result.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

class Dialogs;

// One language of the list (one record, despite the name).
struct Language {
    QString code;
    QString englishName;
    QString nativeName;

    bool operator==(const Language& other) const
    {
        return code == other.code && englishName == other.englishName
            && nativeName == other.nativeName;
    }
};

// The languages of a language file, in file order.
using LanguageList = QList<Language>;

// Attached to each item of the source-language box; its code is a translation's source.
class SourceLanguage {
public:
    SourceLanguage() = default;
    SourceLanguage(int index, const QString& isoCode, const QString& englishName)
        : index(index)
        , code(isoCode)
        , englishName(englishName)
    {
    }

    int index = -1;
    QString code;
    QString englishName;
};
Q_DECLARE_METATYPE(SourceLanguage)

// The line rule: nothing when the line holds no code. Missing names read as empty.
std::optional<Language> SplitLanguageLine(const QString& line);

// Reads and splits the language file; fails as Missing or Unreadable. The caller decides what
// to tell the user.
Result<LanguageList> LoadLanguageFile(const QString& path);

// The records of the file at `langPath`, none when it is missing or bad; tells the user then.
LanguageList ReadLanguageFile(const QString& langPath, Dialogs& dialogs);

// The lines the writer puts into the file: trimmed cells, sorted case-insensitively by the
// user's collation, case-insensitive duplicates dropped (the first in row order stays).
QStringList LanguageFileLines(const QList<Language>& rows);

// Writes the rows as a language file through a save file, so a failed write keeps the old
// one. Fails as Unwritable, with the system's reason.
Result<void> WriteLanguageFile(const QString& path, const QList<Language>& rows);
