#include "app/safe_write.h"

#include <QSaveFile>

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so that a short write (a full disk) is seen here: a buffered save file
    // would commit the truncated file as if all went well.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false; // not committed: the old file stays
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
