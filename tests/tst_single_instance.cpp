#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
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

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void secondStartHandsOver();
    void staleChannel_data();
    void staleChannel();
    void simultaneousStarts();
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
