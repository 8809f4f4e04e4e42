/*
 * Tests reading and writing the language list, a text file with one code;English name;native name
 * line per language. Raw bytes go through decoding, line splitting and record splitting on the way
 * in. On the way out, records are trimmed, sorted and freed of duplicates before they reach the
 * disk. Most tests are tables of input and expected result, with records flattened to one string
 * for comparison. Files are made in temporary folders, apart from the shipped list, and user
 * notices go to scripted dialogs.
 */
#include "domain/languages/language_list.h"

#include "support/scripted_dialogs.h"
#include "support/write_failure.h"

#include "core/platform.h"
#include "core/text.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Qt Test calls each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class TestLanguageFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsRecords_data();
    void readsRecords();
    void splitsLines_data();
    void splitsLines();
    void decodesLines_data();
    void decodesLines();
    void writesSortedUnique_data();
    void writesSortedUnique();
    void writeKeepsOldFileOnFailure();
    void missingAndEmptyFiles();
    void readTellsTheUser_data();
    void readTellsTheUser();
    void shippedListIsSortedAsWritten();
};

namespace {

// Encodes text as UTF-16 with a byte-order mark in front. It works on code units, so a surrogate
// pair comes out as two units in their normal order, each with its own bytes swapped as asked.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

// Flattens records to one string, so that a mismatch prints readably. The brackets and bars make
// empty fields and stray spaces visible: a record with only the code de gives [de||]. The arg call
// with three values replaces in a single pass, so a percent sign in a name is not taken for a
// placeholder.
QString describe(const QList<Language>& records)
{
    QStringList parts;
    for (const Language& r : records)
        parts << QStringLiteral("[%1|%2|%3]").arg(r.code, r.englishName, r.nativeName);
    return parts.join(QLatin1Char(' '));
}

// Sends the bytes through a real file, so the whole load path is tested. The file is closed first
// so that buffered bytes are on disk, and the folder is deleted on return, after the load has
// finished.
QList<Language> readBytes(const QByteArray& bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("wordloom.lang")));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    // A failed load becomes an empty list here, which fails the rows that expect records. The
    // failures themselves are checked in missingAndEmptyFiles.
    return LoadLanguageFile(file.fileName()).valueOr({});
}

} // namespace

void TestLanguageFile::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const QString deFr = QStringLiteral("[de|German|Deutsch] [fr|French|français]");
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the a of "ais" is one. The mark in the UTF-8 BOM row is split from "de" for the same
    // reason.
    QTest::newRow("LF") << QByteArray("de;German;Deutsch\nfr;French;fran\xC3\xA7"
                                      "ais\n")
                        << deFr;
    QTest::newRow("no final line end") << QByteArray("de;German;Deutsch\nfr;French;fran\xC3\xA7"
                                                     "ais")
                                       << deFr;
    QTest::newRow("CR LF: no stray CR") << QByteArray("de;German;Deutsch\r\nfr;French;fran\xC3\xA7"
                                                      "ais\r\n")
                                        << deFr;
    QTest::newRow("lone CR") << QByteArray("de;German;Deutsch\rfr;French;fran\xC3\xA7"
                                           "ais\r")
                             << deFr;
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF"
                                             "de;German;Deutsch\nfr;French;fran\xC3\xA7"
                                             "ais\n")
                               << deFr;
    QTest::newRow("UTF-16 LE BOM")
        << utf16(QStringLiteral("de;German;Deutsch\r\nfr;French;français\r\n"), false) << deFr;
    QTest::newRow("UTF-16 BE BOM")
        << utf16(QStringLiteral("de;German;Deutsch\nfr;French;français"), true) << deFr;
    // Seven lines go in and two records come out; a skipped line leaves no empty record behind.
    QTest::newRow("blank, space-only and ;-first lines skipped without gaps") << QByteArray(
        "\nde;German;Deutsch\n   \n;x;y\n\t\nfr;French;fran\xC3\xA7"
        "ais\n\n") << deFr;
    // Reading does not remove duplicates; that happens only on writing, see writesSortedUnique.
    QTest::newRow("duplicates kept")
        << QByteArray("de;German;Deutsch\nde;German;Deutsch (2)\n")
        << QStringLiteral("[de|German|Deutsch] [de|German|Deutsch (2)]");
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestLanguageFile::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(describe(readBytes(bytes)), expected);
}

void TestLanguageFile::splitsLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected"); // empty: skipped

    QTest::newRow("plain") << "de;German;Deutsch"
                           << "[de|German|Deutsch]";
    QTest::newRow("spaces around code removed, around names kept") << " \tde ; German ; Deutsch "
                                                                   << "[de| German | Deutsch ]";
    // Only plain white space such as space and tab is removed from the code. QString::trimmed
    // would also take the no-break space and fail this row.
    QTest::newRow("no-break space stays in code")
        << QStringLiteral("\u00A0de;German;Deutsch") << QStringLiteral("[\u00A0de|German|Deutsch]");
    QTest::newRow("fourth field dropped") << "de;German;Deutsch;extra;more"
                                          << "[de|German|Deutsch]";
    QTest::newRow("fewer fields: names empty") << "de;German"
                                               << "[de|German|]";
    QTest::newRow("code only") << "de"
                               << "[de||]";
    QTest::newRow("empty line") << ""
                                << "";
    QTest::newRow("blank line") << "   "
                                << "";
    QTest::newRow("starts with ;") << ";German;Deutsch"
                                   << "";
    // There is no quoting or escaping: the fields are de, Ger, man and Deutsch, and the fourth is
    // dropped.
    QTest::newRow("; in a name shifts the fields") << "de;Ger;man;Deutsch"
                                                   << "[de|Ger|man]";
}

void TestLanguageFile::splitsLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    const auto record = SplitLanguageLine(line);
    // A record that exists never describes as an empty string, since even empty fields leave the
    // brackets and bars. An empty expected value therefore matches only a skipped line.
    QCOMPARE(record ? describe({ *record }) : QString(), expected);
}

void TestLanguageFile::decodesLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // Each line end closes one line; only text after the last one makes one more.
    QTest::newRow("empty") << QByteArray() << QStringList {};
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QStringList {};
    QTest::newRow("LF alone") << QByteArray("\n") << QStringList { "" };
    QTest::newRow("CR LF alone") << QByteArray("\r\n") << QStringList { "" };
    QTest::newRow("CR alone") << QByteArray("\r") << QStringList { "" };
    QTest::newRow("mark and LF") << QByteArray("\xEF\xBB\xBF\n") << QStringList { "" };
    QTest::newRow("two LF") << QByteArray("\n\n") << QStringList { "", "" };
    // CR LF counts as one line end and the CR after it as a second, so there are two empty lines,
    // not three.
    QTest::newRow("CR LF then CR") << QByteArray("\r\n\r") << QStringList { "", "" };
    QTest::newRow("text without line end") << QByteArray("a") << QStringList { "a" };
    QTest::newRow("text with line end") << QByteArray("a\n") << QStringList { "a" };
    QTest::newRow("text, then an empty line") << QByteArray("a\n\n") << QStringList { "a", "" };
    QTest::newRow("empty line, then text") << QByteArray("\na") << QStringList { "", "a" };
    // A sequence cut off at the end is a bad byte like one in the middle, not dropped.
    QTest::newRow("a bad byte") << QByteArray("a\xc3z\n") << QStringList { "a\uFFFDz" };
    QTest::newRow("a sequence cut off at the end")
        << QByteArray("a\n\xc3") << QStringList { "a", "\uFFFD" };
}

void TestLanguageFile::decodesLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(DecodeTextLines(bytes), lines);
}

void TestLanguageFile::writesSortedUnique_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("locale"); // empty: the one the test runs in

    QTest::newRow("sorted by code")
        << QStringList { "fr;French;français", "de;German;Deutsch", "ar;Arabic;العربية" }
        << QStringList { "ar;Arabic;العربية", "de;German;Deutsch", "fr;French;français" }
        << QString();
    QTest::newRow("case-insensitive order")
        << QStringList { "Fr;French;x", "de;German;y", "AR;Arabic;z" }
        << QStringList { "AR;Arabic;z", "de;German;y", "Fr;French;x" } << QString();
    // Writing trims all three cells, whereas reading leaves the spaces around the names.
    QTest::newRow("cells trimmed") << QStringList { "  de ; German ;\tDeutsch " }
                                   << QStringList { "de;German;Deutsch" } << QString();
    // The third row equals the first only once its cells are trimmed, so trimming has to come
    // before the comparison.
    QTest::newRow("duplicates ignoring case: the first row stays")
        << QStringList { "de;German;Deutsch", "DE;GERMAN;deutsch", "de ;German; Deutsch" }
        << QStringList { "de;German;Deutsch" } << QString();
    // Case is ignored but accents are not: és repeats ÉS and is dropped, while es stays as a
    // separate line.
    QTest::newRow("duplicates beyond ASCII: the first row stays")
        << QStringList { "el;Greek;ΕΛΛΗΝΙΚΆ", "ÉS;x;y", "es;x;y", "el;Greek;ελληνικά", "és;X;Y" }
        << QStringList { "el;Greek;ΕΛΛΗΝΙΚΆ", "es;x;y", "ÉS;x;y" } << QString();
    // Each character is folded on its own: the Kelvin sign is a k, but ß is not ss.
    QTest::newRow("Kelvin sign folds to k") << QStringList { "k;x;y", QStringLiteral("\u212A;x;y") }
                                            << QStringList { "k;x;y" } << QString();
    // The two characters are D801 DC00 and D801 DC28 in UTF-16. Folding unit by unit would leave
    // them different and keep both rows.
    QTest::newRow("a pair of surrogates folds as one character") << QStringList { "\U00010400;x;y",
        "\U00010428;x;y" } << QStringList { "\U00010400;x;y" } << QString();
    const QString high = QString(QChar(0xD801)) + QStringLiteral(";x;y");
    const QString low = QString(QChar(0xDC28)) + QStringLiteral(";x;y");
    QTest::newRow("lone surrogates stay apart")
        << QStringList { low, high } << QStringList { high, low } << "C";
    // A collation ignoring case finds a full-width letter equal to the plain one (the C locale
    // compares code points, so it has no such ties).
    QTest::newRow("lines that collate equal keep their row order")
        << QStringList { "ａb;x;y", "ab;x;y", "aa;x;y" }
        << QStringList { "aa;x;y", "ａb;x;y", "ab;x;y" } << "en_US";
    // With both input orders tested, a sort that broke ties by some fixed rule instead of keeping
    // row order would fail one of the two rows.
    QTest::newRow("the same, the other way round")
        << QStringList { "ab;x;y", "ａb;x;y", "aa;x;y" }
        << QStringList { "aa;x;y", "ab;x;y", "ａb;x;y" } << "en_US";
    QTest::newRow("no rows") << QStringList {} << QStringList {} << QString();
}

void TestLanguageFile::writesSortedUnique()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, lines);
    QFETCH(QString, locale);
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));
    // Runs on every way out, including the early return of a failed QVERIFY, so one row's locale
    // cannot reach the next.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    QList<Language> records;
    for (const QString& row : rows) {
        // Split by hand rather than with SplitLanguageLine, so the spaces around the code reach
        // the writer untrimmed.
        const QStringList f = row.split(QLatin1Char(';'));
        records.append({ f.value(0), f.value(1), f.value(2) });
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.lang"));
    QVERIFY(WriteLanguageFile(path, records).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    // Every line, the last one included, ends with the platform's line end. With no rows the file
    // must still exist, and be empty.
    for (const QString& line : lines)
        expected += line.toUtf8() + LineEnd();
    QCOMPARE(file.readAll(), expected);
}

// A failed write must report Unwritable with some detail and leave the earlier file byte for byte
// as it was.
void TestLanguageFile::writeKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wordloom.lang"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("de;German;Deutsch\n");
    old.close();
    {
        // The inner block ends the life of readOnly before the old file is read again and before
        // the temporary folder is removed.
        ReadOnlyFolder readOnly(dir.path());
        // Root, for one, is not held back by folder permissions. The write would then succeed and
        // the checks below would mean nothing.
        if (!readOnly.effective())
            QSKIP("this system lets the test write into a read-only folder");
        const Result<void> written = WriteLanguageFile(path, { { "fr", "French", "français" } });
        QVERIFY(!written);
        QCOMPARE(written.failure().kind, Failure::Kind::Unwritable);
        QVERIFY(!written.failure().detail.isEmpty());
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("de;German;Deutsch\n"));
}

// An absent path and a path that exists but cannot be read are different kinds of failure, and
// readTellsTheUser expects a different notice for each.
void TestLanguageFile::missingAndEmptyFiles()
{
    QTemporaryDir dir;
    const auto missing = LoadLanguageFile(dir.filePath(QStringLiteral("none.lang")));
    QVERIFY(!missing);
    QCOMPARE(missing.failure().kind, Failure::Kind::Missing);
    // A folder cannot be read as a file.
    const auto unreadable = LoadLanguageFile(dir.path());
    QVERIFY(!unreadable);
    QCOMPARE(unreadable.failure().kind, Failure::Kind::Unreadable);
}

void TestLanguageFile::readTellsTheUser_data()
{
    QTest::addColumn<QString>("file"); // "missing", "folder", or the file's content
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("missing") << "missing" << 0
                             << QStringList { "notice: There is no language file available." };
    QTest::newRow("unreadable") << "folder" << 0
                                << QStringList {
                                       "notice: An error occurred while reading the language file."
                                   };
    // The line starting with ; is skipped without a notice, so three lines give two records.
    QTest::newRow("read") << "de;German;Deutsch\n;no code\nfr;French;français\n"
                          << 2 << QStringList();
    // An empty file is a valid list with no records, not a failure, so the user is told nothing.
    QTest::newRow("empty") << "" << 0 << QStringList();
}

void TestLanguageFile::readTellsTheUser()
{
    QFETCH(QString, file);
    QFETCH(int, records);
    QFETCH(QStringList, messages);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wordloom.lang"));
    if (file == QLatin1String("folder")) {
        // A folder under the file's own name makes the path exist while reading it fails.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("wordloom.lang")));
    } else if (file != QLatin1String("missing")) {
        // Goes out of scope at the end of this branch, which closes the file and flushes the
        // content before it is read below.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.toUtf8());
    }
    ScriptedDialogs dialogs;
    // The answers have to be scripted before the call that opens the dialogs, one for each
    // expected message.
    for (int i = 0; i < messages.size(); ++i)
        dialogs.expect(QStringLiteral("notice"));
    QCOMPARE(ReadLanguageFile(path, dialogs).size(), records);
    QCOMPARE(dialogs.transcript(), messages);
    // Without a call, value(0) returns a default entry with an empty title, so the silent rows
    // pass through the same comparison.
    QCOMPARE(dialogs.calls().value(0).title, messages.isEmpty() ? QString() : kMessageTitle);
}

// Compares the shipped file with the lines LanguageFileLines makes from its own records. An entry
// added by hand in the wrong place fails here.
void TestLanguageFile::shippedListIsSortedAsWritten()
{
    const QString path = QStringLiteral(WORDLOOM_SOURCE_DIR "/resources/wordloom.lang");
    const auto content = LoadLanguageFile(path);
    QVERIFY(content);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Split at LF alone, so a CR in the shipped file would stay on its line and fail the
    // comparison.
    const QStringList lines
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Equal counts mean the reader skipped no line, such as one that starts with ; or holds only
    // spaces.
    QCOMPARE(content.value().size(), lines.size());
    QCOMPARE(lines, LanguageFileLines(content.value()));
}

// No GUI application is created, so the code under test must not open real windows;
// ScriptedDialogs stands in for them.
QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_language_file.moc"
