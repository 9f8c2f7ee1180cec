// The client's reading of the games service's answers: every field is checked for its type, and
// an answer the game cannot use is refused with a reason, never thrown out of the worker thread.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "services/GamesClient.h"
#include "services/ServiceAnswers.h"
#include "unit/state/StateTestSupport.h"

namespace quillmere {
namespace {

// Each body goes through answers::Meta, and the reason must contain the given part. Where why is
// empty the answer must be read, and the text check passes by itself, since find of an empty
// string gives 0.
TEST(ServiceAnswers, AnswersOfTheWrongShapeAreRefusedWithTheFieldNamed) {
    // The largest version, 18446744073709551615, is 2^64 - 1: a whole number in JSON, yet too big
    // to accept, so it is refused for its range and not its type. A null summary counts as absent,
    // while a list in its place is an error.
    struct Case {
        const char* body;
        const char* why;  // a part of the reason; empty: the answer is read
    } cases[] = {
        {R"({"version":3,"description":"d","played_time_ms":5,"saved_at":7000,"summary":{"level":4}})", ""},
        {R"({"version":3,"summary":null})", ""},
        {R"({"version":"7"})", "\"version\" is not a whole number"},
        {R"({"description":"no version"})", "\"version\" is missing"},
        {R"({"version":-1})", "\"version\" is out of range"},
        {R"({"version":18446744073709551615})", "\"version\" is out of range"},
        {R"({"version":1.5})", "\"version\" is not a whole number"},
        {R"({"version":1,"description":5})", "\"description\" is not a text"},
        {R"({"version":1,"summary":[1]})", "\"summary\" is not an object"},
        {R"({"version":1,"summary":{"coins":"lots"}})", "\"coins\" is not a whole number"},
        {R"([1,2])", "not a JSON object"},
        {"{\"version\":", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto read = answers::Meta(c.body);
        EXPECT_EQ(read.value.has_value(), std::string(c.why).empty());
        EXPECT_NE(read.why.find(c.why), std::string::npos) << read.why;
    }
    // The brackets are balanced, so this is valid JSON and only its depth of 50000 lists can be
    // the reason for refusing it. Handling such nesting by recursion could use up the stack.
    const std::string deep = "{\"version\":1,\"summary\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
    EXPECT_EQ(answers::Meta(deep).why, "the answer nests too deep");

    // A token must be a text and must not be empty. A missing role is no error: it is read as
    // "user".
    EXPECT_FALSE(answers::SignIn(R"({"player_id":"p1","token":7})"));
    EXPECT_FALSE(answers::SignIn(R"({"player_id":"p1","token":""})"));
    EXPECT_EQ(answers::SignIn(R"({"player_id":"p1","token":"t"})").value->player.role, "user");
    EXPECT_FALSE(answers::Commit(R"({"version":2,"conflict":"yes"})"));
    EXPECT_TRUE(answers::Commit(R"({"version":2,"conflict":true})").value->conflict);
    EXPECT_FALSE(answers::SaveData(R"({"version":2})"));
    EXPECT_FALSE(answers::Board(R"({"entries":{"rank":1}})"));
    EXPECT_FALSE(answers::Board(R"({"entries":[{"rank":"1","score":2}]})"));
    // An own of null means that the player has no row on the board; the entries are still read.
    const auto board = answers::Board(R"({"entries":[{"rank":1,"display_name":"Ann","score":9}],"own":null})");
    ASSERT_TRUE(board);
    EXPECT_EQ(board.value->top.at(0).displayName, "Ann");
    EXPECT_FALSE(board.value->own);
    EXPECT_EQ(answers::Error(R"({"error":"too many requests"})"), "too many requests");
    EXPECT_FALSE(answers::Error(R"({"error":429})"));
}

// A server that answers every request with the same body: what a broken or hostile service
// could send. The real quillmere-server never answers like this, so a stand-in speaks here.
class OddServer {
public:
    explicit OddServer(std::string body) : body_(std::move(body)) {
        // Sign-in gets a proper answer so that the client goes on to its reads; the GET requests
        // are the ones that receive the odd body.
        http_.Post("/v1/signin", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"player_id":"p1","display_name":"Ann","role":"user","token":"tok"})",
                            "application/json");
        });
        http_.Get(R"(/.*)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body_, "application/json");
        });
        // Binding comes before the thread starts, so port_ is already known when url() is first
        // called. The loop below then gives the server up to one second (500 times 2 ms) to start
        // running.
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        for (int i = 0; i < 500 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~OddServer() {
        // Stopping makes listen_after_bind return, which lets join finish. Destroying a thread
        // that is still joinable would end the whole test program.
        http_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::string body_;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

// No additions are needed; the fixture supplies the folder for the device key and the captured
// logLines.
class OddAnswers : public state_test::StateTest {};

TEST_F(OddAnswers, AFieldOfTheWrongTypeIsARefusedRequestWithALogLineNotAnEndedGame) {
    // One body spoils both reads: Open stumbles over the version given as text, ReadBoard over the
    // entries that are no list.
    OddServer server(R"({"version":"7","entries":"none"})");
    auto client = MakeHttpGamesClient(server.url(), (folder / "device-key").string());
    std::optional<bool> signedIn;
    client->SignIn([&](bool ok, const std::string&) { signedIn = ok; });
    std::optional<GpStatus> opened, board;
    for (int i = 0; i < 2000 && !signedIn; ++i)
        client->Poll(), std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The sign-in must have succeeded here, because a signed-out client answers AuthError and the
    // Refused checked below would never be reached.
    ASSERT_EQ(signedIn, true);
    client->Open("UserProgressData", [&](GpStatus s, const std::optional<CloudMeta>& meta) {
        opened = s;
        EXPECT_FALSE(meta);
    });
    client->ReadBoard("leaderboard_level", [&](GpStatus s, const BoardPage&) { board = s; });
    for (int i = 0; i < 2000 && !(opened && board); ++i)
        client->Poll(), std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Comparing the optionals directly also fails the test when no answer arrived in time, since
    // an empty optional equals no status.
    EXPECT_EQ(opened, GpStatus::Refused);
    EXPECT_EQ(board, GpStatus::Refused);
    client.reset();  // joins the worker: its log lines are all in
    bool named = false;
    for (const auto& line : logLines)
        named = named || line.find("\"version\" is not a whole number") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace quillmere
