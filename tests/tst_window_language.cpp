#include "app/interface_language.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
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
    void textsFit_data();
    void textsFit();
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
           "wählen Sie die Sprache ab.\n\nNoch nicht übersetzt: German (de), French (fr)"
        << "Bitte wählen Sie die zu löschende Sprache."
        << "Sprachen:  2" << QStringList { "Übersetzung", "Sprache", "Einstellungen", "Sammlung" };
    QTest::newRow("en over a German system")
        << QByteArray("[interface]\nlanguage=en\n") << "en"
        << "Some languages have not yet been translated. Please translate the source text or "
           "deselect the language.\n\nNot yet translated: German (de), French (fr)"
        << "Please select the language to be deleted."
        << "Languages:  2" << englishTabs;
    QTest::newRow("fr over a German system")
        << QByteArray("[interface]\nlanguage=fr\n") << "fr"
        << "Certaines langues n’ont pas encore été traduites. Veuillez traduire le texte source ou "
           "désélectionner la langue.\n\nPas encore traduites\u00a0: German (de), French (fr)"
        << "Veuillez choisir la langue à supprimer."
        << "Langues\u00a0:  2"
        << QStringList { "Traduction", "Langue", "Configuration", "Collection" };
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

void TestWindowLanguage::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

// Longer texts must not be cut off: on every page, each label and button that shows a text
// is at least as wide as it asks to be.
void TestWindowLanguage::textsFit()
{
    QFETCH(QString, language);
    WindowFixture f;
    f.writeFile(
        QStringLiteral("wordloom.ini"), "[interface]\nlanguage=" + language.toLatin1() + '\n');
    f.writeLanguages({ QStringLiteral("de;German;Deutsch"), QStringLiteral("fr;French;Français") });
    InstallInterfaceLanguage(f.path(QStringLiteral("wordloom.ini")));
    f.open();
    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    QStringList cut;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const auto widgets = pages->widget(i)->findChildren<QWidget*>();
        for (const QWidget* widget : widgets) {
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(widget);
                label && !label->wordWrap() && label->pixmap().isNull())
                text = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                text = button->text();
            if (text.isEmpty() || !widget->isVisible())
                continue;
            // A push button's hint holds a style's minimum width beyond its text.
            const int needed = qobject_cast<const QPushButton*>(widget)
                ? std::min(widget->sizeHint().width(),
                    widget->fontMetrics().horizontalAdvance(text.remove(u'&')) + 8)
                : widget->sizeHint().width();
            // Wide enough, and not pushed past the edge of what holds it.
            if (widget->width() < needed
                || !widget->parentWidget()->rect().contains(widget->geometry()))
                cut.append(QStringLiteral("%1 \"%2\": %3 of %4 at x %5 in %6")
                               .arg(widget->objectName(), text)
                               .arg(widget->width())
                               .arg(needed)
                               .arg(widget->x())
                               .arg(widget->parentWidget()->width()));
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
