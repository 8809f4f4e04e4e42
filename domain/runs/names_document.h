#pragma once

#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// One name of an opened file.
struct FileName {
    QString code;
    QString text;
};

// What the checks before a save found, one line each, naming the code and the line.
struct SaveProblems {
    QStringList refusals; // nothing may be written
    QStringList warnings; // shown before the write
};

// A file of names that the page opened: a folder's qet_directory or an element's names. The
// page knows the file only through this; its format is known where it is implemented.
class NamesDocument {
public:
    virtual ~NamesDocument() = default;

    // The file that is read and written.
    virtual QString path() const = 0;
    // One name per code, as QElectroTech reads them: with a code twice, the later one.
    virtual QList<FileName> names() const = 0;

    // `names` are the names the grid holds; a text that differs from the file's replaces it,
    // a code the file lacks is added, and every other name of the file is kept.
    virtual SaveProblems check(const QList<FileName>& names, const QString& sourceCode,
        const QString& sourceText) const = 0;
    // Writes the merged file at once, or nothing; afterwards the document holds what it wrote.
    virtual Result<void> save(const QList<FileName>& names) = 0;
};

// A source's sort prefix, such as "10_", and the text to translate; results do not get it.
struct SortPrefixSplit {
    QString prefix;
    QString rest;
};

// How the page opens files of names and finds sort prefixes; the window fills it in.
struct NamesFiles {
    std::function<Result<std::unique_ptr<NamesDocument>>(const QString& path)> open;
    std::function<SortPrefixSplit(const QString& source)> splitSortPrefix;
};
