#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>

// 127.0.0.1:port, the only address tests and benchmarks may reach.
inline sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}
