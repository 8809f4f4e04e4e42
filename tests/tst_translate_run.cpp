/*
 * Tests a translation run at two levels: through the main window, with keys, clicks and close
 * requests arriving while it is under way, and directly on TranslationRun, RunRow and RunEndOf. In
 * the window tests translate() blocks until the run is over, so an OnceWhen made before it acts
 * from the event loop in between. Rows and results are turned into short strings such as
 * "1|fr|French|Moteur", so that whole grids and lists compare at once. Answers to dialogs have to
 * be announced before the step that opens them.
 */
#include "domain/runs/translation_run.h"
#include "domain/services/google/google_service.h"
#include "support/local_service.h"
#include "support/stalled_listener.h"
#include "support/translate_window.h"
#include "ui/translation/trans_grid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <functional>

namespace {

// Each entry is code, English name and own name. German comes first and is the source in the
// window tests, so a full run makes nine requests for ten rows.
const QStringList kTen { "de;German;Deutsch", "fr;French;Français", "es;Spanish;Español",
    "it;Italian;Italiano", "nl;Dutch;Nederlands", "pl;Polish;Polski", "cs;Czech;Čeština",
    "da;Danish;Dansk", "ru;Russian;Русский", "ja;Japanese;日本語" };

// Runs `action` once, from the GUI thread's event loop, as soon as `condition` holds; the test
// itself is then blocked inside the window's translate command.
class OnceWhen : public QObject {
public:
    // Looks every 2 ms, so it works only while an event loop runs. Make it just before the
    // blocking call, and let what the two functions capture outlive it.
    OnceWhen(std::function<bool()> condition, std::function<void()> action)
        : condition_(std::move(condition))
        , action_(std::move(action))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!condition_())
                return;
            // Stopped before the action, because an action that runs an event loop of its own, as
            // a dialog does, would otherwise be started again by the next tick.
            timer_.stop();
            done_ = true;
            action_();
        });
        timer_.start(2);
    }
    // Lets a test make sure that the condition was met during the run. Without this check a run
    // that ended too early could pass for one that was disturbed.
    bool done() const { return done_; }

private:
    QTimer timer_;
    std::function<bool()> condition_;
    std::function<void()> action_;
    bool done_ = false;
};

// The row that an echoed answer gives: the French entry with "Motor" makes "1|fr|French|Motor
// [fr]".
QString translatedRow(const QString& line, const QString& text)
{
    const QStringList parts = line.split(u';');
    return QStringLiteral("1|%1|%2|%3 [%1]").arg(parts[0], parts[1], text);
}

// An unticked row without a text: the Dutch entry makes "0|nl|Dutch|".
QString failedRow(const QString& line)
{
    const QStringList parts = line.split(u';');
    return QStringLiteral("0|%1|%2|").arg(parts[0], parts[1]);
}

// The source language's row, which holds the text itself.
QString sourceRow(const QString& line, const QString& text)
{
    const QStringList parts = line.split(u';');
    return QStringLiteral("1|%1|%2|%3").arg(parts[0], parts[1], text);
}

// The first language is the source, whose row holds the text; of the first `done` rows the
// others are translated, and the rest failed.
QStringList expectedRows(const QStringList& languages, int done, const QString& text)
{
    // With ten languages and done = 4, row 0 holds the text itself, rows 1 to 3 are translated and
    // rows 4 to 9 failed. Row 0 is the source's even when done is 0.
    QStringList rows;
    for (int i = 0; i < languages.size(); ++i) {
        rows.append(i == 0 ? sourceRow(languages[i], text)
                : i < done ? translatedRow(languages[i], text)
                           : failedRow(languages[i]));
    }
    return rows;
}

// Counts the ticked rows at the top and stops at the first that is not, so 1, 1, 0, 1 gives 2. As
// a run goes down the list, this is the number that expectedRows() takes for a cancelled one.
int tickedCount(const QStringList& rows)
{
    int n = 0;
    while (n < rows.size() && rows[n].startsWith(u'1'))
        ++n;
    return n;
}

// The folder lies beside the one that holds the test program and is made on first use; mkpath()
// accepts one that exists.
QString screenshotPath(const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(dir);
    return QDir(dir).absoluteFilePath(name);
}

// "1|text" for a used field, "0|text" for one that is not; the translated one is given apart.
SourceFields fieldsOf(const QStringList& used, int translated)
{
    SourceFields fields;
    for (int k = 0; k < 3; ++k) {
        // Fields missing from the list count as unused and empty. Spaces are kept, so "1| Motor "
        // is a used field with the text " Motor ".
        const QString form = used.value(k, QStringLiteral("0|"));
        fields[k] = RecordSourceField(k == translated, form.startsWith(u'1'), form.mid(2));
    }
    return fields;
}

// "ok:a|b" for texts, else the failure's kind: "refused", "cancelled", "bad".
Result<QStringList> resultOf(const QString& form)
{
    // Splitting an empty string gives one empty part, so "ok:" is an answer with one empty text,
    // not an answer without texts.
    if (form.startsWith(QLatin1String("ok:")))
        return form.mid(3).split(u'|');
    if (form == QLatin1String("refused"))
        return Failure::of(Failure::Kind::Refused);
    if (form == QLatin1String("cancelled"))
        return Failure::of(Failure::Kind::Cancelled);
    // Any form not matched above ends here, so a misspelt one in a data row is taken for "bad" and
    // not reported.
    return Failure::of(Failure::Kind::BadAnswer);
}

// The places are filled in one pass, so a percent sign inside a translation is left as it is.
QString describe(const TransRow& row)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(row.ticked ? "1" : "0", row.code, row.englishName, row.translation);
}

QString describe(const Result<QStringList>& texts)
{
    if (texts)
        return QStringLiteral("ok:") + texts.value().join(u'|');
    switch (texts.failure().kind) {
    case Failure::Kind::Refused:
        return QStringLiteral("refused");
    case Failure::Kind::Cancelled:
        return QStringLiteral("cancelled");
    // Kinds of failure other than these two read as "bad", because the tests need to tell apart
    // only those that end a run.
    default:
        return QStringLiteral("bad");
    }
}

} // namespace

// Lets a data column hold a RunEnd. The macro has to stand at global scope, outside the unnamed
// namespace, and before the first use of the type in a column.
Q_DECLARE_METATYPE(RunEnd)

class TestTranslateRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escapeCancels();
    void refusedStopsRun_data();
    void refusedStopsRun();
    void closeDuringRun_data();
    void closeDuringRun();
    void noInputDuringRun();
    void cancelDuringProbe_data();
    void cancelDuringProbe();
    void oneConnectionPerRun();
    void eventLoopStall();

    void runRow_data();
    void runRow();
    void runEnd_data();
    void runEnd();
    void runReportsOnGuiThread();
    void runCancelledBeforeStart();
    void runCancelledMidway();
};

// Escape is pressed once the third request has arrived, with its answer still held back for 30 ms.
// Rows translated so far stay, and the rest are left unticked and empty.
void TestTranslateRun::escapeCancels()
{
    TranslateWindow w(kTen);
    w.service.translateEcho(30);
    w.edit(0)->setText("Motor");
    OnceWhen escape([&] { return w.service.service().requests().size() >= 3; },
        [&] { QTest::keyClick(w.edit(0), Qt::Key_Escape); });
    w.translate();
    QVERIFY(escape.done());

    const QStringList rows = w.rows();
    // With three requests sent and the third abandoned, the source's row and two answers are
    // ticked, so done is 3 and the number of requests may not exceed it.
    const int done = tickedCount(rows);
    QVERIFY2(done >= 2 && done < kTen.size(), qPrintable(rows.join('\n')));
    QCOMPARE(rows, expectedRows(kTen, done, "Motor"));
    // The request under way is abandoned; none follows it. The source's row asked nothing.
    QVERIFY(w.service.service().requests().size() <= done);
    // After a cancellation the panel counts the whole list, 10, and not the rows that hold a text,
    // as it does after a refusal.
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:  10"));
    QVERIFY(w.f.panel(2).startsWith("Duration:  "));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation cancelled"));
    // The user asked for this end, so no box tells of it.
    QCOMPARE(w.f.dialogs().transcript(), QStringList());
}

// The fourth request alone is answered with the given status. A 429 or a redirect to the sorry
// page is taken as a refusal and ends the run; a 500 or a redirect elsewhere costs that one
// language.
void TestTranslateRun::refusedStopsRun_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("rows");
    const QString warning = "warning: The translation service is refusing requests for now, so "
                            "the remaining languages were not translated. Please try again later.";
    // The fourth request is the fifth language's: the source's own row is not asked.
    QStringList partway = expectedRows(kTen, 4, "Motor");
    QTest::newRow("429") << 429 << QByteArray() << 4 << partway;
    QTest::newRow("redirect to the sorry page")
        << 302 << QByteArray("https://www.google.com/sorry/index?continue=x") << 4 << partway;
    // Other failures leave the run going.
    QStringList oneFailed = expectedRows(kTen, 10, "Motor");
    // Index 4 is Dutch. The fourth request asks for it, since index 0 asks nothing.
    oneFailed[4] = failedRow(kTen[4]);
    QTest::newRow("server error") << 500 << QByteArray() << 9 << oneFailed;
    QTest::newRow("plain redirect")
        << 301 << QByteArray("https://127.0.0.1/elsewhere") << 9 << oneFailed;
}

void TestTranslateRun::refusedStopsRun()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(int, requests);
    QFETCH(QStringList, rows);

    TranslateWindow w(kTen);
    // The handler holds its captures by value and may be copied, so the counter is shared: each
    // copy has to count on the same number.
    auto seen = std::make_shared<std::atomic<int>>(0);
    w.service.translateWith([=](const LocalService::Query& q) {
        TestServer::Response r;
        // fetch_add() returns the count before this request, so 3 means the fourth.
        if (seen->fetch_add(1) == 3) {
            r.status = status;
            r.contentType = "text/html";
            r.body = "<html>unusual traffic</html>";
            if (!location.isEmpty())
                r.headers.append({ "Location", location });
        } else {
            r.body = LocalService::answer(q.text + " [" + q.target + "]");
        }
        return r;
    });
    w.edit(0)->setText("Motor");
    // A run that goes on makes 9 requests and a refused one 4, so the expected number tells the
    // two kinds of row apart.
    const bool refused = requests < kTen.size() - 1;
    // A failure that leaves the run going is listed, with its reason, in one box at the end.
    w.f.dialogs().expect(refused ? "warning" : "information");
    w.translate();

    QCOMPARE(w.rows(), rows);
    QCOMPARE(w.service.service().requests().size(), requests);
    // After a refusal the count is of the rows that hold a text, the source's own with them,
    // not of the list.
    QCOMPARE(w.f.panel(1),
        refused ? QStringLiteral("Translated:  4") : QStringLiteral("Translated:  10"));
    if (refused) {
        QCOMPARE(w.f.dialogs().transcript().size(), 1);
        QVERIFY(w.f.dialogs().transcript().first().contains("refusing requests for now"));
        QCOMPARE(w.f.panel(3), QStringLiteral("translation stopped"));
    } else {
        QCOMPARE(w.f.dialogs().transcript().size(), 1);
        // The box names the language as "Dutch (nl): ". The reason after it is left open, because
        // the two rows fail in different ways.
        QVERIFY2(w.f.dialogs().transcript().first().startsWith(
                     "information: These languages were not translated:\n\n"
                     + kTen[4].section(u';', 1, 1) + " (" + kTen[4].section(u';', 0, 0) + "): "),
            qPrintable(w.f.dialogs().transcript().first()));
        QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));
    }
}

void TestTranslateRun::closeDuringRun_data()
{
    QTest::addColumn<bool>("altF4");
    QTest::newRow("window system") << false;
    QTest::newRow("Alt+F4") << true;
}

// A close request during a run is not carried out at once. It cancels the run, and only when
// translate() has returned are the questions asked and the window closed.
void TestTranslateRun::closeDuringRun()
{
    QFETCH(bool, altF4);
    TranslateWindow w(kTen);
    w.service.translateEcho(30);
    w.edit(0)->setText("Motor");
    // Alt+F4 brings one question more than the window system's request, and it comes first, so its
    // answer is announced first.
    if (altF4)
        w.f.dialogs().expect("question", true); // close the program
    w.f.dialogs().expect("question", false); // do not keep the translations: close
    OnceWhen close([&] { return w.service.service().requests().size() >= 3; },
        [&] {
            // Only the direct call has a return value to check: false, as the window stays open
            // until the run has ended.
            if (altF4)
                QTest::keyClick(w.edit(0), Qt::Key_F4, Qt::AltModifier);
            else
                QVERIFY(!w.f.window()->close());
            // The run is cancelled before anything is asked.
            QCOMPARE(w.f.dialogs().transcript(), QStringList());
        });
    w.translate();
    QVERIFY(close.done());
    const QStringList rows = w.rows();
    QVERIFY(tickedCount(rows) < kTen.size());
    QCOMPARE(w.f.panel(3), QStringLiteral("translation cancelled"));

    // The window closes from the event loop after translate() has returned, so the test has to
    // wait for it.
    QTRY_VERIFY(!w.f.window()->isVisible());
    QStringList expected;
    if (altF4)
        expected << "question: Should the program be closed?";
    expected << "question: Do you want to continue using the existing translations?";
    QCOMPARE(w.f.dialogs().transcript(), expected);
}

// Input during a run is dropped and not kept for later. The test tries the command's action, its
// button, typing, Return, a click on the second tab and a key in the grid, then checks that none
// of it had an effect.
void TestTranslateRun::noInputDuringRun()
{
    TranslateWindow w(kTen);
    w.service.translateEcho(20);
    w.edit(0)->setText("Motor");
    QAction* translate = w.f.action("cmd_tb00_translate");
    auto* bar = w.f.child<QToolBar>("tb_pn00_translate");
    // A click on the action's own button takes the way of real mouse input, which trigger()
    // bypasses.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(translate));
    QVERIFY(button);
    auto* pages = w.f.child<QTabWidget>("pg_wordloom");

    OnceWhen poke([&] { return w.service.service().requests().size() >= 2; },
        [&] {
            translate->trigger();
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClicks(w.edit(0), "xyz");
            QTest::keyClick(w.edit(0), Qt::Key_Return);
            pages->tabBar()->setFocus();
            QTest::mouseClick(
                pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
            QTest::keyClick(w.f.transGrid(), Qt::Key_Down);
        });
    w.translate();
    QVERIFY(poke.done());

    // Nine requests mean that neither the action, the button nor Return began a second run.
    QCOMPARE(w.service.service().requests().size(), kTen.size() - 1);
    QCOMPARE(w.rows(), expectedRows(kTen, kTen.size(), "Motor"));
    QCOMPARE(w.edit(0)->text(), QStringLiteral("Motor"));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(w.f.panel(3), QStringLiteral("translation finished"));

    // Input reaches the window again once the run has ended.
    QTest::keyClicks(w.edit(0), "!");
    // Had the earlier keys only been delayed, the text would now be "Motorxyz!".
    QCOMPARE(w.edit(0)->text(), QStringLiteral("Motor!"));
}

void TestTranslateRun::cancelDuringProbe_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("Escape") << false;
    QTest::newRow("close request") << true;
}

// A probe that hears nothing back waits for its time-out; cancelling ends it at once.
void TestTranslateRun::cancelDuringProbe()
{
    QFETCH(bool, close);
    // Takes the place of the probe's address in the settings below. It is declared before the
    // window, so it is still there when the window is destroyed.
    StalledListener silent(StalledListener::Mode::Silent);
    QVERIFY(silent.isValid());
    TranslateWindow w(kTen, [&](LocalService& service) {
        return service.iniSection().replace(service.probe().url().toUtf8(), silent.url().toUtf8());
    });
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    SetCellText(w.f.transGrid(), 0, kColTranslation, "kept");
    SetShownText(w.f.transGrid(), 0, "kept"); // a run's, not typed
    // The probe comes before the run touches the grid, so cancelling it has to leave the old rows
    // as they are, the text "kept" included.
    const QStringList before = w.rows();

    // The busy cursor tells that the command is waiting.
    OnceWhen cancel([] { return QApplication::overrideCursor() != nullptr; },
        [&] {
            if (close)
                w.f.window()->close();
            else
                QTest::keyClick(w.edit(0), Qt::Key_Escape);
        });
    w.translate();
    QVERIFY(cancel.done());
    // An override cursor left behind would make the application look busy for good.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(w.rows(), before);
    QCOMPARE(w.service.service().requests().size(), 0);
    // No number follows, because no run took place.
    QCOMPARE(w.f.panel(1), QStringLiteral("Translated:"));
    QCOMPARE(w.f.panel(3), QStringLiteral("translation cancelled"));
    if (close) {
        // The question comes only when the event loop takes up the close again, so its answer can
        // still be announced after translate().
        w.f.dialogs().expect("question", false);
        QTRY_VERIFY(!w.f.window()->isVisible());
    }
}

// The nine requests of a run share one connection. The count goes on across runs, so a second run
// that opens one more brings it to 2.
void TestTranslateRun::oneConnectionPerRun()
{
    TranslateWindow w(kTen);
    w.service.translateEcho();
    w.edit(0)->setText("Motor");
    w.translate();
    QCOMPARE(w.service.service().requests().size(), kTen.size() - 1);
    QCOMPARE(w.service.service().connectionCount(), 1);
    // The next run opens its own connection; a new text, as the memory knows the last one.
    w.edit(0)->setText("Pumpe");
    w.translate();
    QCOMPARE(w.service.service().connectionCount(), 2);
}

// Measures from inside the event loop how long the GUI thread goes without handling events. A tick
// is due every 10 ms, so a longer gap is time in which the loop was held up.
void TestTranslateRun::eventLoopStall()
{
    const QStringList languages = ShippedLanguages();
    const int count = int(languages.size());
    // Long enough a run for a stall to show.
    QVERIFY2(count >= 20, qPrintable(QString::number(count)));
    TranslateWindow w(languages);
    w.service.translateEcho(200);
    w.edit(0)->setText("Motor");

    // A 10 ms timer that records the longest gap between its ticks.
    QElapsedTimer clock;
    // A value of -1 means that there is no earlier tick to measure from, so the next tick only
    // sets the starting point.
    qint64 last = -1;
    qint64 longest = 0;
    int ticks = 0;
    int longestAt = 0;
    QStringList progress;
    QTimer probe;
    probe.setInterval(10);
    probe.setTimerType(Qt::PreciseTimer);
    connect(&probe, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0 && now - last > longest) {
            longest = now - last;
            longestAt = ticks;
        }
        last = now;
        ++ticks;
        const QString text = w.f.panel(3);
        // A text is recorded once for as long as it stays up; one shown for less than a tick can
        // be missed.
        if (progress.isEmpty() || progress.last() != text)
            progress.append(text);
    });
    // With 20 languages or more at least 19 are asked, so a twelfth request does come.
    OnceWhen shot([&] { return w.service.service().requests().size() >= 12; },
        [&] {
            w.f.window()->grab().save(screenshotPath("run_in_progress.png"));
            last = -1; // the test's own screenshot is no stall of the run
        });
    clock.start();
    probe.start();
    w.translate();
    probe.stop();
    // Taken before the next screenshot, which would lengthen the time that the ticks are held
    // against. The run needs half of the ticks a 10 ms timer could give: 290 in 5800 ms.
    const qint64 wall = clock.elapsed();
    w.f.window()->grab().save(screenshotPath("grid_filled.png"));

    qInfo("longest event-loop stall during a run of %d languages at 200 ms per answer: %lld ms "
          "(at tick %d of %d of a 10 ms timer, in %lld ms)",
        count, longest, longestAt, ticks, wall);
    QCOMPARE(tickedCount(w.rows()), count);
    // Progress names the language under way: "12 / 29  French", of every language but the
    // source's own.
    const int asked = count - 1;
    const QRegularExpression form(QStringLiteral("^\\d+ / %1  \\S").arg(asked));
    int progressTexts = 0;
    for (const QString& text : std::as_const(progress))
        progressTexts += form.match(text).hasMatch() ? 1 : 0;
    // A third of the texts may be missed, since the timer only samples them. With 30 languages 29
    // are asked, and 29 * 2 / 3 = 19 have to be seen.
    QVERIFY2(progressTexts >= asked * 2 / 3, qPrintable(progress.join(" | ")));
    // A loop blocked for each answer would tick about once an answer, and miss every tick of
    // it; a loaded machine only stretches a tick now and then. The goal itself is the
    // benchmark's.
    QVERIFY2(
        ticks >= wall / 20, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(wall)));
    // The limit equals five answers of 200 ms, well above what a busy machine adds to a tick.
    QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
}

// A row is ticked only if a text came back. The used fields are then joined in order, with the
// translation in the place of the translated one.
void TestTranslateRun::runRow_data()
{
    QTest::addColumn<QStringList>("used"); // fields 1 to 3: "1|text" used, "0|text" not
    QTest::addColumn<int>("translated");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("row");

    QTest::newRow("field 1 alone") << QStringList { "1|Motor" } << 0 << "ok:Moteur"
                                   << "1|fr|French|Moteur";
    // Made of "Pre ", "Moteur" and " 3~". The fields not translated keep their spaces, while those
    // around " Motor " go with the text that is replaced.
    QTest::newRow("used fields joined as typed")
        << QStringList { "1|Pre ", "1| Motor ", "1| 3~" } << 1 << "ok:Moteur"
        << "1|fr|French|Pre Moteur 3~";
    QTest::newRow("unused fields left out")
        << QStringList { "0|Pre ", "1|Motor", "0| 3~" } << 1 << "ok:Moteur"
        << "1|fr|French|Moteur";
    // Without a translation the row stays empty as a whole; the used field "Pre " is not written
    // on its own.
    QTest::newRow("empty translation") << QStringList { "1|Pre ", "1|Motor" } << 1 << "ok:"
                                       << "0|fr|French|";
    QTest::newRow("failure") << QStringList { "1|Pre ", "1|Motor" } << 1 << "bad"
                             << "0|fr|French|";
    QTest::newRow("refused") << QStringList { "1|Motor" } << 0 << "refused"
                             << "0|fr|French|";
    QTest::newRow("not reached") << QStringList { "1|Motor" } << 0 << "cancelled"
                                 << "0|fr|French|";
    QTest::newRow("the first text composes") << QStringList { "1|Motor" } << 0 << "ok:Moteur|x"
                                             << "1|fr|French|Moteur";
}

void TestTranslateRun::runRow()
{
    QFETCH(QStringList, used);
    QFETCH(int, translated);
    QFETCH(QString, result);
    QFETCH(QString, row);
    const Language french { "fr", "French", "Français" };
    QCOMPARE(describe(RunRow(french, fieldsOf(used, translated), resultOf(result))), row);
}

// A refusal or a cancellation ends a run, other failures do not, and the first of the two kinds in
// the list decides. A run without targets counts as finished.
void TestTranslateRun::runEnd_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<RunEnd>("end");

    QTest::newRow("no targets") << QStringList() << RunEnd::Finished;
    // An empty text is no reason to stop, although RunRow() leaves its row unticked.
    QTest::newRow("all translated") << QStringList { "ok:a", "ok:" } << RunEnd::Finished;
    QTest::newRow("a failure goes on") << QStringList { "ok:a", "bad", "ok:b" } << RunEnd::Finished;
    QTest::newRow("refused") << QStringList { "ok:a", "refused", "refused" } << RunEnd::Refused;
    QTest::newRow("cancelled") << QStringList { "bad", "cancelled", "cancelled" }
                               << RunEnd::Cancelled;
    QTest::newRow("the first stop decides")
        << QStringList { "ok:a", "refused", "cancelled" } << RunEnd::Refused;
}

void TestTranslateRun::runEnd()
{
    QFETCH(QStringList, results);
    QFETCH(RunEnd, end);
    QList<TargetResult> list;
    for (int i = 0; i < results.size(); ++i)
        list.append({ i, resultOf(results.at(i)) });
    QCOMPARE(RunEndOf(list), end);
}

// The reports reach the calling thread in order, all before run() returns, and the thread's
// events go on meanwhile.
void TestTranslateRun::runReportsOnGuiThread()
{
    LocalService local;
    local.translateEcho(20);
    GoogleService service(local.config());
    TranslationRun run(service);

    QStringList trace;
    // Stays true once a report has come on another thread. It is checked after the run, since a
    // QVERIFY inside a report would leave only the lambda.
    bool elsewhere = false;
    TranslationProgress report;
    report.started = [&](int t) {
        elsewhere = elsewhere || QThread::currentThread() != qApp->thread();
        trace << QStringLiteral("started %1").arg(t);
    };
    report.finished = [&](const TargetResult& r) {
        elsewhere = elsewhere || QThread::currentThread() != qApp->thread();
        trace << QStringLiteral("finished %1 ").arg(r.target) + describe(r.texts);
    };
    // Three answers held back 20 ms each take about 60 ms, so a 5 ms timer has time to tick if
    // run() keeps the event loop going.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start(5);
    // The job gives the source, the texts and the targets. Reports and results name a target by
    // its place in the last list, so 2 is "it".
    const QList<TargetResult> results
        = run.run({ "en", { "Motor" }, { "de", "fr", "it" } }, report);

    QVERIFY(!elsewhere);
    QCOMPARE(trace,
        QStringList({ "started 0", "finished 0 ok:Motor [de]", "started 1",
            "finished 1 ok:Motor [fr]", "started 2", "finished 2 ok:Motor [it]" }));
    QCOMPARE(results.size(), 3);
    QCOMPARE(describe(results.at(2).texts), QStringLiteral("ok:Motor [it]"));
    QVERIFY(ticks > 0);
    QCOMPARE(RunEndOf(results), RunEnd::Finished);
}

// Escape before the job is under way: no request goes out.
void TestTranslateRun::runCancelledBeforeStart()
{
    LocalService local;
    local.translateEcho();
    GoogleService service(local.config());
    TranslationRun run(service);
    // A cancellation made before run() has to last: run() may not clear it on starting.
    run.cancel();
    QVERIFY(run.cancelled());
    int reports = 0;
    TranslationProgress report;
    report.started = [&](int) { ++reports; };
    report.finished = [&](const TargetResult&) { ++reports; };
    const QList<TargetResult> results = run.run({ "en", { "Motor" }, { "de", "fr" } }, report);

    // A target that was not asked still gets a result, so the results match the list of targets in
    // number, although no report was made for them.
    QCOMPARE(results.size(), 2);
    QCOMPARE(describe(results.at(0).texts), QStringLiteral("cancelled"));
    QCOMPARE(describe(results.at(1).texts), QStringLiteral("cancelled"));
    QCOMPARE(reports, 0);
    QCOMPARE(local.service().requests().size(), 0);
    QCOMPARE(RunEndOf(results), RunEnd::Cancelled);
}

// Cancelled from a report, as Escape would: what came back stays, the rest ends cancelled.
void TestTranslateRun::runCancelledMidway()
{
    LocalService local;
    local.translateEcho(30);
    GoogleService service(local.config());
    TranslationRun run(service);
    TranslationProgress report;
    // Only this report is set, so the run also has to manage without the one for a start.
    report.finished = [&](const TargetResult& r) {
        if (r.target == 1)
            run.cancel();
    };
    const QStringList targets { "de", "fr", "it", "nl", "pl", "cs" };
    const QList<TargetResult> results = run.run({ "en", { "Motor" }, targets }, report);

    QCOMPARE(results.size(), targets.size());
    QCOMPARE(describe(results.at(0).texts), QStringLiteral("ok:Motor [de]"));
    QCOMPARE(describe(results.at(1).texts), QStringLiteral("ok:Motor [fr]"));
    QCOMPARE(describe(results.last().texts), QStringLiteral("cancelled"));
    // The request after "fr" may or may not be answered before the cancellation takes hold, so the
    // first cancelled result is searched for from index 2. The last one is cancelled, as checked
    // above, so there is one to find.
    int firstCancelled = 2;
    while (firstCancelled < results.size() && results.at(firstCancelled).texts)
        ++firstCancelled;
    for (int i = firstCancelled; i < results.size(); ++i)
        QCOMPARE(describe(results.at(i).texts), QStringLiteral("cancelled"));
    // If "it" is the first cancelled, the index is 2 and at most three requests may have gone out:
    // de, fr and one that was abandoned.
    QVERIFY(local.service().requests().size() <= firstCancelled + 1);
    QCOMPARE(RunEndOf(results), RunEnd::Cancelled);
}

// Makes a QApplication, which the windows and the simulated keys and clicks need.
QTEST_MAIN(TestTranslateRun)
#include "tst_translate_run.moc"
