// Linked into every test program: before main() it gives the process a home folder of its own,
// new and empty, with the XDG folders inside it, and removes it at exit. The environment is
// inherited, so the programs a test starts stay out of the user's home as well; the test's own
// Qt calls and the started program's agree on where the user's folders are.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

class OwnHome {
public:
    OwnHome()
    {
        // A test that cannot have a home of its own must not run in the user's.
        if (!dir_.isValid())
            qFatal("cannot make a home folder for the test: %s", qPrintable(dir_.errorString()));
        const QDir home(dir_.path());
        const auto use = [&home](const char* variable, const QString& folder) {
            const QString path = QDir::cleanPath(home.filePath(folder));
            if (!QDir().mkpath(path))
                qFatal("cannot make %s", qPrintable(path));
            qputenv(variable, QFile::encodeName(path));
        };
        use("HOME", QStringLiteral("."));
        use("XDG_CONFIG_HOME", QStringLiteral(".config"));
        use("XDG_DATA_HOME", QStringLiteral(".local/share"));
        use("XDG_STATE_HOME", QStringLiteral(".local/state"));
        use("XDG_CACHE_HOME", QStringLiteral(".cache"));
        // The single-instance channel and a keyring's socket live here; Qt wants it private.
        use("XDG_RUNTIME_DIR", QStringLiteral("run"));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir dir_ { QDir::tempPath() + QStringLiteral("/wordloom-test-home-XXXXXX") };
};

const OwnHome ownHome;

} // namespace
