// quillmere-server: the games service (sign-in, saved games, leaderboards) over HTTP/JSON on
// loopback, with its SQLite store, and the admin commands that work on the same store.
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include "ChatRelay.h"
#include "service/StoreChatSessions.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "service/GamesService.h"
#include "store/SqliteStore.h"

namespace fs = std::filesystem;
using namespace quillmere::server;
namespace chat = quillmere::chat;

namespace {

fs::path DefaultDatabase() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return base / "quillmere" / "quillmere-server.db";
}

bool SplitListen(const std::string& listen, std::string& host, int& port) {
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos) return false;
    host = listen.substr(0, colon);
    try {
        port = std::stoi(listen.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    return !host.empty() && port >= 0 && port <= 65535;
}

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

std::string Date(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
    return text;
}

struct Options {
    std::string listen = "127.0.0.1:7778";
    std::string db;
    std::string logLevel = "info";
    std::string portFile;
    std::string chatListen;  // empty: no chat relay
    bool allowRemote = false;
    int threads = 64;
    ServiceLimits limits;
    // admin
    std::string name, role, playerId, saveName = "UserProgressData";
    std::int64_t version = 0, limit = 100;
};

int Serve(const Options& o) {
    std::string host;
    int port = 0;
    if (!SplitListen(o.listen, host, port)) {
        spdlog::error("--listen wants HOST:PORT, got '{}'", o.listen);
        return 2;
    }
    if (!IsLoopback(host) && !o.allowRemote) {
        spdlog::error("{} is not a loopback address; add --allow-remote to listen there", host);
        return 2;
    }
    // The signals are caught from here to the very end: a second SIGTERM while the store closes
    // (its journal is folded back) must not cut the clean stop short.
    asio::io_context io;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    // The database and its journal are the players' business only.
    ::umask(077);
    if (!fs::path(o.db).parent_path().empty()) fs::create_directories(fs::path(o.db).parent_path());
    SqliteStore store(o.db);
    GamesService service(store, o.limits);
    httplib::Server http;
    const int threads = o.threads;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http.set_payload_max_length(o.limits.CommitBodyCap());
    http.set_keep_alive_timeout(2);
    http.set_read_timeout(10);
    service.Register(http);
    // The library listens with a backlog of 5, which drops connections when a few hundred
    // clients arrive at once; the listening socket is taken here and given a real backlog.
    int listenSocket = -1;
    http.set_socket_options([&listenSocket](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = sock;
    });
    const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        spdlog::error("cannot listen on {}", o.listen);
        return 1;
    }
    if (listenSocket >= 0) ::listen(listenSocket, 1024);
    if (!o.portFile.empty()) {
        const fs::path tmp = o.portFile + ".tmp";
        std::ofstream(tmp) << bound << "\n";
        fs::rename(tmp, o.portFile);
    }
    spdlog::info("games service on {}:{}, store {}", host, bound, o.db);

    // The chat relay: its players are the ones signed in here.
    StoreChatSessions chatSessions(store);
    std::unique_ptr<chat::RelayServer> relay;
    if (!o.chatListen.empty()) {
        std::string chatHost;
        int chatPort = 0;
        if (!SplitListen(o.chatListen, chatHost, chatPort) || !IsLoopback(chatHost)) {
            spdlog::error("--chat-listen wants a loopback HOST:PORT, got '{}'", o.chatListen);
            return 2;
        }
        chat::RelayConfig config;
        config.address = chatHost == "localhost" ? "127.0.0.1" : chatHost;
        config.port = static_cast<std::uint16_t>(chatPort);
        config.log = [](const std::string& line) { spdlog::info("[chat] {}", line); };
        relay = std::make_unique<chat::RelayServer>(config, chatSessions);
        if (!relay->Start()) {
            spdlog::error("cannot start the chat relay on {}", o.chatListen);
            return 1;
        }
        spdlog::info("chat relay on {}:{}", config.address, relay->Port());
    }

    // SIGINT and SIGTERM stop the listener; requests in flight finish before the pool joins.
    signals.async_wait([&http](const asio::error_code& error, int signal) {
        if (!error) spdlog::info("signal {}: stopping after the requests in flight", signal);
        http.stop();
    });
    std::thread listener([&http, &io] {
        http.listen_after_bind();
        io.stop();
    });
    io.run();
    http.stop();
    listener.join();
    if (relay) relay->Stop();
    spdlog::info("stopped");
    return 0;
}

int AdminSetRole(SqliteStore& store, const Options& o) {
    const auto role = ParseRole(o.role);
    if (!role) {
        std::cerr << "role must be user, moderator or admin\n";
        return 2;
    }
    const auto found = store.FindPlayers(o.name);
    if (found.size() != 1) {
        std::cerr << (found.empty() ? "no player of that name or id\n"
                                    : "several players share that name; give the id:\n");
        for (const auto& p : found) std::cerr << "  " << p.id << "  " << p.displayName << "\n";
        return 1;
    }
    store.SetRole(found[0].id, *role);
    std::cout << found[0].id << "  " << found[0].displayName << "  " << RoleName(*role) << "\n";
    return 0;
}

int Admin(const std::string& command, const Options& o) {
    SqliteStore store(o.db);
    if (command == "set-role") return AdminSetRole(store, o);
    if (command == "players") {
        std::cout << store.PlayerCount() << " players\n";
        for (const auto& p : store.Players(o.limit))
            std::cout << p.id << "  " << RoleName(p.role) << "  " << Date(p.createdAt) << "  " << p.displayName << "\n";
    } else if (command == "boards") {
        for (const auto& b : store.Boards())
            std::cout << b.board << "  players " << b.players << "  best " << b.best << "\n";
    } else if (command == "versions") {
        for (const auto& v : store.Versions(o.playerId, o.saveName))
            std::cout << "v" << v.version << "  " << Date(v.savedAt) << "  played " << v.playedTimeMs / 1000 << " s  "
                      << v.size << " bytes  " << v.description << "\n";
    } else if (command == "restore") {
        const auto head = store.RestoreVersion(o.playerId, o.saveName, o.version);
        if (!head) {
            std::cerr << "no such version\n";
            return 1;
        }
        std::cout << "restored as v" << head->version << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"quillmere-server: the games service of Quillmere (sign-in, saved games, leaderboards)"};
    Options o;
    o.db = DefaultDatabase().string();
    app.add_option("--listen", o.listen, "HOST:PORT to listen on (port 0: any free port)")->capture_default_str();
    app.add_option("--db", o.db, "the SQLite database file")->capture_default_str();
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")->capture_default_str();
    app.add_option("--port-file", o.portFile, "write the port listened on to this file");
    app.add_option("--chat-listen", o.chatListen, "HOST:PORT of the chat relay (loopback; none when not given)");
    app.add_flag("--allow-remote", o.allowRemote, "allow a listen address other than loopback");
    app.add_option("--threads", o.threads, "request threads")->check(CLI::Range(1, 1024))->capture_default_str();
    app.add_option("--session-ttl", o.limits.sessionTtlSeconds, "seconds a session token lasts")
        ->check(CLI::Range(1LL, 365LL * 24 * 3600))
        ->capture_default_str();
    app.add_option("--rate", o.limits.ratePerSecond, "requests per second a session may make")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--burst", o.limits.rateBurst, "requests a session may make at once")
        ->check(CLI::Range(1.0, 100000.0))
        ->capture_default_str();

    app.add_option("--signin-rate", o.limits.signInPerSecond, "sign-ins per second one address may make")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--signin-burst", o.limits.signInBurst, "sign-ins one address may make at once")
        ->check(CLI::Range(1.0, 1000000.0))
        ->capture_default_str();

    // Every option above (and any added later) may also be set in a file, one `name = value` line
    // each (the long name without its dashes); the command line wins over the file.
    app.set_config("--config", "", "read options from this file (/etc/quillmere/quillmere-server.conf as installed)");
    // A name in the file that is no option (a typing slip) stops the start instead of being passed over.
    app.allow_config_extras(CLI::config_extras_mode::error);

    auto* admin = app.add_subcommand("admin", "work on the store (the server may be running)");
    admin->require_subcommand(1);
    auto* setRole = admin->add_subcommand("set-role", "give a player a role");
    setRole->add_option("NAME", o.name, "display name or player id")->required();
    setRole->add_option("ROLE", o.role, "user, moderator or admin")->required();
    auto* players = admin->add_subcommand("players", "list the players");
    players->add_option("--limit", o.limit, "at most this many")->capture_default_str();
    admin->add_subcommand("boards", "list the leaderboards");
    auto* versions = admin->add_subcommand("versions", "list the kept versions of a saved game");
    versions->add_option("PLAYER", o.playerId, "player id")->required();
    versions->add_option("SAVE", o.saveName, "saved-game name")->capture_default_str();
    auto* restore = admin->add_subcommand("restore", "make a kept version the saved game again");
    restore->add_option("PLAYER", o.playerId, "player id")->required();
    restore->add_option("SAVE", o.saveName, "saved-game name")->required();
    restore->add_option("VERSION", o.version, "version number")->required();
    // The store's options may follow the admin command too: `admin players --db FILE`.
    admin->fallthrough();
    for (auto* sub : admin->get_subcommands({})) sub->fallthrough();
    CLI11_PARSE(app, argc, argv);

    spdlog::set_level(spdlog::level::from_str(o.logLevel));
    try {
        if (*admin) {
            for (auto* sub : admin->get_subcommands()) return Admin(sub->get_name(), o);
        }
        return Serve(o);
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
        return 1;
    }
}
