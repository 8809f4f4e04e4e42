#include "domain/services/probe.h"

bool InternetAvailable(const ServiceConfig& config, HttpSession* session)
{
    HttpRequest request;
    request.method = HttpRequest::Method::Head;
    request.url = config.probe.toUtf8();
    // Any status line means the network answers.
    return HttpFetch(request, config.transport(), session).ok();
}
