#include "domain/terms/terms_from_collection.h"

#include "domain/memory/memory_opening.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/names_merge.h"
#include "domain/qet/sort_prefix.h"
#include "domain/terms/term_list.h"

#include <QFileInfo>
#include <QSet>
#include <QVector>
#include <algorithm>

namespace {

// The forms of one text in one language, in order of first use.
struct Tally {
    QStringList texts;
    QList<int> counts;

    void add(const QString& text)
    {
        const qsizetype at = texts.indexOf(text);
        if (at < 0) {
            texts.append(text);
            counts.append(1);
        } else {
            ++counts[at];
        }
    }

    // The majority first, then by count; of those as frequent, the first used first.
    QList<NameCount> ranked() const
    {
        QList<NameCount> forms;
        for (qsizetype i = 0; i < texts.size(); ++i)
            forms.append({ texts.at(i), counts.at(i) });
        std::stable_sort(forms.begin(), forms.end(),
            [](const NameCount& a, const NameCount& b) { return a.files > b.files; });
        return forms;
    }
};

// A source text, as the files of the scan give it.
struct Group {
    Tally sources;
    int files = 0;
    QStringList codes; // in order of first use
    QHash<QString, Tally> names;
};

// A name some file gives a source text, before the memory has been asked about it.
struct Candidate {
    QString key; // of the group
    QString code;
    QString text; // as it goes into the list
};

int WordCount(const QString& key) { return int(key.split(u' ', Qt::SkipEmptyParts).size()); }

// A name in the files of a prefixed folder may carry the prefix; in a terms list it is noise.
QString WithoutSortPrefix(const QString& text, const QString& prefix)
{
    if (prefix.isEmpty() || !qet::BeginsWithSortPrefix(text, prefix))
        return text;
    const qet::SortPrefixed split = qet::SplitSortPrefix(text);
    return split.prefix.isEmpty() ? text : split.rest;
}

} // namespace

QString CollectedTerm::name(const QString& code) const
{
    const auto found = forms.constFind(code);
    return found == forms.cend() || found->isEmpty() ? QString() : found->first().text;
}

bool CollectedTerm::conflicts() const
{
    return std::any_of(forms.cbegin(), forms.cend(),
        [](const QList<NameCount>& counts) { return counts.size() > 1; });
}

CollectedTerms CollectTerms(
    const qet::ScanResult& scan, const TermsOptions& options, TranslationMemory* memory)
{
    const QString& from = options.from;
    QHash<QString, Group> groups;
    QStringList order; // the groups' keys in path order of their first file
    QList<Candidate> candidates;
    QVector<MemoryName> asked;
    for (const qet::ScannedFile& file : scan.files) {
        const qet::Name* source = file.failure ? nullptr : qet::FindName(file.names, from);
        const QString text = source ? source->text.trimmed() : QString();
        if (text.isEmpty())
            continue;
        const qet::SortPrefixed split = qet::SplitSortPrefix(text);
        const QString key = TermKey(split.rest);
        const int words = WordCount(key);
        if (words == 0 || words > options.maxWords)
            continue;
        if (!groups.contains(key))
            order.append(key);
        Group& group = groups[key];
        ++group.files;
        group.sources.add(split.rest);
        const QString prefix
            = split.prefix.isEmpty() ? qet::FolderSortPrefix(file.path) : split.prefix;
        QSet<QString> seen;
        for (const qet::Name& name : file.names) {
            if (name.code == from || seen.contains(name.code))
                continue;
            seen.insert(name.code);
            // With the code twice, the later one is the name QElectroTech shows.
            const QString written = qet::CleanNewName(qet::FindName(file.names, name.code)->text);
            if (written.isEmpty())
                continue;
            candidates.append({ key, name.code, WithoutSortPrefix(written, prefix) });
            // A fill stores its answers under the text it sends: the source without its prefix.
            asked.append({ from, split.rest, name.code, written });
        }
    }

    const QVector<bool> machine
        = memory ? memory->heldAsServiceAnswers(asked) : QVector<bool>(asked.size(), false);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (i < machine.size() && machine.at(i))
            continue;
        const Candidate& candidate = candidates.at(i);
        Group& group = groups[candidate.key];
        if (!group.names.contains(candidate.code))
            group.codes.append(candidate.code);
        group.names[candidate.code].add(candidate.text);
    }

    CollectedTerms collected;
    collected.from = from;
    QSet<QString> codes;
    for (const QString& key : std::as_const(order)) {
        const Group& group = groups.value(key);
        if (group.files < options.minFiles || group.names.isEmpty())
            continue;
        CollectedTerm term;
        term.source = group.sources.ranked().first().text;
        term.files = group.files;
        for (const QString& code : group.codes) {
            term.forms.insert(code, group.names.value(code).ranked());
            codes.insert(code);
        }
        collected.terms.append(std::move(term));
    }
    std::stable_sort(collected.terms.begin(), collected.terms.end(),
        [](const CollectedTerm& a, const CollectedTerm& b) {
            const int folded = a.source.compare(b.source, Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : a.source < b.source;
        });
    QStringList others(codes.begin(), codes.end());
    std::sort(others.begin(), others.end());
    collected.codes = QStringList { from } + others;
    return collected;
}

TermsRun CollectFolderTerms(const TermsRequest& request, const qet::FillControl& control)
{
    TermsRun run;
    qet::ScanOptions options;
    options.elements = request.elements;
    options.renameKnownCodes = true;
    options.cancel = control.cancel;
    options.progress = [&control](int done, int total) {
        if (control.progress)
            control.progress({ qet::FillProgress::Phase::Scan, done, total });
    };
    run.scan = qet::ScanCollection({ request.folder }, options);
    if (run.scan.cancelled || (control.cancel && control.cancel->load())) {
        run.scan.cancelled = true;
        return run;
    }
    TranslationMemory memory;
    TranslationMemory* remember = nullptr;
    if (!request.memoryPath.isEmpty() && QFileInfo::exists(request.memoryPath)) {
        const MemoryOpening opening = OpenMemory(memory, request.memoryPath);
        remember = opening.opened ? &memory : nullptr;
        if (!opening.opened)
            run.warnings.append(QStringLiteral("the memory cannot be used, so a fill's names "
                                               "count as a person's: ")
                + opening.opened.failure().detail);
        run.warnings += opening.warnings;
    }
    run.terms = CollectTerms(run.scan, request.options, remember);
    return run;
}
