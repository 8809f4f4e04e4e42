#pragma once

#include "core/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

// Where a remembered translation came from. The order is the precedence: a person's reviewed
// name beats a name read from a collection, which beats a service's answer.
enum class MemoryOrigin {
    Reviewed,
    Collection,
    Service,
};

// "reviewed", "collection", "service": the names stored in the database.
QString OriginName(MemoryOrigin origin);
std::optional<MemoryOrigin> OriginFromName(const QString& name);

struct MemoryEntry {
    QString sourceLang; // QElectroTech codes, as stored in the language file
    QString sourceText;
    QString targetLang;
    QString translation;
    MemoryOrigin origin = MemoryOrigin::Service;
    QString service; // the service that answered; may be empty for the other origins
    QDateTime time; // invalid: the time of storing
};

struct MemoryKey {
    QString sourceLang;
    QString sourceText;
    QString targetLang;
};

// A name as some file gives it, to be told apart from a service's answer.
struct MemoryName {
    QString sourceLang;
    QString sourceText;
    QString targetLang;
    QString translation;
};

struct MemoryHit {
    QString translation;
    MemoryOrigin origin = MemoryOrigin::Service;
    QString service;
    QDateTime time; // UTC, to the second
};

struct TsvImport {
    int imported = 0;
    QStringList badLines; // "line 7: ...", in file order
};

// The translation memory: one SQLite file, shared safely by the window and a command-line run.
//
// Keys are (source language, source text, target language, origin); each origin keeps its own
// entry, so a service answer never replaces a reviewed one. Texts and codes are matched exactly
// after the ends are trimmed of characters 0 to 32.
//
// Damage never stops a translation: a corrupt file is set aside and a new one made; a read-only
// or busy file still answers lookups where it can, and a store that cannot be made fails. Every
// such event leaves a text for the user in takeWarnings(); the failures that calls return are
// for the caller's logic and need not be shown as well.
//
// Use an instance from one thread only (a Qt SQL connection belongs to its thread).
class TranslationMemory {
public:
    enum class Mode {
        Closed,
        ReadWrite,
        ReadOnly, // lookups only: a write-protected file, or one from a newer program
        Unavailable, // neither lookups nor stores; the file, if any, is untouched
    };

    static constexpr int kSchemaVersion = 1;
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    explicit TranslationMemory(int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~TranslationMemory();
    TranslationMemory(const TranslationMemory&) = delete;
    TranslationMemory& operator=(const TranslationMemory&) = delete;

    // Fails only when the memory is unavailable; a degraded mode succeeds with a warning.
    Result<void> open(const QString& path);
    void close();
    Mode mode() const;
    QString path() const;

    std::optional<MemoryHit> lookup(
        const QString& sourceLang, const QString& sourceText, const QString& targetLang);
    // One read transaction for all keys; the answer has one element per key, in order.
    QVector<std::optional<MemoryHit>> lookupMany(const QVector<MemoryKey>& keys);
    // Whether each name is held as a service's answer for its text and language: one read
    // transaction for all, each source text looked up once. False where it cannot be told.
    QVector<bool> heldAsServiceAnswers(const QVector<MemoryName>& names);

    Result<void> store(const MemoryEntry& entry);
    // All in one transaction; gives the number stored. Entries with an empty text are skipped.
    Result<int> storeMany(const QVector<MemoryEntry>& entries);

    Result<int> count();
    // Reads every page, which takes a while on a large memory; opening does not. True when the
    // memory is sound; false when it was damaged and, as on opening, set aside for a new one
    // (takeWarnings() says where it went).
    Result<bool> checkWhole();
    // Deletes the service answers only; gives the number deleted.
    Result<int> forgetMachineAnswers();
    Result<int> forgetEverything();

    // The reviewed entries as tab-separated lines, written whole or not at all; gives the
    // number of entries written.
    Result<int> exportReviewedTsv(const QString& path);
    // Stores every good line as reviewed; a bad line is skipped whole and reported.
    Result<TsvImport> importTsv(const QString& path);

    QStringList takeWarnings();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The tab-separated form of one field: backslash, tab, line feed and carriage return are
// written as \\, \t, \n and \r.
QString EscapeTsvField(const QString& text);
// The reverse; nullopt for a backslash before any other character or at the end.
std::optional<QString> UnescapeTsvField(const QString& field);
