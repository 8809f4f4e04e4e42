/*
 * Drives the Setup page in the real window: translation service settings, the service key, the
 * translation memory and the terms file. A test puts files into the fixture's folder, calls
 * openSetup(), queues the answers of the dialogs to come, then clicks or emits the signal a user's
 * edit would cause. It then compares dialogs, labels and the settings file, and often reads the
 * memory through a connection of its own. The keychain, the log of Qt messages and the list of
 * keys used are shared by the whole run, so a test that stores a key also removes it, and the log
 * is searched for the keys at the very end. Where no secret service can be started, only the tests
 * that need one are skipped.
 */
#include "core/ini_file.h"
#include "domain/memory/translation_memory.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "support/closed_port.h"
#include "support/documented_services.h"
#include "support/secret_service.h"
#include "support/test_server.h"
#include "support/window_fixture.h"
#include "ui/setup/setup_page.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// Everything Qt's message handler receives while the tests run.
QStringList gMessages;
// Set by initTestCase(), which puts Record() in its place, and installed again by
// cleanupTestCase().
QtMessageHandler gPrevious = nullptr;
// Qt takes a plain function here and passes it no user data, which is why the log is global.
// Messages are handed on, so the test output stays as it was.
void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    gMessages.append(message);
    if (gPrevious)
        gPrevious(type, context, message);
}

const QString kIni = QStringLiteral("wordloom.ini");
const QString kMemory = QStringLiteral("memory.sqlite");
// init() clears the environment variables of these services. A service that takes a key and is
// missing here could pick one up from the user's shell.
const QStringList kKeyed { "libretranslate", "deepl", "azure" };

// All entries share the English source "Valves" and differ in target and origin. Only a machine
// answer names a service; the others leave it empty.
MemoryEntry Entry(const QString& target, const QString& text, MemoryOrigin origin)
{
    return { "en", "Valves", target, text, origin, origin == MemoryOrigin::Service ? "google" : "",
        {} };
}

// The three origins for German and French, six entries in all.
void FillMemory(const QString& path)
{
    TranslationMemory memory;
    QVERIFY(memory.open(path));
    // Three of these have the same source and the same target, German, yet the count below is 6.
    // Entries that differ in origin are thus kept side by side.
    const Result<int> stored = memory.storeMany({
        Entry("de", "Ventile", MemoryOrigin::Reviewed),
        Entry("de", "Ventile (Sammlung)", MemoryOrigin::Collection),
        Entry("de", "Ventile (Dienst)", MemoryOrigin::Service),
        Entry("fr", "Vannes (Dienst)", MemoryOrigin::Service),
        Entry("it", "Valvole", MemoryOrigin::Collection),
        Entry("nl", "Kleppen", MemoryOrigin::Reviewed),
    });
    QVERIFY(stored);
    QCOMPARE(stored.value(), 6);
}

// A memory of many pages with garbage over one in the middle: opening does not see it, a read
// of every page does.
void FillScrambledMemory(const QString& path)
{
    {
        TranslationMemory memory;
        QVERIFY(memory.open(path));
        QVector<MemoryEntry> entries;
        // So many entries are needed to make the file large enough that its middle lies far from
        // the beginning, where SQLite keeps its header and the root of the schema.
        for (int i = 0; i < 3000; ++i) {
            MemoryEntry entry
                = Entry("de", QStringLiteral("Name %1 (de)").arg(i), MemoryOrigin::Service);
            entry.sourceText = QStringLiteral("Name %1").arg(i);
            entries.append(entry);
        }
        QVERIFY(memory.storeMany(entries));
    }
    // The memory object is gone by now, so no open connection can write a good page over the
    // garbage.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Makes sure of more than 65536 bytes, or 16 pages of 4096, before the middle is taken.
    QVERIFY(file.size() > 16 * 4096);
    // With an odd number of pages the middle falls inside a page; the garbage then covers half of
    // that page and half of the next.
    QVERIFY(file.seek(file.size() / 2));
    QVERIFY(file.write(QByteArray(4096, 'Z')) == 4096);
}

} // namespace

// The wordloom box of the Setup page, driven on the real window; the keychain is a real
// gnome-keyring in a private D-Bus session.
class TestSetupBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void serviceSettingsStored_data();
    void serviceSettingsStored();
    void controlCharacterRefused_data();
    void controlCharacterRefused();
    void serviceBoxFollowsRegistry_data();
    void serviceBoxFollowsRegistry();
    void keyGoesToTheKeychainOnly();
    void keyFromTheEnvironment();
    void lockedKeychainIsNotUnlockedForTheState();

    void offeredLanguages_data();
    void offeredLanguages();
    void checkTheMemory_data();
    void checkTheMemory();
    void forgetMachineAnswersKeepsReviewed();
    void forgetEverythingAsksFirst_data();
    void forgetEverythingAsksFirst();
    void exportAndImport();
    void memoryFileChanged();
    void defaultMemoryBesideProgram();
    void termsFileChosen();

private:
    // The window on a program folder with the memory beside the program; the Setup page shown
    // and loaded.
    SetupPage* openSetup(WindowFixture& f, const QByteArray& ini = {});
    void checkKeyNowhere(WindowFixture& f, const QString& key);

    // Declared before secrets_ and so destroyed after it: the folder outlives the service that
    // works in it.
    QTemporaryDir home_;
    SecretService secrets_;
    // Empty when the keychain is there, otherwise the reason why not. The keychain tests skip
    // themselves with this text.
    QString keychainMissing_;
    // A test adds its key here before using it, so that cleanupTestCase() can look for it even if
    // the test fails halfway.
    QStringList keysUsed_;
    // Set anew by each openSetup(): true if one of the two labels had text before the page was
    // shown.
    bool loadedBeforeShown_ = false;
};

void TestSetupBox::initTestCase()
{
    QVERIFY(home_.isValid());
    // A machine without a secret service is no failure; the reason is kept and the other tests
    // run.
    if (!secrets_.start(home_.path())) {
        keychainMissing_ = secrets_.whyNot();
        qInfo("The keychain tests are skipped: %s", qPrintable(keychainMissing_));
    }
    gPrevious = qInstallMessageHandler(Record);
}

void TestSetupBox::cleanupTestCase()
{
    // The old handler returns first, so a message printed during the search cannot grow the list
    // that is being walked.
    qInstallMessageHandler(gPrevious);
    // The key is in nothing that the program or the test printed.
    for (const QString& message : std::as_const(gMessages)) {
        for (const QString& key : std::as_const(keysUsed_))
            QVERIFY2(!message.contains(key), qPrintable(message));
    }
}

// Runs before every test and every data row. It removes keys left in the environment by the user
// or by keyFromTheEnvironment(), which sets a variable and does not clear it.
void TestSetupBox::init()
{
    for (const QString& service : kKeyed)
        qunsetenv(KeyVariable(service).toLatin1().constData());
}

SetupPage* TestSetupBox::openSetup(WindowFixture& f, const QByteArray& ini)
{
    f.writeLanguages({ "de;German;Deutsch", "fr;French;français" });
    // A null "ini", the default argument, gives the usual file with the memory beside the program.
    // An empty string is not null, so "" writes an empty settings file.
    f.writeFile(kIni, ini.isNull() ? QByteArray("[memory]\nfile=memory.sqlite\n") : ini);
    f.open();
    auto* page = f.window()->findChild<SetupPage*>();
    // Both labels are empty until the page has loaded, so their text shows when loading took
    // place.
    auto* state = f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"));
    auto* count = f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"));
    // Nothing is asked of the keychain or the memory before the page is seen.
    loadedBeforeShown_ = !state->text().isEmpty() || !count->text().isEmpty();
    // Bringing the page to the front is what starts its loading.
    f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentWidget(page);
    // Keeps the event loop running until both labels have text. QVERIFY cannot be used, as this
    // function returns a value; a timeout only prints a warning, and the caller's checks then
    // fail.
    if (!QTest::qWaitFor([&] { return !state->text().isEmpty() && !count->text().isEmpty(); }))
        qWarning("the Setup page did not load");
    return page;
}

void TestSetupBox::serviceSettingsStored_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("url"); // typed
    QTest::addColumn<QString>("region"); // typed, for azure
    // Comparing the whole file also shows that no empty or unwanted keys were written.
    QTest::addColumn<QByteArray>("after"); // the whole file

    // The blanks round the address are not stored. Each new section goes to the end with one empty
    // line before it, in the order in which the settings were made.
    QTest::newRow("libretranslate")
        << "libretranslate"
        << " http://127.0.0.1:5000 " << QString()
        << QByteArray("[memory]\nfile=memory.sqlite\n\n[service]\nname=libretranslate\n\n"
                      "[libretranslate]\nurl=http://127.0.0.1:5000\n");
    // With nothing to store, not even the [deepl] section appears.
    QTest::newRow("deepl, empty address not written")
        << "deepl"
        << "" << QString() << QByteArray("[memory]\nfile=memory.sqlite\n\n[service]\nname=deepl\n");
    // The brackets and colons of an IPv6 address must come through unchanged, although brackets
    // also mark section headers.
    QTest::newRow("azure with region")
        << "azure"
        << "https://[::1]:8443"
        << "westeurope"
        << QByteArray("[memory]\nfile=memory.sqlite\n\n[service]\nname=azure\n\n"
                      "[azure]\nurl=https://[::1]:8443\nregion=westeurope\n");
}

void TestSetupBox::serviceSettingsStored()
{
    QFETCH(QString, service);
    QFETCH(QString, url);
    QFETCH(QString, region);
    QFETCH(QByteArray, after);

    WindowFixture f;
    openSetup(f);
    auto* box = f.child<QComboBox>(QStringLiteral("cbo_pn02_service"));
    // The file names no service, so the box shows google, and google leaves the key field
    // disabled.
    QCOMPARE(box->currentText(), QStringLiteral("google"));
    QVERIFY(!f.child<QLineEdit>(QStringLiteral("txt_pn02_service_key"))->isEnabled());
    const int index = box->findText(service);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice. The
    // test has to emit it itself for the page to react.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
    auto* urlEdit = f.child<QLineEdit>(QStringLiteral("txt_pn02_service_url"));
    QVERIFY(urlEdit->isEnabled());
    QVERIFY(urlEdit->placeholderText().startsWith("https://"));
    // setText() does not emit editingFinished() either, and that is the signal on which the page
    // stores the text.
    urlEdit->setText(url);
    Q_EMIT urlEdit->editingFinished();
    auto* regionEdit = f.child<QLineEdit>(QStringLiteral("txt_pn02_azure_region"));
    QCOMPARE(regionEdit->isEnabled(), service == QLatin1String("azure"));
    if (!region.isNull()) {
        regionEdit->setText(region);
        Q_EMIT regionEdit->editingFinished();
    }
    QCOMPARE(f.dialogs().calls().size(), 0);
    QCOMPARE(f.readFile(kIni), after);

    IniFile ini;
    // The bytes are right; now the program's own reader must find the same values in them.
    QVERIFY(ini.load(f.path(kIni)));
    const ServiceSettings settings = ReadServiceSettings(ini);
    QCOMPARE(settings.name, service);
    const QString wanted = url.trimmed();
    QCOMPARE(settings.value(service, kUrlSetting), wanted);
    QCOMPARE(settings.value(service, kRegionSetting), region.isNull() ? QString() : region);

    // Shown again after a restart, and google again gives the key row up.
    WindowFixture again;
    again.writeFile(kIni, after);
    // The second window has its own folder, so whatever it shows can only come from the settings
    // file.
    openSetup(again, after);
    box = again.child<QComboBox>(QStringLiteral("cbo_pn02_service"));
    QCOMPARE(box->currentText(), service);
    QCOMPARE(again.child<QLineEdit>(QStringLiteral("txt_pn02_service_url"))->text(), wanted);
    const int google = box->findText(QStringLiteral("google"));
    box->setCurrentIndex(google);
    Q_EMIT box->activated(google);
    // The file is read again from disk inside the lambda, so this checks what was stored and not
    // what the page displays.
    QCOMPARE(ReadServiceSettings([&] {
        IniFile reread;
        reread.load(again.path(kIni));
        return reread;
    }())
                 .name,
        QStringLiteral("google"));
    QVERIFY(!again.child<QLineEdit>(QStringLiteral("txt_pn02_service_key"))->isEnabled());
    QVERIFY(!again.child<QLineEdit>(QStringLiteral("txt_pn02_service_url"))->isEnabled());
}

void TestSetupBox::controlCharacterRefused_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");

    const QString tail = QStringLiteral(
        " holds a line break or another control character, which the INI file cannot hold.");
    // The typed text would add a second [service] section that names google.
    QTest::newRow("address, line break") << "deepl"
                                         << "txt_pn02_service_url"
                                         << "http://127.0.0.1:1\n[service]\nname=google"
                                         << "The address was not stored: it" + tail;
    // The literal is in two parts because the "e" of "europe" is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    QTest::newRow("region, escape") << "azure"
                                    << "txt_pn02_azure_region"
                                    << "west\x1b"
                                       "europe"
                                    << "The region was not stored: it" + tail;
    // U+2028 is not a control character, but it is refused like one.
    QTest::newRow("memory file, line separator")
        << "deepl"
        << "txt_pn02_memory_file" << QStringLiteral("a\u2028b.sqlite")
        << "The memory file was not stored: its path" + tail;
}

void TestSetupBox::controlCharacterRefused()
{
    QFETCH(QString, service);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, warning);

    // Each field under test already has a stored value, so the return to the old text can be seen.
    // The CR LF line ends would show a file written anew with others.
    const QByteArray before
        = "[memory]\r\nfile=memory.sqlite\r\n[service]\r\nname=" + service.toUtf8()
        + "\r\n[azure]\r\nregion=northeurope\r\n[deepl]\r\nurl=http://127.0.0.1:2\r\n";
    WindowFixture f;
    openSetup(f, before);
    auto* edit = f.child<QLineEdit>(field);
    // Taken before typing, to compare with what the field returns to after the refusal.
    const QString shown = edit->text();
    edit->setText(typed);
    f.dialogs().expect(QStringLiteral("warning"));
    Q_EMIT edit->editingFinished();
    QCOMPARE(f.dialogs().transcript(), QStringList { "warning: " + warning });
    QCOMPARE(f.readFile(kIni), before);
    // The field shows again what the file holds.
    QCOMPARE(edit->text(), shown);
}

// The rows come from the registry itself, so a service added there is tested without a change
// here.
void TestSetupBox::serviceBoxFollowsRegistry_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Services().size(); ++i)
        QTest::newRow(qPrintable(Services().at(i).id)) << i;
}

// The box offers exactly the registry's services, in its order, and each chosen service shows
// the fields its entry reads, its public address, and the key row only when it takes a key.
void TestSetupBox::serviceBoxFollowsRegistry()
{
    QFETCH(int, index);
    const ServiceEntry& entry = Services().at(index);
    WindowFixture f;
    // The service is set in the file and not clicked, so the page has to show the right fields
    // straight from loading.
    openSetup(f, "[memory]\nfile=memory.sqlite\n[service]\nname=" + entry.id.toUtf8() + "\n");
    auto* box = f.child<QComboBox>(QStringLiteral("cbo_pn02_service"));
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered.append(box->itemText(i));
    QCOMPARE(offered, ServiceNames());
    // The row number doubles as the position in the box, which holds because the order was
    // compared just before.
    QCOMPARE(box->currentIndex(), index);

    const bool url = entry.reads(kUrlSetting);
    auto* urlEdit = f.child<QLineEdit>(QStringLiteral("txt_pn02_service_url"));
    QCOMPARE(urlEdit->isEnabled(), url);
    QCOMPARE(urlEdit->placeholderText(), url ? PublicUrlText(entry) : QString());
    QCOMPARE(f.child<QLineEdit>(QStringLiteral("txt_pn02_azure_region"))->isEnabled(),
        entry.reads(kRegionSetting));
    // Any use of a key other than None enables the row.
    const bool keyed = entry.key != KeyUse::None;
    QCOMPARE(f.child<QLineEdit>(QStringLiteral("txt_pn02_service_key"))->isEnabled(), keyed);
    QCOMPARE(f.child<QPushButton>(QStringLiteral("cmd_pn02_store_key"))->isEnabled(), keyed);
    // Only the text for a service without a key is fixed. For the others it depends on the
    // keychain and the environment.
    if (!keyed) {
        QCOMPARE(f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"))->text(),
            entry.id + " needs no key.");
    }
}

// Looks for the key wherever it might have leaked: the settings file, all files under both
// folders, dialog texts, the window's panels and its labels. A failure returns only from this
// helper, so the calling test goes on.
void TestSetupBox::checkKeyNowhere(WindowFixture& f, const QString& key)
{
    QVERIFY(!f.readFile(kIni).contains(key.toUtf8()));
    // Neither in the program folder nor in the home of the keyring, in UTF-8 or UTF-16.
    const QByteArray utf16(reinterpret_cast<const char*>(key.utf16()), key.size() * 2);
    for (const QString& root : { f.dir(), home_.path() }) {
        // Goes into subfolders and includes hidden files, since programs like to keep their data
        // in such places.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened is passed over without failing the test.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            QVERIFY2(!content.contains(key.toUtf8()), qPrintable(file.fileName()));
            QVERIFY2(!content.contains(utf16), qPrintable(file.fileName()));
        }
    }
    for (const QString& line : f.dialogs().transcript())
        QVERIFY2(!line.contains(key), qPrintable(line));
    for (int panel = 0; panel < 4; ++panel)
        QVERIFY(!f.panel(panel).contains(key));
    for (const QLabel* label : f.window()->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(key), qPrintable(label->objectName()));
}

void TestSetupBox::keyGoesToTheKeychainOnly()
{
    if (!keychainMissing_.isEmpty())
        QSKIP(qPrintable("No secret service here: " + keychainMissing_));
    // 32 random hexadecimal digits follow the prefix, so a match in some file cannot be chance.
    const QString key = "wl-" + QUuid::createUuid().toString(QUuid::Id128);
    keysUsed_.append(key);

    WindowFixture f;
    openSetup(f, "[memory]\nfile=memory.sqlite\n[service]\nname=deepl\n");
    auto* state = f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"));
    auto* field = f.child<QLineEdit>(QStringLiteral("txt_pn02_service_key"));
    QVERIFY2(state->text().startsWith("No key is stored"), qPrintable(state->text()));
    QCOMPARE(field->echoMode(), QLineEdit::Password);

    QTest::keyClicks(field, key);
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_store_key")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().size(), 0);
    // The field is emptied once the key is stored, so the key does not stay in the window.
    QCOMPARE(field->text(), QString());
    QCOMPARE(state->text(), QStringLiteral("A key is stored in the system keychain."));
    QCOMPARE(ReadServiceKey("deepl").value().value, key);
    // The source matters: init() has cleared the variables, so the key can only have come back
    // from the keychain.
    QCOMPARE(ReadServiceKey("deepl").value().source, KeySource::Keychain);
    // Searched while the key is stored, which is when a copy beside the keychain would exist.
    checkKeyNowhere(f, key);

    // Each service keeps its own key: azure has none.
    auto* box = f.child<QComboBox>(QStringLiteral("cbo_pn02_service"));
    // The state line has to follow the box: none for azure, then deepl's key again, without
    // anything being stored in between.
    const int azure = box->findText(QStringLiteral("azure"));
    box->setCurrentIndex(azure);
    Q_EMIT box->activated(azure);
    QVERIFY2(state->text().startsWith("No key is stored"), qPrintable(state->text()));
    const int deepl = box->findText(QStringLiteral("deepl"));
    box->setCurrentIndex(deepl);
    Q_EMIT box->activated(deepl);
    QCOMPARE(state->text(), QStringLiteral("A key is stored in the system keychain."));

    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_remove_key")), Qt::LeftButton);
    QVERIFY2(state->text().startsWith("No key is stored"), qPrintable(state->text()));
    // Missing tells a key that is not there from a keychain that could not be asked.
    QCOMPARE(ReadServiceKey("deepl").failure().kind, Failure::Kind::Missing);

    // An empty field stores nothing and says so.
    f.dialogs().expect(QStringLiteral("information"));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_store_key")), Qt::LeftButton);
    QCOMPARE(f.dialogs().transcript().last(),
        QStringLiteral("information: Enter the key of deepl first."));
    // Searched a second time, as removing the key could also have left a trace.
    checkKeyNowhere(f, key);
}

void TestSetupBox::keyFromTheEnvironment()
{
    const QString key = "wl-" + QUuid::createUuid().toString(QUuid::Id128);
    keysUsed_.append(key);
    // Set before the window opens. It stays set after the test; init() removes it before the next
    // one.
    qputenv("WORDLOOM_DEEPL_KEY", key.toUtf8());
    WindowFixture f;
    // No skip here: a key in the environment needs no keychain.
    openSetup(f, "[memory]\nfile=memory.sqlite\n[service]\nname=deepl\n");
    // Start-up waits for neither the keychain nor the memory.
    QVERIFY(!loadedBeforeShown_);
    // The line names the variable but not its content, which checkKeyNowhere() confirms by
    // searching the labels.
    QCOMPARE(f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"))->text(),
        QStringLiteral("The key comes from WORDLOOM_DEEPL_KEY."));
    checkKeyNowhere(f, key);
}

void TestSetupBox::offeredLanguages_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("said");
    // The sample server lists no Croatian; the source is the Collection page's.
    QTest::newRow("the server's list")
        << true
        << "information: libretranslate translates from de into 2 of the 3 other languages of "
           "the list.\n\nNot offered: hr (Croatian)\n\nThis is the server's own list.";
    // Only the beginning is given, because the numbers that follow depend on the built-in table.
    QTest::newRow("no server: the table")
        << false << "information: libretranslate translates from de into";
}

// Before a run the user sees which languages of the list the service leaves out, from its
// server's own list where it gives one.
void TestSetupBox::offeredLanguages()
{
    QFETCH(bool, serverUp);
    QFETCH(QString, said);
    TestServer server;
    server.setHandler(LibreTranslateHandler({}));
    // A closed port on the local machine refuses the connection at once, so the row for the
    // missing server needs no network.
    const QByteArray url = serverUp ? server.url(QString()).toUtf8()
                                    : "http://127.0.0.1:" + QByteArray::number(ClosedPort());
    WindowFixture f;
    openSetup(f,
        "[memory]\nfile=memory.sqlite\n[collection]\nsource=de\n[service]\nname=libretranslate\n"
        "[libretranslate]\nurl="
            + url + "\n");
    // openSetup() has written a list with only German and French. It is replaced while the window
    // is open, so the click must read it afresh: without the source "de" three languages remain,
    // fr, hr and it, and the server knows two of them.
    f.writeLanguages({ "de;German;Deutsch", "fr;French;français", "hr;Croatian;hrvatski",
        "it;Italian;italiano" });
    f.dialogs().expect(QStringLiteral("information"));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_offered")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().size(), 1);
    const QString text = f.dialogs().transcript().last();
    if (serverUp) {
        QCOMPARE(text, said);
        // Only the list was asked for: nothing was translated.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().target, QByteArray("/languages"));
    } else {
        QVERIFY2(text.startsWith(said), qPrintable(text));
        // The user is told that the answer comes from the table because the server's list was not
        // available.
        QVERIFY2(text.contains(QStringLiteral("could not be had")), qPrintable(text));
    }
}

void TestSetupBox::checkTheMemory_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a sound memory") << false;
    QTest::newRow("a scrambled page") << true;
}

void TestSetupBox::checkTheMemory()
{
    QFETCH(bool, damaged);
    WindowFixture f;
    if (damaged)
        FillScrambledMemory(f.path(kMemory));
    else
        FillMemory(f.path(kMemory));
    // The file is read before the window touches it, for the comparison with the copy put aside.
    QByteArray before;
    {
        QFile file(f.path(kMemory));
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
    }
    // The page's count reads every entry, and so finds a scrambled page at once.
    if (damaged)
        f.dialogs().expect(QStringLiteral("warning"));
    // In the damaged row the queued warning is used up in here, while the page loads.
    openSetup(f);
    if (damaged) {
        QCOMPARE(f.dialogs().calls().size(), 1);
        QVERIFY2(f.dialogs().transcript().last().contains(QStringLiteral("damaged")),
            qPrintable(f.dialogs().transcript().join('\n')));
        // The memory itself, not the log kept beside it.
        const QStringList aside = QDir(QFileInfo(f.path(kMemory)).absolutePath())
                                      .entryList({ QStringLiteral("*.broken-*") }, QDir::Files)
                                      .filter(QRegularExpression(QStringLiteral("-[0-9]+$")));
        // The expression keeps only names that end in a dash and digits; files whose names go on
        // after the number are left out.
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(f.path(kMemory)).absoluteDir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The damaged memory is kept byte for byte, so that nothing is lost to a later attempt at
        // rescue.
        QCOMPARE(kept.readAll(), before);
    }
    // One dialog has been shown in the damaged row and none in the other, so the check must add
    // exactly one to either number.
    const int asked = int(f.dialogs().calls().size());
    f.dialogs().expect(QStringLiteral("information"));
    QTest::mouseClick(
        f.child<QPushButton>(QStringLiteral("cmd_pn02_check_memory")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().size(), asked + 1);
    // Sound in both rows: the damaged file has been put aside and the check runs on the new, empty
    // one, hence the 0 entries below.
    QCOMPARE(f.dialogs().transcript().last(),
        QStringLiteral("information: The translation memory was checked and is sound."));
    QCOMPARE(f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"))->text(),
        damaged ? QStringLiteral("0 entries") : QStringLiteral("6 entries"));
}

// The state line finds a key in a locked keychain without unlocking it: showing the page
// starts no password prompt.
void TestSetupBox::lockedKeychainIsNotUnlockedForTheState()
{
    if (!keychainMissing_.isEmpty())
        QSKIP(qPrintable("No secret service here: " + keychainMissing_));
    const QString key = "wl-" + QUuid::createUuid().toString(QUuid::Id128);
    keysUsed_.append(key);
    // The key must be stored before locking, as a locked keychain could not take it without a
    // prompt.
    QVERIFY(StoreServiceKey(QStringLiteral("deepl"), key));
    QCOMPARE(secrets_.lockLogin(), QString());
    // Runs even if a check below fails, because later tests use the same keychain. Unlocking comes
    // first, since the key is deleted from the open keychain.
    const auto unlock = qScopeGuard([this] {
        QCOMPARE(secrets_.unlockLogin(), QString());
        QVERIFY(DeleteServiceKey(QStringLiteral("deepl")));
    });
    // Makes sure the test begins with a locked keychain; otherwise the same check at the end would
    // prove nothing.
    QVERIFY(secrets_.loginLocked());

    WindowFixture f;
    openSetup(f, "[memory]\nfile=memory.sqlite\n[service]\nname=deepl\n");
    auto* state = f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"));
    QCOMPARE(state->text(),
        QStringLiteral("A key is stored in the system keychain, which is locked; it asks for its "
                       "password when a translation needs the key."));
    // Still locked after the page has loaded, so finding the key did not open the keychain.
    QVERIFY(secrets_.loginLocked());
    QCOMPARE(f.dialogs().calls().size(), 0);
    checkKeyNowhere(f, key);
}

void TestSetupBox::forgetMachineAnswersKeepsReviewed()
{
    WindowFixture f;
    FillMemory(f.path(kMemory));
    openSetup(f);
    auto* count = f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"));
    QCOMPARE(count->text(), QStringLiteral("6 entries"));
    QTest::mouseClick(
        f.child<QPushButton>(QStringLiteral("cmd_pn02_forget_machine")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().size(), 0);
    // Two of the six are machine answers, one German and one French, which leaves four.
    QCOMPARE(count->text(), QStringLiteral("4 entries"));
    QCOMPARE(f.panel(3), QStringLiteral("Machine answers forgotten: 2"));

    // A second connection to the same file shows that the entries are gone from disk and not just
    // from the label.
    TranslationMemory memory;
    QVERIFY(memory.open(f.path(kMemory)));
    // German still has a reviewed and a collected entry; the lookup gives the reviewed one.
    QCOMPARE(memory.lookup("en", "Valves", "de")->translation, QStringLiteral("Ventile"));
    QCOMPARE(memory.lookup("en", "Valves", "de")->origin, MemoryOrigin::Reviewed);
    QCOMPARE(memory.lookup("en", "Valves", "it")->origin, MemoryOrigin::Collection);
    // French had only a machine answer, so now there is no hit at all.
    QVERIFY(!memory.lookup("en", "Valves", "fr"));
}

void TestSetupBox::forgetEverythingAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("countAfter");
    QTest::newRow("No keeps all") << false << "6 entries";
    QTest::newRow("Yes forgets all") << true << "0 entries";
}

void TestSetupBox::forgetEverythingAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QString, countAfter);
    WindowFixture f;
    FillMemory(f.path(kMemory));
    openSetup(f);
    // The second argument is the scripted answer, so the row decides between Yes and No.
    f.dialogs().expect(QStringLiteral("question"), yes);
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_forget_all")), Qt::LeftButton);
    QCOMPARE(f.dialogs().pending(), 0);
    QCOMPARE(f.dialogs().calls().first().kind, QStringLiteral("question"));
    QCOMPARE(f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"))->text(), countAfter);
    TranslationMemory memory;
    QVERIFY(memory.open(f.path(kMemory)));
    // Read from the file itself, so a label that merely shows the right number is not enough.
    QCOMPARE(memory.count().value(), yes ? 0 : 6);
}

void TestSetupBox::exportAndImport()
{
    WindowFixture f;
    FillMemory(f.path(kMemory));
    openSetup(f);

    // Export: the reviewed entries only.
    const QString exported = f.path(QStringLiteral("reviewed.tsv"));
    f.dialogs().expect(QStringLiteral("save"), exported);
    QTest::mouseClick(
        f.child<QPushButton>(QStringLiteral("cmd_pn02_export_reviewed")), Qt::LeftButton);
    QCOMPARE(f.dialogs().pending(), 0);
    QCOMPARE(f.dialogs().calls().first().save.filter,
        QStringLiteral("Tab-separated values (*.tsv)|*.tsv"));
    // The two are German "Ventile" and Dutch "Kleppen", the only entries stored as reviewed.
    QCOMPARE(f.panel(3), QStringLiteral("Reviewed names exported: 2"));
    const QByteArray tsv = f.readFile(QStringLiteral("reviewed.tsv"));
    QVERIFY2(tsv.contains("en\tValves\tde\tVentile\n"), tsv.constData());
    QVERIFY2(tsv.contains("en\tValves\tnl\tKleppen\n"), tsv.constData());
    // "Dienst" stands in the machine answers and "Valvole" is the collected entry; neither may be
    // exported.
    QVERIFY2(!tsv.contains("Dienst") && !tsv.contains("Valvole"), tsv.constData());

    // Exporting over an existing file asks first; No leaves it.
    f.dialogs().clear();
    f.writeFile(QStringLiteral("old.tsv"), "keep\n");
    f.dialogs().expect(QStringLiteral("save"), f.path(QStringLiteral("old.tsv")));
    // The file exists, so the question follows the choice of name, and No must leave its content
    // alone.
    f.dialogs().expect(QStringLiteral("question"), false);
    QTest::mouseClick(
        f.child<QPushButton>(QStringLiteral("cmd_pn02_export_reviewed")), Qt::LeftButton);
    QCOMPARE(f.readFile(QStringLiteral("old.tsv")), QByteArray("keep\n"));

    // Import: good lines stored as reviewed, bad ones named by their line numbers.
    f.dialogs().clear();
    f.writeFile(QStringLiteral("team.tsv"),
        "# shared names\n"
        "en\tSafety modules\tde\tSicherheitsmodule\n"
        "en\tonly three\tde\n"
        "en\tValves\tfr\tVannes\n"
        "en\tbad \\q escape\tfr\tx\n");
    f.dialogs().expect(QStringLiteral("open"), f.path(QStringLiteral("team.tsv")));
    f.dialogs().expect(QStringLiteral("warning"));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_import")), Qt::LeftButton);
    QCOMPARE(f.dialogs().pending(), 0);
    QCOMPARE(f.dialogs().calls().first().save.filter,
        QStringLiteral("Tab-separated values (*.tsv)|*.tsv"));
    const QString report = f.dialogs().calls().last().text;
    QVERIFY2(
        report.startsWith("Reviewed names imported: 2\n\nLines skipped: 2\n"), qPrintable(report));
    QVERIFY2(report.contains("line 3: 3 fields instead of 4"), qPrintable(report));
    QVERIFY2(report.contains("line 5: "), qPrintable(report));
    // Six entries and two new ones. The French name is added beside the machine answer for the
    // same source instead of replacing it.
    QCOMPARE(f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"))->text(),
        QStringLiteral("8 entries"));

    TranslationMemory memory;
    QVERIFY(memory.open(f.path(kMemory)));
    // French now has a machine answer and a reviewed one, and the reviewed one wins.
    const auto hit = memory.lookup("en", "Valves", "fr");
    QVERIFY(hit);
    QCOMPARE(hit->translation, QStringLiteral("Vannes"));
    QCOMPARE(hit->origin, MemoryOrigin::Reviewed);

    // A clean file is reported as information; a cancel does nothing.
    f.dialogs().clear();
    f.writeFile(QStringLiteral("clean.tsv"), "en\tPLC\tde\tSPS\n");
    f.dialogs().expect(QStringLiteral("open"), f.path(QStringLiteral("clean.tsv")));
    f.dialogs().expect(QStringLiteral("information"));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_import")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().last().text, QStringLiteral("Reviewed names imported: 1"));
    f.dialogs().clear();
    // An invalid QVariant stands for Cancel. The open dialog must then be the only call, with no
    // message after it.
    f.dialogs().expect(QStringLiteral("open"), QVariant());
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_import")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().size(), 1);
}

void TestSetupBox::memoryFileChanged()
{
    WindowFixture f;
    // The filled memory has a different name from the one in the settings, so the page first shows
    // an empty one with 0 entries.
    FillMemory(f.path(QStringLiteral("team.sqlite")));
    SetupPage* page = openSetup(f);
    // Created after the page has loaded, so it counts only the changes made below.
    QSignalSpy changed(page, &SetupPage::memoryFileChanged);
    auto* count = f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"));
    QCOMPARE(count->text(), QStringLiteral("0 entries"));

    // The memory is picked in a save dialog, which also allows a new name. An existing file is
    // still opened as it is, with its 6 entries, and no question about replacing it is scripted.
    f.dialogs().expect(QStringLiteral("save"), f.path(QStringLiteral("team.sqlite")));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_memory_file")), Qt::LeftButton);
    QCOMPARE(f.dialogs().pending(), 0);
    QCOMPARE(count->text(), QStringLiteral("6 entries"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), f.path(QStringLiteral("team.sqlite")));
    QCOMPARE(page->memoryPath(), f.path(QStringLiteral("team.sqlite")));
    IniFile ini;
    QVERIFY(ini.load(f.path(kIni)));
    QCOMPARE(ini.value("memory", "file"), f.path(QStringLiteral("team.sqlite")));

    // A relative path typed into the field is taken from the program's folder.
    auto* field = f.child<QLineEdit>(QStringLiteral("txt_pn02_memory_file"));
    // The blanks are trimmed and the field keeps the relative name, while memoryPath() gives the
    // full path.
    field->setText(QStringLiteral(" other.sqlite "));
    Q_EMIT field->editingFinished();
    QCOMPARE(field->text(), QStringLiteral("other.sqlite"));
    QCOMPARE(page->memoryPath(), f.path(QStringLiteral("other.sqlite")));
    QCOMPARE(count->text(), QStringLiteral("0 entries"));
    // The typed name gives one signal more, just as the chosen file did.
    QCOMPARE(changed.size(), 2);
    // A memory that did not exist is created as soon as it is named.
    QVERIFY(QFile::exists(f.path(QStringLiteral("other.sqlite"))));
}

// With no `[memory] file`, the page names and opens the memory beside the program.
void TestSetupBox::defaultMemoryBesideProgram()
{
    WindowFixture f;
    // The argument is empty but not null, so openSetup() writes an empty file in place of its
    // usual [memory] section.
    openSetup(f, "");
    const QString memory = f.path(QStringLiteral("memory.sqlite"));
    auto* field = f.child<QLineEdit>(QStringLiteral("txt_pn02_memory_file"));
    // The default path is shown only as a placeholder; as text in the field it would look like a
    // setting of the user's.
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->placeholderText(), memory);
    QCOMPARE(field->toolTip(),
        "The translation memory file; empty for memory.sqlite beside the program.\nIn use: "
            + memory);
    QCOMPARE(f.child<QLabel>(QStringLiteral("lbl_pn02_memory_count"))->text(),
        QStringLiteral("0 entries"));
    QVERIFY(QFileInfo(memory).isFile());
}

// The terms file is stored as chosen, and what is wrong with it is told at once.
void TestSetupBox::termsFileChosen()
{
    WindowFixture f;
    openSetup(f);
    f.writeFile(QStringLiteral("terms.csv"), "en,de\nContactor,Schütz\ncontactor,Schaltschütz\n");
    f.writeFile(QStringLiteral("broken.csv"), "en,de\n\"Contactor,Schütz\n");
    auto* field = f.child<QLineEdit>(QStringLiteral("txt_pn02_terms_file"));
    QCOMPARE(field->text(), QString());

    // The file dialog comes first, then the warning about what the file contains.
    f.dialogs().expect(QStringLiteral("open"), f.path(QStringLiteral("terms.csv")));
    f.dialogs().expect(QStringLiteral("warning"));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_terms_file")), Qt::LeftButton);
    QCOMPARE(f.dialogs().pending(), 0);
    // The warning does not undo the choice: the path is shown here and found in the settings file
    // below.
    QCOMPARE(field->text(), f.path(QStringLiteral("terms.csv")));
    QVERIFY2(
        f.dialogs().calls().last().text.contains(":3: en \"contactor\" is also given at line 2"),
        qPrintable(f.dialogs().transcript().join('\n')));
    IniFile ini;
    QVERIFY(ini.load(f.path(kIni)));
    QCOMPARE(ini.value("terms", "file"), f.path(QStringLiteral("terms.csv")));

    // A relative path typed in is stored as typed; a file that cannot be read is still stored.
    f.dialogs().clear();
    f.dialogs().expect(QStringLiteral("warning"));
    // The trimmed name stays relative in the field and in the file, while the message shows that
    // the file was found in the program folder.
    field->setText(QStringLiteral(" broken.csv "));
    Q_EMIT field->editingFinished();
    QCOMPARE(field->text(), QStringLiteral("broken.csv"));
    QVERIFY2(f.dialogs().calls().last().text.contains("broken.csv:2: a quoted field is not closed"),
        qPrintable(f.dialogs().transcript().join('\n')));
    // The same object is loaded again, and the value must now be the new one.
    QVERIFY(ini.load(f.path(kIni)));
    QCOMPARE(ini.value("terms", "file"), QStringLiteral("broken.csv"));

    // A cancelled choice changes nothing.
    f.dialogs().clear();
    f.dialogs().expect(QStringLiteral("open"), QVariant());
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_terms_file")), Qt::LeftButton);
    // Only the open dialog was shown; after a cancel the terms file is not checked again.
    QCOMPARE(f.dialogs().calls().size(), 1);
    QCOMPARE(field->text(), QStringLiteral("broken.csv"));
}

QTEST_MAIN(TestSetupBox)
#include "tst_setup_box.moc"
