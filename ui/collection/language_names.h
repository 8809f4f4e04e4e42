#pragma once

#include "domain/languages/language_list.h"

#include <QString>

// The name of the language `code` in the interface's language: the list's English name as the
// interface translates it, or the name Qt knows for the code; the code itself when neither has
// one.
QString ShownLanguageName(const QString& code, const LanguageList& languages);

// "code  name", as the Collection page lists a language.
QString ShownLanguage(const QString& code, const LanguageList& languages);
