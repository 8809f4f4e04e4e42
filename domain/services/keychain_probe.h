#pragma once

#include <QString>

// What the Setup page shows about a service's key, found without reading the secret itself: a
// locked keychain is not unlocked for it, so no password prompt starts as a side effect.
enum class KeyPresence {
    Environment, // WORDLOOM_<SERVICE>_KEY is set
    Stored, // the keychain holds the key
    StoredLocked, // the keychain holds it in a locked collection
    NotStored,
    NoKeychain, // no secret service answers here; keys cannot be stored
    Failed, // the keychain answered with an error
};

struct KeyLookup {
    KeyPresence presence = KeyPresence::NotStored;
    QString detail; // why, for NoKeychain and Failed
};

// Whether a keychain can be asked at all: on the free desktops, whether a secret service is on
// the session bus or can be started there. Empty when it answers (or when this cannot be told
// here), else the reason. Starts no prompt.
QString KeychainMissingReason();

// Where the key of `service` is, as far as can be told without unlocking anything.
KeyLookup LookUpServiceKey(const QString& service);
