#pragma once
// The chat relay: a TCP listener on loopback that takes each signed-in player's message records,
// stamps them with the sender's identity from the games service's records, and passes them to
// every other signed-in player. It keeps the last records for newcomers, limits floods, enforces
// mutes, times out idle connections and caps connections per address. One io_context per
// thread; a connection lives on one of them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ChatSessions.h"

namespace quillmere::chat {

struct RelayConfig {
    std::string address = "127.0.0.1";             // loopback only: the relay refuses any other address
    std::uint16_t port = 0;                        // 0: any free port (see RelayServer::Port)
    int threads = 0;                               // 0: one per core
    std::size_t maxFrameBytes = 1024;              // the "\n" included
    int rateCount = 5;                             // at most this many records ...
    std::chrono::milliseconds rateWindow{10'000};  // ... in this window
    std::chrono::milliseconds idleTimeout{300'000};
    int maxConnectionsPerAddress = 8;
    int maxLevel = 46;  // the game's highest level
    std::size_t historySize = 6;
    std::size_t maxQueuedFrames = 256;            // a reader this far behind is disconnected
    std::function<void(const std::string&)> log;  // default: standard error
};

class RelayServer {
public:
    RelayServer(RelayConfig config, ChatSessions& sessions);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // Binds and starts the threads; false (and a log line) when the address is not loopback or
    // the port cannot be bound.
    bool Start();
    std::uint16_t Port() const;
    // Closes every connection and joins the threads. Also done by the destructor.
    void Stop();
    // Blocks until Stop is called from another thread (or a signal handler's thread).
    void Wait();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Starts a relay on `port` with the games service's sessions and blocks until `stop` returns
// true (checked every 200 ms). For quillmere-server's main and the stand-alone relay.
int RunRelay(RelayConfig config, ChatSessions& sessions, const std::function<bool()>& stop);

}  // namespace quillmere::chat
