/*
 * Rewrites a text for Azure's dynamic dictionary by copying it piece by piece and wrapping the
 * phrases that have a translation, and tells for which language pairs the dictionary applies.
 */
#include "domain/services/azure/azure_dictionary.h"

#include "domain/terms/term_list.h"

namespace {

// & < > and ", as an attribute in double quotes and the text between tags need.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

bool IsEnglish(const QString& azureCode)
{
    return azureCode.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0
        || azureCode.startsWith(QLatin1String("en-"), Qt::CaseInsensitive);
}

} // namespace

QString AzureDictionaryMarkup(const TermList& terms, const QString& sourceCode,
    const QString& targetCode, const QString& text)
{
    QString marked;
    // End of the last marked phrase. The copying needs occurrences in ascending order without
    // overlap: in "Main contactor K1" a phrase at 5 of length 9 first copies "Main ", then moves
    // this to 14, and " K1" follows after the loop.
    int done = 0;
    for (const TermOccurrence& occurrence : terms.within(sourceCode, text)) {
        const Term& term = terms.terms().at(occurrence.term);
        const QString phrase = text.mid(occurrence.position, occurrence.length);
        QString translation = term.name(targetCode);
        if (translation.isEmpty() && term.keep)
            translation = phrase;
        // done stays where it is, so the phrase is copied later as plain text.
        if (translation.isEmpty())
            continue;
        marked += text.mid(done, occurrence.position - done);
        marked += QStringLiteral("<mstrans:dictionary translation=\"%1\">%2</mstrans:dictionary>")
                      .arg(Escaped(translation), Escaped(phrase));
        done = occurrence.position + occurrence.length;
    }
    if (done == 0)
        return text;
    return marked + text.mid(done);
}

bool AzureTakesDictionary(const QString& azureSource, const QString& azureTarget)
{
    // True for "en" to "de", false for "de" to "fr" and for "en" to "en-GB".
    return IsEnglish(azureSource) != IsEnglish(azureTarget);
}
