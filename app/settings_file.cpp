#include "app/settings_file.h"

#include "app/platform.h"
#include "languages/language_list.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// "[name]" gives name, anything else nothing.
bool sectionName(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool keyValue(const QString& line, QString* key, QString* value)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const auto eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

} // namespace

bool IniFile::load(const QString& path, QString* error)
{
    lines_.clear();
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines_ = DecodeTextLines(file.readAll());
    return true;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    bool inSection = false;
    for (const QString& line : lines_) {
        QString name, k, v;
        if (sectionName(line, &name))
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        else if (inSection && keyValue(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // TODO(settings): line-preserving write.
    Q_UNUSED(section);
    Q_UNUSED(key);
    Q_UNUSED(value);
}

bool IniFile::save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    for (const QString& line : lines_)
        file.write(line.toUtf8() + LineEnd());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
