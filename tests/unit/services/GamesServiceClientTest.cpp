// The game's side of the games service, through real HTTP to quillmere-server started on a
// loopback port: sign-in with the device key, commits and reads, a restore that changes the
// profile, the automatic writes that must not replace more progress, and the offline client.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "services/DeviceKey.h"
#include "services/GPServices.h"
#include "services/GamesClient.h"
#include "state/Coder.h"
#include "state/GameSettings.h"
#include "support/ServerProcess.h"
#include "unit/state/StateTestSupport.h"

namespace quillmere {
namespace {

using testing::ServerProcess;

// Polls the client on this thread until `done` holds (bounded: at most ten seconds).
template <class Done>
bool Await(GamesClient& client, Done done) {
    // Done is asked again right after Poll, so the round that brings the answer does not sleep
    // once more. Callbacks can then simply fill locals of the test, which the lambda in done
    // reads.
    for (int i = 0; i < 2000 && !done(); ++i) {
        client.Poll();
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A wait that runs out returns false, because done is asked one last time here instead of
    // being assumed.
    return done();
}

// Each test talks to a server or an offline client through the helpers below, which turn the
// callback style of GamesClient into plain return values by polling until the callback has run.
class ServiceClientTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Settings are static and outlive a test, so they are reset on both sides: here against
        // whatever ran before, and in TearDown for whatever runs next.
        GameSettings::ResetForTests();
        StaticInstance::SaveAllowed = true;
        StaticInstance::SetDefaultProfile();
    }
    void TearDown() override {
        GameSettings::ResetForTests();
        StateTest::TearDown();
    }
    // Builds a client whose identity is its key file. With otherFolder the key is copied first,
    // which stands for a second device of the same player; the key must already exist by then,
    // since copy_file throws when its source is missing. In practice an earlier client has to sign
    // in first.
    std::unique_ptr<GamesClient> Http(const ServerProcess& s, const std::string& keyName = "device-key",
                                      const std::string& otherFolder = {}) {
        if (otherFolder.empty()) return MakeHttpGamesClient(s.url(), (folder / keyName).string());
        std::filesystem::create_directories(folder / otherFolder);
        std::filesystem::copy_file(folder / keyName, folder / otherFolder / keyName,
                                   std::filesystem::copy_options::overwrite_existing);
        return MakeHttpGamesClient(s.url(), (folder / otherFolder / keyName).string());
    }
    bool SignIn(GamesClient& c) {
        std::optional<bool> ok;
        c.SignIn([&](bool success, const std::string&) { ok = success; });
        // The && keeps *ok from being read when no answer came; a timeout therefore counts as a
        // failed sign-in.
        return Await(c, [&] { return ok.has_value(); }) && *ok;
    }
    // Signs gp in to the server and points its boards at the default ids.
    void Connect(GPServices& gp, const ServerProcess& s) {
        // These ids are the ones the board test reads back by name, so a change here must be made
        // there too.
        gp.LBLevelId = "leaderboard_level", gp.LBTrophyId = "leaderboard_trophy_fish";
        gp.LBMonstersId = "leaderboard_monsters", gp.LBRarFindsId = "leaderboard_valuable_finds";
        // The client is set before IniGPServices and signed in last. The helper returns void
        // because ASSERT_TRUE can only be used in a function without a result.
        gp.SetClient(Http(s));
        gp.IniGPServices();
        ASSERT_TRUE(SignIn(gp.client()));
    }
    // The result has three states: true, false, and empty when the callback never ran. Tests
    // compare with std::optional<bool>(false) so that a missing answer cannot pass for a reported
    // failure.
    std::optional<bool> Save(GPServices& gp, SaveKind kind) {
        std::optional<bool> result;
        gp.SaveToGP(kind, [&](bool ok) { result = ok; });
        Await(gp.client(), [&] { return result.has_value(); });
        return result;
    }
    std::optional<CloudMeta> OpenCloud(GamesClient& c) {
        std::optional<CloudMeta> meta;
        // A separate flag is needed because an empty meta is itself a possible answer, so
        // meta.has_value() could not tell "answered with nothing" from "still waiting".
        bool answered = false;
        c.Open("UserProgressData", [&](GpStatus, std::optional<CloudMeta> m) {
            meta = m;
            answered = true;
        });
        Await(c, [&] { return answered; });
        return meta;
    }
};

TEST_F(ServiceClientTest, SignsInWithAKeptDeviceKeyAndRoundTripsASave) {
    ServerProcess server;
    auto client = Http(server);
    EXPECT_FALSE(client->SignedIn());
    ASSERT_TRUE(SignIn(*client));
    const GpPlayer first = client->Player();
    EXPECT_FALSE(first.id.empty());
    EXPECT_EQ(first.role, "user");
    // The key: 64 hex digits only the player can read; the same key is the same player.
    struct stat st {};
    ASSERT_EQ(::stat((folder / "device-key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(DeviceKey::IsWellFormed(DeviceKey::LoadOrCreate(folder / "device-key")));
    // The same key on another device is the same player (the device is its own data folder).
    auto again = Http(server, "device-key", "elsewhere");
    ASSERT_TRUE(SignIn(*again));
    EXPECT_EQ(again->Player().id, first.id);

    CommitUpdate u;
    u.description = "Save game at test";
    u.playedTimeMs = 4000;
    // The length is given because a plain C string would end at the zero byte: 6 letters of
    // "record", the zero, and 11 characters of "with a zero" make 18. It shows that save data
    // travels as bytes, not as text.
    u.data = std::string("record\0with a zero", 18);
    u.summary = {7, 1234, 560, "2026-06-01 10:00:00"};
    std::optional<CloudMeta> committed;
    client->Commit("UserProgressData", u, [&](GpStatus s, std::optional<CloudMeta> m) {
        EXPECT_EQ(s, GpStatus::Success);
        committed = m;
    });
    ASSERT_TRUE(Await(*client, [&] { return committed.has_value(); }));
    // This is the first commit to a server started for this test, so its version is 1.
    EXPECT_EQ(committed->version, 1);
    std::string bytes;
    std::optional<CloudMeta> read;
    // The second client does the reading, so the bytes must have come from the server and not from
    // something the first client remembered.
    again->Read("UserProgressData", [&](GpStatus, std::optional<CloudMeta> m, const std::string& b) {
        read = m;
        bytes = b;
    });
    ASSERT_TRUE(Await(*again, [&] { return read.has_value(); }));
    EXPECT_EQ(bytes, u.data);
    EXPECT_EQ(read->summary.level, 7);
    EXPECT_EQ(read->summary.coins, 560);
    EXPECT_EQ(read->summary.firstStart, "2026-06-01 10:00:00");
}

TEST_F(ServiceClientTest, ARestoreReplacesTheProfileRefreshesTheTopPanelAndSavesAtOnce) {
    ServerProcess server;
    GPServices gp;
    Connect(gp, server);
    StaticInstance::Csv(CurrencyType::SilverCoins, 4321, true);
    // The amount is read back through Gsc and kept, so the later comparison does not depend on how
    // Csv arrives at it.
    const int coins = StaticInstance::Gsc();
    ASSERT_EQ(Save(gp, SaveKind::Manual), std::optional<bool>(true));
    const std::string saved = StaticInstance::CreateSaveDataString();

    // Memory and the save file both get a different amount before the restore. Without this, the
    // checks below would pass even if LoadGPSave changed nothing.
    StaticInstance::Csv(CurrencyType::SilverCoins, 17, true);
    ASSERT_NE(StaticInstance::Gsc(), coins);
    StaticInstance::SaveProfile();
    int topPanel = 0;
    std::optional<bool> shown;
    gp.RefreshTopPanel = [&] { ++topPanel; };
    // LoadGPSave returns nothing; its outcome arrives through this hook, which is what the wait
    // below looks for.
    gp.ShowResaltHook = [&](bool ok) { shown = ok; };
    gp.LoadGPSave();
    ASSERT_TRUE(Await(gp.client(), [&] { return shown.has_value(); }));
    EXPECT_TRUE(*shown);
    EXPECT_EQ(StaticInstance::Gsc(), coins);
    EXPECT_EQ(topPanel, 1);
    // The restored record is already in the save file, not only in memory.
    const auto file = JsonSaveLoad::LoadFileRecord();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, saved);
}

TEST_F(ServiceClientTest, AutomaticWritesNeverReplaceMoreProgressButTheManualOneMay) {
    ServerProcess server;
    GPServices gp;
    Connect(gp, server);
    // Experience is held as cipher text, so it has to be set through Coder::Encrypt. Calcuple
    // follows each such change, before the profile is saved.
    StaticInstance::PlayerEXPCODE = Coder::Encrypt("50000");
    StaticInstance::Calcuple();
    ASSERT_EQ(Save(gp, SaveKind::Manual), std::optional<bool>(true));
    const auto before = OpenCloud(gp.client());
    ASSERT_TRUE(before.has_value());
    struct Case {
        const char* what;
        void (*change)();
    } cases[] = {
        {"a fresh profile (a reinstall)", [] { StaticInstance::SetDefaultProfile(); }},
        {"another first start", [] { StaticInstance::DateStartGameCODE = Coder::Encrypt("2020-01-01 00:00:00"); }},
    };
    // The cases build on each other: the second changes only the first start of the profile that
    // the first case already reset. The log is emptied in each round so that exactly one "cloud
    // save kept" line belongs to that round's attempt.
    for (const auto& c : cases) {
        c.change();
        logLines.clear();
        EXPECT_EQ(Save(gp, SaveKind::Automatic), std::optional<bool>(false)) << c.what;
        // The unchanged version proves that nothing was written, which the false result alone
        // would not.
        EXPECT_EQ(OpenCloud(gp.client())->version, before->version) << c.what;
        EXPECT_EQ(CountLog("cloud save kept"), 1) << c.what;
    }
    // The player who agrees in the cloud window may replace it.
    ASSERT_EQ(Save(gp, SaveKind::Manual), std::optional<bool>(true));
    EXPECT_GT(OpenCloud(gp.client())->version, before->version);
    // And more progress on this device is written automatically.
    StaticInstance::PlayerEXPCODE = Coder::Encrypt("90000");
    // The manual save above put this profile's own first start into the cloud, so both records now
    // belong to the same game and only the progress differs.
    StaticInstance::Calcuple();
    EXPECT_EQ(Save(gp, SaveKind::Automatic), std::optional<bool>(true));
}

TEST_F(ServiceClientTest, ACommitThatFailsIsReportedAsAFailure) {
    ServerProcess server;
    GPServices gp;
    Connect(gp, server);
    ASSERT_EQ(Save(gp, SaveKind::Manual), std::optional<bool>(true));
    // The server stops only after one good save, so the second failure comes from the lost
    // connection and not from a missing sign-in.
    server.Stop();
    EXPECT_EQ(Save(gp, SaveKind::Manual), std::optional<bool>(false));
}

TEST_F(ServiceClientTest, APlayerWithoutTrophiesPublishesOnlyTheLevel) {
    ServerProcess server;
    GPServices gp;
    Connect(gp, server);
    gp.PublishAllLB();
    int answered = 0;
    std::optional<BoardRow> level, trophy;
    // The reads are sent without waiting for the publish, so the expected score holds only if the
    // publish is handled first. The two answers are counted because an empty own row is a valid
    // result.
    gp.client().ReadBoard("leaderboard_level", [&](GpStatus, const BoardPage& p) { level = p.own, ++answered; });
    gp.client().ReadBoard("leaderboard_trophy_fish", [&](GpStatus, const BoardPage& p) { trophy = p.own, ++answered; });
    ASSERT_TRUE(Await(gp.client(), [&] { return answered == 2; }));
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->score, StaticInstance::Gple());
    EXPECT_EQ(level->rank, 1);
    // A player without trophies has no row at all on that board, as opposed to a row with a score
    // of 0.
    EXPECT_FALSE(trophy.has_value());
}

TEST_F(ServiceClientTest, WithoutAServerOrOfflineEverythingAnswersSignedOut) {
    // A port held bound but never listening: every connection is refused at once, and no
    // other test's server can take the port meanwhile.
    const int held = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind pick a free one; getsockname then
    // fills in the number chosen. It comes back in network byte order, hence ntohs in the url.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(held, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(held, reinterpret_cast<sockaddr*>(&a), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    // The destructor closes the socket on every way out from here on, including an ASSERT that
    // returns early. Until then the port stays taken.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{held};
    std::vector<std::unique_ptr<GamesClient>> clients;
    clients.push_back(MakeHttpGamesClient(url, (folder / "device-key").string()));
    clients.push_back(MakeOfflineGamesClient());
    for (auto& c : clients) {
        EXPECT_FALSE(SignIn(*c));
        EXPECT_FALSE(c->SignedIn());
        int answers = 0;
        // Both start as Success so that AuthError can only have been set by the callbacks.
        GpStatus open = GpStatus::Success, board = GpStatus::Success;
        c->Open("UserProgressData", [&](GpStatus s, std::optional<CloudMeta>) { open = s, ++answers; });
        c->ReadBoard("leaderboard_level", [&](GpStatus s, const BoardPage&) { board = s, ++answers; });
        ASSERT_TRUE(Await(*c, [&] { return answers == 2; }));
        EXPECT_EQ(open, GpStatus::AuthError);
        EXPECT_EQ(board, GpStatus::AuthError);
    }
    // GPServices over the offline client: writes do nothing, reads report failure.
    GPServices gp;
    gp.SetClient(MakeOfflineGamesClient());
    EXPECT_EQ(Save(gp, SaveKind::Manual), std::optional<bool>(false));
    std::optional<bool> shown;
    gp.ShowResaltHook = [&](bool ok) { shown = ok; };
    gp.LoadGPSave();
    // Even with no service the hook must be called, with false; a window waiting for the result
    // would otherwise wait for ever.
    ASSERT_TRUE(Await(gp.client(), [&] { return shown.has_value(); }));
    EXPECT_FALSE(*shown);
}

}  // namespace
}  // namespace quillmere
