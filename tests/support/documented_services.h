#pragma once

#include "support/test_server.h"

#include <QByteArray>
#include <QString>

// Handlers for a TestServer that answer as each service's public documentation says: the same
// path, method, key header and body shape, the same errors for a bad request or key. Each
// translation is "<target>:<text>", the target as the service's own code, so that a test sees
// which code went out. An empty key accepts any request (a LibreTranslate server of one's own).
TestServer::Handler GoogleHandler();
TestServer::Handler LibreTranslateHandler(const QByteArray& key);
// DeepL's glossaries too: their language pairs, create and delete; a translate with a glossary
// puts its entries in place of their source phrases.
TestServer::Handler DeepLHandler(const QByteArray& key);
// A regional resource: requests must name `region` too, when it is not empty. Dynamic
// dictionary markup is resolved to its translation.
TestServer::Handler AzureHandler(const QByteArray& key, const QByteArray& region);

// The handler for one of "google", "libretranslate", "deepl" and "azure".
TestServer::Handler DocumentedHandler(
    const QString& service, const QByteArray& key, const QByteArray& region = {});

// Answers the first `count` requests with 429 and "Retry-After: <seconds>" in the service's
// error shape, then hands every later request to `next`.
TestServer::Handler RateLimitedFirst(
    const QString& service, int count, int seconds, TestServer::Handler next);
