/*
 * Accepts loopback clients and joins each to a new connection to the upstream port, passing bytes
 * both ways with a fixed delay. The accept thread builds one link per client, and a link runs two
 * pipes of two threads each: a reader queues chunks with their due times, a writer sleeps until
 * each is due and sends it. The end of a stream travels through the same queue, so it cannot
 * overtake data. Links stay in the list until the relay is destroyed, which wakes blocked threads
 * by shutting their sockets down before joining them.
 */
#include "latency_relay.h"

#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Turns off Nagle's algorithm, which could hold back a small write until earlier data is
// acknowledged and so add waits beyond the set delay.
void NoDelay(int fd)
{
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace

// One direction: a reader stamps each chunk with its due time, a writer sends it then.
struct LatencyRelay::Pipe {
    struct Chunk {
        Clock::time_point due;
        std::vector<char> bytes; // empty: the end of the stream
    };

    int from = -1;
    int to = -1;
    Clock::duration delay;
    Clock::time_point notBefore; // no chunk is due before this
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Chunk> queue;
    std::thread reader;
    std::thread writer;

    void push(Chunk chunk)
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(std::move(chunk));
        ready.notify_one();
    }

    void read()
    {
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const auto n = recv(from, buffer.data(), buffer.size(), 0);
            // Counted from the arrival, not from the previous sending, so chunks overlap in
            // flight: with a delay of 25 ms, chunks read at 100 and 105 ms are due at 125 and 130
            // ms.
            const auto due = std::max(Clock::now() + delay, notBefore);
            if (n <= 0) {
                push({ due, {} });
                return;
            }
            push({ due, std::vector<char>(buffer.begin(), buffer.begin() + n) });
        }
    }

    void write()
    {
        for (;;) {
            Chunk chunk;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [this] { return !queue.empty(); });
                chunk = std::move(queue.front());
                queue.pop_front();
            }
            // Sleeps without the lock, so the reader can go on queueing chunks meanwhile.
            std::this_thread::sleep_until(chunk.due);
            if (chunk.bytes.empty()) {
                // Ends only this direction; the other pipe may still have bytes to deliver.
                shutdown(to, SHUT_WR);
                return;
            }
            size_t sent = 0;
            while (sent < chunk.bytes.size()) {
                const auto n
                    = send(to, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) {
                    // The receiver is gone, so the source is shut down too, which wakes this
                    // pipe's reader from recv.
                    shutdown(from, SHUT_RDWR);
                    return;
                }
                sent += size_t(n);
            }
        }
    }

    void start()
    {
        reader = std::thread([this] { read(); });
        writer = std::thread([this] { write(); });
    }

    void join()
    {
        reader.join();
        writer.join();
    }
};

struct LatencyRelay::Link {
    int client = -1;
    int server = -1;
    Pipe up;
    Pipe down;

    ~Link()
    {
        // The descriptors are closed only after the joins: a number closed earlier could be reused
        // while a thread still works on it.
        shutdown(client, SHUT_RDWR);
        shutdown(server, SHUT_RDWR);
        up.join();
        down.join();
        close(client);
        close(server);
    }
};

LatencyRelay::LatencyRelay(int upstreamPort, int oneWayMs)
    : upstreamPort_(upstreamPort)
    , oneWayMs_(oneWayMs)
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port; getsockname then writes the chosen one back into
    // addr.
    sockaddr_in addr = LoopbackAddress(0);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0
        || listen(listener_, 64) != 0
        || getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("relay cannot listen");
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LatencyRelay::~LatencyRelay()
{
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    std::lock_guard<std::mutex> lock(mutex_);
    links_.clear();
}

void LatencyRelay::acceptLoop()
{
    for (;;) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0 || stopping_) {
            if (client >= 0)
                close(client);
            return;
        }
        const auto accepted = Clock::now();
        ++connections_;
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in addr = LoopbackAddress(upstreamPort_);
        if (server < 0
            || connect(server, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            close(client);
            if (server >= 0)
                close(server);
            continue;
        }
        NoDelay(client);
        NoDelay(server);
        auto link = std::make_unique<Link>();
        link->client = client;
        link->server = server;
        // With 25 ms one way, the client's first byte goes to the server at 75 ms and an answer
        // returns at 100 ms at the earliest: two round trips.
        const auto delay = std::chrono::milliseconds(oneWayMs_);
        link->up.from = client;
        link->up.to = server;
        link->up.delay = delay;
        // The loopback connect completed at once; a real one costs a round trip before the
        // client's first byte can leave, so that byte arrives three one-way delays later.
        link->up.notBefore = accepted + 3 * delay;
        link->down.from = server;
        link->down.to = client;
        link->down.delay = delay;
        link->down.notBefore = accepted;
        // The threads read the fields set above without a lock, so both pipes must be complete
        // before they start.
        link->up.start();
        link->down.start();
        std::lock_guard<std::mutex> lock(mutex_);
        links_.push_back(std::move(link));
    }
}
