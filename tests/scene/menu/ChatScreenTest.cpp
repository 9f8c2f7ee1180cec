// The menu's Chat screen of the real game, talking through a real relay on loopback with a
// second player (a second chat client with a chat box of its own on the same canvas): the
// covers for a low level and for a player who is not signed in, Russian lines both ways, a
// landed fish, and blocking from the user panel. Screenshots of both players' chat boxes are
// kept with QUILLMERE_KEEP_SHOTS.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ChatRelay.h"
#include "catalog/StaticCatalog.h"
#include "chat/ChatBox.h"
#include "chat/ChatManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "scene/menu/MenuFixture.h"
#include "state/DefaultAndSetGame.h"
#include "state/Txt.h"

namespace quillmere::testing {
namespace {

class ChatScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        sessions.AddSession("tok-ann", {"g-ann", "Анна", chat::ChatRole::User});
        sessions.AddSession("tok-bob", {"g-bob", "Борис", chat::ChatRole::User});
        chat::RelayConfig config;
        config.threads = 2;
        config.log = [](const std::string&) {};
        relay = std::make_unique<chat::RelayServer>(config, sessions);
        ASSERT_TRUE(relay->Start());
    }
    void TearDown() override {
        MenuFixture::TearDown();
        relay.reset();
    }
    void StartRussianMenu() {
        prefs_->SetInt("Lng", 0);
        prefs_->SetInt("PP1", 1);
        StartGame();
        ASSERT_GE(PlayUntilActive("ContinueButton", 10), 0);
        Press("ContinueButton");
        Frames(2);
        ann = ChatManager::Find(*app_);
        ASSERT_NE(ann, nullptr);
        ann->ServerIP = "127.0.0.1";
        ann->Port = relay->Port();
    }
    void SignInAnn() {
        ann->SetSessionToken("tok-ann");
        ann->SetIdentity("g-ann", "Анна");
    }
    // Frames of the game and of the second client, with real time for the sockets between.
    template <typename F>
    bool PlayUntil(F done, int ms = 5000) {
        for (int i = 0; i < ms / 10; ++i) {
            Frames(1);
            if (bobChat) bobChat->CheckServer(0.01f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static bool Shows(ChatBox& box, const std::string& part) {
        for (Node* n : box.OBJAllUserSlotsInChat)
            if (auto* t = n->GetInChildren<Text>(); t && t->text.find(part) != std::string::npos) return true;
        return false;
    }
    void Shot(const std::string& name) {
        if (!std::getenv("QUILLMERE_KEEP_SHOTS")) return;
        app_->Render();
        app_->renderer().SaveScreenshot((fs::path(std::getenv("QUILLMERE_KEEP_SHOTS")) / name).string());
    }
    ChatBox& AnnBox() { return *Active("ChatBox")->Get<ChatBox>(); }

    chat::InMemoryChatSessions sessions;
    std::unique_ptr<chat::RelayServer> relay;
    ChatManager* ann = nullptr;
    Node bobNode{"BobChat"};
    ChatManager* bobChat = nullptr;
};

TEST_F(ChatScreenTest, CoversForALowLevelAndForAPlayerNotSignedIn) {
    StartRussianMenu();
    Press("ActiveSubMenu_7");
    EXPECT_TRUE(IsActive("OBJNeedLevelForChatPanel"));
    EXPECT_EQ(TextOf("OBJNeedLevelForChatPanel"), "Чат открывается с 5-го уровня.");
    EXPECT_FALSE(IsActive("OBJNeedAuthPanel"));
    Press("ActiveSubMenu_0");
    StaticInstance::Adop(5000);
    ASSERT_GE(StaticInstance::Gple(), 5);
    Press("ActiveSubMenu_7");
    EXPECT_FALSE(IsActive("OBJNeedLevelForChatPanel"));
    // The games service's own sign-in request stands in for the chat's cover.
    EXPECT_TRUE(IsActive("NeedAuthGPPanel"));
    EXPECT_FALSE(IsActive("OBJNeedAuthPanel"));
    EXPECT_FALSE(ann->GetChatStarting());
    Shot("chat_signed_out_ru.png");
}

TEST_F(ChatScreenTest, TwoPlayersTalkSeeAFishAndBlockEachOtherOnTheChatScreen) {
    StartRussianMenu();
    StaticInstance::Adop(5000);
    SignInAnn();
    // Boris: a second client with a chat box of its own, hidden until his screenshot.
    bobChat = &bobNode.AddBehaviour<ChatManager>();
    bobChat->ServerIP = "127.0.0.1";
    bobChat->Port = relay->Port();
    bobChat->SetSessionToken("tok-bob");
    bobChat->SetIdentity("g-bob", "Борис");
    Press("ActiveSubMenu_7");
    Node& screen = *Active("ChatBox")->parent();
    Node& bobScreen = screen.CreateChild("BorisScreen");
    bobScreen.Fill();
    bobScreen.SetActive(false);
    ChatBox& bobBox = ChatBox::Build(bobScreen, "ChatBoxBoris", {0, 0}, screen.size, 30);
    bobBox.SCRChatManager = bobChat;
    bobScreen.SetActive(true);  // his screen opens: his chat starts
    bobScreen.SetActive(false);
    ASSERT_TRUE(PlayUntil([&] { return ann->GetChatStarting() && bobChat->GetChatStarting(); }));

    AnnBox().IPFEnterTextBox->SetText("Привет, Борис! Клюёт сегодня?");
    Press("CreateUserMessage");
    ASSERT_TRUE(PlayUntil([&] { return Shows(bobBox, "Клюёт сегодня?"); }));
    EXPECT_EQ(AnnBox().IPFEnterTextBox->text(), "");
    bobChat->SendMessageInServer(ChatMessageType::Standart, "Привет, Анна! Только что поймал щуку.");
    bobChat->SendFishInServer(FishEnums::ShukaObiknov, false, 5400);
    const std::string pike = StaticCatalog::GetFishName(FishEnums::ShukaObiknov);
    ASSERT_TRUE(PlayUntil([&] { return Shows(AnnBox(), "\"" + pike + "\""); }));
    const std::string level = std::to_string(StaticInstance::Gple());  // one profile plays both here
    EXPECT_TRUE(Shows(AnnBox(), "<color=#FFE9BD>Борис [" + level + "]</color>: <color=#FFFFFF>Привет, Анна!"));
    Shot("chat_ann.png");

    // Boris's screen, in the same place.
    Active("ChatBox")->SetActive(false);
    bobScreen.SetActive(true);
    Frames(1);
    EXPECT_TRUE(Shows(bobBox, "<color=#FFE9BD>Анна ["));
    Shot("chat_boris.png");
    bobScreen.SetActive(false);
    screen.FindChild("ChatBox")->SetActive(true);
    Frames(1);

    // Anna opens Boris's panel from his line and blocks him; his next line does not show.
    Node* hisLine = nullptr;
    for (Node* n : AnnBox().OBJAllUserSlotsInChat)
        if (n->GetInChildren<Text>()->text.find("Борис [") != std::string::npos) hisLine = n;
    ASSERT_NE(hisLine, nullptr);
    hisLine->Get<Button>()->SimulateClick();
    Frames(1);
    ASSERT_TRUE(IsActive("OBJUserPanel"));
    EXPECT_EQ(TextOf("TXTUserName"), "Борис");
    EXPECT_FALSE(IsActive("OBJBanPanel")) << "a player has no mute buttons";
    Press("AddUserToBlackList");
    EXPECT_FALSE(IsActive("OBJUserPanel"));
    EXPECT_TRUE(Shows(AnnBox(), "Игрок \"Борис\" добавлен в чёрный список."));
    EXPECT_EQ(prefs_->GetString("Usbl"), "Борис");
    bobChat->SendMessageInServer(ChatMessageType::Standart, "Ау?");
    AnnBox().IPFEnterTextBox->SetText("тишина");
    Press("CreateUserMessage");
    ASSERT_TRUE(PlayUntil([&] { return Shows(bobBox, "тишина"); }));
    PlayUntil([] { return false; }, 300);
    EXPECT_FALSE(Shows(AnnBox(), "Ау?"));
}

}  // namespace
}  // namespace quillmere::testing

namespace quillmere::testing {
namespace {

// The settings screen's chat page lists the chat client's blocked names; taking one off
// empties the list at once and the client forgets it.
TEST_F(ChatScreenTest, AChatOpenedBeforeTheStartUpSignInAnsweredOpensWhenItDoes) {
    StartRussianMenu();
    StaticInstance::Adop(5000);
    Press("ActiveSubMenu_7");
    ASSERT_TRUE(IsActive("NeedAuthGPPanel"));
    // The start-up's sign-in answers now: the games service hands the chat its session.
    SignInAnn();
    Frames(1);
    EXPECT_FALSE(IsActive("NeedAuthGPPanel"));
    EXPECT_TRUE(PlayUntil([&] { return ann->GetChatStarting(); }));
}

TEST_F(ChatScreenTest, TheChatsOwnLinesFollowTheLanguageChosenAfterThem) {
    StartRussianMenu();
    StaticInstance::Adop(5000);
    SignInAnn();
    Press("ActiveSubMenu_7");
    ASSERT_TRUE(PlayUntil([&] { return ann->GetChatStarting(); }));
    StaticInstance::SetCurentLanguageTexts(0);
    const std::string russian = StaticInstance::GetlocalisedString(text::ChatConnectedNotice);
    StaticInstance::SetCurentLanguageTexts(1);
    const std::string english = StaticInstance::GetlocalisedString(text::ChatConnectedNotice);
    StaticInstance::SetCurentLanguageTexts(0);
    ASSERT_TRUE(Shows(AnnBox(), russian));

    // English chosen in the settings; the box shown again (as the lake's panel shows it) says
    // the same line in English.
    ChatBox& box = AnnBox();
    Press("ActiveSubMenu_8");
    Press("SelectLanguageButtons_1");
    ASSERT_EQ(StaticInstance::IndexCurentLanguage, 1);
    box.SetChatBox();
    EXPECT_TRUE(Shows(box, english));
    EXPECT_FALSE(Shows(box, russian));
}

TEST_F(ChatScreenTest, TheSettingsChatPageListsBlockedNamesAndTakesThemOff) {
    StartRussianMenu();
    ann->AddUserToBlackList("Борис", ChatUserType::User);
    Press("ActiveSubMenu_8");
    Press("SetSubMenu_3");
    Frames(1);
    ASSERT_NE(Active("BlacklistSlot_0"), nullptr);
    EXPECT_EQ(TextOf("BlacklistSlot_0/TXTUserName"), "Борис");
    EXPECT_FALSE(IsActive("BlockListEmpty"));
    Press("BlacklistSlot_0/RemoveUserBlaclist");
    Frames(2);
    EXPECT_TRUE(ann->GetSetBlackList().empty());
    EXPECT_EQ(Active("BlacklistSlot_0"), nullptr);
    EXPECT_TRUE(IsActive("BlockListEmpty"));
}

}  // namespace
}  // namespace quillmere::testing
