// Quotas: saved games only under the names the game uses, only the game's leaderboards, and a
// cap on the bytes one player keeps. Against the real quillmere-server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common/Text.h"
#include "support/ServerProcess.h"

using json = nlohmann::json;
using quillmere::testing::ServerProcess;

namespace {

// Signs one player in on construction and sends every later request with that player's token, so
// all commits here count against the same player's storage. Commit builds a saved-game body and
// hands it to Post; Post and Get give back the status with the parsed body. The test first checks
// a table of refused and accepted names and boards, then grows one slot until the cap refuses a
// commit. Order matters: each commit names the version before it, and the 10 bytes the table puts
// in SecondSlot still count later.
struct Client {
    explicit Client(const ServerProcess& s) : http("127.0.0.1", s.port()) {
        http.set_read_timeout(10);
        auto r = http.Post("/v1/signin", json{{"device_key", std::string(64, 'a')}}.dump(), "application/json");
        token = json::parse(r->body)["token"];
    }
    std::pair<int, json> Post(const std::string& path, const json& body) {
        auto r = http.Post(path.c_str(), {{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
        // Status 0 with a null body means no answer came; a body that is not JSON becomes a
        // discarded value instead of an exception.
        return {r ? r->status : 0, r ? json::parse(r->body, nullptr, false) : json()};
    }
    std::pair<int, json> Get(const std::string& path) {
        auto r = http.Get(path.c_str(), {{"Authorization", "Bearer " + token}});
        return {r ? r->status : 0, r ? json::parse(r->body, nullptr, false) : json()};
    }
    std::pair<int, json> Commit(const std::string& name, std::int64_t basedOn, std::size_t bytes) {
        return Post("/v1/saves/" + name, {{"description", "d"},
                                          {"played_time_ms", 1000 + basedOn},
                                          {"based_on", basedOn},
                                          {"data", quillmere::server::Base64Encode(std::string(bytes, 'x'))}});
    }
    httplib::Client http;
    std::string token;
};

}  // namespace

TEST(Quotas, OnlyTheGamesNamesAndBoardsAndACapOnWhatAPlayerKeeps) {
    ServerProcess server({"--save-names", "UserProgressData,SecondSlot", "--storage-cap", "100000"});
    Client c(server);
    // The requests go out while this array is being built, from top to bottom, so all the answers
    // are in before the loop checks the first.
    struct Case {
        std::pair<int, json> answer;
        int status;
        const char* field;
    } cases[] = {
        {c.Commit("SomethingElse", 0, 10), 403, "name"},
        {c.Get("/v1/saves/SomethingElse"), 403, "name"},
        {c.Post("/v1/leaderboards/my_own_board/scores", {{"score", 5}}), 404, "board"},
        {c.Get("/v1/leaderboards/my_own_board"), 404, "board"},
        {c.Commit("SecondSlot", 0, 10), 200, ""},
        {c.Post("/v1/leaderboards/leaderboard_monsters/scores", {{"score", 5}}), 200, ""},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.answer.first, k.status) << k.answer.second.dump();
        if (k.status != 200) EXPECT_EQ(k.answer.second.value("field", ""), k.field);
    }
    // 40 KB versions: the second fits under 100 KB with the slot's small one, the third not.
    EXPECT_EQ(c.Commit("UserProgressData", 0, 40000).first, 200);
    EXPECT_EQ(c.Commit("UserProgressData", 1, 40000).first, 200);
    // Older versions count as well as the newest: 10 + 3 × 40,000 = 120,010 bytes, over the cap of
    // 100,000, though the new version alone would fit.
    const auto full = c.Commit("UserProgressData", 2, 40000);
    EXPECT_EQ(full.first, 413);
    EXPECT_NE(full.second.value("error", "").find("100000 bytes"), std::string::npos);
    EXPECT_EQ(c.Get("/v1/saves/UserProgressData").second["version"], 2) << "nothing of the refused commit is kept";
}
