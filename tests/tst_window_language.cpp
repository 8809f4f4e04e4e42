#include "app/interface_language.h"
#include "support/secret_service.h"
#include "support/translate_window.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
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

private:
    QTemporaryDir home_;
    SecretService secrets_;
    QString keychain_; // why there is no keychain, when there is none
};

void TestWindowLanguage::initTestCase()
{
    // A keychain of the test's own, never the user's; without one the key line says so.
    QVERIFY(home_.isValid());
    if (!secrets_.start(home_.path()))
        keychain_ = secrets_.whyNot();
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
    QTest::addColumn<qreal>("scale"); // of the desktop's font
    for (const char* language : { "en", "de", "fr" }) {
        QTest::newRow(language) << language << 1.0;
        QTest::newRow(qPrintable(QStringLiteral("%1 at 1.25").arg(QLatin1String(language))))
            << language << 1.25;
    }
}

namespace {

// What is cut of a label or button that shows a text: narrower than it asks to be, lower than
// its wrapped lines need, or pushed past the edge of what holds it.
QString CutText(const QWidget* widget)
{
    QString text;
    bool wraps = false;
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && label->pixmap().isNull()) {
        text = label->text();
        wraps = label->wordWrap();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    if (text.isEmpty() || !widget->isVisible())
        return {};
    // A push button's hint holds a style's minimum width beyond its text.
    const int needed = qobject_cast<const QPushButton*>(widget)
        ? std::min(widget->sizeHint().width(),
            widget->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) + 8)
        : widget->sizeHint().width();
    const bool cut = wraps ? widget->height() < widget->heightForWidth(widget->width())
                           : widget->width() < needed;
    if (!cut && widget->parentWidget()->rect().contains(widget->geometry()))
        return {};
    return QStringLiteral("%1 \"%2\": %3×%4 for %5×%6 at x %7 in %8")
        .arg(widget->objectName(), text)
        .arg(widget->width())
        .arg(widget->height())
        .arg(wraps ? widget->width() : needed)
        .arg(wraps ? widget->heightForWidth(widget->width()) : widget->sizeHint().height())
        .arg(widget->x())
        .arg(widget->parentWidget()->width());
}

} // namespace

// Longer texts and a larger font must not cut a text off: on every page, each label and button
// that shows a text is as large as it asks to be, the key line of the Setup page included, and so
// are the status panels after a run that the memory answered.
void TestWindowLanguage::textsFit()
{
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([before] { QApplication::setFont(before); });
    QFont larger = before;
    if (before.pointSizeF() > 0)
        larger.setPointSizeF(before.pointSizeF() * scale);
    else
        larger.setPixelSize(qRound(before.pixelSize() * scale));
    QApplication::setFont(larger);

    InstallTranslators(language);
    TranslateWindow w(ShippedLanguages(), [&](LocalService& service) {
        return "[interface]\nlanguage=" + language.toLatin1() + '\n' + service.iniSection()
            + "[memory]\nfile=memory.sqlite\n";
    });
    WindowFixture& f = w.f;
    w.service.translateEcho();
    w.edit(0)->setText(QStringLiteral("Motor protection switch"));
    w.translate();
    w.translate(); // from memory, without asking the service
    const int languages = int(ShippedLanguages().size());
    QVERIFY2(f.panel(1).contains(QString::number(languages)), qPrintable(f.panel(1)));

    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    QStringList cut;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const auto widgets = pages->widget(i)->findChildren<QWidget*>();
        for (const QWidget* widget : widgets)
            cut.append(CutText(widget));
    }
    auto* keyLine = f.child<QLabel>(QStringLiteral("lbl_pn02_key_state"));
    pages->setCurrentIndex(2);
    auto* service = f.child<QComboBox>(QStringLiteral("cbo_pn02_service"));
    const int deepl = service->findText(QStringLiteral("deepl"));
    service->setCurrentIndex(deepl);
    Q_EMIT service->activated(deepl);
    // A keyed service, so the key line has its longest texts; the keychain is the private one,
    // or none.
    QTRY_VERIFY(!keyLine->text().isEmpty() && !keyLine->text().endsWith(u'…'));
    if (!keychain_.isEmpty())
        qInfo("The key line without a keychain: %s", qPrintable(keychain_));
    QCoreApplication::processEvents();
    cut.append(CutText(keyLine));
    for (int panel = 0; panel < 3; ++panel)
        cut.append(CutText(f.child<QLabel>(QStringLiteral("sb_wordloom_panel%1").arg(panel))));
    cut.removeAll(QString());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
