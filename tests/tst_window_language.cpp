#include "app/interface_language.h"
#include "support/window_fixture.h"

#include <QLocale>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>

// Runs with a German system locale (set by the build's test definition): the real window,
// started as main() starts it, speaks the chosen language in its message boxes, panels and
// tabs; [interface] language=en gives today's English texts exactly.
class TestWindowLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { InstallTranslators(QStringLiteral("en")); }
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
};

void TestWindowLanguage::initTestCase()
{
    QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")),
        qPrintable(QLocale::system().uiLanguages().join(u',')));
}

void TestWindowLanguage::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("untranslated");
    QTest::addColumn<QString>("noRow");
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QStringList>("tabs");

    const QStringList englishTabs { "Translation", "Language", "Setup", "Collection" };
    QTest::newRow("German system, no setting")
        << QByteArray("[qet_cad]\nelements=\n") << "de"
        << "Einige Sprachen wurden noch nicht übersetzt. Bitte übersetzen Sie den Quelltext oder "
           "wählen Sie die Sprache ab."
        << "Bitte wählen Sie die zu löschende Sprache."
        << "Sprachen:  2"
        << QStringList { "Übersetzung", "Sprache", "Einstellungen", "Sammlung" };
    QTest::newRow("en over a German system")
        << QByteArray("[interface]\nlanguage=en\n") << "en"
        << "Some languages have not yet been translated. Please translate the source text or "
           "deselect the language."
        << "Please select the language to be deleted."
        << "Languages:  2" << englishTabs;
    QTest::newRow("fr over a German system")
        << QByteArray("[interface]\nlanguage=fr\n") << "fr" << "FRENCH_UNTRANSLATED"
        << "FRENCH_NOROW"
        << "FRENCH_LANGUAGES" << QStringList { "FRENCH_TABS" };
}

void TestWindowLanguage::windowSpeaksTheLanguage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, language);
    QFETCH(QString, untranslated);
    QFETCH(QString, noRow);
    QFETCH(QString, languages);
    QFETCH(QStringList, tabs);

    WindowFixture f;
    f.writeFile(QStringLiteral("wordloom.ini"), ini);
    f.writeLanguages({ QStringLiteral("de;German;Deutsch"), QStringLiteral("fr;French;Français") });
    QCOMPARE(InstallInterfaceLanguage(f.path(QStringLiteral("wordloom.ini"))), language);
    f.open();

    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    QStringList shown;
    for (int i = 0; i < pages->count(); ++i)
        shown.append(pages->tabText(i).remove(u'&'));
    QCOMPARE(shown, tabs);
    QCOMPARE(f.panel(0), languages);

    // Every row is ticked and empty: the export is refused with a message of the page.
    f.dialogs().expect(QStringLiteral("information"));
    f.trigger(QStringLiteral("cmd_tb00_copy_clipboard"));
    // Remove with no row chosen, on the Language page.
    pages->setCurrentIndex(1);
    f.languageGrid()->setCurrentItem(nullptr);
    f.dialogs().expect(QStringLiteral("information"));
    f.trigger(QStringLiteral("cmd_tb01_remove"));
    QCOMPARE(f.dialogs().transcript(),
        QStringList({ "information: " + untranslated, "information: " + noRow }));
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
