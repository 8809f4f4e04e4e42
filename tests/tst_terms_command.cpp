/*
 * Exercises the terms command, which gathers a list of terms from the names files of a folder.
 * Before each test a small tree and a translation memory are built anew, and the command runs
 * inside the test process with its output captured. The CSV output is compared byte for byte, the
 * TBX output is compared with the CSV, and both are read back through the program's own terms
 * reader. The expected lists rest on how often each name occurs in the tree, so a change to the
 * tree has to be carried into them.
 */
#include "cli/command_line.h"
#include "cli/terms_command.h"
#include "domain/memory/translation_memory.h"
#include "domain/terms/terms_file.h"
#include "support/command_runs.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// Files that share short texts and disagree on some of their names; a fill's answer stored in
// the memory; texts too long or too rare to be terms.
void MakeTree(const QString& root)
{
    // Folders without a name of their own are numbered f01, f02 and so on. The lambda holds the
    // counter by reference, so the numbering runs on through all the loops; a named folder does
    // not raise it.
    int n = 0;
    const auto folder
        = [&](const QList<QPair<QString, QString>>& names, const QString& name = QString()) {
              const QString path
                  = name.isEmpty() ? QStringLiteral("f%1").arg(++n, 2, 10, QChar(u'0')) : name;
              WriteBytes(QDir(root).filePath(path + "/qet_directory"), DirectoryBytes(names));
          };
    // Four files say "Klimaanlage" and the next two say "Klimatisierung". That gives the majority
    // and the counts 4 and 2 in the expected comment line.
    for (int i = 0; i < 4; ++i)
        folder(
            { { "en", "Air conditioning" }, { "de", "Klimaanlage" }, { "fr", "Climatisation" } });
    folder({ { "en", "Air conditioning" }, { "de", "Klimatisierung" } });
    // Case and inner blanks do not make another text.
    folder({ { "en", "air  conditioning" }, { "de", "Klimatisierung" } });
    // Two of a person's names and three of a fill's.
    folder({ { "en", "Contactor" }, { "de", "Schütz" }, { "pt_BR", "Contator" } });
    folder({ { "en", "Contactor" }, { "de", "Schütz" } });
    // By count alone, three times "Leistungsschütz" beats "Schütz", which stands in two files. The
    // answer stored by StoreServiceAnswer() is what turns the result round.
    for (int i = 0; i < 3; ++i)
        folder({ { "en", "Contactor" }, { "de", "Leistungsschütz" } });
    // A sort prefix is no part of a term, in the source or in a name.
    folder({ { "en", "10_Contactor" }, { "zh", "10_接触器" } }, "10_contactors");
    // This French name holds both quotes and a comma, so the CSV has to quote the field and double
    // the quotes inside it.
    for (int i = 0; i < 3; ++i)
        folder({ { "en", "Normally open contact" }, { "fr", "Contact \"travail\", NO" } });
    // Four words are too many for an English term, although three files share the text. Taken from
    // German, "Schließerblock" is a single word and is listed.
    for (int i = 0; i < 3; ++i)
        folder({ { "en", "Normally open contact block" }, { "de", "Schließerblock" } });
    // Two files are one too few for the default, so this term appears only once --min-files is
    // lowered to 2.
    for (int i = 0; i < 2; ++i)
        folder({ { "en", "Relay coil" }, { "de", "Relaisspule" } });
    // Shared, but named in no other language: nothing to say.
    for (int i = 0; i < 3; ++i)
        folder({ { "en", "Pumps" } });
}

// The fill's answer for "Contactor" in German, as the memory holds it.
void StoreServiceAnswer(const QString& memoryPath)
{
    // A failing QVERIFY here marks the test as failed but returns from this function alone; init()
    // and the test carry on.
    TranslationMemory memory;
    QVERIFY(memory.open(memoryPath).ok());
    // The texts must be the ones MakeTree() writes. With any other spelling the three names would
    // count as a person's and win by 3 to 2.
    MemoryEntry entry { "en", "Contactor", "de", "Leistungsschütz", MemoryOrigin::Service, "google",
        {} };
    QVERIFY(memory.store(entry).ok());
}

// Parses the arguments and runs the command with the given memory. A command line refused by the
// parser never reaches RunTerms(); its message and kExitUsage are put into the same output, so a
// test need not know which of the two refused.
CommandOutput RunTermsWith(const QStringList& arguments, const QString& memoryPath)
{
    CommandOutput output;
    QTextStream out(&output.out);
    QTextStream err(&output.err);
    const CommandLine line = ParseCommandLine(QStringList { "wordloom", "terms" } + arguments);
    if (line.mode == CommandLine::Mode::Usage) {
        output.status = kExitUsage;
        output.err = line.output;
        return output;
    }
    output.status = RunTerms(line, { memoryPath }, out, err);
    return output;
}

// The rows of a CSV list that has no quoted line break, comments left out, as code -> name.
QList<QHash<QString, QString>> CsvTerms(const QString& csv)
{
    QList<QStringList> rows;
    for (const QString& line : csv.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        // The row starts with one empty field, so last() can be used at once and n commas outside
        // quotes give n + 1 fields.
        QStringList fields { QString() };
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            // This case has to come before the plain quote, which would otherwise end the field.
            // The text "Contact ""travail"", NO" in quotes is read as Contact "travail", NO in one
            // field.
            if (quoted && c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                fields.last() += c;
                ++i;
            } else if (c == u'"') {
                quoted = !quoted;
            } else if (c == u',' && !quoted) {
                fields.append(QString());
            } else {
                fields.last() += c;
            }
        }
        rows.append(fields);
    }
    QList<QHash<QString, QString>> terms;
    // The first row is the header and gives the codes for the others by position, so no row may
    // have more fields than it.
    for (const QStringList& row : rows.mid(1)) {
        QHash<QString, QString> names;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // A language without a name is left out instead of being stored empty. The TBX side
            // holds just the names it meets, and the two could not be equal otherwise.
            if (!row.at(i).isEmpty())
                names.insert(rows.first().at(i), row.at(i));
        }
        terms.append(names);
    }
    return terms;
}

} // namespace

class TestTermsCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void csvList_data();
    void csvList();
    void tbxCarriesTheSameTerms();
    void listsReadBackAsTerms();
    void refusals_data();
    void refusals();

private:
    std::unique_ptr<QTemporaryDir> work_;
    QString tree_;
    QString memory_;
};

// Qt Test calls this before each test function and each data row, so files added by one row are
// gone in the next. The new folder replaces the old one, whose destructor removes it from the
// disk.
void TestTermsCommand::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    tree_ = work_->filePath("tree");
    memory_ = work_->filePath("memory.sqlite");
    MakeTree(tree_);
    StoreServiceAnswer(memory_);
}

void TestTermsCommand::csvList_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withMemory");
    QTest::addColumn<QByteArray>("csv");

    // Three files are the default minimum here. "Contactor" has no comment line, because "Schütz"
    // is the one German name left once the fill's are taken out.
    QTest::newRow("three files, the fill's names left out")
        << QStringList {} << true
        << QByteArray("en,de,fr,pt_BR,zh\n"
                      "Air conditioning,Klimaanlage,Climatisation,,\n"
                      "# de: Klimaanlage 4, Klimatisierung 2\n"
                      "Contactor,Schütz,,Contator,接触器\n"
                      "Normally open contact,,\"Contact \"\"travail\"\", NO\",,\n");
    // The tree is the same, but nothing tells the fill's names apart, so "Leistungsschütz" wins by
    // 3 to 2 and a comment line shows both counts.
    QTest::newRow("without a memory every name is a person's")
        << QStringList {} << false
        << QByteArray("en,de,fr,pt_BR,zh\n"
                      "Air conditioning,Klimaanlage,Climatisation,,\n"
                      "# de: Klimaanlage 4, Klimatisierung 2\n"
                      "Contactor,Leistungsschütz,,Contator,接触器\n"
                      "# de: Leistungsschütz 3, Schütz 2\n"
                      "Normally open contact,,\"Contact \"\"travail\"\", NO\",,\n");
    QTest::newRow("--min-files 2 takes the rarer text")
        << QStringList { "--min-files", "2" } << true
        << QByteArray("en,de,fr,pt_BR,zh\n"
                      "Air conditioning,Klimaanlage,Climatisation,,\n"
                      "# de: Klimaanlage 4, Klimatisierung 2\n"
                      "Contactor,Schütz,,Contator,接触器\n"
                      "Normally open contact,,\"Contact \"\"travail\"\", NO\",,\n"
                      "Relay coil,Relaisspule,,,\n");
    // "Contactor" stands in 2 + 3 + 1 = 6 files. Without the three that carry the fill's name it
    // would have 3 and be dropped, so leaving out a name does not take its file from the count.
    QTest::newRow("--min-files 5") << QStringList { "--min-files", "5" } << true
                                   << QByteArray("en,de,fr,pt_BR,zh\n"
                                                 "Air conditioning,Klimaanlage,Climatisation,,\n"
                                                 "# de: Klimaanlage 4, Klimatisierung 2\n"
                                                 "Contactor,Schütz,,Contator,接触器\n");
    // "Klimatisierung" stands in two files whose English differs in case and blanks. As names the
    // two spellings are counted apart, which gives the tie of 1 and 1 in the comment line. There
    // is no zh column, since the file with the Chinese name has no German one.
    QTest::newRow("from German, as the fill takes it")
        << QStringList { "--from", "de", "--min-files", "2" } << true
        << QByteArray("de,en,fr,pt_BR\n"
                      "Klimaanlage,Air conditioning,Climatisation,\n"
                      "Klimatisierung,Air conditioning,,\n"
                      "# en: Air conditioning 1, air  conditioning 1\n"
                      "Leistungsschütz,Contactor,,\n"
                      "Relaisspule,Relay coil,,\n"
                      "Schließerblock,Normally open contact block,,\n"
                      "Schütz,Contactor,,Contator\n");
}

// The list is exact: the header, each term's majority names, its comment lines right after it,
// quoting, and no text of four words or of too few files.
void TestTermsCommand::csvList()
{
    // A row without a memory passes an empty path to the command.
    QFETCH(QStringList, arguments);
    QFETCH(bool, withMemory);
    QFETCH(QByteArray, csv);
    const CommandOutput output = RunTermsWith(
        QStringList { "--from-collection", tree_ } + arguments, withMemory ? memory_ : QString());
    QVERIFY2(output.status == kExitOk, qPrintable(Why(output)));
    QCOMPARE(output.out.toUtf8(), csv);
    // The total is the 22 numbered folders and 10_contactors. Files that yield no term are counted
    // too.
    QVERIFY2(output.err.contains(" terms from 23 files"), qPrintable(output.err));
}

// Reads the TBX with a plain XML reader instead of the program's own, so the result does not
// depend on how the program reads TBX, and compares it with the CSV of the same tree.
void TestTermsCommand::tbxCarriesTheSameTerms()
{
    const CommandOutput csv = RunTermsWith({ "--from-collection", tree_ }, memory_);
    const CommandOutput tbx
        = RunTermsWith({ "--from-collection", tree_, "--format", "tbx" }, memory_);
    QVERIFY2(tbx.status == kExitOk, qPrintable(Why(tbx)));
    QVERIFY(tbx.out.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    QXmlStreamReader xml(tbx.out);
    QList<QHash<QString, QString>> terms;
    QStringList notes;
    // Holds the language of the last langSet seen, which is the one that the notes and terms
    // following it belong to.
    QString lang;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"martif") {
            QCOMPARE(xml.attributes().value("type").toString(), QString("TBX-Basic"));
            QCOMPARE(xml.attributes().value("xml:lang").toString(), QString("en"));
        } else if (xml.name() == u"termEntry") {
            QVERIFY(!xml.attributes().value("id").isEmpty());
            // Each entry starts a new set of names, and the terms after it go into last(). A term
            // before the first entry would find the list empty.
            terms.append(QHash<QString, QString>());
        } else if (xml.name() == u"langSet") {
            lang = xml.attributes().value("xml:lang").toString();
        } else if (xml.name() == u"note") {
            notes.append(lang + ": " + xml.readElementText());
        } else if (xml.name() == u"term") {
            // The reader maps the tags back: pt-BR is pt_BR.
            terms.last().insert(QString(lang).replace(u'-', u'_'), xml.readElementText());
        }
    }
    // atEnd() is also true after an error, so a document that breaks off would leave the loop
    // quietly without this.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(terms, CsvTerms(csv.out));
    // Fixes the number as well, since two empty lists would also be equal.
    QCOMPARE(terms.size(), 3);
    QCOMPARE(notes, QStringList { "de: Klimaanlage 4, Klimatisierung 2" });
    // The loop above turns hyphens into underscores and would accept "pt_BR" too, so the tag as
    // written is looked for in the raw text.
    QVERIFY(tbx.out.contains("xml:lang=\"pt-BR\""));
}

// What the command writes is a terms file the program reads: the comment lines and notes
// left for a person are no terms, and both formats give the same list.
void TestTermsCommand::listsReadBackAsTerms()
{
    // Both formats are produced from the same tree and memory, so a difference between the lists
    // read back comes from writing or reading them.
    const CommandOutput csv = RunTermsWith({ "--from-collection", tree_ }, memory_);
    const CommandOutput tbx
        = RunTermsWith({ "--from-collection", tree_, "--format", "tbx" }, memory_);
    QVERIFY2(csv.status == kExitOk && tbx.status == kExitOk, qPrintable(Why(csv) + Why(tbx)));
    const Result<TermsFile> fromCsv = ReadTermsBytes(csv.out.toUtf8(), "terms.csv");
    const Result<TermsFile> fromTbx = ReadTermsBytes(tbx.out.toUtf8(), "terms.tbx");
    // The message asks for failure() only when there is one, as it may be evaluated even if the
    // check passes.
    QVERIFY2(fromCsv, qPrintable(fromCsv ? QString() : fromCsv.failure().detail));
    QVERIFY2(fromTbx, qPrintable(fromTbx ? QString() : fromTbx.failure().detail));
    QCOMPARE(fromCsv.value().warnings, QStringList());
    QCOMPARE(fromTbx.value().warnings, QStringList());
    const QList<Term>& a = fromCsv.value().terms.terms();
    const QList<Term>& b = fromTbx.value().terms.terms();
    QCOMPARE(a.size(), 3);
    // The sizes must be equal before the loop, which uses the index of one list in the other.
    QCOMPARE(b.size(), a.size());
    for (int i = 0; i < a.size(); ++i)
        QCOMPARE(b.at(i).names, a.at(i).names);
    // An index of 0 or more means the term was found, here from a text in small letters.
    QCOMPARE(fromCsv.value().terms.exact("en", "air conditioning") >= 0, true);
}

// The "@" in an argument stands for the test's folder, whose path is not known until the row runs;
// refusals() puts it in.
void TestTermsCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errHas");
    QTest::addColumn<bool>("listWritten");

    QTest::newRow("no folder") << QStringList { "--from-collection", "@/missing" } << 2
                               << QString("missing: no such folder") << false;
    QTest::newRow("a file for the folder")
        << QStringList { "--from-collection", "@/tree/f01/qet_directory" } << 2
        << QString("qet_directory: not a folder") << false;
    // The unreadable file is the one refusals() writes. The list of the remaining files is still
    // printed, yet the status is 2 so that a script notices the gap.
    QTest::newRow("an unreadable file is told, the rest listed")
        << QStringList { "--from-collection", "@/tree", "--elements" } << 2
        << QString("1 file could not be read") << true;
    QTest::newRow("without --from-collection")
        << QStringList {} << 2 << QString("terms takes --from-collection FOLDER.") << false;
    QTest::newRow("a path besides") << QStringList { "--from-collection", "@/tree", "x" } << 2
                                    << QString("terms takes no argument") << false;
    QTest::newRow("--min-files 0")
        << QStringList { "--from-collection", "@/tree", "--min-files", "0" } << 2
        << QString("--min-files takes a whole number of 1 or more, not \"0\".") << false;
    // The bad number comes before the folder here and after it in the row above; it is refused in
    // both places.
    QTest::newRow("--min-files of no number")
        << QStringList { "--min-files", "three", "--from-collection", "@/tree" } << 2
        << QString("not \"three\"") << false;
    QTest::newRow("--format of check")
        << QStringList { "--from-collection", "@/tree", "--format", "json" } << 2
        << QString("--format takes csv or tbx, not \"json\".") << false;
    QTest::newRow("an option of fill") << QStringList { "--from-collection", "@/tree", "--unify" }
                                       << 2 << QString("unify") << false;
}

void TestTermsCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, errHas);
    QFETCH(bool, listWritten);
    // The XML breaks off inside an open name element and cannot be parsed to its end. It is
    // written for each row, into the fresh tree made by init().
    WriteBytes(tree_ + "/broken/x.elmt", "<definition><names><name lang=\"en\">");
    // QFETCH gives a copy of the row's data, so replacing the text in place does not change the
    // row.
    for (QString& argument : arguments)
        argument.replace("@", work_->path());
    const CommandOutput output = RunTermsWith(arguments, memory_);
    QCOMPARE(output.status, status);
    QVERIFY2(output.err.contains(errHas), qPrintable(Why(output)));
    // Works in both directions: the row with the unreadable file must print the start of the list,
    // and a refused command must not.
    QCOMPARE(output.out.startsWith("en,de,fr,pt_BR,zh\nAir conditioning,"), listWritten);
}

QTEST_GUILESS_MAIN(TestTermsCommand)
#include "tst_terms_command.moc"
