// quillmere-server: the games service (sign-in, saved games, leaderboards) over HTTP/JSON and
// the chat relay, both on one asynchronous network stack, with its SQLite store, and the admin
// commands that work on the same store.
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "ChatRelay.h"
#include "common/Metrics.h"
#include "net/HttpServer.h"
#include "net/NetStack.h"
#include "service/GamesService.h"
#include "service/StoreChatSessions.h"
#include "store/SqliteStore.h"
#include "store/TimedStore.h"

namespace fs = std::filesystem;
namespace asio = boost::asio;
using namespace quillmere::server;
namespace chat = quillmere::chat;
namespace net = quillmere::net;

namespace {

fs::path DefaultDatabase() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/srv/games the file is
    // /srv/games/.local/share/quillmere/quillmere-server.db; without HOME the path starts at the
    // working directory.
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return base / "quillmere" / "quillmere-server.db";
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost") return true;
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(host, ec);
    return !ec && address.is_loopback();
}

std::string Date(std::int64_t ms) {
    // Milliseconds are dropped and the time is shown in UTC: 86400000 gives "1970-01-02 00:00:00".
    // gmtime returns a shared static buffer, so keep this to the single-threaded admin commands.
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
    return text;
}

// Filled by the command-line parser in main, which binds options to these fields; the initial
// values are the defaults the help shows. The admin fields are shared by several commands, which
// works because one run carries out only one of them.
struct Options {
    std::string listen = "127.0.0.1:7778";
    std::string db;
    std::string logLevel = "info";
    std::string portFile;
    std::string chatListen;   // empty: no chat relay
    std::string adminListen;  // empty: no admin listener (/healthz, /metrics)
    std::string tlsCert, tlsKey;
    bool allowRemote = false;
    int threads = 16;   // request handlers
    int ioThreads = 0;  // network loops; 0: one per core
    net::GateLimits gate;
    int requestTimeout = 10, idleTimeout = 30;
    ServiceLimits limits;
    // admin
    std::string name, role, playerId, saveName = "UserProgressData";
    std::int64_t version = 0, limit = 100;
};

void WritePortFile(const std::string& file, int port) {
    if (file.empty()) return;
    // Written aside and then renamed, so a program waiting for the file never reads a half-written
    // number. The temporary stream is closed at the end of its statement, before the rename.
    const fs::path tmp = file + ".tmp";
    std::ofstream(tmp) << port << "\n";
    fs::rename(tmp, file);
}

// Checks the listen addresses against the TLS options: anything but loopback needs TLS.
bool CheckAddresses(const Options& o, std::string& host, int& port, std::string& chatHost, int& chatPort) {
    const bool tls = !o.tlsCert.empty();
    // True when exactly one of the two is given; neither or both is fine.
    if (o.tlsCert.empty() != o.tlsKey.empty()) {
        spdlog::error("--tls-cert and --tls-key go together");
        return false;
    }
    if (!net::SplitHostPort(o.listen, host, port)) {
        spdlog::error("--listen wants HOST:PORT, got '{}'", o.listen);
        return false;
    }
    if (!o.chatListen.empty() && !net::SplitHostPort(o.chatListen, chatHost, chatPort)) {
        spdlog::error("--chat-listen wants HOST:PORT, got '{}'", o.chatListen);
        return false;
    }
    for (const std::string* h : {&host, &chatHost}) {
        if (h->empty() || IsLoopback(*h)) continue;
        // A remote address needs both the explicit flag and TLS. TLS alone does not open it, and
        // loopback needs neither.
        if (!o.allowRemote) {
            spdlog::error("{} is not a loopback address; add --allow-remote (with TLS) to listen there", *h);
            return false;
        }
        if (!tls) {
            spdlog::error("--allow-remote needs --tls-cert and --tls-key: the service is not offered in the clear");
            return false;
        }
    }
    return true;
}

// Builds the service from the store outwards, runs it until a signal, and takes it down again.
// Later objects hold references to earlier ones (the handlers to service and metrics, the relay to
// the stack), so the order of the declarations is also what makes destruction right. Returns 2 for
// bad addresses, 1 when a listener cannot start and 0 after a clean stop; other failures leave as
// exceptions that main reports.
int Serve(const Options& o) {
    std::string host, chatHost;
    int port = 0, chatPort = 0;
    if (!CheckAddresses(o, host, port, chatHost, chatPort)) return 2;
    // The signals are caught from here to the very end: a second SIGTERM while the store closes
    // (its journal is folded back) must not cut the clean stop short.
    asio::io_context signalsIo;
    // A signal that arrives before async_wait below is queued by the set, so one sent during
    // startup is not lost: startup completes and the stop follows.
    asio::signal_set signals(signalsIo, SIGINT, SIGTERM);
    // The database and its journal are the players' business only.
    ::umask(077);
    // A bare file name such as "games.db" has no parent path, and there is nothing to create.
    if (!fs::path(o.db).parent_path().empty()) fs::create_directories(fs::path(o.db).parent_path());
    SqliteStore sqlite(o.db);
    Metrics metrics;
    TimedStore store(sqlite, metrics);
    GamesService service(store, o.limits);

    net::NetStack stack(o.ioThreads, o.gate);
    const bool tls = !o.tlsCert.empty();
    // Done before any server is made on the stack. Whether a server speaks TLS is then told to
    // each by its own argument.
    if (tls) stack.UseTls(o.tlsCert, o.tlsKey);
    net::HttpLimits httpLimits;
    httpLimits.requestTimeout = std::chrono::seconds(o.requestTimeout);
    httpLimits.idleTimeout = std::chrono::seconds(o.idleTimeout);
    net::HttpHandlers handlers;
    handlers.bodyCap = [&service](const std::string& m, const std::string& p) { return service.BodyCap(m, p); };
    handlers.handle = [&service](const net::HttpRequest& r) { return service.Handle(r); };
    // Counts by the route the response names, not by the path asked for. The log line writes "-"
    // for a request without a player, so the field is never blank.
    handlers.done = [&metrics](const net::HttpRequest& r, const net::HttpResponse& a, double seconds) {
        metrics.Request(a.route, a.status, seconds);
        spdlog::info("request={} method={} route={} status={} ms={:.2f} addr={} player={}", r.requestId, r.method,
                     a.route, a.status, seconds * 1000, r.clientAddress, a.playerId.empty() ? "-" : a.playerId);
    };
    handlers.refused = [](const std::string& address, int status, const std::string& why) {
        spdlog::warn("refused addr={} status={} why=\"{}\"", address, status, why);
    };
    net::HttpServer http(stack, httpLimits, handlers, o.threads, tls);
    int bound = 0;
    try {
        // bound is the port really in use, which differs from the one asked for when that is 0.
        // Only this call is guarded here, to name the address in the message.
        bound = http.Listen(host, static_cast<std::uint16_t>(port));
    } catch (const std::exception& e) {
        spdlog::error("cannot listen on {}: {}", o.listen, e.what());
        return 1;
    }

    // The chat relay: its players are the ones signed in here.
    StoreChatSessions chatSessions(store);
    // Stays null without --chat-listen; the metrics page and the shutdown below test for that.
    std::unique_ptr<chat::RelayServer> relay;
    if (!o.chatListen.empty()) {
        chat::RelayConfig config;
        // The relay is given an address rather than the name "localhost"; other hosts pass through
        // as written.
        config.address = chatHost == "localhost" ? "127.0.0.1" : chatHost;
        config.port = static_cast<std::uint16_t>(chatPort);
        config.log = [](const std::string& line) { spdlog::info("[chat] {}", line); };
        // Uses the same stack as the HTTP server, so the relay must be stopped and destroyed
        // before it.
        relay = std::make_unique<chat::RelayServer>(config, chatSessions, &stack);
        if (!relay->Start()) {
            spdlog::error("cannot start the chat relay on {}", o.chatListen);
            return 1;
        }
        spdlog::info("chat relay on {}:{}{}", config.address, relay->Port(), tls ? " (TLS)" : "");
    }
    // The operator's side: is the service alive, and its figures. Loopback only, never TLS.
    std::unique_ptr<net::HttpServer> admin;
    if (!o.adminListen.empty()) {
        std::string adminHost;
        int adminPort = 0;
        // Stricter than the other listeners: --allow-remote makes no difference here.
        if (!net::SplitHostPort(o.adminListen, adminHost, adminPort) || !IsLoopback(adminHost)) {
            spdlog::error("--admin-listen wants a loopback HOST:PORT, got '{}'", o.adminListen);
            return 2;
        }
        net::HttpHandlers adminHandlers;
        // No request to the admin pages needs a body, so none is allowed any bytes.
        adminHandlers.bodyCap = [](const std::string&, const std::string&) { return std::size_t{0}; };
        // Runs long after this block has ended. It captures by reference and may therefore use
        // only what was declared before admin, such as sqlite, http and relay, and not adminHost
        // or adminPort.
        adminHandlers.handle = [&](const net::HttpRequest& r) {
            net::HttpResponse a;
            a.contentType = "text/plain; charset=utf-8";
            a.route = r.path;
            if (r.method == "GET" && r.path == "/healthz") {
                // The smallest question that reaches the database. It goes to sqlite itself and
                // not through the timed store, and an exception becomes a 503 instead of escaping
                // the handler.
                const bool storeAnswers = [&] {
                    try {
                        sqlite.PlayerCount();
                        return true;
                    } catch (const std::exception&) {
                        return false;
                    }
                }();
                a.status = storeAnswers ? 200 : 503;
                a.body = storeAnswers ? "ok\n" : "the store does not answer\n";
            } else if (r.method == "GET" && r.path == "/metrics") {
                a.contentType = "text/plain; version=0.0.4; charset=utf-8";
                // Page calls this after its own lock is released. Without a relay the chat figures
                // are written as 0, so the series exist in either case.
                a.body = metrics.Page([&](std::string& out) {
                    out += "# HELP quillmere_open_connections Open connections of both listeners.\n";
                    out += "# TYPE quillmere_open_connections gauge\n";
                    out += "quillmere_open_connections{listener=\"http\"} " + std::to_string(http.OpenConnections()) +
                           "\n";
                    out += "quillmere_open_connections{listener=\"chat\"} " +
                           std::to_string(relay ? relay->OpenConnections() : 0) + "\n";
                    out += "# HELP quillmere_chat_deliveries_total Chat records handed to readers.\n";
                    out += "# TYPE quillmere_chat_deliveries_total counter\n";
                    out += "quillmere_chat_deliveries_total " + std::to_string(relay ? relay->Deliveries() : 0) + "\n";
                });
            } else {
                a.status = 404;
                a.body = "no such page\n";
            }
            return a;
        };
        // One handler thread is enough for these pages, and the last argument keeps TLS off even
        // when the stack has a certificate.
        admin = std::make_unique<net::HttpServer>(stack, httpLimits, adminHandlers, 1, false);
        try {
            // Listen does real work inside the log call. That holds at every log level, because
            // spdlog::info is a function and its arguments are evaluated first; a logging macro
            // could drop it.
            spdlog::info("admin listener on {}:{}", adminHost,
                         admin->Listen(adminHost, static_cast<std::uint16_t>(adminPort)));
        } catch (const std::exception& e) {
            spdlog::error("cannot listen on {}: {}", o.adminListen, e.what());
            return 1;
        }
    }

    // The rate table is swept on a timer, never by a request.
    asio::steady_timer sweep(stack.First());
    // Calls itself through the captured reference, so the function object must outlive the timer's
    // last callback. The next wait starts only after Sweep has returned, so sweeps never overlap,
    // and they are ten seconds plus the sweep's own time apart.
    std::function<void()> armSweep = [&] {
        sweep.expires_after(std::chrono::seconds(10));
        sweep.async_wait([&](const boost::system::error_code& ec) {
            // A cancelled wait arrives with an error; returning without arming again is what ends
            // the chain.
            if (ec) return;
            service.Sweep();
            armSweep();
        });
    };
    // Armed before the stack starts, while no loop thread can touch the timer yet.
    armSweep();
    stack.Start();
    // Written only once the port is bound and the loops are started, so whoever waits for this
    // file can connect as soon as it appears.
    WritePortFile(o.portFile, bound);
    spdlog::info("games service on {}:{}{}, store {}", host, bound, tls ? " (TLS)" : "", o.db);

    // SIGINT and SIGTERM stop the listeners; requests under way get a few seconds to finish.
    signals.async_wait([](const boost::system::error_code& error, int signal) {
        if (!error) spdlog::info("signal {}: stopping after the requests under way", signal);
    });
    // The main thread waits here. The single async_wait is all the work this context has, so run
    // returns after the first signal. The set stays registered until Serve returns, and later
    // signals are caught without effect.
    signalsIo.run();
    // The admin server goes first, since its metrics page reads http and relay. The stack goes
    // last, because the servers run on it.
    if (admin) admin->Stop();
    http.Stop();
    if (relay) relay->Stop();
    // A timer is not safe to use from two threads, so the cancel is handed to the loop the timer
    // belongs to instead of being called here.
    asio::post(stack.First(), [&sweep] { sweep.cancel(); });
    stack.Stop();
    spdlog::info("stopped");
    return 0;
}

int AdminSetRole(SqliteStore& store, const Options& o) {
    // The role is checked before the store is searched, so a misspelled one changes nothing and
    // returns 2.
    const auto role = ParseRole(o.role);
    if (!role) {
        std::cerr << "role must be user, moderator or admin\n";
        return 2;
    }
    const auto found = store.FindPlayers(o.name);
    // Display names are matched as well as ids, so the search may find several players. The role
    // is set only for a single match; otherwise the candidates are listed with their ids, nothing
    // is changed and the result is 1.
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

// Runs one command directly on the database file, without the network or the service. The parser
// accepts only the registered command names, so the chain needs no final else. A command that
// finds nothing to list or end still returns 0; only set-role and restore report a failure of
// their own.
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
    } else if (command == "sessions") {
        const auto rows = store.Sessions(o.playerId);
        std::cout << rows.size() << " sessions\n";
        for (const auto& r : rows)
            std::cout << "signed in " << Date(r.createdAt) << "  until " << Date(r.expiresAt) << "  device "
                      << (r.device.empty() ? "-" : r.device) << "\n";
    } else if (command == "revoke") {
        std::cout << "ended " << store.EndSessions(o.playerId) << " sessions of " << o.playerId << "\n";
    } else if (command == "restore") {
        // An empty result means the store has no such version. The number printed afterwards is
        // that of the head the store returns, which need not be the number asked for.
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
    // Has to be set before --db is added, because capture_default_str copies the value at that
    // moment into the help text.
    o.db = DefaultDatabase().string();
    app.add_option("--listen", o.listen, "HOST:PORT to listen on (port 0: any free port)")->capture_default_str();
    app.add_option("--db", o.db, "the SQLite database file")->capture_default_str();
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")->capture_default_str();
    app.add_option("--port-file", o.portFile, "write the port listened on to this file");
    app.add_option("--chat-listen", o.chatListen, "HOST:PORT of the chat relay (none when not given)");
    app.add_option("--admin-listen", o.adminListen,
                   "loopback HOST:PORT of GET /healthz and GET /metrics (none when not given)");
    app.add_flag("--allow-remote", o.allowRemote, "allow listen addresses other than loopback (needs TLS)");
    app.add_option("--tls-cert", o.tlsCert, "PEM certificate chain: both listeners speak TLS (with --tls-key)");
    app.add_option("--tls-key", o.tlsKey, "PEM private key of --tls-cert");
    app.add_option("--threads", o.threads, "request handler threads")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    app.add_option("--io-threads", o.ioThreads, "network threads (0: one per core)")
        ->check(CLI::Range(0, 256))
        ->capture_default_str();
    app.add_option("--max-connections", o.gate.total, "open connections of both listeners together")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    app.add_option("--max-per-address", o.gate.perAddress, "open connections from one address")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    app.add_option("--trusted-proxy", o.gate.trustedProxies,
                   "address of a proxy in front: no per-address cap, its X-Forwarded-For is believed");
    app.add_option("--request-timeout", o.requestTimeout, "seconds a whole request may take to arrive")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    app.add_option("--idle-timeout", o.idleTimeout, "seconds a kept-open connection may wait between requests")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    // CLI::Range takes one type from both bounds, so the 1 is a long long like the upper bound of
    // 31536000 seconds, one year.
    app.add_option("--session-ttl", o.limits.sessionTtlSeconds, "seconds a session token lasts")
        ->check(CLI::Range(1LL, 365LL * 24 * 3600))
        ->capture_default_str();
    // Fractions are accepted but zero is not, as a rate of zero would never let a player's
    // allowance refill.
    app.add_option("--rate", o.limits.ratePerSecond,
                   "requests per second a player may make (all its sessions together)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--burst", o.limits.rateBurst, "requests a player may make at once")
        ->check(CLI::Range(1.0, 100000.0))
        ->capture_default_str();

    app.add_option("--sessions-per-player", o.limits.sessionsPerPlayer, "live sessions (devices) a player keeps")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    // The delimiter lets one argument carry several names: "a,b" is two.
    app.add_option("--save-names", o.limits.saveNames, "the saved-game names a player may keep")
        ->delimiter(',')
        ->capture_default_str();
    app.add_option("--boards", o.limits.boards, "the leaderboards there are")->delimiter(',')->capture_default_str();
    // The upper bound is 2 to the 40th bytes, one tebibyte. The shift is done on an int64_t
    // because a plain int is too narrow for it.
    app.add_option("--storage-cap", o.limits.storageCap, "bytes of all of a player's kept saved-game versions")
        ->check(CLI::Range(std::int64_t{1024}, std::int64_t{1} << 40))
        ->capture_default_str();
    app.add_option("--signin-rate", o.limits.signInPerSecond, "sign-ins per second one address may make")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--signin-burst", o.limits.signInBurst, "sign-ins one address may make at once")
        ->check(CLI::Range(1.0, 1000000.0))
        ->capture_default_str();

    auto* admin = app.add_subcommand("admin", "work on the store (the server may be running)");
    // "admin" alone is a usage error, and so are two commands at once. The dispatch at the end
    // relies on there being exactly one.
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
    auto* sessions = admin->add_subcommand("sessions", "list a player's live sessions");
    sessions->add_option("PLAYER", o.playerId, "player id")->required();
    auto* revoke = admin->add_subcommand("revoke", "end every session of a player (the chat closes within a minute)");
    revoke->add_option("PLAYER", o.playerId, "player id")->required();
    auto* restore = admin->add_subcommand("restore", "make a kept version the saved game again");
    restore->add_option("PLAYER", o.playerId, "player id")->required();
    // Required here though optional for versions: restoring changes the store, so the save has to
    // be named and is not taken from the default.
    restore->add_option("SAVE", o.saveName, "saved-game name")->required();
    restore->add_option("VERSION", o.version, "version number")->required();
    // The store's options may follow the admin command too: `admin players --db FILE`.
    admin->fallthrough();
    // An option a command does not know climbs one level at a time, so both the commands and admin
    // itself must pass it on before --db reaches the top. The empty filter returns all commands,
    // parsed or not, so this has to follow the last add_subcommand.
    for (auto* sub : admin->get_subcommands({})) sub->fallthrough();
    // Returns from main by itself for --help and for a command line that does not parse.
    CLI11_PARSE(app, argc, argv);

    spdlog::set_level(spdlog::level::from_str(o.logLevel));
    try {
        if (*admin) {
            // Without a filter, get_subcommands gives only those found on the command line. There
            // is exactly one, so the loop returns on its first pass.
            for (auto* sub : admin->get_subcommands()) return Admin(sub->get_name(), o);
        }
        return Serve(o);
    } catch (const std::exception& e) {
        // Failures that were not handled closer to their cause, such as a database that cannot be
        // opened, end here as one log line and exit status 1.
        spdlog::error("{}", e.what());
        return 1;
    }
}
