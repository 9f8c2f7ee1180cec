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
#include "support/ServerProcess.h"
#include "unit/chat/ChatFixture.h"

namespace quillmere {
namespace {

using testing::ServerProcess;

// A loopback port nothing listens on right now.
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return 0;
    }
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

class ChatThroughServer : public testing::ChatFixture {
protected:
    // A persistent object as the menu makes it: the games service and the chat client, linked.
    struct Player {
        Node node{"Persistent"};
        testing::ChatLines lines;
        GPServices* gp = nullptr;
        ChatManager* chat = nullptr;
    };
    void Make(Player& p, const ServerProcess& server, const std::string& keyFile, int chatPort) {
        p.gp = &p.node.AddBehaviour<GPServices>();
        p.chat = &p.node.AddBehaviour<ChatManager>();
        LinkChatToGamesService(p.node);
        p.gp->SetClient(MakeHttpGamesClient(server.url(), keyFile));
        p.gp->IniGPServices();
        p.gp->GPAuthUser(AuthTypeResalt::StartSession);
        for (int i = 0; i < 2000 && !p.gp->CheckGPAuthUser(); ++i) {
            p.gp->client().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(p.gp->CheckGPAuthUser());
        p.chat->ServerIP = "127.0.0.1";
        p.chat->Port = chatPort;
        p.chat->CurrentChatBox = &p.lines;
        p.chat->StartChat(&p.lines, p.gp->GetGPUserID(), p.gp->GetGPUserName());
    }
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
    const int chatPort = FreePort();
    ServerProcess server({"--chat-listen", "127.0.0.1:" + std::to_string(chatPort)});
    Player ann, bob;
    Make(ann, server, (folder / "ann-key").string(), chatPort);
    Make(bob, server, (folder / "bob-key").string(), chatPort);
    ASSERT_NE(ann.gp->GetGPUserID(), bob.gp->GetGPUserID());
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
    chat.SetSessionToken("not-a-session");
    chat.SetIdentity("p-nobody", "Nobody");
    chat.ServerIP = "127.0.0.1";
    chat.Port = chatPort;
    chat.CurrentChatBox = &lines;
    chat.StartChat(&lines, "p-nobody", "Nobody");
    PumpUntil(
        {&chat}, [] { return false; }, 1500);
    EXPECT_FALSE(chat.GetChatStarting());
}

}  // namespace
}  // namespace quillmere
