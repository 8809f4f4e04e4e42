/*
 * Reads and writes whole files for tests, takes all files below a folder as a map, and builds the
 * XML of a directory file.
 */
#include "support/file_bytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // QFile creates no folders, so the parent has to exist before the open.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too, hence the comparison with the full size.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    // The iterator skips hidden files unless asked for them.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), ReadBytes(path));
    }
    return files;
}

QByteArray DirectoryBytes(const QList<QPair<QString, QString>>& names)
{
    QByteArray bytes = "<qet-directory>\n    <names>\n";
    for (const auto& [lang, text] : names)
        bytes += "        <name lang=\"" + lang.toUtf8() + "\">" + text.toUtf8() + "</name>\n";
    return bytes + "    </names>\n</qet-directory>\n";
}
