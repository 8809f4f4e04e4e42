/*
 * Reads the keep list into a set of KeepKey keys, so a lookup must pass its text through KeepKey
 * too or it will miss.
 */
#include "domain/settings/keep_list.h"

#include "core/safe_write.h"

#include <QDir>
#include <QFileInfo>

QString KeepKey(const QString& text) { return text.trimmed().toLower(); }

Result<QSet<QString>> ReadKeepFile(const QString& path)
{
    const Result<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes.ok()) {
        Failure failure = bytes.failure();
        failure.detail
            = QStringLiteral("the keep list %1 cannot be read: %2").arg(path, failure.detail);
        return failure;
    }
    QString text = QString::fromUtf8(bytes.value());
    // Trimming does not remove a byte order mark, which would otherwise join the first key or hide
    // its #.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QSet<QString> keep;
    for (const QString& line : text.split(u'\n')) {
        const QString key = KeepKey(line);
        // Tested after trimming, so an indented # line is skipped as well, and the \r of a Windows
        // line end is already gone.
        if (!key.isEmpty() && !key.startsWith(u'#'))
            keep.insert(key);
    }
    return keep;
}

Result<QSet<QString>> ReadKeepSetting(const IniFile& ini, const QString& iniPath)
{
    const QString value = ini.value(kFillSection, kKeepKey);
    if (value.isEmpty())
        return QSet<QString>();
    // filePath returns an absolute value unchanged, so only relative ones depend on the settings
    // file's folder.
    const QString path = QFileInfo(iniPath).dir().filePath(value);
    return ReadKeepFile(path);
}
