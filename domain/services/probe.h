#pragma once

#include "domain/services/service_config.h"

struct ServiceSettings;

// True when the probe address answers to a HEAD with any HTTP status. A session only makes it
// cancellable.
bool InternetAvailable(const ServiceConfig& config, HttpSession* session = nullptr);

// Whether the service the settings choose can be reached, asked before a run in the window:
// the check of its registry entry. A service without one counts as reachable, because its
// requests say so when they cannot connect; so does an unknown name, which making the service
// refuses with the reason.
bool ServiceReachable(const ServiceSettings& settings, HttpSession* session = nullptr);
