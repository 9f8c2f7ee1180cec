// Sessions that end: sign-out, a device's new sign-in, the cap of devices per player, the
// operator's revoke, and limits that follow the player rather than the token. Against the real
// quillmere-server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ServerProcess.h"

using json = nlohmann::json;
using quillmere::testing::ServerProcess;

namespace {

std::string Key(int n) { return quillmere::testing::DeviceKey(n); }

struct Client {
    explicit Client(const ServerProcess& s) : http("127.0.0.1", s.port()) { http.set_read_timeout(10); }
    json SignIn(int key, const std::string& device) {
        auto r = http.Post("/v1/signin", json{{"device_key", Key(key)}, {"device", device}}.dump(), "application/json");
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    int Me(const std::string& token) {
        auto r = http.Get("/v1/me", {{"Authorization", "Bearer " + token}});
        return r ? r->status : 0;
    }
    int SignOut(const std::string& token) {
        auto r = http.Post("/v1/signout", {{"Authorization", "Bearer " + token}}, "{}", "application/json");
        return r ? r->status : 0;
    }
    httplib::Client http;
};

std::string Admin(const ServerProcess& s, const std::string& args) {
    std::string out;
    FILE* p = ::popen(
        (std::string(QUILLMERE_SERVER_BINARY) + " admin " + args + " --db " + s.db().string() + " 2>&1").c_str(), "r");
    char buffer[512];
    while (p && std::fgets(buffer, sizeof buffer, p)) out += buffer;
    if (p) ::pclose(p);
    return out;
}

}  // namespace

TEST(Sessions, SignOutAndANewSignInOfTheDeviceEndTokensAndAPlayerKeepsFiveDevices) {
    ServerProcess server({"--sessions-per-player", "5", "--signin-burst", "5000"});
    Client c(server);
    const std::string out = c.SignIn(1, "phone")["token"];
    EXPECT_EQ(c.SignOut(out), 200);
    EXPECT_EQ(c.Me(out), 401);
    EXPECT_EQ(c.SignOut(out), 401);
    // The same device again: its older token ends.
    const std::string first = c.SignIn(1, "phone")["token"], second = c.SignIn(1, "phone")["token"];
    EXPECT_EQ(c.Me(first), 401);
    EXPECT_EQ(c.Me(second), 200);
    // A thousand sign-ins from new devices leave the newest five. (Asking about the 995 dead
    // tokens trips the limit on unknown tokens: they answer 401 or, after a while, 429.)
    std::vector<std::string> tokens;
    for (int i = 0; i < 1000; ++i) tokens.push_back(c.SignIn(1, "d" + std::to_string(i))["token"]);
    int live = 0;
    for (const auto& t : tokens) live += c.Me(t) == 200;
    EXPECT_EQ(live, 5);
    EXPECT_EQ(c.Me(tokens.back()), 200);
    EXPECT_NE(c.Me(second), 200);
    const std::string id = c.SignIn(1, "d999")["player_id"];
    EXPECT_EQ(Admin(server, "sessions " + id).rfind("5 sessions", 0), 0u);
    EXPECT_NE(Admin(server, "revoke " + id).find("ended 5 sessions"), std::string::npos);
    EXPECT_NE(c.Me(tokens.back()), 200);
}

TEST(Sessions, TheRateAllowanceFollowsThePlayerAndUnknownTokensAreSlowedDown) {
    ServerProcess server({"--burst", "3", "--rate", "0.01"});
    Client c(server);
    const std::string a = c.SignIn(1, "phone")["token"], b = c.SignIn(1, "tablet")["token"];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Me(a), 200);
    EXPECT_EQ(c.Me(b), 429) << "a new session brings no fresh allowance";
    EXPECT_EQ(c.Me(c.SignIn(2, "phone")["token"]), 200) << "another player is not held up";
    int slowed = 0;
    for (int i = 0; i < 60; ++i) slowed += c.Me(std::string(64, 'a' + i % 6)) == 429;
    EXPECT_GT(slowed, 20);
}
