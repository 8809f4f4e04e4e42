#include "core/safe_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
// The context of these texts in the translations.
struct SafeWriteText {
    Q_DECLARE_TR_FUNCTIONS(SafeWriteText)
};

const QString kPrefix = QStringLiteral(".wordloom-");
constexpr int kRandomLength = 6;

Failure unwritable(QString reason)
{
    return Failure::of(Failure::Kind::Unwritable, std::move(reason));
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString randomName()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = kPrefix;
    for (int i = 0; i < kRandomLength; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// The file a write replaces: through a link, the file it names, as an editor would.
QString writeTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

#ifdef Q_OS_WIN
bool syncHandle(int fd) { return _commit(fd) == 0; }
bool replaceFile(const QString& from, const QString& to)
{
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
// A file another process has open cannot be removed there: a held one fails, as it should.
bool heldByWriter(const QString&) { return false; }
#else
bool syncHandle(int fd) { return ::fsync(fd) == 0; }
bool replaceFile(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
// A writer holds a lock on its temporary file until it is renamed; a killed one holds none.
bool heldByWriter(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return true; // not ours to judge
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
#endif

// Writes all bytes. A short write sets no error of its own, so what is left is written again:
// the call that then fails gives the system's reason (disk full, file too large).
Result<void> writeAll(QFile& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
            continue;
        }
        return unwritable(n < 0 && file.error() != QFileDevice::NoError
                ? file.errorString()
                : SafeWriteText::tr("Short write: %1 of %2 bytes written; the disk may be full.")
                      .arg(done)
                      .arg(bytes.size()));
    }
    return {};
}

// A new temporary file beside `target`, open for writing and locked.
Result<QString> createTemporary(QFile& file, const QString& folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(QDir(folder).filePath(randomName()));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
#ifndef Q_OS_WIN
            ::flock(file.handle(), LOCK_EX | LOCK_NB);
#endif
            return file.fileName();
        }
        if (file.error() != QFileDevice::OpenError || QFileInfo::exists(file.fileName()) == false)
            return unwritable(file.errorString());
    }
    return unwritable(SafeWriteText::tr("no temporary file can be made beside it"));
}

} // namespace

Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // A write-protected file is the user's word that it stays; a rename would not ask.
    if (info.exists() && !info.isWritable())
        return unwritable(SafeWriteText::tr("the file is write-protected"));
    QFile file;
    const Result<QString> temporary = createTemporary(file, folder);
    if (!temporary)
        return temporary.failure();
    const auto abandon = [&](Failure failure) {
        file.close();
        QFile::remove(temporary.value());
        return failure;
    };
    if (info.exists())
        file.setPermissions(info.permissions());
    if (Result<void> written = writeAll(file, bytes); !written)
        return abandon(written.failure());
    // On disk before it takes the old file's place: a crash leaves the old bytes or the new.
    if (!syncHandle(file.handle()))
        return abandon(unwritable(systemReason(errno)));
#ifdef Q_OS_WIN
    file.close(); // an open file cannot be renamed there
#endif
    // Renamed while still locked, so that no cleaner takes it for a killed run's leftover.
    if (!replaceFile(temporary.value(), target)) {
        const int error = errno;
        return abandon(unwritable(systemReason(error)));
    }
    file.close();
    SyncFolder(folder);
    return {};
}

Result<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure::of(
            file.exists() ? Failure::Kind::Unreadable : Failure::Kind::Missing, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure::of(Failure::Kind::Unreadable, file.errorString());
    return bytes;
}

void SyncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder) // NTFS keeps its metadata journalled
#endif
}

QString TemporaryFilePrefix() { return kPrefix; }

bool IsTemporaryFileName(const QString& fileName)
{
    if (fileName.size() != kPrefix.size() + kRandomLength || !fileName.startsWith(kPrefix))
        return false;
    for (qsizetype i = kPrefix.size(); i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

int RemoveLeftoverTemporaryFiles(const QString& folder, bool recursive)
{
    int removed = 0;
    QDirIterator it(folder, { kPrefix + QStringLiteral("??????") },
        QDir::Files | QDir::Hidden | QDir::System,
        recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !IsTemporaryFileName(info.fileName()) || heldByWriter(path))
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}
