// The fishing scene's inventory window over the real scene controller's booster slots:
// putting tackle on and off, the float that must fit the bait, boosters started and extended in
// their own slot, the echo sounder switch and the alien-location device's rule.
#include <memory>

#include "../../unit/state/StateTestSupport.h"
#include "catch/InventoryGameWindow.h"
#include "common/NOTEPanel.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fishing/GameLogicScript.h"

namespace quillmere {
namespace {

using K = UserInventoryEnums;
using T = TypeConsumableItemEnum;

// A scene with just the controller that holds the booster slots and the window itself. The three
// callbacks the window makes to the rest of the scene are replaced by counters.
class InventoryGameWindowTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The profile is reset before the scene is built, so the window is created over a new
        // player's tackle.
        StaticInstance::SetDefaultProfile();
        backend = std::make_unique<NullBackend>();
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        app = std::make_unique<App>(*backend, appOptions);
        // This builder runs when the scene is loaded, and it is what fills logic and window. Both
        // point into nodes of the scene, so they are good only while the app lives.
        app->scenes().Register("Lake", [this](Scene& scene) {
            Node& ui = scene.ui();
            ui.size = {1920, 1080};
            logic = &ui.CreateChild("GameLogic").AddBehaviour<GameLogicScript>();
            window = &InventoryGameWindow::Create(ui, true);
            window->SCRGameLogic = logic;
            window->UpdateInventoryPanel = [this] { ++hudRefreshes; };
            window->OnOffEhoSounder = [this] { ++ehoSwitches; };
            window->OBJFMPanel = [this] { ++devicePanels; };
        });
        app->scenes().Load("Lake");
        app->scenes().EndOfFrame();
        app->Frame(0.02f);
    }
    void TearDown() override {
        // The app was built over a reference to the backend, so it is destroyed first.
        app.reset();
        backend.reset();
        StateTest::TearDown();
    }
    // Opens the window on one kind and picks the item by its ID as a player would, through its
    // slot. The check at the end fails when the item is not in the list; a failed ASSERT leaves
    // only this helper, not the test that called it.
    void Open(K kind, const std::string& select = "") {
        window->node().SetActive(true);
        window->OpenWindow(static_cast<int>(kind));
        if (select.empty()) return;
        for (auto* s : window->OBJSlotsbuttons)
            if (s->ID == select) s->PressSelectButton();
        ASSERT_EQ(window->GeneralIDItem, select);
    }
    bool MainUsable() const { return window->BUTMainButton->interactable(); }
    static void Own(K kind, T type, const std::string& id, int value) {
        StaticInstance::SetInventoryValue(kind, type, id, true, value, true);
    }

    state_test::RecordingNotices notices;
    std::unique_ptr<NullBackend> backend;
    std::unique_ptr<App> app;
    GameLogicScript* logic = nullptr;
    InventoryGameWindow* window = nullptr;
    // Counted from zero in each test, as every test gets a fixture of its own.
    int hudRefreshes = 0, ehoSwitches = 0, devicePanels = 0;
};

TEST_F(InventoryGameWindowTest, TackleGoesOnAndOffAndTheSelectionStays) {
    Own(K::Hooks, T::Amount, StaticCatalog::GameCatalog->Hooks[1].ID, 5);
    const std::string second = StaticCatalog::GameCatalog->Hooks[1].ID;
    const std::string first = StaticInstance::CurrentUserHookID;
    Open(K::Hooks, second);
    // Text 12 labels the button while the chosen hook is not in use; once it is on, the label
    // becomes text 128.
    EXPECT_EQ(window->OBJMainButtonText->text, StaticInstance::GetlocalisedString(12));
    // Noted before the press, to show that putting the hook on does not move the selection.
    const int selected = window->IndexActiveButton;
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::CurrentUserHookID, second);
    EXPECT_EQ(window->IndexActiveButton, selected);
    EXPECT_TRUE(window->OBJSelectedItem->activeSelf());
    EXPECT_EQ(window->OBJMainButtonText->text, StaticInstance::GetlocalisedString(128));
    EXPECT_EQ(hudRefreshes, 1);
    // The same button now works the other way: pressing it for the hook in use takes it off and
    // leaves "None".
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::CurrentUserHookID, "None");
    // The new player did have a hook on, so the first press replaced one and did not just fill an
    // empty place.
    EXPECT_NE(first, "None");
}

TEST_F(InventoryGameWindowTest, AFloatMustFitTheBaitAndABaitOfAnotherSizeTakesTheFloatOff) {
    // Find a bait of another size than the starter float carries.
    const std::string floatId = StaticInstance::CurrentUserFloatID;
    ASSERT_NE(floatId, "None");
    const auto size = StaticCatalog::GetRequiredWeightBaitForFloat(floatId);
    std::string other, same;
    // One pass finds the first bait of another size and the first of the same size that is not
    // already on the hook. The catalog may have no second bait of the same size, so that part of
    // the test is optional, while a bait of another size is required.
    for (const auto& b : StaticCatalog::GameCatalog->Baits) {
        if (other.empty() && StaticCatalog::GetWeightBait(b.ID) != size) other = b.ID;
        if (same.empty() && StaticCatalog::GetWeightBait(b.ID) == size && b.ID != StaticInstance::CurrentUserBaitID)
            same = b.ID;
    }
    ASSERT_FALSE(other.empty());
    Own(K::Baits, T::Amount, other, 3);
    if (!same.empty()) {
        Own(K::Baits, T::Amount, same, 3);
        Open(K::Baits, same);
        window->PressMainButton();
        EXPECT_EQ(StaticInstance::CurrentUserFloatID, floatId);  // same size: the float stays
    }
    Open(K::Baits, other);
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::CurrentUserBaitID, other);
    // The bait wins over the float: it goes on and the float that does not fit comes off.
    EXPECT_EQ(StaticInstance::CurrentUserFloatID, "None");
    // Now the float does not fit the bait on the hook: refused with the note, nothing changes.
    Open(K::Floats, floatId);
    EXPECT_FALSE(MainUsable());
    EXPECT_TRUE(window->OBJNOTEPanel->node().activeSelf());
    // The method is called directly, past the disabled button, so the refusal has to come from
    // PressMainButton itself.
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::CurrentUserFloatID, "None");
    // With no bait on the hook every float goes on.
    StaticInstance::CurrentUserBaitID = "None";
    // The bait was changed in the profile behind the window's back, so the window is opened again
    // to judge the float anew.
    Open(K::Floats, floatId);
    EXPECT_TRUE(MainUsable());
}

TEST_F(InventoryGameWindowTest, ABoosterExtendsItsOwnSlotAndNeverTakesAnothersTime) {
    Own(K::Additions, T::Amount, "Add_Energy", 10);
    Own(K::Additions, T::Amount, "Add_LureUni", 3);
    Open(K::Additions, "Add_Energy");
    ASSERT_TRUE(MainUsable());
    window->PressMainButton();
    // One start takes one piece, 10 down to 9, and puts 600 seconds in the first free slot.
    EXPECT_EQ(logic->GetAdditionID(0), "Add_Energy");
    EXPECT_EQ(logic->GetAdditionTime(0), 600);
    EXPECT_EQ(StaticInstance::GetInventoryValue(K::Additions, "Add_Energy"), 9);
    EXPECT_FALSE(notices.shown.empty());

    // Energy runs in the first slot and the second is free: a second start extends the first.
    logic->SetAdditionTime(0, 2950);
    window->PressMainButton();
    // 2950 + 600 = 3550, added to the slot that already runs energy; the free second slot stays
    // "None".
    EXPECT_EQ(logic->GetAdditionTime(0), 3550);
    EXPECT_EQ(logic->GetAdditionID(1), "None");
    EXPECT_FALSE(MainUsable());  // more than 3000 s left: no extension at once
    logic->SetAdditionTime(0, 3000);
    // The time was set directly in the controller, so the button has to be refreshed by hand.
    // Exactly 3000 seconds still allows an extension, which gives 3600.
    window->UpdateActiveMainButton();
    EXPECT_TRUE(MainUsable());
    window->PressMainButton();
    EXPECT_EQ(logic->GetAdditionTime(0), 3600);

    // Energy sits in the second slot while another booster runs in the first: starting
    // energy extends the second slot and the first keeps its own time.
    logic->SetAdditionID(0, "Add_LureUni");
    logic->SetAdditionTime(0, 1200);
    logic->SetAdditionID(1, "Add_Energy");
    logic->SetAdditionTime(1, 100);
    Open(K::Additions, "Add_Energy");
    window->PressMainButton();
    EXPECT_EQ(logic->GetAdditionID(0), "Add_LureUni");
    EXPECT_EQ(logic->GetAdditionTime(0), 1200);
    // 100 + 600 = 700 in the second slot. The slot is found by the booster's ID, not by its
    // position.
    EXPECT_EQ(logic->GetAdditionTime(1), 700);

    // All three slots run other boosters: nothing to take over.
    logic->SetAdditionID(1, "Add_Blood");
    logic->SetAdditionTime(1, 100);
    logic->SetAdditionID(2, "Add_Horseshoe");
    logic->SetAdditionTime(2, 100);
    Open(K::Additions, "Add_Energy");
    EXPECT_FALSE(MainUsable());
    // Read just before the press, so the check holds whatever the earlier starts used up. The
    // press again goes past the disabled button and must cost no piece.
    const int left = StaticInstance::GetInventoryValue(K::Additions, "Add_Energy");
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::GetInventoryValue(K::Additions, "Add_Energy"), left);
    EXPECT_EQ(logic->GetAdditionTime(0), 1200);
}

TEST_F(InventoryGameWindowTest, TheLastPieceOfABoosterRebuildsTheListFromTheTop) {
    Own(K::Additions, T::Amount, "Add_Energy", 1);
    Own(K::Additions, T::Amount, "Add_LureUni", 2);
    Open(K::Additions, "Add_LureUni");
    // Energy is selected last, so the press below uses up its single piece while the other booster
    // remains to fill the list.
    Open(K::Additions, "Add_Energy");
    window->PressMainButton();
    EXPECT_FALSE(StaticInstance::GetItemInInventory(K::Additions, "Add_Energy"));
    // The used-up booster has no slot to return to, so the selection falls back to the first slot,
    // and the chosen ID must follow it.
    EXPECT_EQ(window->IndexActiveButton, 0);
    EXPECT_EQ(window->GeneralIDItem, window->OBJSlotsbuttons.front()->ID);
}

TEST_F(InventoryGameWindowTest, TheEchoSounderSwitchesAndTheDeviceWaitsForItsCharge) {
    Own(K::Additions, T::Permanent, "Add_EhoBasic", 1);
    Own(K::Additions, T::Damage, "Add_AFm", 100);
    Open(K::Additions, "Add_EhoBasic");
    // The label goes from text 132 to text 133 when the sounder is switched on, and the scene is
    // told through OnOffEhoSounder. A second press clears the ID again.
    EXPECT_EQ(window->OBJMainButtonText->text, StaticInstance::GetlocalisedString(132));
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::CurrentUserEhoID, "Add_EhoBasic");
    EXPECT_EQ(ehoSwitches, 1);
    EXPECT_EQ(window->OBJMainButtonText->text, StaticInstance::GetlocalisedString(133));
    window->PressMainButton();
    EXPECT_EQ(StaticInstance::CurrentUserEhoID, "None");

    Open(K::Additions, "Add_AFm");
    EXPECT_TRUE(MainUsable());
    StaticInstance::IDCurentLocation = "Location_33";
    // The charge is still full here, so the place alone makes the device unusable.
    window->SetActiveMainButton();
    EXPECT_FALSE(MainUsable());
    // Back in an allowed place, so that the next refusal can come only from the charge.
    StaticInstance::IDCurentLocation = "Location_0";
    // With false the value is taken off: 100 - 100 leaves no charge. The call with true further
    // down puts 50 back, and half a charge is enough to use the device.
    StaticInstance::SetInventoryValue(K::Additions, T::Damage, "Add_AFm", false, 100, false);
    window->SetActiveMainButton();
    EXPECT_FALSE(MainUsable());
    StaticInstance::SetInventoryValue(K::Additions, T::Damage, "Add_AFm", true, 50, false);
    window->SetActiveMainButton();
    window->PressMainButton();
    EXPECT_EQ(devicePanels, 1);
    // Using the device calls for its panel once and hides the inventory window.
    EXPECT_FALSE(window->node().activeSelf());
}

}  // namespace
}  // namespace quillmere
