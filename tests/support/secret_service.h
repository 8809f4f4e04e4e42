#pragma once

#include <QProcess>
#include <QString>

// A real secret service for keychain tests: a private D-Bus session with gnome-keyring in it,
// every file they write inside `folder`. The process environment is pointed at the bus, and
// HOME and the XDG folders at `folder`, so no user's keyring or settings are touched.
class SecretService {
public:
    ~SecretService();
    // False, with the reason in whyNot(), when it cannot run here.
    bool start(const QString& folder);
    QString whyNot() const { return whyNot_; }

    // The default keyring locked, as after a screen lock, and unlocked again with its password;
    // neither starts a prompt. Empty, or what went wrong.
    QString lockLogin();
    QString unlockLogin();
    bool loginLocked() const;

private:
    QProcess bus_;
    QProcess keyring_;
    QString whyNot_;
};
