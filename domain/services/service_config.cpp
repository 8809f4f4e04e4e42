/*
 * Fills a ServiceConfig from the settings, passing each field's current value as the fallback, so
 * that the defaults stand only in the struct.
 */
#include "domain/services/service_config.h"

#include "core/ini_file.h"

ServiceConfig ReadServiceConfig(const IniFile& ini)
{
    const QString section = QStringLiteral("service");
    ServiceConfig config;
    config.host = ini.value(section, QStringLiteral("host"), config.host);
    config.probe = ini.value(section, QStringLiteral("probe"), config.probe);
    config.caFile = ini.value(section, QStringLiteral("ca_file"), config.caFile);
    return config;
}
