// The chat's identity is the games-service sign-in: two players sign in to the real
// quillmere-server (its chat relay started beside it), their chat clients take the sessions
// from the sign-in, and they talk under the names and ids the server gives them.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "chat/ChatManager.h"
#include "menu/ServiceScreens.h"
#include "services/GPServices.h"
#include "services/GamesClient.h"
#include "state/GameSettings.h"
#include "state/Txt.h"
#include "support/ServerProcess.h"
#include "unit/chat/ChatFixture.h"

namespace quillmere {
namespace {

using testing::ServerProcess;

// A loopback port nothing listens on right now.
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The address is zeroed, so the port is 0 and bind lets the system choose a free one.
    // getsockname then reads back which port it chose.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    // The socket is closed by now, so the chat relay can bind the same port. The number is kept in
    // network byte order and has to be converted.
    return ntohs(a.sin_port);
}

class ChatThroughServer : public testing::ChatFixture {
protected:
    // A persistent object as the menu makes it: the games service and the chat client, linked.
    struct Player {
        Node node{"Persistent"};
        testing::ChatLines lines;
        // Null until Make adds the behaviour to the node.
        GPServices* gp = nullptr;
        ChatManager* chat = nullptr;
    };
    // Signs one player in and starts the chat as that player. Each player needs a key file of
    // their own, since the test expects two files to give two different ids. An empty certificate
    // means the server's plain url, any other an https address.
    void Make(Player& p, const ServerProcess& server, const std::string& keyFile, int chatPort,
              const std::string& certificate = {}) {
        p.gp = &p.node.AddBehaviour<GPServices>();
        p.chat = &p.node.AddBehaviour<ChatManager>();
        // Make never sets a session token on the chat. The link passes the session on, so it has
        // to be in place before the sign-in starts.
        LinkChatToGamesService(p.node);
        const std::string url =
            certificate.empty() ? server.url() : "https://localhost:" + std::to_string(server.port());
        p.gp->SetClient(MakeHttpGamesClient(url, keyFile, certificate));
        p.gp->IniGPServices();
        p.gp->GPAuthUser(AuthTypeResalt::StartSession);
        // The sign-in moves forward only while the client is polled. The loop allows 2000 rounds
        // of 5 ms, at least ten seconds, before giving up.
        for (int i = 0; i < 2000 && !p.gp->CheckGPAuthUser(); ++i) {
            p.gp->client().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The id and name passed to StartChat below come from the sign-in, so Make stops here
        // without one.
        ASSERT_TRUE(p.gp->CheckGPAuthUser());
        p.chat->ServerIP = "127.0.0.1";
        p.chat->Port = chatPort;
        p.chat->CurrentChatBox = &p.lines;
        p.chat->StartChat(&p.lines, p.gp->GetGPUserID(), p.gp->GetGPUserName());
    }
    // The process id in the name keeps test runs at the same time out of each other's keys and
    // certificates.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillmere-chat-e2e-" + std::to_string(::getpid()));
    void SetUp() override {
        ChatFixture::SetUp();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        ChatFixture::TearDown();
    }
};

TEST_F(ChatThroughServer, TwoSignedInPlayersTalkAsTheServerKnowsThem) {
    // Chosen before the server starts, because the relay gets the port on its command line and
    // both clients need the same number.
    const int chatPort = FreePort();
    ServerProcess server({"--chat-listen", "127.0.0.1:" + std::to_string(chatPort)});
    Player ann, bob;
    Make(ann, server, (folder / "ann-key").string(), chatPort);
    Make(bob, server, (folder / "bob-key").string(), chatPort);
    // If both had the same id, the check of the sender below could not tell Ann from Bob.
    ASSERT_NE(ann.gp->GetGPUserID(), bob.gp->GetGPUserID());
    // Waits for both sides, so Bob is already in the chat when Ann sends.
    ASSERT_TRUE(
        PumpUntil({ann.chat, bob.chat}, [&] { return ann.chat->GetChatStarting() && bob.chat->GetChatStarting(); }));
    ann.chat->SendMessageInServer(ChatMessageType::Standart, "Привет!");
    ASSERT_TRUE(PumpUntil({ann.chat, bob.chat}, [&] { return bob.lines.Shows("Привет!"); }));
    // The relay stamped the sender from the server's records: the sign-in's id and name.
    bool stamped = false;
    for (const auto& l : bob.lines.lines)
        stamped |= l.message == "Привет!" && l.userid == ann.gp->GetGPUserID() && l.username == ann.gp->GetGPUserName();
    EXPECT_TRUE(stamped);
}

TEST_F(ChatThroughServer, ATokenTheServerDoesNotKnowIsRefused) {
    const int chatPort = FreePort();
    ServerProcess server({"--chat-listen", "127.0.0.1:" + std::to_string(chatPort)});
    Node node("Stranger");
    testing::ChatLines lines;
    auto& chat = node.AddBehaviour<ChatManager>();
    // Token and identity are set by hand here, with no games service on the node, so the server
    // has no record of either.
    chat.SetSessionToken("not-a-session");
    chat.SetIdentity("p-nobody", "Nobody");
    chat.ServerIP = "127.0.0.1";
    chat.Port = chatPort;
    chat.CurrentChatBox = &lines;
    chat.StartChat(&lines, "p-nobody", "Nobody");
    // The condition is never true, so the pump runs to its limit of 1500. This gives the chat time
    // to start if it were going to, and makes the check below mean more than "not yet".
    PumpUntil(
        {&chat}, [] { return false; }, 1500);
    EXPECT_FALSE(chat.GetChatStarting());
}

// A certificate and its key made by the script a server's operator uses.
std::string MakeCertificate(const std::filesystem::path& dir) {
    // The script's output is thrown away. A failure shows only as an empty path, which the caller
    // has to check.
    const std::string command =
        std::string("bash ") + QUILLMERE_SOURCE_DIR + "/scripts/make-dev-cert " + dir.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return (dir / "server.crt").string();
}

TEST_F(ChatThroughServer, OverTlsTheGameTrustsOnlyTheCertificateItsSettingsName) {
    // Two separate runs give two unrelated certificates. The server gets only the good one.
    const std::string good = MakeCertificate(folder / "good"), wrong = MakeCertificate(folder / "wrong");
    ASSERT_FALSE(good.empty()) << "scripts/make-dev-cert (openssl) could not make a certificate";
    ASSERT_FALSE(wrong.empty());
    const int chatPort = FreePort();
    ServerProcess server({"--chat-listen", "127.0.0.1:" + std::to_string(chatPort), "--tls-cert", good, "--tls-key",
                          (folder / "good" / "server.key").string()});
    // The chat takes TLS and its certificate from the settings, while the games client gets the
    // certificate as an argument. Both settings must be in place before Make starts the chat.
    GameSettings::Override("ChatServerTls", "1");
    GameSettings::Override("ServiceCertificateFile", good);
    Player ann, bob;
    Make(ann, server, (folder / "ann-key").string(), chatPort, good);
    Make(bob, server, (folder / "bob-key").string(), chatPort, good);
    ASSERT_TRUE(
        PumpUntil({ann.chat, bob.chat}, [&] { return ann.chat->GetChatStarting() && bob.chat->GetChatStarting(); }));
    ann.chat->SendMessageInServer(ChatMessageType::Standart, "через TLS");
    EXPECT_TRUE(PumpUntil({ann.chat, bob.chat}, [&] { return bob.lines.Shows("через TLS"); }));

    // Another server's certificate: the sign-in is refused with the reason, and so is the chat.
    auto stranger =
        MakeHttpGamesClient("https://localhost:" + std::to_string(server.port()), (folder / "eve-key").string(), wrong);
    // Empty means no answer yet, and an empty string would mean the sign-in succeeded, so the loop
    // can tell waiting from success.
    std::optional<std::string> error;
    stranger->SignIn([&](bool ok, const std::string& why) { error = ok ? "" : why; });
    for (int i = 0; i < 2000 && !error; ++i)
        stranger->Poll(), std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(error, std::string(kCertificateRefused));
    // The chat client made below reads its certificate from this setting, so it is switched before
    // StartChat.
    GameSettings::Override("ServiceCertificateFile", wrong);
    Node node("Eve");
    testing::ChatLines lines;
    auto& chat = node.AddBehaviour<ChatManager>();
    chat.SetSessionToken("whatever");
    chat.SetIdentity("p-eve", "Eve");
    chat.ServerIP = "localhost";
    chat.Port = chatPort;
    chat.CurrentChatBox = &lines;
    chat.StartChat(&lines, "p-eve", "Eve");
    // Waiting for the refusal text proves why the chat did not start. The state alone would look
    // the same if it were merely slow.
    EXPECT_TRUE(PumpUntil({&chat}, [&] { return lines.Shows(Txt(text::ServiceCertificateRefused)); }));
    EXPECT_FALSE(chat.GetChatStarting());
    // The overrides are static and would otherwise leave TLS switched on for the tests that
    // follow.
    GameSettings::ResetForTests();
}

}  // namespace
}  // namespace quillmere
