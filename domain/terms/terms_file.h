#pragma once

#include "core/ini_file.h"
#include "core/result.h"
#include "domain/terms/term_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// A terms file as read: its terms, and what the reading left out or found twice. A file that
// cannot be read at all fails as Invalid (or as its read does), its detail "file:line: reason".
struct TermsFile {
    QString path;
    TermList terms;
    QStringList warnings; // "file:line: ...", for the user
};

// Reads CSV (a header row of QElectroTech codes and an optional column "keep") or TBX-Basic
// (root martif or tbx), told apart by their first character. `shown` names the file in messages.
Result<TermsFile> ReadTermsBytes(const QByteArray& bytes, const QString& shown);
Result<TermsFile> ReadTermsFile(const QString& path);

// The QElectroTech code of a language tag as TBX and BCP 47 write it ("de-DE" is "de",
// "pt-BR" is "pt_BR", "zh-Hans" is "zh"); empty for one QElectroTech cannot hold.
QString QetCodeOfLanguageTag(const QString& tag);

// Where a terms file is chosen: [terms] file=, a relative path taken from the ini's folder.
inline const QString kTermsSection = QStringLiteral("terms");
inline const QString kTermsFileKey = QStringLiteral("file");

// The terms file to use: `option` (a --terms FILE, as typed) when given, else the setting's;
// empty when neither names one.
QString TermsFilePath(const IniFile& ini, const QString& iniPath, const QString& option = {});

// That file read; a null list when no file is named.
Result<std::shared_ptr<const TermsFile>> ReadChosenTerms(
    const IniFile& ini, const QString& iniPath, const QString& option = {});

// The list of a file read, sharing its ownership; null for none.
std::shared_ptr<const TermList> TermListOf(const std::shared_ptr<const TermsFile>& file);

// The list of the terms file that [terms] file= of `iniPath` names (what the window checks a
// save with); null when none is named or the settings cannot be read, and the file's failure
// when it cannot be read.
Result<std::shared_ptr<const TermList>> TermListOfSettings(const QString& iniPath);
