/*
 * Holds the terms in file order and finds them by name, either as a whole text or inside a longer
 * one. add fills both m_terms and m_byName, whose indexes point into m_terms, so terms may only be
 * appended, never removed or reordered, unless the index is rebuilt. Whole-text lookups go through
 * TermKey, while within and UsesTerm search the text itself, ignoring case but not differences in
 * inner spaces.
 */
#include "domain/terms/term_list.h"

#include "domain/settings/keep_list.h"

#include <algorithm>

QString TermKey(const QString& text) { return text.simplified().toLower(); }

QString TermList::add(Term term)
{
    // The place the term will have once it is appended at the end; nothing may be added to m_terms
    // before that.
    const int index = int(m_terms.size());
    QString warning;
    for (auto it = term.names.begin(); it != term.names.end(); ++it) {
        it.value() = it.value().trimmed();
        // A blank name stays in the term but is not indexed, so exact never matches a blank text.
        if (it.value().isEmpty())
            continue;
        auto& names = m_byName[it.key()];
        const QString key = TermKey(it.value());
        const auto known = names.constFind(key);
        if (known == names.constEnd()) {
            names.insert(key, index);
            continue;
        }
        // The same name twice is a clash only where the two terms differ somewhere else.
        const Term& earlier = m_terms.at(known.value());
        // Only the first clash makes the warning, but the loop goes on, because the remaining
        // names still have to be indexed.
        if (earlier.names != term.names && warning.isEmpty()) {
            QString other;
            for (auto o = term.names.constBegin(); o != term.names.constEnd(); ++o) {
                if (o.key() != it.key() && earlier.names.value(o.key()) != o.value()) {
                    other = QStringLiteral("%1 \"%2\", there \"%3\"")
                                .arg(o.key(), o.value(), earlier.names.value(o.key()));
                    break;
                }
            }
            warning = QStringLiteral("line %1: %2 \"%3\" is also given at line %4%5")
                          .arg(term.line)
                          .arg(it.key(), it.value())
                          .arg(earlier.line)
                          .arg(other.isEmpty() ? QString() : QStringLiteral(" with ") + other);
        }
    }
    m_terms.append(std::move(term));
    return warning;
}

int TermList::exact(const QString& code, const QString& text) const
{
    const auto names = m_byName.constFind(code);
    if (names == m_byName.constEnd())
        return -1;
    return names->value(TermKey(text), -1);
}

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber(); }

bool StartsWord(const QString& text, int position)
{
    return position == 0 || !IsWordChar(text.at(position - 1));
}

bool EndsWord(const QString& text, int end)
{
    return end >= text.size() || !IsWordChar(text.at(end));
}

} // namespace

// Collects every whole-word hit of every term, then keeps hits greedily from the longest down, so
// a shorter one survives only where no longer one lies.
QList<TermOccurrence> TermList::within(const QString& code, const QString& text) const
{
    QList<TermOccurrence> found;
    for (int i = 0; i < m_terms.size(); ++i) {
        const QString name = m_terms.at(i).names.value(code);
        if (name.isEmpty())
            continue;
        for (int from = 0;;) {
            const int at = text.indexOf(name, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            if (StartsWord(text, at) && EndsWord(text, at + int(name.size())))
                found.append({ i, at, int(name.size()) });
            // Moves on by one character, not by the name's length, so a hit that fails the word
            // test cannot hide one that overlaps it.
            from = at + 1;
        }
    }
    // Longest first, so that "Normally open contact" wins over "contact" where both match.
    std::stable_sort(found.begin(), found.end(),
        [](const auto& a, const auto& b) { return a.length > b.length; });
    QList<TermOccurrence> kept;
    for (const auto& occurrence : found) {
        // Ranges are half open. In "Normally open contact" the whole phrase covers 0 to 21 and
        // "contact" starts at 14, so the shorter one is dropped; hits that merely touch do not
        // overlap.
        const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](const auto& k) {
            return occurrence.position < k.position + k.length
                && k.position < occurrence.position + occurrence.length;
        });
        // Each term is given once. Its hits were found from left to right and the stable sort kept
        // that order, so the first that does not overlap is the one kept.
        const bool again = std::any_of(
            kept.begin(), kept.end(), [&](const auto& k) { return k.term == occurrence.term; });
        if (!overlaps && !again)
            kept.append(occurrence);
    }
    std::sort(kept.begin(), kept.end(),
        [](const auto& a, const auto& b) { return a.position < b.position; });
    return kept;
}

QSet<QString> TermList::keepKeys() const
{
    QSet<QString> keys;
    for (const Term& term : m_terms) {
        if (!term.keep)
            continue;
        for (const QString& name : term.names)
            if (!name.isEmpty())
                keys.insert(KeepKey(name));
    }
    return keys;
}

bool UsesTerm(const QString& name, const QString& termName)
{
    const QString wanted = termName.trimmed();
    // An empty term name asks for nothing, so it counts as used.
    if (wanted.isEmpty())
        return true;
    for (int from = 0;;) {
        const int at = name.indexOf(wanted, from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        // A hit inside a word does not settle it: in "Schaltschütz, Schütz" the hit at 6 follows a
        // letter, so the search goes on and accepts the one at 14.
        if (StartsWord(name, at))
            return true;
        from = at + 1;
    }
}
