#pragma once

#include "core/result.h"

#include <QString>

// Each service's name for a stored language code (as QElectroTech writes it), or NotOffered
// when the service does not translate into that language. A regional code the service does not
// know falls back to its base language ("de_AT" is "de").

// "pt_BR" is "pt-BR", "zh" is "zh-Hans", "nb" is "nb".
Result<QString> LibreTranslateCode(const QString& storedCode);

// Targets carry variants: "pt_BR" is "PT-BR", "zh" is "ZH-HANS", "en" is "EN-GB".
Result<QString> DeepLTargetCode(const QString& storedCode);
// Sources have no variant: "pt_BR" is "PT", "zh" is "ZH".
Result<QString> DeepLSourceCode(const QString& storedCode);

// "pt_BR" is "pt" (Azure's "pt" is Brazilian), "pt" is "pt-pt", "zh" is "zh-Hans".
Result<QString> AzureCode(const QString& storedCode);
