#include "domain/memory/translation_memory.h"
#include "support/closed_port.h"
#include "support/documented_services.h"
#include "support/local_service.h"
#include "support/test_certificates.h"
#include "support/translate_window.h"
#include "ui/translation/trans_grid.h"
#include "ui/translation/translation_page.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

const QStringList kThree { "de;German;Deutsch", "fr;French;Français", "es;Spanish;Español" };

// The settings of the local service, with the memory in the program folder.
QByteArray WithMemory(LocalService& service)
{
    return service.iniSection() + "[memory]\nfile=memory.sqlite\n";
}

QStringList Targets(TranslateWindow& w)
{
    QStringList targets;
    for (const auto& q : w.queries())
        targets.append(q.target);
    return targets;
}

QString ToolTip(TranslateWindow& w, int row)
{
    return w.f.transGrid()->item(row, kColTranslation)->toolTip();
}

TranslationPage* Page(TranslateWindow& w)
{
    return w.f.child<TranslationPage>(QStringLiteral("pg00_translate"));
}

void SelectRows(QTableWidget* grid, const QList<int>& rows)
{
    grid->clearSelection();
    for (const int row : rows)
        grid->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, kColTranslation), true);
}

} // namespace

class TestTranslationPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureReasonsAndSummary();
    void wholeFailureNamesCause();
    void memoryRowsCountAsTranslated();
    void keyOnlyOverTls();
    void settingsReadAtEachRun();
    void ownServerWithoutInternet_data();
    void ownServerWithoutInternet();
    void memoryNeedsNoKey();
    void translateFailedAgain();
    void memoryHitsSendNothing();
    void ignoringMemory();
    void exportStoresReviewed();
    void damagedMemoryWarnsOnce();
    void gridColumnsFit_data();
    void gridColumnsFit();
    void selectAllNone();
    void ticksSurviveRestart();
    void progressWithCancel();
};

// Each failed row says why in its tooltip, and one box lists them all after the run.
void TestTranslationPage::failureReasonsAndSummary()
{
    TranslateWindow w(QStringList(kThree) << "it;Italian;Italiano", WithMemory);
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r = LocalService::echo(q);
        if (q.target == "fr")
            r.status = 500;
        if (q.target == "es")
            r.body = "not json";
        return r;
    });
    w.edit(0)->setText("Motor");
    w.f.dialogs().expect("information");
    w.translate();

    QCOMPARE(w.rows(),
        QStringList(
            { "1|de|German|Motor", "0|fr|French|", "0|es|Spanish|", "1|it|Italian|Motor [it]" }));
    QCOMPARE(ToolTip(w, 0), QString()); // the source's own row, asked of no one
    QCOMPARE(ToolTip(w, 3), QStringLiteral("from google"));
    QVERIFY2(ToolTip(w, 1).startsWith("The service's answer cannot be used.")
            && ToolTip(w, 1).contains("500"),
        qPrintable(ToolTip(w, 1)));
    QVERIFY2(ToolTip(w, 2).startsWith("The service's answer cannot be used."),
        qPrintable(ToolTip(w, 2)));
    const QString summary = w.f.dialogs().transcript().value(0);
    QVERIFY2(summary.startsWith("information: These languages were not translated:\n\n"
                                "French (fr): "
                 + ToolTip(w, 1) + "\nSpanish (es): " + ToolTip(w, 2)),
        qPrintable(summary));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  4"));
}

// HTTPS fails for every language while the plain-HTTP probe works: one message names the cause;
// the source's own row, which needs no request, still holds its text.
void TestTranslationPage::wholeFailureNamesCause()
{
    TestCertificates other; // a CA that did not sign the server's certificate
    QVERIFY(other.isValid());
    TranslateWindow w(kThree, [&other](LocalService& service) {
        QByteArray ini = WithMemory(service);
        ini.replace(service.iniSection(),
            "[service]\nhost=" + service.service().hostPort().toUtf8() + "\nprobe="
                + service.probe().url().toUtf8() + "\nca_file=" + other.caFile().toUtf8() + "\n");
        return ini;
    });
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.f.dialogs().expect("warning");
    w.translate();

    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.size(), 1);
    QVERIFY2(transcript.first().startsWith("warning: No language could be translated. The secure "
                                           "connection to the service failed."),
        qPrintable(transcript.first()));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation failed"));
    QCOMPARE(w.rows(), QStringList({ "1|de|German|Motor", "0|fr|French|", "0|es|Spanish|" }));
    QCOMPARE(w.service.probe().requests().size(), 1);
}

// Run 1 fails French; run 2 takes the others from the memory, but the source's own row, and asks
// French alone, which fails again. Four of five rows hold a text: it names French, and did not
// fail.
void TestTranslationPage::memoryRowsCountAsTranslated()
{
    TranslateWindow w(QStringList(kThree) << "it;Italian;Italiano"
                                          << "nl;Dutch;Nederlands",
        WithMemory);
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r = LocalService::echo(q);
        if (q.target == "fr")
            r.status = 500;
        return r;
    });
    w.edit(0)->setText("Motor");
    w.f.dialogs().expect("information");
    w.translate();
    w.service.service().clearRequests();
    w.f.dialogs().clear();

    w.f.dialogs().expect("information");
    w.translate();
    QCOMPARE(Targets(w), QStringList { "fr" });
    QCOMPARE(w.rows(),
        QStringList({ "1|de|German|Motor", "0|fr|French|", "1|es|Spanish|Motor [es]",
            "1|it|Italian|Motor [it]", "1|nl|Dutch|Motor [nl]" }));
    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.size(), 1);
    QCOMPARE(transcript.first(),
        "information: These languages were not translated:\n\nFrench (fr): " + ToolTip(w, 1));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  5 (3 from memory)"));
}

// A keyed service whose address is plain HTTP to another host is refused before the probe or
// any request; to a server on this computer it is asked.
void TestTranslationPage::keyOnlyOverTls()
{
    TranslateWindow w(kThree, WithMemory);
    qputenv("WORDLOOM_DEEPL_KEY", "k3y-over-http");
    const auto restore = qScopeGuard([] { qunsetenv("WORDLOOM_DEEPL_KEY"); });
    w.f.writeFile("wordloom.ini",
        WithMemory(w.service)
            + "[service]\nname=deepl\n[deepl]\nurl=http://wordloom-test.invalid/\n");
    w.edit(0)->setText("Motor");
    const QStringList before = w.rows();
    w.f.dialogs().expect("warning");
    w.translate();
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList { "warning: The key for deepl would travel unencrypted over http:// to "
                      "wordloom-test.invalid. Use an https:// address, or a server on this "
                      "computer." });
    QCOMPARE(w.rows(), before);
    QCOMPARE(w.service.probe().requests().size(), 0);

    TestServer plain;
    plain.setHandler(DeepLHandler("k3y-over-http"));
    w.f.writeFile("wordloom.ini",
        WithMemory(w.service) + "[service]\nname=deepl\n[deepl]\nurl=" + plain.url().toUtf8()
            + "\n");
    w.f.dialogs().clear();
    w.translate();
    QCOMPARE(w.f.dialogs().transcript(), QStringList());
    QCOMPARE(w.rows(),
        QStringList({ "1|de|German|Motor", "1|fr|French|FR:Motor", "1|es|Spanish|ES:Motor" }));
    QVERIFY(!plain.requests().isEmpty());
}

// The service comes from the settings as they are at each run; a keyed service without its key
// fails at once, before the probe.
void TestTranslationPage::settingsReadAtEachRun()
{
    TranslateWindow w(kThree, WithMemory);
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    QCOMPARE(w.service.service().requests().size(), 2);

    qunsetenv("WORDLOOM_DEEPL_KEY");
    // No secret service to ask for a key, so the keychain answers at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + w.f.path("no-bus")).toLocal8Bit());
    w.f.writeFile("wordloom.ini", WithMemory(w.service) + "[service]\nname=deepl\n");
    w.edit(0)->setText("Pumpe");
    const QStringList before = w.rows();
    w.f.dialogs().expect("warning");
    w.translate();
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList { "warning: There is no key for deepl: enter it on the Setup page, or set "
                      "WORDLOOM_DEEPL_KEY." });
    QCOMPARE(w.rows(), before);
    QCOMPARE(w.service.probe().requests().size(), 1);
}

void TestTranslationPage::ownServerWithoutInternet_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::newRow("server answers") << true;
    QTest::newRow("server down") << false;
}

// A LibreTranslate server on this computer, where google and its probe cannot be reached: the
// run asks the server, and when that is down its requests say so, not the probe.
void TestTranslationPage::ownServerWithoutInternet()
{
    QFETCH(bool, serverUp);
    TestServer own;
    own.setHandler(LibreTranslateHandler({}));
    const QString url
        = serverUp ? own.url(QString()) : QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort());
    const QByteArray closed = QStringLiteral("127.0.0.1:%1").arg(ClosedPort()).toUtf8();
    TranslateWindow w(kThree, [&](LocalService&) {
        return "[service]\nname=libretranslate\nhost=" + closed + "\nprobe=http://" + closed
            + "/\n[libretranslate]\nurl=" + url.toUtf8() + "\n[memory]\nfile=memory.sqlite\n";
    });
    w.edit(0)->setText("Motor");
    if (!serverUp)
        w.f.dialogs().expect("warning");
    w.translate();

    if (serverUp) {
        QCOMPARE(w.f.dialogs().transcript(), QStringList());
        QCOMPARE(w.rows(),
            QStringList({ "1|de|German|Motor", "1|fr|French|fr:Motor", "1|es|Spanish|es:Motor" }));
        QCOMPARE(TranslationRequests(own).size(), 2);
        QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
        return;
    }
    const QStringList transcript = w.f.dialogs().transcript();
    QCOMPARE(transcript.size(), 1);
    QVERIFY2(transcript.first().startsWith(
                 "warning: No language could be translated. The service cannot be reached."),
        qPrintable(transcript.first()));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation failed"));
}

// A run that the memory answers whole makes no service, so a keyed service without its key is
// no obstacle; a row the memory lacks needs the service, and its warning, as before.
void TestTranslationPage::memoryNeedsNoKey()
{
    TranslateWindow w(kThree, WithMemory);
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    const QStringList answered = w.rows();

    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto restore = qScopeGuard([bus] { qputenv("DBUS_SESSION_BUS_ADDRESS", bus); });
    qunsetenv("WORDLOOM_DEEPL_KEY");
    // No secret service to ask for a key, so the keychain answers at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + w.f.path("no-bus")).toLocal8Bit());
    w.f.writeFile("wordloom.ini", WithMemory(w.service) + "[service]\nname=deepl\n");
    w.service.service().clearRequests();
    w.translate();
    QCOMPARE(w.f.dialogs().transcript(), QStringList());
    QCOMPARE(w.rows(), answered);
    QCOMPARE(ToolTip(w, 1), QStringLiteral("from memory (service)"));
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  3 (2 from memory)"));
    QCOMPARE(w.service.service().requests().size(), 0);

    Page(w)->translateSelectedAgain(false); // nothing selected: no run
    SelectRows(w.f.transGrid(), { 1 });
    w.f.dialogs().expect("warning");
    Page(w)->translateSelectedAgain(true);
    QCOMPARE(w.f.dialogs().transcript(),
        QStringList { "warning: There is no key for deepl: enter it on the Setup page, or set "
                      "WORDLOOM_DEEPL_KEY." });
    QCOMPARE(w.rows(), answered);
}

// Only the failed rows are sent again; the rest, edits included, stay.
void TestTranslationPage::translateFailedAgain()
{
    TranslateWindow w(kThree, WithMemory);
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r = LocalService::echo(q);
        if (q.target == "fr")
            r.status = 503;
        return r;
    });
    w.edit(0)->setText("Motor");
    w.f.dialogs().expect("information");
    w.translate();
    SetCellText(w.f.transGrid(), 0, kColTranslation, "my edit");
    w.service.service().clearRequests();

    w.service.translateEcho();
    Page(w)->translateFailedAgain();
    QCOMPARE(Targets(w), QStringList { "fr" });
    QCOMPARE(w.rows(),
        QStringList(
            { "1|de|German|my edit", "1|fr|French|Motor [fr]", "1|es|Spanish|Motor [es]" }));
    QCOMPARE(ToolTip(w, 1), QStringLiteral("from google"));
    QCOMPARE(w.f.dialogs().transcript().size(), 1); // the first run's summary, nothing more
}

// What the memory knows fills its rows and is not asked; the count says how many.
void TestTranslationPage::memoryHitsSendNothing()
{
    TranslateWindow w(kThree, WithMemory);
    {
        TranslationMemory memory;
        QVERIFY(memory.open(w.f.path("memory.sqlite")));
        MemoryEntry reviewed { "de", "Motor", "fr", "Moteur (revu)", MemoryOrigin::Reviewed, {},
            {} };
        QVERIFY(memory.store(reviewed));
    }
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    QCOMPARE(Targets(w), QStringList({ "es" }));
    QCOMPARE(w.rows(),
        QStringList(
            { "1|de|German|Motor", "1|fr|French|Moteur (revu)", "1|es|Spanish|Motor [es]" }));
    QCOMPARE(ToolTip(w, 1), QStringLiteral("from memory (reviewed)"));
    QVERIFY(w.f.transGrid()->item(1, kColTranslation)->font().italic());
    QVERIFY(!w.f.transGrid()->item(0, kColTranslation)->font().italic());
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  3 (1 from memory)"));

    // The answers were stored as they came: a second run sends nothing.
    w.service.service().clearRequests();
    w.translate();
    QCOMPARE(w.service.service().requests().size(), 0);
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  3 (2 from memory)"));
    QCOMPARE(ToolTip(w, 2), QStringLiteral("from memory (service)"));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
}

void TestTranslationPage::ignoringMemory()
{
    TranslateWindow w(kThree, WithMemory);
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    w.service.service().clearRequests();
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r;
        r.body = LocalService::answer("fresh " + q.target);
        return r;
    });

    SelectRows(w.f.transGrid(), { 0, 2 });
    Page(w)->translateSelectedAgain(false);
    QCOMPARE(w.service.service().requests().size(), 0); // the memory answers

    // Ignoring the memory still asks nothing for the source's own row.
    SelectRows(w.f.transGrid(), { 0, 1, 2 });
    Page(w)->translateSelectedAgain(true);
    QCOMPARE(Targets(w), QStringList({ "fr", "es" }));
    QCOMPARE(w.rows(),
        QStringList({ "1|de|German|Motor", "1|fr|French|fresh fr", "1|es|Spanish|fresh es" }));
    QCOMPARE(ToolTip(w, 1), QStringLiteral("from google"));
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  3"));
}

// An export stores each ticked row as it stands as reviewed; an unticked row is not stored.
void TestTranslationPage::exportStoresReviewed()
{
    TranslateWindow w(kThree, WithMemory);
    w.service.translateEcho();
    w.useit(1)->setChecked(true);
    w.edit(1)->setText(" 3~");
    w.edit(0)->setText("Motor");
    w.translate();
    QTableWidget* grid = w.f.transGrid();
    QCOMPARE(CellText(grid, 1, kColTranslation), QStringLiteral("Motor [fr] 3~"));
    // Edited in the grid, as a person does, and left with the editor open.
    TypeIntoOpenEditor(grid, 1, kColTranslation, "Moteur 3~");
    SetRowTicked(grid, 2, false);
    w.f.trigger("cmd_tb00_copy_clipboard");
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral("        <name lang=\"de\">Motor 3~</name>\r\n"
                       "        <name lang=\"fr\">Moteur 3~</name>"));

    TranslationMemory memory;
    QVERIFY(memory.open(w.f.path("memory.sqlite")));
    const auto fr = memory.lookup("de", "Motor", "fr");
    QVERIFY(fr);
    QCOMPARE(fr->translation, QStringLiteral("Moteur"));
    QCOMPARE(fr->origin, MemoryOrigin::Reviewed);
    QCOMPARE(memory.lookup("de", "Motor", "de")->origin, MemoryOrigin::Reviewed);
    const auto es = memory.lookup("de", "Motor", "es");
    QVERIFY(es);
    QCOMPARE(es->origin, MemoryOrigin::Service); // unticked: only the service's answer
}

// A memory file that is not a database is set aside with one warning at start-up; runs work.
void TestTranslationPage::damagedMemoryWarnsOnce()
{
    LocalService service;
    WindowFixture f;
    f.writeLanguages(kThree);
    f.writeFile("wordloom.ini", WithMemory(service));
    f.writeFile("memory.sqlite", QByteArray(4096, 'x'));
    f.dialogs().expect("warning");
    f.open();
    QCOMPARE(f.dialogs().transcript().size(), 1);
    QVERIFY2(f.dialogs().transcript().first().contains("memory"),
        qPrintable(f.dialogs().transcript().first()));

    service.translateEcho();
    f.child<QComboBox>("cbo_pn00_source_lang")->setCurrentIndex(0);
    f.child<QLineEdit>("txt_pn00_source_text_00")->setText("Motor");
    f.trigger("cmd_tb00_translate");
    QCOMPARE(f.panel(3), QStringLiteral("translation finished"));
    QCOMPARE(service.service().requests().size(), 2);
    QCOMPARE(f.dialogs().transcript().size(), 1); // not shown again
}

void TestTranslationPage::gridColumnsFit_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("two rows") << QStringList { "nb;Norwegian Bokmål;Norsk bokmål",
        "nl_BE;Dutch (Belgium);Vlaams" };
    // Enough rows for the vertical scroll bar.
    QTest::newRow("shipped list") << ShippedLanguages();
}

void TestTranslationPage::gridColumnsFit()
{
    QFETCH(QStringList, languages);
    TranslateWindow w(languages);
    QTableWidget* grid = w.f.transGrid();
    const QFontMetrics metrics(grid->font());
    QVERIFY(grid->columnWidth(kColLang) > metrics.horizontalAdvance("nl_BE") + 8);
    QVERIFY(grid->columnWidth(kColLanguage) > metrics.horizontalAdvance("Norwegian Bokmål") + 8);
    // No empty strip between the last column and the scroll bar.
    QHeaderView* header = grid->horizontalHeader();
    QCOMPARE(
        header->sectionViewportPosition(kColTranslation) + header->sectionSize(kColTranslation),
        grid->viewport()->width());
}

void TestTranslationPage::selectAllNone()
{
    TranslateWindow w(kThree, WithMemory);
    QTableWidget* grid = w.f.transGrid();
    QHeaderView* header = grid->horizontalHeader();
    const QPoint sel(header->sectionViewportPosition(kColSel) + 5, header->height() / 2);
    const auto ticks = [grid] {
        QString out;
        for (int row = 0; row < grid->rowCount(); ++row)
            out += IsRowTicked(grid, row) ? '1' : '0';
        return out;
    };
    QCOMPARE(ticks(), QStringLiteral("111"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sel);
    QCOMPARE(ticks(), QStringLiteral("000"));
    SetRowTicked(grid, 1, true);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sel);
    QCOMPARE(ticks(), QStringLiteral("111"));
    // A click on another title does not tick.
    Page(w)->setAllTicks(false);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(kColLanguage) + 5, header->height() / 2));
    QCOMPARE(ticks(), QStringLiteral("000"));
    Page(w)->setAllTicks(true);
    QCOMPARE(ticks(), QStringLiteral("111"));
}

// The unticked languages are kept in the settings file and come back at the next start.
void TestTranslationPage::ticksSurviveRestart()
{
    TranslateWindow w(kThree, WithMemory);
    QTableWidget* grid = w.f.transGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
        grid->visualRect(grid->model()->index(1, kColSel)).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
        grid->visualRect(grid->model()->index(2, kColSel)).center());
    const QByteArray ini = w.f.readFile("wordloom.ini");
    QVERIFY2(ini.startsWith(WithMemory(w.service)), ini.constData()); // the rest stays
    QVERIFY2(ini.contains("[translation]\nunticked=fr,es\n"), ini.constData());

    w.f.open();
    QStringList rows = w.rows();
    QCOMPARE(rows, QStringList({ "1|de|German|", "0|fr|French|", "0|es|Spanish|" }));
    QTest::mouseClick(w.f.transGrid()->viewport(), Qt::LeftButton, {},
        w.f.transGrid()->visualRect(w.f.transGrid()->model()->index(2, kColSel)).center());
    w.f.open();
    QCOMPARE(w.rows(), QStringList({ "1|de|German|", "0|fr|French|", "1|es|Spanish|" }));
}

// During a run the status bar shows the progress and a Cancel button that works while the
// window takes no other input.
void TestTranslationPage::progressWithCancel()
{
    // Three requests: the source's own row is not asked.
    TranslateWindow w(QStringList(kThree) << "it;Italian;Italiano", WithMemory);
    w.service.translateEcho(400);
    w.edit(0)->setText("Motor");
    auto* bar = w.f.child<QProgressBar>("pb_run_progress");
    auto* cancel = w.f.child<QPushButton>("cmd_run_cancel");
    QVERIFY(bar && cancel);
    QVERIFY(!bar->isVisible() && !cancel->isVisible());
    bool shown = false;
    int value = -1;
    QTimer::singleShot(600, [&] {
        shown = bar->isVisible() && cancel->isVisible();
        value = bar->value();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    w.translate();
    QVERIFY(shown);
    QVERIFY2(value >= 0 && value < 3, qPrintable(QString::number(value)));
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(w.f.panel(3), QStringLiteral("translation cancelled"));
    QVERIFY(w.service.service().requests().size() < 3);
    QVERIFY(!bar->isVisible() && !cancel->isVisible());
}

QTEST_MAIN(TestTranslationPage)
#include "tst_translation_page.moc"
