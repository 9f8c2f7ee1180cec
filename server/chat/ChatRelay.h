#pragma once
// The chat relay: a listener on the server's network stack that takes each signed-in player's
// message records, stamps them with the sender's identity from the games service's records, and
// passes them to every other signed-in player. It keeps the last records for newcomers, limits
// floods per player (across all of a player's connections), enforces mutes, asks the games
// service about each session again while it lasts, times out idle connections and caps
// connections per player. A connection lives on one loop of the stack; a record reaches the
// readers of each loop in one hand-over, and a reader's waiting frames go out in one write.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ChatSessions.h"

namespace quillmere::net {
class NetStack;
}

namespace quillmere::chat {

struct RelayConfig {
    std::string address = "127.0.0.1";  // loopback unless allowRemote (the stack must speak TLS then)
    std::uint16_t port = 0;             // 0: any free port (see RelayServer::Port)
    bool allowRemote = false;
    int threads = 0;                               // a relay on its own stack: 0, one per core
    std::size_t maxFrameBytes = 1024;              // the "\n" included
    int rateCount = 5;                             // a player may send at most this many records ...
    std::chrono::milliseconds rateWindow{10'000};  // ... in this window, over all connections
    std::chrono::milliseconds idleTimeout{300'000};
    std::chrono::milliseconds loginTimeout{10'000};     // from the connection to the login
    std::chrono::milliseconds recheckInterval{60'000};  // the session is asked about again
    int maxConnectionsPerAddress = 64;                  // a relay on its own stack (on the server's, the stack's cap)
    int maxConnectionsPerPlayer = 4;
    int maxLevel = 46;  // the game's highest level
    std::size_t historySize = 6;
    std::size_t maxQueuedFrames = 256;  // a reader this far behind is disconnected
    // The records for a reader are gathered this long and written together: one write instead of
    // one per record when the chat is busy, for a delay no player sees.
    std::chrono::milliseconds flushDelay{5};
    std::function<void(const std::string&)> log;  // default: standard error
};

class RelayServer {
public:
    // On the given stack (quillmere-server), or on a stack of its own when there is none.
    RelayServer(RelayConfig config, ChatSessions& sessions, net::NetStack* stack = nullptr);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // Binds (and, on a stack of its own, starts its threads); false (and a log line) when the
    // address is not allowed or the port cannot be bound.
    bool Start();
    std::uint16_t Port() const;
    // Closes every connection (and stops a stack of its own). Also done by the destructor.
    void Stop();
    // Blocks until Stop is called from another thread (or a signal handler's thread).
    void Wait();
    // Records handed to readers so far (for the metrics).
    std::uint64_t Deliveries() const;
    std::size_t OpenConnections() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

// Starts a relay on `port` with the games service's sessions and blocks until `stop` returns
// true (checked every 200 ms). For the stand-alone relay.
int RunRelay(RelayConfig config, ChatSessions& sessions, const std::function<bool()>& stop);

}  // namespace quillmere::chat
