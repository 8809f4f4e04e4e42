#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The program's one way to write a file, and its one way to read a whole one.

// Replaces the file at `path` with `bytes` all at once. The bytes go to a temporary file in the
// same folder (named TemporaryFilePrefix() plus six characters), every write checked; the file
// is synced, renamed over the old one, and the folder synced. On any failure the old file stays
// as it was and the temporary file is gone. A link is written through, to the file it names.
// Fails as Unwritable, with the system's reason as the detail.
Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes);

struct FileWrite {
    QString path;
    QByteArray bytes;
};

// Writes each file as WriteWholeFile does, with the syncs shared: every temporary file is
// written, all are made durable together, then each is renamed into place and the folders are
// synced. One result per file, in order; a file that fails keeps its old bytes.
QList<Result<void>> WriteWholeFiles(const QList<FileWrite>& files);

// The bytes of a whole file. Fails as Missing or Unreadable, with the system's reason.
Result<QByteArray> ReadWholeFile(const QString& path);

// Makes the folder's entries durable: a file made, renamed or removed in it stays so after a
// crash. Best effort where the system has no such call.
void SyncFolder(const QString& folder);

// ".wordloom-": what every temporary file of the program begins with.
QString TemporaryFilePrefix();

// Whether `fileName` is one of the program's temporary files.
bool IsTemporaryFileName(const QString& fileName);

// Removes the program's temporary files in `folder` (and below it when `recursive`; links are
// not followed) that no running writer holds: those left by a killed run. Returns how many.
int RemoveLeftoverTemporaryFiles(const QString& folder, bool recursive);
