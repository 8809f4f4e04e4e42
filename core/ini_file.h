#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The settings file wordloom.ini, edited as bytes, line by line, so that every line the program
// does not own stays exactly as it was, whatever its encoding and line end. Only the lines that
// are read are decoded, as UTF-8. Section and key names match without regard to case.
class IniFile {
public:
    // Reads the file; a missing file is an empty file. Fails as Unreadable when it exists but
    // cannot be read.
    Result<void> load(const QString& path);

    // The trimmed value of the key, quotes kept; `fallback` when the section or key is missing.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

    // Changes the key where it stands, or appends it to its section, or appends the section.
    // The changed or added lines are UTF-8 and end like the file's lines. False, and nothing
    // changed, when the section, key or value holds a character that could start a new line
    // (see StorableInIni).
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Writes the whole file at once through a save file.
    Result<void> save(const QString& path) const;

private:
    struct Line {
        QByteArray text; // raw bytes, without the line end
        QByteArray end; // "\n", "\r\n", "\r", or empty for a last line without one
    };

    QString decoded(qsizetype index) const;
    QByteArray fileLineEnd() const;

    QList<Line> lines_;
};

// False for text holding a control character (C0, DEL, C1) or a line or paragraph separator:
// written into the file, such a character would end the line for some reader, and the text
// after it would be read as lines of its own.
bool StorableInIni(const QString& text);
