// The relay on loopback with real sockets: what one player sends, the others get, stamped
// with the sender's identity from the server's records; what a client may not do closes its
// connection or is answered with a notice, and never reaches the others.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "ChatRelay.h"
#include "server/chat/RelayTestClient.h"
#include "wire/ChatWire.h"

namespace quillmere::chat {
namespace {

using namespace ::quillmere::wire;
using testing::RelayTestClient;
using namespace std::chrono_literals;

// Takes the fields in wire order. Tests use it for what a client sends and for what the others
// should get, so the separators are spelled out just where a test needs a broken record.
std::string Record(int type, const std::string& id, const std::string& name, int level, int vip, int role,
                   const std::string& payload) {
    return ComposeRecord({type, id, name, level, vip, role, payload});
}

// A test changes config first, then calls StartRelay, then signs clients in. The relay works from
// sessions, which a test may go on changing while the relay runs.
class RelayTest : public ::testing::Test {
protected:
    // The keys follow the pattern that SignedIn builds from a short name. Ann's stored name
    // differs from the "ann" sent at login, so a record bearing "Анна" shows that the name came
    // from the session.
    void SetUp() override {
        sessions.AddSession("tok-ann", {"g-ann", "Анна", ChatRole::User});
        sessions.AddSession("tok-bob", {"g-bob", "Bob", ChatRole::User});
        sessions.AddSession("tok-mod", {"g-mod", "Mira", ChatRole::Moderator});
        sessions.AddSession("tok-adm", {"g-adm", "Root", ChatRole::Admin});
    }
    // The relay logs while it stops: stop it before the log goes.
    void TearDown() override { relay.reset(); }
    // Replaces any config.log a test has set, and builds the relay from config as it stands at
    // this moment.
    void StartRelay() {
        // The relay may log from its own threads while the test reads in Logged, so both sides
        // take logMutex.
        config.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
        };
        relay = std::make_unique<RelayServer>(config, sessions);
        ASSERT_TRUE(relay->Start());
    }
    // Returns once the token and login are written, without waiting for the relay to handle them.
    // A refused login shows up later, as a notice or a closed connection.
    std::unique_ptr<RelayTestClient> SignedIn(const std::string& who) {
        auto c = std::make_unique<RelayTestClient>(relay->Port());
        c->SignIn("tok-" + who, "g-" + who, who);
        return c;
    }
    // The relay answers nothing to a good login; a message from the other side shows that the
    // login went through and the client is a member.
    void Settle(RelayTestClient& a, RelayTestClient& b) {
        // The made-up id does not matter, since the relay stamps the sender's own. b must have no
        // unread frames, because the next line accepts the first one it finds.
        a.SendFrame("<F2>" + Record(1, "g-x", "x", 5, 0, 0, "ping"));
        ASSERT_TRUE(b.ReadFrame().has_value());
    }
    // A connection can be seen to close before its reason is logged, so this looks up to 50 times,
    // 20 ms apart, about a second in all. Lines stay for the whole test, so an earlier one also
    // matches.
    bool Logged(const std::string& part) {
        for (int i = 0; i < 50; ++i) {
            {
                // The lock ends with this inner block, before the sleep; held across it, the relay
                // could not add the line being waited for.
                std::lock_guard lock(logMutex);
                for (auto& l : log)
                    if (l.find(part) != std::string::npos) return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    InMemoryChatSessions sessions;
    RelayConfig config;
    // Members are destroyed last to first, so without the reset in TearDown the log and its mutex
    // would go before the relay that writes to them.
    std::unique_ptr<RelayServer> relay;
    std::mutex logMutex;
    std::vector<std::string> log;
};

TEST_F(RelayTest, TwoPlayersExchangeAMessageAndAFishStampedFromTheServersRecords) {
    config.threads = 2;
    StartRelay();
    auto ann = SignedIn("ann"), bob = SignedIn("bob");
    // Ann's client claims to be someone else, an admin, at level 99 with VIP 7: the relay puts
    // her own identity in and clamps the rest.
    ann->SendFrame("<F2>" + Record(1, "g-bob", "Bob", 99, 7, 2, "Привет, Боб!"));
    auto got = bob->ReadFrame();
    ASSERT_TRUE(got);
    // Level 99 comes out as 46, VIP 7 as 1, and role 2 as 0 because Ann's session is a User. The
    // payload passes unchanged.
    EXPECT_EQ(*got, "<F2>" + Record(1, "g-ann", "Анна", 46, 1, 0, "Привет, Боб!"));
    bob->SendFrame("<F2>" + Record(2, "g-bob", "Bob", 0, 0, 0, "Pike|s|5400"));
    got = ann->ReadFrame();
    ASSERT_TRUE(got);
    // The other end of the level range: 0 is raised to 1.
    EXPECT_EQ(*got, "<F2>" + Record(2, "g-bob", "Bob", 1, 0, 0, "Pike|s|5400"));
    // Nobody gets their own record back.
    EXPECT_FALSE(bob->ReadFrame(300ms));
}

TEST_F(RelayTest, LoginsWithoutOrWithAWrongTokenAreRefused) {
    StartRelay();
    // <F0> carries the token and <F1> the id and name. The third case pairs a valid token with an
    // id it does not belong to; the last has a valid token but skips <F1>.
    struct Case {
        const char* what;
        std::vector<std::string> frames;
    } cases[] = {
        {"no token", {"<F1>g-ann/Ann"}},
        {"unknown token", {"<F0>tok-nobody", "<F1>g-ann/Ann"}},
        {"token of another player", {"<F0>tok-bob", "<F1>g-ann/Ann"}},
        {"message before the login", {"<F0>tok-ann", "<F2>" + Record(1, "g-ann", "Ann", 5, 0, 0, "hi")}},
    };
    // Bob joins before the cases run, so anything let through by mistake would be waiting in his
    // buffer at the end.
    auto bob = SignedIn("bob");
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RelayTestClient client(relay->Port());
        for (auto& f : c.frames) client.SendFrame(f);
        // Read the notice before checking for the close: ClosedByRelay throws away the frames it
        // meets.
        auto answer = client.ReadFrame();
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, "<F2>" + RelayNotice("AuthRefused", ""));
        EXPECT_TRUE(client.ClosedByRelay());
    }
    EXPECT_FALSE(bob->ReadFrame(200ms)) << "nothing of the refused clients reached a member";
}

TEST_F(RelayTest, BadFramesCloseTheConnectionWithALoggedReasonAndTheRelayGoesOn) {
    StartRelay();
    // The bytes go out raw, so each case carries its own newline or leaves it out. With 5000 bytes
    // and no newline, the limit has to apply to an unfinished frame too. C3 opens a two-byte
    // character but 28 cannot continue it; C0 AF is a two-byte spelling of "/", which UTF-8
    // forbids.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"oversized frame", "<F2>" + std::string(2000, 'a') + "\n", "longer than the limit"},
        {"oversized without any newline", std::string(5000, 'x'), "longer than the limit"},
        {"invalid UTF-8", "<F2>1|m|a|m|b|m|5|m|0|m|0|m|\xC3\x28\n", "not UTF-8"},
        {"overlong UTF-8 slash", "<F2>1|m|a|m|b|m|5|m|0|m|0|m|\xC0\xAF\n", "not UTF-8"},
        {"control character", "<F2>1|m|a|m|b|m|5|m|0|m|0|m|a\x01z\n", "control character"},
        {"short record", "<F2>1|m|a|m|b\n", "malformed record"},
        {"level not a number", "<F2>1|m|a|m|b|m|x5|m|0|m|0|m|hi\n", "malformed record"},
        {"fish without weight", "<F2>2|m|a|m|b|m|5|m|0|m|0|m|Pike\n", "malformed fish"},
        {"unknown type", "<F2>7|m|a|m|b|m|5|m|0|m|0|m|hi\n", "unknown record type"},
        {"unknown prefix", "<F9>hello\n", "unexpected frame"},
    };
    auto bob = SignedIn("bob");
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended Ann's connection, so each case signs her in again.
        auto ann = SignedIn("ann");
        ann->Send(c.bytes);
        EXPECT_TRUE(ann->ClosedByRelay());
        EXPECT_TRUE(Logged(c.reason));
    }
    EXPECT_FALSE(bob->ReadFrame(200ms));
    auto ann = SignedIn("ann");
    Settle(*ann, *bob);
}

TEST_F(RelayTest, SystemRecordsFromClientsAreDropped) {
    StartRelay();
    auto ann = SignedIn("ann"), bob = SignedIn("bob");
    ann->SendFrame("<F2>" + Record(0, "None", "None", 0, 0, 0, "AddInBlackL|s|Bob"));
    EXPECT_FALSE(bob->ReadFrame(300ms));
    // The ping arrives on the same connection, so the system record was dropped without closing
    // it.
    Settle(*ann, *bob);
}

TEST_F(RelayTest, AFloodIsLimitedWithANoticeToTheSender) {
    config.rateCount = 5;
    StartRelay();
    auto ann = SignedIn("ann"), bob = SignedIn("bob");
    for (int i = 0; i < 8; ++i) ann->SendFrame("<F2>" + Record(1, "g-ann", "Ann", 5, 0, 0, "m" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(bob->ReadFrame()) << i;
    EXPECT_FALSE(bob->ReadFrame(300ms)) << "the sixth to eighth were held back";
    // Ann does not get her own records back, so the first frames she reads are the three notices,
    // one for each of the 8 - 5 records held back.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ann->ReadFrame(), "<F2>" + RelayNotice("RateLimited", "10"));
}

TEST_F(RelayTest, AModeratorsMuteIsEnforcedAndAPlayerCannotMute) {
    StartRelay();
    auto ann = SignedIn("ann"), bob = SignedIn("bob"), mod = SignedIn("mod");
    // Bob, a player, tries to mute Ann: refused, whatever role his records claim.
    bob->SendFrame("<F2>" + Record(1, "g-bob", "Bob", 5, 0, 2, "I am admin"));
    // Ann and Mira take Bob's message out of their buffers here; otherwise Mira's next read would
    // return it instead of the answer to her mute.
    ASSERT_TRUE(ann->ReadFrame());
    ASSERT_TRUE(mod->ReadFrame());
    bob->SendFrame("<F3>g-ann/60");
    EXPECT_EQ(bob->ReadFrame(), "<F2>" + RelayNotice("MuteRefused", "g-ann"));
    // Mira, a moderator, may mute a player for 10 or 60 minutes, not a moderator or admin,
    // and not for any other time.
    mod->SendFrame("<F3>g-ann/15");
    EXPECT_EQ(mod->ReadFrame(), "<F2>" + RelayNotice("MuteRefused", "g-ann"));
    mod->SendFrame("<F3>g-adm/10");
    EXPECT_EQ(mod->ReadFrame(), "<F2>" + RelayNotice("MuteRefused", "g-adm"));
    mod->SendFrame("<F3>g-ann/10");
    // A refusal names the target by id, while a completed mute gives the name from the session.
    EXPECT_EQ(mod->ReadFrame(), "<F2>" + RelayNotice("MuteDone", "Анна"));
    ann->SendFrame("<F2>" + Record(1, "g-ann", "Ann", 5, 0, 0, "still here?"));
    EXPECT_EQ(ann->ReadFrame(), "<F2>" + RelayNotice("Muted", "10"));
    EXPECT_FALSE(bob->ReadFrame(300ms));
    // The mute ends with its time.
    sessions.SetMute("g-ann", std::chrono::system_clock::now() - 1s);
    // The mute was changed in sessions alone, so the relay has to look there again when Ann
    // speaks. Bob's buffer was just found empty, so what he reads is the new ping.
    Settle(*ann, *bob);
}

TEST_F(RelayTest, ANewClientReceivesTheLastSixRecordsFirst) {
    StartRelay();
    auto ann = SignedIn("ann"), bob = SignedIn("bob");
    for (int i = 1; i <= 8; ++i) {
        auto& from = i % 2 ? ann : bob;
        from->SendFrame("<F2>" + Record(1, "x", "x", 5, 0, 0, "n" + std::to_string(i)));
        // Waiting for the other player to receive each record before sending the next fixes their
        // order.
        ASSERT_TRUE((i % 2 ? bob : ann)->ReadFrame());
    }
    auto mod = SignedIn("mod");
    // Eight records less the last six leaves out n1 and n2, so the replay runs from n3 to n8,
    // oldest first.
    for (int i = 3; i <= 8; ++i) {
        auto got = mod->ReadFrame();
        ASSERT_TRUE(got) << i;
        // Skips the four characters of "<F2>".
        auto record = ParseRecord(got->substr(4));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->payload, "n" + std::to_string(i));
    }
    EXPECT_FALSE(mod->ReadFrame(200ms));
}

TEST_F(RelayTest, IdleConnectionsTimeOutAndConnectionsPerAddressAreCapped) {
    config.idleTimeout = 300ms;
    config.maxConnectionsPerAddress = 2;
    StartRelay();
    RelayTestClient quiet(relay->Port());
    EXPECT_TRUE(quiet.ClosedByRelay(2000ms));
    EXPECT_TRUE(Logged("idle"));
    // The quiet connection is already closed and takes no place, so a and b fill the cap of two
    // and c is one too many.
    RelayTestClient a(relay->Port()), b(relay->Port()), c(relay->Port());
    EXPECT_TRUE(c.ClosedByRelay(1000ms));
    // The idle timeout would also close c within its second, so this log line is what shows the
    // cap at work.
    EXPECT_TRUE(Logged("too many"));
}

TEST_F(RelayTest, TheFloodLimitFollowsThePlayerAcrossReconnectsAndParallelConnections) {
    config.rateCount = 5;
    config.maxConnectionsPerPlayer = 4;
    StartRelay();
    auto bob = SignedIn("bob");
    // Eight reconnects of five records each: five reach Bob.
    for (int round = 0; round < 8; ++round) {
        auto ann = SignedIn("ann");
        for (int i = 0; i < 5; ++i)
            ann->SendFrame("<F2>" + Record(1, "g-ann", "Ann", 5, 0, 0, "r" + std::to_string(i)));
        // Gives the relay time to handle the five records before ann goes out of scope and the
        // socket closes. Whether a frame comes does not matter.
        ann->ReadFrame(std::chrono::milliseconds(round == 0 ? 300 : 100));
    }
    std::vector<std::string> got;
    while (auto f = bob->ReadFrame(300ms)) got.push_back(*f);
    // 8 rounds of 5 make 40 records, of which one allowance of 5 gets through.
    EXPECT_EQ(got.size(), 5u) << ::testing::PrintToString(got);
    // Six connections at once: four are let in, and together they are one player's allowance.
    std::vector<std::unique_ptr<RelayTestClient>> six;
    // Mira is used because Ann's allowance is already spent.
    for (int i = 0; i < 6; ++i) six.push_back(SignedIn("mod"));
    int refused = 0;
    for (auto& c : six) refused += c->ClosedByRelay(300ms);
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(Logged("too many connections of this player"));
    for (int i = 0; i < 6; ++i)
        for (auto& c : six) c->SendFrame("<F2>" + Record(1, "g-mod", "Mira", 5, 0, 0, "m"));
    got.clear();
    while (auto f = bob->ReadFrame(300ms)) got.push_back(*f);
    // The four open connections send 6 records each, 24 in all, and still 5 arrive. Writes on the
    // two closed ones fail quietly in Send.
    EXPECT_EQ(got.size(), 5u) << ::testing::PrintToString(got);
}

TEST_F(RelayTest, AConnectionEndsWhenItsSessionExpiresOrIsRevoked) {
    config.recheckInterval = 200ms;
    sessions.AddSession("tok-brief", {"g-brief", "Brief", ChatRole::User, std::chrono::system_clock::now() + 2s});
    StartRelay();
    RelayTestClient brief(relay->Port());
    brief.SignIn("tok-brief", "g-brief", "Brief");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(brief.ClosedByRelay(4000ms));
    const auto took = std::chrono::steady_clock::now() - start;
    // The two seconds began before the relay started, so slightly less is left here. The upper
    // bound leaves room for the 200 ms recheck and a slow machine.
    EXPECT_GT(took, 1500ms);
    EXPECT_LT(took, 3000ms);
    auto ann = SignedIn("ann");
    // Changes sessions without telling the relay, which finds out at a later recheck.
    sessions.EndSession("tok-ann");
    EXPECT_TRUE(ann->ClosedByRelay(2000ms));
    EXPECT_TRUE(Logged("the session has ended"));
}

TEST_F(RelayTest, TheRelayRefusesAnAddressThatIsNotLoopback) {
    config.address = "0.0.0.0";
    config.log = [](const std::string&) {};
    RelayServer r(config, sessions);
    EXPECT_FALSE(r.Start());
}

}  // namespace
}  // namespace quillmere::chat
