// The games service at the size of a popular game, against the real quillmere-server: a board
// of 200,000 scores read while players go about their business, and 25,000 live sessions each
// with its rate allowance. The stores are filled straight into the database (as a long-running
// server would have them), then the server is started on it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "common/Text.h"
#include "support/ServerProcess.h"

using json = nlohmann::json;
using quillmere::testing::ServerProcess;
using Clock = std::chrono::steady_clock;

namespace {

// Fills the database with `players` players (ids p0.., tokens t0..), each with a session and,
// when `scores`, a score on the level board.
void Fill(const std::filesystem::path& db, int players, bool scores) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *player = nullptr, *session = nullptr, *score = nullptr;
    sqlite3_prepare_v2(
        h, "INSERT INTO players(id, device_hash, display_name, role, created_at) VALUES (?, ?, ?, 'user', 1)", -1,
        &player, nullptr);
    sqlite3_prepare_v2(
        h, "INSERT INTO sessions(token_hash, player_id, expires_at, device, created_at) VALUES (?, ?, ?, '', 1)", -1,
        &session, nullptr);
    sqlite3_prepare_v2(h,
                       "INSERT INTO scores(board, player_id, score, updated_at) VALUES ('leaderboard_level', ?, ?, ?)",
                       -1, &score, nullptr);
    const std::int64_t far = quillmere::server::NowMs() + 3600 * 1000;
    for (int i = 0; i < players; ++i) {
        const std::string id = "p" + std::to_string(i), name = "Angler " + std::to_string(i);
        const std::string device = quillmere::server::Sha256Hex("device " + id);
        const std::string token = quillmere::server::Sha256Hex("t" + std::to_string(i));
        sqlite3_bind_text(player, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 2, device.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(player), sqlite3_reset(player);
        sqlite3_bind_text(session, 1, token.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(session, 2, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(session, 3, far);
        sqlite3_step(session), sqlite3_reset(session);
        if (scores) {
            sqlite3_bind_text(score, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(score, 2, 1000 + (i * 7919) % 500000);
            sqlite3_bind_int64(score, 3, i);
            sqlite3_step(score), sqlite3_reset(score);
        }
    }
    sqlite3_finalize(player), sqlite3_finalize(session), sqlite3_finalize(score);
    ASSERT_EQ(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
}

httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// The latencies of `n` requests on one kept-open connection, in ms, sorted.
std::vector<double> Time(httplib::Client& c, const std::string& path, const std::string& token, int n) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        const auto start = Clock::now();
        auto r = c.Get(path.c_str(), Bearer(token));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!r || r->status != 200) ADD_FAILURE() << path << " answered " << (r ? r->status : 0);
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

double Percentile(const std::vector<double>& sorted, double p) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
}

}  // namespace

TEST(ServerScale, ABoardOf200000IsReadQuicklyAndOtherRequestsDoNotWaitOnIt) {
    ServerProcess server({"--burst", "100000", "--rate", "100000"});
    server.Stop();
    Fill(server.db(), 200000, true);
    server.Start();
    httplib::Client c("127.0.0.1", server.port());
    c.set_keep_alive(true);
    const std::string me = json::parse(
        c.Post("/v1/signin", json{{"device_key", std::string(64, 'b')}}.dump(), "application/json")->body)["token"];
    // The bottom of the board: every other score is better.
    ASSERT_EQ(
        c.Post("/v1/leaderboards/leaderboard_level/scores", Bearer(me), R"({"score":0})", "application/json")->status,
        200);
    const auto board = json::parse(c.Get("/v1/leaderboards/leaderboard_level", Bearer(me))->body);
    EXPECT_EQ(board["own"]["rank"], 200001);
    EXPECT_EQ(board["entries"].size(), 50u);
    const auto reads = Time(c, "/v1/leaderboards/leaderboard_level", me, 50);
    EXPECT_LT(Percentile(reads, 0.5), 5.0) << "median board read in ms";

    const auto alone = Time(c, "/v1/me", "t5", 200);
    std::atomic<bool> reading{true};
    std::vector<std::thread> readers;
    for (int i = 0; i < 50; ++i)
        readers.emplace_back([&, i] {
            httplib::Client r("127.0.0.1", server.port());
            r.set_keep_alive(true);
            const std::string token = "t" + std::to_string(1000 + i);
            for (int n = 0; n < 400 && reading; ++n) r.Get("/v1/leaderboards/leaderboard_level", Bearer(token));
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto busy = Time(c, "/v1/me", "t5", 200);
    reading = false;
    for (auto& t : readers) t.join();
    // It once took 547 ms at the 99th percentile (a release build), every request waiting on the
    // board's count under the store's one lock; here the sanitizers' build shares the machine
    // with 50 reading clients, so the bound only shows that fault, not the speed.
    EXPECT_LT(Percentile(busy, 0.99), std::max(250.0, 4 * Percentile(alone, 0.99)))
        << "p99 of /v1/me: alone " << Percentile(alone, 0.99) << " ms, beside 50 board readers "
        << Percentile(busy, 0.99) << " ms";
}

TEST(ServerScale, TwentyFiveThousandLiveSessionsKeepTheThroughput) {
    ServerProcess server({"--burst", "100000", "--rate", "100000"});
    server.Stop();
    Fill(server.db(), 25000, false);
    server.Start();
    auto rate = [&](const std::string& token) {
        httplib::Client c("127.0.0.1", server.port());
        c.set_keep_alive(true);
        const auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) c.Get("/v1/me", Bearer(token));
        return 1000 / std::chrono::duration<double>(Clock::now() - start).count();
    };
    const double before = rate("t0");
    // Every session makes a request: 25,000 live rate entries.
    std::vector<std::thread> players;
    for (int t = 0; t < 5; ++t)
        players.emplace_back([&, t] {
            httplib::Client c("127.0.0.1", server.port());
            c.set_keep_alive(true);
            for (int i = t; i < 25000; i += 5) c.Get("/v1/me", Bearer("t" + std::to_string(i)));
        });
    for (auto& p : players) p.join();
    const double after = rate("t1");
    EXPECT_GT(after, before / 2) << "requests per second: " << before << " before, " << after << " after";
}
