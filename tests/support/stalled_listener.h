#pragma once

#include <QString>
#include <vector>

// A TCP listener on 127.0.0.1 that never accepts. Silent: connections complete in the kernel
// and then hear nothing. Full: its backlog is filled first, so new connections never complete.
class StalledListener {
public:
    enum class Mode { Silent, Full };
    explicit StalledListener(Mode mode);
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    bool isValid() const { return port_ > 0; }
    int port() const { return port_; }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString url(const QString& path = QStringLiteral("/")) const;

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

// A loopback port that is held bound but not listening, so every connection is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};
