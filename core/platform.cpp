/*
 * Picks the few texts and console steps that depend on the platform. The text functions take the
 * platform or the raw locale values as arguments, so either platform's result can be computed on
 * both; only UserLanguageCode and UseParentConsole are switched by the preprocessor and ask the
 * running system.
 */
#include "core/platform.h"

#ifdef Q_OS_WIN
#include <cstdio>
#include <windows.h>
#endif

QByteArray LineEnd(Platform platform)
{
    return platform == Platform::Windows ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

QString BuildTag(Platform platform)
{
    return platform == Platform::Windows ? QStringLiteral(" - win64_amd64")
                                         : QStringLiteral(" - linux_gtk2_amd64");
}

QString WindowCaption(const QString& version, Platform platform)
{
    return QStringLiteral("wordloom - ") + version + BuildTag(platform);
}

QString LanguageCodeFromEnvironment(
    const QByteArray& lcAll, const QByteArray& lcMessages, const QByteArray& lang)
{
    // With lcAll empty and lcMessages "de_DE.UTF-8" the result is "de" and lang is not looked at.
    // A plain "C" stays "C", so the result need not be a language code.
    for (const QByteArray* value : { &lcAll, &lcMessages, &lang }) {
        if (!value->isEmpty())
            return QString::fromUtf8(value->left(2));
    }
    return {};
}

QString LanguageCodeFromAbbreviation(const QString& abbreviation)
{
    return abbreviation.left(2).toLower();
}

QString UserLanguageCode()
{
#ifdef Q_OS_WIN
    wchar_t buffer[16] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, buffer, 16) <= 0)
        return {};
    return LanguageCodeFromAbbreviation(QString::fromWCharArray(buffer));
#else
    return LanguageCodeFromEnvironment(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
#endif
}

void UseParentConsole()
{
#ifdef Q_OS_WIN
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Both handles are tested before AttachConsole, since attaching can change them.
    const bool out = missing(STD_OUTPUT_HANDLE);
    const bool err = missing(STD_ERROR_HANDLE);
    if ((!out && !err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (out)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (err)
        (void)std::freopen("CONOUT$", "w", stderr);
#endif
}
