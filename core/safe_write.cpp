#include "core/safe_write.h"

#include <QSaveFile>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct SafeWriteText {
    Q_DECLARE_TR_FUNCTIONS(SafeWriteText)
};
} // namespace

namespace {

Failure unwritable(QString reason)
{
    return Failure::of(Failure::Kind::Unwritable, std::move(reason));
}

// Writes all bytes. A short write sets no error of its own, so what is left is written again:
// the call that then fails gives the system's reason (disk full, file too large).
Result<void> writeAll(QSaveFile& file, const QByteArray& bytes)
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

} // namespace

Result<void> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so that a short write (a full disk) is seen here: a buffered save file
    // would commit the truncated file as if all went well.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return unwritable(file.errorString());
    if (Result<void> written = writeAll(file, bytes); !written)
        return written; // not committed: the old file stays
    if (!file.commit())
        return unwritable(file.errorString());
    return {};
}
