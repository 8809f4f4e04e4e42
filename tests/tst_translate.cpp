/*
 * Checks the Translation page from its text helpers up to a complete run. The first tests call
 * DurationText and ComposeResult directly; the others set the three source fields of a window,
 * start a run and compare grid rows, status panels, dialogs and the requests received by a local
 * service. That service answers through a function the test supplies, which must be set before the
 * run and can be exchanged between two runs. A run passes from the checks of the input to the
 * network and then to one request per language, and each stage has a test that stops or fails
 * there.
 */
#include "domain/memory/translation_memory.h"
#include "domain/runs/source_fields.h"
#include "domain/runs/status_texts.h"
#include "domain/services/google/google_service.h"
#include "support/closed_port.h"
#include "support/grid_rows.h"
#include "support/translate_window.h"
#include "ui/translation/trans_grid.h"
#include "ui/translation/translation_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Each entry is code, English name and own name. German comes first and is the source language
// unless a test selects another, and the grid rows keep this order.
const QStringList kLanguages { "de;German;Deutsch", "fr;French;Français", "es;Spanish;Español" };

} // namespace

class TestTranslate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void durationText_data();
    void durationText();
    void composeResult_data();
    void composeResult();
    void checks_data();
    void checks();
    void noNetworkKeepsGrid();
    void failedLanguage();
    void sourceRowAsTyped_data();
    void sourceRowAsTyped();
    void runRebuildsEveryRow();
    void compositionThroughService();
    void enterInAnyField();
    void interplay();
    void clean();
    void ticksToggle();
    void translateUntickAndSave();
};

void TestTranslate::durationText_data()
{
    // Milliseconds in, seconds with one decimal out. The number is padded to four characters and
    // may grow beyond that: 2345 gives " 2.3", 12500 gives "12.5" and 123400 gives "123.4".
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2345 ms") << qint64(2345) << "C"
                             << "Duration:   2.3s";
    QTest::newRow("12500 ms") << qint64(12500) << "C"
                              << "Duration:  12.5s";
    QTest::newRow("123.4 s is not cut") << qint64(123400) << "C"
                                        << "Duration:  123.4s";
    QTest::newRow("zero") << qint64(0) << "C"
                          << "Duration:   0.0s";
    QTest::newRow("decimal comma") << qint64(2345) << "de_DE"
                                   << "Duration:   2,3s";
    // The usual en_US form would be 1,234.5; the group separator is left out.
    QTest::newRow("no group separator") << qint64(1234500) << "en_US"
                                        << "Duration:  1234.5s";
    // These locales have digits of their own; only their separator is taken.
    QTest::newRow("Arabic: ASCII digits, Arabic separator")
        << qint64(12500) << "ar_EG" << QStringLiteral("Duration:  12\u066B5s");
    QTest::newRow("Persian: ASCII digits, Persian separator")
        << qint64(2345) << "fa_IR" << QStringLiteral("Duration:   2\u066B3s");
}

void TestTranslate::durationText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The locale is handed in, so the result does not depend on the settings of the machine that
    // runs the test.
    QCOMPARE(DurationText(ms, QLocale(locale)), expected);
}

void TestTranslate::composeResult_data()
{
    // Fields as "T/U/text" per field; T and U are 0 or 1.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("expected");
    // The translation takes the place of the field marked T, and the used fields are joined to it
    // as they are. No blank is put in between, so " 3~" brings its own.
    QTest::newRow("appended used field")
        << QStringList { "1/1/Motor", "0/1/ 3~", "0/0/unused" } << "Moteur"
        << "Moteur 3~";
    // The fields keep their places: "M1 ", then "Pumpe" for "pump", then " (2)".
    QTest::newRow("translated field in the middle")
        << QStringList { "0/1/M1 ", "1/1/pump", "0/1/ (2)" } << "Pumpe"
        << "M1 Pumpe (2)";
    QTest::newRow("unused texts take no part")
        << QStringList { "1/1/Motor", "0/0/ x", "0/0/ y" } << "Moteur"
        << "Moteur";
    // Without a translation the result is empty rather than " 3~" alone, which would look like a
    // finished name.
    QTest::newRow("failed language stays empty")
        << QStringList { "1/1/Motor", "0/1/ 3~", "0/0/" } << ""
        << "";
}

void TestTranslate::composeResult()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, translation);
    QFETCH(QString, expected);
    std::array<SourceField, 3> source;
    for (int k = 0; k < 3; ++k) {
        // The text is the third part, so it must not contain a slash itself. "0/0/" still gives
        // three parts because split keeps empty ones.
        const QStringList parts = fields[k].split(u'/');
        source[k] = RecordSourceField(parts[0] == "1", parts[1] == "1", parts[2]);
    }
    QCOMPARE(ComposeResult(source, translation), expected);
}

void TestTranslate::checks_data()
{
    QTest::addColumn<bool>("sourceSelected");
    QTest::addColumn<int>("translated"); // field index 0..2
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message"); // empty: the run goes ahead
    const QString field1 = "There is no text in field 1 for translation.";
    // The text is filled in here, so the missing source language is the only thing that can stop
    // the run.
    QTest::newRow("no source language") << false << 0 << QStringList { "Motor", "", "" }
                                        << "No source language has been specified.";
    QTest::newRow("field 1 empty") << true << 0 << QStringList { "", "", "" } << field1;
    QTest::newRow("field 1 blank") << true << 0 << QStringList { " \t  ", "", "" } << field1;
    // The message names the field chosen for translation, not the first one that is empty.
    QTest::newRow("field 2 translated, field 1 empty too")
        << true << 1 << QStringList { "", "", "" }
        << "There is no text in field 2 for translation.";
    // A field of blanks counts as empty, even when another field has text.
    QTest::newRow("field 3 translated and blank") << true << 2 << QStringList { "Motor", "x", "  " }
                                                  << "There is no text in field 3 for translation.";
    // Fields 2 and 3 are in use and empty, which does not stop the run; only the translated field
    // needs text.
    QTest::newRow("empty used field is no error")
        << true << 0 << QStringList { "Motor", "", "" } << "";
}

void TestTranslate::checks()
{
    QFETCH(bool, sourceSelected);
    QFETCH(int, translated);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);

    TranslateWindow w(kLanguages);
    QVERIFY(w.service.isValid());
    w.service.translateEcho();
    // Fields 2 and 3 are in use in every case, so the cases differ only in the source language,
    // the translated field and the texts.
    w.useit(1)->setChecked(true);
    w.useit(2)->setChecked(true);
    w.trans(translated)->setChecked(true);
    for (int k = 0; k < 3; ++k)
        w.edit(k)->setText(texts[k]);
    // Index -1 leaves the combo box without a selection.
    if (!sourceSelected)
        w.combo()->setCurrentIndex(-1);
    // Taken just before the run, so a stopped command can be shown to have left every row alone.
    const QStringList before = w.rows();

    // An answer is queued only where a dialog is due; for the good case the transcript has to stay
    // empty.
    if (!message.isEmpty())
        w.f.dialogs().expect("notice");
    w.translate();

    if (message.isEmpty()) {
        QCOMPARE(w.f.dialogs().transcript(), QStringList());
        QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
        QCOMPARE(w.f.transGrid()->rowCount(), 3);
        return;
    }
    QCOMPARE(w.f.dialogs().transcript(), QStringList { "notice: " + message });
    QCOMPARE(w.f.dialogs().calls().first().title, QStringLiteral("wordloom"));
    QCOMPARE(w.rows(), before);
    // Without a run the panel shows its label with no number behind it.
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:"));
    QCOMPARE(w.f.panel(3), QString());
    // Neither the service nor the probe was contacted, so the input is checked before the network.
    QCOMPARE(w.service.service().requests().size(), 0);
    QCOMPARE(w.service.probe().requests().size(), 0);
    // The record of the stopped command stays for the next one.
    const SourceFields& recorded
        = w.f.child<TranslationPage>(QStringLiteral("pg00_translate"))->sourceTexts();
    QCOMPARE(recorded[translated].trans, true);
    QCOMPARE(recorded[translated].text, texts[translated].trimmed());
}

void TestTranslate::noNetworkKeepsGrid()
{
    // arg() replaces both places marked %1 with the same number, so the service and the probe
    // point to one port. The settings function ignores the local service, which therefore plays no
    // part.
    const QByteArray ini
        = QStringLiteral("[service]\nhost=127.0.0.1:%1\nprobe=http://127.0.0.1:%1/\n")
              .arg(ClosedPort())
              .toUtf8();
    TranslateWindow w(kLanguages, [ini](LocalService&) { return ini; });
    w.edit(0)->setText("Motor");
    // A typed name that would be lost if the run cleared the grid before it knew whether the
    // network can be reached.
    SetCellText(w.f.transGrid(), 1, kColTranslation, "kept");
    const QStringList before = w.rows();
    w.f.dialogs().expect("notice");
    w.translate();
    QCOMPARE(w.f.dialogs().transcript(), QStringList { "notice: There is no internet access." });
    QCOMPARE(w.rows(), before);
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:"));
}

void TestTranslate::failedLanguage()
{
    TranslateWindow w(kLanguages);
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r;
        // The body stays a well-formed answer, so the French row can only be empty because of the
        // status.
        if (q.target == "fr")
            r.status = 500;
        r.body = LocalService::answer(q.text + " [" + q.target + "]");
        return r;
    });
    w.edit(0)->setText("  Motor  ");
    // A failed language is reported in a dialog but does not end the run: Spanish, which comes
    // after French, still gets its name.
    w.f.dialogs().expect("information");
    w.translate();

    // The failed row is empty and unticked. The German row holds the text without the outer
    // blanks.
    QCOMPARE(
        w.rows(), QStringList({ "1|de|German|Motor", "0|fr|French|", "1|es|Spanish|Motor [es]" }));
    // The number counts all rows of the run, including the source's own and the failed one.
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  3"));
    // The time taken differs from run to run, so only the frame around the number is compared.
    QVERIFY2(w.f.panel(2).startsWith("Duration:  ") && w.f.panel(2).endsWith("s"),
        qPrintable(w.f.panel(2)));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
    // The timer is found by its object name and has to be running once the finishing message is
    // shown.
    QVERIFY(w.f.window()->findChild<QTimer*>("messageTimer_")->isActive());

    // One request per language in list order but the source language's own, whose row holds
    // the text itself; the text to translate is trimmed.
    const auto queries = w.queries();
    QCOMPARE(queries.size(), 2);
    QStringList targets;
    for (const auto& q : queries) {
        QCOMPARE(q.text, QStringLiteral("Motor"));
        QCOMPARE(q.source, QStringLiteral("de"));
        targets.append(q.target);
    }
    QCOMPARE(targets, QStringList({ "fr", "es" }));
}

void TestTranslate::sourceRowAsTyped_data()
{
    QTest::addColumn<QString>("typed"); // field 1, translated
    QTest::addColumn<QString>("second"); // field 2, used when not empty
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("row"); // the source's own Translation

    QTest::newRow("plain") << "Motor"
                           << ""
                           << "Motor"
                           << "Motor";
    // Only the ends are trimmed. The two blanks inside "Motor  3~" reach both the service and the
    // row.
    QTest::newRow("trimmed at the ends, inner spaces kept") << " \t Motor  3~ "
                                                            << ""
                                                            << "Motor  3~"
                                                            << "Motor  3~";
    QTest::newRow("markup, accents and CJK")
        << QStringLiteral("Ventile & <Hähne> \u5F01") << ""
        << QStringLiteral("Ventile & <Hähne> \u5F01") << QStringLiteral("Ventile & <Hähne> \u5F01");
    // Decomposed, as some systems type it; a service would give it back composed.
    QTest::newRow("decomposed accent")
        << QStringLiteral("Pumpe\u0301") << "" << QStringLiteral("Pumpe\u0301")
        << QStringLiteral("Pumpe\u0301");
    // The service gets "Motor", but the source's own row still begins with "10_".
    QTest::newRow("sort prefix: sent without it, kept in the row") << "10_Motor"
                                                                   << ""
                                                                   << "Motor"
                                                                   << "10_Motor";
    // Only the translated field is sent. The second field is added afterwards to each row, so "
    // 3~" also follows the German and French answers.
    QTest::newRow("composed with the used fields") << "Motor"
                                                   << " 3~"
                                                   << "Motor"
                                                   << "Motor 3~";
}

// The source language's own row holds the text as typed and is never asked for, wherever it
// stands in the list, even when the service would answer it with something else.
void TestTranslate::sourceRowAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, second);
    QFETCH(QString, sent);
    QFETCH(QString, row);

    // The memory file is named here because the test opens it itself further down.
    TranslateWindow w(kLanguages, [](LocalService& service) {
        return service.iniSection() + "[memory]\nfile=memory.sqlite\n";
    });
    w.combo()->setCurrentIndex(2); // es, the last
    // Asked for the source language itself, the service would say "changed", so a needless request
    // would show in the Spanish row as well as in the request list.
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r;
        r.body = LocalService::answer(
            q.target == q.source ? QStringLiteral("changed") : QStringLiteral("other ") + q.target);
        return r;
    });
    w.edit(0)->setText(typed);
    if (!second.isEmpty()) {
        w.useit(1)->setChecked(true);
        w.edit(1)->setText(second);
    }
    w.translate();

    // The used field is appended untranslated: with " 3~" the German row reads "other de 3~".
    const QString tail = second;
    QCOMPARE(w.rows(),
        QStringList({ "1|de|German|other de" + tail, "1|fr|French|other fr" + tail,
            "1|es|Spanish|" + row }));
    // In UTF-8 an e followed by U+0301 and a ready-made é are different bytes, so a change of form
    // would be noticed.
    QCOMPARE(CellText(w.f.transGrid(), 2, kColTranslation).toUtf8(), row.toUtf8());
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  3"));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
    QStringList targets;
    for (const LocalService::Query& q : w.queries()) {
        QCOMPARE(q.source, QStringLiteral("es"));
        QCOMPARE(q.text, sent);
        targets.append(q.target);
    }
    QCOMPARE(targets, QStringList({ "de", "fr" }));

    // Nothing of the source's own row went into the memory, so the next run asks it nothing
    // either.
    {
        // Stands in a block of its own so that this second object on the memory file is gone
        // before the next run. The French lookup has to succeed, which shows that the Spanish one
        // does not fail merely because of a wrong key.
        TranslationMemory memory;
        QVERIFY(memory.open(w.f.path("memory.sqlite")));
        QVERIFY(!memory.lookup("es", sent, "es"));
        QVERIFY(memory.lookup("es", sent, "fr"));
    }
    // The earlier requests are dropped so that the count covers the second run alone. German and
    // French then come from the memory and Spanish from the field.
    w.service.service().clearRequests();
    w.translate();
    QCOMPARE(w.service.service().requests().size(), 0);
    QCOMPARE(CellText(w.f.transGrid(), 2, kColTranslation), row);
}

void TestTranslate::runRebuildsEveryRow()
{
    TranslateWindow w(kLanguages);
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    QTableWidget* grid = w.f.transGrid();
    // After a first run one row is unticked and two are edited by hand, so the second run meets
    // both kinds of change.
    SetRowTicked(grid, 0, false);
    SetCellText(grid, 1, kColTranslation, "my edit");
    SetCellText(grid, 2, kColTranslation, "my edit");

    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r;
        // Spanish is refused with status 429, the others succeed. This refusal brings up a
        // warning, where the status 500 in failedLanguage gives an information.
        r.status = q.target == "es" ? 429 : 200;
        r.body = LocalService::answer("Pumpe " + q.target);
        return r;
    });
    w.edit(0)->setText("Pumpe");
    w.f.dialogs().expect("warning");
    w.translate();
    // The first row is ticked again and the French edit is replaced. The Spanish edit is gone too,
    // so an old name cannot pass for a translation of "Pumpe".
    QCOMPARE(
        w.rows(), QStringList({ "1|de|German|Pumpe", "1|fr|French|Pumpe fr", "0|es|Spanish|" }));
    QCOMPARE(grid->rowCount(), 3);
}

void TestTranslate::compositionThroughService()
{
    TranslateWindow w({ "en;English;English", "fr;French;Français" });
    w.service.translateWith([](const LocalService::Query& q) {
        TestServer::Response r;
        // Any text but "Motor" gets "?", so sending the composed "Motor 3~" would spoil the French
        // row.
        r.body = LocalService::answer(q.text == "Motor" ? "Moteur" : "?");
        return r;
    });
    w.edit(0)->setText("Motor");
    w.useit(1)->setChecked(true);
    w.edit(1)->setText(" 3~");
    // Field 3 has text but is not in use, and so must appear neither in the request nor in the
    // rows.
    w.edit(2)->setText(" unused");
    w.translate();
    QCOMPARE(w.rows(), QStringList({ "1|en|English|Motor 3~", "1|fr|French|Moteur 3~" }));
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  2"));
}

void TestTranslate::enterInAnyField()
{
    TranslateWindow w({ "en;English;English", "de;German;Deutsch" });
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.useit(2)->setChecked(true);
    w.edit(2)->setText(" X");

    // An ordinary key only changes the text, to " X!". A run starts with Return or Enter, not
    // while typing.
    QTest::keyClicks(w.edit(2), "!");
    QCOMPARE(w.service.service().requests().size(), 0);

    // Return in the third field starts the run although the first is the translated one. "Motor"
    // is sent alone and " X!" is added to the answer, giving "Motor [de] X!".
    QTest::keyClick(w.edit(2), Qt::Key_Return);
    QCOMPARE(w.rows(), QStringList({ "1|en|English|Motor X!", "1|de|German|Motor [de] X!" }));
    QCOMPARE(w.queries().at(0).text, QStringLiteral("Motor"));

    // A new text, as the memory knows the last one.
    w.edit(0)->setText("Pumpe");
    // The Enter key of the number pad has a key code of its own and must work like Return.
    QTest::keyClick(w.edit(0), Qt::Key_Enter, Qt::KeypadModifier);
    // The count covers both runs, with one German request each; English is the source and is not
    // asked.
    QCOMPARE(w.service.service().requests().size(), 2);
}

void TestTranslate::interplay()
{
    TranslateWindow w(kLanguages);
    // Start-up: field 1 translated and used, the others neither, only field 1 enabled.
    QVERIFY(w.trans(0)->isChecked() && w.useit(0)->isChecked() && w.edit(0)->isEnabled());
    QVERIFY(!w.useit(1)->isChecked() && !w.edit(1)->isEnabled());
    QVERIFY(!w.useit(2)->isChecked() && !w.edit(2)->isEnabled());

    // Choosing field 2 for translation uses it; field 1 stays used.
    QTest::mouseClick(w.trans(1), Qt::LeftButton);
    QVERIFY(w.trans(1)->isChecked());
    QVERIFY(w.useit(1)->isChecked() && w.edit(1)->isEnabled());
    QVERIFY(w.useit(0)->isChecked() && w.edit(0)->isEnabled());

    // The translated field cannot be taken out of use.
    QTest::mouseClick(w.useit(1), Qt::LeftButton);
    QVERIFY(w.useit(1)->isChecked() && w.edit(1)->isEnabled());

    // Another field can; its text stays in the box.
    w.edit(0)->setText("kept");
    QTest::mouseClick(w.useit(0), Qt::LeftButton);
    QVERIFY(!w.useit(0)->isChecked() && !w.edit(0)->isEnabled());
    QCOMPARE(w.edit(0)->text(), QStringLiteral("kept"));

    // A tick set from code acts like a click.
    w.useit(2)->setChecked(true);
    QVERIFY(w.edit(2)->isEnabled());
    // Field 1 was taken out of use above, so choosing it for translation has to bring it back.
    w.trans(0)->setChecked(true);
    QVERIFY(w.useit(0)->isChecked() && w.edit(0)->isEnabled());
}

void TestTranslate::clean()
{
    TranslateWindow w(kLanguages);
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    // One row is unticked first to show that cleaning empties the names and leaves the ticks as
    // they were.
    SetRowTicked(w.f.transGrid(), 1, false);
    w.f.trigger("cmd_tb00_delete");
    QCOMPARE(w.rows(), QStringList({ "1|de|German|", "0|fr|French|", "1|es|Spanish|" }));
    QCOMPARE(w.f.panel(3), QStringLiteral("Translations deleted"));

    // An empty grid gets the message all the same.
    TranslateWindow empty { QStringList() };
    QCOMPARE(empty.f.transGrid()->rowCount(), 0);
    empty.f.trigger("cmd_tb00_delete");
    QCOMPARE(empty.f.panel(3), QStringLiteral("Translations deleted"));
}

void TestTranslate::ticksToggle()
{
    TranslateWindow w(kLanguages);
    QTableWidget* grid = w.f.transGrid();
    // visualRect gives viewport coordinates, which is why the clicks below go to the viewport and
    // not to the grid.
    const auto cellCenter = [grid](int row, int column) {
        return grid->visualRect(grid->model()->index(row, column)).center();
    };
    QVERIFY(IsRowTicked(grid, 1));
    // Twelve pixels beside the middle still switch the tick, so a click need not hit the box
    // itself; the next click hits the middle and switches it back.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, kColSel) + QPoint(12, 0));
    QVERIFY(!IsRowTicked(grid, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, kColSel));
    QVERIFY(IsRowTicked(grid, 1));
    // Other columns leave the tick alone.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, kColLanguage));
    QVERIFY(IsRowTicked(grid, 1));

    grid->setFocus();
    // Space acts on the current cell, so the tick column has to be current. With the language code
    // cell current, the same key leaves the tick alone.
    grid->setCurrentCell(2, kColSel);
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(!IsRowTicked(grid, 2));
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(IsRowTicked(grid, 2));
    grid->setCurrentCell(2, kColLang);
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(IsRowTicked(grid, 2));
}

// What a person does: type a term, translate it, untick a row, save the file.
void TestTranslate::translateUntickAndSave()
{
    // The service answers with QElectroTech's own names of its pneumatic folder.
    QFile fixture(QStringLiteral(WORDLOOM_FIXTURES "/qet_directory/50_pneumatic__qet_directory"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QList<QByteArray> fixtureLines = fixture.readAll().split('\n');
    // In alphabetical order, which is also the order of the names in the saved file.
    const QStringList codes { "ar", "de", "el", "en", "es", "fr", "ja", "ko", "ru", "zh" };
    // Two maps from the same lines: the service is asked with its own codes, while the file keeps
    // the stored ones. The whole line is kept with its indent so that the result can be compared
    // byte for byte.
    QHash<QString, QString> names; // by the service's code
    QHash<QString, QByteArray> lines; // by the stored code
    for (const QByteArray& line : fixtureLines) {
        // The text lang=" is six characters long. In <name lang="de">X</name> it is found at 6,
        // the code begins at 12 and the closing quote is at 14, so the length is 14 - 6 - 6 = 2.
        // Lines without it hold no name and are passed over.
        const int open = line.indexOf("lang=\"");
        if (open < 0)
            continue;
        const QString code
            = QString::fromUtf8(line.mid(open + 6, line.indexOf('"', open + 6) - open - 6));
        const int start = line.indexOf('>') + 1;
        names.insert(ServiceLanguageCode(code),
            QString::fromUtf8(line.mid(start, line.lastIndexOf("</name>") - start)));
        lines.insert(code, line);
    }
    QStringList languages;
    for (const QString& line : ShippedLanguages()) {
        if (codes.contains(line.section(u';', 0, 0)))
            languages.append(line);
    }
    // Every code must be among the shipped languages, or the saved file would lack a line for a
    // reason unrelated to the run.
    QCOMPARE(languages.size(), codes.size());
    TranslateWindow w(languages);
    // English is the fourth of the chosen languages. The same index 3 is its grid row below.
    w.combo()->setCurrentIndex(3);
    w.service.translateWith([names](const LocalService::Query& q) {
        TestServer::Response r;
        // Any other text gets an empty answer, so a name in the grid shows that exactly
        // "Pneumatic" was sent.
        r.body = LocalService::answer(q.text == "Pneumatic" ? names.value(q.target) : QString());
        return r;
    });
    // Real key presses in place of setText, as a person would enter the term.
    QTest::keyClicks(w.edit(0), "Pneumatic");
    QTest::keyClick(w.edit(0), Qt::Key_Return);
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
    // Untick English with a click in its tick cell, then save.
    QTableWidget* grid = w.f.transGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
        grid->visualRect(grid->model()->index(3, kColSel)).center());
    QVERIFY(!IsRowTicked(grid, 3));
    const QString screens = QCoreApplication::applicationDirPath() + "/../screens";
    // Saving a picture does not create folders, so the folder is made first. The picture is only
    // stored for viewing and is not compared with anything.
    QDir().mkpath(screens);
    w.f.window()->grab().save(screens + "/pneumatic_grid.png");

    // No such file exists yet, so the file dialog is the only one expected and no question about
    // overwriting follows.
    const QString target = w.f.path("qet_directory");
    w.f.dialogs().expect("save", target);
    w.f.trigger("cmd_tb00_copy_file");
    QCOMPARE(w.f.panel(3), QStringLiteral("copied to file"));

    // Built from the original lines in code order, without the unticked English one. Splitting
    // took the line ends away, so each is put back.
    QByteArray expected = "<qet-directory>\n    <names>\n";
    for (const QString& code : codes) {
        if (code != "en")
            expected += lines.value(code) + '\n';
    }
    expected += "    </names>\n</qet-directory>\n";
    QCOMPARE(w.f.readFile("qet_directory"), expected);
}

QTEST_MAIN(TestTranslate)
#include "tst_translate.moc"
