#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One entry of a terms list: the fixed name of a term in each language that gives one.
struct Term {
    QHash<QString, QString> names; // QElectroTech code -> name, trimmed
    bool keep = false; // the same text in every language: never sent, never written as a copy
    int line = 0; // where the file gives it, for messages; 0 when made in memory

    QString name(const QString& code) const { return names.value(code); }
};

// A term found inside a longer text: where, and which.
struct TermOccurrence {
    int term = -1; // index into TermList::terms()
    int position = 0; // in the text searched
    int length = 0;
};

// The terms of a terms file, in the file's order, with lookups by a language's name.
class TermList {
public:
    // Adds a term. A term whose name in some language is already another term's name in that
    // language is still added; the first one wins the lookups, and the clash is returned as a
    // warning text ("line 7: de "Schütz" is also given at line 3 as "Schaltschütz"") or empty.
    QString add(Term term);

    const QList<Term>& terms() const { return m_terms; }
    bool isEmpty() const { return m_terms.isEmpty(); }
    int size() const { return int(m_terms.size()); }

    // The term whose name in `code` equals `text`, trimmed and ignoring case; -1 when none.
    int exact(const QString& code, const QString& text) const;

    // The terms whose name in `code` occurs in `text` as whole words (ignoring case), longest
    // first where two overlap, in the text's order; an exact match is one of them.
    QList<TermOccurrence> within(const QString& code, const QString& text) const;

    // The keep terms' texts in every language they give, as KeepKey gives them (trimmed, lower
    // case), to join the keep list.
    QSet<QString> keepKeys() const;

private:
    QList<Term> m_terms;
    QHash<QString, QHash<QString, int>> m_byName; // code -> lower-case name -> term index
};

// Whether `name` uses `termName`: it occurs in `name`, ignoring case, starting at the start of
// a word, so that compounds and endings that begin with the term count ("Schützspule" uses
// "Schütz") while a word that merely ends with it does not ("Schaltschütz").
bool UsesTerm(const QString& name, const QString& termName);

// The key a term name is compared by: trimmed, simplified inner spaces, lower case.
QString TermKey(const QString& text);
