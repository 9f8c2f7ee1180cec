// quillmere-chat-relay: the chat relay on its own, with sessions given on the command line.
// quillmere-server starts the same relay (RunRelay) over its games service's sessions; this
// program is for the benchmark and for trying two games against each other by hand.
//   quillmere-chat-relay --port 7777 --session TOKEN:ID:NAME:ROLE [--session ...]
//                        [--threads N] [--idle-seconds S] [--rate N/SECONDS] [--per-address N] [--flush-ms MS]
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "ChatRelay.h"

namespace {
// Written by the signal handler and read by the lambda given to RunRelay. The handler does nothing
// but this store, because little else is allowed inside a signal handler.
std::atomic<bool> stopRequested{false};
void OnSignal(int) { stopRequested = true; }

bool ParseSession(const std::string& text, quillmere::chat::InMemoryChatSessions& sessions) {
    // TOKEN:ID:NAME[:ROLE]
    std::string parts[4];
    int n = 0;
    size_t start = 0;
    // Cuts at the first three colons; the fourth part is taken to the end of the text without a
    // search. "T1:p1:Angler:2" has colons at 2, 5 and 12 and gives four parts; "T1:p1:Angler" runs
    // out of colons on the third part and leaves n at 3.
    while (n < 4) {
        const size_t at = n < 3 ? text.find(':', start) : std::string::npos;
        parts[n++] = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // Token, identifier and the name's place are required, though the name itself may be empty.
    // With no fourth part the role is 0.
    if (n < 3 || parts[0].empty() || parts[1].empty()) return false;
    int role = n == 4 ? std::atoi(parts[3].c_str()) : 0;
    // Checked before the cast below, so that ChatRole is only ever made from 0, 1 or 2.
    if (role < 0 || role > 2) return false;
    sessions.AddSession(parts[0], {parts[1], parts[2], static_cast<quillmere::chat::ChatRole>(role)});
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    quillmere::chat::RelayConfig config;
    config.port = 7777;
    quillmere::chat::InMemoryChatSessions sessions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Reads the value after the current option and moves i past it, so it may be called once
        // per option and only after hasValue has been tested.
        auto number = [&](long lo, long hi) -> long {
            char* end = nullptr;
            const long v = std::strtol(argv[++i], &end, 10);
            // A leftover character refuses "80x". A number too big for long comes back from strtol
            // as the largest long, which is above every hi used here.
            if (*end || v < lo || v > hi) {
                std::cerr << arg << " takes a number from " << lo << " to " << hi << "\n";
                std::exit(2);
            }
            return v;
        };
        if (arg == "--port" && hasValue) config.port = static_cast<std::uint16_t>(number(0, 65535));
        else if (arg == "--threads" && hasValue) config.threads = static_cast<int>(number(1, 256));
        else if (arg == "--idle-seconds" && hasValue) config.idleTimeout = std::chrono::seconds(number(1, 86400));
        else if (arg == "--per-address" && hasValue)
            config.maxConnectionsPerAddress = static_cast<int>(number(1, 100000));
        else if (arg == "--rate-count" && hasValue) config.rateCount = static_cast<int>(number(1, 100000));
        else if (arg == "--queue" && hasValue) config.maxQueuedFrames = static_cast<std::size_t>(number(1, 1000000));
        else if (arg == "--flush-ms" && hasValue) config.flushDelay = std::chrono::milliseconds(number(0, 1000));
        else if (arg == "--quiet")
            config.log = [](const std::string& line) {
                // rfind with position 0 is a prefix test: --quiet keeps the line that begins with
                // "listening" and drops the rest.
                if (line.rfind("listening", 0) == 0) std::cerr << "chat relay: " << line << std::endl;
            };
        else if (arg == "--session" && hasValue) {
            if (!ParseSession(argv[++i], sessions)) {
                std::cerr << "--session takes TOKEN:ID:NAME[:ROLE] with ROLE 0, 1 or 2\n";
                return 2;
            }
        } else {
            // Unknown options land here, and so does a known one that came last without its value,
            // since hasValue is then false.
            std::cerr << "usage: quillmere-chat-relay [--port N] [--threads N] [--idle-seconds S] "
                         "[--per-address N] [--rate-count N] [--queue N] [--flush-ms MS] [--quiet] --session "
                         "TOKEN:ID:NAME[:ROLE] ...\n";
            return arg == "--help" ? 0 : 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Without this, a write to a connection the peer has closed could end the whole process;
    // ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // The relay gets config and sessions as they stand after the whole command line was read. Both
    // live in main, so they outlast the call.
    return quillmere::chat::RunRelay(config, sessions, [] { return stopRequested.load(); });
}
