/*
 * Checks where a service's key comes from: the environment variable first, the keychain otherwise,
 * and that storing, replacing and deleting touch one service at a time. initTestCase starts the
 * private secret service and notes why if it cannot, and the keychain tests then skip themselves.
 * Tests take their keys from NewKey, which remembers each in keysUsed_, while Record gathers Qt's
 * messages. cleanupTestCase then searches those messages for those keys. Tests share one keychain,
 * so each must delete what it stored.
 */
#include "domain/services/service_keys.h"
#include "support/secret_service.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// Everything Qt's message handler receives while the tests run.
QStringList gMessages;
// Keeps the message and does not pass it on, so the handler that was installed before sees nothing
// while this one is in place.
void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gMessages.append(message);
}

// QSKIP returns from the function it stands in, so this must be used directly in a test function,
// before the first keychain call.
#define REQUIRE_KEYCHAIN()                                                                         \
    if (!keychainMissing_.isEmpty())                                                               \
    QSKIP(qPrintable("No secret service here: " + keychainMissing_))

const QStringList kServices { "libretranslate", "deepl", "azure" };

} // namespace

// The keychain path runs against a real secret service: a private D-Bus session with
// gnome-keyring in it, both started here, with every file they write in a temporary folder.
class TestServiceKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void keyVariable_data();
    void keyVariable();
    void environmentWins();
    void keychainRoundTrip();
    void servicesKeepTheirOwnKeys();
    void emptyKeyIsRefused();
    void keyNeverWrittenInClear();

private:
    // Declared before secrets_, so it is destroyed after it: the folder outlives the object that
    // was started in it.
    QTemporaryDir home_;
    SecretService secrets_;
    QString keychainMissing_; // why the keychain tests cannot run here
    QStringList keysUsed_;
    QtMessageHandler previousHandler_ = nullptr;
};

void TestServiceKeys::initTestCase()
{
    QVERIFY(home_.isValid());
    // Nothing outside the temporary folder: no user's keyring, settings or desktop.
    if (!secrets_.start(home_.path())) {
        // An empty string means that the keychain works; the tests check nothing else.
        keychainMissing_ = secrets_.whyNot();
        qInfo("The keychain tests are skipped: %s", qPrintable(keychainMissing_));
    }
    for (const QString& service : kServices)
        qunsetenv(KeyVariable(service).toLatin1().constData());
    // Installed last, so the notice about skipped tests above still reaches the usual handler.
    previousHandler_ = qInstallMessageHandler(Record);
}

void TestServiceKeys::cleanupTestCase()
{
    // Restored before the search, so that gMessages cannot grow while the loop walks it.
    qInstallMessageHandler(previousHandler_);
    // The key is not in anything the test printed.
    for (const QString& message : std::as_const(gMessages)) {
        for (const QString& key : std::as_const(keysUsed_))
            QVERIFY2(!message.contains(key), qPrintable(message));
    }
}

// Runs before each test. environmentWins leaves WORDLOOM_DEEPL_KEY set, and without this
// keychainRoundTrip would read that key where it expects Missing.
void TestServiceKeys::init()
{
    for (const QString& service : kServices)
        qunsetenv(KeyVariable(service).toLatin1().constData());
}

namespace {

QString NewKey(QStringList& used)
{
    // Id128 gives 32 hexadecimal digits without braces or dashes, so a key has 35 characters.
    // Being unique, a key found in a message or a file can only come from the test that made it.
    const QString key = "wl-" + QUuid::createUuid().toString(QUuid::Id128);
    used.append(key);
    return key;
}

} // namespace

void TestServiceKeys::keyVariable_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("variable");
    QTest::newRow("deepl") << "deepl"
                           << "WORDLOOM_DEEPL_KEY";
    QTest::newRow("libretranslate") << "libretranslate"
                                    << "WORDLOOM_LIBRETRANSLATE_KEY";
    QTest::newRow("azure") << "azure"
                           << "WORDLOOM_AZURE_KEY";
}

void TestServiceKeys::keyVariable()
{
    QFETCH(QString, service);
    QFETCH(QString, variable);
    QCOMPARE(KeyVariable(service), variable);
}

void TestServiceKeys::environmentWins()
{
    const QString fromEnvironment = NewKey(keysUsed_);
    // With a keychain, a different key is stored there first, so the result shows which source
    // wins. Without one, the test still covers the environment.
    if (keychainMissing_.isEmpty())
        QVERIFY(StoreServiceKey("deepl", NewKey(keysUsed_)).ok());
    // The space and newline around the key must be gone from the value read.
    qputenv("WORDLOOM_DEEPL_KEY", (" " + fromEnvironment + "\n").toUtf8());
    const Result<ServiceKey> key = ReadServiceKey("deepl");
    QVERIFY(key.ok());
    QCOMPARE(key.value().value, fromEnvironment);
    QCOMPARE(key.value().source, KeySource::Environment);
    // keychainRoundTrip starts by expecting no deepl key, so none may stay behind.
    if (keychainMissing_.isEmpty())
        QVERIFY(DeleteServiceKey("deepl").ok());
}

void TestServiceKeys::keychainRoundTrip()
{
    REQUIRE_KEYCHAIN();
    QCOMPARE(ReadServiceKey("deepl").failure().kind, Failure::Kind::Missing);

    const QString first = NewKey(keysUsed_);
    QVERIFY(StoreServiceKey("deepl", first).ok());
    Result<ServiceKey> key = ReadServiceKey("deepl");
    // failure() is asked for only when there is one, as the message may be evaluated on success
    // too.
    QVERIFY2(key.ok(), qPrintable(key.ok() ? QString() : key.failure().detail));
    QCOMPARE(key.value().value, first);
    QCOMPARE(key.value().source, KeySource::Keychain);

    const QString second = NewKey(keysUsed_);
    QVERIFY(StoreServiceKey("deepl", second).ok());
    QCOMPARE(ReadServiceKey("deepl").value().value, second);

    QVERIFY(DeleteServiceKey("deepl").ok());
    key = ReadServiceKey("deepl");
    QVERIFY(!key.ok());
    QCOMPARE(key.failure().kind, Failure::Kind::Missing);
    QVERIFY2(key.failure().detail.contains("WORDLOOM_DEEPL_KEY"), qPrintable(key.failure().detail));
    // Deleting what is not there is no failure.
    QVERIFY(DeleteServiceKey("deepl").ok());
}

void TestServiceKeys::servicesKeepTheirOwnKeys()
{
    REQUIRE_KEYCHAIN();
    QHash<QString, QString> stored;
    for (const QString& service : kServices) {
        stored.insert(service, NewKey(keysUsed_));
        QVERIFY(StoreServiceKey(service, stored.value(service)).ok());
    }
    // Read only after all three are stored: with one shared slot, libretranslate would return
    // azure's key.
    for (const QString& service : kServices)
        QCOMPARE(ReadServiceKey(service).value().value, stored.value(service));
    QVERIFY(DeleteServiceKey("azure").ok());
    QVERIFY(!ReadServiceKey("azure").ok());
    QCOMPARE(ReadServiceKey("deepl").value().value, stored.value("deepl"));
    // azure is already gone here; deleting it again must still succeed.
    for (const QString& service : kServices)
        QVERIFY(DeleteServiceKey(service).ok());
}

// Needs no keychain, so the refusal must come without one. Two spaces count as empty.
void TestServiceKeys::emptyKeyIsRefused()
{
    const Result<void> stored = StoreServiceKey("deepl", "  ");
    QVERIFY(!stored.ok());
    QCOMPARE(stored.failure().kind, Failure::Kind::Invalid);
}

void TestServiceKeys::keyNeverWrittenInClear()
{
    REQUIRE_KEYCHAIN();
    const QString key = NewKey(keysUsed_);
    QVERIFY(StoreServiceKey("libretranslate", key).ok());
    // Shows that the key really was stored; otherwise finding it in no file would prove nothing.
    QCOMPARE(ReadServiceKey("libretranslate").value().value, key);
    // Not in any file under the temporary home: the keyring holds it encrypted, and there is
    // no plain-file fallback.
    int files = 0;
    // Hidden is needed to list dotted files and to enter dotted folders.
    QDirIterator it(home_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++files;
        const QByteArray content = file.readAll();
        QVERIFY2(!content.contains(key.toUtf8()), qPrintable(file.fileName()));
        // The same key as QString holds it in memory, two bytes a character: 70 bytes for 35
        // characters.
        const QByteArray utf16(reinterpret_cast<const char*>(key.utf16()), key.size() * 2);
        QVERIFY2(!content.contains(utf16), qPrintable(file.fileName()));
    }
    QVERIFY(files > 0); // the keyring file itself
    QVERIFY(DeleteServiceKey("libretranslate").ok());
}

QTEST_GUILESS_MAIN(TestServiceKeys)
#include "tst_service_keys.moc"
