// Two chat clients, as in two games, talking through a real relay on loopback: messages and a
// landed fish arrive, the sender sees its own line only once it is written, a blocked name
// disappears, connecting to a dead address does not hold up the game, and a lost relay is tried again.
#include <chrono>

#include "ChatRelay.h"
#include "unit/chat/ChatFixture.h"

namespace quillmere::testing {
namespace {

using namespace std::chrono_literals;

class ChatTalk : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        sessions.AddSession("tok-g-ann", {"g-ann", "Анна", chat::ChatRole::User});
        sessions.AddSession("tok-g-bob", {"g-bob", "Борис", chat::ChatRole::User});
        relay = std::make_unique<chat::RelayServer>(config(), sessions);
        ASSERT_TRUE(relay->Start());
    }
    void TearDown() override {
        relay.reset();
        ChatFixture::TearDown();
    }
    static chat::RelayConfig config(std::uint16_t port = 0) {
        chat::RelayConfig c;
        c.threads = 2;
        c.port = port;
        c.log = [](const std::string&) {};
        return c;
    }
    ChatManager& Client(Node& node, ChatLines& lines, const std::string& id, const std::string& name) {
        auto& c = MakeClient(node, lines, id, name);
        c.ServerIP = "127.0.0.1";
        c.Port = relay->Port();
        c.FirstRetrySeconds = 0.2f;
        c.StartChat(&lines, id, name);
        return c;
    }

    chat::InMemoryChatSessions sessions;
    std::unique_ptr<chat::RelayServer> relay;
};

TEST_F(ChatTalk, TwoPlayersTalkSeeEachOthersFishAndBlockEachOther) {
    Node a("A"), b("B");
    ChatLines la, lb;
    auto& ann = Client(a, la, "g-ann", "Анна");
    auto& bob = Client(b, lb, "g-bob", "Борис");
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.GetChatStarting() && bob.GetChatStarting(); }));
    EXPECT_TRUE(la.Shows("Вы подключены к чату."));
    // Both are members once the relay has read their logins: Bob's first line reaching Ann says so.
    ann.SendMessageInServer(ChatMessageType::Standart, "Привет, Борис! <color=#FF0000>");
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return lb.Shows("Привет, Борис!"); }));
    EXPECT_TRUE(la.Shows("<color=#A4FFA7>Привет, Борис! color=#FF0000</color>"))
        << "own line, cleaned, shown once written";
    EXPECT_TRUE(lb.Shows("<color=#FFE9BD>Анна [1]</color>: <color=#FFFFFF>Привет, Борис! color=#FF0000</color>"));

    bob.SendFishInServer(FishEnums::ShukaObiknov, false, 5400);
    const std::string pike = StaticCatalog::GetFishName(FishEnums::ShukaObiknov);
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return la.Shows("\"" + pike + "\""); }));
    EXPECT_TRUE(la.Shows(StaticInstance::GetWeightInKG(5400)));
    EXPECT_TRUE(lb.Shows("<color=#A4FFA7>Улов:</color>"));

    // Ann blocks Bob: his next line no longer shows for her.
    ann.AddUserToBlackList("Борис", ChatUserType::User);
    bob.SendMessageInServer(ChatMessageType::Standart, "ты меня слышишь?");
    ann.SendMessageInServer(ChatMessageType::Standart, "тишина");
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return lb.Shows("тишина"); }));
    PumpUntil(
        {&ann, &bob}, [] { return false; }, 300);
    EXPECT_FALSE(la.Shows("ты меня слышишь?"));
}

TEST_F(ChatTalk, ADeadAddressDoesNotHoldUpTheGameAndALostRelayIsTriedAgain) {
    Node a("A");
    ChatLines la;
    auto& ann = MakeClient(a, la, "g-ann", "Анна");
    // A port where nothing listens: the relay of a moment ago, stopped.
    std::uint16_t deadPort;
    {
        chat::RelayServer gone(config(), sessions);
        ASSERT_TRUE(gone.Start());
        deadPort = gone.Port();
    }
    ann.ServerIP = "127.0.0.1";
    ann.Port = deadPort;
    ann.ConnectTimeoutSeconds = 0.3f;
    ann.FirstRetrySeconds = 100;
    const auto before = std::chrono::steady_clock::now();
    ann.StartChat(&la, "g-ann", "Анна");
    EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms) << "connecting runs in the background";
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return la.Shows("\"102\""); }));
    EXPECT_FALSE(ann.GetChatStarting());

    // A relay that goes away and comes back on the same port is found again.
    ann.ServerIP = "127.0.0.1";
    ann.Port = relay->Port();
    ann.FirstRetrySeconds = 0.1f;
    ann.Connect();
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return ann.GetChatStarting(); }));
    const std::uint16_t port = relay->Port();
    relay.reset();
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return !ann.GetChatStarting(); }));
    EXPECT_TRUE(la.Shows("Связь с чатом потеряна"));
    relay = std::make_unique<chat::RelayServer>(config(port), sessions);
    ASSERT_TRUE(relay->Start());
    EXPECT_TRUE(PumpUntil(
        {&ann}, [&] { return ann.GetChatStarting(); }, 8000));
}

TEST_F(ChatTalk, AModeratorMutesAPlayerFromTheClient) {
    sessions.AddSession("tok-g-mod", {"g-mod", "Мира", chat::ChatRole::Moderator});
    Node a("A"), m("M");
    ChatLines la, lm;
    auto& ann = Client(a, la, "g-ann", "Анна");
    auto& mod = Client(m, lm, "g-mod", "Мира");
    mod.UserType = ChatUserType::Moderator;  // told by the games service; the relay checks its own records
    ASSERT_TRUE(PumpUntil({&ann, &mod}, [&] { return ann.GetChatStarting() && mod.GetChatStarting(); }));
    // Anna's client claims to be a moderator: the relay refuses her mute all the same.
    ann.UserType = ChatUserType::Moderator;
    ann.MuteUser("g-mod", 10);
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return la.Shows("Это действие вам недоступно."); }));
    mod.MuteUser("g-ann", 10);
    ASSERT_TRUE(PumpUntil({&mod}, [&] { return lm.Shows("Игрок \"Анна\" лишён слова."); }));
    ann.SendMessageInServer(ChatMessageType::Standart, "а теперь?");
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return la.Shows("Вы не можете писать в чат ещё 10 мин."); }));
    PumpUntil(
        {&ann, &mod}, [] { return false; }, 300);
    EXPECT_FALSE(lm.Shows("а теперь?"));
}

TEST_F(ChatTalk, ARefusedTokenIsToldAndNotTriedAgain) {
    Node a("A");
    ChatLines la;
    auto& ann = MakeClient(a, la, "g-ann", "Анна");
    ann.SetSessionToken("stale");
    ann.ServerIP = "127.0.0.1";
    ann.Port = relay->Port();
    ann.FirstRetrySeconds = 0.05f;
    ann.StartChat(&la, "g-ann", "Анна");
    ASSERT_TRUE(PumpUntil({&ann}, [&] { return la.Shows("Чат не принял вход"); }));
    PumpUntil(
        {&ann}, [] { return false; }, 400);
    EXPECT_FALSE(ann.GetChatStarting());
    EXPECT_FALSE(la.Shows("Подключение к чату...") && la.lines.size() > 4) << "no loop of retries";
}

}  // namespace
}  // namespace quillmere::testing
