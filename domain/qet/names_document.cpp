/*
 * Puts one file of names behind the general NamesDocument interface, so that callers can list,
 * check and save names without knowing the format. check and save both pass the caller's names
 * through merged, so what is checked is what would be written. The parsed file in file_ is the
 * shared state: every method works from it, and a successful save replaces it. QetNamesFiles at
 * the end hands out the functions that open such documents and split sort prefixes.
 */
#include "domain/qet/names_document.h"

#include "core/safe_write.h"
#include "domain/qet/name_checks.h"
#include "domain/qet/names_merge.h"
#include "domain/qet/names_save.h"
#include "domain/qet/sort_prefix.h"

#include <QFileInfo>
#include <QHash>

namespace {

class QetNamesDocument final : public NamesDocument {
public:
    QetNamesDocument(qet::NamesFile file, TermsSource terms)
        : file_(std::move(file))
        , terms_(std::move(terms))
    {
    }

    QString path() const override { return file_.path; }

    QList<FileName> names() const override
    {
        QList<FileName> out;
        QHash<QString, int> at;
        for (const qet::Name& name : file_.names) {
            // A repeated code keeps its first position but takes the last text: de "A", en "B", de
            // "C" gives de "C", en "B".
            if (at.contains(name.code)) {
                out[at.value(name.code)].text = name.text;
                continue;
            }
            at.insert(name.code, int(out.size()));
            out.append({ name.code, name.text });
        }
        return out;
    }

    SaveProblems check(const QList<FileName>& names, const QString& sourceCode,
        const QString& sourceText) const override
    {
        // The languages stay empty, so no missing ones are reported, and existing names that copy
        // the English one are not reported for it either.
        qet::CheckOptions options;
        options.sourceCode = sourceCode;
        options.sourceText = sourceText;
        options.sortPrefix = qet::FolderSortPrefix(file_.path);
        SaveProblems problems;
        if (terms_) {
            const Result<std::shared_ptr<const TermList>> terms = terms_();
            if (terms)
                options.terms = terms.value();
            else
                problems.warnings.append(
                    QStringLiteral("the names were not checked against the terms list: %1")
                        .arg(terms.failure().detail));
        }
        for (const qet::Problem& problem : qet::CheckNames(merged(names), options)) {
            if (problem.severity == qet::Severity::Notice)
                continue;
            QString line = problem.code.isEmpty() ? QString() : problem.code + QStringLiteral(": ");
            if (problem.line > 0)
                line += QStringLiteral("line %1: ").arg(problem.line);
            line += problem.detail;
            (problem.severity == qet::Severity::Refused ? problems.refusals : problems.warnings)
                .append(line);
        }
        // A file that cannot take the names in place is refused before anything is asked.
        if (problems.refusals.isEmpty()) {
            // A trial run of the first step of save: the bytes are built and dropped, and nothing
            // is written.
            if (const Result<QByteArray> bytes = qet::SavedBytes(file_, merged(names)); !bytes)
                problems.refusals.append(bytes.failure().detail);
        }
        return problems;
    }

    Result<void> save(const QList<FileName>& names) override
    {
        // The checks are not repeated here, so a caller runs check first. When building or writing
        // the bytes fails, file_ is left as it was.
        const Result<QByteArray> bytes = qet::SavedBytes(file_, merged(names));
        if (!bytes)
            return bytes.failure();
        if (const Result<void> written = WriteWholeFile(file_.path, bytes.value()); !written)
            return written;
        // Read back, so that a second save merges with what is there now.
        if (Result<qet::NamesFile> reread = qet::ParseNamesFile(bytes.value(), file_.path))
            file_ = std::move(reread).value();
        return {};
    }

private:
    // Texts that differ from the file's are edits; codes it lacks are filled.
    QList<qet::Name> merged(const QList<FileName>& names) const
    {
        // A name whose text equals the file's goes into neither list, and neither does a code the
        // caller leaves out, so both ask for no change.
        QList<qet::Name> filled;
        QList<qet::Name> edited;
        for (const FileName& name : names) {
            qet::Name entry;
            entry.code = name.code;
            entry.text = name.text;
            // CheckCopy and CheckSortPrefix test this flag; it is set for edits as well as for
            // added codes.
            entry.isNew = true;
            const qet::Name* existing = qet::FindName(file_.names, name.code);
            if (!existing)
                filled.append(entry);
            else if (existing->text != name.text)
                edited.append(entry);
        }
        return qet::MergeNames(file_.names, filled, edited);
    }

    qet::NamesFile file_;
    // May be empty, in which case check skips the terms.
    TermsSource terms_;
};

} // namespace

NamesFiles QetNamesFiles(TermsSource terms)
{
    NamesFiles files;
    // The lambda holds its own copy of `terms`, so it stays usable after this function returns,
    // and passes a copy to each document it opens.
    files.open = [terms](const QString& path) -> Result<std::unique_ptr<NamesDocument>> {
        Result<qet::NamesFile> read = qet::ReadNamesFile(path);
        if (!read)
            return read.failure();
        return std::unique_ptr<NamesDocument>(
            std::make_unique<QetNamesDocument>(std::move(read).value(), terms));
    };
    files.splitSortPrefix = [](const QString& source) {
        const qet::SortPrefixed split = qet::SplitSortPrefix(source);
        return SortPrefixSplit { split.prefix, split.rest };
    };
    return files;
}
