#include "cli/command_line.h"
#include "core/ini_file.h"
#include "domain/qet/collection_fill.h"
#include "domain/services/probe.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "domain/services/service_registry.h"
#include "support/closed_port.h"
#include "support/test_server.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

using Kind = Failure::Kind;

// No keychain to fall back on: a key is the environment's or none.
class NoKeychain {
public:
    NoKeychain()
        : bus_(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        , hadBus_(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/wordloom-test-bus");
    }
    ~NoKeychain()
    {
        if (hadBus_)
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus_);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    QByteArray bus_;
    bool hadBus_;
};

} // namespace

class TestServiceRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entries_data();
    void entries();
    void limitsAsBefore_data();
    void limitsAsBefore();
    void settingsFromOwnSection();
    void helpNamesTheServices();
    void connectionChecks_data();
    void connectionChecks();
};

void TestServiceRegistry::entries_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Services().size(); ++i)
        QTest::newRow(qPrintable(Services().at(i).id)) << i;
}

// Each entry is complete, found by its id alone, and makes the service it describes; whether a
// run without a key fails follows from its key use.
void TestServiceRegistry::entries()
{
    QFETCH(int, index);
    const ServiceEntry& entry = Services().at(index);
    QVERIFY(QRegularExpression(QStringLiteral("^[a-z][a-z0-9]*$")).match(entry.id).hasMatch());
    QVERIFY(!entry.displayName.isEmpty());
    QVERIFY(entry.make);
    QVERIFY(entry.targetCode);
    // An address the Setup page asks for has a public default, reached over TLS; a service
    // that sends no key may default to a server on this computer.
    if (entry.reads(kUrlSetting) && entry.key != KeyUse::None)
        QVERIFY2(
            entry.publicUrl.startsWith(QLatin1String("https://")), qPrintable(entry.publicUrl));
    QCOMPARE(ServiceNames().count(entry.id), 1);
    QCOMPARE(FindService(entry.id), &entry);
    QVERIFY(entry.limits.maxTexts >= 0 && entry.limits.maxCharacters >= 0);

    const NoKeychain noKeychain;
    ServiceSettings settings;
    settings.setValue(entry.id, kUrlSetting, QStringLiteral("http://127.0.0.1:1"));
    const QByteArray variable = KeyVariable(entry.id).toLatin1();
    qunsetenv(variable.constData());
    HttpSession session;
    Result<std::unique_ptr<TranslationService>> keyless = MakeService(settings, entry.id, session);
    QCOMPARE(keyless.ok(), entry.key != KeyUse::Required);
    if (!keyless.ok())
        QCOMPARE(keyless.failure().kind, Kind::BadKey);

    qputenv(variable.constData(), "registry-test-key");
    const auto restore = qScopeGuard([&] { qunsetenv(variable.constData()); });
    Result<std::unique_ptr<TranslationService>> made = MakeService(settings, entry.id, session);
    QVERIFY2(made.ok(), qPrintable(made.ok() ? QString() : made.failure().detail));
    QCOMPARE(made.value()->name(), entry.id);
    QCOMPARE(made.value()->batching(), entry.batching);
}

void TestServiceRegistry::limitsAsBefore_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("maxTexts");
    QTest::addColumn<qsizetype>("maxCharacters");
    QTest::addColumn<QString>("ptBR"); // the code pt_BR goes out as; empty: no code table

    // Every service's code table, so that targets sharing a code are asked once.
    QTest::newRow("google") << "google" << 0 << qsizetype(0) << "pt";
    QTest::newRow("libretranslate") << "libretranslate" << 0 << qsizetype(0) << "pt-BR";
    QTest::newRow("deepl") << "deepl" << 50 << qsizetype(40000) << "PT-BR";
    QTest::newRow("azure") << "azure" << 1000 << qsizetype(50000) << "pt";
    QTest::newRow("unknown") << "systran" << 0 << qsizetype(0) << QString();
}

// The fills cut their jobs to the limits each service had before the registry held them.
void TestServiceRegistry::limitsAsBefore()
{
    QFETCH(QString, service);
    QFETCH(int, maxTexts);
    QFETCH(qsizetype, maxCharacters);
    QFETCH(QString, ptBR);

    const qet::RequestLimits limits = qet::DefaultRequestLimits(service);
    QCOMPARE(limits.maxTexts, maxTexts);
    QCOMPARE(limits.maxCharacters, maxCharacters);
    QCOMPARE(bool(limits.targetCode), !ptBR.isEmpty());
    if (limits.targetCode) {
        QCOMPARE(limits.targetCode(QStringLiteral("pt_BR")).value(), ptBR);
        // The gtx endpoint takes any code it is given.
        if (service != QLatin1String("google"))
            QCOMPARE(limits.targetCode(QStringLiteral("xx")).failure().kind, Kind::NotOffered);
    }
}

// Each service reads the keys its entry names, from its own section and nowhere else.
void TestServiceRegistry::settingsFromOwnSection()
{
    IniFile ini;
    QVERIFY(
        ini.setValue(QStringLiteral("service"), QStringLiteral("name"), QStringLiteral("DeepL")));
    for (const ServiceEntry& entry : Services()) {
        for (const QString& key : entry.settings)
            QVERIFY(ini.setValue(entry.id, key, entry.id + '-' + key));
        QVERIFY(ini.setValue(entry.id, QStringLiteral("unknown"), QStringLiteral("x")));
    }
    const ServiceSettings settings = ReadServiceSettings(ini);
    QCOMPARE(settings.name, QStringLiteral("deepl"));
    for (const ServiceEntry& entry : Services()) {
        for (const QString& key : { QString::fromLatin1(kUrlSetting),
                 QString::fromLatin1(kRegionSetting), QStringLiteral("unknown") }) {
            const QString wanted = entry.settings.contains(key) ? entry.id + '-' + key : QString();
            QCOMPARE(settings.value(entry.id, key), wanted);
        }
    }
    QCOMPARE(ReadServiceSettings(IniFile()).name, DefaultServiceName());
}

void TestServiceRegistry::helpNamesTheServices()
{
    QCOMPARE(ServiceChoices(), QStringLiteral("google, libretranslate, deepl, azure or apertium"));
    for (const char* command : { "translate", "fill" }) {
        const CommandLine line = ParseCommandLine({ "wordloom", command, "--help" });
        QCOMPARE(line.mode, CommandLine::Mode::Help);
        QVERIFY2(line.output.simplified().contains(
                     "The translation service: google, libretranslate, deepl, azure or apertium."),
            qPrintable(line.output));
    }
}

void TestServiceRegistry::connectionChecks_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("probeAnswers");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("probes");

    QTest::newRow("google, probe answers") << "google" << true << true << 1;
    QTest::newRow("google, probe closed") << "google" << false << false << 0;
    QTest::newRow("libretranslate, probe answers") << "libretranslate" << true << true << 0;
    QTest::newRow("libretranslate, probe closed") << "libretranslate" << false << true << 0;
    QTest::newRow("deepl, probe closed") << "deepl" << false << true << 0;
    QTest::newRow("azure, probe closed") << "azure" << false << true << 0;
    // Making the service refuses the name, with the choices.
    QTest::newRow("unknown, probe closed") << "systran" << false << true << 0;
}

// Only google is guarded by the probe; the others' requests say when they cannot connect.
void TestServiceRegistry::connectionChecks()
{
    QFETCH(QString, service);
    QFETCH(bool, probeAnswers);
    QFETCH(bool, reachable);
    QFETCH(int, probes);

    TestServer probe;
    probe.respond(204, QByteArray());
    ServiceSettings settings;
    settings.name = service;
    settings.google.probe
        = probeAnswers ? probe.url() : QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort());
    HttpSession session;
    QCOMPARE(ServiceReachable(settings, &session), reachable);
    QCOMPARE(probe.requests().size(), probes);
    if (probes > 0)
        QCOMPARE(probe.requests().first().method, QByteArray("HEAD"));
}

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
