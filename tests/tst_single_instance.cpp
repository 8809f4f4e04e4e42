#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Several test programs run at once on this machine; each case gets a key of its own.
QString uniqueKey()
{
    return QStringLiteral("tst-si-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// One started copy of the helper, with its stdout split into lines.
class Copy {
public:
    Copy(const QString& key, const QStringList& args)
    {
        process_.setProgram(QStringLiteral(SINGLE_INSTANCE_HELPER));
        process_.setArguments(QStringList { key } + args);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            while (process_.canReadLine())
                lines_.append(QString::fromUtf8(process_.readLine()).trimmed());
        });
        process_.start();
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    QProcess& process() { return process_; }
    const QStringList& lines() const { return lines_; }
    bool listening() const { return !lines_.isEmpty() && lines_.first().startsWith("listening "); }
    bool handedOver() const { return lines_.contains(QStringLiteral("handed over")); }
    bool unguarded() const { return lines_.contains(QStringLiteral("unguarded")); }
    bool finishedWith(int code) const
    {
        return process_.state() == QProcess::NotRunning
            && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == code;
    }
    // The argument lists the copy received from later starts.
    QList<QStringList> received() const
    {
        QList<QStringList> all;
        for (const QString& line : lines_) {
            if (line.startsWith(QStringLiteral("received "))) {
                const QJsonArray array = QJsonDocument::fromJson(line.mid(9).toUtf8()).array();
                QStringList args;
                for (const auto& v : array)
                    args.append(v.toString());
                all.append(args);
            }
        }
        return all;
    }

private:
    QProcess process_;
    QStringList lines_;
};

// Sets environment variables for one case and puts the old values back after it.
class Environment {
public:
    ~Environment()
    {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    void set(const char* name, const QString& value)
    {
        save(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char* name)
    {
        if (!saved_.contains(name))
            saved_.insert(name,
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    QMap<QByteArray, std::optional<QByteArray>> saved_;
};

#ifdef Q_OS_UNIX
// A machine of its own in a temporary folder: a shared temporary folder as /tmp is, open to
// all and sticky, and a home folder. XDG_RUNTIME_DIR is unset, as on a machine without a
// login manager.
struct Machine {
    explicit Machine(Environment& env)
    {
        QFile::setPermissions(root.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QDir(root.path()).mkdir(QStringLiteral("tmp"));
        QDir(root.path()).mkdir(QStringLiteral("home"));
        ::chmod(QFile::encodeName(tmp()).constData(), 01777);
        ::chmod(QFile::encodeName(home()).constData(), 0755);
        env.unset("XDG_RUNTIME_DIR");
        env.set("TMPDIR", tmp());
        env.set("HOME", home());
        env.set("XDG_CACHE_HOME", cache());
    }
    QString tmp() const { return root.filePath(QStringLiteral("tmp")); }
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString cache() const { return home() + QStringLiteral("/.cache"); }
    // Where Qt puts the runtime folder when XDG_RUNTIME_DIR is unset.
    QString qtRuntime() const
    {
        const passwd* pw = ::getpwuid(::geteuid());
        return tmp() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(pw ? pw->pw_name : "");
    }
    QString own() const { return cache() + QStringLiteral("/wordloom-instance"); }

    QTemporaryDir root;
};

mode_t ModeOf(const QString& path)
{
    struct stat st { };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Another local account to act as a second user: "nobody", which every Debian system has;
// none is created. Only root can act as it.
const passwd* OtherAccount() { return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr; }
#endif

QByteArray BigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

// A message as a later start frames it: its length, then the payload.
QByteArray Framed(quint32 length, const QByteArray& payload) { return BigEndian(length) + payload; }

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void secondStartHandsOver();
    void staleChannel_data();
    void staleChannel();
    void simultaneousStarts();
    void privateFolder_data();
    void privateFolder();
    void hostileMessages_data();
    void hostileMessages();
    void answerMustConfirm_data();
    void answerMustConfirm();
    void otherAccount();
    void realProgram();

private:
    // The runtime folder of every copy: private to this test run, and removed with it.
    QTemporaryDir runtime_;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(runtime_.isValid());
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
}

void TestSingleInstance::secondStartHandsOver()
{
    const QString key = uniqueKey();
    Copy first(key, {});
    QTRY_VERIFY(first.listening());
    const QString channel = SingleInstance(key).channelName();
    QCOMPARE(first.lines().first(), QStringLiteral("listening ") + channel);

#ifdef Q_OS_LINUX
    // The channel is a socket in the user's runtime folder that only the user may open.
    const QFileInfo socket(channel);
    QCOMPARE(socket.absolutePath(), QFileInfo(runtime_.path()).absoluteFilePath());
    QCOMPARE(socket.ownerId(), ::getuid());
    QCOMPARE(QFile::permissions(channel)
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                | QFile::WriteOther | QFile::ExeOther),
        QFile::Permissions {});
#endif

    const QStringList args { QStringLiteral("open"), QStringLiteral("a b"),
        QStringLiteral("Ünïcødé"), QString() };
    Copy second(key, args);
    QVERIFY(second.process().waitForFinished(10000));
    QVERIFY(second.finishedWith(0));
    QVERIFY(second.handedOver());
    QTRY_COMPARE(first.received(), QList<QStringList> { args });
    QCOMPARE(first.process().state(), QProcess::Running);

    // A clean end takes the channel away with it.
    Copy quitter(key, { QStringLiteral("--quit") });
    QVERIFY(first.process().waitForFinished(10000));
    QVERIFY(first.finishedWith(0));
    QVERIFY(quitter.process().waitForFinished(10000));
    QVERIFY(quitter.finishedWith(0));
#ifdef Q_OS_UNIX
    QVERIFY(!QFileInfo::exists(channel));
#endif
}

void TestSingleInstance::staleChannel_data()
{
    QTest::addColumn<bool>("crash");
    QTest::newRow("socket of a killed copy") << true;
    QTest::newRow("leftover plain file") << false;
}

void TestSingleInstance::staleChannel()
{
    QFETCH(bool, crash);
    const QString key = uniqueKey();
    const QString channel = SingleInstance(key).channelName();
    if (crash) {
        Copy crashed(key, {});
        QTRY_VERIFY(crashed.listening());
        crashed.process().kill();
        QVERIFY(crashed.process().waitForFinished(10000));
    } else {
#ifndef Q_OS_UNIX
        QSKIP("channels are no files here");
#endif
        QFile file(channel);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("junk");
    }
#ifdef Q_OS_UNIX
    QVERIFY(QFileInfo::exists(channel));
#endif

    Copy next(key, {});
    QTRY_VERIFY(next.listening());
    Copy later(key, { QStringLiteral("again") });
    QVERIFY(later.process().waitForFinished(10000));
    QVERIFY(later.finishedWith(0));
    QTRY_COMPARE(next.received(), QList<QStringList> { { QStringLiteral("again") } });
}

void TestSingleInstance::simultaneousStarts()
{
    const QString key = uniqueKey();
    std::vector<std::unique_ptr<Copy>> copies;
    for (int i = 0; i < 8; ++i)
        copies.push_back(std::make_unique<Copy>(key, QStringList { QString::number(i) }));

    // Exactly one stays and hears from all the others.
    auto settled = [&] {
        int running = 0;
        for (const auto& c : copies)
            running += c->process().state() != QProcess::NotRunning;
        return running == 1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    Copy* first = nullptr;
    QStringList expected;
    for (const auto& c : copies) {
        if (c->process().state() != QProcess::NotRunning) {
            first = c.get();
        } else {
            QVERIFY(c->finishedWith(0));
            QVERIFY(c->handedOver());
            expected.append(c->process().arguments().at(1));
        }
    }
    QTRY_VERIFY(first->listening());
    QTRY_COMPARE(first->received().size(), 7);
    QStringList got;
    for (const QStringList& args : first->received())
        got.append(args);
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
}

enum class Prepared {
    Nothing,
    QtRuntimeOpen,
    QtRuntimeLink,
    QtRuntimeForeign,
    OwnOpen,
    OwnLink,
    OwnForeign,
    OwnFile,
    CacheOpen
};
enum class Used { QtRuntime, Own, None };
Q_DECLARE_METATYPE(Prepared)
Q_DECLARE_METATYPE(Used)

void TestSingleInstance::privateFolder_data()
{
    QTest::addColumn<Prepared>("prepared");
    QTest::addColumn<Used>("used");

    QTest::newRow("Qt's fallback") << Prepared::Nothing << Used::QtRuntime;
    QTest::newRow("Qt's fallback open to all") << Prepared::QtRuntimeOpen << Used::Own;
    QTest::newRow("Qt's fallback a symbolic link") << Prepared::QtRuntimeLink << Used::Own;
    QTest::newRow("Qt's fallback another account's") << Prepared::QtRuntimeForeign << Used::Own;
    QTest::newRow("own folder open to all") << Prepared::OwnOpen << Used::None;
    QTest::newRow("own folder a symbolic link") << Prepared::OwnLink << Used::None;
    QTest::newRow("own folder another account's") << Prepared::OwnForeign << Used::None;
    QTest::newRow("own folder a file") << Prepared::OwnFile << Used::None;
    QTest::newRow("folder above writable by all") << Prepared::CacheOpen << Used::None;
}

// Without XDG_RUNTIME_DIR: Qt's fallback when it is sound, else a folder of the user's own in
// the cache folder, else no channel at all and every copy runs on its own.
void TestSingleInstance::privateFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("channels are no files here");
#else
    QFETCH(Prepared, prepared);
    QFETCH(Used, used);

    Environment env;
    Machine m(env);
    QVERIFY(m.root.isValid());
    const passwd* other = OtherAccount();
    if ((prepared == Prepared::QtRuntimeForeign || prepared == Prepared::OwnForeign) && !other)
        QSKIP("only root can give a folder to another account");

    auto mkdir = [](const QString& path, mode_t mode) {
        const QByteArray native = QFile::encodeName(path);
        return ::mkdir(native.constData(), mode) == 0 && ::chmod(native.constData(), mode) == 0;
    };
    auto linkToFolder = [&](const QString& link) {
        const QString target = m.root.filePath(QStringLiteral("elsewhere"));
        return mkdir(target, 0700) && QFile::link(target, link);
    };
    auto giveAway = [&](const QString& path) {
        return ::chown(QFile::encodeName(path).constData(), other->pw_uid, 0) == 0;
    };
    // The own folder is tried only when Qt's fallback cannot serve, as when it is open to all.
    auto ownFolderTried = [&](mode_t cacheMode) {
        return mkdir(m.qtRuntime(), 0755) && mkdir(m.cache(), cacheMode);
    };
    switch (prepared) {
    case Prepared::Nothing:
        break;
    case Prepared::QtRuntimeOpen:
        QVERIFY(mkdir(m.qtRuntime(), 0755));
        break;
    case Prepared::QtRuntimeLink:
        QVERIFY(linkToFolder(m.qtRuntime()));
        break;
    case Prepared::QtRuntimeForeign:
        QVERIFY(mkdir(m.qtRuntime(), 0700) && giveAway(m.qtRuntime()));
        break;
    case Prepared::OwnOpen:
        QVERIFY(ownFolderTried(0700) && mkdir(m.own(), 0755));
        break;
    case Prepared::OwnLink:
        QVERIFY(ownFolderTried(0700) && linkToFolder(m.own()));
        break;
    case Prepared::OwnForeign:
        QVERIFY(ownFolderTried(0700) && mkdir(m.own(), 0700) && giveAway(m.own()));
        break;
    case Prepared::OwnFile: {
        QVERIFY(ownFolderTried(0700));
        QFile file(m.own());
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case Prepared::CacheOpen:
        QVERIFY(ownFolderTried(0777));
        break;
    }
    const mode_t before = ModeOf(m.own());

    const QString key = uniqueKey();
    const QString channel = SingleInstance(key).channelName();
    if (used == Used::None) {
        QCOMPARE(channel, QString());
        // Refused, not repaired, and nothing placed in it.
        QCOMPARE(ModeOf(m.own()), before);
        if (prepared == Prepared::CacheOpen)
            QVERIFY(!QFileInfo::exists(m.own()));
        else if (prepared != Prepared::OwnFile)
            QVERIFY(QDir(m.own()).isEmpty(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        Copy one(key, {});
        Copy two(key, { QStringLiteral("x") });
        QTRY_VERIFY(one.unguarded());
        QTRY_VERIFY(two.unguarded());
        QVERIFY(!two.handedOver());
        return;
    }

    const QString folder = used == Used::QtRuntime ? m.qtRuntime() : m.own();
    QCOMPARE(QFileInfo(channel).path(), folder);
    QCOMPARE(ModeOf(folder), mode_t(S_IFDIR | 0700));
    QCOMPARE(QFileInfo(folder).ownerId(), ::geteuid());

    Copy first(key, {});
    QTRY_VERIFY(first.listening());
    QCOMPARE(first.lines().first(), QStringLiteral("listening ") + channel);
    Copy second(key, { QStringLiteral("x") });
    QVERIFY(second.process().waitForFinished(10000));
    QVERIFY(second.handedOver());
    QTRY_COMPARE(first.received(), QList<QStringList> { { QStringLiteral("x") } });
#endif
}

void TestSingleInstance::hostileMessages_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("length of 4 GiB") << Framed(0xFFFFFFFFu, "abcd");
    QTest::newRow("length just over 64 KiB")
        << Framed(64 * 1024 + 1, QByteArray(64 * 1024 + 1, '\0'));
    QTest::newRow("count beyond the message") << Framed(8, BigEndian(0x7FFFFFFFu) + BigEndian(0));
    QTest::newRow("argument beyond the message")
        << Framed(12, BigEndian(1) + BigEndian(0x7FFFFFF0u) + "abcd");
    QTest::newRow("bytes after the arguments")
        << Framed(12, BigEndian(1) + BigEndian(1) + "a" + "bcd");
}

// The running copy bounds what a peer announces before it reserves anything, drops the peer,
// confirms nothing, and goes on serving.
void TestSingleInstance::hostileMessages()
{
    QFETCH(QByteArray, bytes);

    const QString key = uniqueKey();
    Copy first(key, {});
    QTRY_VERIFY(first.listening());

    QLocalSocket peer;
    peer.connectToServer(SingleInstance(key).channelName());
    QVERIFY(peer.waitForConnected(1000));
    peer.write(bytes);
    QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(peer.readAll(), QByteArray());
    QCOMPARE(first.process().state(), QProcess::Running);
    QVERIFY(first.received().isEmpty());

    Copy later(key, { QStringLiteral("after") });
    QVERIFY(later.process().waitForFinished(10000));
    QVERIFY(later.handedOver());
    QTRY_COMPARE(first.received(), QList<QStringList> { { QStringLiteral("after") } });
}

void TestSingleInstance::answerMustConfirm_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: none, the connection stays open

    QTest::newRow("garbage") << QByteArray("garbage\n");
    QTest::newRow("a single byte") << QByteArray("A");
    QTest::newRow("silence") << QByteArray();
}

// A listener that does not confirm the hand-over has not taken it: the later start says so
// and runs, and leaves the listener its channel.
void TestSingleInstance::answerMustConfirm()
{
    QFETCH(QByteArray, answer);

    const QString key = uniqueKey();
    const QString channel = SingleInstance(key).channelName();
    QLocalServer impostor;
    QVERIFY(impostor.listen(channel));
    QByteArray heard;
    connect(&impostor, &QLocalServer::newConnection, &impostor, [&] {
        while (QLocalSocket* s = impostor.nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, s, [&, s] {
                heard += s->readAll();
                if (!answer.isEmpty())
                    s->write(answer);
            });
        }
    });

    Copy later(key, { QStringLiteral("x") });
    QTRY_VERIFY_WITH_TIMEOUT(later.unguarded() || later.handedOver(), 10000);
    QVERIFY(!later.handedOver());
    QVERIFY(!heard.isEmpty());
    QCOMPARE(later.process().state(), QProcess::Running);
#ifdef Q_OS_UNIX
    QVERIFY(QFileInfo::exists(channel));
#endif
}

// Another account can neither take the channel's name before the user's copy starts nor reach
// the copy once it runs, even when it blocked Qt's fallback folder first.
void TestSingleInstance::otherAccount()
{
#ifndef Q_OS_UNIX
    QSKIP("another account is tried on Unix only");
#else
    const passwd* other = OtherAccount();
    if (!other)
        QSKIP("acting as another account needs root and the account \"nobody\"");

    Environment env;
    Machine m(env);
    QVERIFY(m.root.isValid());
    // What the other account can do in a shared temporary folder: take Qt's fallback name.
    QVERIFY(QDir().mkdir(m.qtRuntime()));
    QCOMPARE(
        ::chown(QFile::encodeName(m.qtRuntime()).constData(), other->pw_uid, other->pw_gid), 0);
    // A copy of the helper that the other account may run.
    const QString bin = m.root.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkdir(bin));
    const QString helper = bin + QStringLiteral("/single_instance_helper");
    QVERIFY(QFile::copy(QStringLiteral(SINGLE_INSTANCE_HELPER), helper));
    QCOMPARE(::chmod(QFile::encodeName(bin).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(helper).constData(), 0755), 0);

    const uid_t uid = other->pw_uid;
    const gid_t gid = other->pw_gid;
    auto asOther = [&](const QString& mode, const QString& path) {
        QProcess p;
        p.setProgram(helper);
        p.setArguments({ mode, path });
        p.setWorkingDirectory(m.tmp());
        p.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(120);
        });
        p.start();
        if (!p.waitForFinished(10000))
            return QStringLiteral("no end");
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };

    const QString key = uniqueKey();
    const QString channel = SingleInstance(key).channelName();
    QVERIFY(!channel.isEmpty());
    QCOMPARE(asOther(QStringLiteral("--listen"), QDir(m.tmp()).absoluteFilePath(channel)),
        QStringLiteral("refused"));

    Copy first(key, {});
    QTRY_VERIFY(first.listening());
    QCOMPARE(asOther(QStringLiteral("--connect"), QDir(m.tmp()).absoluteFilePath(channel)),
        QStringLiteral("refused"));
    // The other account's helper did run: it can reach a channel of its own.
    QCOMPARE(asOther(QStringLiteral("--listen"), m.tmp() + QStringLiteral("/its-own")),
        QStringLiteral("done"));

    Copy second(key, { QStringLiteral("x") });
    QVERIFY(second.process().waitForFinished(10000));
    QVERIFY(second.handedOver());
    QTRY_COMPARE(first.received(), QList<QStringList> { { QStringLiteral("x") } });
#endif
}

void TestSingleInstance::realProgram()
{
    // The program is keyed by its file name, so a copy under a unique name keeps off any
    // wordloom that runs on this machine.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = uniqueKey();
    const QString program = dir.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral(WORDLOOM_PROGRAM), program));
    QVERIFY(QFile::copy(
        QFileInfo(QStringLiteral(WORDLOOM_PROGRAM)).dir().filePath(QStringLiteral("wordloom.lang")),
        dir.filePath(QStringLiteral("wordloom.lang"))));
    QFile ini(dir.filePath(QStringLiteral("wordloom.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[qet_cad]\nelements=\n[service]\nhost=127.0.0.1:9\nprobe=http://127.0.0.1:9/\n");
    ini.close();

    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    const QString channel = SingleInstance(name).channelName();
    // The running copy answers on its channel once its window is up.
    auto answers = [&] {
        QLocalSocket probe;
        probe.connectToServer(channel);
        return probe.waitForConnected(100);
    };
    QTRY_VERIFY_WITH_TIMEOUT(answers(), 20000);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program, { QStringLiteral("some"), QStringLiteral("arguments") });
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
