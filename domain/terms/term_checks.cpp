/*
 * Checks a translated name against the terms list: TermList::within finds the terms in the source
 * text, and UsesTerm decides whether the name holds the fixed name of each.
 */
#include "domain/terms/term_checks.h"

QList<TermMiss> TermsNotUsed(const TermList& terms, const QString& sourceCode,
    const QString& source, const QString& code, const QString& name)
{
    QList<TermMiss> missed;
    const QString text = name.trimmed();
    // A blank name is a missing translation, not a wrong one, so it yields no misses.
    if (text.isEmpty())
        return missed;
    for (const TermOccurrence& found : terms.within(sourceCode, source)) {
        const Term& term = terms.terms().at(found.term);
        QString fixed = term.name(code);
        // A keep term that gives only en "PLC" is thus looked for as "PLC" in a de name.
        if (fixed.isEmpty() && term.keep)
            fixed = term.name(sourceCode);
        // Without a fixed name in this language there is nothing to require.
        if (fixed.isEmpty() || UsesTerm(text, fixed))
            continue;
        missed.append({ code, text, source, source.mid(found.position, found.length), fixed });
    }
    return missed;
}

QString TermMissText(const TermMiss& miss)
{
    // The arg call with several texts fills all places in one pass, so a "%1" inside a name is not
    // taken for a place.
    return QStringLiteral("%1 \"%2\" for \"%3\" does not use \"%4\" for \"%5\"")
        .arg(miss.code, miss.name, miss.source, miss.termName, miss.termSource);
}
