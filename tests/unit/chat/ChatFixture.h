/*
 * Gives the chat tests a client they can drive by hand and a display they can read back. The
 * fixture replaces the static state, the preference store and the clock before each test, then
 * loads the content that decoding and notices draw on. A test makes a client on its own node, and
 * what that client shows lands in a ChatLines it was given. Network events are handled only while
 * PumpUntil runs, on the test's own thread.
 */
#pragma once
// The chat's rules with the authored catalog and Russian texts, a fresh preference store and a
// clock standing at 12:00:01. ChatLines records what the client shows, line by line, composed
// exactly as the chat box composes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "chat/ChatManager.h"
#include "chat/MessageSlot.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "state/GameSettings.h"
#include "state/Languages.h"
#include "state/StaticInstance.h"

namespace quillmere::testing {

namespace fs = std::filesystem;

struct ChatLines : ChatDisplay {
    struct Line {
        ChatMessageType type;
        bool local;
        std::string userid, username, message, composed;
    };
    std::vector<Line> lines;
    MessageSlot composer;
    void AddMessage(ChatMessageType type, bool local, const std::string& date, const std::string& userid,
                    const std::string& username, int level, int vip, int usertype, const std::string& message,
                    bool monster, const std::string& weight) override {
        lines.push_back(
            {type, local, userid, username, message,
             composer.ComposeLine(type, local, date, username, level, vip, usertype, message, monster, weight)});
    }
    void ClearChat() override { lines.clear(); }
    int ValueMessagesChatBox() const override { return static_cast<int>(lines.size()); }
    // Searches the composed text, mark-up included, so a test can look for a colour tag as well as
    // for words.
    bool Shows(const std::string& part) const {
        for (auto& l : lines)
            if (l.composed.find(part) != std::string::npos) return true;
        return false;
    }
};

class ChatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StaticInstance::ResetForTests();
        GameSettings::ResetForTests();
        Platform::SetPreferences(prefs_);
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 12:00:01")));
        auto catalog = CatalogLoader::LoadFromDirectory(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "catalog");
        // A fatal failure here leaves SetUp and gtest skips the test body, so no test runs on a
        // catalog that did not load.
        ASSERT_TRUE(catalog.Ok()) << catalog.Message();
        StaticCatalog::SetGameCatalog(catalog.catalog);
        auto tables = Languages::LoadFromFolder(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "lang");
        ASSERT_TRUE(tables);
        StaticInstance::SetMassiveStringsForGame(tables);
        StaticInstance::SetCurentLanguageTexts(0);
    }
    void TearDown() override {
        StaticInstance::ResetForTests();
        StaticCatalog::ResetForTests();
        GameSettings::ResetForTests();
    }
    // A chat client on a node of its own, as on the persistent object.
    ChatManager& MakeClient(Node& node, ChatLines& lines, const std::string& id, const std::string& name) {
        auto& c = node.AddBehaviour<ChatManager>();
        c.SetSessionToken("tok-" + id);
        c.SetIdentity(id, name);
        // A plain pointer: the test's ChatLines has to outlive the client's use of it.
        c.CurrentChatBox = &lines;
        return c;
    }
    // Pumps the client's events until `done` or the time runs out.
    template <typename F>
    static bool PumpUntil(std::initializer_list<ChatManager*> clients, F done, int ms = 4000) {
        // Counts rounds, not elapsed time: 4000 gives 400 rounds with a sleep of at least 10 ms
        // after each. The clients are pumped before `done` is asked, and an `ms` below 10 gives no
        // round and returns false.
        for (int i = 0; i < ms / 10; ++i) {
            for (auto* c : clients) c->CheckServer(0.01f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The test and Platform share this store, so a test can put a value there before the client
    // loads it and read back what the client saved.
    std::shared_ptr<PreferenceStore> prefs_ = std::make_shared<PreferenceStore>();
    Platform::ScopedOverride override_;
};

}  // namespace quillmere::testing
