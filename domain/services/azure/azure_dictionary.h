#pragma once

#include <QString>

class TermList;

// `text` with each term of `terms` that occurs in it (codes are QElectroTech's) marked for
// Azure's dynamic dictionary as its name in `targetCode`:
// <mstrans:dictionary translation="Schütz">Contactor</mstrans:dictionary>. A term marked keep
// stays itself where the target gives no name; a term without a name there is left as it is.
// The marked phrase and the translation are escaped as XML. The text itself when no term is
// marked.
QString AzureDictionaryMarkup(const TermList& terms, const QString& sourceCode,
    const QString& targetCode, const QString& text);

// Azure applies the dictionary only between English and another language.
bool AzureTakesDictionary(const QString& azureSource, const QString& azureTarget);
