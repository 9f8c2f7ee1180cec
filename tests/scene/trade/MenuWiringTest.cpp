// The trade screens inside the menu's controller: the trip leaves through the menu, the
// title follows the screens' pages, the store and the market share the one confirm window.
#include "TradeTestSupport.h"

#include "menu/MenuLogicScript.h"
#include "menu/TripMenu.h"

namespace quillmere::trade_test {
namespace {

// Builds the trade screens under a real menu controller in a small scene of its own, instead of
// using the fixture's Open.
class MenuWiringTest : public TradeTest {
protected:
    void OpenMenu() {
        backend = std::make_unique<NullBackend>();
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        app = std::make_unique<App>(*backend, appOptions);
        app->scenes().Register("TradeMenu", [this](Scene& scene) {
            Node& ui = scene.ui();
            ui.size = {1920, 1080};
            menu = &ui.CreateChild("MenuLogicScript").AddBehaviour<MenuLogicScript>();
            Node& root = ui.CreateChild("MainMenu");
            root.Fill();
            // The numbers are the menu's own page indexes, the same ones PageOf is asked with
            // below. Only the first panel starts active.
            for (int i : {0, 2, 5}) {
                Node& c = root.CreateChild("SubMenuPanel_" + std::to_string(i));
                c.Place({0, 0}, {0, 0}, {60, 200}, {1800, 660});
                c.SetActive(i == 0);
                if (i == 0) locations = &TripMenu::BuildSelectLocation(c, *menu);
                if (i == 2) store = &TripMenu::BuildStore(c, *menu);
                if (i == 5) market = &TripMenu::BuildMarket(c, *menu);
            }
            // The background is handed to the controller after the three builders have run, so the
            // screens cannot pick it up while being built and have to reach it through the menu
            // when they need it.
            Node& bg = root.CreateChild("BGMenuWindows");
            bg.Fill();
            bg.SetActive(false);
            menu->BGMenuWindows = &bg;
        });
        app->scenes().Load("TradeMenu");
        app->scenes().EndOfFrame();
        Frames(2);
    }
    MenuLogicScript* menu = nullptr;
};

TEST_F(MenuWiringTest, ATripThroughTheMenuPausesTheVipClockAndKeepsTheBackground) {
    SetSilver(100);
    // Set to false first, so that finding it true later shows the trip has paused the clock.
    StaticInstance::VIPTimePaused = false;
    OpenMenu();
    Click("PressLocationButton_0");
    Click("GoFishingButton");
    EXPECT_TRUE(menu->BGMenuWindows->activeSelf());
    auto* window = Find("ConfirmWindow").Get<ConfirmWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Shown());
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_0");
    EXPECT_TRUE(StaticInstance::VIPTimePaused);
    // A trip keeps the background up after the yes, unlike a purchase in the store, which takes it
    // down together with the window.
    EXPECT_TRUE(menu->BGMenuWindows->activeSelf());
    EXPECT_TRUE(JsonSaveLoad::SaveFileExists());
}

TEST_F(MenuWiringTest, TheTitleReadsEachScreensPageAndTheWindowsAreShared) {
    OpenMenu();
    // Each screen has to register its page function while it is built; this is checked before they
    // are called.
    ASSERT_TRUE(menu->PageOf[0] && menu->PageOf[2] && menu->PageOf[5]);
    locations->PressContinentButton(3);
    // The function is called after the page changed, so it must read the live page. The three
    // screens use different numbers, 3, 5 and 1, so functions mixed up between them would show.
    EXPECT_EQ(menu->PageOf[0](), 3);
    store->ActiveStoreSubMenu(5);
    EXPECT_EQ(menu->PageOf[2](), 5);
    market->ActiveMarketSubMenu(1);
    EXPECT_EQ(menu->PageOf[5](), 1);
    int confirms = 0, infos = 0;
    // Only direct children of the scene's UI are counted. A builder that made its own window there
    // instead of reusing the first would raise the count to 2.
    for (auto& c : app->scenes().current()->ui().children()) {
        confirms += c->name() == "ConfirmWindow" ? 1 : 0;
        infos += c->name() == "OBJLocationInfoPanel" ? 1 : 0;
    }
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(infos, 1);
    // The contents window opens over the menu's background and closes with it.
    locations->PressContinentButton(0);
    Click("PressLocationButton_0");
    Click("ClickInfoLocation");
    EXPECT_TRUE(Find("OBJLocationInfoPanel").activeSelf());
    EXPECT_TRUE(menu->BGMenuWindows->activeSelf());
    Click("ShowCloseLocationInfo_0");
    EXPECT_FALSE(Find("OBJLocationInfoPanel").activeSelf());
    EXPECT_FALSE(menu->BGMenuWindows->activeSelf());
}

}  // namespace
}  // namespace quillmere::trade_test
