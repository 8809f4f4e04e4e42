#pragma once

#include "core/result.h"

#include <QString>

// A service's API key. It lives in the environment or the system keychain, never in the
// settings file, and is never logged or shown.

// "WORDLOOM_DEEPL_KEY" for "deepl".
QString KeyVariable(const QString& service);

// Where the key that was found came from.
enum class KeySource { Environment, Keychain };

struct ServiceKey {
    QString value;
    KeySource source = KeySource::Environment;
};

// The environment variable wins; otherwise the keychain entry of service "wordloom" and the
// service's name. Missing when neither has a key. Blocks until the keychain answers; needs a
// QCoreApplication.
Result<ServiceKey> ReadServiceKey(const QString& service);

// Stores or deletes the keychain entry; the environment is left alone.
Result<void> StoreServiceKey(const QString& service, const QString& key);
Result<void> DeleteServiceKey(const QString& service);
