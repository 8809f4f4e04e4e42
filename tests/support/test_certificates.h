#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority and a server certificate it signed for 127.0.0.1 (an IP
// address entry only, so "localhost" does not match, unless `serverNames` adds it, as
// "IP:127.0.0.1,DNS:localhost"). Generated on construction into a temporary folder, as PEM files
// for TestServer and for the client's ca_file.
class TestCertificates {
public:
    explicit TestCertificates(const QByteArray& serverNames = "IP:127.0.0.1");

    bool isValid() const { return valid_; }
    QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
    QString certFile() const { return dir_.filePath(QStringLiteral("server.pem")); }
    QString keyFile() const { return dir_.filePath(QStringLiteral("server.key")); }

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};
