/*
 * Edits an INI file as a list of lines. load fills lines_, value and setValue walk it from the top
 * while tracking which section they are in, and save writes it back, so a line that setValue does
 * not change keeps its text. WriteElementsFolder runs the whole sequence for one key.
 */
#include "app/settings_file.h"

#include "app/platform.h"
#include "app/safe_write.h"
#include "app/text_utils.h"
#include "languages/language_list.h"

#include <QFile>
#include <QFileInfo>

namespace {

// "[name]" gives name, anything else nothing.
bool sectionName(const QString& line, QString* name)
{
    const QString t = TrimControl(line);
    // The shortest header is "[]", with an empty name. On false `name` is left as it was.
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = TrimControl(t.mid(1, t.size() - 2));
    return true;
}

// Where the value of a "key = value" line starts, or -1; `key` gets the trimmed name.
qsizetype valueStart(const QString& line, QString* key)
{
    const QString t = TrimControl(line);
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return -1;
    // Searched in the untrimmed line, because the returned position must fit the line that value
    // and setValue cut.
    const auto eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return -1;
    *key = TrimControl(line.left(eq));
    if (key->isEmpty())
        return -1;
    // In "elements = C:/x" the '=' is at 9 and the value starts at 11. With nothing after the '=',
    // the result is the line's length, so the value is empty but the key still counts as present.
    qsizetype start = eq + 1;
    while (start < line.size() && line.at(start).unicode() <= 32)
        ++start;
    return start;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

bool IniFile::load(const QString& path, QString* error)
{
    // Emptied first, so nothing of an earlier file remains after a failure. A save after a failed
    // load would therefore write an empty file.
    lines_.clear();
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so only the error state tells a
    // whole file from a part.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines_ = DecodeTextLines(bytes);
    return true;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    bool inSection = false;
    for (const QString& line : lines_) {
        QString name;
        if (sectionName(line, &name)) {
            // A section may have several headers: each matching one switches the search on again,
            // and the first matching key wins.
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype start = valueStart(line, &name);
        if (start >= 0 && sameName(name, key))
            return TrimControl(line.mid(start));
    }
    return fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // A new key goes after the last key of the section's first header, or right after it.
    qsizetype insertAfter = -1;
    bool inSection = false;
    bool inFirst = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString& line = lines_.at(i);
        QString name;
        if (sectionName(line, &name)) {
            inSection = sameName(name, section);
            // insertAfter is still negative only at the first matching header, so a repeated
            // header never becomes the place for a new key.
            inFirst = inSection && insertAfter < 0;
            if (inFirst)
                insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype start = valueStart(line, &name);
        if (start < 0)
            continue;
        // The first match is changed, the same one that value() reads, even when it stands under a
        // repeated header.
        if (sameName(name, key)) {
            // Everything up to the value stays, so the name keeps its case and its layout.
            lines_[i] = line.left(start) + value;
            return;
        }
        // For the lines "[qet_cad]", "a=1", "" and "[b]" this ends at 1, so a new key goes in at
        // index 2, ahead of the blank line.
        if (inFirst)
            insertAfter = i;
    }
    if (insertAfter >= 0) {
        lines_.insert(insertAfter + 1, key + QLatin1Char('=') + value);
        return;
    }
    // Sets the new section off with a blank line, unless the file is empty or already ends with
    // one.
    if (!lines_.isEmpty() && !TrimControl(lines_.constLast()).isEmpty())
        lines_.append(QString());
    lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines_.append(key + QLatin1Char('=') + value);
}

bool IniFile::save(const QString& path, QString* error) const
{
    const QByteArray end = LineEnd();
    QByteArray bytes;
    // Each line gets the line end, the last one too, and the text is written as UTF-8.
    for (const QString& line : lines_)
        bytes += line.toUtf8() + end;

    return WriteWholeFile(path, bytes, error);
}

bool WriteElementsFolder(const QString& iniPath, const QString& folder)
{
    IniFile ini;
    // A file that cannot be read is not replaced: its other lines would be lost.
    if (!ini.load(iniPath))
        return false;
    ini.setValue(kElementsSection, kElementsKey, folder);
    return ini.save(iniPath);
}
