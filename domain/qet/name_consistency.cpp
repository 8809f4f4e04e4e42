/*
 * Finds source texts that a collection renders in more than one way and proposes one form for
 * each. NameUses flattens a scan into one use per file and language, FindInconsistencies groups
 * those uses by source text and language and ranks the forms, and UnifyProposals turns the forms
 * not chosen into proposals. Nothing is written here. Path order is set before grouping, because
 * ties between forms are settled by it.
 */
#include "domain/qet/name_consistency.h"

#include "domain/qet/names_merge.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace qet {

QList<Inconsistency> FindInconsistencies(QList<NameUse> uses)
{
    std::stable_sort(uses.begin(), uses.end(),
        [](const NameUse& a, const NameUse& b) { return a.path < b.path; });
    QMap<QPair<QString, QString>, QList<NameForm>> byTerm;
    for (const NameUse& use : std::as_const(uses)) {
        // The map's key order yields the result sorted by source text, then language. Forms are
        // compared exactly, so "Motor" and "motor" are two forms.
        QList<NameForm>& forms = byTerm[{ use.source, use.lang }];
        auto form = std::find_if(forms.begin(), forms.end(),
            [&](const NameForm& candidate) { return candidate.text == use.text; });
        if (form == forms.end()) {
            forms.append({ use.text, {}, {} });
            // Appending may move the list's storage, so the iterator is taken afresh before it is
            // used.
            form = forms.end() - 1;
        }
        form->paths.append(use.path);
        form->lines.append(use.line);
    }
    QList<Inconsistency> found;
    for (auto term = byTerm.cbegin(); term != byTerm.cend(); ++term) {
        if (term.value().size() < 2)
            continue;
        // With one file saying "Antrieb" and three saying "Motor", "Motor" moves to the front and
        // becomes the majority.
        QList<NameForm> forms = term.value();
        // Forms are in the order of their first file, so a stable sort by count breaks ties so.
        std::stable_sort(forms.begin(), forms.end(),
            [](const NameForm& a, const NameForm& b) { return a.paths.size() > b.paths.size(); });
        found.append({ term.key().first, term.key().second, forms });
    }
    return found;
}

QList<NameUse> NameUses(const ScanResult& scan, const QString& from, const QStringList& langs)
{
    QList<NameUse> uses;
    for (const ScannedFile& file : scan.files) {
        const Name* source = FindName(file.names, from);
        const QString sourceText = source ? source->text.trimmed() : QString();
        if (file.failure || sourceText.isEmpty())
            continue;
        QSet<QString> seen;
        for (const Name& name : file.names) {
            if (name.code == from || (!langs.isEmpty() && !langs.contains(name.code))
                || seen.contains(name.code))
                continue;
            // Marked before the text is looked at, so a code given twice yields one use at most,
            // and none when the name in use is blank.
            seen.insert(name.code);
            // With the code twice, the later one is the name QElectroTech shows.
            const Name* used = FindName(file.names, name.code);
            const QString text = used->text.trimmed();
            if (!text.isEmpty())
                uses.append({ file.path, sourceText, name.code, text, used->line });
        }
    }
    return uses;
}

QList<Proposal> UnifyProposals(const Inconsistency& term, qsizetype form)
{
    QList<Proposal> proposals;
    // `form` must be a valid index into the forms; at() does not tolerate one out of range.
    const NameForm& target = term.forms.at(form);
    for (const NameForm& other : term.forms) {
        if (other.text == target.text)
            continue;
        for (const QString& path : other.paths) {
            Proposal proposal { path, term.lang, term.source, target.text, ProposalOrigin::Unified,
                QString(), true };
            proposal.replaces = other.text;
            proposals.append(proposal);
        }
    }
    // Each form's paths are already in order, but joined form after form they are not.
    std::sort(proposals.begin(), proposals.end(),
        [](const Proposal& a, const Proposal& b) { return a.path < b.path; });
    return proposals;
}

QList<Proposal> UnifyProposals(const QList<Inconsistency>& inconsistencies)
{
    QList<Proposal> proposals;
    // Form 0 is the majority, thanks to the ranking in FindInconsistencies.
    for (const Inconsistency& term : inconsistencies)
        proposals += UnifyProposals(term, 0);
    std::stable_sort(proposals.begin(), proposals.end(), [](const Proposal& a, const Proposal& b) {
        return a.path != b.path ? a.path < b.path : a.lang < b.lang;
    });
    return proposals;
}

} // namespace qet
