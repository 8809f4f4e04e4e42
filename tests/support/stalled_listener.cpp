/*
 * Holds loopback ports in states that a normal server does not show, using plain POSIX sockets.
 * The kernel picks each port and BoundPort() reads it back. A constructor that fails part way
 * leaves port_ at 0, and the destructors close whatever was opened.
 */
#include "support/stalled_listener.h"

#include "support/loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int BoundPort(int fd)
{
    sockaddr_in addr {};
    socklen_t len = sizeof addr;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

// True when a connection to the port completes within the wait.
bool ConnectsWithin(int fd, int port, int waitMs)
{
    // A blocking connect() to a full queue would hang far longer than waitMs; non-blocking, the
    // wait is left to poll().
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    const sockaddr_in addr = LoopbackAddress(port);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
        return true;
    pollfd p { fd, POLLOUT, 0 };
    if (poll(&p, 1, waitMs) != 1)
        return false;
    // A socket also becomes writable when its connection fails, so SO_ERROR decides.
    int error = 0;
    socklen_t len = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
}

} // namespace

StalledListener::StalledListener(Mode mode)
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0)
        return;
    const sockaddr_in addr = LoopbackAddress(0);
    // The smallest backlog leaves few places for the loop below to fill.
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0
        || listen(listener_, mode == Mode::Full ? 0 : 16) != 0)
        return;
    const int port = BoundPort(listener_);
    if (mode == Mode::Full) {
        // The kernel drops further handshakes once the accept queue is full.
        for (int i = 0; i < 64; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0)
                return;
            const bool connected = ConnectsWithin(fd, port, 100);
            if (!connected) {
                close(fd);
                break;
            }
            // Kept open until destruction, so that its place in the queue stays taken.
            fillers_.push_back(fd);
        }
    }
    // Set last, so isValid() stays false after an early return.
    port_ = port;
}

StalledListener::~StalledListener()
{
    for (int fd : fillers_)
        close(fd);
    if (listener_ >= 0)
        close(listener_);
}

QString StalledListener::url(const QString& path) const
{
    return QStringLiteral("http://%1%2").arg(hostPort(), path);
}

RefusingPort::RefusingPort()
{
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0)
        return;
    const sockaddr_in addr = LoopbackAddress(0);
    // Without a listen() call the port is taken, yet the kernel answers connections with a reset.
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
        port_ = BoundPort(fd_);
}

RefusingPort::~RefusingPort()
{
    if (fd_ >= 0)
        close(fd_);
}
