#pragma once

#include <QString>
#include <QStringList>

// The languages the interface is translated into, besides English, its source language.
QStringList InterfaceLanguages();

// The language of the interface: a non-empty `setting` ([interface] language= in wordloom.ini)
// wins, whatever it names; else the first of the system's `uiLanguages` (most preferred first,
// "de-CH" or "fr_FR" style) whose language is in `available`; else "en". The result is a bare
// lower-case language code such as "de".
QString ChooseInterfaceLanguage(
    const QString& setting, const QStringList& uiLanguages, const QStringList& available);

// Chooses from the settings file and QLocale::system().uiLanguages(), and installs on the
// application the program's translator and, when Qt ships one, Qt's own (standard buttons).
// English, or a language without a translation, installs nothing, so the English texts stay
// exactly as written. Call after the application object and before any window. Returns the
// chosen language.
QString InstallInterfaceLanguage(const QString& iniPath);

// Installs the translators for `language` in place of those installed before; false, with
// none installed (English), when the program has no translation into it.
bool InstallTranslators(const QString& language);
