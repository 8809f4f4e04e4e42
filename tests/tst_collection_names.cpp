/*
 * Runs the fill command over small trees of qet_directory files and checks where a missing name
 * comes from: a reviewed entry in the memory, the names other files give the same source text, a
 * service's answer in the memory, or a new request to a scripted translator. One data-driven test
 * pins the order of these sources for a single folder, through the report, the written file and
 * the requests sent. The other cuts a run short with a refusal, starts it again and compares the
 * tree with that of an undisturbed run. Runs of one Filler share its memory, journal and
 * translator.
 */
#include "cli/command_line.h"
#include "cli/fill_command.h"
#include "domain/memory/translation_memory.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"
#include "support/scripted_translator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Kind = ScriptedTranslator::Kind;

// The test data tables carry the kind through QVariant, so the type has to be known to Qt's
// meta-type system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(ScriptedTranslator::Kind)

namespace {

// A pair with an empty text writes no name element at all, which is how a test row says that a
// folder lacks a language: { "de", "" } leaves no de line. Codes and texts go in without XML
// escaping, so callers keep to texts free of markup characters.
QByteArray Directory(const QList<QPair<QString, QString>>& names)
{
    QByteArray bytes = "<qet-directory>\n    <names>\n";
    for (const auto& [lang, text] : names) {
        if (!text.isEmpty())
            bytes += "        <name lang=\"" + lang.toUtf8() + "\">" + text.toUtf8() + "</name>\n";
    }
    return bytes + "    </names>\n</qet-directory>\n";
}

using Output = CommandOutput;

// The fill command, with its memory and journal in `work`.
struct Filler {
    QString work;
    ScriptedTranslator translator;

    Filler(const QString& folder, Kind kind)
        : work(folder)
        , translator(kind)
    {
    }

    // Public to the tests, which open the same database before a run to put entries into it.
    QString memoryPath() const { return QDir(work).filePath("memory.sqlite"); }

    Output run(const QStringList& arguments)
    {
        // The setup is built anew for each call, so one run hands on to the next only what lies in
        // the work folder and what the translator itself remembers.
        FillSetup setup;
        setup.listCodes = { "de", "fr", "nl" };
        setup.memoryPath = memoryPath();
        setup.journalFolder = QDir(work).filePath("journal");
        // The argument is ignored: whatever service is asked for, the scripted translator answers.
        // The lambda holds a pointer to this Filler, which outlives the call because the setup is
        // local to it.
        setup.makeService = [this](const QString&) -> Result<std::unique_ptr<TranslationService>> {
            return translator.makeService();
        };
        return RunFillCommand(arguments, setup);
    }

    // Whether a request carried `text` for `target`.
    bool asked(const QString& text, const QString& target) const
    {
        // Text and target must meet in one request, since a request can hold several of both. A
        // text in one request and the target in another do not count.
        for (const ScriptedTranslator::Sent& sent : translator.sent()) {
            if (sent.texts.contains(text) && sent.targets.contains(target))
                return true;
        }
        return false;
    }
};

// Folders that share texts and disagree on their names, beside folders that only a service
// can name; a sort prefix makes two sources of one text.
void MakeTree(const QString& root)
{
    const auto folder = [&](const QString& path, const QList<QPair<QString, QString>>& names) {
        WriteBytes(QDir(root).filePath(path + "/qet_directory"), Directory(names));
    };
    // For "Control valves" the de names stand at one Steuerventile (a) to two Wegeventile (b, c),
    // so d must get Wegeventile although a comes first.
    folder("a", { { "en", "Control valves" }, { "de", "Steuerventile" } });
    folder("b", { { "en", "Control valves" }, { "de", "Wegeventile" } });
    folder("c", { { "en", "Control valves" }, { "de", "Wegeventile" }, { "fr", "Distributeurs" } });
    folder("d", { { "en", "Control valves" } });
    folder("e", { { "en", "Pumps" }, { "fr", "Pompes" } });
    folder("f", { { "en", "Pumps" } });
    folder("g/10_pumps", { { "en", "10_Pumps" } });
    folder("h", { { "en", "Motors" } });
    folder("i", { { "en", "Motors" }, { "nl", "Motoren" } });
    // A tie for "Sensors": j and k give one de name each, and l must take Sensoren because j comes
    // first in path order.
    folder("j", { { "en", "Sensors" }, { "de", "Sensoren" } });
    folder("k", { { "en", "Sensors" }, { "de", "Fühler" } });
    folder("l", { { "en", "Sensors" } });
    // No other folder has this text, so the collection cannot supply a name for it.
    folder("m", { { "en", "Relays" } });
}

} // namespace

class TestCollectionNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the slots by name: the slot ending in _data runs first, then its partner once
    // per row.
    void proposesTheCollectionsName_data();
    void proposesTheCollectionsName();
    void resumedFillEqualsWholeFill_data();
    void resumedFillEqualsWholeFill();
};

void TestCollectionNames::proposesTheCollectionsName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("others"); // de of a, b, c; empty: none
    QTest::addColumn<QString>("source"); // en of d
    QTest::addColumn<QString>("reviewed"); // in the memory for "Control valves", de
    QTest::addColumn<QString>("answered"); // a service's answer in the memory for it
    QTest::addColumn<QString>("name"); // proposed for d, de
    QTest::addColumn<QString>("origin");

    // The minority name stands in a, the first file, so a rule that took the first name found
    // would give Steuerventile and fail.
    const QStringList twoToOne { "Steuerventile", "Wegeventile", "Wegeventile" };
    QTest::newRow("the most frequent, not the first") << Kind::Azure << twoToOne << "Control valves"
                                                      << ""
                                                      << ""
                                                      << "Wegeventile"
                                                      << "collection";
    QTest::newRow("one target a request") << Kind::LibreTranslate << twoToOne << "Control valves"
                                          << ""
                                          << ""
                                          << "Wegeventile"
                                          << "collection";
    // One name each from b and c. Alphabetical order would put Steuerventile first, so this row
    // tells path order from text order.
    QTest::newRow("a tie goes to the first in path order")
        << Kind::Azure << QStringList { "", "Wegeventile", "Steuerventile" } << "Control valves"
        << ""
        << ""
        << "Wegeventile"
        << "collection";
    QTest::newRow("source trimmed") << Kind::Azure << twoToOne << "  Control valves\n        "
                                    << ""
                                    << ""
                                    << "Wegeventile"
                                    << "collection";
    QTest::newRow("a reviewed entry beats it") << Kind::Azure << twoToOne << "Control valves"
                                               << "Regelventile"
                                               << ""
                                               << "Regelventile"
                                               << "memory";
    QTest::newRow("it beats the memory's service answer")
        << Kind::Azure << twoToOne << "Control valves"
        << ""
        << "Ventile"
        << "Wegeventile"
        << "collection";
    // By plain count Steuerventile wins two to one. The memory knows it as a service's answer, so
    // those two files do not count and the single Wegeventile is left.
    QTest::newRow("a name a service gave is not a person's")
        << Kind::Azure << QStringList { "Wegeventile", "Steuerventile", "Steuerventile" }
        << "Control valves"
        << ""
        << "Steuerventile"
        << "Wegeventile"
        << "collection";
    // The one de name in the files equals the service's answer in the memory, so the collection
    // has nothing to offer and the origin is the memory.
    QTest::newRow("only service answers: the memory's")
        << Kind::Azure << QStringList { "Steuerventile", "", "" } << "Control valves"
        << ""
        << "Steuerventile"
        << "Steuerventile"
        << "memory";
    // Only the capital V differs, so the match is case-sensitive. The scripted translator answers
    // with the target, a colon and the text.
    QTest::newRow("another text") << Kind::Azure << twoToOne << "Control Valves"
                                  << ""
                                  << ""
                                  << "de:Control Valves"
                                  << "service";
    QTest::newRow("no other file names it")
        << Kind::Azure << QStringList { "", "", "" } << "Control valves"
        << ""
        << ""
        << "de:Control valves"
        << "service";
}

void TestCollectionNames::proposesTheCollectionsName()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, others);
    QFETCH(QString, source);
    QFETCH(QString, reviewed);
    QFETCH(QString, answered);
    QFETCH(QString, name);
    QFETCH(QString, origin);

    QTemporaryDir dir;
    const QString root = dir.filePath("tree");
    // The index gives the folder: 0 is a, 1 is b, 2 is c. All three precede d in path order, and
    // their source text stays "Control valves" even where the row gives d another.
    for (int i = 0; i < others.size(); ++i)
        WriteBytes(QString("%1/%2/qet_directory").arg(root).arg(QChar('a' + i)),
            Directory({ { "en", "Control valves" }, { "de", others.at(i) } }));
    WriteBytes(root + "/d/qet_directory", Directory({ { "en", source } }));
    // A text that lacks de, so that a service asked for many targets at once asks for de.
    WriteBytes(root + "/e/qet_directory", Directory({ { "en", "Pumps" } }));
    Filler filler(dir.filePath("work"), kind);
    {
        // The block closes this memory before the fill opens the same file. Opening it also with
        // nothing to store means that each row starts from an existing database.
        TranslationMemory memory;
        QVERIFY(memory.open(filler.memoryPath()));
        if (!reviewed.isEmpty())
            QVERIFY(memory.store(
                { "en", "Control valves", "de", reviewed, MemoryOrigin::Reviewed, {}, {} }));
        if (!answered.isEmpty())
            QVERIFY(memory.store(
                { "en", "Control valves", "de", answered, MemoryOrigin::Service, "Azure", {} }));
    }

    const QString report = dir.filePath("report.csv");
    const Output output = filler.run({ "--to", "de,fr", "--report", report, root });
    QVERIFY2(output.status == 0, qPrintable(Why(output)));
    const QString trimmed = source.trimmed();
    // A report line holds path, target, trimmed source, name and origin, and ends in CR LF.
    // Matching the whole line ties the name to its origin.
    QVERIFY2(
        QString::fromUtf8(ReadBytes(report))
            .contains(
                QString("%1/d/qet_directory,de,%2,%3,%4\r\n").arg(root, trimmed, name, origin)),
        qPrintable(QString::fromUtf8(ReadBytes(report))));
    QVERIFY(ReadBytes(root + "/d/qet_directory")
                .contains("<name lang=\"de\">" + name.toUtf8() + "</name>"));
    // Only a name nobody gives is asked for; the other languages still are.
    QCOMPARE(filler.asked(trimmed, "de"), origin == "service");
    // No file here has a fr name, so fr is asked for even where de is settled without the service.
    QVERIFY(filler.asked(trimmed, "fr"));
    QVERIFY(filler.asked("Pumps", "de"));
    // Compares two truth values, so rows with another origin also require that the summary leaves
    // the phrase out.
    QCOMPARE(output.out.contains(" from the collection, "), origin == "collection");
}

void TestCollectionNames::resumedFillEqualsWholeFill_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("refuseAfter");

    QTest::newRow("LibreTranslate") << Kind::LibreTranslate << 1;
    QTest::newRow("one text a request") << Kind::OneText << 4;
    QTest::newRow("Azure") << Kind::Azure << 1;
}

void TestCollectionNames::resumedFillEqualsWholeFill()
{
    QFETCH(Kind, kind);
    QFETCH(int, refuseAfter);

    QTemporaryDir dir;
    // Two copies of one tree, each with a work folder of its own, so that the memory filled by the
    // whole run cannot help the cut one.
    MakeTree(dir.filePath("whole"));
    Filler whole(dir.filePath("whole-work"), kind);
    const Output once = whole.run({ dir.filePath("whole") });
    QVERIFY2(once.status == 0, qPrintable(Why(once)));
    // Unless the whole run needs more requests than this, the cut run would finish before it is
    // refused and the test would show nothing.
    QVERIFY(whole.translator.requests() > refuseAfter);
    QVERIFY(ReadBytes(dir.filePath("whole/d/qet_directory"))
                .contains("<name lang=\"de\">Wegeventile</name>"));
    QVERIFY(ReadBytes(dir.filePath("whole/l/qet_directory"))
                .contains("<name lang=\"de\">Sensoren</name>"));

    // Refused partway: what came is written, as are the collection's names.
    const QString root = dir.filePath("cut");
    MakeTree(root);
    Filler cut(dir.filePath("cut-work"), kind);
    cut.translator.refuseAfter(refuseAfter);
    const QMap<QString, QByteArray> before = Snapshot(root);
    const Output first = cut.run({ root });
    QVERIFY2(first.status == kExitRefused, qPrintable(Why(first)));
    QVERIFY(Snapshot(root) != before);

    // Started again, it ends as the run that nothing stopped.
    cut.translator.clear();
    // The second run uses the same Filler, so it finds the memory and journal of the refused one.
    cut.translator.answerAll();
    const Output second = cut.run({ root });
    QVERIFY2(second.status == 0, qPrintable(Why(second)));
    // Names written before the refusal are in the files when the second run counts them, and they
    // must not change the result. If l already holds Sensoren, the count is two to one instead of
    // a tie, with the same winner.
    QCOMPARE(Snapshot(root), Snapshot(dir.filePath("whole")));
}

// The fill command needs no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestCollectionNames)
#include "tst_collection_names.moc"
