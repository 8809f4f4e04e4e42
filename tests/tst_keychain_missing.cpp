#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

// Runs on a session bus address where nothing listens (set by the build's test definition), as
// on a desktop without a secret service: the Setup page says so before a key is typed, a key
// typed in goes nowhere but stays in its field, and nothing else stops working.
class TestKeychainMissing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyIsRefusedWithTheReason();
};

void TestKeychainMissing::keyIsRefusedWithTheReason()
{
    const QString key = "wl-" + QUuid::createUuid().toString(QUuid::Id128);
    qunsetenv("WORDLOOM_DEEPL_KEY");
    WindowFixture f;
    f.writeLanguages({ QStringLiteral("de;German;Deutsch") });
    f.writeFile(
        QStringLiteral("wordloom.ini"), "[memory]\nfile=memory.sqlite\n[service]\nname=deepl\n");
    f.open();
    auto* state = f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"));
    f.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentIndex(2);
    QTRY_VERIFY(!state->text().isEmpty() && !state->text().startsWith(QLatin1String("Asking")));
    // Said before anything is typed, with the way that works without a keychain.
    QCOMPARE(state->text(),
        QStringLiteral("No system keychain answers here, so a key cannot be stored. Set "
                       "WORDLOOM_DEEPL_KEY in the environment before starting wordloom; that "
                       "always works."));
    QVERIFY(!state->toolTip().isEmpty());

    auto* field = f.child<QLineEdit>(QStringLiteral("txt_pn02_service_key"));
    QTest::keyClicks(field, key);
    f.dialogs().expect(QStringLiteral("warning"));
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmd_pn02_store_key")), Qt::LeftButton);
    QCOMPARE(f.dialogs().calls().size(), 1);
    const QString message = f.dialogs().calls().first().text;
    QVERIFY2(message.startsWith(QLatin1String("The system keychain did not take the key.\n\n"))
            && message.endsWith(QLatin1String("\n\nThe key is still in the field. Setting the "
                                              "environment variable WORDLOOM_DEEPL_KEY to the key "
                                              "before starting wordloom always works."))
            && message.contains(QLatin1String("session bus")),
        qPrintable(message));
    // The typed key stays for another try, and is in no text and no file.
    QCOMPARE(field->text(), key);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QVERIFY(!message.contains(key));
    QVERIFY(!state->text().contains(key));
    QVERIFY(!f.readFile(QStringLiteral("wordloom.ini")).contains(key.toUtf8()));
}

QTEST_MAIN(TestKeychainMissing)
#include "tst_keychain_missing.moc"
