#pragma once

#include <QHostAddress>
#include <QTcpServer>

// A loopback port with nothing listening on it: for a server that is down, or one to start on.
inline int ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const int port = server.serverPort();
    server.close();
    return port;
}
