#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

class Dialogs;

// One language of the list (one record, despite the name).
struct TLangList {
    QString IsoCode;
    QString EnglishName;
    QString NativeName;

    bool operator==(const TLangList& other) const
    {
        return IsoCode == other.IsoCode && EnglishName == other.EnglishName
            && NativeName == other.NativeName;
    }
};

// The languages read from the language file at start-up, in file order.
extern QList<TLangList> Languages;

// Attached to each item of the source-language box; its IsoCode is a translation's source.
class TLang {
public:
    TLang() = default;
    TLang(int index, const QString& isoCode, const QString& englishName)
        : Index(index)
        , IsoCode(isoCode)
        , EnglishName(englishName)
    {
    }

    int Index = -1;
    QString IsoCode;
    QString EnglishName;
};
Q_DECLARE_METATYPE(TLang)

// The line rule: nothing when the line holds no code. Missing names read as empty.
std::optional<TLangList> SplitLanguageLine(const QString& line);

// Decodes a text file: a UTF-8 or UTF-16 byte-order mark is honoured, else UTF-8;
// CR LF, LF and a lone CR all end a line, and a final line end adds no empty line.
QStringList DecodeTextLines(const QByteArray& bytes);

struct LanguageFileContent {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Ok;
    QList<TLangList> records;
};

// Reads and splits the language file; the window decides what to tell the user.
LanguageFileContent LoadLanguageFile(const QString& path);

// Reads the file at `langPath` into Languages and tells the user of a missing or bad file.
void ReadLanguageFile(const QString& langPath, Dialogs& dialogs);

// The lines the writer puts into the file: trimmed cells, sorted case-insensitively by the
// user's collation, case-insensitive duplicates dropped (the first in row order stays).
QStringList LanguageFileLines(const QList<TLangList>& rows);

// Writes the rows as a language file through a save file, so a failed write keeps the old
// one. Returns false on failure, with the reason in `error` when given.
bool WriteLanguageFile(const QString& path, const QList<TLangList>& rows, QString* error = nullptr);
