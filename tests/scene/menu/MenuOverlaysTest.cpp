// What lies over the menu's screens and who gets a press: the loading cover, the notices, the
// question windows under Esc, the daily wheel offer and links that cannot be opened.
#include "MenuFixture.h"

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "common/Notice.h"
#include "common/NoticeCreate.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "menu/MenuLogicScript.h"
#include "state/Txt.h"

namespace quillmere::testing {

// The tests use Tap where it matters what lies on top, and Press where just the button's reaction
// counts.
class MenuOverlaysTest : public MenuFixture {
protected:
    // Looked up at each call, since ReturnFromFishing loads the menu anew and a kept reference
    // could outlive its node.
    MenuLogicScript& Menu() { return *app_->scenes().Find("MenuLogicScript")->Get<MenuLogicScript>(); }
    // Sends the key through the app's event queue and plays one frame, so its effect can be
    // checked at once.
    void Esc() {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = Key::Escape;
        app_->QueueEvent(e);
        Frames(1);
    }
    // Takes the first fish of the catalogue, so no test depends on a particular species. The last
    // argument is what a catch adds in silver when sold: 30 catches bring 300.
    static void FillCage(int n) {
        const std::string fish(EnumName(StaticCatalog::GameCatalog->Fishes.front().FishEnum));
        for (int i = 0; i < n; ++i) StaticInstance::AddCatchItem(CatchTypeEnums::Fish, fish, 1000 + i, 10);
    }
    // An empty scene stands in for the water. What a test put into StaticInstance beforehand, such
    // as the cage or the catch count, is still there when the menu loads again.
    void ReturnFromFishing() {
        app_->scenes().Register("Level01", [](Scene&) {});
        app_->scenes().Load("Level01");
        Frames(2);
        app_->scenes().Load("Menu");
        Frames(2);
    }
    // Expired notices can still be among the children for a while, so destroyed ones are skipped.
    // The order is that of the children, oldest first.
    std::vector<std::string> Notices() {
        std::vector<std::string> shown;
        for (auto& c : app_->scenes().Find("SlotPanelTransform")->children())
            if (!c->IsDestroyed()) shown.push_back(c->Get<Notice>()->NoticeText->text);
        return shown;
    }
};

TEST_F(MenuOverlaysTest, AReturnWithFishInTheCageLeavesNoLoadingCoverOverTheLocations) {
    StartToMenu();
    FillCage(5);
    ReturnFromFishing();
    EXPECT_TRUE(IsActive("SubMenuPanel_0"));
    EXPECT_FALSE(IsActive("OBJLoadingItemsPanel")) << "the hidden market left its cover up";
    // The market still covers its own list while it builds it, and lowers the cover when done.
    Press("ActiveSubMenu_5");
    EXPECT_TRUE(IsActive("OBJLoadingItemsPanel"));
    // 20 frames, enough for a list of five catches to be finished.
    Play(1);
    EXPECT_FALSE(IsActive("OBJLoadingItemsPanel"));
}

TEST_F(MenuOverlaysTest, LeavingTheMarketWhileItsListBuildsLowersTheCover) {
    StartToMenu();
    // Thirty catches keep the list building past the one frame that Press plays, so the cover is
    // still up when the test leaves.
    FillCage(30);
    Press("ActiveSubMenu_5");
    ASSERT_TRUE(IsActive("OBJLoadingItemsPanel"));
    Press("ActiveSubMenu_6");
    EXPECT_FALSE(IsActive("OBJLoadingItemsPanel"));
    // Gives a build that went on in the background 40 frames in which it could raise the cover
    // again.
    Play(2);
    EXPECT_FALSE(IsActive("OBJLoadingItemsPanel"));
}

TEST_F(MenuOverlaysTest, TheLoadingCoverTakesThePressesMeantForTheMarketBelowIt) {
    StartToMenu();
    FillCage(30);
    const int silver = StaticInstance::Gsc();
    Press("ActiveSubMenu_5");
    ASSERT_TRUE(IsActive("OBJLoadingItemsPanel"));
    // Has to be Tap: Press would click the button straight through the cover and sell the fish.
    Tap("SellAllItems");
    EXPECT_EQ(StaticInstance::FishInCage.size(), 30u) << "sold while the list was still being built";
    EXPECT_EQ(StaticInstance::Gsc(), silver);
    Play(2);
    ASSERT_FALSE(IsActive("OBJLoadingItemsPanel"));
    Tap("SellAllItems");
    EXPECT_TRUE(StaticInstance::FishInCage.empty());
    // 30 catches at 10 silver each.
    EXPECT_EQ(StaticInstance::Gsc(), silver + 300);
}

TEST_F(MenuOverlaysTest, TwentyCatchesOfferTheWheelOncePerRunAndItClosesWithItsBackground) {
    StartToMenu();
    // One below the threshold; the same return with 20 must bring the offer.
    StaticInstance::ValueCatchInSession(19);
    ReturnFromFishing();
    EXPECT_FALSE(IsActive("OBJWOFWindow"));
    StaticInstance::ValueCatchInSession(20);
    ReturnFromFishing();
    ASSERT_TRUE(IsActive("OBJWOFWindow"));
    EXPECT_TRUE(IsActive("BGMenuWindows"));
    // The day is stored as year, month and day in one number; the virtual clock starts on
    // 2026-06-01.
    EXPECT_EQ(prefs_->GetInt("DateWOF"), 20260601);
    Tap("ShowWOF");
    EXPECT_FALSE(IsActive("OBJWOFWindow"));
    EXPECT_FALSE(IsActive("BGMenuWindows")) << "nothing to close, yet every press is swallowed";
    // Well past 20 again, but the virtual day has not changed, so the stored date must hold the
    // offer back.
    StaticInstance::ValueCatchInSession(45);
    ReturnFromFishing();
    EXPECT_FALSE(IsActive("OBJWOFWindow")) << "offered twice on one day";
    // A scene without the wheel never spends the day's offer.
    prefs_->DeleteKey("DateWOF");
    // With the date and both flags cleared and the count still at 45, the absent wheel is what is
    // left to stop the offer.
    StaticInstance::GETSETShowWOFInSession(false);
    Menu().WheelOfFateBuilt = false;
    Menu().AddWheelOfFate();
    EXPECT_FALSE(IsActive("OBJWOFWindow"));
    EXPECT_FALSE(prefs_->HasKey("DateWOF"));
}

TEST_F(MenuOverlaysTest, NoticesCloseUpWhenOneExpiresAndLetPressesThrough) {
    StartToMenu();
    NoticeCreator* notices = StaticInstance::SCRNoticeCreate;
    ASSERT_NE(notices, nullptr);
    notices->CreateNotice("ui/coin_silver", Color::White(), "first", true, true);
    // Sets the first notice two seconds apart from the other two, so that it can expire alone.
    Play(2);
    notices->CreateNotice("ui/coin_silver", Color::White(), "second", true, true);
    notices->CreateNotice("ui/coin_silver", Color::White(), "third", true, true);
    Frames(1);
    // A press on the screen's close button beside the stack still reaches it.
    Tap("OpenCloseExitMenu");
    EXPECT_TRUE(IsActive("ExitPanel"));
    Esc();
    // By now the first notice is about 4.35 s old and the others 2.35 s: the 2 s above, three
    // single frames and these 44. A notice's lifetime has to lie between the two ages, so changing
    // it or these waits can break the test.
    Play(2.2f);
    ASSERT_EQ(Notices(), (std::vector<std::string>{"second", "third"}));
    Node* stack = app_->scenes().Find("SlotPanelTransform");
    std::vector<Rect> shown;
    for (auto& c : stack->children())
        if (!c->IsDestroyed()) shown.push_back(App::CanvasRectOf(*c));
    ASSERT_EQ(shown.size(), 2u);
    // Short notices sit side by side in the strip, oldest first, the row centred on it.
    const Rect strip = App::CanvasRectOf(*stack);
    EXPECT_FLOAT_EQ(shown[0].y, strip.y) << "a gap where the first notice was";
    EXPECT_FLOAT_EQ(shown[1].y, strip.y);
    EXPECT_LT(shown[0].Right(), shown[1].x);
    // The free space left of the first notice must equal that right of the last, within half a
    // unit.
    EXPECT_NEAR(shown[0].x - strip.x, strip.Right() - shown[1].Right(), 0.5f) << "the row is not centred";
}

TEST_F(MenuOverlaysTest, EscClosesTheQuestionWindowBeforeAnythingElse) {
    StartToMenu();
    Press("ActiveSubMenu_2");
    Press("OpenBuyConfirmWindow");
    ASSERT_TRUE(IsActive("ConfirmWindow"));
    ASSERT_TRUE(IsActive("BGMenuWindows"));
    Esc();
    EXPECT_FALSE(IsActive("ConfirmWindow"));
    EXPECT_FALSE(IsActive("ExitPanel")) << "Esc asked to quit under the open question";
    EXPECT_FALSE(IsActive("BGMenuWindows"));
    // With no question left open, the same key now asks about quitting.
    Esc();
    EXPECT_TRUE(IsActive("ExitPanel"));
}

TEST_F(MenuOverlaysTest, EveryQuestionOfTheMenuHasNoOnTheLeftAndYesOnTheRight) {
    StartToMenu();
    struct Case {
        const char *open, *no, *yes;
    };
    // The quit window's No button has the same name as the button that opens the window, so a path
    // picks the one inside the panel.
    const Case cases[] = {
        {"OpenBuyConfirmWindow", "PressButtonNo", "PressButtonYes"},
        {"OpenCloseExitMenu", "ExitPanel/ExitPanelPanel/OpenCloseExitMenu", "ExitGame"},
    };
    // The buy button is on the store screen, so that is opened before the loop.
    Press("ActiveSubMenu_2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        Press(c.open);
        ASSERT_NE(Active(c.no), nullptr);
        ASSERT_NE(Active(c.yes), nullptr);
        EXPECT_LT(App::CanvasRectOf(*Active(c.no)).x, App::CanvasRectOf(*Active(c.yes)).x);
        // Closes this question so that the next one opens over a clear screen.
        Esc();
    }
}

TEST_F(MenuOverlaysTest, ALinkThatCannotBeOpenedShowsItsAddressInANotice) {
    ASSERT_TRUE(GameSettings::Override("CommunityLinkVK", "https://vk.example/quillmere"));
    StartToMenu();
    auto device = std::make_shared<Device>();
    // Replaces the fixture's opener, which reports success, with one that fails.
    device->SetLinkOpener([](const std::string&) { return false; });
    Platform::SetDevice(device);
    Press("ActiveSubMenu_8");
    Press("SHowCloseSocialWindow");
    Press("PressButtonVK");
    const std::string link = GameSettings::GetText("CommunityLinkVK");
    ASSERT_EQ(Notices().size(), 1u);
    // The message comes first and the address follows on a line of its own, so the player can
    // still read it.
    EXPECT_EQ(Notices()[0], StaticInstance::GetlocalisedString(291) + "\n" + link);
}

}  // namespace quillmere::testing

namespace quillmere::testing {

// What the player reaches for after a purchase stays in view while its notices show.
TEST_F(MenuOverlaysTest, PurchaseNoticesHideNoneOfTheStoresControlsNorTheCoins) {
    StartToMenu();
    Press("ActiveSubMenu_2");
    Play(0.5f);
    for (int i = 0; i < 2; ++i) {
        Press("OpenBuyConfirmWindow");
        Press("PressButtonYes");
    }
    Frames(1);
    std::vector<Rect> notices;
    for (auto& c : app_->scenes().Find("SlotPanelTransform")->children())
        if (!c->IsDestroyed()) notices.push_back(App::CanvasRectOf(*c));
    // Two purchases with two notices each. The exact count also keeps the overlap checks below
    // from passing on an empty list.
    ASSERT_EQ(notices.size(), 4u);
    std::vector<std::string> kept = {"GeneralPanel", "OpenCloseExitMenu", "SilverGroup", "GoldGroup",
                                     "OpenBuyConfirmWindow"};
    // Asks for ten page buttons; names that are not on screen are skipped in the loop below.
    for (int page = 0; page < 10; ++page) kept.push_back("ActiveStoreSubMenu_" + std::to_string(page));
    for (const auto& name : kept) {
        Node* n = Active(name);
        if (!n) continue;
        const Rect control = App::CanvasRectOf(*n);
        // An overlap of zero area passes, so a notice may touch a control's edge but not cover
        // part of it.
        for (const Rect& r : notices)
            EXPECT_EQ(r.Intersect(control).w * r.Intersect(control).h, 0.0f)
                << name << " is covered by a notice at " << r.x << "," << r.y;
    }
    // Each notice lies inside the canvas, none on top of another.
    for (size_t i = 0; i < notices.size(); ++i) {
        EXPECT_GE(notices[i].x, 0);
        EXPECT_LE(notices[i].Right(), 1920);
        // Starting at i + 1 compares each pair once: four notices give six pairs.
        for (size_t j = i + 1; j < notices.size(); ++j)
            EXPECT_EQ(notices[i].Intersect(notices[j]).w * notices[i].Intersect(notices[j]).h, 0.0f) << i << "," << j;
    }
}

// A long notice grows with its text instead of running out of its panel.
TEST_F(MenuOverlaysTest, ALongNoticeIsTallEnoughForItsText) {
    StartToMenu();
    const std::string text = StaticInstance::GetlocalisedString(text::SavingImpossibleNotice);
    StaticInstance::SCRNoticeCreate->CreateNotice("ui/broken", Color::White(), text, false, true);
    StaticInstance::SCRNoticeCreate->CreateNotice("ui/coin_silver", Color::White(), "+12", true, true);
    Frames(1);
    // Just one frame has passed, so neither notice has expired and the children can be counted
    // without a filter.
    auto& stack = app_->scenes().Find("SlotPanelTransform")->children();
    ASSERT_EQ(stack.size(), 2u);
    const Node& longOne = *stack[0];
    EXPECT_GT(longOne.size.y, 64.0f);
    // Width follows the text as well: "+12" needs a narrower panel than the long message.
    EXPECT_LT(stack[1]->size.x, longOne.size.x);
    // The short notice goes beside the long one, not over it.
    const Rect a = App::CanvasRectOf(longOne), b = App::CanvasRectOf(*stack[1]);
    EXPECT_EQ(a.Intersect(b).w * a.Intersect(b).h, 0.0f);
}

}  // namespace quillmere::testing
