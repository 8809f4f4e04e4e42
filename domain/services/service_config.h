#pragma once

#include "domain/services/curl_transport.h"

#include <QString>

class IniFile;

// Where the translation service and the connectivity probe are reached.
struct ServiceConfig {
    QString host = QStringLiteral("translate.googleapis.com"); // "host" or "host:port", https
    QString probe = QStringLiteral("http://www.google.com/"); // full plain-HTTP address
    QString caFile; // PEM bundle to trust instead of the system's store; empty: the system's
    FetchLimits limits;

    TransportOptions transport() const { return { caFile, limits }; }
};

// The [service] section of the settings file; missing keys keep the defaults.
ServiceConfig ReadServiceConfig(const IniFile& ini);
