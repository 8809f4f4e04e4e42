/*
 * Runs dbus-daemon and gnome-keyring-daemon as child processes, then talks to the keyring over
 * D-Bus to lock, unlock and query its login collection. start() has to succeed first: it puts the
 * private bus address into the environment, and the other calls go through
 * QDBusConnection::sessionBus(), which connects on its first use in the process and is shared from
 * then on. Failures come back as text, through whyNot_ from start() and as the return value from
 * the lock and unlock calls.
 */
#include "support/secret_service.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {
// start() hands this to the daemon when the keyring is created and unlockLogin() sends it again,
// so both must use the same bytes.
const QByteArray kPassword = "wordloom-test-password";
const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kLogin = QStringLiteral("/org/freedesktop/secrets/collection/login");

// Blocks until the reply arrives; a failed call comes back as an error message, which Problem()
// turns into text.
QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kSecrets, kServicePath, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// The space between name and message keeps a failure non-empty even if both are empty, so callers
// can test isEmpty().
QString Problem(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage
        ? QString()
        : reply.errorName() + u' ' + reply.errorMessage();
}
} // namespace

QString SecretService::lockLogin()
{
    // The typed list makes the argument an array of object paths on the wire; plain strings would
    // have another signature.
    return Problem(Call(QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"),
        { QVariant::fromValue(QList<QDBusObjectPath> { QDBusObjectPath(kLogin) }) }));
}

// gnome-keyring's own way to unlock with a password, in a plain session.
QString SecretService::unlockLogin()
{
    // The second argument has to travel as a D-Bus variant, hence the QDBusVariant around the
    // string. The reply holds the algorithm's output first and the session path second, which is
    // why value(1) is read below.
    const QDBusMessage session
        = Call(QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("OpenSession"),
            { QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString())) });
    if (const QString problem = Problem(session); !problem.isEmpty())
        return problem;
    // One structure of session path, parameters, secret and content type; the order of the fields
    // is part of its D-Bus signature. A plain session has no parameters, so those bytes are empty.
    QDBusArgument master;
    master.beginStructure();
    master << session.arguments().value(1).value<QDBusObjectPath>() << QByteArray() << kPassword
           << QStringLiteral("text/plain");
    master.endStructure();
    return Problem(Call(QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"),
        { QVariant::fromValue(QDBusObjectPath(kLogin)), QVariant::fromValue(master) }));
}

// Asks the collection object itself, not the service object that Call() addresses. A reply without
// a boolean inside a variant, such as an error, reads as false.
bool SecretService::loginLocked() const
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        kSecrets, kLogin, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    return reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

SecretService::~SecretService()
{
    // The keyring goes before the bus it is connected to. Each gets five seconds to end by itself,
    // and the wait after kill() keeps a QProcess from being destroyed while its child still runs.
    for (QProcess* process : { &keyring_, &bus_ }) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool SecretService::start(const QString& folder)
{
    const QDir home(folder);
    const QString runtime = home.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    // The XDG rules want the runtime folder to be accessible to its owner only, mode 0700.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Child processes inherit these values, so they are set before either daemon starts. They stay
    // set for the rest of the test process.
    qputenv("HOME", folder.toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    for (const char* name : { "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
             "KDE_SESSION_VERSION", "DBUS_SESSION_BUS_ADDRESS" })
        qunsetenv(name);

    const QString busProgram = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyringProgram
        = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (busProgram.isEmpty() || keyringProgram.isEmpty()) {
        whyNot_ = QStringLiteral("dbus-daemon or gnome-keyring-daemon is not installed");
        return false;
    }
    QFile config(home.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
        whyNot_ = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    config.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:dir="
        + folder.toUtf8()
        + "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
          "<allow own=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
    // Closing flushes the buffered text, so that dbus-daemon reads a complete file.
    config.close();
    // Without forking, the daemon stays the child that bus_ can watch and terminate. The socket
    // gets a random name inside the folder, so the address has to be read from standard output.
    bus_.start(busProgram,
        { QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    if (!bus_.waitForStarted() || !bus_.waitForReadyRead(10000)) {
        whyNot_ = QStringLiteral("the private D-Bus session did not start: ")
            + QString::fromLocal8Bit(bus_.readAllStandardError());
        return false;
    }
    // The line break must go, or it would become part of the address. This comes before the
    // keyring's environment is copied and before sessionBus() is first used here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());

    // Unlocking with a password on standard input creates the default keyring without a prompt.
    keyring_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    keyring_.start(keyringProgram,
        { QStringLiteral("--foreground"), QStringLiteral("--unlock"),
            QStringLiteral("--components=secrets") });
    if (!keyring_.waitForStarted()) {
        whyNot_ = QStringLiteral("gnome-keyring-daemon did not start");
        return false;
    }
    keyring_.write(kPassword);
    // The daemon reads the password up to the end of its input, so the channel has to be closed;
    // no line break is sent with it.
    keyring_.closeWriteChannel();
    QDBusConnection bus = QDBusConnection::sessionBus();
    QElapsedTimer clock;
    clock.start();
    // A started process has not yet claimed its bus name, so this polls for up to ten seconds and
    // gives up early if the daemon exits.
    while (!bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
        if (clock.elapsed() > 10000 || keyring_.state() == QProcess::NotRunning) {
            whyNot_ = QStringLiteral("gnome-keyring-daemon did not offer the secret service: ")
                + QString::fromLocal8Bit(keyring_.readAllStandardError());
            return false;
        }
        // Runs the event loop while waiting, which also lets QProcess notice that the daemon has
        // ended.
        QTest::qWait(50);
    }
    return true;
}
