// Whole-process figures of quillmere-server on loopback: sign-in, the commit of a 20 KB save and
// a leaderboard read, each with 1, 50, 200 and 1,000 clients at once (p50 and p99 of a request,
// requests per second, the server's CPU and resident memory), without and with TLS, and the
// resident memory with 10,000 players in its database. Every loop is bounded.
//   bench_server_bench [--server PATH] [--no-tls]   (another build of the server, e.g. an older one)
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Crypto.h"

extern char** environ;

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string g_binary = QUILLMERE_SERVER_BINARY;
// Set by the Server constructor and read by Connect on the client threads without a lock, so it
// may change only while no clients run. Empty means plain HTTP.
std::string g_certificate;  // with TLS: the server's own (self-signed) certificate

// User plus system time of the process, from its stat line. The command name there is in
// parentheses and may itself hold spaces or a parenthesis, so splitting starts after the last one.
// That makes f[0] the third field of the line, and f[11] and f[12] the fourteenth and fifteenth,
// utime and stime in clock ticks. An unreadable or short line gives 0.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> f;
    std::string cur;
    for (char c : text.substr(close + 2)) {
        if (c == ' ') f.push_back(cur), cur.clear();
        else cur += c;
    }
    if (f.size() < 13) return 0;
    return (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// With TLS the self-signed certificate is its own authority, so it is handed over as the CA file
// and verification stays on. Keep-alive lets a client's sign-in and its later requests share one
// connection.
std::unique_ptr<httplib::Client> Connect(int port) {
    auto c = g_certificate.empty() ? std::make_unique<httplib::Client>("127.0.0.1", port)
                                   : std::make_unique<httplib::Client>("https://localhost:" + std::to_string(port));
    if (!g_certificate.empty()) {
        c->set_ca_cert_path(g_certificate.c_str());
        c->enable_server_certificate_verification(true);
    }
    c->set_read_timeout(30);
    c->set_keep_alive(true);
    c->set_tcp_nodelay(true);
    return c;
}

// Owns the server process and its folder for one pass. The constructor reports failure only by
// leaving port at 0, which the caller must check.
struct Server {
    pid_t pid = 0;
    int port = 0;
    std::filesystem::path folder;
    explicit Server(const std::filesystem::path& dir, bool tls) : folder(dir) {
        // A port file left in the folder would be taken for this server's own by the wait below.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (tls) {
            const std::string make = std::string("bash ") + QUILLMERE_SOURCE_DIR + "/scripts/make-dev-cert " +
                                     folder.string() + " >/dev/null";
            if (std::system(make.c_str()) != 0) return;
            g_certificate = (folder / "server.crt").string();
        } else {
            g_certificate.clear();
        }
        std::vector<std::string> args = {g_binary,
                                         "--listen",
                                         "127.0.0.1:0",
                                         "--db",
                                         (folder / "bench.db").string(),
                                         "--port-file",
                                         (folder / "port").string(),
                                         "--log-level",
                                         "warn",
                                         "--rate",
                                         "100000",
                                         "--burst",
                                         "100000",
                                         "--threads",
                                         "256",
                                         "--signin-rate",
                                         "100000",
                                         "--signin-burst",
                                         "100000"};
        // The bench's thousand clients come from one address: this server's cap per address is
        // lifted (an older build, given with --server, has none and knows no such option).
        if (g_binary == QUILLMERE_SERVER_BINARY) args.insert(args.end(), {"--max-per-address", "100000"});
        if (tls)
            args.insert(args.end(), {"--tls-cert", (folder / "server.crt").string(), "--tls-key",
                                     (folder / "server.key").string()});
        // These pointers borrow the strings in args, so args must be complete by now and must
        // outlive the spawn. posix_spawn does not search PATH, so the binary has to be given as a
        // path.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
        // The server listens on port 0, so the system picks the port and it is learned from the
        // port file. The wait ends after 500 tries of 10 ms, about 5 seconds.
        for (int i = 0; i < 500 && port == 0; ++i) {
            std::ifstream in(folder / "port");
            if (!(in >> port)) port = 0;
            if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Server() {
        // pid is still 0 when the certificate step failed, and kill with 0 would signal the
        // bench's own process group. Waiting reaps the child and makes sure it has ended before
        // its folder is removed.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        std::filesystem::remove_all(folder);
    }
    // The text after the six characters of "VmRSS:" is padding, a number and a unit; stol skips
    // the first and stops at the last. Returns -1 when the line is not found, as for a process
    // that has gone.
    long RssKb() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
};

// A device key of 64 hex digits, padded with zeros: 255 gives 62 zeros and then ff. The same
// number always gives the same key.
std::string Key(int n) {
    char text[72];
    std::snprintf(text, sizeof text, "%064x", n);
    return text;
}

// Returns an empty token when the connection fails, the status is 300 or above, or the reply has
// no token.
std::string SignIn(httplib::Client& c, int n) {
    auto r = c.Post("/v1/signin", json{{"device_key", Key(n)}}.dump(), "application/json");
    if (!r || r->status >= 300) return {};
    return json::parse(r->body).value("token", "");
}

struct Figures {
    std::vector<double> ms;  // sorted latencies
    double seconds = 0, cpu = 0;
    long rssKb = 0;
};

// Runs `clients` threads, each signing in and then making `perClient` requests on one kept-open
// connection; the latencies, the wall time of the requests and the server's CPU meanwhile.
template <class Request>
Figures Run(const Server& server, int clients, int perClient, Request request, int keyBase) {
    // Each thread appends only to its own vector, and the outer one is never resized, so no lock
    // is needed. The vectors are read after the joins.
    std::vector<std::vector<double>> each(clients);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0}, ready{0};
    std::atomic<bool> go{false};
    for (int t = 0; t < clients; ++t) {
        threads.emplace_back([&, t] {
            auto c = Connect(server.port);
            const std::string token = SignIn(*c, keyBase + t);
            httplib::Headers h{{"Authorization", "Bearer " + token}};
            // Counted only after the sign-in, so that connecting and signing in stay outside the
            // measured time.
            ++ready;
            while (!go) std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (int i = 0; i < perClient; ++i) {
                const auto start = Clock::now();
                // A failed request is counted, but its latency is still recorded with the others.
                if (!request(*c, h, keyBase + t, i)) ++failures;
                each[t].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
        });
    }
    while (ready < clients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Figures f;
    // Read once every client is ready and before go is set, so the difference leaves out the CPU
    // spent on the clients' first sign-ins.
    const double cpu0 = CpuSeconds(server.pid);
    const auto start = Clock::now();
    go = true;
    for (auto& th : threads) th.join();
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpu = CpuSeconds(server.pid) - cpu0;
    f.rssKb = server.RssKb();
    for (auto& e : each) f.ms.insert(f.ms.end(), e.begin(), e.end());
    std::sort(f.ms.begin(), f.ms.end());
    if (failures) std::printf("  (%d requests failed)\n", failures.load());
    return f;
}

void Report(const char* what, int clients, const Figures& f) {
    const auto& ms = f.ms;
    if (ms.empty()) return;
    // Takes the sample at the cut-off index q * size, held to the last one: with 300 samples the
    // median is ms[150]. It relies on ms being sorted and not empty.
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    std::printf(
        "%-26s %4s clients %4d  requests %5zu  p50 %7.2f ms  p99 %7.2f ms  %7.0f req/s  CPU %5.2f cores  RSS %6ld KB\n",
        what, g_certificate.empty() ? "" : "TLS", clients, ms.size(), at(0.5), at(0.99),
        static_cast<double>(ms.size()) / f.seconds, f.cpu / f.seconds, f.rssKb);
}

int Bench(bool tls) {
    Server server(std::filesystem::temp_directory_path() /
                      ("quillmere-server-bench-" + std::to_string(getpid()) + (tls ? "-tls" : "")),
                  tls);
    if (server.port == 0) {
        std::fprintf(stderr, "quillmere-server did not start\n");
        return 1;
    }
    const std::string save(20 * 1024, 's');
    const std::string save64 = quillmere::Crypto::Base64Encode(quillmere::Crypto::AsBytes(save));
    // Every sign-in here uses a fresh key. A thread's keys start at key * 1000 + 500000 and it
    // makes at most 300 requests, so neighbours never overlap: key 1050 covers 1550000 to 1550019
    // in the 50-client run.
    auto signIn = [](httplib::Client& c, const httplib::Headers&, int key, int i) {
        return !SignIn(c, key * 1000 + i + 500000).empty();
    };
    auto commit = [&save64](httplib::Client& c, const httplib::Headers& h, int, int i) {
        const json body{{"description", "bench"}, {"played_time_ms", i}, {"based_on", 0}, {"data", save64}};
        auto r = c.Post("/v1/saves/UserProgressData", h, body.dump(), "application/json");
        return r && r->status == 200;
    };
    auto report = [](httplib::Client& c, const httplib::Headers& h, int key, int) {
        // Scores run from 0 to 45: key 45 posts 45 and key 46 posts 0 again.
        auto r = c.Post("/v1/leaderboards/leaderboard_level/scores", h, json{{"score", key % 46}}.dump(),
                        "application/json");
        return r && r->status == 200;
    };
    auto read = [](httplib::Client& c, const httplib::Headers& h, int, int) {
        auto r = c.Get("/v1/leaderboards/leaderboard_level", h);
        return r && r->status == 200;
    };
    Run(server, 200, 1, report, 1);  // 200 players on the board
    for (int clients : {1, 50, 200, 1000}) {
        // Fewer requests per client as the clients grow, which keeps the totals at 300, 1000, 1000
        // and 2000.
        const int per = clients == 1 ? 300 : clients == 50 ? 20 : clients == 200 ? 5 : 2;
        Report("sign-in", clients, Run(server, clients, per, signIn, 1000 + clients));
        Report("commit of a 20 KB save", clients, Run(server, clients, per, commit, 1));
        Report("leaderboard read (top 50)", clients, Run(server, clients, per, read, 1));
    }
    if (tls) return 0;
    // 10,000 players: sign them in from 50 clients, 200 each.
    Run(
        server, 50, 200,
        [](httplib::Client& c, const httplib::Headers&, int key, int i) {
            // Keys 2000000 to 2049199, clear of those used by the sign-in runs above, so all
            // 10,000 are new players.
            return !SignIn(c, 2000000 + key * 1000 + i).empty();
        },
        0);
    std::printf("resident memory with %s players: %ld KB\n", "10,000+", server.RssKb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool withTls = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--server" && i + 1 < argc) g_binary = argv[++i];
        else if (a == "--no-tls") withTls = false;
    }
    // Another build is measured without TLS only. The same comparison in Server decides whether
    // the option for the cap per address is passed.
    if (g_binary != QUILLMERE_SERVER_BINARY) withTls = false;
    std::printf("quillmere-server %s (load average %.1f)\n", g_binary.c_str(), [] {
        std::ifstream in("/proc/loadavg");
        double one = 0;
        in >> one;
        return one;
    }());
    // The plain pass comes first, and if its server does not start the TLS pass is skipped and its
    // code becomes the exit status.
    if (const int rc = Bench(false)) return rc;
    return withTls ? Bench(true) : 0;
}
