/*
 * Keeps translations in a SQLite table with one row per source language, source text, target
 * language and origin, and answers a lookup with the best origin it holds. Opening settles the
 * mode, and the public methods check it before they touch the database. When a statement fails,
 * Private::failed() decides whether the memory goes on, turns read-only, is replaced by an empty
 * one or is given up. Messages for the user gather in Private until takeWarnings() fetches them.
 * The connection and its prepared statements are shared state: statements must end before the
 * connection does.
 */
#include "domain/memory/translation_memory.h"

#include "core/safe_write.h"
#include "core/text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <iterator>
#include <utility>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct MemoryText {
    Q_DECLARE_TR_FUNCTIONS(MemoryText)
};
} // namespace

namespace {

// SQLite's primary result codes that decide what the memory does next.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;

int PrimaryCode(const QSqlError& error)
{
    // Qt's driver reports extended codes; their low byte is the primary code.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The extended code 517 for a busy snapshot gives 5, plain busy. An error without a number,
    // which includes "no error", gives -1 and so matches none of the codes above.
    return ok ? (code & 0xff) : -1;
}

bool IsDamage(const QSqlError& error)
{
    const int code = PrimaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADb;
}

bool IsBusy(const QSqlError& error)
{
    const int code = PrimaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

// Carries the code for a corrupt file, so that IsDamage() treats a short file like damage that
// SQLite itself reports.
QSqlError TruncatedError()
{
    return QSqlError(QString(), MemoryText::tr("it is shorter than its header says"),
        QSqlError::UnknownError, QString::number(kSqliteCorrupt));
}

QString Describe(const QSqlError& error)
{
    // databaseText() is SQLite's own message; text() would add the driver's words to it.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// Step n takes a file from schema version n to n + 1. Each runs inside the migration's
// transaction, so a file is never left half-migrated.
const char* const kMigrations[] = {
    "CREATE TABLE entries ("
    " source_lang TEXT NOT NULL,"
    " source_text TEXT NOT NULL,"
    " target_lang TEXT NOT NULL,"
    " origin TEXT NOT NULL CHECK (origin IN ('reviewed', 'collection', 'service')),"
    " translation TEXT NOT NULL,"
    " service TEXT NOT NULL DEFAULT '',"
    " time INTEGER NOT NULL," // seconds since 1970, UTC
    " PRIMARY KEY (source_lang, source_text, target_lang, origin)"
    ") WITHOUT ROWID",
};
// A schema change needs a new step at the end of the list, because migrate() uses the version it
// finds as the index of the first step to run.
static_assert(std::size(kMigrations) == TranslationMemory::kSchemaVersion,
    "one migration step per schema version");

// Several origins may hold a translation for the same key. A reviewed one wins over one from the
// collection, and that over a service answer.
const char* const kLookupSql
    = "SELECT translation, origin, service, time FROM entries"
      " WHERE source_lang = ? AND source_text = ? AND target_lang = ?"
      " ORDER BY CASE origin WHEN 'reviewed' THEN 0 WHEN 'collection' THEN 1 ELSE 2 END"
      " LIMIT 1";

const char* const kServiceAnswersSql
    = "SELECT target_lang, translation FROM entries"
      " WHERE source_lang = ? AND source_text = ? AND origin = 'service'";

// A null QString is bound as NULL, which the NOT NULL column would refuse, so coalesce() makes it
// an empty text. A conflict replaces only the row of the same origin; rows of other origins for
// that text stay.
const char* const kStoreSql
    = "INSERT INTO entries (source_lang, source_text, target_lang, origin, translation, service,"
      " time) VALUES (?, ?, ?, ?, ?, coalesce(?, ''), ?)"
      " ON CONFLICT (source_lang, source_text, target_lang, origin) DO UPDATE SET"
      " translation = excluded.translation, service = excluded.service, time = excluded.time";

// The text starts with "#", so importTsv() skips it as a comment and an exported file can be
// imported unchanged.
const QString kTsvHeader = QStringLiteral(
    "# wordloom translation memory, reviewed entries. UTF-8, one entry per line, four fields "
    "separated by tabs: source_lang, source, target_lang, translation. Inside a field \\t is a "
    "tab, \\n a line feed, \\r a carriage return and \\\\ a backslash. Lines starting with # "
    "are comments.");

// A code or text as the memory keys it: trimmed the way the program trims.
QString Key(const QString& text) { return TrimControl(text); }

// 32 is the space, so blanks and control characters are refused anywhere in the code: "pt_BR"
// passes, "pt BR" does not.
bool IsCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        if (c.unicode() <= 32)
            return false;
    }
    return true;
}

// Prepares an entry for storing. The fields are trimmed with Key(), as lookups trim theirs;
// otherwise a stored text with a blank at its end could never be found. Nothing comes back when a
// code or a text is unusable, and an entry without a valid time gets the present one.
std::optional<MemoryEntry> Normalized(const MemoryEntry& entry)
{
    MemoryEntry out = entry;
    out.sourceLang = Key(entry.sourceLang);
    out.sourceText = Key(entry.sourceText);
    out.targetLang = Key(entry.targetLang);
    out.translation = Key(entry.translation);
    if (!IsCode(out.sourceLang) || !IsCode(out.targetLang) || out.sourceText.isEmpty()
        || out.translation.isEmpty())
        return std::nullopt;
    if (!out.time.isValid())
        out.time = QDateTime::currentDateTimeUtc();
    return out;
}

// Whether this process may write the existing file. The file is never opened for this: on
// POSIX, closing any descriptor of a file drops every lock the process holds on it, so another
// connection of ours would lose its locks and a second program could delete the log under it.
bool CanWrite(const QString& path)
{
#ifdef Q_OS_WIN
    // Windows locks belong to a handle, not to the process.
    QFile file(path);
    // ExistingOnly makes sure that the test does not create a file.
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
#else
    // The effective ids decide, as for a real open, and root passes as it would.
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#endif
}

} // namespace

// These names are stored in the origin column, and the table's CHECK and the SQL above spell them
// out as well, so they must stay in step.
QString OriginName(MemoryOrigin origin)
{
    switch (origin) {
    case MemoryOrigin::Reviewed:
        return QStringLiteral("reviewed");
    case MemoryOrigin::Collection:
        return QStringLiteral("collection");
    case MemoryOrigin::Service:
        break;
    }
    return QStringLiteral("service");
}

// Tries each origin against OriginName(), so the names are kept in one function; an unknown name
// gives nothing.
std::optional<MemoryOrigin> OriginFromName(const QString& name)
{
    for (const MemoryOrigin origin :
        { MemoryOrigin::Reviewed, MemoryOrigin::Collection, MemoryOrigin::Service }) {
        if (name == OriginName(origin))
            return origin;
    }
    return std::nullopt;
}

// Makes a field fit on one line between tabs. The backslash is doubled so that the step can be
// undone: a real tab becomes a backslash and "t", while a backslash followed by "t" in the text
// becomes two backslashes and "t".
QString EscapeTsvField(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<QString> UnescapeTsvField(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing after it, so the field is refused rather than
        // guessed at.
        if (++i == field.size())
            return std::nullopt;
        switch (field.at(i).unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The state and the steps behind the public class. An empty `connection` means that none is
// registered with Qt. `lookup` and `store` are prepared on first use and belong to the present
// connection. In the methods that return a QSqlError, an invalid one means success.
struct TranslationMemory::Private {
    int busyTimeoutMs = kDefaultBusyTimeoutMs;
    QString connection;
    QString path;
    Mode mode = Mode::Closed;
    QStringList warnings;
    QSet<QString> given; // each warning once per open, so a long run does not repeat one
    std::optional<QSqlQuery> lookup;
    std::optional<QSqlQuery> store;

    void warn(const QString& text)
    {
        // takeWarnings() empties `warnings` but leaves `given` alone, so a text that was already
        // fetched does not come back before the next open().
        if (given.contains(text))
            return;
        given.insert(text);
        warnings.append(text);
    }

    // The `false` keeps Qt from opening a closed connection on its own.
    QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }

    void disconnect()
    {
        // Qt wants no query or handle of a connection left when it is removed. The two statements
        // therefore go first, and the handle lives only in the inner block.
        lookup.reset();
        store.reset();
        if (connection.isEmpty())
            return;
        {
            QSqlDatabase handle = db();
            handle.close();
        }
        QSqlDatabase::removeDatabase(connection);
        connection.clear();
    }

    // A fresh connection name every time: Qt keeps connections by name per process.
    QSqlError connect(bool readOnly, bool immutable)
    {
        // Ends the former connection, so that one object holds one at a time. The prepared
        // statements go with it and are made again when needed.
        disconnect();
        connection
            = QStringLiteral("wordloom-memory-") + QUuid::createUuid().toString(QUuid::Id128);
        QSqlDatabase handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (immutable) {
            // A write-protected WAL file in a write-protected folder can only be read this way.
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            // The path is encoded as a URL, since a "?" or "#" in a folder name would otherwise be
            // read as part of the URI. `immutable` tells SQLite that nobody changes the file, so
            // it takes no locks and does not look at a log.
            handle.setDatabaseName(
                QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                + QStringLiteral("?mode=ro&immutable=1"));
        } else {
            handle.setDatabaseName(path);
        }
        handle.setConnectOptions(options);
        // After a failure the name is still registered; the next disconnect() removes it.
        if (!handle.open())
            return handle.lastError();
        return {};
    }

    // Runs one statement; the first row's first column lands in `value` when asked for.
    QSqlError exec(const QString& sql, QVariant* value = nullptr)
    {
        QSqlQuery query(db());
        if (!query.exec(sql))
            return query.lastError();
        // A statement without a row leaves an invalid QVariant, which toInt() reads as 0.
        if (value)
            *value = query.next() ? query.value(0) : QVariant();
        return {};
    }

    // Whether the file is shorter than its header says, the one damage that is cheap to see
    // before reading: a copy cut short, or a disk that filled. Other damage shows where it is
    // read. SQLite reads the header and stat() the length, for the reason CanWrite gives.
    QSqlError checkLength()
    {
        // A log beside the file may hold pages the file does not have yet.
        if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
            return {};
        QVariant pages;
        QVariant pageSize;
        QSqlError error = exec(QStringLiteral("PRAGMA page_count"), &pages);
        if (!error.isValid())
            error = exec(QStringLiteral("PRAGMA page_size"), &pageSize);
        // With 10 pages of 4096 bytes the file must have at least 40960 bytes, so one of 30000 is
        // reported as damaged. A longer file passes.
        if (!error.isValid() && pages.toLongLong() * pageSize.toLongLong() > QFileInfo(path).size())
            error = TruncatedError();
        return error;
    }

    QSqlError schemaVersion(int* version)
    {
        // A new file has user_version 0, which makes migrate() start with its first step.
        // `*version` becomes 0 on an error as well, so the error must be looked at first.
        QVariant value;
        const QSqlError error = exec(QStringLiteral("PRAGMA user_version"), &value);
        *version = value.toInt();
        return error;
    }

    // Reads every page of the tables, which a damaged or truncated file fails. It takes time in
    // proportion to the file, so only a person asks for it.
    QSqlError check(bool* healthy)
    {
        // There are three outcomes: an error with `*healthy` false is damage; an error with
        // `*healthy` true means that the check could not be done; without an error `*healthy`
        // holds the verdict. The argument 1 ends the check at the first problem.
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral("PRAGMA integrity_check(1)"))) {
            *healthy = !IsDamage(query.lastError());
            return query.lastError();
        }
        *healthy = query.next() && query.value(0).toString() == QLatin1String("ok");
        return {};
    }

    QSqlError migrate(int from)
    {
        // Takes the write lock before the version is read again, so that two processes cannot run
        // the same step.
        QSqlError error = exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (error.isValid())
            return error;
        // Another process may have migrated between our first look and the lock.
        int version = from;
        error = schemaVersion(&version);
        // From version 0 this runs kMigrations[0] and then records version 1. When another process
        // was faster, the loop has nothing to do and COMMIT ends an empty transaction.
        for (int step = version; !error.isValid() && step < kSchemaVersion; ++step)
            error = exec(QString::fromLatin1(kMigrations[step]));
        if (!error.isValid() && version < kSchemaVersion)
            error = exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        if (!error.isValid())
            error = exec(QStringLiteral("COMMIT"));
        // The first error is the one returned; the result of ROLLBACK is not looked at.
        if (error.isValid())
            exec(QStringLiteral("ROLLBACK"));
        return error;
    }

    // Moves a damaged file, with its journal, out of the way under a name that says so.
    bool setAside()
    {
        // The connection has to be closed before the rename, or SQLite would go on working in the
        // moved file.
        disconnect();
        const QString stamp
            = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // A name that is already taken gets "-2", then "-3" and so on, so an earlier damaged file
        // is not replaced.
        QString aside = path + QStringLiteral(".broken-") + stamp;
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = path + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
        if (!QFile::rename(path, aside)) {
            warn(MemoryText::tr("The translation memory %1 is damaged and could not be set aside; "
                                "it is not used.")
                     .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        // A journal left behind would be replayed into the new file.
        for (const char* suffix : { "-wal", "-journal" }) {
            const QString journal = path + QLatin1String(suffix);
            if (QFileInfo::exists(journal))
                QFile::rename(journal, aside + QLatin1String(suffix));
        }
        // The -shm file only holds an index that SQLite can rebuild from the log, so it is deleted
        // instead of kept.
        QFile::remove(path + QStringLiteral("-shm"));
        warn(MemoryText::tr("The translation memory %1 was damaged. It was kept as %2, and a new, "
                            "empty memory was made.")
                 .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside)));
        return true;
    }

    // Gives the memory up until the next open(). The mode makes later lookups come back empty and
    // later stores fail, without touching the database.
    void unavailable(const QString& why)
    {
        disconnect();
        mode = Mode::Unavailable;
        warn(MemoryText::tr("The translation memory %1 cannot be used: %2. Translations go on "
                            "without it.")
                 .arg(QDir::toNativeSeparators(path), why));
    }

    // Unlike unavailable(), this keeps the connection, so lookups go on while storeMany() and
    // forget() refuse by the mode.
    void readOnly(const QString& why)
    {
        mode = Mode::ReadOnly;
        warn(MemoryText::tr("The translation memory %1 is used read-only: %2. New translations "
                            "are not kept.")
                 .arg(QDir::toNativeSeparators(path), why));
    }

    void open(bool mayRecover);
    void openReadOnly(const QString& why);
    void recover();
    void failed(const QSqlError& error, const QString& what);
    bool prepare();
    Result<int> forget(const QString& sql, const QString& what);
};

void TranslationMemory::Private::recover()
{
    // The old file is out of the way, so open() creates an empty one. The `false` stops a second
    // recovery: if the new file proves damaged too, the memory becomes unavailable instead of
    // going round in circles.
    if (setAside())
        open(false);
    else
        unavailable(MemoryText::tr("it is damaged"));
}

void TranslationMemory::Private::openReadOnly(const QString& why)
{
    // Without a log beside it the main file is all there is; reading it as immutable leaves no
    // -wal and -shm behind that its owner could not write later. With a log, a writer may be
    // at work, and only a normal reader sees its commits.
    const bool logged = QFileInfo::exists(path + QStringLiteral("-wal"));
    QSqlError error;
    int version = 0;
    // Without a log the order is immutable, then normal; with a log it is normal, then immutable.
    // Damage ends the loop early, because the second way would read the same file.
    for (const bool immutable : { !logged, logged }) {
        error = connect(true, immutable);
        if (!error.isValid())
            error = schemaVersion(&version);
        if (!error.isValid() || IsDamage(error))
            break;
    }
    if (!error.isValid())
        error = checkLength();
    // A write-protected file is someone's decision; it is not set aside.
    if (IsDamage(error))
        unavailable(MemoryText::tr("it is damaged"));
    else if (error.isValid())
        unavailable(Describe(error));
    else if (version < kSchemaVersion)
        unavailable(MemoryText::tr("it is write-protected and holds no entries"));
    else
        readOnly(why);
}

// Each way out leaves a mode behind: ReadWrite here, or what openReadOnly(), recover() or
// unavailable() sets. A file that exists but may not be written goes to openReadOnly() before a
// writing connection is tried.
void TranslationMemory::Private::open(bool mayRecover)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        unavailable(MemoryText::tr("Qt's SQLite driver is not installed"));
        return;
    }
    // QFileInfo remembers what it has read, so the later info.exists() still tells whether the
    // file was there before this call created one.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        unavailable(MemoryText::tr("its folder cannot be made"));
        return;
    }
    if (info.exists() && !CanWrite(path)) {
        openReadOnly(MemoryText::tr("the file is write-protected"));
        return;
    }

    int version = 0;
    QVariant journal;
    QSqlError error;
    // Two programs that set up a new file at once can meet in a lock that SQLite refuses at
    // once rather than wait for, to avoid a deadlock; a fresh attempt resolves it.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Set back in each round, so that a failed connect() does not leave the version of the
        // round before; the busy case below relies on it.
        version = 0;
        error = connect(false, false);
        if (!error.isValid())
            error = schemaVersion(&version);
        if (!error.isValid() && version > kSchemaVersion) {
            // A newer program's file: read it if its table still fits, but never write to it.
            openReadOnly(MemoryText::tr("it was made by a newer version of wordloom"));
            return;
        }
        // SQLite answers with the mode that is now in force, which may be the old one. That is not
        // an error here, so `journal` is compared after the loop.
        if (!error.isValid())
            error = exec(QStringLiteral("PRAGMA journal_mode = WAL"), &journal);
        if (!error.isValid())
            error = checkLength();
        if (!error.isValid() && version < kSchemaVersion)
            error = migrate(version);
        // Only a busy error leads to another round, and only until the busy timeout has passed.
        // Success and other errors leave at once.
        if (!IsBusy(error) || clock.elapsed() >= busyTimeoutMs)
            break;
        QThread::msleep(20);
    }

    if (error.isValid()) {
        // When `mayRecover` is false, damage passes the branches below and ends in unavailable().
        if (IsDamage(error) && mayRecover) {
            recover();
        } else if (IsBusy(error) && version >= kSchemaVersion) {
            // The lock may pass; each store tries again and reports when it cannot wait.
            mode = Mode::ReadWrite;
            // For a busy error failed() only adds a warning, so the mode set just before stays.
            failed(error, MemoryText::tr("finish opening it"));
        } else if (IsBusy(error)) {
            unavailable(MemoryText::tr("another program holds it locked"));
        } else if (info.exists()
            && (PrimaryCode(error) == kSqliteReadOnly || PrimaryCode(error) == kSqliteCantOpen)) {
            // openReadOnly() makes a connection of its own, which replaces the one that failed. A
            // file that was not there before cannot be read this way, hence the test for
            // info.exists().
            openReadOnly(Describe(error));
        } else {
            unavailable(Describe(error));
        }
        return;
    }
    // WAL keeps the file consistent on a power cut even without a sync per commit.
    exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    if (journal.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        warn(MemoryText::tr("The translation memory %1 cannot use a write-ahead log; another "
                            "program may have to wait for it.")
                 .arg(QDir::toNativeSeparators(path)));
    mode = Mode::ReadWrite;
}

bool TranslationMemory::Private::prepare()
{
    // A closed or unavailable memory has no connection to prepare a statement on.
    if (mode != Mode::ReadWrite && mode != Mode::ReadOnly)
        return false;
    if (!lookup) {
        lookup.emplace(db());
        if (!lookup->prepare(QString::fromLatin1(kLookupSql))) {
            // Copied before reset() destroys the query, and the query goes first because failed()
            // may close the connection it belongs to.
            const QSqlError error = lookup->lastError();
            lookup.reset();
            failed(error, MemoryText::tr("look up translations"));
            return false;
        }
    }
    return true;
}

// What a failed statement means for the memory from now on.
void TranslationMemory::Private::failed(const QSqlError& error, const QString& what)
{
    // Damage to a writable file leads to a new, empty one; damage to a read-only file ends its
    // use. Busy and unknown errors only warn and leave the mode as it is. Because recover() and
    // unavailable() remove the connection, callers must be done with their own queries and
    // transactions before they come here.
    const int code = PrimaryCode(error);
    if (IsDamage(error) && mode == Mode::ReadWrite) {
        recover();
    } else if (IsDamage(error)) {
        unavailable(MemoryText::tr("it is damaged"));
    } else if (IsBusy(error)) {
        warn(MemoryText::tr("The translation memory %1 is locked by another program; wordloom "
                            "could not %2.")
                 .arg(QDir::toNativeSeparators(path), what));
    } else if (code == kSqliteReadOnly) {
        // The connection stays open, and prepare() makes the lookup statement again on the next
        // call.
        lookup.reset();
        store.reset();
        readOnly(Describe(error));
    } else {
        warn(MemoryText::tr("The translation memory %1 could not %2: %3.")
                 .arg(QDir::toNativeSeparators(path), what, Describe(error)));
    }
}

// The common part of the two public deletes: runs `sql` and returns the number of rows it removed.
// `what` completes the sentence "could not ..." in the warning.
Result<int> TranslationMemory::Private::forget(const QString& sql, const QString& what)
{
    if (mode != Mode::ReadWrite)
        return Failure::of(Failure::Kind::Unwritable,
            MemoryText::tr("The translation memory cannot be changed now."));
    QSqlError error;
    int deleted = 0;
    {
        // The query ends with this block, before failed() may remove its connection.
        QSqlQuery query(db());
        if (query.exec(sql))
            deleted = query.numRowsAffected();
        else
            error = query.lastError();
    }
    if (error.isValid()) {
        failed(error, what);
        return Failure::of(Failure::Kind::Unwritable, Describe(error));
    }
    return deleted;
}

TranslationMemory::TranslationMemory(int busyTimeoutMs)
    : d(std::make_unique<Private>())
{
    // Nothing is opened yet; connect() hands the timeout to SQLite with each new connection.
    d->busyTimeoutMs = busyTimeoutMs;
}

// Qt keeps named connections for the whole process, so this one has to be removed by hand.
TranslationMemory::~TranslationMemory() { d->disconnect(); }

Result<void> TranslationMemory::open(const QString& path)
{
    // A former file is let go first. Clearing `given` allows a warning to appear again for this
    // opening, while warnings that nobody has fetched yet stay in the list.
    close();
    d->given.clear();
    d->path = path;
    if (path.isEmpty())
        d->unavailable(MemoryText::tr("no file is named"));
    else
        d->open(true);
    // Read-only counts as opened and shows only in mode() and the warnings. With `given` cleared
    // above, the last warning is the one that unavailable() has just added.
    if (d->mode == Mode::Unavailable)
        return Failure::of(Failure::Kind::Unreadable, d->warnings.value(d->warnings.size() - 1));
    return {};
}

void TranslationMemory::close()
{
    // The path is kept, so path() still answers after closing.
    d->disconnect();
    d->mode = Mode::Closed;
}

TranslationMemory::Mode TranslationMemory::mode() const { return d->mode; }

QString TranslationMemory::path() const { return d->path; }

std::optional<MemoryHit> TranslationMemory::lookup(
    const QString& sourceLang, const QString& sourceText, const QString& targetLang)
{
    // lookupMany() returns one place per key even when the memory is closed, so first() has
    // something to take.
    QVector<std::optional<MemoryHit>> hits
        = lookupMany({ MemoryKey { sourceLang, sourceText, targetLang } });
    return std::move(hits.first());
}

QVector<std::optional<MemoryHit>> TranslationMemory::lookupMany(const QVector<MemoryKey>& keys)
{
    // One place per key in the same order, whatever happens below. An empty place means that
    // nothing was found or that the key was not reached.
    QVector<std::optional<MemoryHit>> hits(keys.size());
    if (keys.isEmpty() || !d->prepare())
        return hits;
    // One snapshot for the whole batch, and one lock instead of one per key.
    const bool inTransaction = keys.size() > 1 && !d->exec(QStringLiteral("BEGIN")).isValid();
    QSqlError error;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QSqlQuery& query = *d->lookup;
        // Trimmed in the same way as stored entries, so blanks around the text do not matter.
        query.bindValue(0, Key(keys[i].sourceLang));
        query.bindValue(1, Key(keys[i].sourceText));
        query.bindValue(2, Key(keys[i].targetLang));
        if (!query.exec()) {
            error = query.lastError();
            break;
        }
        // The statement returns one row at most, already the best origin, so no loop is needed.
        if (query.next()) {
            MemoryHit hit;
            hit.translation = query.value(0).toString();
            hit.origin = OriginFromName(query.value(1).toString()).value_or(MemoryOrigin::Service);
            hit.service = query.value(2).toString();
            hit.time = QDateTime::fromSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC);
            hits[i] = hit;
        }
        // Ends the read but keeps the statement prepared, so the next key only needs new values.
        query.finish();
    }
    // Also reached after an error, which leaves the loop before its own finish(). The statement
    // has to be idle before the transaction ends.
    if (d->lookup)
        d->lookup->finish();
    // When BEGIN failed, the keys were read without a common snapshot and there is nothing to
    // commit.
    if (inTransaction)
        d->exec(QStringLiteral("COMMIT"));
    if (error.isValid()) {
        // Answers found before the failure stay good; a damaged file is not trusted.
        if (IsDamage(error)) {
            for (std::optional<MemoryHit>& hit : hits)
                hit.reset();
        }
        // Called after COMMIT, because it may close the connection and drop `d->lookup`.
        d->failed(error, MemoryText::tr("look up translations"));
    }
    return hits;
}

// Tells for each name whether the memory holds exactly this translation as a service answer. Names
// are grouped by source language and text, so a text with ten target languages costs one query,
// and the indexes kept in each group put the results back in the order of `names`.
QVector<bool> TranslationMemory::heldAsServiceAnswers(const QVector<MemoryName>& names)
{
    QVector<bool> held(names.size(), false);
    if (names.isEmpty() || (d->mode != Mode::ReadWrite && d->mode != Mode::ReadOnly))
        return held;
    // A text has names in many languages: its answers are read once for all of them.
    QHash<QPair<QString, QString>, QList<qsizetype>> byText;
    for (qsizetype i = 0; i < names.size(); ++i)
        byText[{ Key(names[i].sourceLang), Key(names[i].sourceText) }].append(i);
    const bool inTransaction = !d->exec(QStringLiteral("BEGIN")).isValid();
    QSqlError error;
    {
        // The query lives in this block, so it is gone before COMMIT and before failed() may
        // remove the connection.
        QSqlQuery query(d->db());
        query.setForwardOnly(true);
        if (!query.prepare(QString::fromLatin1(kServiceAnswersSql)))
            error = query.lastError();
        for (auto it = byText.cbegin(); !error.isValid() && it != byText.cend(); ++it) {
            query.bindValue(0, it.key().first);
            query.bindValue(1, it.key().second);
            if (!query.exec()) {
                error = query.lastError();
                break;
            }
            // The table's key allows one service answer per target language, so no insert replaces
            // another.
            QHash<QString, QString> answers; // target: translation
            while (query.next())
                answers.insert(query.value(0).toString(), query.value(1).toString());
            query.finish();
            for (const qsizetype i : it.value()) {
                const auto answer = answers.constFind(Key(names[i].targetLang));
                // Both sides are trimmed, but the comparison is exact: "Stecker" and "stecker"
                // differ. A target without an answer is not held.
                held[i] = answer != answers.cend() && *answer == Key(names[i].translation);
            }
        }
    }
    if (inTransaction)
        d->exec(QStringLiteral("COMMIT"));
    if (error.isValid()) {
        // Results from a damaged file are withdrawn; after other errors those found so far remain.
        if (IsDamage(error))
            held.fill(false);
        d->failed(error, MemoryText::tr("look up translations"));
    }
    return held;
}

// An entry that Normalized() rejects is no failure: storeMany() skips it and returns 0, and this
// reports success.
Result<void> TranslationMemory::store(const MemoryEntry& entry)
{
    const Result<int> stored = storeMany({ entry });
    if (!stored)
        return stored.failure();
    return {};
}

// Stores the usable entries in one transaction, so either every one of them is kept or none.
// Entries that Normalized() rejects are left out without a message; a caller can see that from the
// count.
Result<int> TranslationMemory::storeMany(const QVector<MemoryEntry>& entries)
{
    QVector<MemoryEntry> good;
    good.reserve(entries.size());
    for (const MemoryEntry& entry : entries) {
        if (std::optional<MemoryEntry> normalized = Normalized(entry))
            good.append(*normalized);
    }
    // Checked before the empty case, so a memory that cannot be written reports a failure even
    // when there is nothing to store.
    if (d->mode != Mode::ReadWrite) {
        const QString why = d->mode == Mode::ReadOnly ? MemoryText::tr("it is read-only")
                                                      : MemoryText::tr("it is not available");
        return Failure::of(Failure::Kind::Unwritable,
            MemoryText::tr("The translation memory was not changed: %1.").arg(why));
    }
    if (good.isEmpty())
        return 0;
    // Prepared once and then used by later calls, until disconnect() or failed() drops it.
    if (!d->store) {
        d->store.emplace(d->db());
        if (!d->store->prepare(QString::fromLatin1(kStoreSql))) {
            const QSqlError error = d->store->lastError();
            d->store.reset();
            d->failed(error, MemoryText::tr("keep new translations"));
            return Failure::of(Failure::Kind::Unwritable, Describe(error));
        }
    }
    // IMMEDIATE takes the write lock at once, so waiting for another writer goes through the
    // busy timeout instead of failing on a stale snapshot.
    QSqlError error = d->exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!error.isValid()) {
        for (const MemoryEntry& entry : std::as_const(good)) {
            QSqlQuery& query = *d->store;
            query.bindValue(0, entry.sourceLang);
            query.bindValue(1, entry.sourceText);
            query.bindValue(2, entry.targetLang);
            query.bindValue(3, OriginName(entry.origin));
            query.bindValue(4, entry.translation);
            query.bindValue(5, entry.service);
            // Stored in whole seconds; lookupMany() turns the number back into a UTC time.
            query.bindValue(6, entry.time.toSecsSinceEpoch());
            if (!query.exec()) {
                error = query.lastError();
                break;
            }
        }
        // The statement must be idle before the transaction is ended, after success as well as
        // after an error.
        d->store->finish();
        // COMMIT can fail too, for instance on a full disk. The ROLLBACK below then keeps the
        // connection from staying inside the transaction, where the next BEGIN would fail.
        if (!error.isValid())
            error = d->exec(QStringLiteral("COMMIT"));
        if (error.isValid())
            d->exec(QStringLiteral("ROLLBACK"));
    }
    if (error.isValid()) {
        // Comes after the rollback, as failed() may drop the connection.
        d->failed(error, MemoryText::tr("keep new translations"));
        return Failure::of(Failure::Kind::Unwritable, Describe(error));
    }
    // Counts the entries written, not the rows: two entries with the same key and origin count as
    // 2, and the later one stays in the table.
    return int(good.size());
}

// Returns true for a sound file and false for a damaged one, which has then already been dealt
// with. A failure means that the check itself could not be done, for example because of a lock.
Result<bool> TranslationMemory::checkWhole()
{
    if (d->mode != Mode::ReadWrite && d->mode != Mode::ReadOnly)
        return Failure::of(
            Failure::Kind::Unreadable, MemoryText::tr("The translation memory is not open."));
    bool healthy = true;
    const QSqlError error = d->check(&healthy);
    if (error.isValid() && !IsDamage(error)) {
        d->failed(error, MemoryText::tr("check its entries"));
        return Failure::of(Failure::Kind::Unreadable, Describe(error));
    }
    if (error.isValid() || !healthy) {
        // A writable memory can be used again after this, but empty, unless the damaged file could
        // not be moved; a read-only one is given up.
        if (d->mode == Mode::ReadWrite)
            d->recover();
        else
            d->unavailable(MemoryText::tr("it is damaged"));
        return false;
    }
    return true;
}

Result<int> TranslationMemory::count()
{
    // A memory that is not open counts as empty rather than as a failure.
    if (d->mode != Mode::ReadWrite && d->mode != Mode::ReadOnly)
        return 0;
    QVariant value;
    const QSqlError error = d->exec(QStringLiteral("SELECT count(*) FROM entries"), &value);
    if (error.isValid()) {
        d->failed(error, MemoryText::tr("count its entries"));
        return Failure::of(Failure::Kind::Unreadable, Describe(error));
    }
    return value.toInt();
}

// Reviewed entries and those from the collection stay.
Result<int> TranslationMemory::forgetMachineAnswers()
{
    return d->forget(QStringLiteral("DELETE FROM entries WHERE origin = 'service'"),
        MemoryText::tr("forget machine answers"));
}

Result<int> TranslationMemory::forgetEverything()
{
    return d->forget(QStringLiteral("DELETE FROM entries"), MemoryText::tr("forget its entries"));
}

Result<int> TranslationMemory::exportReviewedTsv(const QString& path)
{
    if (d->mode != Mode::ReadWrite && d->mode != Mode::ReadOnly)
        return Failure::of(
            Failure::Kind::Unreadable, MemoryText::tr("The translation memory is not available."));
    // The header is the first line, which the count at the end takes off again.
    QStringList lines { kTsvHeader };
    QSqlError error;
    {
        QSqlQuery query(d->db());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT source_lang, source_text, target_lang, translation"
                                      " FROM entries WHERE origin = 'reviewed'"
                                      " ORDER BY source_lang, source_text, target_lang"))) {
            while (query.next()) {
                // Escaping keeps tabs and line breaks out of the fields, so each entry is one line
                // with exactly three tabs, as importTsv() expects.
                lines.append(EscapeTsvField(query.value(0).toString()) + QLatin1Char('\t')
                    + EscapeTsvField(query.value(1).toString()) + QLatin1Char('\t')
                    + EscapeTsvField(query.value(2).toString()) + QLatin1Char('\t')
                    + EscapeTsvField(query.value(3).toString()));
            }
        }
        // Read after the loop, so it covers a statement that did not start as well as a read that
        // broke off midway. In both cases nothing is written.
        error = query.lastError();
    }
    if (error.isValid()) {
        d->failed(error, MemoryText::tr("read its reviewed entries"));
        return Failure::of(Failure::Kind::Unreadable, Describe(error));
    }
    // LF on every platform: the file is meant to travel between team members.
    if (const Result<void> written
        = WriteWholeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        !written.ok())
        return written.failure();
    return int(lines.size() - 1);
}

// Reads a file as exportReviewedTsv() writes it. A bad line is noted with its number and skipped,
// while the good ones are gathered and stored together at the end, so a failed store leaves
// nothing half imported.
Result<TsvImport> TranslationMemory::importTsv(const QString& path)
{
    if (d->mode != Mode::ReadWrite)
        return Failure::of(Failure::Kind::Unwritable,
            MemoryText::tr("The translation memory cannot be changed now."));
    Result<QByteArray> read = ReadWholeFile(path);
    if (!read.ok())
        return read.failure();
    QByteArray bytes = std::move(read).value();
    // A byte order mark would otherwise stick to the first line, and a "#" there would no longer
    // be its first character.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    TsvImport report;
    QVector<MemoryEntry> entries;
    // Split as bytes before decoding, so a broken sequence spoils only its own line. In UTF-8 a
    // line feed byte is never part of a longer character. The empty piece after the last line feed
    // is skipped below.
    const QList<QByteArray> rawLines = bytes.split('\n');
    // One time for the whole import, so its entries carry the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype n = 0; n < rawLines.size(); ++n) {
        QByteArray raw = rawLines[n];
        if (raw.endsWith('\r'))
            raw.chop(1);
        const auto bad = [&](const QString& why) {
            report.badLines.append(MemoryText::tr("line %1: %2").arg(n + 1).arg(why));
        };
        // Stateless: a line cut off inside a sequence is an error, not a sequence to go on.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString line = decoder(raw);
        if (decoder.hasError()) {
            bad(MemoryText::tr("not UTF-8"));
            continue;
        }
        // "#" marks a comment only as the very first character of the line.
        if (TrimControl(line).isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Split before unescaping, so a tab that was escaped inside a field does not count as a
        // separator.
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 4) {
            bad(MemoryText::tr("%1 fields instead of 4").arg(fields.size()));
            continue;
        }
        QStringList values;
        for (const QString& field : fields) {
            const std::optional<QString> value = UnescapeTsvField(field);
            // Leaving early makes `values` shorter than four, which the next check reports as a
            // bad escape.
            if (!value)
                break;
            values.append(TrimControl(*value));
        }
        if (values.size() != 4) {
            bad(MemoryText::tr("a backslash that is not \\t, \\n, \\r or \\\\"));
            continue;
        }
        // The same conditions as in Normalized(), tested here so that each rejected line gets its
        // reason.
        if (!IsCode(values[0]) || !IsCode(values[2])) {
            bad(MemoryText::tr("a language code is empty or holds a blank"));
            continue;
        }
        if (values[1].isEmpty() || values[3].isEmpty()) {
            bad(MemoryText::tr("an empty text"));
            continue;
        }
        // Imported lines count as reviewed, so they win over collection and service entries in
        // lookups. When two lines share a key, the later one stays.
        entries.append(
            { values[0], values[1], values[2], values[3], MemoryOrigin::Reviewed, QString(), now });
    }
    const Result<int> stored = storeMany(entries);
    if (!stored)
        return stored.failure();
    // Normalized() drops none of these entries, as they were already trimmed and checked, so this
    // equals the number of good lines.
    report.imported = stored.value();
    return report;
}

// Hands the messages over and leaves the list empty, so each one is fetched once.
QStringList TranslationMemory::takeWarnings()
{
    QStringList out;
    out.swap(d->warnings);
    return out;
}
