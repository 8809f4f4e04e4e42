#pragma once

#include <QString>
#include <QStringList>

// The settings file wordloom.ini, edited line by line so that every line the program does not
// own stays exactly as it was. Section and key names match without regard to case.
class IniFile {
public:
    // Reads the file; a missing file is an empty file. False when it exists but cannot be read.
    bool load(const QString& path, QString* error = nullptr);

    // The trimmed value of the key, quotes kept; `fallback` when the section or key is missing.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

    // Changes the key where it stands, or appends it to its section, or appends the section.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the whole file at once through a save file, with the platform's line end.
    bool save(const QString& path, QString* error = nullptr) const;

    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};

inline const QString kElementsSection = QStringLiteral("qet_cad");
inline const QString kElementsKey = QStringLiteral("elements");

// Stores the folder and keeps the rest of the file. False when the file cannot be read or
// written; the old file then stays as it was.
bool WriteElementsFolder(const QString& iniPath, const QString& folder);
