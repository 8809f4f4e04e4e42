#pragma once

#include "core/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

// A service's names for the stored language codes (as QElectroTech writes them). Each service
// keeps its table in its own folder; a regional code the service does not know falls back to
// its base language ("de_AT" is "de").
struct CodeTable {
    QString service; // for the failure's text
    QHash<QString, QString> named; // stored code -> service code, where the rule does not hold
    QStringList offered; // the service's codes, spelt as it documents them
};

// The service's code for a stored one, or empty when it does not offer the language.
QString FindCode(const CodeTable& table, const QString& storedCode);

// The same, or NotOffered: "<service> does not translate into "<code>".".
Result<QString> TableCode(const CodeTable& table, const QString& storedCode);

// "ar az bg" as a list.
QStringList SplitCodes(const char* codes);
