#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr int kConnectMs = 1000;
// A running copy busy in a long command still gets the message later; this only bounds how
// long a second start lingers.
constexpr int kAnswerMs = 2000;
// Two copies started together take turns; the lock is held for one connect and one listen.
constexpr int kLockMs = 5000;
constexpr char kAnswer = 'A';

QString userIdentity()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERDOMAIN") + QLatin1Char('\\')
        + qEnvironmentVariable("USERNAME");
#endif
}

// Socket and pipe names allow few characters; the key is a file name and may hold any.
QString sanitisedKey(const QString& key)
{
    QString out;
    for (const QChar c : key) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
            || c == QLatin1Char('_') || c == QLatin1Char('.');
        out += plain ? c : QLatin1Char('_');
    }
    return out.isEmpty() ? QStringLiteral("app") : out;
}

// Linux: the user's runtime folder (XDG_RUNTIME_DIR, or Qt's checked 0700 fallback), where
// no other account can place or remove a file. Empty when there is none.
QString privateFolder()
{
#ifdef Q_OS_LINUX
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#else
    return {};
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent)
{
    const QByteArray user
        = QCryptographicHash::hash(userIdentity().toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString name = sanitisedKey(key) + QLatin1Char('-') + QString::fromLatin1(user.left(16));

    // sun_path holds 108 bytes; a longer path cannot be bound.
    const QString folder = privateFolder();
    const QString path = folder + QLatin1Char('/') + name;
    if (!folder.isEmpty() && QFile::encodeName(path).size() < 100) {
        channel_ = path;
        lockPath_ = path + QStringLiteral(".lock");
    } else {
        // Elsewhere the name alone: a per-user pipe on Windows, a 0700 socket in the temp
        // folder on other systems.
        channel_ = name;
        lockPath_ = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".lock");
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QStringList& arguments)
{
    // Without the lock two copies started together would both find no listener and both
    // listen, the later one silently taking over the socket file.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QLockFile lock(lockPath_);
        if (!lock.tryLock(kLockMs))
            qWarning(
                "single instance: lock %s not taken, going on without it", qPrintable(lockPath_));
        switch (handOver(arguments)) {
        case Handover::Delivered:
            return false;
        case Handover::NoListener:
            listen();
            return true;
        case Handover::Vanished:
            // The running copy closed while we spoke to it; ask again.
            break;
        }
    }
    listen();
    return true;
}

SingleInstance::Handover SingleInstance::handOver(const QStringList& arguments) const
{
    QLocalSocket socket;
    socket.connectToServer(channel_);
    if (!socket.waitForConnected(kConnectMs))
        return Handover::NoListener;

    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << arguments;
    socket.write(block);
    socket.waitForBytesWritten(kConnectMs);

    while (socket.bytesAvailable() == 0 && socket.waitForReadyRead(kAnswerMs)) { }
    if (socket.bytesAvailable() > 0 || socket.state() == QLocalSocket::ConnectedState)
        return Handover::Delivered;
    return Handover::Vanished;
}

bool SingleInstance::listen()
{
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only reached when nobody answers on the channel: what is left is a crashed copy's.
    QLocalServer::removeServer(channel_);
    if (!server->listen(channel_)) {
        // Running without the guard beats refusing to start.
        qWarning("single instance: cannot listen on %s: %s", qPrintable(channel_),
            qPrintable(server->errorString()));
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(
                socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
            if (socket->bytesAvailable() > 0)
                readMessage(socket);
        }
    });
    server_ = server;
    return true;
}

void SingleInstance::readMessage(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QStringList arguments;
    in >> arguments;
    if (!in.commitTransaction()) {
        if (in.status() == QDataStream::ReadCorruptData)
            socket->abort();
        return;
    }
    // Flushed now: the receiver may end its event loop before the socket would send it.
    socket->write(&kAnswer, 1);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT otherInstance(arguments);
}
