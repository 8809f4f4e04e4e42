/*
 * Makes writes fail for a test and undoes that in the destructors. FullDisk picks its means on
 * construction, a tmpfs if root can mount one, and fill() then uses up that mount or sets the
 * file-size limit. A test puts its files there between the two steps, since a mount hides what the
 * folder held before.
 */
#include "support/full_disk.h"

#include "support/write_failure.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {
constexpr int kTmpfsKiB = 512;
}

FullDisk::FullDisk(const QString& folder, qint64 fallbackBytes)
    : folder_(folder)
    , fallbackBytes_(fallbackBytes)
{
    QDir().mkpath(folder);
    if (::geteuid() == 0)
        mounted_ = QProcess::execute(QStringLiteral("mount"),
                       { "-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kTmpfsKiB), "tmpfs",
                           folder })
            == 0;
}

FullDisk::~FullDisk()
{
    // At most one of the two is in effect, as fill() sets the limit only where nothing is mounted.
    // The lazy umount works even while files there are open.
    limit_.reset();
    if (mounted_)
        QProcess::execute(QStringLiteral("umount"), { "-l", folder_ });
}

void FullDisk::fill()
{
    if (!mounted_) {
        limit_ = std::make_unique<FileSizeLimit>(fallbackBytes_);
        return;
    }
    // Ballast up to the last byte: whatever is written next finds no room.
    QFile ballast(QDir(folder_).filePath(QStringLiteral("ballast")));
    if (!ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    // Once a block of 4096 bytes no longer fits whole, single bytes take up the rest.
    while (ballast.write(block) == block.size()) { }
    while (ballast.write("x", 1) == 1) { }
}

QString FullDisk::how() const
{
    return mounted_ ? QStringLiteral("full tmpfs") : QStringLiteral("file-size limit");
}

ReadOnlyFile::ReadOnlyFile(const QString& path)
    : path_(path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Root passes this check in spite of the mode bits, and only then is the attribute needed.
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        immutable_ = QProcess::execute(QStringLiteral("chattr"), { "+i", path }) == 0;
}

ReadOnlyFile::~ReadOnlyFile()
{
    // The attribute has to go first: the permissions of an immutable file cannot be changed.
    if (immutable_)
        QProcess::execute(QStringLiteral("chattr"), { "-i", path_ });
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
