/*
 * Tests the translation memory against real SQLite files: which stored answer wins, how texts are
 * matched, how reviewed entries travel as TSV, and what happens when the file is damaged,
 * write-protected, locked, from a newer program or shared by several processes. Every test works
 * on one path in a fresh temporary folder. Many first build a known memory and close it, then
 * alter the file or hold it through a second connection, and open it again. They judge the outcome
 * by the mode, the warnings, the entries found and often a hash of the file. Warnings are emptied
 * by taking them, so the order of those calls matters.
 */
#include "domain/memory/translation_memory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QString kEn = QStringLiteral("en");
const QString kDe = QStringLiteral("de");

// The source language is fixed to English and the time is left unset; tests that need other values
// build the entry themselves.
MemoryEntry Entry(const QString& text, const QString& target, const QString& translation,
    MemoryOrigin origin = MemoryOrigin::Service, const QString& service = QStringLiteral("google"))
{
    return { kEn, text, target, translation, origin, service, {} };
}

// An unreadable file gives an empty array, which cannot equal the 32-byte hash of a file that was
// read.
QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A failed QVERIFY in a helper returns from the helper only: the failure is recorded, but the
// calling test runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool HasWarningWith(const QStringList& warnings, const QString& part)
{
    for (const QString& warning : warnings) {
        // Letter case is ignored, so a word is found at the start of a sentence as well.
        if (warning.contains(part, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A memory with `count` service answers "Name n" → "Name n (de)", closed again.
void MakeGoodMemory(const QString& path, int count)
{
    // The memory is local so that its connection is closed on return; callers then read, damage or
    // protect the file with nobody holding it.
    TranslationMemory memory;
    QVERIFY(memory.open(path));
    QVector<MemoryEntry> entries;
    for (int n = 0; n < count; ++n) {
        const QString text = QStringLiteral("Name %1").arg(n);
        entries.append(Entry(text, kDe, text + QStringLiteral(" (de)")));
    }
    // One reviewed entry joins the service answers, so the file holds count + 1 entries in all.
    entries.append(Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"),
        MemoryOrigin::Reviewed, QString()));
    const Result<int> stored = memory.storeMany(entries);
    // failure() is asked only of a failed result; the message is therefore empty when all went
    // well.
    QVERIFY2(stored, qPrintable(stored.ok() ? QString() : stored.failure().detail));
    QCOMPARE(stored.value(), count + 1);
}

// Every entry MakeGoodMemory wrote is still there.
void VerifyGoodMemory(TranslationMemory& memory, int count)
{
    // A failed count becomes -1, which no expected number equals.
    QCOMPARE(memory.count().valueOr(-1), count + 1);
    // A sample is enough: 3000 entries give a step of 150 and 20 lookups, 50 entries a step of 2
    // and 25 lookups. qMax keeps the step from becoming 0, and the loop endless, below 20 entries.
    for (int n = 0; n < count; n += qMax(1, count / 20)) {
        const QString text = QStringLiteral("Name %1").arg(n);
        const std::optional<MemoryHit> hit = memory.lookup(kEn, text, kDe);
        QVERIFY2(hit, qPrintable(text));
        QCOMPARE(hit->translation, text + QStringLiteral(" (de)"));
    }
    const std::optional<MemoryHit> reviewed = memory.lookup(kEn, QStringLiteral("Valves"), kDe);
    QVERIFY(reviewed);
    QCOMPARE(reviewed->translation, QStringLiteral("Ventile"));
}

// A plain connection of the test's own, for what the memory must not do by itself.
class RawConnection {
public:
    // The random name keeps several of these connections apart, since Qt replaces a connection
    // when its name is used again.
    explicit RawConnection(const QString& path)
        : name_(QStringLiteral("raw-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // A short wait of 100 ms makes a statement on a locked file fail soon instead of holding
        // up the test.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        ok_ = db.open();
    }
    ~RawConnection()
    {
        // The handle is a temporary that ends with this statement, because Qt warns when a
        // connection is removed while a handle or query still uses it. The false stops Qt from
        // reopening the connection just to close it.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool ok() const { return ok_; }
    bool exec(const QString& sql)
    {
        // The query lives only inside this call, so no statement stays open on the connection
        // between two calls.
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql)) {
            qWarning() << sql << query.lastError().text();
            return false;
        }
        return true;
    }
    // Gives the first column of the first row, or an invalid QVariant when the statement fails or
    // finds no row.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

private:
    QString name_;
    bool ok_ = false;
};

// Root ignores file permissions, so a write-protected file only holds against another user.
// While this lives, the process acts with the rights of "nobody" (user and group, since the
// files belong to root's group).
class UnprivilegedScope {
public:
    UnprivilegedScope()
    {
        // The group is changed first: once the user is no longer root, the process has lost the
        // right to change it.
        if (geteuid() == 0)
            active_ = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~UnprivilegedScope()
    {
        // The reverse order of the constructor: root's user id has to come back before the group
        // can be set. On failure the process ends, since every later test would run with the wrong
        // rights.
        if (active_ && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("cannot return to root");
    }
    // Asks for the rights now in force, so it also holds when the tests were started by an
    // ordinary user and nothing had to be changed.
    bool ok() const { return geteuid() != 0; }

private:
    bool active_ = false;
};

QStringList BrokenFiles(const QString& folder)
{
    // Damaged memories are set aside in the same folder under a name with this beginning; the rest
    // of the name varies and is matched by the star.
    return QDir(folder).entryList({ QStringLiteral("memory.sqlite.broken-*") }, QDir::Files);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so no
// row sees a file left by another.
class TestMemory : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("memory.sqlite"));
    }
    // Removes the folder with all its files. The memories are locals of the test functions, so
    // their connections are closed by now.
    void cleanup() { dir_.reset(); }

    void precedence_data()
    {
        QTest::addColumn<QStringList>("stored"); // "origin:translation", in the order stored
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("expectedOrigin");
        // The number of entries left in the file, which shows whether a new answer replaced an old
        // one or was put beside it.
        QTest::addColumn<int>("entries");

        QTest::newRow("reviewed beats a later service answer")
            << QStringList { "reviewed:Ventile", "service:Klappen" } << "Ventile"
            << "reviewed" << 2;
        // Together with the row above this shows that the order of storing does not decide between
        // origins: both ways "Ventile" wins and both entries stay.
        QTest::newRow("reviewed beats an earlier service answer")
            << QStringList { "service:Klappen", "reviewed:Ventile" } << "Ventile"
            << "reviewed" << 2;
        QTest::newRow("collection beats service")
            << QStringList { "collection:Ventile", "service:Klappen" } << "Ventile"
            << "collection" << 2;
        QTest::newRow("reviewed beats collection")
            << QStringList { "collection:Armaturen", "reviewed:Ventile" } << "Ventile"
            << "reviewed" << 2;
        // Within one origin the last answer replaces the one before, so two stores leave one
        // entry.
        QTest::newRow("a later service answer replaces an earlier one")
            << QStringList { "service:Klappen", "service:Ventile" } << "Ventile"
            << "service" << 1;
        QTest::newRow("a later service answer leaves the reviewed one")
            << QStringList { "reviewed:Ventile", "service:Klappen", "service:Armaturen" }
            << "Ventile"
            << "reviewed" << 2;
        // Three stores leave two entries: the second review takes the place of the first, and the
        // service answer stays beside it.
        QTest::newRow("a later review replaces an earlier one")
            << QStringList { "reviewed:Klappen", "service:Armaturen", "reviewed:Ventile" }
            << "Ventile"
            << "reviewed" << 2;
    }
    void precedence()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, expected);
        QFETCH(QString, expectedOrigin);
        QFETCH(int, entries);

        {
            TranslationMemory memory;
            QVERIFY(memory.open(path_));
            QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadWrite);
            // Stored one at a time, because several rows depend on which answer came later.
            for (const QString& item : stored) {
                const QStringList parts = item.split(QLatin1Char(':'));
                const std::optional<MemoryOrigin> origin = OriginFromName(parts.at(0));
                // An unknown origin name gives an empty optional, so a slip in the table fails
                // here and not at the dereference below.
                QVERIFY(origin);
                QVERIFY(memory.store(Entry(QStringLiteral("Valves"), kDe, parts.at(1), *origin)));
            }
            const std::optional<MemoryHit> hit = memory.lookup(kEn, QStringLiteral("Valves"), kDe);
            QVERIFY(hit);
            QCOMPARE(hit->translation, expected);
            QCOMPARE(OriginName(hit->origin), expectedOrigin);
            QCOMPARE(memory.count().valueOr(-1), entries);
            QCOMPARE(memory.takeWarnings(), QStringList());
        }
        // The same from the file, in a new connection.
        TranslationMemory reopened;
        // The inner scope has closed the first memory, so this answer comes from the file and from
        // nothing kept in the object.
        QVERIFY(reopened.open(path_));
        const std::optional<MemoryHit> hit = reopened.lookup(kEn, QStringLiteral("Valves"), kDe);
        QVERIFY(hit);
        QCOMPARE(hit->translation, expected);
        QCOMPARE(OriginName(hit->origin), expectedOrigin);
    }

    void storedFields()
    {
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        // A time in whole seconds and in UTC, so that it can be compared exactly after it has been
        // to the file and back.
        const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        QVERIFY(memory.store({ kEn, QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"),
            MemoryOrigin::Service, QStringLiteral("deepl"), time }));
        const std::optional<MemoryHit> hit = memory.lookup(kEn, QStringLiteral("Valves"), kDe);
        QVERIFY(hit);
        QCOMPARE(hit->service, QStringLiteral("deepl"));
        QCOMPARE(hit->time, time);
        // Another source or target language is another key.
        QVERIFY(!memory.lookup(QStringLiteral("fr"), QStringLiteral("Valves"), kDe));
        QVERIFY(!memory.lookup(kEn, QStringLiteral("Valves"), QStringLiteral("nl")));
    }

    void exactMatch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("askedTarget");
        QTest::addColumn<bool>("hit");

        const QString name = QStringLiteral("Frequency drives");
        QTest::newRow("same text") << name << name << "de" << true;
        // Blanks and control characters at the ends are dropped from the question, and in the next
        // row from the stored text, so both sides meet on the same key.
        QTest::newRow("blanks and controls at the ends of the question")
            << name << QStringLiteral(" \t%1\r\n").arg(name) << "de" << true;
        QTest::newRow("blanks at the ends of the stored text")
            << QStringLiteral("  %1\n").arg(name) << name << "de" << true;
        QTest::newRow("other case") << name << "frequency drives"
                                    << "de" << false;
        QTest::newRow("two inner blanks") << name << "Frequency  drives"
                                          << "de" << false;
        QTest::newRow("inner no-break space")
            << name << QStringLiteral("Frequency\u00A0drives") << "de" << false;
        // QString::trimmed() would remove this character and turn the row into a hit; the memory's
        // trimming must be narrower.
        QTest::newRow("no-break space at the end is not trimmed")
            << name << QStringLiteral("Frequency drives\u00A0") << "de" << false;
        QTest::newRow("singular") << name << "Frequency drive"
                                  << "de" << false;
        QTest::newRow("codes are case-sensitive") << name << name << "DE" << false;
        // There is no fallback from "de_AT" to "de": a regional code finds only what was stored
        // under that very code.
        QTest::newRow("a regional code is another language") << name << name << "de_AT" << false;
    }
    void exactMatch()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(QString, askedTarget);
        QFETCH(bool, hit);

        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        QVERIFY(memory.store(Entry(stored, kDe, QStringLiteral("Frequenzumrichter"))));
        const std::optional<MemoryHit> found = memory.lookup(kEn, asked, askedTarget);
        QCOMPARE(bool(found), hit);
        if (hit)
            QCOMPARE(found->translation, QStringLiteral("Frequenzumrichter"));
    }

    // Mixes three kinds of target by n % 3: 0 has no entry, 1 has a service answer, 2 has a
    // service and a reviewed answer. Of the 30 targets, 10 miss, 10 must give the service text and
    // 10 the reviewed one.
    void batchLookup()
    {
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        QStringList targets;
        QVector<MemoryEntry> entries;
        for (int n = 0; n < 30; ++n) {
            const QString code = QStringLiteral("l%1").arg(n);
            targets.append(code);
            if (n % 3 == 0)
                continue; // a miss
            entries.append(
                Entry(QStringLiteral("Valves"), code, QStringLiteral("service %1").arg(n)));
            // The reviewed entry follows the service entry under the same key, so the batch has to
            // pick by origin just as a single lookup does.
            if (n % 3 == 2)
                entries.append(Entry(QStringLiteral("Valves"), code,
                    QStringLiteral("reviewed %1").arg(n), MemoryOrigin::Reviewed, QString()));
        }
        // 20 service answers and 10 reviewed ones make 30 stored entries.
        QCOMPARE(memory.storeMany(entries).valueOr(-1), int(entries.size()));

        QVector<MemoryKey> keys;
        for (const QString& code : targets)
            keys.append({ kEn, QStringLiteral("Valves"), code });
        // A known target with an unknown text: the lookup must match the whole key, not the target
        // alone.
        keys.append({ kEn, QStringLiteral("Pumps"), QStringLiteral("l1") });
        const QVector<std::optional<MemoryHit>> hits = memory.lookupMany(keys);
        // One result for each key, in the order of the keys and empty for a miss, so that hits[n]
        // belongs to keys[n].
        QCOMPARE(hits.size(), keys.size());
        for (int n = 0; n < 30; ++n) {
            QCOMPARE(bool(hits[n]), n % 3 != 0);
            if (n % 3 == 1)
                QCOMPARE(hits[n]->translation, QStringLiteral("service %1").arg(n));
            if (n % 3 == 2)
                QCOMPARE(hits[n]->translation, QStringLiteral("reviewed %1").arg(n));
        }
        QVERIFY(!hits.last());
    }

    void emptyTextsAreNotStored()
    {
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        const QVector<MemoryEntry> entries { Entry(QStringLiteral(" \t"), kDe, QStringLiteral("x")),
            Entry(QStringLiteral("Valves"), kDe, QStringLiteral("\n")),
            Entry(QStringLiteral("Valves"), QStringLiteral(" "), QStringLiteral("Ventile")),
            Entry(QStringLiteral("Valves"), kDe, QStringLiteral(" Ventile\n")) };
        // An entry whose text, translation or target is blank is skipped without failing the
        // batch. Of the four only the last is stored, and its translation loses the outer blanks.
        QCOMPARE(memory.storeMany(entries).valueOr(-1), 1);
        QCOMPARE(memory.count().valueOr(-1), 1);
        QCOMPARE(memory.lookup(kEn, QStringLiteral("Valves"), kDe)->translation,
            QStringLiteral("Ventile"));
    }

    void forget()
    {
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        QVERIFY(memory.storeMany({ Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Klappen")),
            Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"), MemoryOrigin::Reviewed),
            Entry(QStringLiteral("Pumps"), kDe, QStringLiteral("Pumpen")),
            Entry(QStringLiteral("Sensors"), kDe, QStringLiteral("Sensoren"),
                MemoryOrigin::Collection) }));

        // Only the service answers for "Valves" and "Pumps" go; the reviewed and the collection
        // entry stay, so "Valves" is still answered.
        QCOMPARE(memory.forgetMachineAnswers().valueOr(-1), 2);
        QCOMPARE(memory.count().valueOr(-1), 2);
        QVERIFY(!memory.lookup(kEn, QStringLiteral("Pumps"), kDe));
        QCOMPARE(memory.lookup(kEn, QStringLiteral("Valves"), kDe)->translation,
            QStringLiteral("Ventile"));
        QCOMPARE(memory.lookup(kEn, QStringLiteral("Sensors"), kDe)->translation,
            QStringLiteral("Sensoren"));

        // The number returned counts what was removed now: the two entries the first call had
        // left.
        QCOMPARE(memory.forgetEverything().valueOr(-1), 2);
        QCOMPARE(memory.count().valueOr(-1), 0);
        QVERIFY(!memory.lookup(kEn, QStringLiteral("Valves"), kDe));
    }

    void tsvRoundTrip()
    {
        // Each row holds something that could break a line-based format: tabs, line feeds and
        // carriage returns, backslashes, characters outside ASCII and a '#'. In the third, the
        // backslash before the "t" must come back as a backslash and not turn the pair into a tab.
        const QList<QStringList> reviewed {
            { "en", "Motor\tprotection", "de", "Motorschutz\tschalter" },
            { "en", "Two\nlines", "fr", "Deux\r\nlignes" },
            { "en", "Back\\slash \\t literal", "nl", "Achter\\\\streep" },
            { "en", QStringLiteral("Stra\u00DFe \u00A0\u65E5\u672C"), "pt_BR",
                QStringLiteral("\u0420\u0443\u0441 # not a comment") },
        };
        const QString exported = dir_->filePath(QStringLiteral("reviewed.tsv"));
        {
            TranslationMemory memory;
            QVERIFY(memory.open(path_));
            for (const QStringList& r : reviewed)
                QVERIFY(memory.store({ r[0], r[1], r[2], r[3], MemoryOrigin::Reviewed, {}, {} }));
            // A service and a collection entry are stored as well, and must be missing from the
            // file: the export writes four entries, not six.
            QVERIFY(memory.store(Entry(QStringLiteral("Pumps"), kDe, QStringLiteral("Pumpen"))));
            QVERIFY(memory.store(Entry(QStringLiteral("Sensors"), kDe, QStringLiteral("Sensoren"),
                MemoryOrigin::Collection)));
            QCOMPARE(memory.exportReviewedTsv(exported).valueOr(-1), int(reviewed.size()));
        }

        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), reviewed.size() + 2); // header, entries, empty after the last LF
        QVERIFY(lines.first().startsWith('#'));
        QVERIFY(lines.last().isEmpty());
        for (qsizetype n = 1; n <= reviewed.size(); ++n) {
            // Exactly three tabs mean four fields, so the tabs inside the texts were written in an
            // escaped form. The number of lines checked above shows the same for line feeds.
            QCOMPARE(lines[n].count('\t'), 3);
            QVERIFY(!lines[n].contains('\r'));
        }

        // A second memory, as a team member's, learns the same names as reviewed.
        TranslationMemory other;
        QVERIFY(other.open(dir_->filePath(QStringLiteral("other.sqlite"))));
        const Result<TsvImport> imported = other.importTsv(exported);
        QVERIFY(imported);
        // The header line is neither imported nor reported as bad.
        QCOMPARE(imported.value().imported, int(reviewed.size()));
        QCOMPARE(imported.value().badLines, QStringList());
        QCOMPARE(other.count().valueOr(-1), int(reviewed.size()));
        for (const QStringList& r : reviewed) {
            const std::optional<MemoryHit> hit = other.lookup(r[0], r[1], r[2]);
            QVERIFY2(hit, qPrintable(r[1]));
            QCOMPARE(hit->translation, r[3]);
            // Imported entries count as reviewed, so they win over service answers in the other
            // memory too.
            QCOMPARE(hit->origin, MemoryOrigin::Reviewed);
        }
    }

    void tsvBadLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("imported");
        // Numbers of the refused lines, counted from 1 over all lines of the file.
        QTest::addColumn<QList<int>>("badLines");

        const QByteArray good1 = "en\tValves\tde\tVentile\n";
        const QByteArray good2 = "en\tPumps\tde\tPumpen\n";
        QTest::newRow("three fields")
            << good1 + "en\tSensors\tde\n" + good2 << 2 << QList<int> { 2 };
        QTest::newRow("five fields") << good1 + good2 + "en\tSensors\tde\tSensoren\textra\n"
                                     << 2 << QList<int> { 3 };
        QTest::newRow("unknown escape")
            << "en\tSensors\\x\tde\tSensoren\n" + good1 << 1 << QList<int> { 1 };
        QTest::newRow("backslash at the end") << good1 + "en\tSensors\tde\tSensoren\\\n"
                                              << 1 << QList<int> { 2 };
        QTest::newRow("empty text") << good1 + "en\t \tde\tSensoren\nen\tSensors\tde\t\n"
                                    << 1 << QList<int> { 2, 3 };
        // A code may not be empty, nor have a blank inside it as in "p t"; the good line after
        // them is still imported.
        QTest::newRow("empty or blank code")
            << "\tSensors\tde\tSensoren\nen\tSensors\tp t\tSensores\n" + good1 << 1
            << QList<int> { 1, 2 };
        QTest::newRow("not UTF-8") << good1 + "en\tSensors\tde\tSens\xff\xfeoren\n"
                                   << 1 << QList<int> { 2 };
        // Not cut short at the sequence and kept as reviewed: refused.
        QTest::newRow("a name ending in a cut sequence")
            << "en\tSensors\tde\tSensor\xc3\r\n" + good1 << 1 << QList<int> { 1 };
        // The last two bytes begin a three-byte character that the file's end cuts off. There is
        // no line end either, so the last line must be checked as strictly as the others.
        QTest::newRow("a cut sequence at the very end")
            << good1 + "en\tSensors\tde\tSensoren\xe2\x82" << 1 << QList<int> { 2 };
        // Nothing here is an error: the byte-order mark must not hide the '#' of the header, and
        // the last entry counts although no line end follows.
        QTest::newRow("comments, empty lines, CR LF, byte-order mark, no final line end")
            << QByteArray("\xEF\xBB\xBF# header\r\n\r\nen\tValves\tde\tVentile\r\n\n"
                          "en\tPumps\tde\tPumpen")
            << 2 << QList<int> {};
    }
    void tsvBadLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, imported);
        QFETCH(QList<int>, badLines);

        const QString tsv = dir_->filePath(QStringLiteral("in.tsv"));
        WriteBytes(tsv, content);
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        const Result<TsvImport> report = memory.importTsv(tsv);
        // Bad lines do not make the import fail; they are listed in the report while the good
        // lines go in.
        QVERIFY(report);
        QCOMPARE(report.value().imported, imported);
        QList<int> numbers;
        for (const QString& bad : report.value().badLines) {
            QVERIFY2(bad.startsWith(QStringLiteral("line ")), qPrintable(bad));
            numbers.append(
                bad.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(':'), 0, 0).toInt());
        }
        QCOMPARE(numbers, badLines);
        QCOMPARE(memory.count().valueOr(-1), imported);
        // No part of a bad line went in.
        QVERIFY(!memory.lookup(kEn, QStringLiteral("Sensors"), kDe));
        // "Valves" stands on a good line in every row, so it must be there whatever was refused
        // around it.
        QCOMPARE(memory.lookup(kEn, QStringLiteral("Valves"), kDe)->origin, MemoryOrigin::Reviewed);
    }

    void tsvFileProblems()
    {
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        QVERIFY(memory.store(Entry(
            QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"), MemoryOrigin::Reviewed)));
        const Result<TsvImport> missing
            = memory.importTsv(dir_->filePath(QStringLiteral("no.tsv")));
        QVERIFY(!missing);
        // A file that does not exist has its own kind of failure, so a caller can tell it from a
        // file that cannot be used.
        QCOMPARE(missing.failure().kind, Failure::Kind::Missing);
        // A failed export leaves the old file as it was.
        const QString tsv = dir_->filePath(QStringLiteral("out.tsv"));
        WriteBytes(tsv, "old");
        // Two targets that cannot be written: a folder stands where the file should go, and "none"
        // is a folder that does not exist.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("out.tsv.dir")));
        QVERIFY(!memory.exportReviewedTsv(dir_->filePath(QStringLiteral("out.tsv.dir"))));
        QVERIFY(!memory.exportReviewedTsv(dir_->filePath(QStringLiteral("none/out.tsv"))));
        QCOMPARE(FileHash(tsv), QCryptographicHash::hash("old", QCryptographicHash::Sha256));
    }

    void damagedFile_data()
    {
        QTest::addColumn<QString>("damage");
        // Where the damage shows: opening looks only at what is cheap to see; a scrambled page
        // is found where it is read, by a count or by the full check a person asks for.
        QTest::addColumn<QString>("foundBy");
        QTest::newRow("random bytes") << "random"
                                      << "open";
        QTest::newRow("a text file") << "text"
                                     << "open";
        QTest::newRow("a truncated memory") << "truncated"
                                            << "open";
        QTest::newRow("a scrambled page, counted") << "scrambled"
                                                   << "count";
        QTest::newRow("a scrambled page, checked") << "scrambled"
                                                   << "check";
    }
    void damagedFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, foundBy);

        QByteArray bytes;
        if (damage == QLatin1String("random")) {
            bytes.resize(8192);
            // The fixed seed gives the same bytes in every run, so a failure can be repeated.
            QRandomGenerator rng(14);
            for (char& c : bytes)
                c = char(rng.bounded(256));
        } else if (damage == QLatin1String("text")) {
            bytes = "[qet_cad]\nelements=/home/user/QET-Elements\n";
        } else {
            MakeGoodMemory(path_, 3000);
            QFile file(path_);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
            QVERIFY(bytes.startsWith("SQLite format 3"));
            // The file must be large enough for its middle to lie well inside the table, away from
            // the header that opening reads.
            QVERIFY(bytes.size() > 16 * 4096);
            if (damage == QLatin1String("truncated")) {
                // Half of the file is gone while its header is untouched, so the text at the start
                // alone does not prove a sound database.
                bytes.truncate(bytes.size() / 2);
            } else {
                // Garbage over a page in the middle of the table's tree.
                for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i)
                    bytes[i] = char(0x5a);
            }
        }
        // The bytes are kept in memory as well, to be compared later with the file that was set
        // aside.
        WriteBytes(path_, bytes);

        TranslationMemory memory;
        // Opening succeeds for every kind of damage. What it recognises is set aside and replaced
        // by a new memory; a scrambled page passes unnoticed at this point.
        QVERIFY(memory.open(path_));
        QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadWrite);
        if (foundBy == QLatin1String("count")) {
            QCOMPARE(memory.takeWarnings(), QStringList());
            // The count reads the whole table and meets the bad page. The call itself fails, but
            // it also sets the file aside, as the warnings below show.
            QVERIFY(!memory.count());
        } else if (foundBy == QLatin1String("check")) {
            QCOMPARE(memory.takeWarnings(), QStringList());
            const Result<bool> sound = memory.checkWhole();
            // Two answers in one: the result says that the check could run, its value whether the
            // file is sound.
            QVERIFY(sound);
            QVERIFY(!sound.value());
        }
        const QStringList warnings = memory.takeWarnings();
        QVERIFY2(
            HasWarningWith(warnings, QStringLiteral("damaged")), qPrintable(warnings.join('\n')));
        const QStringList broken = BrokenFiles(dir_->path());
        // Exactly one file is set aside, and the warning names it, so that a person can find it.
        QCOMPARE(broken.size(), 1);
        QVERIFY(HasWarningWith(warnings, broken.first()));
        // The damaged file is kept byte for byte, so anything still readable in it can be
        // recovered.
        QCOMPARE(FileHash(dir_->filePath(broken.first())),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));

        // The new memory works, and starts empty.
        QCOMPARE(memory.count().valueOr(-1), 0);
        QVERIFY(memory.store(Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"))));
        QCOMPARE(memory.lookup(kEn, QStringLiteral("Valves"), kDe)->translation,
            QStringLiteral("Ventile"));
        // The damage was reported once; normal work in the new memory adds no further warning.
        QCOMPARE(memory.takeWarnings(), QStringList());
    }

    void goodFileIsNeverSetAside()
    {
        MakeGoodMemory(path_, 3000);
        // The second round opens the file after the first has read and checked it, so neither of
        // these may leave behind anything that looks like damage.
        for (int round = 0; round < 2; ++round) {
            TranslationMemory memory;
            QVERIFY(memory.open(path_));
            QCOMPARE(memory.takeWarnings(), QStringList());
            VerifyGoodMemory(memory, 3000);
            const Result<bool> sound = memory.checkWhole();
            QVERIFY(sound && sound.value());
        }
        QCOMPARE(BrokenFiles(dir_->path()), QStringList());
    }

    void unusableFolder()
    {
        // A file where the folder should be: nothing can be made, yet nothing fails hard.
        WriteBytes(dir_->filePath(QStringLiteral("blocker")), "x");
        TranslationMemory memory;
        QVERIFY(!memory.open(dir_->filePath(QStringLiteral("blocker/memory.sqlite"))));
        QCOMPARE(memory.mode(), TranslationMemory::Mode::Unavailable);
        // One warning for the failed opening; the calls below simply find and store nothing.
        QCOMPARE(memory.takeWarnings().size(), 1);
        QVERIFY(!memory.lookup(kEn, QStringLiteral("Valves"), kDe));
        QVERIFY(!memory.store(Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"))));
        // A memory that is not available counts as empty: the result is 0 and not a failure, which
        // would show as -1.
        QCOMPARE(memory.count().valueOr(-1), 0);
        QCOMPARE(FileHash(dir_->filePath(QStringLiteral("blocker"))),
            QCryptographicHash::hash("x", QCryptographicHash::Sha256));
    }

    void readOnlyFile_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("in a writable folder") << true << false;
        QTest::newRow("in a write-protected folder") << false << false;
        // The writable folder would allow a rename even though the file is protected, so leaving
        // the file in place has to be a decision of the memory.
        QTest::newRow("damaged: left where it is") << true << true;
    }
    void readOnlyFile()
    {
        QFETCH(bool, folderWritable);
        QFETCH(bool, damaged);

        if (damaged)
            WriteBytes(path_, "not a database\n");
        else
            MakeGoodMemory(path_, 500);
        const QByteArray before = FileHash(path_);
        QVERIFY(
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The folder of a QTemporaryDir is open to its owner only. Read and execute rights for all
        // let the unprivileged user enter it and reach the file.
        QFile::Permissions folder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        if (folderWritable)
            folder |= QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QVERIFY(QFile::setPermissions(dir_->path(), folder));
        {
            // Declared before the memory and therefore destroyed after it, so the database is also
            // closed without root's rights.
            UnprivilegedScope unprivileged;
            QVERIFY(unprivileged.ok());
            TranslationMemory memory;
            const bool opened = bool(memory.open(path_));
            const QStringList warnings = memory.takeWarnings();
            // Both cases give a single warning: one that the file is damaged, or one that it is
            // read-only.
            QCOMPARE(warnings.size(), 1);
            if (damaged) {
                QVERIFY(!opened);
                QCOMPARE(memory.mode(), TranslationMemory::Mode::Unavailable);
                QVERIFY2(
                    HasWarningWith(warnings, QStringLiteral("damaged")), qPrintable(warnings[0]));
                QVERIFY(!memory.lookup(kEn, QStringLiteral("Valves"), kDe));
            } else {
                QVERIFY2(opened, qPrintable(warnings[0]));
                QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadOnly);
                QVERIFY2(
                    HasWarningWith(warnings, QStringLiteral("read-only")), qPrintable(warnings[0]));
                // Every entry can still be found, in the write-protected folder too, where SQLite
                // cannot create any file beside the database.
                VerifyGoodMemory(memory, 500);
            }
            QVERIFY(!memory.store(Entry(QStringLiteral("Pumps"), kDe, QStringLiteral("Pumpen"))));
            QVERIFY(!memory.forgetEverything());
            QVERIFY(!memory.lookup(kEn, QStringLiteral("Pumps"), kDe));
            QCOMPARE(memory.takeWarnings(), QStringList()); // said once, at the open
        }
        // The folder becomes writable again before cleanup() has to delete what is in it.
        QVERIFY(QFile::setPermissions(
            dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(FileHash(path_), before);
        // Nothing left beside it that its owner could not write.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList { "memory.sqlite" });
    }

    void lockedDatabase()
    {
        MakeGoodMemory(path_, 500);
        RawConnection holder(path_);
        QVERIFY(holder.ok());
        // BEGIN IMMEDIATE takes the write lock at once, and the insert below stays uncommitted
        // while the memory is being used.
        QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(holder.exec(QStringLiteral(
            "INSERT INTO entries VALUES ('en', 'Held', 'de', 'service', 'x', '', 0)")));

        // Waits up to 200 ms for a lock, so that the refused store does not slow the test down.
        TranslationMemory memory(200);
        QVERIFY(memory.open(path_));
        QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadWrite);
        // Readers are not blocked by the writer and see the last committed state: the count is
        // 501, without the held row.
        VerifyGoodMemory(memory, 500);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!memory.store(Entry(QStringLiteral("Pumps"), kDe, QStringLiteral("Pumpen"))));
        // The bound lies a little under the 200 ms, as timers are not exact; an immediate refusal
        // would still fail it.
        QVERIFY(clock.elapsed() >= 150); // it waited for the lock before giving up
        QVERIFY(HasWarningWith(memory.takeWarnings(), QStringLiteral("locked")));

        QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
        QVERIFY(memory.store(Entry(QStringLiteral("Pumps"), kDe, QStringLiteral("Pumpen"))));
        QCOMPARE(memory.lookup(kEn, QStringLiteral("Pumps"), kDe)->translation,
            QStringLiteral("Pumpen"));
        // 500 service answers, "Valves" and the new "Pumps" make 502; the held row went with the
        // rollback.
        QCOMPARE(memory.count().valueOr(-1), 502);
        // A locked file must not be taken for a damaged one and moved away from the program that
        // is using it.
        QCOMPARE(BrokenFiles(dir_->path()), QStringList());
    }

    void lockedNewFile()
    {
        // Another program made the file and holds it before any table exists.
        {
            RawConnection holder(path_);
            QVERIFY(holder.ok());
            QVERIFY(holder.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(holder.exec(QStringLiteral("CREATE TABLE other (x)")));

            TranslationMemory memory(200);
            // The table still has to be made, which needs the write lock. Unlike in the test above
            // there is nothing to read yet, so the memory is unavailable and not just refused a
            // write.
            QVERIFY(!memory.open(path_));
            QCOMPARE(memory.mode(), TranslationMemory::Mode::Unavailable);
            QVERIFY(HasWarningWith(memory.takeWarnings(), QStringLiteral("locked")));
            QVERIFY(!memory.lookup(kEn, QStringLiteral("Valves"), kDe));
            QVERIFY(!memory.store(Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"))));
            // The lock ends with the commit, and the block closes both connections, so the opening
            // below starts afresh.
            QVERIFY(holder.exec(QStringLiteral("COMMIT")));
        }
        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadWrite);
        QCOMPARE(BrokenFiles(dir_->path()), QStringList());
        RawConnection check(path_);
        QCOMPARE(check.value(QStringLiteral("SELECT count(*) FROM other")).toInt(), 0);
    }

    void schemaFromVersionZero_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("an empty file") << true;
        QTest::newRow("a database without our table") << false;
    }
    void schemaFromVersionZero()
    {
        QFETCH(bool, empty);
        if (empty) {
            // A file of no bytes is a valid empty database for SQLite, so it must be filled and
            // not reported as damaged.
            WriteBytes(path_, QByteArray());
        } else {
            RawConnection raw(path_);
            // A new SQLite database has user_version 0. The version alone therefore looks the same
            // as in an empty file, although a foreign table is there.
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO notes VALUES ('kept')")));
        }
        {
            TranslationMemory memory;
            QVERIFY(memory.open(path_));
            QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadWrite);
            QCOMPARE(memory.takeWarnings(), QStringList());
            QVERIFY(memory.store(Entry(QStringLiteral("Valves"), kDe, QStringLiteral("Ventile"))));
        }
        RawConnection raw(path_);
        // Both the version and the WAL mode are stored in the file itself, so a second connection
        // can read what the memory set.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(),
            TranslationMemory::kSchemaVersion);
        QCOMPARE(
            raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM entries")).toInt(), 1);
        // The memory adds its own table beside the foreign one and leaves the rows there alone.
        if (!empty)
            QCOMPARE(raw.value(QStringLiteral("SELECT text FROM notes")).toString(),
                QStringLiteral("kept"));
    }

    void schemaFromNewerProgram()
    {
        MakeGoodMemory(path_, 50);
        {
            RawConnection raw(path_);
            // One above the version this program knows, the smallest step that has to count as
            // newer.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1")
                                 .arg(TranslationMemory::kSchemaVersion + 1)));
            // Leaves WAL mode, which is recorded in the file's header. If opening switched the
            // mode back, the hash taken below would no longer match.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        }
        const QByteArray before = FileHash(path_);
        {
            TranslationMemory memory;
            QVERIFY(memory.open(path_));
            QCOMPARE(memory.mode(), TranslationMemory::Mode::ReadOnly);
            QVERIFY(HasWarningWith(memory.takeWarnings(), QStringLiteral("newer")));
            // A newer version blocks writing but not reading: the entries are still found.
            VerifyGoodMemory(memory, 50);
            QVERIFY(!memory.store(Entry(QStringLiteral("Pumps"), kDe, QStringLiteral("Pumpen"))));
            QVERIFY(!memory.forgetMachineAnswers());
        }
        // The memory is closed by now, so a change made only on closing would be seen as well.
        QCOMPARE(FileHash(path_), before);
        QCOMPARE(BrokenFiles(dir_->path()), QStringList());
    }

    // Four writers, so that one closes while others still write: a writer whose locks were lost
    // lets the one closing believe it is the last, and delete the log under the others.
    void processesTogetherLoseNothing()
    {
        const int each = 300;
        const QStringList prefixes = { QStringLiteral("first"), QStringLiteral("second"),
            QStringLiteral("third"), QStringLiteral("fourth") };
        std::vector<std::unique_ptr<QProcess>> writers;
        // All start on a file that does not exist yet, so they also race to make the table.
        for (const QString& prefix : prefixes) {
            // QProcess can be neither copied nor moved, so the vector holds pointers to the
            // processes.
            auto& p = writers.emplace_back(std::make_unique<QProcess>());
            p->setProgram(QStringLiteral(MEMORY_WRITER_HELPER));
            // What a writer prints on its error channel appears in the test's own output, which
            // helps when one of them fails.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->setArguments({ path_, prefix, QString::number(each) });
        }
        // Started in a loop of its own, before any is waited for; otherwise the writers would run
        // one after another and never meet.
        for (auto& p : writers)
            p->start();
        for (auto& p : writers) {
            QVERIFY(p->waitForFinished(120000));
            // Checked before the exit code, which means nothing after a crash.
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }

        TranslationMemory memory;
        QVERIFY(memory.open(path_));
        // Four writers with 300 entries each make 1200. Each prefix gives its writer its own
        // texts, so none can replace another's entry and every lost one lowers the count.
        QCOMPARE(memory.count().valueOr(-1), int(prefixes.size()) * each);
        QVector<MemoryKey> keys;
        for (const QString& prefix : prefixes) {
            // Rebuilds the texts the writers stored, such as "second 17", so that a lost entry is
            // named in the failure message.
            for (int n = 0; n < each; ++n)
                keys.append({ kEn, QStringLiteral("%1 %2").arg(prefix).arg(n), kDe });
        }
        const QVector<std::optional<MemoryHit>> hits = memory.lookupMany(keys);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QVERIFY2(hits[i], qPrintable(keys[i].sourceText));
            QCOMPARE(hits[i]->translation, keys[i].sourceText + QStringLiteral(" (de)"));
        }
    }
};

QTEST_GUILESS_MAIN(TestMemory)
#include "tst_memory.moc"
