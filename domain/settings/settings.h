#pragma once

#include "core/result.h"
#include "domain/qet/name_checks.h"
#include "domain/services/service_config.h"

#include <QString>

inline const QString kElementsSection = QStringLiteral("qet_cad");
inline const QString kElementsKey = QStringLiteral("elements");

// What the Collection page was left with: [collection] folder=, languages= (the ticked codes,
// separated by commas; empty or absent: every language) and source= (absent: en).
inline const QString kCollectionSection = QStringLiteral("collection");
inline const QString kCollectionFolderKey = QStringLiteral("folder");
inline const QString kCollectionLanguagesKey = QStringLiteral("languages");
inline const QString kCollectionSourceKey = QStringLiteral("source");

// The warning when the file cannot be read at start-up or written after a folder was chosen.
QString IniErrorMessage();

// Stores the folder and keeps the rest of the file. Fails as Invalid, with the file untouched,
// when the folder cannot be stored (StorableInIni); as Unreadable or Unwritable when the file
// cannot be read or written, and then the old file stays as it was.
Result<void> WriteElementsFolder(const QString& iniPath, const QString& folder);

// Stores any one value by the same rules as the folder.
Result<void> WriteSetting(
    const QString& iniPath, const QString& section, const QString& key, const QString& value);

// Where the translation memory lives: [memory] file=, empty for ProgramFiles::memory.
inline const QString kMemorySection = QStringLiteral("memory");
inline const QString kMemoryFileKey = QStringLiteral("file");

// What start-up takes from the settings file; a missing file gives the defaults.
struct StartupSettings {
    QString elementsFolder;
    ServiceConfig service;
};

// Fails as Unreadable when the file exists but cannot be read.
Result<StartupSettings> ReadStartupSettings(const QString& iniPath);

class IniFile;

// Whose rules `check` follows: [qet] version=, "0.9" or "current"; empty or absent: current.
inline const QString kQetSection = QStringLiteral("qet");
inline const QString kQetVersionKey = QStringLiteral("version");

// Kinds of problem `check` leaves out: [check] ignore=, kind names separated by commas.
inline const QString kCheckSection = QStringLiteral("check");
inline const QString kCheckIgnoreKey = QStringLiteral("ignore");

// Fails as Invalid, naming the setting and its value, for a version wordloom does not know.
Result<qet::QetVersion> ReadQetVersion(const IniFile& ini);

// Fails as Invalid, naming the setting and the text, for a name that is no kind.
Result<QList<qet::ProblemKind>> ReadIgnoredKinds(const IniFile& ini);
