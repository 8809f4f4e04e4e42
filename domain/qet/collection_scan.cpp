/*
 * Finds the name files under the given paths, reads and checks each one, and sorts the wanted
 * languages into those it names and those it lacks. Control runs in two stages: a single-threaded
 * walk fills the lists of found, failed and skipped paths, then a pool of threads reads the found
 * files. The walk must end before the reading starts, since its list fixes the size of the shared
 * result vector and the index each thread claims. A file or folder that fails becomes an entry
 * with a failure instead of ending the scan. The results are sorted by path at the end, so thread
 * timing does not show in their order.
 */
#include "domain/qet/collection_scan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

namespace {

using qet::FileKind;
using qet::ScannedFile;

const QString kDirectoryFile = QStringLiteral("qet_directory");
const QString kElementSuffix = QStringLiteral(".elmt");

struct Found {
    QString path;
    FileKind kind = FileKind::Directory;
};

// A failed path takes the same type as a read one, so the caller finds both in one list and tells
// them apart by `failure`.
ScannedFile Unreadable(const QString& path, Failure failure)
{
    ScannedFile file;
    file.path = path;
    file.failure = std::move(failure);
    return file;
}

// Collects files without reading them. One walker serves all the given paths, so its two sets of
// canonical paths keep a folder or file from being taken twice when the paths overlap; it stays
// under the path by which it was first met. The lists are references and must outlive it.
class Walker {
public:
    Walker(bool elements, QList<Found>& found, QList<ScannedFile>& failed,
        QList<qet::ScanSkip>& skipped)
        : elements_(elements)
        , found_(found)
        , failed_(failed)
        , skipped_(skipped)
    {
    }

    // A file named on its own; its root element tells its kind once it is read.
    void addFile(const QString& path, const QFileInfo& info)
    {
        // The canonical path is the key, so a link and its target count as one file. The elements
        // option is not consulted here: a file named outright is taken either way.
        const QString canonical = info.canonicalFilePath();
        if (seenFiles_.contains(canonical))
            return;
        seenFiles_.insert(canonical);
        found_.append({ path,
            info.fileName().endsWith(kElementSuffix) ? FileKind::Element : FileKind::Directory });
    }

    // A folder given: all that is found below it must resolve to a place inside it.
    void walkTree(const QString& path)
    {
        // Replaced for each folder given, while the seen sets carry over to the next one.
        root_ = QFileInfo(path).canonicalFilePath();
        walk(path, root_);
    }

private:
    bool inside(const QString& canonical) const
    {
        if (canonical.isEmpty()) // not resolved: never followed
            return false;
        // The slash keeps siblings apart: with the root /a/b, the folder /a/bc starts with the
        // same letters but not with /a/b/. A root that already ends in a slash, such as /, gets no
        // second one.
        return canonical == root_
            || canonical.startsWith(root_.endsWith(u'/') ? root_ : root_ + u'/');
    }

    void skipOutside(const QString& path)
    {
        skipped_.append(
            { path, QCoreApplication::translate("QetText", "symbolic link outside the folder") });
    }

    // `path` is what the user sees in results and messages; `canonical` is the resolved place,
    // used for the seen sets and the inside test. The two differ below a link, so both are passed
    // down.
    void walk(const QString& path, const QString& canonical)
    {
        // A link back up the tree, or a second way into a folder already searched.
        if (seenFolders_.contains(canonical))
            return;
        seenFolders_.insert(canonical);
        const QFileInfo info(path);
        // Listing a folder needs the read permission and reaching its entries needs the execute
        // one. Without this test the folder would look empty and its files would be absent with no
        // word about it.
        if (!info.isReadable() || !info.isExecutable()) {
            failed_.append(Unreadable(path,
                Failure::of(Failure::Kind::Unreadable,
                    QCoreApplication::translate(
                        "QetText", "%1: the folder cannot be searched: permission denied")
                        .arg(path))));
            return;
        }
        const QDir dir(path);
        // The System filter makes the list include links whose target is gone, which are reported
        // below. Hidden entries are not listed, as their filter is not set.
        const QFileInfoList entries
            = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            const QString child = path.endsWith(u'/') ? path + name : path + u'/' + name;
            if (entry.isDir()) {
                // A link of either kind (a junction too) is resolved to see where it leads; a
                // plain folder is inside its parent, and resolving each one would walk every
                // component of its path again.
                const QString target = entry.isSymLink() || entry.isJunction()
                    ? entry.canonicalFilePath()
                    : canonical + u'/' + name;
                if (inside(target))
                    walk(child, target);
                else
                    skipOutside(child);
            } else if (name == kDirectoryFile || (elements_ && name.endsWith(kElementSuffix))) {
                // Tested before the place is resolved: a dead link has an empty canonical path, so
                // `inside` would reject it and it would be reported as leading outside the folder.
                if (entry.isSymLink() && !entry.exists()) {
                    failed_.append(Unreadable(child,
                        Failure::of(Failure::Kind::Missing,
                            QCoreApplication::translate(
                                "QetText", "%1: the link leads nowhere (%2)")
                                .arg(child, entry.symLinkTarget()))));
                    continue;
                }
                // Files in a folder searched once are unique; only links need their target.
                const QString target
                    = entry.isSymLink() ? entry.canonicalFilePath() : canonical + u'/' + name;
                if (!inside(target)) {
                    skipOutside(child);
                } else if (!seenFiles_.contains(target)) {
                    // The set also holds files that were named on their own, so one given both
                    // ways is read once.
                    seenFiles_.insert(target);
                    found_.append({ child,
                        name == kDirectoryFile ? FileKind::Directory : FileKind::Element });
                }
            }
        }
    }

    bool elements_;
    QList<Found>& found_;
    QList<ScannedFile>& failed_;
    QList<qet::ScanSkip>& skipped_;
    QString root_; // canonical path of the folder being searched
    QSet<QString> seenFolders_;
    QSet<QString> seenFiles_;
};

// The line, counted from 1, of the character at `at`. LF, CR and CR LF each end one line: in a CR
// LF pair the CR is passed over and the LF counts. A break at `at` itself is not counted.
int LineAt(const QString& text, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n')))
            ++line;
    }
    return line;
}

// The Char ranges of XML 1.0: tab, LF and CR are the only control characters below 0x20, and
// surrogates, 0xFFFE and 0xFFFF are left out.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// At least four digits, more when needed: 0x1 gives U+0001 and 0x1F600 gives U+1F600.
QString CodePoint(char32_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// Every file of the paths, to the walker; a path that does not exist, to `failed`.
void FindFiles(const QStringList& paths, Walker& walker, QList<ScannedFile>& failed)
{
    for (const QString& given : paths) {
        // One trailing slash is dropped so that messages and child paths read alike; a lone / is
        // kept, as it would become empty.
        const QString path = given.size() > 1 && given.endsWith(u'/') ? given.chopped(1) : given;
        const QFileInfo info(path);
        if (info.isDir())
            walker.walkTree(path);
        else if (info.exists())
            walker.addFile(path, info);
        else
            failed.append(Unreadable(path,
                Failure::of(Failure::Kind::Missing,
                    QCoreApplication::translate("QetText", "%1: no such file or folder")
                        .arg(path))));
    }
}

// Keeps the first of each code, in order. A code given twice would otherwise stand twice in a
// file's missing list and be counted twice by missingNames().
QStringList Distinct(const QStringList& codes)
{
    QStringList distinct;
    for (const QString& code : codes) {
        if (!distinct.contains(code))
            distinct.append(code);
    }
    return distinct;
}

// Invalid XML: a character that XML 1.0 cannot carry, when it is why, is the file's problem.
void NoteUnsafeCharacter(ScannedFile& file)
{
    QFile bytes(file.path);
    if (bytes.open(QIODevice::ReadOnly)) {
        if (const std::optional<qet::Problem> unsafe = qet::UnsafeCharacterProblem(bytes.readAll()))
            file.problems.append(*unsafe);
    }
}

// The names read, their problems, and which of the wanted languages they name.
void CheckScannedNames(
    ScannedFile& file, const qet::ScanOptions& options, const QStringList& wanted)
{
    qet::CheckOptions check;
    check.languages = wanted;
    check.existingEqualsEnglish = options.existingEqualsEnglish;
    check.keep = options.keep;
    check.blockLine = file.blockLine > 0 ? file.blockLine : 1;
    check.qet = options.qet;
    check.terms = options.terms;
    // The check comes before the renames, so the problems describe the codes as they stand in the
    // file.
    file.problems = qet::CheckNames(file.names, check);
    if (options.renameKnownCodes) {
        file.renames = qet::PlanCodeRenames(file.names);
        // From here on the names carry their new codes, so a language that a planned rename
        // supplies is judged by its new code below and need not be missing.
        file.names = qet::RenamedNames(file.names, file.renames);
    }
    QSet<QString> codes;
    for (const qet::Name& name : file.names)
        codes.insert(name.code);
    // Each wanted code goes to exactly one of the two lists, in the order of `wanted`.
    for (const QString& code : wanted)
        (qet::CoversLanguage(codes, code, options.qet) ? file.present : file.missing).append(code);
}

void ReadScannedFile(ScannedFile& file, const qet::ScanOptions& options, const QStringList& wanted)
{
    const Result<qet::NamesFile> names = qet::ReadNamesFile(file.path, qet::ReadScope::NamesOnly);
    if (!names.ok()) {
        file.failure = names.failure();
        if (names.failure().kind == Failure::Kind::Invalid)
            NoteUnsafeCharacter(file);
        return;
    }
    // The kind read from the content replaces the walker's guess from the file name; a file that
    // failed above keeps the guess.
    file.kind = names.value().kind;
    file.names = names.value().names;
    file.blockLine = names.value().block ? names.value().block->line : 0;
    CheckScannedNames(file, options, wanted);
}

// Reading is most of the time; small scans stay on this thread.
int ReadingThreads(const qet::ScanOptions& options, int total)
{
    const int ideal
        = options.threads > 0 ? options.threads : std::min(8, QThread::idealThreadCount());
    // One thread for each 64 files, at least one, and this bounds a requested count too: 200 files
    // with 16 threads asked for give 3, and fewer than 128 files give 1.
    return std::max(1, std::min(ideal, total / 64));
}

struct ReadFiles {
    std::vector<ScannedFile> files; // a file not reached keeps no path
    int done = 0;
};

// The files found, read by as many threads as suit them.
ReadFiles ReadAll(
    const QList<Found>& found, const qet::ScanOptions& options, const QStringList& wanted)
{
    const int total = int(found.size());
    // Shared by the workers: read only, or one element each.
    std::vector<ScannedFile> read(total);
    std::atomic_int next { 0 };
    std::atomic_int done { 0 };
    // Cancelling is looked at between files, so a file already begun is finished.
    const auto cancelled = [&] { return options.cancel && options.cancel->load(); };
    const auto work = [&](bool reports) {
        // The cancel test comes before the claim: an index once taken is always read, so no
        // claimed file is left without its path. Each fetch_add gives its index to one thread,
        // which is why the elements of `read` need no lock.
        for (int i; !cancelled() && (i = next.fetch_add(1)) < total;) {
            ScannedFile& file = read[i];
            file.path = found.at(i).path;
            file.kind = found.at(i).kind;
            ReadScannedFile(file, options, wanted);
            const int now = done.fetch_add(1) + 1;
            if (reports && options.progress)
                options.progress(now, total);
        }
    };
    const int threads = ReadingThreads(options, total);
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work, false);
    // The calling thread does a share of the work and is the only one that reports, so the
    // progress callback never runs on a worker.
    work(true);
    for (std::thread& worker : workers)
        worker.join();
    // The workers may finish files after this thread's last report; once they are joined, this
    // gives the final count.
    if (options.progress)
        options.progress(done.load(), total);
    return { std::move(read), done.load() };
}

} // namespace

namespace qet {

int ScanResult::unreadable() const
{
    return int(std::count_if(
        files.begin(), files.end(), [](const ScannedFile& file) { return file.failure; }));
}

int ScanResult::missingNames() const
{
    int count = 0;
    for (const ScannedFile& file : files)
        count += int(file.missing.size());
    return count;
}

// The first character or numeric reference that XML 1.0 forbids, with its line. Bytes that are not
// valid UTF-8 give no answer, since their characters cannot be told.
std::optional<Problem> UnsafeCharacterProblem(const QByteArray& bytes)
{
    // Stateless: bytes that end inside a sequence are an error, not a sequence to go on.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        } else if (c == u'&' && i + 2 < text.size() && text.at(i + 1) == u'#') {
            // A character reference: &#NN; or &#xHH;
            const qsizetype end = text.indexOf(u';', i);
            // Needs at least one character between &# and the semicolon. The length bound leaves
            // room for eight hex or nine decimal digits, which fit a uint, and keeps a distant
            // semicolon from being taken as the end. For &#x1; the digits are "1", so the value is
            // U+0001 and is refused.
            if (end > i + 2 && end - i < 12) {
                const bool hex = text.at(i + 2) == u'x';
                bool ok = false;
                const uint value = QStringView(text)
                                       .mid(i + (hex ? 3 : 2), end - i - (hex ? 3 : 2))
                                       .toUInt(&ok, hex ? 16 : 10);
                if (ok && !IsXmlChar(value))
                    return Problem { ProblemKind::NotXmlSafe, Severity::Refused, QString(),
                        LineAt(text, i),
                        QCoreApplication::translate("QetText",
                            "the reference %1 stands for %2, which XML 1.0 cannot "
                            "carry; QElectroTech cannot read the file")
                            .arg(text.mid(i, end - i + 1), CodePoint(value)) };
            }
        }
        if (!IsXmlChar(c))
            return Problem { ProblemKind::NotXmlSafe, Severity::Refused, QString(), LineAt(text, i),
                QCoreApplication::translate("QetText",
                    "the file holds %1, which XML 1.0 cannot carry; QElectroTech "
                    "cannot read the file")
                    .arg(CodePoint(c)) };
        // Steps over the low half of a surrogate pair, which on its own would fail IsXmlChar.
        i += length - 1;
    }
    return std::nullopt;
}

ScanResult ScanCollection(const QStringList& paths, const ScanOptions& options)
{
    ScanResult result;
    QList<Found> found;
    QList<ScannedFile> failed;
    Walker walker(options.elements, found, failed, result.skipped);
    FindFiles(paths, walker, failed);

    ReadFiles read = ReadAll(found, options, Distinct(options.languages));
    // A cancel that arrives after the last file was read does not count: the result is complete.
    result.cancelled = options.cancel && options.cancel->load() && read.done < int(found.size());
    for (ScannedFile& file : read.files) {
        // Files not reached before a cancel have no path and are dropped, so they are not taken
        // for files that lack nothing.
        if (!file.path.isEmpty())
            result.files.append(std::move(file));
    }
    result.files += failed;
    std::sort(result.files.begin(), result.files.end(),
        [](const ScannedFile& a, const ScannedFile& b) { return a.path < b.path; });
    std::sort(result.skipped.begin(), result.skipped.end(),
        [](const ScanSkip& a, const ScanSkip& b) { return a.path < b.path; });
    return result;
}

} // namespace qet
