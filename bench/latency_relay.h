#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

// A TCP relay on 127.0.0.1 in front of a local server that holds back every chunk by a one-way
// delay in each direction, so that handshakes and requests pay real round trips.
class LatencyRelay {
public:
    LatencyRelay(int upstreamPort, int oneWayMs);
    ~LatencyRelay();
    LatencyRelay(const LatencyRelay&) = delete;
    LatencyRelay& operator=(const LatencyRelay&) = delete;

    int port() const { return port_; }
    // Client connections accepted so far.
    int connections() const { return connections_; }

    struct Pipe;
    struct Link;

private:
    void acceptLoop();

    int upstreamPort_;
    int oneWayMs_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> connections_ { 0 };
    std::atomic<bool> stopping_ { false };
    std::thread acceptor_;
    std::mutex mutex_;
    std::list<std::unique_ptr<Link>> links_;
};
