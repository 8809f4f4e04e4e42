#pragma once

#include <QString>
#include <memory>

class FileSizeLimit;

// A folder on a disk with no room left, for as long as this lives. As root a small tmpfs is
// mounted there and filled up, so the system answers "No space left on device" as a full disk
// does. Elsewhere the process may grow no file past `fallbackBytes` instead, so that writes
// fail the same way, short, while smaller files (such as a test's own) still fit.
class FullDisk {
public:
    FullDisk(const QString& folder, qint64 fallbackBytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Fills what room is left, after the test has put its files there.
    void fill();
    bool mounted() const { return mounted_; }
    QString how() const;

private:
    QString folder_;
    qint64 fallbackBytes_;
    bool mounted_ = false;
    std::unique_ptr<FileSizeLimit> limit_;
};

// The file may not be written or replaced while this lives: root too is held, by the immutable
// attribute where the file system has it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    QString path_;
    bool immutable_ = false;
};
