#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int kConnectMs = 1000;
// A running copy answers from its event loop, which long work never blocks.
constexpr int kAnswerMs = 3000;
// Two copies started together take turns; the lock is held for one connect and one answer.
constexpr int kLockMs = 5000;
// A peer that neither completes its message nor hangs up is dropped after this.
constexpr int kReadMs = 10000;
// A hand-over carries a command line; the receiver refuses to reserve more for it.
constexpr quint32 kMaxMessage = 64 * 1024;
constexpr qsizetype kLengthField = 4;
// The running copy's answer once it has read the whole message; anything else is no hand-over.
constexpr char kReceived[] = "wordloom: arguments received\n";

QString userIdentity()
{
#ifdef Q_OS_UNIX
    return QString::number(::geteuid());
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
    return out.isEmpty() ? QStringLiteral("app") : out.left(32);
}

void appendLength(QByteArray& out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// The length, then the count and each argument as length and UTF-8 bytes.
QByteArray encodeMessage(const QStringList& arguments)
{
    QByteArray payload;
    appendLength(payload, quint32(arguments.size()));
    for (const QString& argument : arguments) {
        const QByteArray utf8 = argument.toUtf8();
        appendLength(payload, quint32(utf8.size()));
        payload += utf8;
    }
    QByteArray message;
    appendLength(message, quint32(payload.size()));
    return message + payload;
}

// Every length is checked against the bytes that are there before anything is reserved.
bool decodeArguments(const QByteArray& payload, QStringList* arguments)
{
    qsizetype at = 0;
    auto take = [&](quint32* value) {
        if (payload.size() - at < kLengthField)
            return false;
        *value = qFromBigEndian<quint32>(payload.constData() + at);
        at += kLengthField;
        return true;
    };
    quint32 count = 0;
    if (!take(&count) || count > quint32((payload.size() - at) / kLengthField))
        return false;
    QStringList out;
    out.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        quint32 size = 0;
        if (!take(&size) || size > quint64(payload.size() - at))
            return false;
        out.append(QString::fromUtf8(payload.constData() + at, qsizetype(size)));
        at += qsizetype(size);
    }
    if (at != payload.size())
        return false;
    *arguments = std::move(out);
    return true;
}

#ifdef Q_OS_UNIX
// sun_path holds 104 bytes on some systems, 108 on Linux.
constexpr qsizetype kMaxSocketPath = 100;

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Empty when only this user can reach `path`: created 0700 when missing; else a folder (not a
// symbolic link) owned by the user, of mode 0700, in folders that no other account can change.
// An unsafe folder is refused, never repaired: someone else may have made it so.
QString privateFolderProblem(const QString& path)
{
    // Whoever may write to a folder above could move this one away and put another in its place.
    char* real = ::realpath(QFile::encodeName(QFileInfo(path).path()).constData(), nullptr);
    if (!real)
        return QStringLiteral("cannot resolve the folder above %1: %2").arg(path, errnoText());
    QString above = QFile::decodeName(real);
    std::free(real);
    for (;;) {
        struct stat up { };
        if (::stat(QFile::encodeName(above).constData(), &up) != 0)
            return QStringLiteral("cannot inspect %1: %2").arg(above, errnoText());
        if (up.st_uid != 0 && up.st_uid != ::geteuid())
            return QStringLiteral("%1 belongs to another account").arg(above);
        if ((up.st_mode & (S_IWGRP | S_IWOTH)) && !(up.st_mode & S_ISVTX))
            return QStringLiteral("others may write to %1").arg(above);
        if (above == QLatin1String("/"))
            break;
        above = QFileInfo(above).path();
    }

    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("cannot create %1: %2").arg(path, errnoText());
    struct stat st { };
    if (::lstat(native.constData(), &st) != 0)
        return QStringLiteral("cannot inspect %1: %2").arg(path, errnoText());
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("%1 is a symbolic link").arg(path);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another account").arg(path);
    if ((st.st_mode & 07777) != 0700)
        return QStringLiteral("%1 has mode %2, not 0700")
            .arg(path)
            .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

struct Folder {
    QString path; // empty when there is none
    bool perMachine = true; // false: may be shared by machines, as a home folder may be
    QString problem;
};

Folder channelFolder()
{
#ifdef Q_OS_LINUX
    // XDG_RUNTIME_DIR, or Qt's fallback in the temporary folder; Qt checks owner and mode of both.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return { runtime, true, {} };
#endif
    // In the user's own cache folder no other account can make, take or block the name.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return { {}, true, QStringLiteral("no home folder") };
    ::mkdir(QFile::encodeName(cache).constData(), 0700);
    const QString folder = cache + QStringLiteral("/wordloom-instance");
    const QString problem = privateFolderProblem(folder);
    if (!problem.isEmpty())
        return { {}, true, problem };
    return { folder, false, {} };
}
#endif

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    const Folder folder = channelFolder();
    QString owner = userIdentity() + QLatin1Char('\n') + key;
    if (!folder.perMachine)
        owner += QLatin1Char('\n') + QSysInfo::machineHostName();
    const QByteArray hash
        = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString path = folder.path + QLatin1Char('/') + sanitisedKey(key) + QLatin1Char('-')
        + QString::fromLatin1(hash.left(16));
    if (folder.path.isEmpty()) {
        problem_ = folder.problem;
    } else if (QFile::encodeName(path).size() >= kMaxSocketPath) {
        problem_ = QStringLiteral("the channel path %1 is too long").arg(path);
    } else {
        channel_ = path;
        lockPath_ = path + QStringLiteral(".lock");
    }
#else
    // A pipe name that UserAccessOption keeps to this user; the temporary folder is the user's.
    const QByteArray hash = QCryptographicHash::hash(
        (userIdentity() + QLatin1Char('\n') + key).toUtf8(), QCryptographicHash::Sha256)
                                .toHex();
    channel_ = sanitisedKey(key) + QLatin1Char('-') + QString::fromLatin1(hash.left(16));
    lockPath_ = QDir::tempPath() + QLatin1Char('/') + channel_ + QStringLiteral(".lock");
#endif
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QStringList& arguments)
{
    if (channel_.isEmpty()) {
        qWarning("single instance: no private folder for the channel (%s); this copy runs "
                 "without looking for a running one",
            qPrintable(problem_));
        return true;
    }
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
        case Handover::Unconfirmed:
            // Its listener is alive, so the channel stays its own.
            qWarning("single instance: the listener on %s did not confirm the hand-over; this "
                     "copy runs beside it",
                qPrintable(channel_));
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

    QByteArray message = encodeMessage(arguments);
    if (message.size() > kLengthField + qsizetype(kMaxMessage)) {
        qWarning("single instance: the arguments are too long to hand over; sending none");
        message = encodeMessage({});
    }
    const QDeadlineTimer deadline(kAnswerMs);
    socket.write(message);
    socket.waitForBytesWritten(int(deadline.remainingTime()));

    const QByteArray expected(kReceived);
    QByteArray answer;
    while (answer.size() < expected.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.read(expected.size() - answer.size());
    }
    if (answer == expected)
        return Handover::Delivered;
    if (answer.isEmpty() && socket.state() != QLocalSocket::ConnectedState)
        return Handover::Vanished;
    return Handover::Unconfirmed;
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
        while (QLocalSocket* socket = server_->nextPendingConnection())
            accept(socket);
    });
    server_ = server;
    return true;
}

void SingleInstance::accept(QLocalSocket* socket)
{
    // Whatever a peer sends, no more than one whole message is ever held.
    socket->setReadBufferSize(kLengthField + qsizetype(kMaxMessage));
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    QTimer::singleShot(kReadMs, socket, [socket] { socket->abort(); });
    if (socket->bytesAvailable() > 0)
        readMessage(socket);
}

void SingleInstance::readMessage(QLocalSocket* socket)
{
    if (socket->state() != QLocalSocket::ConnectedState || socket->bytesAvailable() < kLengthField)
        return;
    char field[kLengthField];
    socket->peek(field, kLengthField);
    const quint32 length = qFromBigEndian<quint32>(field);
    if (length > kMaxMessage) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kLengthField + qsizetype(length))
        return;
    socket->skip(kLengthField);
    QStringList arguments;
    if (!decodeArguments(socket->read(qsizetype(length)), &arguments)) {
        socket->abort();
        return;
    }
    // Flushed now: the receiver may end its event loop before the socket would send it.
    socket->write(kReceived, qsizetype(sizeof kReceived - 1));
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT otherInstance(arguments);
}
