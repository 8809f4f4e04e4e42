// The language page's checks, without a window.
#include "domain/languages/language_rules.h"

#include <QTest>

// Makes the verdict type known to QVariant, which addColumn and QFETCH use to carry a table's
// values to its test.
Q_DECLARE_METATYPE(SaveVerdict)

namespace {

// Rows written as "code;English;native".
QList<Language> rowsOf(const QStringList& lines)
{
    QList<Language> rows;
    for (const QString& line : lines) {
        const QStringList f = line.split(u';');
        // value() gives an empty string for a field that is not there, so a short line never reads
        // past the list; "de;;" becomes code "de" with two empty names.
        rows.append({ f.value(0), f.value(1), f.value(2) });
    }
    return rows;
}

} // namespace

class TestLanguageRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveVerdict_data();
    void saveVerdict();
    void unwritableCell_data();
    void unwritableCell();
    void codesQetDrops_data();
    void codesQetDrops();
};

void TestLanguageRules::saveVerdict_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<SaveVerdict>("verdict");

    QTest::newRow("no rows") << QStringList() << SaveVerdict::NoNamedRow;
    QTest::newRow("named and coded")
        << QStringList { "de;German;Deutsch", "pt_BR;Portuguese;" } << SaveVerdict::Ready;
    // Both faults are present here: no row has an English name, and neither code has two
    // characters. The name verdict must win.
    QTest::newRow("no English name anywhere wins over missing codes")
        << QStringList { ";;Esperanto", "e;;" } << SaveVerdict::NoNamedRow;
    QTest::newRow("blank English names count as none")
        << QStringList { "de; \t;Deutsch" } << SaveVerdict::NoNamedRow;
    // One named row is enough for the whole list, so the nameless "eo" row does not block the
    // save.
    QTest::newRow("a row without a name beside a named one")
        << QStringList { "de;German;Deutsch", "eo;;Esperanto" } << SaveVerdict::Ready;
    QTest::newRow("one-letter code")
        << QStringList { "de;German;", "e;Esperanto;" } << SaveVerdict::CodeMissing;
    // Without its blanks the code is "e", one byte long; counting the blanks would wrongly make it
    // long enough.
    QTest::newRow("one letter in spaces")
        << QStringList { "  e ;Esperanto;" } << SaveVerdict::CodeMissing;
    // An added row left empty is not skipped: its empty code alone stops the save, although "de"
    // is complete.
    QTest::newRow("empty added row")
        << QStringList { "de;German;", ";;" } << SaveVerdict::CodeMissing;
    // Two bytes in UTF-8 make a code, as the file counts them.
    QTest::newRow("one two-byte letter") << QStringList { "é;Name;" } << SaveVerdict::Ready;
}

void TestLanguageRules::saveVerdict()
{
    QFETCH(QStringList, rows);
    QFETCH(SaveVerdict, verdict);
    QCOMPARE(CheckRowsForSave(rowsOf(rows)), verdict);
}

void TestLanguageRules::unwritableCell_data()
{
    QTest::addColumn<QList<Language>>("rows");
    QTest::addColumn<int>("row"); // -1: every cell can be written
    QTest::addColumn<int>("column");

    const Language good { "de", "German", "Deutsch" };
    QTest::newRow("all good") << QList<Language> { good, good } << -1 << -1;
    QTest::newRow("semicolon in a code")
        << QList<Language> { good, { "eo;x", "Esperanto", "" } } << 1 << 0;
    // Columns count from 0 as code, English, native, so the native name is column 2.
    QTest::newRow("semicolon in a native name")
        << QList<Language> { good, { "eo", "Esperanto", "Esper;anto" } } << 1 << 2;
    QTest::newRow("line feed in an English name")
        << QList<Language> { { "eo", "Esper\nanto", "" } } << 0 << 1;
    QTest::newRow("carriage return inside")
        << QList<Language> { { "eo", "Esper\ranto", "" } } << 0 << 1;
    // Breaks and tabs at the ends of a cell do no harm because they are trimmed; those inside a
    // text, as in the two rows above, are refused.
    QTest::newRow("line break trimmed away")
        << QList<Language> { { "eo", "Esperanto\r\n", "\tEsperanto " } } << -1 << -1;
    // Rows are searched before columns: the semicolon in row 1, column 2 is reported, not the one
    // in row 2, column 0.
    QTest::newRow("the first in row order")
        << QList<Language> { good, { "x", "a", "b;c" }, { "y;z", "", "" } } << 1 << 2;
}

void TestLanguageRules::unwritableCell()
{
    QFETCH(QList<Language>, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    const std::optional<UnwritableCell> found = FindUnwritableCell(rows);
    QCOMPARE(found.has_value(), row >= 0);
    // A row of -1 expects no find, and an empty optional must not be dereferenced.
    if (found) {
        QCOMPARE(found->row, row);
        QCOMPARE(found->column, column);
    }
}

void TestLanguageRules::codesQetDrops_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("dropped");

    QTest::newRow("kept codes") << QStringList { "de;;", "pt_BR;;", "zh_TW;;" } << QStringList();
    QTest::newRow("three letters") << QStringList { "fil;;", "de;;" } << QStringList { "fil" };
    QTest::newRow("hyphen in third place") << QStringList { "zh-TW;;" } << QStringList { "zh-TW" };
    // Codes are trimmed before they are judged and reported: "  de " passes as "de", and " fil" is
    // listed as "fil".
    QTest::newRow("judged as written")
        << QStringList { "  de ;;", " fil;;" } << QStringList { "fil" };
    // "sr_Latn" stands in rows 0 and 2 but is listed once, at its first place; "de" between the
    // others is kept and so left out.
    QTest::newRow("each once, in row order") << QStringList { "sr_Latn;;", "fil;;", "sr_Latn;;",
        "de;;", "e;;" } << QStringList { "sr_Latn", "fil", "e" };
    // An empty code is reported as one empty string, which differs from an empty list, the answer
    // for "nothing dropped".
    QTest::newRow("empty code") << QStringList { ";German;" } << QStringList { "" };
}

void TestLanguageRules::codesQetDrops()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, dropped);
    QCOMPARE(CodesQetDrops(rowsOf(rows)), dropped);
}

QTEST_GUILESS_MAIN(TestLanguageRules)
#include "tst_language_rules.moc"
