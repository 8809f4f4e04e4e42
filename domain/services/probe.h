#pragma once

#include "domain/services/service_config.h"

// True when the probe address answers to a HEAD with any HTTP status. A session only makes it
// cancellable.
bool InternetAvailable(const ServiceConfig& config, HttpSession* session = nullptr);
