#pragma once

#include "core/result.h"
#include "domain/qet/code_renames.h"
#include "domain/qet/name_checks.h"
#include "domain/qet/names_file.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// Looking at a whole collection: every qet_directory under a folder, and with elements every
// .elmt, read as far as their names, with the languages they lack and their problems.
namespace qet {

struct ScanOptions {
    bool elements = false; // also .elmt files found in folders
    QStringList languages; // the languages a file should name
    bool existingEqualsEnglish = true; // report names in the file that copy the English one
    QSet<QString> keep; // texts the same in every language, trimmed and lower-case: no copies
    QetVersion qet = QetVersion::Current; // whose rules decide what is read and what is missing
    std::shared_ptr<const TermList> terms {}; // names checked against the English source's terms
    // Plan the renames of the known wrong codes, and take the names as they will be after them.
    bool renameKnownCodes = false;
    int threads = 0; // 0: as many as the machine has, at most 8
    const std::atomic_bool* cancel = nullptr; // set from any thread; the scan then ends early
    // Files read so far, of all found; called on the scanning thread.
    std::function<void(int done, int total)> progress;
};

struct ScannedFile {
    QString path; // as found: the folder given, joined with the path below it
    FileKind kind = FileKind::Directory;
    // Set when the file, or a folder, could not be read; its detail names the path.
    std::optional<Failure> failure;
    QList<Name> names; // in file order, with their lines; renamed as `renames` plans
    int blockLine = 0; // line of <names>; 0 when there is none
    QStringList present; // languages of the options that the file names, in their order
    QStringList missing; // the others
    QList<Problem> problems; // of CheckNames on the names as the file holds them, in its order
    QList<CodeRename> renames; // with ScanOptions::renameKnownCodes
};

// A path the scan did not follow, and why.
struct ScanSkip {
    QString path; // as found, like ScannedFile::path
    QString reason; // "symbolic link outside the folder"
};

struct ScanResult {
    QList<ScannedFile> files; // sorted by path
    QList<ScanSkip> skipped; // sorted by path; neither read nor counted as unreadable
    bool cancelled = false;

    int unreadable() const;
    int missingNames() const;
};

// Scans each path: a folder is searched below it (hidden entries left out, each folder and
// file once even where links lead back to it); a file is read as it is. A symbolic link whose
// target lies outside the folder searched is skipped, its target never read, so that a
// collection cannot lead a scan, or a fill after it, to files elsewhere. A path that does not
// exist is listed as a failure.
ScanResult ScanCollection(const QStringList& paths, const ScanOptions& options);

// The character that XML 1.0 cannot carry and that stopped the reading of `bytes`, as a
// problem at its line; nothing when the bytes hold none.
std::optional<Problem> UnsafeCharacterProblem(const QByteArray& bytes);

} // namespace qet
