#include "app/safe_write.h"

#include <QSaveFile>

namespace {

// Writes all bytes. A short write sets no error of its own, so what is left is written again:
// the call that then fails gives the system's reason (disk full, file too large).
bool writeAll(QSaveFile& file, const QByteArray& bytes, QString* error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
            continue;
        }
        if (error) {
            *error = n < 0 && file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Short write: %1 of %2 bytes written; the disk may be full.")
                      .arg(done)
                      .arg(bytes.size());
        }
        return false;
    }
    return true;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so that a short write (a full disk) is seen here: a buffered save file
    // would commit the truncated file as if all went well.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writeAll(file, bytes, error))
        return false; // not committed: the old file stays
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
