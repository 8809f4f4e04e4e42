/*
 * Checks before a run whether the network answers and whether the chosen service can be reached.
 */
#include "domain/services/probe.h"

#include "domain/services/service_factory.h"

bool InternetAvailable(const ServiceConfig& config, HttpSession* session)
{
    HttpRequest request;
    request.method = HttpRequest::Method::Head;
    request.url = config.probe.toUtf8();
    // Any status line means the network answers.
    return HttpFetch(request, config.transport(), session).ok();
}

bool ServiceReachable(const ServiceSettings& settings, HttpSession* session)
{
    const ServiceEntry* entry = FindService(settings.name);
    // An unknown service, or one without a check of its own, counts as reachable.
    return !entry || !entry->checkConnection || entry->checkConnection(settings, session);
}
