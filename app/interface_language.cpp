/*
 * Chooses the interface language and installs the matching translators on the application.
 * InstallInterfaceLanguage reads the setting, lets ChooseInterfaceLanguage weigh it against the
 * system's languages and passes the result to InstallTranslators. The translators in use are kept
 * in one static list, from which the next call removes them before it adds its own.
 */
#include "app/interface_language.h"

#include "core/ini_file.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

// Q_INIT_RESOURCE has to be used outside any namespace, hence this global function. It registers
// resources that a linker may otherwise drop from a static library.
static void initTranslations() { Q_INIT_RESOURCE(translations); }

QStringList InterfaceLanguages() { return { QStringLiteral("de"), QStringLiteral("fr") }; }

// "de-CH", "fr_FR", "DE" and "\"de\"" all give "de".
static QString LanguagePart(const QString& name)
{
    QString code = name.trimmed().toLower();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (code.size() >= 2 && code.startsWith(QLatin1Char('"')) && code.endsWith(QLatin1Char('"')))
        code = code.mid(1, code.size() - 2).trimmed();
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        code.truncate(cut);
    return code;
}

QString ChooseInterfaceLanguage(
    const QString& setting, const QStringList& uiLanguages, const QStringList& available)
{
    const QString chosen = LanguagePart(setting);
    // Not checked against `available`: a setting "xx" is returned as "xx", and InstallTranslators
    // then finds no translation for it.
    if (!chosen.isEmpty())
        return chosen;
    // With "it-IT", "fr-FR", "en-US" and only de and fr available, "it" is passed over and "fr"
    // wins.
    for (const QString& name : uiLanguages) {
        const QString code = LanguagePart(name);
        // English before any translated language means English.
        if (code == QLatin1String("en"))
            return code;
        if (available.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

// The translators this file installed, so that a new choice replaces them.
static QList<QPointer<QTranslator>>& Installed()
{
    static QList<QPointer<QTranslator>> installed;
    return installed;
}

bool InstallTranslators(const QString& language)
{
    for (const QPointer<QTranslator>& translator : std::as_const(Installed())) {
        // The QPointer is null when the application, the translator's parent, has already deleted
        // it.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    Installed().clear();
    // The old translators are gone by now, so a change to English brings back the source texts.
    if (!InterfaceLanguages().contains(language))
        return false;
    initTranslations();
    QCoreApplication* app = QCoreApplication::instance();
    auto* own = new QTranslator(app);
    if (!own->load(QStringLiteral(":/i18n/wordloom_%1.qm").arg(language))) {
        delete own;
        return false;
    }
    // Qt's own texts, such as the standard buttons, when the system has them.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        Installed().append(qt);
    } else {
        delete qt;
    }
    // Installed last because Qt searches the newest translator first: the program's own texts win
    // over Qt's.
    QCoreApplication::installTranslator(own);
    Installed().append(own);
    return true;
}

QString InstallInterfaceLanguage(const QString& iniPath)
{
    IniFile ini;
    // An unreadable file is reported where the settings are read; here it means no setting.
    const QString setting = ini.load(iniPath).ok()
        ? ini.value(QStringLiteral("interface"), QStringLiteral("language"))
        : QString();
    const QString language
        = ChooseInterfaceLanguage(setting, QLocale::system().uiLanguages(), InterfaceLanguages());
    InstallTranslators(language);
    return language;
}
