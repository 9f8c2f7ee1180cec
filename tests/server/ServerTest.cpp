// The games service as the game meets it: the real quillmere-server on a loopback port with a
// temporary database, spoken to over HTTP.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "common/Text.h"
#include "support/ServerProcess.h"

using json = nlohmann::json;
using quillmere::testing::ServerProcess;

namespace {

// Each test starts a server process of its own, talks to it through Api and checks the status and
// JSON that come back. Key turns a small number into a device key, so the same number signs in as
// the same player, and the token from SignIn is passed to the later calls. Admin runs the server
// binary's command line on the same database file while the server is up. Some tests stop or kill
// the process and start it again to see what was stored, and two write to a raw socket because
// they need a request cut in half.
std::string Key(int n) { return quillmere::testing::DeviceKey(n); }

// Status 0 with a null body stands for a request that got no HTTP answer at all.
struct Reply {
    int status = 0;
    json body;
};

// Holds a connection but no token: the caller passes one with each request, so a single Api can
// play several players or several devices of one player.
class Api {
public:
    explicit Api(const ServerProcess& s) : client_("127.0.0.1", s.port()) { client_.set_read_timeout(10); }
    // Any method other than GET and PUT goes out as POST. An empty token leaves the Authorization
    // header out altogether, which sign-in and the check for a missing token rely on.
    Reply Send(const std::string& method, const std::string& path, const std::string& body = {},
               const std::string& token = {}) {
        httplib::Headers h;
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        httplib::Result r = method == "GET"   ? client_.Get(path.c_str(), h)
                            : method == "PUT" ? client_.Put(path.c_str(), h, body, "application/json")
                                              : client_.Post(path.c_str(), h, body, "application/json");
        Reply out;
        if (!r) return out;
        out.status = r->status;
        // Parsing without exceptions: a body that is not JSON becomes a discarded value, and the
        // status can still be checked.
        out.body = json::parse(r->body, nullptr, false);
        return out;
    }
    Reply Post(const std::string& path, const json& body, const std::string& token = {}) {
        return Send("POST", path, body.dump(), token);
    }
    Reply Get(const std::string& path, const std::string& token = {}) { return Send("GET", path, {}, token); }
    // An empty name or device is left out of the body rather than sent as an empty string. The
    // status is dropped, so tests that expect a refusal go through Post or Send instead.
    json SignIn(int key, const std::string& name = {}, const std::string& device = {}) {
        json body{{"device_key", Key(key)}};
        if (!name.empty()) body["display_name"] = name;
        if (!device.empty()) body["device"] = device;
        return Post("/v1/signin", body).body;
    }
    // The data goes out as given, so the caller must encode it, or may pass bad Base64 on purpose.
    // basedOn is the version the device last had, 0 when there is none yet.
    Reply Commit(const std::string& token, std::int64_t basedOn, std::int64_t played, const std::string& data64) {
        return Post("/v1/saves/UserProgressData",
                    {{"description", "Save game at now"},
                     {"played_time_ms", played},
                     {"based_on", basedOn},
                     {"data", data64},
                     {"summary", {{"level", 3}}}},
                    token);
    }

private:
    httplib::Client client_;
};

// Reads the command's output to its end, so it returns only when the command is done. The exit
// status is dropped, and a command that cannot be started gives an empty string; callers judge by
// the text alone.
std::string Run(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    ::pclose(p);
    return out;
}

// Error output is folded into the result, so tests can look for refusals as well as answers. The
// arguments pass through the shell unquoted: a name with spaces or quotes would have to be quoted
// by the caller.
std::string Admin(const ServerProcess& s, const std::string& args) {
    return Run(std::string(QUILLMERE_SERVER_BINARY) + " admin " + args + " --db " + s.db().string() + " 2>&1");
}

}  // namespace

TEST(GamesServer, SignInMakesOnePlayerPerDeviceKeyAndANewTokenEachTime) {
    ServerProcess server;
    Api api(server);
    const json first = api.SignIn(1);
    ASSERT_TRUE(first.contains("token"));
    EXPECT_EQ(first["role"], "user");
    EXPECT_TRUE(first["created"].get<bool>());
    EXPECT_FALSE(first["display_name"].get<std::string>().empty());
    const json again = api.SignIn(1, {}, "tablet");
    EXPECT_EQ(again["player_id"], first["player_id"]);
    EXPECT_FALSE(again["created"].get<bool>());
    EXPECT_NE(again["token"], first["token"]);
    EXPECT_NE(api.SignIn(2)["player_id"], first["player_id"]);
    // Both tokens work; the database holds neither the key nor the tokens in the clear.
    EXPECT_EQ(api.Get("/v1/me", first["token"]).status, 200);
    EXPECT_EQ(api.Get("/v1/me", again["token"]).status, 200);
    // The server is stopped first so that nothing writes to the files while they are read.
    server.Stop();
    std::ifstream in(server.db(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Recent rows may still sit in SQLite's write-ahead log instead of the main file, so both are
    // searched. If the log is gone after the stop, the stream yields nothing and the search finds
    // nothing in it.
    std::ifstream wal(server.db().string() + "-wal", std::ios::binary);
    const std::string walBytes((std::istreambuf_iterator<char>(wal)), {});
    for (const std::string& secret : {Key(1), first["token"].get<std::string>()}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos);
        EXPECT_EQ(walBytes.find(secret), std::string::npos);
    }
}

TEST(GamesServer, AnExpiredTokenIsRefused) {
    ServerProcess server({"--session-ttl", "1"});
    Api api(server);
    const std::string token = api.SignIn(1)["token"];
    EXPECT_EQ(api.Get("/v1/me", token).status, 200);
    // 300 ms beyond the one-second lifetime, so the token is past its end and not just at it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    const Reply r = api.Get("/v1/me", token);
    EXPECT_EQ(r.status, 401);
    EXPECT_TRUE(r.body.contains("error"));
    EXPECT_EQ(api.Get("/v1/me", api.SignIn(1)["token"]).status, 200);  // signing in again helps
}

TEST(GamesServer, DivergingVersionsKeepTheLongerPlayedTime) {
    ServerProcess server;
    Api api(server);
    // The same key twice: two tokens for one player, so both devices write to the same saved game.
    const std::string phone = api.SignIn(1, {}, "phone")["token"], tablet = api.SignIn(1, {}, "tablet")["token"];
    ASSERT_EQ(api.Commit(phone, 0, 1000, "djE=").body["version"], 1);
    // The phone goes on from version 1.
    Reply r = api.Commit(phone, 1, 5000, "djI=");
    EXPECT_EQ(r.body["version"], 2);
    EXPECT_FALSE(r.body["conflict"].get<bool>());
    // The tablet still had version 1 and played less since: the phone's version stays.
    r = api.Commit(tablet, 1, 3000, "djM=");
    EXPECT_TRUE(r.body["conflict"].get<bool>());
    EXPECT_EQ(r.body["version"], 2);
    // The losing commit gets a number of its own although the head stays at 2. That is why the
    // tablet's next commit becomes version 4.
    EXPECT_EQ(r.body["committed_version"], 3);
    EXPECT_EQ(api.Get("/v1/saves/UserProgressData", tablet).body["version"], 2);
    EXPECT_EQ(api.Get("/v1/saves/UserProgressData/data", tablet).body["data"], "djI=");
    // Later the tablet has played longer than the phone's head: its version wins.
    r = api.Commit(tablet, 1, 9000, "djQ=");
    // Still a conflict, because it builds on version 1 while the head is 2. The flag tells that
    // the versions diverged, not which one won: 9000 ms beats the head's 5000.
    EXPECT_TRUE(r.body["conflict"].get<bool>());
    EXPECT_EQ(r.body["version"], 4);
    EXPECT_EQ(api.Get("/v1/saves/UserProgressData/data", phone).body["data"], "djQ=");
}

TEST(GamesServer, KeepsTheLastTenVersionsAndAdminRestoresOne) {
    ServerProcess server;
    Api api(server);
    const json me = api.SignIn(1);
    const std::string token = me["token"], id = me["player_id"];
    std::int64_t head = 0;
    std::vector<std::string> data;
    // Each commit builds on the version the last one returned, so none conflicts. Twelve commits
    // with ten kept leave versions 3 to 12.
    for (int i = 1; i <= 12; ++i) {
        data.push_back(quillmere::server::Base64Encode("version " + std::to_string(i)));
        head = api.Commit(token, head, i * 1000, data.back()).body["version"];
    }
    EXPECT_EQ(head, 12);
    const std::string listing = Admin(server, "versions " + id);
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 10) << listing;
    EXPECT_NE(listing.find("v3 "), std::string::npos);
    // The v has to stand right before the 2, so v12 in the listing does not match.
    EXPECT_EQ(listing.find("v2 "), std::string::npos);
    // Restoring adds the old data as a new version on top, 13 after 12, instead of moving the head
    // back.
    EXPECT_NE(Admin(server, "restore " + id + " UserProgressData 5").find("restored as v13"), std::string::npos);
    const Reply r = api.Get("/v1/saves/UserProgressData/data", token);
    EXPECT_EQ(r.body["version"], 13);
    // The vector counts from 0, so version 5 is at index 4.
    EXPECT_EQ(r.body["data"], data[4]);
    EXPECT_NE(Admin(server, "restore " + id + " UserProgressData 1").find("no such version"), std::string::npos);
}

TEST(GamesServer, LeaderboardsKeepTheBestScoreAndRankPlayers) {
    ServerProcess server;
    Api api(server);
    std::vector<std::string> tokens;
    // Players 1 and 3 share the score 50 to test the order of a tie.
    const int scores[] = {30, 50, 10, 50, 40};
    for (int i = 0; i < 5; ++i) {
        tokens.push_back(api.SignIn(i + 1, "Angler " + std::to_string(i))["token"]);
        ASSERT_EQ(api.Post("/v1/leaderboards/leaderboard_level/scores", {{"score", scores[i]}}, tokens[i]).status, 200);
    }
    // A lower report keeps the best; a higher one replaces it.
    EXPECT_EQ(api.Post("/v1/leaderboards/leaderboard_level/scores", {{"score", 5}}, tokens[0]).body["best"], 30);
    // Lifts this player from 10, the last place, to 45, the third.
    EXPECT_EQ(api.Post("/v1/leaderboards/leaderboard_level/scores", {{"score", 45}}, tokens[2]).body["best"], 45);
    const json board = api.Get("/v1/leaderboards/leaderboard_level", tokens[3]).body;
    ASSERT_EQ(board["entries"].size(), 5u);
    // Equal scores: who reached it first ranks higher.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Angler 1", 50}, {"Angler 3", 50}, {"Angler 2", 45}, {"Angler 4", 40}, {"Angler 0", 30}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Ranks follow the position even in a tie: the two scores of 50 get ranks 1 and 2, not a
        // shared 1.
        EXPECT_EQ(board["entries"][i]["rank"], i + 1);
        EXPECT_EQ(board["entries"][i]["display_name"], expected[i].first);
        EXPECT_EQ(board["entries"][i]["score"], expected[i].second);
    }
    // The own row belongs to the token that asks. This is Angler 3, second of the two players with
    // 50.
    EXPECT_EQ(board["own"]["rank"], 2);
    EXPECT_EQ(board["own"]["score"], 50);
    // A board the player never reported to: no own row.
    EXPECT_TRUE(api.Get("/v1/leaderboards/leaderboard_monsters", tokens[0]).body["own"].is_null());
    // Seven reports were made, but a player holds one row per board, so the count is five.
    EXPECT_NE(Admin(server, "boards").find("leaderboard_level  players 5  best 50"), std::string::npos);
}

TEST(GamesServer, TheTopListHoldsFiftyAndTheOwnRankBeyondIt) {
    ServerProcess server;
    Api api(server);
    std::string last;
    for (int i = 0; i < 55; ++i) {
        last = api.SignIn(i + 1)["token"];
        // Scores fall from 1000 to 946, so the last player to sign in is also the lowest, at rank
        // 55 and outside the list.
        api.Post("/v1/leaderboards/leaderboard_level/scores", {{"score", 1000 - i}}, last);
    }
    const json board = api.Get("/v1/leaderboards/leaderboard_level", last).body;
    EXPECT_EQ(board["entries"].size(), 50u);
    EXPECT_EQ(board["own"]["rank"], 55);
}

TEST(GamesServer, RefusesWhatItCannotTake) {
    // The rate is so low that practically nothing refills while the test runs, so the burst of
    // three decides. The sign-ins below do not draw on it: more than three of them are answered
    // with 400 and not 429.
    ServerProcess server({"--burst", "3", "--rate", "0.01"});
    Api api(server);
    // No token, a made-up token.
    EXPECT_EQ(api.Get("/v1/saves/UserProgressData").status, 401);
    EXPECT_EQ(api.Get("/v1/saves/UserProgressData", std::string(64, 'a')).status, 401);
    // Each body should be refused for the named field. The 64 letters G have the length of a key
    // that works, so it is the characters that fail. The doubled backslash sends a JSON escape, so
    // the body parses and the name holds a real tab; a raw tab would make the whole body invalid
    // JSON.
    struct Case {
        std::string body, field;
    } cases[] = {
        {"not json", "body"},
        {"[1,2]", "body"},
        {R"({})", "device_key"},
        {R"({"device_key": 5})", "device_key"},
        {R"({"device_key": "abc"})", "device_key"},
        {"{\"device_key\": \"" + std::string(64, 'G') + "\"}", "device_key"},
        {"{\"device_key\": \"" + Key(1) + "\", \"display_name\": \"ab\"}", "display_name"},
        {"{\"device_key\": \"" + Key(1) + "\", \"display_name\": \"tab\\there\"}", "display_name"},
        {"{\"device_key\": \"" + Key(1) + "\", \"display_name\": \" padded\"}", "display_name"},
        {"{\"device_key\": \"" + Key(1) + "\", \"display_name\": \"" + std::string(25, 'x') + "\"}", "display_name"},
    };
    for (const auto& c : cases) {
        const Reply r = api.Send("POST", "/v1/signin", c.body);
        EXPECT_EQ(r.status, 400) << c.body;
        EXPECT_EQ(r.body.value("field", ""), c.field) << c.body;
    }
    // Bodies over their caps: 16 KB for a sign-in, 3 MB for the bytes of a saved game.
    EXPECT_EQ(api.Send("POST", "/v1/signin", "{\"pad\": \"" + std::string(17 * 1024, 'x') + "\"}").status, 413);
    const std::string token = api.SignIn(1)["token"];
    // Ten bytes over 3 MB before encoding. Base64 turns the 3,145,738 bytes into 4,194,320
    // characters, so the cap is passed whichever length is counted.
    const std::string big = quillmere::server::Base64Encode(std::string(3 * 1024 * 1024 + 10, 'x'));
    const Reply tooBig = api.Commit(token, 0, 1, big);
    EXPECT_EQ(tooBig.status, 413);
    // Refused commits use up the session's allowance too, so adding or removing a request here
    // moves the point where the 429 comes.
    EXPECT_EQ(api.Commit(token, 0, 1, "***").body.value("field", ""), "data");
    // The session may make three at once (two commits above): the fourth waits its turn.
    EXPECT_EQ(api.Get("/v1/me", token).status, 200);
    const Reply limited = api.Get("/v1/me", token);
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.body.value("error", ""), "too many requests");
    // Another session is not held up by it.
    EXPECT_EQ(api.Get("/v1/me", api.SignIn(2)["token"]).status, 200);
}

TEST(GamesServer, OneAddressCannotSignInWithoutEnd) {
    ServerProcess server({"--signin-burst", "4", "--signin-rate", "0.01"});
    Api api(server);
    // Four different device keys share one allowance, which shows that the limit goes by address
    // and not by key.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(api.Post("/v1/signin", {{"device_key", Key(i + 1)}}).status, 201);
    const Reply r = api.Post("/v1/signin", {{"device_key", Key(9)}});
    EXPECT_EQ(r.status, 429);
    EXPECT_EQ(r.body.value("error", ""), "too many sign-ins");
    // The refused sign-in must not leave a player behind. Searching back from position 0 can match
    // only at the very start, so "14 players" would not pass.
    EXPECT_EQ(Admin(server, "players").rfind("4 players", 0), 0u);
}

TEST(GamesServer, NamesWithQuotesAndSqlAreStoredAsTheyAre) {
    ServerProcess server;
    Api api(server);
    const std::vector<std::string> names = {"a'; DROP TABLE scores;--", "\"Quote\" O'Neil", "Рыбак Иван",
                                            "x\") OR 1=1 --"};
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const json me = api.SignIn(static_cast<int>(i) + 1, names[i]);
        ASSERT_EQ(me.value("display_name", ""), names[i]);
        tokens.push_back(me["token"]);
        // Scores fall from 10 to 7 in the order of the names, so the board can be compared with
        // the list index by index.
        api.Post("/v1/leaderboards/leaderboard_level/scores", {{"score", 10 - static_cast<int>(i)}}, tokens.back());
    }
    const json board = api.Get("/v1/leaderboards/leaderboard_level", tokens[0]).body;
    ASSERT_EQ(board["entries"].size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(board["entries"][i]["display_name"], names[i]);
    // Renaming takes the same checks.
    EXPECT_EQ(api.Send("PUT", "/v1/me/name", R"({"display_name": "Robert'); --"})", tokens[1]).body["display_name"],
              "Robert'); --");
    EXPECT_EQ(api.Send("PUT", "/v1/me/name", R"({"display_name": "no"})", tokens[1]).status, 400);
    EXPECT_NE(Admin(server, "players").find("Robert'); --"), std::string::npos);
}

TEST(GamesServer, KeepsItsDataAcrossARestartAndAdminRolesShow) {
    ServerProcess server;
    Api api(server);
    const json me = api.SignIn(1, "Keeper");
    api.Commit(me["token"], 0, 1000, "a2VwdA==");
    api.Post("/v1/leaderboards/leaderboard_level/scores", {{"score", 12}}, me["token"]);
    EXPECT_NE(Admin(server, "set-role Keeper moderator").find("moderator"), std::string::npos);
    // A refused role must leave the earlier one in place; the sign-in after the restart still
    // expects moderator.
    EXPECT_NE(Admin(server, "set-role Keeper boss").find("role must be"), std::string::npos);
    server.Restart();
    // A new client takes the port from the server again and does not lean on a connection to the
    // process that has ended.
    Api again(server);
    const json back = again.SignIn(1);
    EXPECT_EQ(back["player_id"], me["player_id"]);
    EXPECT_EQ(back["role"], "moderator");
    EXPECT_EQ(again.Get("/v1/saves/UserProgressData/data", back["token"]).body["data"], "a2VwdA==");
    EXPECT_EQ(again.Get("/v1/leaderboards/leaderboard_level", back["token"]).body["own"]["score"], 12);
}

TEST(GamesServer, AServerKilledDuringACommitKeepsThePreviousVersionWhole) {
    ServerProcess server;
    Api api(server);
    const json me = api.SignIn(1);
    const std::string whole = quillmere::server::Base64Encode(std::string(20000, 'w'));
    ASSERT_EQ(api.Commit(me["token"], 0, 1000, whole).status, 200);
    // A commit whose body is still arriving when the server dies.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Were this commit stored, it would become the head: it builds on version 1 and has played
    // 99999 ms against 1000. Finding version 1 afterwards therefore means that it was dropped.
    const std::string body = json{{"description", "half"},
                                  {"played_time_ms", 99999},
                                  {"based_on", 1},
                                  {"data", quillmere::server::Base64Encode(std::string(200000, 'h'))}}
                                 .dump();
    // Content-Length announces the whole body but only half of it follows, so the server is left
    // waiting for the rest.
    const std::string head = "POST /v1/saves/UserProgressData HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                             me["token"].get<std::string>() +
                             "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\n\r\n" + body.substr(0, body.size() / 2);
    // Any positive count will do, since a shorter write leaves the body just as incomplete.
    ASSERT_GT(::send(fd, head.data(), head.size(), 0), 0);
    // Gives the server time to take in the first half, so that the kill lands in the middle of the
    // request.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // SIGKILL cannot be caught, so no shutdown code runs and only what is already in the database
    // can come back.
    server.Stop(SIGKILL);
    ::close(fd);
    server.Start();
    Api again(server);
    const Reply r = again.Get("/v1/saves/UserProgressData/data", again.SignIn(1)["token"]);
    EXPECT_EQ(r.body["version"], 1);
    EXPECT_EQ(r.body["data"], whole);
}

TEST(GamesServer, SigtermFinishesTheCommitInFlightThenStops) {
    ServerProcess server;
    Api api(server);
    const json me = api.SignIn(1);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string body = json{{"description", "in flight"},
                                  {"played_time_ms", 5},
                                  {"based_on", 0},
                                  {"data", quillmere::server::Base64Encode(std::string(100000, 'f'))}}
                                 .dump();
    // Connection: close has the server end the connection after its answer, which is what ends the
    // reading loop below.
    const std::string head =
        "POST /v1/saves/UserProgressData HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Authorization: Bearer " +
        me["token"].get<std::string>() +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const std::string first = head + body.substr(0, body.size() / 2), rest = body.substr(body.size() / 2);
    ASSERT_GT(::send(fd, first.data(), first.size(), 0), 0);
    // The request should already be under way when the signal arrives; a stopping server need not
    // take up a new one.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(server.pid(), SIGTERM);
    // Time for the signal to take effect while half of the body is still owed. The rest then
    // reaches a server that is already stopping.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GT(::send(fd, rest.data(), rest.size(), 0), 0);
    std::string answer;
    char buffer[4096];
    for (int i = 0; i < 1000; ++i) {  // bounded: the answer, then the close
        const auto n = ::recv(fd, buffer, sizeof buffer, 0);
        // 0 means the server closed the connection and a negative count means an error; both end
        // the answer.
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer.substr(0, 200);
    const int status = server.Stop(SIGTERM);
    // A normal exit with code 0 shows that the server shut itself down and was not ended by the
    // signal.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The commit that was under way when the stop came is stored.
    server.Start();
    Api again(server);
    // The player had no save before, so this description can come only from the commit that was
    // cut in two.
    EXPECT_EQ(again.Get("/v1/saves/UserProgressData", again.SignIn(1)["token"]).body["description"], "in flight");
}
