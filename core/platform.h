#pragma once

#include <QByteArray>
#include <QString>

// Everything in which the Linux and the Windows build differ.
enum class Platform { Linux, Windows };

#ifdef Q_OS_WIN
inline constexpr Platform kPlatform = Platform::Windows;
#else
inline constexpr Platform kPlatform = Platform::Linux;
#endif

// Line end of the text files the program writes.
QByteArray LineEnd(Platform platform = kPlatform);

// " - linux_gtk2_amd64" or " - win64_amd64".
QString BuildTag(Platform platform = kPlatform);

// "wordloom - 0.0.0.3 - linux_gtk2_amd64".
QString WindowCaption(const QString& version, Platform platform = kPlatform);

// Linux: the first two characters of the first of LC_ALL, LC_MESSAGES, LANG that is set and
// not empty.
QString LanguageCodeFromEnvironment(
    const QByteArray& lcAll, const QByteArray& lcMessages, const QByteArray& lang);

// Windows: the abbreviated language name of the locale ("DEU") gives "de".
QString LanguageCodeFromAbbreviation(const QString& abbreviation);

// The user's interface language as a code of at most two characters, or empty.
QString UserLanguageCode();

// Windows: a window program started from a console has no standard output of its own; the
// command-line modes write to the console they were started from. Output already redirected to
// a file or pipe stays there. Does nothing elsewhere.
void UseParentConsole();
