// The main menu after the start-up: screens, titles, the chat entry, windows, notices and Esc.
#include "MenuFixture.h"

#include "common/Notice.h"
#include "common/NoticeCreate.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "menu/MenuLogicScript.h"
#include "state/TextNames.h"

namespace quillmere::testing {

// Drives the running menu through the fixture: StartToMenu brings it up, Press uses a control by
// its node name, Frames and Play let time pass, and the checks read back which nodes are active,
// their texts, the preferences and the addresses gathered in links_. Much of the state is static
// in StaticInstance and shared with the game, so a test can set the language or the notice switch
// there and then look at the nodes. What the start-up itself reads, such as the start counter, has
// to be seeded before StartToMenu.
class MainMenuTest : public MenuFixture {
protected:
    // Looks the script up afresh on each call, so it stays right after a scene load. The result of
    // Find is used unchecked: call it only while the menu scene is loaded.
    MenuLogicScript& Menu() { return *app_->scenes().Find("MenuLogicScript")->Get<MenuLogicScript>(); }
    // The event is only queued; the frame that follows delivers it, so the caller can check the
    // result straight away.
    void Esc() {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = Key::Escape;
        app_->QueueEvent(e);
        Frames(1);
    }
};

TEST_F(MainMenuTest, EveryScreenButtonOpensItsPanelWithItsMarkerAndTitle) {
    StartToMenu();
    // Indexed by screen number. The empty entry at 7 belongs to the chat, which the loop skips, so
    // it is never compared.
    const std::string expected[SubMenuCount] = {"Locations - Eurasia",
                                                "Inventory - Baits",
                                                "Shop - Baits",
                                                "Album - " + StaticInstance::GetlocalisedString(55),
                                                "Tasks - " + StaticInstance::GetlocalisedString(53),
                                                "Market - " + StaticInstance::GetlocalisedString(36),
                                                "Profile",
                                                "",
                                                "Settings - " + StaticInstance::GetlocalisedString(237),
                                                "Leaderboards"};
    for (int i = 0; i < SubMenuCount; ++i) {
        // Only the press and the title are skipped for the chat; the inner loop still checks that
        // its panel and marker stay off while another screen is open.
        if (i == static_cast<int>(SubMenuEnums::Chat)) continue;  // hidden for language 1
        const std::string button = "ActiveSubMenu_" + std::to_string(i);
        // Screen 0 is already open after the start and its button is locked, so there is nothing
        // to press.
        if (i != 0) Press(button);
        SCOPED_TRACE(button);
        EXPECT_EQ(TextOf("NameSubMenu"), expected[i]);
        // Walking all screens for each open one also proves that the previous one closed: with i =
        // 3 only panel 3 and marker 3 are on, and only button 3 cannot be pressed.
        for (int j = 0; j < SubMenuCount; ++j) {
            EXPECT_EQ(Menu().SubMenuPanels[j]->activeSelf(), i == j);
            EXPECT_EQ(Menu().ActiveImagesMainMenu[j]->activeSelf(), i == j);
            EXPECT_EQ(Menu().ButtonsMainMenu[j]->interactable(), i != j);
        }
    }
}

TEST_F(MainMenuTest, TheStoreTitleNamesItsReelsPage) {
    StartToMenu();
    Menu().PageOf[static_cast<int>(SubMenuEnums::Store)] = [] { return 5; };  // Reels
    Press("ActiveSubMenu_2");
    EXPECT_EQ(TextOf("NameSubMenu"),
              StaticInstance::GetlocalisedString(5) + " - " + StaticInstance::GetlocalisedString(43));
    // The profile title has no page part, so nothing of the store's page may be left behind in it.
    Press("ActiveSubMenu_6");
    EXPECT_EQ(TextOf("NameSubMenu"), StaticInstance::GetlocalisedString(9));
}

TEST_F(MainMenuTest, TheChatEntryShowsOnlyForTheFirstLanguage) {
    StartToMenu();  // language 1
    EXPECT_FALSE(IsActive("ActiveSubMenu_7"));
    StaticInstance::SetCurentLanguageTexts(0);
    // The language was set straight in the static state; this call brings it to the labels, the
    // title and the chat entry.
    Menu().RefreshTexts();
    EXPECT_TRUE(IsActive("ActiveSubMenu_7"));
    EXPECT_EQ(TextOf("ActiveSubMenu_0/Label"), StaticInstance::GetlocalisedString(3));
    EXPECT_EQ(TextOf("NameSubMenu"),
              StaticInstance::GetlocalisedString(3) + " - " + StaticInstance::GetlocalisedString(249));
}

TEST_F(MainMenuTest, NoticesStackToTheFourNewestAndFadeAfterFourSeconds) {
    StartToMenu();
    ASSERT_NE(StaticInstance::SCRNoticeCreate, nullptr);
    // Six notices for four places: n0 and n1 are pushed out, and n2 to n5 remain with the oldest
    // first.
    for (int i = 0; i < 6; ++i)
        StaticInstance::SCRNoticeCreate->CreateNotice("ui/coin_silver", Color::White(), "n" + std::to_string(i), true,
                                                      false);
    Frames(1);
    Node* stack = app_->scenes().Find("SlotPanelTransform");
    std::vector<std::string> shown;
    for (auto& c : stack->children()) shown.push_back(c->Get<Notice>()->NoticeText->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"n2", "n3", "n4", "n5"}));

    // Switched off, only forced notices come.
    StaticInstance::Notice = 0;
    // The last argument forces a notice through the switch: "quiet" passes false and is dropped,
    // "forced" passes true and is shown.
    StaticInstance::SCRNoticeCreate->CreateNotice("ui/vip", Color::White(), "quiet", true, false);
    StaticInstance::SCRNoticeCreate->CreateNotice("ui/vip", Color::White(), "forced", true, true);
    Frames(1);
    // The stack was full, so the forced notice takes the last place and the oldest one, n2, goes.
    EXPECT_EQ(stack->children().size(), 4u);
    EXPECT_EQ(stack->children().back()->Get<Notice>()->NoticeText->text, "forced");

    Play(4.2f);
    EXPECT_EQ(stack->children().size(), 0u);
}

TEST_F(MainMenuTest, EscAsksToQuitAndClosesTheQuestionAgain) {
    StartToMenu();
    EXPECT_FALSE(IsActive("ExitPanel"));
    Esc();
    EXPECT_TRUE(IsActive("ExitPanel"));
    // The backdrop is shared with other windows, such as the credits, so it is checked both when
    // the question opens and when it closes.
    EXPECT_TRUE(IsActive("BGMenuWindows"));
    EXPECT_EQ(TextOf("TXTQuestion"), StaticInstance::GetlocalisedString(0) + "?");
    EXPECT_FALSE(IsActive("RateGamePanel")) << "the first start does not ask for a rating";
    Esc();
    EXPECT_FALSE(IsActive("ExitPanel"));
    EXPECT_FALSE(IsActive("BGMenuWindows"));
}

TEST_F(MainMenuTest, TheRatingRequestFromTheFifthStartAndItsButtons) {
    // One below the limit: the start-up adds one, 4 becomes 5, and the next Esc brings the rating
    // request along with the question.
    prefs_->SetInt("OpenAppForShowRate", 4);
    StartToMenu();  // counted: 5
    EXPECT_EQ(prefs_->GetInt("OpenAppForShowRate"), 5);
    Esc();
    ASSERT_TRUE(IsActive("RateGamePanel"));
    // "Later" sets the counter back to 0, so it takes another five starts to reach the limit.
    Press("LaterRateButton");
    EXPECT_EQ(prefs_->GetInt("OpenAppForShowRate"), 0);
    EXPECT_FALSE(IsActive("RateGamePanel"));
    // The exit question is still open here. This closes it, so that the next Esc opens it again
    // instead of closing it.
    Press("OpenCloseExitMenu");
    // A count above 5 shows that the limit is a minimum and not an exact match. It is read when
    // the question opens, so no restart is needed.
    prefs_->SetInt("OpenAppForShowRate", 7);
    Esc();
    Press("GoRateButton");
    EXPECT_EQ(prefs_->GetInt("OpenAppForShowRate"), 999999);
    EXPECT_EQ(links_, (std::vector<std::string>{GameSettings::GetText("StoreLink")}));
}

TEST_F(MainMenuTest, TheCommunityWindowShowsOnlyThePagesThatHaveAnAddressEachOpeningItsOwn) {
    // The lists shown and opened run in parallel: pressing shown[i] must open opened[i].
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
        int language;
        std::vector<std::string> shown;   // buttons, in their places
        std::vector<std::string> opened;  // what each shown button opens
    };
    // In language 0 the Russian invitation replaces the general one if it is set; otherwise the
    // general one is used.
    const Case cases[] = {
        {"no page at all", {}, 1, {}, {}},
        {"VK and Discord",
         {{"CommunityLinkVK", "https://vk.example/q"}, {"CommunityLinkDiscord", "https://discord.example/en"}},
         1,
         {"PressButtonVK", "PressButtonDiscord"},
         {"https://vk.example/q", "https://discord.example/en"}},
        {"the Russian invitation in Russian",
         {{"CommunityLinkDiscord", "https://discord.example/en"},
          {"CommunityLinkDiscordRu", "https://discord.example/ru"}},
         0,
         {"PressButtonDiscord"},
         {"https://discord.example/ru"}},
        {"the one invitation in Russian",
         {{"CommunityLinkDiscord", "https://discord.example/en"}},
         0,
         {"PressButtonDiscord"},
         {"https://discord.example/en"}},
    };
    const char* buttons[] = {"PressButtonVK", "PressButtonInsta", "PressButtonFacebook", "PressButtonDiscord"};
    StartToMenu();
    Press("ActiveSubMenu_8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All five addresses are emptied before the case sets its own, or the VK page of the
        // second case would still show in the third.
        for (const char* page : {"VK", "Instagram", "Facebook", "Discord", "DiscordRu"})
            ASSERT_TRUE(GameSettings::Override(std::string("CommunityLink") + page, ""));
        for (const auto& [key, value] : c.links) ASSERT_TRUE(GameSettings::Override(key, value));
        // Language and addresses change while the window is closed, so it has to read both when it
        // opens.
        StaticInstance::IndexCurentLanguage = c.language;
        Press("SHowCloseSocialWindow");
        ASSERT_TRUE(IsActive("SocialPanel"));
        std::vector<std::string> shown;
        for (const char* b : buttons)
            if (IsActive(b)) shown.push_back(b);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(IsActive("TXTNoPages"), c.shown.empty());
        // Presses of earlier cases are still in the list; it must hold only this case's links
        // before the comparison.
        links_.clear();
        for (const auto& b : shown) Press(b);
        EXPECT_EQ(links_, c.opened);
        // The first shown button takes the first place.
        if (!shown.empty()) {
            // Places are given to the visible buttons only: Discord alone stands at (80, 140),
            // where VK stands when both are shown.
            EXPECT_FLOAT_EQ(Active(shown[0])->position.x, 80);
            EXPECT_FLOAT_EQ(Active(shown[0])->position.y, 140);
        }
        // Leaves the window closed, so the next case's press opens it.
        Esc();
    }
}

TEST_F(MainMenuTest, SettingsOpenTheCommunityWindowAndTheCreditsWithTheVersion) {
    ASSERT_TRUE(GameSettings::Override("CommunityLinkVK", "https://vk.example/quillmere"));
    StartToMenu();
    Press("ActiveSubMenu_8");
    Press("SHowCloseSocialWindow");
    EXPECT_TRUE(IsActive("SocialPanel"));
    EXPECT_EQ(TextOf("SocialPanel/SocialPanelPanel/TXTHeader"), StaticInstance::GetlocalisedString(137));
    Press("PressButtonVK");
    ASSERT_EQ(links_.size(), 1u);
    EXPECT_EQ(links_[0], "https://vk.example/quillmere");
    Esc();
    EXPECT_FALSE(IsActive("SocialPanel"));
    // The window's button reads what it opens, not the name of the Credits page above it.
    EXPECT_EQ(TextOf("ShowCloseCredits/Label"), StaticInstance::GetlocalisedString(text::AboutGameButton));
    EXPECT_NE(TextOf("ShowCloseCredits/Label"), TextOf("SetSubMenu_2/Label"));
    Press("ShowCloseCredits");
    EXPECT_EQ(TextOf("TXTVersion"), std::string("Version: ") + QUILLMERE_VERSION);
    Press("CloseButton");
    EXPECT_FALSE(IsActive("CreditsPanel"));
    EXPECT_FALSE(IsActive("BGMenuWindows"));
}

TEST_F(MainMenuTest, TheTopPanelFollowsCoinsLevelAndVip) {
    StartToMenu();
    // The expected text is read back from the state, so the check holds for any starting balance.
    // No frame runs in between: the panel must follow the change itself.
    StaticInstance::Csv(CurrencyType::GoldCoins, 40, true);
    EXPECT_EQ(TextOf("GoldCoinsValue"), std::to_string(StaticInstance::Ggc()));
    EXPECT_FALSE(IsActive("VIPGroup"));
    StaticInstance::AddMinusVIPTime(true, 3600, false);
    // After a second of play a little under the 3600 seconds is left, less than a full hour, so
    // the first field reads 00.
    Play(1.1f);
    EXPECT_TRUE(IsActive("VIPGroup"));
    EXPECT_EQ(TextOf("VIPTimeValue").substr(0, 3), "00:");
    StaticInstance::Adop(5000);
    EXPECT_EQ(TextOf("PlayerLevelValue"), std::to_string(StaticInstance::Gple()));
}

TEST_F(MainMenuTest, GoingFishingPausesVipAndLoadsTheLakeAfterASecond) {
    StartToMenu();
    // The lake itself is the fishing scene's business; an empty stand-in is enough here.
    app_->scenes().Register("Level01", [](Scene&) {});
    Menu().OpenLevelGame();
    EXPECT_TRUE(StaticInstance::VIPTimePaused);
    // 0.9 and then 0.2 seconds bracket the delay: the menu is still there at 0.9, and the lake is
    // loaded at 1.1.
    Play(0.9f);
    EXPECT_EQ(app_->scenes().current()->name(), "Menu");
    Play(0.2f);
    EXPECT_EQ(app_->scenes().current()->name(), "Level01");
}

TEST_F(MainMenuTest, AReturnFromFishingBuildsTheMenuAtOnceWithTheSameClock) {
    StartToMenu();
    // This node lives in the persistent scene, which outlasts scene loads. The pointer is kept to
    // prove after the return that it is the same node and not a new one of that name.
    Node* clock = app_->scenes().persistent().Find("ObjectInstanse");
    ASSERT_NE(clock, nullptr);
    app_->scenes().Register("Level01", [](Scene&) {});
    app_->scenes().Load("Level01");
    Frames(2);
    app_->scenes().Load("Menu");
    Frames(2);
    EXPECT_EQ(app_->scenes().current()->name(), "Menu");
    EXPECT_EQ(app_->scenes().Find("LSP"), nullptr) << "no start-up panel on a return";
    EXPECT_TRUE(IsActive("MainMenu"));
    EXPECT_EQ(TextOf("NameSubMenu"), "Locations - Eurasia");
    EXPECT_EQ(app_->scenes().persistent().Find("ObjectInstanse"), clock);
    // Find gives back a single node, so a second clock beside the first would go unnoticed without
    // this count.
    int clocks = 0;
    for (auto& c : app_->scenes().persistent().ui().children())
        if (c->name() == "ObjectInstanse") ++clocks;
    EXPECT_EQ(clocks, 1);
    EXPECT_EQ(app_->scenes().Find("MenuStarterScript"), nullptr) << "the starter goes at once on a return";
}

}  // namespace quillmere::testing
