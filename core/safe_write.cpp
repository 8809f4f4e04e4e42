#include "core/safe_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <memory>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <sys/stat.h>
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

namespace {

// A file's new bytes in a temporary file beside it, not yet in its place.
struct Staged {
    QString target;
    QString folder;
    QString temporary;
    std::unique_ptr<QFile> file;

    void abandon()
    {
        file->close();
        QFile::remove(temporary);
    }
};

Result<Staged> stage(const QString& path, const QByteArray& bytes)
{
    Staged staged;
    staged.target = writeTarget(path);
    const QFileInfo info(staged.target);
    staged.folder = info.absolutePath();
    // A write-protected file is the user's word that it stays; a rename would not ask.
    if (info.exists() && !info.isWritable())
        return unwritable(SafeWriteText::tr("the file is write-protected"));
    staged.file = std::make_unique<QFile>();
    const Result<QString> temporary = createTemporary(*staged.file, staged.folder);
    if (!temporary)
        return temporary.failure();
    staged.temporary = temporary.value();
    if (info.exists())
        staged.file->setPermissions(info.permissions());
    if (Result<void> written = writeAll(*staged.file, bytes); !written) {
        staged.abandon();
        return written.failure();
    }
    return staged;
}

// Takes the old file's place. The bytes must be on disk already: a crash then leaves the old
// bytes or the new.
Result<void> putInPlace(Staged& staged)
{
#ifdef Q_OS_WIN
    staged.file->close(); // an open file cannot be renamed there
#endif
    // Renamed while still locked, so that no cleaner takes it for a killed run's leftover.
    if (!replaceFile(staged.temporary, staged.target)) {
        const int error = errno;
        staged.abandon();
        return unwritable(systemReason(error));
    }
    staged.file->close();
    return {};
}

// Makes every staged file durable: one sync of each file system where the system has one.
bool syncAll(const QList<Staged*>& files)
{
#ifdef Q_OS_LINUX
    QSet<dev_t> synced;
    bool ok = true;
    for (const Staged* staged : files) {
        struct stat status { };
        if (::fstat(staged->file->handle(), &status) != 0) {
            ok = false;
            break;
        }
        if (synced.contains(status.st_dev))
            continue;
        if (::syncfs(staged->file->handle()) != 0) {
            ok = false;
            break;
        }
        synced.insert(status.st_dev);
    }
    if (ok)
        return true;
#endif
    for (const Staged* staged : files) {
        if (!syncHandle(staged->file->handle()))
            return false;
    }
    return true;
}

// Makes the folders' entries durable: one sync of each file system where the system has one.
void syncFolders(const QStringList& folders)
{
#ifdef Q_OS_LINUX
    QSet<dev_t> synced;
    for (const QString& folder : folders) {
        const int fd
            = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status { };
        const bool known = fd >= 0 && ::fstat(fd, &status) == 0;
        if (!known || !synced.contains(status.st_dev)) {
            if (known && ::syncfs(fd) == 0)
                synced.insert(status.st_dev);
            else if (fd >= 0)
                ::fsync(fd);
        }
        if (fd >= 0)
            ::close(fd);
    }
#else
    for (const QString& folder : folders)
        SyncFolder(folder);
#endif
}

} // namespace

Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    Result<Staged> staged = stage(path, bytes);
    if (!staged)
        return staged.failure();
    if (!syncHandle(staged.value().file->handle())) {
        const int error = errno;
        staged.value().abandon();
        return unwritable(systemReason(error));
    }
    if (Result<void> placed = putInPlace(staged.value()); !placed)
        return placed;
    SyncFolder(staged.value().folder);
    return {};
}

QList<Result<void>> WriteWholeFiles(const QList<FileWrite>& files)
{
    QList<Result<void>> results;
    std::vector<Staged> staged;
    QList<qsizetype> stagedAt; // index in files of each staged one
    for (qsizetype i = 0; i < files.size(); ++i) {
        Result<Staged> one = stage(files.at(i).path, files.at(i).bytes);
        results.append(one ? Result<void>() : Result<void>(one.failure()));
        if (one) {
            staged.push_back(std::move(one).value());
            stagedAt.append(i);
        }
    }
    QList<Staged*> pending;
    for (Staged& one : staged)
        pending.append(&one);
    if (!syncAll(pending)) {
        const int error = errno;
        for (size_t k = 0; k < staged.size(); ++k) {
            staged[k].abandon();
            results[stagedAt.at(qsizetype(k))] = unwritable(systemReason(error));
        }
        return results;
    }
    QStringList folders;
    for (size_t k = 0; k < staged.size(); ++k) {
        results[stagedAt.at(qsizetype(k))] = putInPlace(staged[k]);
        if (!folders.contains(staged.at(k).folder))
            folders.append(staged.at(k).folder);
    }
    syncFolders(folders);
    return results;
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
