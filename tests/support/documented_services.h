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

// Apertium APy with the pairs of `pairsJson` (a /listPairs answer); a pair it lacks is the
// documented 400 "That pair is not installed".
TestServer::Handler ApertiumHandler(const QByteArray& pairsJson);

// The service's recorded list of languages (tests/fixtures/service_languages/), as its list
// request answers it; empty for a service without one.
QByteArray LanguagesSample(const QString& service);

// Whether the request asks for the service's list of languages, not for a translation.
bool AsksForLanguages(const TestServer::Request& request);

// The requests the server saw, without those for its list of languages.
QList<TestServer::Request> TranslationRequests(const TestServer& server);

// The handler for one of "google", "libretranslate", "deepl", "azure" and "apertium".
TestServer::Handler DocumentedHandler(
    const QString& service, const QByteArray& key, const QByteArray& region = {});

// Answers the first `count` translation requests with 429 and "Retry-After: <seconds>" in the
// service's error shape, then hands every later request to `next`.
TestServer::Handler RateLimitedFirst(
    const QString& service, int count, int seconds, TestServer::Handler next);
