/*
 * Takes write permission from a folder for the life of an object, adds the immutable flag where
 * the process can still write, and finds out by a probe file whether writes really fail.
 */
#include "support/write_failure.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : path_(path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        immutable_ = QProcess::execute(QStringLiteral("chattr"), { "+i", path }) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // The flag has to go first: while it is set, the permissions below cannot be changed.
    if (immutable_)
        QProcess::execute(QStringLiteral("chattr"), { "-i", path_ });
    QFile::setPermissions(
        path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool ReadOnlyFolder::effective() const
{
    const QString probe = path_ + QStringLiteral("/.probe");
    QFile file(probe);
    const bool writable = file.open(QIODevice::WriteOnly);
    if (writable)
        file.remove();
    return !writable;
}
