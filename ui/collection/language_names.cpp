/*
 * Turns a language code into the text the interface shows for it. The English name comes from the
 * given list or, failing that, from Qt's locale data, and then serves as the key under which the
 * translation is fetched. An empty English name means that neither source knows the code, and the
 * code is then shown as it is.
 */
#include "ui/collection/language_names.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The English names of the shipped list and of the codes a collection renames to, so that the
// interface's translations hold them.
[[maybe_unused]] const char* const kNames[] = {
    QT_TRANSLATE_NOOP("LanguageNames", "Arabic"),
    QT_TRANSLATE_NOOP("LanguageNames", "Catalan"),
    QT_TRANSLATE_NOOP("LanguageNames", "Chinese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Croatian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Czech"),
    QT_TRANSLATE_NOOP("LanguageNames", "Danish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Dutch"),
    QT_TRANSLATE_NOOP("LanguageNames", "English"),
    QT_TRANSLATE_NOOP("LanguageNames", "Finnish"),
    QT_TRANSLATE_NOOP("LanguageNames", "French"),
    QT_TRANSLATE_NOOP("LanguageNames", "German"),
    QT_TRANSLATE_NOOP("LanguageNames", "Greek"),
    QT_TRANSLATE_NOOP("LanguageNames", "Hungarian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Italian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Japanese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Korean"),
    QT_TRANSLATE_NOOP("LanguageNames", "Mongolian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Norwegian Bokmål"),
    QT_TRANSLATE_NOOP("LanguageNames", "Polish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Portuguese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Portuguese (Brazil)"),
    QT_TRANSLATE_NOOP("LanguageNames", "Romanian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Russian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Serbian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Slovak"),
    QT_TRANSLATE_NOOP("LanguageNames", "Slovenian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Spanish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Swedish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Turkish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Ukrainian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Dutch (Belgium)"),
    QT_TRANSLATE_NOOP("LanguageNames", "Norwegian"),
};

QString EnglishName(const QString& code, const LanguageList& languages)
{
    // The list goes first, so its wording wins over Qt's. An entry with an empty name does not end
    // the search; the code can still get Qt's name below.
    for (const Language& record : languages) {
        if (record.code == code && !record.englishName.isEmpty())
            return record.englishName;
    }
    // A regional form such as "pt_BR" is named by its language.
    const QLocale::Language language = QLocale::codeToLanguage(code.section(u'_', 0, 0));
    // AnyLanguage is what codeToLanguage gives for a code it does not know, and C is the locale of
    // no language; neither has a name worth showing.
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    // If the list has no name for "pt_BR", the lookup is made with "pt" and gives "Portuguese",
    // without the region.
    return QLocale::languageToString(language);
}

} // namespace

QString ShownLanguageName(const QString& code, const LanguageList& languages)
{
    const QString english = EnglishName(code, languages);
    if (english.isEmpty())
        return code;
    // Without a translation this returns the English text itself. The key must match a marked
    // literal byte for byte, hence UTF-8 for the "å" of "Norwegian Bokmål".
    return QCoreApplication::translate("LanguageNames", english.toUtf8().constData());
}

QString ShownLanguage(const QString& code, const LanguageList& languages)
{
    const QString name = ShownLanguageName(code, languages);
    // Equal texts are how a missing name shows here; without this test the code would stand twice
    // on the line.
    if (name == code)
        return code;
    // Both values go in with one arg call, so a "%" in the code is not taken for a place to fill.
    return QCoreApplication::translate("CollectionPage", "%1  %2").arg(code, name);
}
