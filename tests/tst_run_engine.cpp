/*
 * Checks a translation run, first step by step and then as a whole. The step tests plan a text,
 * put the memory's hits in, turn the open targets into one job, merge the results and close what
 * is left. The later tests take the same path through TextRun and CollectionRun, with a memory
 * file on disk and a factory that counts its calls, to see when a service is made and what it is
 * asked. Two more cover the thread a factory runs on and the memory entries drawn from a file's
 * names. Test rows are short strings that the helpers turn into values and back.
 */
#include "domain/memory/translation_memory.h"
#include "domain/runs/fill_run.h"
#include "domain/runs/run_engine.h"
#include "domain/runs/run_steps.h"
#include "support/file_bytes.h"
#include "support/scripted_translator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

using Kind = Failure::Kind;

namespace {

// "de=Motor,fr=" as the memory's answers, one per key: an empty text is no hit.
QVector<std::optional<MemoryHit>> HitsOf(const QStringList& texts)
{
    // The list keeps one place per text, empty ones included, because a hit belongs to the key at
    // the same position. Dropping the empty ones would move later hits onto the wrong targets.
    QVector<std::optional<MemoryHit>> hits;
    for (const QString& text : texts) {
        if (text.isEmpty())
            hits.append(std::nullopt);
        else
            hits.append(MemoryHit { text, MemoryOrigin::Reviewed, {}, {} });
    }
    return hits;
}

QString KindName(Kind kind)
{
    // Only the kinds the rows name get a word of their own. Any other kind reads "other", so it
    // shows up as a mismatch in the compared string.
    switch (kind) {
    case Kind::Refused:
        return QStringLiteral("refused");
    case Kind::Cancelled:
        return QStringLiteral("cancelled");
    case Kind::BadAnswer:
        return QStringLiteral("bad");
    case Kind::BadKey:
        return QStringLiteral("badkey");
    case Kind::NoConnection:
        return QStringLiteral("offline");
    default:
        return QStringLiteral("other");
    }
}

// "de=memory:Motor fr=open es=service:ES es=failed:bad", in the plan's order.
QString Describe(const TextPlan& plan)
{
    // The whole plan becomes one string, so a single compare checks order, origin, text and
    // failure together, and a mismatch prints both plans in full.
    QStringList parts;
    for (const TargetAnswer& answer : plan.answers) {
        QString state;
        switch (answer.origin) {
        case AnswerOrigin::Open:
            state = QStringLiteral("open");
            break;
        case AnswerOrigin::Source:
            state = QStringLiteral("source:") + answer.text;
            break;
        case AnswerOrigin::Memory:
            state = QStringLiteral("memory:") + answer.text;
            break;
        case AnswerOrigin::Terms:
            state = QStringLiteral("terms:") + answer.text;
            break;
        case AnswerOrigin::Service:
            state = QStringLiteral("service:") + answer.text;
            break;
        case AnswerOrigin::Failed:
            // A failed answer should carry its reason; one without it prints "?", which no row
            // expects, instead of reading an empty optional.
            state = QStringLiteral("failed:")
                + (answer.failure ? KindName(answer.failure->kind) : QStringLiteral("?"));
            break;
        }
        parts.append(answer.target + u'=' + state);
    }
    return parts.join(u' ');
}

QStringList KeyTargets(const QVector<MemoryKey>& keys)
{
    QStringList targets;
    for (const MemoryKey& key : keys)
        targets.append(key.targetLang);
    return targets;
}

// "1:ok:text", "0:ok:" (an empty text), "2:refused", "2:cancelled", "5:bad": a result for the
// job's target 1, 0, 2 or 5.
TargetResult ResultOf(const QString& form)
{
    // The text is everything after the second colon, joined again so that it may hold colons
    // itself. "0:ok:" splits into "0", "ok" and "", which gives a list with one empty text and not
    // an empty list. "-1:ok:Nothing" gives target -1, and any word not known here, "bad" among
    // them, becomes a bad answer.
    const QStringList parts = form.split(u':');
    TargetResult result;
    result.target = parts.value(0).toInt();
    const QString what = parts.value(1);
    if (what == QLatin1String("ok"))
        result.texts = QStringList { parts.mid(2).join(u':') };
    else if (what == QLatin1String("refused"))
        result.texts = Failure::of(Kind::Refused);
    else if (what == QLatin1String("cancelled"))
        result.texts = Failure::of(Kind::Cancelled);
    else
        result.texts = Failure::of(Kind::BadAnswer);
    return result;
}

// A memory in a temporary folder that knows "Motor" in the languages of `known`, "de=Motor DE".
struct Memory {
    // Declared before the memory and so destroyed after it: the memory object is gone by the time
    // the folder with its file is removed.
    QTemporaryDir dir;
    TranslationMemory memory;

    explicit Memory(const QStringList& known)
    {
        QVERIFY(dir.isValid());
        QVERIFY(memory.open(dir.filePath("memory.sqlite")));
        for (const QString& pair : known) {
            // Each entry needs three parts: "Motor=de=Motor DE" is the source text, the target and
            // the translation. The source language is fixed to "en", so runs in these tests must
            // translate from "en" to find them.
            const QStringList parts = pair.split(u'=');
            QVERIFY(memory.store(
                { "en", parts.at(0), parts.at(1), parts.at(2), MemoryOrigin::Reviewed, {}, {} }));
        }
    }
};

// Counts the services it makes; with `failure`, makes none.
struct Factory {
    ScriptedTranslator translator { ScriptedTranslator::Kind::LibreTranslate };
    std::optional<Failure> failure;
    // Counts calls, not successes: a call that ends in `failure` adds one too. That is how rows
    // can expect one try and no service.
    int made = 0;

    ServiceFactory make()
    {
        // The function holds a pointer to this Factory, so the Factory must outlive each run it is
        // given to and must not be moved meanwhile. `failure` is read at the call, so a test may
        // set it at any time before the service is wanted.
        return [this]() -> Result<std::unique_ptr<TranslationService>> {
            ++made;
            if (failure)
                return *failure;
            return translator.makeService();
        };
    }
};

} // namespace

class TestRunEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void merge_data();
    void merge();
    void serviceOnlyWhenNeeded_data();
    void serviceOnlyWhenNeeded();
    void fillServiceOnlyWhenNeeded_data();
    void fillServiceOnlyWhenNeeded();
    void fillNeverAsksTheSource();
    void serviceMadeOnTheWindowsThread();
    void collectionNames_data();
    void collectionNames();
};

// The plan looks up every target, the memory's hits answer theirs, and the rest are requested in
// the plan's order, each pointing back at its answer.
void TestRunEngine::split_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("ignoreMemory");
    // Turned into hits by HitsOf, where "" stands for a key the memory could not answer.
    QTest::addColumn<QStringList>("hits"); // one per key looked up
    QTest::addColumn<QStringList>("looked"); // the targets looked up
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("asked");
    // For each requested target, its position in the plan's answers. It differs from the position
    // in the job as soon as an earlier target needs no request.
    QTest::addColumn<QList<int>>("answerIndex");

    const QStringList three { "de", "fr", "es" };
    QTest::newRow("nothing known: all asked")
        << three << false << QStringList { "", "", "" } << three << "de=open fr=open es=open"
        << three << QList<int> { 0, 1, 2 };
    QTest::newRow("all known: nothing asked")
        << three << false << QStringList { "Motor", "Moteur", "Motor ES" } << three
        << "de=memory:Motor fr=memory:Moteur es=memory:Motor ES" << QStringList() << QList<int>();
    // "es" is the job's second target but the plan's third answer, so its index is 2.
    QTest::newRow("some known: the rest asked in order")
        << three << false << QStringList { "", "Moteur", "" } << three
        << "de=open fr=memory:Moteur es=open" << QStringList { "de", "es" } << QList<int> { 0, 2 };
    // Three hits are handed over although no key was looked up. The targets must stay open, so
    // hits are matched to keys and not to the plan's answers.
    QTest::newRow("ignoring the memory: nothing looked up, all asked")
        << three << true << QStringList { "Motor", "Moteur", "Motor ES" } << QStringList()
        << "de=open fr=open es=open" << three << QList<int> { 0, 1, 2 };
    QTest::newRow("fewer hits than keys: the rest stay open")
        << three << false << QStringList { "Motor" } << three << "de=memory:Motor fr=open es=open"
        << QStringList { "fr", "es" } << QList<int> { 1, 2 };
    // Targets are not made unique: each "de" has its own key, its own request and its own answer.
    QTest::newRow("a target twice is looked up and asked twice")
        << QStringList { "de", "de" } << false << QStringList { "", "" }
        << QStringList { "de", "de" } << "de=open de=open" << QStringList { "de", "de" }
        << QList<int> { 0, 1 };
    // "en" is answered in the plan but has no key, so the second hit belongs to "fr" and the job's
    // second target points at answer 2.
    QTest::newRow("the source's own target takes the text: not looked up, not asked")
        << QStringList { "de", "en", "fr" } << false << QStringList { "", "" }
        << QStringList { "de", "fr" } << "de=open en=source:Motor fr=open"
        << QStringList { "de", "fr" } << QList<int> { 0, 2 };
    QTest::newRow("ignoring the memory, the source's own target still not asked")
        << QStringList { "en" } << true << QStringList() << QStringList() << "en=source:Motor"
        << QStringList() << QList<int>();
    QTest::newRow("no targets") << QStringList() << false << QStringList() << QStringList() << ""
                                << QStringList() << QList<int>();
}

void TestRunEngine::split()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, ignoreMemory);
    QFETCH(QStringList, hits);
    QFETCH(QStringList, looked);
    QFETCH(QString, plan);
    QFETCH(QStringList, asked);
    QFETCH(QList<int>, answerIndex);

    // The steps depend on this order: the keys come from the fresh plan, the hits answer those
    // keys, and the requests are made from what is still open. Requests made before the hits went
    // in would ask for names the memory has.
    TextPlan planned = PlanText({ "en", "Motor", targets, ignoreMemory });
    const QVector<MemoryKey> keys = MemoryKeys(planned);
    QCOMPARE(KeyTargets(keys), looked);
    for (const MemoryKey& key : keys) {
        QCOMPARE(key.sourceLang, QStringLiteral("en"));
        QCOMPARE(key.sourceText, QStringLiteral("Motor"));
    }
    TakeMemoryHits(planned, HitsOf(hits));
    QCOMPARE(Describe(planned), plan);
    const ServiceRequests requests = OpenRequests(planned);
    QCOMPARE(requests.job.targets, asked);
    // The text goes into the job once, however many targets there are, and even when there are
    // none.
    QCOMPARE(requests.job.texts, QStringList { "Motor" });
    QCOMPARE(requests.job.sourceCode, QStringLiteral("en"));
    QCOMPARE(requests.answerIndex, answerIndex);
}

// The service's results answer the targets they name through the requests; what is left when
// the asking ends was not reached.
void TestRunEngine::merge_data()
{
    QTest::addColumn<QStringList>("hits"); // of de, fr, es
    QTest::addColumn<QStringList>("results");
    // The position in the plan's answers that MergeAnswer returns, which is not always the target
    // number in the result.
    QTest::addColumn<QList<int>>("closed"); // by each result, -1 for none
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QList<int>>("unanswered"); // closed at the end as cancelled

    const QStringList none { "", "", "" };
    QTest::newRow("answers fill their targets")
        << none << QStringList { "0:ok:Motor", "1:ok:Moteur", "2:ok:Motor ES" }
        << QList<int> { 0, 1, 2 } << "de=service:Motor fr=service:Moteur es=service:Motor ES"
        << QList<int>();
    // With "fr" known, the job holds only "de" and "es". Result 1 is therefore "es" and closes
    // answer 2, while result 0 closes answer 0. The results also come in reverse order, so arrival
    // order must not matter.
    QTest::newRow("a request's target points past the memory's hit")
        << QStringList { "", "Moteur", "" } << QStringList { "1:ok:Motor ES", "0:ok:Motor" }
        << QList<int> { 2, 0 } << "de=service:Motor fr=memory:Moteur es=service:Motor ES"
        << QList<int>();
    QTest::newRow("an empty text fails as a bad answer")
        << none << QStringList { "0:ok:", "1:ok:Moteur", "2:ok:Motor ES" } << QList<int> { 0, 1, 2 }
        << "de=failed:bad fr=service:Moteur es=service:Motor ES" << QList<int>();
    QTest::newRow("a failure keeps its kind")
        << none << QStringList { "0:refused", "1:bad", "2:ok:Motor ES" } << QList<int> { 0, 1, 2 }
        << "de=failed:refused fr=failed:bad es=service:Motor ES" << QList<int>();
    // Later results for target 0 return -1 and leave "Motor" in place, whether they bring a text
    // or a failure.
    QTest::newRow("the first result for a target counts")
        << none << QStringList { "0:ok:Motor", "0:ok:Later", "0:refused" }
        << QList<int> { 0, -1, -1 } << "de=service:Motor fr=failed:cancelled es=failed:cancelled"
        << QList<int> { 1, 2 };
    // The job has targets 0 to 2, so 3 lies just past the end and -1 just before the start. Both
    // must be turned away without touching an answer.
    QTest::newRow("a result for no target of the job changes nothing")
        << none << QStringList { "3:ok:Nothing", "-1:ok:Nothing" } << QList<int> { -1, -1 }
        << "de=failed:cancelled fr=failed:cancelled es=failed:cancelled" << QList<int> { 0, 1, 2 };
    // Closing takes only open answers: the memory's "de" stays as it is, and 1 and 2 are reported.
    QTest::newRow("no results: every request was not reached")
        << QStringList { "Motor", "", "" } << QStringList() << QList<int>()
        << "de=memory:Motor fr=failed:cancelled es=failed:cancelled" << QList<int> { 1, 2 };
}

void TestRunEngine::merge()
{
    QFETCH(QStringList, hits);
    QFETCH(QStringList, results);
    QFETCH(QList<int>, closed);
    QFETCH(QString, plan);
    QFETCH(QList<int>, unanswered);

    TextPlan planned = PlanText({ "en", "Motor", { "de", "fr", "es" }, false });
    TakeMemoryHits(planned, HitsOf(hits));
    const ServiceRequests requests = OpenRequests(planned);
    // The requests are made once, before any result is merged, since the results count their
    // targets by that job. Making them again after a merge would shift the numbers.
    QList<int> indexes;
    for (const QString& result : results)
        indexes.append(MergeAnswer(planned, requests, ResultOf(result)));
    QCOMPARE(indexes, closed);
    // This comes after the last result, because it closes each answer still open as cancelled, and
    // a closed answer takes no further result.
    QCOMPARE(CloseUnanswered(planned, requests), unanswered);
    QCOMPARE(Describe(planned), plan);
    // Whatever came or failed to come, no answer may be left open at the end.
    QCOMPARE(planned.count(AnswerOrigin::Open), 0);
}

// The memory answers first; the service is made, once, only when something is left, and its
// answers go into the memory.
void TestRunEngine::serviceOnlyWhenNeeded_data()
{
    QTest::addColumn<QStringList>("known"); // text=target=translation
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("ignoreMemory");
    QTest::addColumn<bool>("withMemory");
    QTest::addColumn<bool>("serviceFails");
    // How often the factory is called, a failed try included.
    QTest::addColumn<int>("made");
    // The number of targets asked for, compared with the run's own count.
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("plan");

    const QStringList both { "Motor=de=Motor DE", "Motor=fr=Moteur" };
    QTest::newRow("the memory answers all: no service")
        << both << QStringList { "de", "fr" } << false << true << false << 0 << 0
        << "de=memory:Motor DE fr=memory:Moteur";
    // "es" and "nl" are asked for, yet the plan keeps the order the targets were given in, with
    // memory and service answers mixed.
    QTest::newRow("the memory answers some: the service gets the rest")
        << both << QStringList { "de", "es", "fr", "nl" } << false << true << false << 1 << 2
        << "de=memory:Motor DE es=service:es:Motor fr=memory:Moteur nl=service:nl:Motor";
    QTest::newRow("another text: the memory knows nothing")
        << QStringList { "Pump=de=Pumpe" } << QStringList { "de" } << false << true << false << 1
        << 1 << "de=service:de:Motor";
    QTest::newRow("ignoring the memory: all asked")
        << both << QStringList { "de", "fr" } << true << true << false << 1 << 2
        << "de=service:de:Motor fr=service:fr:Motor";
    QTest::newRow("no memory: all asked")
        << QStringList() << QStringList { "de", "fr" } << false << false << false << 1 << 2
        << "de=service:de:Motor fr=service:fr:Motor";
    // One try and no requests: "es" fails with the factory's own reason, a bad key, and not as
    // cancelled.
    QTest::newRow("no service: the memory's answers stay, the rest fail with why")
        << both << QStringList { "de", "es" } << false << true << true << 1 << 0
        << "de=memory:Motor DE es=failed:badkey";
    // The factory would fail, but the memory has the only target, so it is never called and the
    // failure never shows.
    QTest::newRow("no service needed: none is tried")
        << both << QStringList { "fr" } << false << true << true << 0 << 0 << "fr=memory:Moteur";
    QTest::newRow("no targets") << QStringList() << QStringList() << false << true << false << 0
                                << 0 << "";
}

void TestRunEngine::serviceOnlyWhenNeeded()
{
    QFETCH(QStringList, known);
    QFETCH(QStringList, targets);
    QFETCH(bool, ignoreMemory);
    QFETCH(bool, withMemory);
    QFETCH(bool, serviceFails);
    QFETCH(int, made);
    QFETCH(int, requests);
    QFETCH(QString, plan);

    Memory memory(known);
    Factory factory;
    if (serviceFails)
        factory.failure = Failure::of(Kind::BadKey, "There is no key.");
    TranslationMemory* used = withMemory ? &memory.memory : nullptr;

    TextRun run(used, factory.make());
    run.plan({ "en", "Motor", targets, ignoreMemory });
    QCOMPARE(factory.made, 0); // planning never makes the service
    // No service is expected only if the factory fails and is needed. For "es" with a failing
    // factory (made is 1) this must be false; for a run the memory answers alone (made is 0) it
    // must be true even though the factory would fail.
    QCOMPARE(run.makeService().ok(), !serviceFails || made == 0);
    QCOMPARE(run.makeService().ok(), !serviceFails || made == 0); // asked again: no new try
    const TextRunResult result = run.ask();
    QCOMPARE(factory.made, made);
    // Compared only as some or none; the exact number of targets is checked through `asked` on the
    // next line.
    QCOMPARE(factory.translator.requests() > 0, requests > 0);
    QCOMPARE(result.asked, serviceFails ? 0 : requests);
    QCOMPARE(Describe(result.plan), plan);
    // The reason is set only when a service was wanted and could not be made, not when none was
    // needed.
    QCOMPARE(result.noService.has_value(), serviceFails && made > 0);
    QCOMPARE(result.serviceName, made > 0 && !serviceFails ? "libretranslate" : "");
    // A service that cannot be made does not change how the run ends: it has finished, with failed
    // answers in its plan.
    QCOMPARE(result.end, RunEnd::Finished);

    // What the service answered is in the memory now: the same run asks nothing.
    if (!withMemory || serviceFails || requests == 0)
        return;
    // A new factory starts its count at 0, so a single call in the second run would show. That run
    // always uses the memory, even in the row whose first run ignored it: ignoring the memory
    // stops the lookup, not the storing of answers.
    Factory again;
    const TextRunResult second = RunText({ "en", "Motor", targets, false }, used, again.make());
    QCOMPARE(again.made, 0);
    QCOMPARE(second.plan.count(AnswerOrigin::Memory), int(targets.size()));
}

// A collection's fill: the memory alone first; the service only for what it leaves, never after
// a cancel.
void TestRunEngine::fillServiceOnlyWhenNeeded_data()
{
    QTest::addColumn<QStringList>("known"); // text=target=translation
    QTest::addColumn<bool>("withMemory");
    QTest::addColumn<bool>("serviceFails");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("fromMemory");
    QTest::addColumn<int>("fromService");
    QTest::addColumn<int>("failed");

    // Two texts into two targets make four names. The first three entries leave out "Pump" in
    // "fr", so those rows miss exactly one name. In each row the memory's, the service's and the
    // failed names add up to four.
    const QStringList all { "Motor=de=Motor DE", "Motor=fr=Moteur", "Pump=de=Pumpe",
        "Pump=fr=Pompe" };
    QTest::newRow("the memory has every name: no service")
        << all << true << false << false << 0 << 4 << 0 << 0;
    QTest::newRow("the memory lacks one: the service gets it")
        << all.mid(0, 3) << true << false << false << 1 << 3 << 1 << 0;
    QTest::newRow("no memory: the service gets all")
        << QStringList() << false << false << false << 1 << 0 << 4 << 0;
    QTest::newRow("no service: what it would give is missing")
        << all.mid(0, 3) << true << true << false << 1 << 3 << 0 << 1;
    // One call of the factory serves the whole collection: four names are missing, but it is not
    // tried again for each.
    QTest::newRow("no memory and no service: every name is missing")
        << QStringList() << false << true << false << 1 << 0 << 0 << 4;
    // The memory's three names are still proposed after a cancel; only the name that needed the
    // service is missing.
    QTest::newRow("cancelled: no service made")
        << all.mid(0, 3) << true << false << true << 0 << 3 << 0 << 1;
}

void TestRunEngine::fillServiceOnlyWhenNeeded()
{
    QFETCH(QStringList, known);
    QFETCH(bool, withMemory);
    QFETCH(bool, serviceFails);
    QFETCH(bool, cancelled);
    QFETCH(int, made);
    QFETCH(int, fromMemory);
    QFETCH(int, fromService);
    QFETCH(int, failed);

    Memory memory(known);
    // The tree has its own folder beside the memory's file, so the scan sees nothing but the two
    // files written here.
    const QString root = memory.dir.filePath("tree");
    for (const QString& text : { QStringLiteral("Motor"), QStringLiteral("Pump") })
        WriteBytes(QDir(root).filePath(text + "/qet_directory"),
            "<qet-directory>\n    <names>\n        <name lang=\"en\">" + text.toUtf8()
                + "</name>\n    </names>\n</qet-directory>\n");
    Factory factory;
    if (serviceFails)
        factory.failure = Failure::of(Kind::BadKey, "There is no key.");
    // The control keeps only a pointer to this flag, so the flag must live until propose()
    // returns. It is set before the run starts, which makes the cancelled row independent of
    // timing.
    std::atomic_bool cancel { cancelled };
    qet::FillControl control;
    control.cancel = &cancel;

    FillRequest request;
    request.folder = root;
    request.targets = QStringList { "de", "fr" };
    const qet::ScanResult scan = ScanForFill(request, {});
    QCOMPARE(scan.files.size(), 2);
    const qet::FillPlan plan = qet::PlanFill(scan, "en", request.targets);
    CollectionRun engine(factory.make());
    const CollectionRunResult run
        = engine.propose(plan, withMemory ? &memory.memory : nullptr, control);
    QCOMPARE(factory.made, made);
    QCOMPARE(run.proposed.fromMemory, fromMemory);
    QCOMPARE(run.proposed.fromService, fromService);
    QCOMPARE(int(run.proposed.failed.size()), failed);
    // Holds as written because each row with a failing factory also needs a service. In the
    // cancelled row none was made either, but that is no failure of the factory, so no reason is
    // given.
    QCOMPARE(run.noService.has_value(), serviceFails);
    QCOMPARE(factory.translator.requests() > 0, fromService > 0);
}

// A fill asks only for missing names, and a file it fills from always has its source's name;
// the source among the targets, even twice, makes no job for it.
void TestRunEngine::fillNeverAsksTheSource()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath("tree");
    WriteBytes(QDir(root).filePath("Motor/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"en\">Motor</name>\n"
        "    </names>\n</qet-directory>\n");
    WriteBytes(QDir(root).filePath("Pump/qet_directory"),
        "<qet-directory>\n    <names>\n        <name lang=\"de\">Pumpe</name>\n"
        "        <name lang=\"en\">Pump</name>\n    </names>\n</qet-directory>\n");
    Factory factory;
    FillRequest request;
    request.folder = root;
    // "en" stands first and again in the middle, so dropping only one of them, or only a leading
    // one, would show.
    request.targets = QStringList { "en", "de", "en", "fr" };
    const qet::FillPlan plan = qet::PlanFill(ScanForFill(request, {}), "en", request.targets);
    // The source is gone from the plan itself, and the other targets keep their order.
    QCOMPARE(plan.targets, QStringList({ "de", "fr" }));
    CollectionRun engine(factory.make());
    const CollectionRunResult run = engine.propose(plan, nullptr);
    // "Motor" lacks "de" and "fr"; "Pump" already has "de" and lacks only "fr". That makes three
    // names.
    QCOMPARE(run.proposed.fromService, 3);
    QVERIFY(run.proposed.failed.isEmpty());
    QStringList asked;
    for (const ScriptedTranslator::Sent& sent : factory.translator.sent())
        asked += sent.targets;
    // The list must hold something first, since an empty one would pass the check for "en" without
    // proving anything.
    QVERIFY2(!asked.isEmpty() && !asked.contains("en"), qPrintable(asked.join(u' ')));
    for (const qet::Proposal& proposal : run.proposed.proposals)
        QVERIFY2(proposal.lang != "en", qPrintable(proposal.path));
}

// A worker's run has its service made on the thread that owns the factory's context, as the
// window reads keys on its own thread.
void TestRunEngine::serviceMadeOnTheWindowsThread()
{
    // Created here, so it belongs to the test's thread, which plays the window's part.
    QObject context;
    QThread* madeOn = nullptr;
    ScriptedTranslator translator(ScriptedTranslator::Kind::LibreTranslate);
    const ServiceFactory make
        = MadeOnThreadOf(&context, [&]() -> Result<std::unique_ptr<TranslationService>> {
              madeOn = QThread::currentThread();
              return translator.makeService();
          });
    QThread* workedOn = nullptr;
    bool madeOk = false;
    // The worker's call has to be carried out on this thread, so this thread must go on handling
    // events while the worker waits. Blocking here until the worker is done would leave both
    // waiting for each other.
    RunWhileResponsive([&] {
        workedOn = QThread::currentThread();
        madeOk = make().ok();
    });
    QVERIFY(madeOk);
    // Without a second thread the next check would pass trivially, so it is made sure first that
    // the worker really was one.
    QVERIFY(workedOn != QThread::currentThread());
    QCOMPARE(madeOn, QThread::currentThread());

    // On the context's own thread it is called at once.
    madeOn = nullptr;
    // The pointer was cleared before this call, so the value left by the worker's run cannot make
    // the check pass. Nothing handles events here, so a call that was queued and waited for would
    // not return.
    QVERIFY(make().ok());
    QCOMPARE(madeOn, QThread::currentThread());
    // An empty function is not called; the caller gets a failure it can show.
    QCOMPARE(MadeOnThreadOf(&context, {})().failure().kind, Kind::NotOffered);
}

// What a file of names says of its source's name, for the memory.
void TestRunEngine::collectionNames_data()
{
    // The two parts of the source's name: "10_" and "Motor" for "10_Motor". Only the second part
    // is translated and remembered.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QStringList>("names"); // code=text
    QTest::addColumn<QStringList>("entries"); // target=translation

    QTest::newRow("every other language")
        << ""
        << "Motor" << QStringList { "en=Motor", "de=Motor DE", "fr=Moteur" }
        << QStringList { "de=Motor DE", "fr=Moteur" };
    // The prefix comes off only where it stands: "10_Motor DE" is stored as "Motor DE", while
    // "Moteur", which has none, is kept whole.
    QTest::newRow("the source's sort prefix comes off")
        << "10_"
        << "Motor" << QStringList { "en=10_Motor", "de=10_Motor DE", "fr=Moteur" }
        << QStringList { "de=Motor DE", "fr=Moteur" };
    // "10_" is not blank as written; it becomes so once the prefix is off. The check for blank
    // names therefore has to look at what remains.
    QTest::newRow("blank names are left out")
        << "10_"
        << "Motor" << QStringList { "en=10_Motor", "de=10_", "fr= \t" } << QStringList();
    // "de" has a usable name here, but there is no source text to file it under.
    QTest::newRow("nothing to translate: nothing remembered")
        << "10_"
        << "" << QStringList { "en=10_", "de=Motor DE" } << QStringList();
}

void TestRunEngine::collectionNames()
{
    QFETCH(QString, prefix);
    QFETCH(QString, rest);
    QFETCH(QStringList, names);
    QFETCH(QStringList, entries);

    QList<FileName> file;
    // Split at the first "=" only, so a name may hold one itself, and "fr= \t" keeps its blanks
    // for the test.
    for (const QString& name : names)
        file.append({ name.section(u'=', 0, 0), name.section(u'=', 1) });
    QStringList got;
    // Entries follow the order of the file's names, without the source's own, and are marked as
    // coming from a collection and not from a review or a service.
    for (const MemoryEntry& entry : CollectionNameEntries("en", { prefix, rest }, file)) {
        QCOMPARE(entry.sourceLang, QStringLiteral("en"));
        QCOMPARE(entry.sourceText, rest);
        QCOMPARE(entry.origin, MemoryOrigin::Collection);
        got.append(entry.targetLang + u'=' + entry.translation);
    }
    QCOMPARE(got, entries);
}

// The tests need no window system, but the hand-over between threads needs the application object
// and its events, which this macro's core application provides.
QTEST_GUILESS_MAIN(TestRunEngine)
#include "tst_run_engine.moc"
