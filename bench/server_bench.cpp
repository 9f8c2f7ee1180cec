// Whole-process figures of quillmere-server on loopback: sign-in, the commit of a 20 KB save and
// a leaderboard read, each with 1 and with 200 clients at once (p50 and p99 of a request), and
// the server's resident memory with 10,000 players in its database. Every loop is bounded.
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

#include <string>
#include <thread>
#include <vector>
#include "engine/platform/Crypto.h"

extern char** environ;

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Server {
    pid_t pid = 0;
    int port = 0;
    std::filesystem::path folder;
    explicit Server(const std::filesystem::path& dir) : folder(dir) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::vector<std::string> args = {QUILLMERE_SERVER_BINARY,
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
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
        for (int i = 0; i < 500 && port == 0; ++i) {
            std::ifstream in(folder / "port");
            if (!(in >> port)) port = 0;
            if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        std::filesystem::remove_all(folder);
    }
    long RssKb() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
};

std::string Key(int n) {
    char text[72];
    std::snprintf(text, sizeof text, "%064x", n);
    return text;
}

std::string SignIn(httplib::Client& c, int n) {
    auto r = c.Post("/v1/signin", json{{"device_key", Key(n)}}.dump(), "application/json");
    if (!r || r->status >= 300) return {};
    return json::parse(r->body).value("token", "");
}

// Runs `clients` threads, each making `perClient` requests; answers the sorted latencies (ms).
template <class Request>
std::vector<double> Run(int port, int clients, int perClient, Request request, int keyBase) {
    std::vector<std::vector<double>> each(clients);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < clients; ++t) {
        threads.emplace_back([&, t] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(30);
            const std::string token = SignIn(c, keyBase + t);
            httplib::Headers h{{"Authorization", "Bearer " + token}};
            for (int i = 0; i < perClient; ++i) {
                const auto start = Clock::now();
                if (!request(c, h, keyBase + t, i)) ++failures;
                each[t].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
        });
    }
    for (auto& th : threads) th.join();
    std::vector<double> all;
    for (auto& e : each) all.insert(all.end(), e.begin(), e.end());
    std::sort(all.begin(), all.end());
    if (failures) std::printf("  (%d requests failed)\n", failures.load());
    return all;
}

void Report(const char* what, int clients, const std::vector<double>& ms) {
    if (ms.empty()) return;
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    std::printf("%-28s clients %3d  requests %5zu  p50 %7.2f ms  p99 %7.2f ms\n", what, clients, ms.size(), at(0.5),
                at(0.99));
}

}  // namespace

int main() {
    Server server(std::filesystem::temp_directory_path() / ("quillmere-server-bench-" + std::to_string(getpid())));
    if (server.port == 0) {
        std::fprintf(stderr, "quillmere-server did not start\n");
        return 1;
    }
    const std::string save(20 * 1024, 's');
    const std::string save64 = quillmere::Crypto::Base64Encode(quillmere::Crypto::AsBytes(save));
    auto signIn = [](httplib::Client& c, const httplib::Headers&, int key, int i) {
        return !SignIn(c, key * 1000 + i + 500000).empty();
    };
    auto commit = [&save64](httplib::Client& c, const httplib::Headers& h, int, int i) {
        const json body{{"description", "bench"}, {"played_time_ms", i}, {"based_on", 0}, {"data", save64}};
        auto r = c.Post("/v1/saves/UserProgressData", h, body.dump(), "application/json");
        return r && r->status == 200;
    };
    auto report = [](httplib::Client& c, const httplib::Headers& h, int key, int) {
        auto r = c.Post("/v1/leaderboards/leaderboard_level/scores", h, json{{"score", key % 46}}.dump(),
                        "application/json");
        return r && r->status == 200;
    };
    auto read = [](httplib::Client& c, const httplib::Headers& h, int, int) {
        auto r = c.Get("/v1/leaderboards/leaderboard_level", h);
        return r && r->status == 200;
    };
    Run(server.port, 200, 1, report, 1);  // 200 players on the board
    for (int clients : {1, 200}) {
        const int per = clients == 1 ? 300 : 5;
        Report("sign-in", clients, Run(server.port, clients, per, signIn, 1000 + clients));
        Report("commit of a 20 KB save", clients, Run(server.port, clients, per, commit, 1));
        Report("leaderboard read (top 50)", clients, Run(server.port, clients, per, read, 1));
    }
    // 10,000 players: sign them in from 50 clients, 200 each.
    Run(
        server.port, 50, 200,
        [](httplib::Client& c, const httplib::Headers&, int key, int i) {
            return !SignIn(c, 2000000 + key * 1000 + i).empty();
        },
        0);
    httplib::Client c("127.0.0.1", server.port);
    std::printf("resident memory with %s players: %ld KB\n", "10,000+", server.RssKb());
    return 0;
}
