// The menu's inventory screen, the coin exchange and the store's upgrade pages, driven through
// their controls: what they show, what the confirm window does to the profile and to the file.
#include <memory>

#include "../../unit/state/StateTestSupport.h"
#include "common/AmountStepper.h"
#include "common/NOTEPanel.h"
#include "common/NotItemsMessage.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/ConfirmWindow.h"
#include "menu/ExchangeCoins.h"
#include "menu/InventoryMenu.h"
#include "menu/MenuInventoryScrollPanel.h"
#include "menu/StoreMenu.h"
#include "menu/UPCageBackpack.h"
#include "state/JsonSaveLoad.h"

namespace quillmere {
namespace {

using K = UserInventoryEnums;
using T = TypeConsumableItemEnum;

// The app is built by Open and not by SetUp, so a test can arrange the profile first and build the
// screens over it, more than once if it needs to.
class InventoryScreenTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StaticInstance::SetDefaultProfile();
        // The confirm window's actions must reach the file, because Reload reads them back from
        // there.
        StaticInstance::SaveAllowed = true;
    }
    void TearDown() override {
        app.reset();
        backend.reset();
        StateTest::TearDown();
    }
    // The inventory screen (0) or the store (1) shown, with the shared confirm window.
    void Open(int screen) {
        // The old app goes before its backend is replaced: it holds a reference to the backend,
        // and the assignment below destroys the old one.
        app.reset();
        backend = std::make_unique<NullBackend>();
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        app = std::make_unique<App>(*backend, appOptions);
        app->scenes().Register("Inv", [this, screen](Scene& scene) { Build(scene, screen); });
        app->scenes().Load("Inv");
        app->scenes().EndOfFrame();
        Frames(2);
    }
    // Builds both screens on every call and shows the chosen one. The parts know each other
    // through pointers and callbacks, which sets the order: the confirm window comes first because
    // the screens take its address, and its own callbacks are filled in as the parts they call
    // come to exist.
    void Build(Scene& scene, int screen) {
        Node& ui = scene.ui();
        ui.size = {1920, 1080};
        TripLinks links;
        // The links that would reach the rest of the menu write to the fixture's fields instead.
        links.ShowHideBGMenuWindows = [this](bool s) { background = s; };
        links.ShowCloseDetailsWindow = [this](const std::string& h, const std::string&, const std::string& text) {
            details = h + ": " + text;
        };
        Node* c[2];
        for (int i = 0; i < 2; ++i) {
            c[i] = &ui.CreateChild("Screen_" + std::to_string(i));
            c[i]->Place({0, 0}, {0, 0}, {60, 200}, {1800, 660});
            c[i]->SetActive(i == screen);
        }
        confirm = &ConfirmWindow::Create(ui, links);
        inventory = &InventoryMenu::Build(*c[0], links, confirm);
        MenuInventoryScrollPanel* list = inventory->StoreScrollPanel;
        // After a deal the confirm window refreshes the list through this; toTop tells whether the
        // selection goes back to the first slot.
        confirm->SCRInventoryScrollMenu = [list](bool toTop) { list->SetWindow(toTop); };
        store = &StoreMenu::Build(*c[1], links, confirm);
        // The upgrade page is built inside a panel of the store, so the store has to exist
        // already.
        upgrade = &UPCageBackpack::Build(*store->UPCageBackpackPanel, store->UPCageBackpackPanel->size, confirm, links);
        store->UpdateUpgradePanel = [this](int page) { upgrade->SetWindow(page); };
        confirm->SCRStoreUpCageBackpack = [this] { upgrade->UpdateWindow(); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(0.02f);
    }
    // A missing name is reported as a failure, and the caller gets an empty node instead of a null
    // reference.
    Node& Find(const std::string& name) {
        Node* n = app->scenes().current()->ui().Find(name);
        EXPECT_NE(n, nullptr) << name;
        static Node none("none");
        return n ? *n : none;
    }
    // Goes through the control itself, then runs one frame so that whatever the click started can
    // settle before the checks.
    void Click(const std::string& name) {
        Find(name).Get<Button>()->SimulateClick();
        Frames(1);
    }
    std::string TextOf(const std::string& name) {
        auto* t = Find(name).Get<Text>();
        // A node without a Text gives an empty string, so the comparison fails with a readable
        // message.
        return t ? t->text : "";
    }
    MenuInventoryScrollPanel& List() { return *inventory->StoreScrollPanel; }
    static std::string Tx(int i) { return StaticInstance::GetlocalisedString(i); }
    static void Own(K kind, T type, const std::string& id, int value) {
        StaticInstance::SetInventoryValue(kind, type, id, true, value, true);
    }
    // Takes 100 - condition off, so the good must be at its full 100 before: a condition of 40
    // takes off 60, a condition of 0 takes off everything.
    static void Wear(K kind, const std::string& id, int condition) {
        StaticInstance::SetInventoryValue(kind, T::Damage, id, false, 100 - condition, false);
    }
    // The profile as a restarted game reads it from the file.
    static void Reload() {
        auto record = JsonSaveLoad::LoadFileRecord();
        ASSERT_TRUE(record);
        // The profile is wiped before decoding, so a value that was changed in memory but not
        // saved cannot pass the checks that follow.
        StaticInstance::SetDefaultProfile();
        StaticInstance::DecodePlayerSave(*record);
    }

    state_test::RecordingNotices notices;
    std::unique_ptr<NullBackend> backend;
    std::unique_ptr<App> app;
    bool background = false;
    std::string details;
    ConfirmWindow* confirm = nullptr;
    InventoryMenu* inventory = nullptr;
    StoreMenu* store = nullptr;
    UPCageBackpack* upgrade = nullptr;
};

TEST_F(InventoryScreenTest, SellingSomeBaitsKeepsTheSelectionAndTheLastOneReturnsToTheTop) {
    Own(K::Baits, T::Amount, "Bait_Bread", 10);
    Own(K::Baits, T::Amount, "Bait_Maggot", 3);
    Open(0);
    ASSERT_EQ(List().OBJSlotsbuttons.size(), 3u);  // worm, bread, maggot in catalog order
    List().OBJSlotsbuttons[1]->PressSelectButton();
    EXPECT_EQ(TextOf("OBJHeaderText"), StaticCatalog::GetBaitName("Bait_Bread"));
    const int silver = StaticInstance::Gsc();
    Click("OpenSellConfirmWindow");
    ASSERT_TRUE(confirm->Shown());
    EXPECT_EQ(confirm->ActionType, ConfirmTypeEnum::Sell);
    confirm->ClickRightLeftButton(1);
    // The chooser starts at one, so two steps make three loaves: 10 - 3 = 7 left, and 3 x 4 = 12
    // silver earned.
    confirm->ClickRightLeftButton(1);
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::GetInventoryValue(K::Baits, "Bait_Bread"), 7);
    EXPECT_EQ(StaticInstance::Gsc(), silver + 12);  // bread sells for half its price: 4 a piece
    // Some bread is left, so its slot stays selected.
    EXPECT_EQ(List().IndexActiveButton, 1);
    EXPECT_EQ(List().Selected.good.id, "Bait_Bread");

    List().OBJSlotsbuttons[2]->PressSelectButton();
    Click("OpenSellConfirmWindow");
    // Ten steps from one would ask for 11, but three maggots are owned. All three go, the slot
    // disappears, and the selection returns to the top of the two that remain.
    confirm->ClickRightLeftButton(10);  // the chooser stops at what is owned
    Click("PressButtonYes");
    EXPECT_FALSE(StaticInstance::GetItemInInventory(K::Baits, "Bait_Maggot"));
    EXPECT_EQ(List().IndexActiveButton, 0);
    EXPECT_EQ(List().OBJSlotsbuttons.size(), 2u);
    Reload();
    EXPECT_EQ(StaticInstance::GetInventoryValue(K::Baits, "Bait_Bread"), 7);
    EXPECT_FALSE(StaticInstance::GetItemInInventory(K::Baits, "Bait_Maggot"));
}

TEST_F(InventoryScreenTest, AGoodThatCannotBeSoldIsDestroyedForNothing) {
    Own(K::Rods, T::Damage, "Rod_Master", 100);
    // The rod is put in use without the window, to see that destroying it also clears it from the
    // rig.
    StaticInstance::CurrentUserRodID = "Rod_Master";
    Open(0);
    // Submenu 6 lists the rods; the last slot there is the one just given.
    inventory->ActiveInventorySubMenu(6);
    List().OBJSlotsbuttons.back()->PressSelectButton();
    // The button that sells other goods carries text 73 here and the price panel is hidden, so the
    // player sees that nothing will be paid.
    EXPECT_EQ(TextOf("OpenSellConfirmWindow/Label"), Tx(73));
    EXPECT_FALSE(List().OBJSellCostPanel->activeSelf());
    const int silver = StaticInstance::Gsc();
    Click("OpenSellConfirmWindow");
    // The same button opened the window, but the action is chosen by the good: Destroy and not
    // Sell.
    EXPECT_EQ(confirm->ActionType, ConfirmTypeEnum::Destroy);
    Click("PressButtonYes");
    EXPECT_FALSE(StaticInstance::GetItemInInventory(K::Rods, "Rod_Master"));
    EXPECT_EQ(StaticInstance::Gsc(), silver);
    // The rod in use was the one destroyed: the rig holds no rod, on disk too.
    EXPECT_EQ(StaticInstance::CurrentUserRodID, "None");
    Reload();
    EXPECT_EQ(StaticInstance::CurrentUserRodID, "None");
}

TEST_F(InventoryScreenTest, RepairingAWornRodRestoresItForItsPrice) {
    Own(K::Rods, T::Damage, "Rod_Telescope", 100);
    Wear(K::Rods, "Rod_Telescope", 40);
    // The purse is kept encoded, so a test has to write it through EncodeInt; Gsc gives the plain
    // number back.
    StaticInstance::pscCODE = StaticInstance::EncodeInt(500);
    Open(0);
    inventory->ActiveInventorySubMenu(6);
    for (auto* s : List().OBJSlotsbuttons)
        if (s->ID == "Rod_Telescope") s->PressSelectButton();
    EXPECT_EQ(TextOf("OBJAmountDamageTextValue"), "40%");
    EXPECT_EQ(TextOf("OBJRepairCostTextValue"), "249");  // 1250 / 3 for the 60 % worn off, cut down
    EXPECT_EQ(TextOf("OBJSellCostTextValue"), "1001");
    Click("PressSubButton");
    ASSERT_TRUE(confirm->Shown());
    EXPECT_EQ(confirm->ActionType, ConfirmTypeEnum::Repair);
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::GetInventoryValue(K::Rods, "Rod_Telescope"), 100);
    // 500 - 249 = 251: the price shown is the price taken.
    EXPECT_EQ(StaticInstance::Gsc(), 251);
    // At full condition there is nothing to repair, so the price becomes dashes and the button is
    // switched off.
    EXPECT_EQ(TextOf("OBJRepairCostTextValue"), "---");
    EXPECT_FALSE(List().SubButton->interactable());
    Reload();
    EXPECT_EQ(StaticInstance::GetInventoryValue(K::Rods, "Rod_Telescope"), 100);
    EXPECT_EQ(StaticInstance::Gsc(), 251);
}

TEST_F(InventoryScreenTest, ABrokenReelWearsTheBrokenMarkAndAnEmptyKindSaysSo) {
    Wear(K::Reels, "Reel_Simple", 0);
    Open(0);
    inventory->ActiveInventorySubMenu(5);
    ASSERT_FALSE(List().OBJSlotsbuttons.empty());
    // The mark is shown twice, on the slot in the list and in the panel of the selected item.
    EXPECT_TRUE(List().OBJSlotsbuttons[0]->CrashPanel->activeSelf());
    EXPECT_TRUE(List().OBJCrashPanel->activeSelf());
    EXPECT_EQ(TextOf("OBJAmountDamageTextValue"), "0%");
    // With nothing of the kind owned, the list gives way to a panel with text 101.
    inventory->ActiveInventorySubMenu(3);  // a new player owns no wobbler
    EXPECT_TRUE(List().NotInventoryPanel->node().activeSelf());
    EXPECT_FALSE(List().ScrollPanel->activeSelf());
    EXPECT_EQ(TextOf("NotInventoryPanel/TXTMessage"), Tx(101));
}

TEST_F(InventoryScreenTest, TheExchangeTakesOnlyTheGoldWhoseSilverFits) {
    struct Case {
        int gold, silver, amount;
        int goldAfter, silverAfter;
        bool note;
    };
    // One gold coin is worth 1000 silver and the purse holds at most 9999999. In the fifth case
    // 9996500 + 3 x 1000 = 9999500 still fits and a fourth coin would make 10000500, so three of
    // the ten are taken and 7 gold remain. Such a partial exchange counts as a success and shows
    // no note.
    const Case cases[] = {
        {5, 0, 5, 0, 5000, false},
        {2, 0, 3, 2, 0, true},  // not enough gold: nothing changes
        {0, 0, 1, 0, 0, true},
        {10, 9999999, 1, 10, 9999999, true},   // the purse is full: no gold is taken
        {10, 9996500, 10, 7, 9999500, false},  // only three gold coins' worth fits
        {999, 0, 999, 0, 999000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.silver) + " silver, " +
                     std::to_string(c.amount));
        // Each case begins with a new profile and newly built screens, so the amount chosen in the
        // case before does not carry over.
        StaticInstance::SetDefaultProfile();
        StaticInstance::pgcCODE = StaticInstance::EncodeInt(c.gold);
        StaticInstance::pscCODE = StaticInstance::EncodeInt(c.silver);
        Open(0);
        inventory->ActiveInventorySubMenu(8);
        ExchangeCoins& x = *inventory->StoreExchangeCoinsPanel;
        // The amount starts at one, so one less than the wanted amount is added.
        x.AddMinusCoinsValue(c.amount - 1);
        // The preview is simply the amount times 1000. It takes no account of what the purse can
        // hold: the fifth case shows 10000 and brings 3000.
        EXPECT_EQ(TextOf("SilverResaltExchangeText"), std::to_string(c.amount * 1000));
        // In spite of its name, this button carries out the exchange.
        Click("CloseWindow");
        EXPECT_EQ(StaticInstance::Ggc(), c.goldAfter);
        EXPECT_EQ(StaticInstance::Gsc(), c.silverAfter);
        EXPECT_EQ(x.OBJNOTEPanel->node().activeSelf(), c.note);
        if (!c.note) {
            // A finished exchange sets the amount back to one and is saved; a refused one leaves
            // gold and silver as they were.
            EXPECT_EQ(x.ValueGoldForExchange, 1);
            Reload();
            EXPECT_EQ(StaticInstance::Ggc(), c.goldAfter);
            EXPECT_EQ(StaticInstance::Gsc(), c.silverAfter);
        }
    }
}

TEST_F(InventoryScreenTest, TheExchangeAmountRunsUpTo999WhileHeldAndStopsAtOne) {
    Open(0);
    inventory->ActiveInventorySubMenu(8);
    ExchangeCoins& x = *inventory->StoreExchangeCoinsPanel;
    // Down without up is a held button: the stepper repeats while frames run, until onUp ends it.
    Find("PressRightLeftButton_10").Get<Button>()->onDown.Emit();
    for (int i = 0; i < 400; ++i) Frames(1);  // 8 s of holding
    Find("PressRightLeftButton_10").Get<Button>()->onUp.Emit();
    Frames(2);
    // The amount stops at 999 and does not run past it or wrap round.
    EXPECT_EQ(x.ValueGoldForExchange, 999);
    EXPECT_EQ(TextOf("GoldForExchangeText"), "999");
    // The first step already goes far below one, and the others show that the lower limit holds
    // when pressed again.
    for (int i = 0; i < 3; ++i) x.Stepper->ClickRightLeftButton(-1000);
    EXPECT_EQ(x.ValueGoldForExchange, 1);
}

TEST_F(InventoryScreenTest, UpgradingTheCageShowsTheNextLevelAtOnceAndTheLastLevelIsRefused) {
    StaticInstance::pscCODE = StaticInstance::EncodeInt(9000000);
    Open(1);
    store->ActiveStoreSubMenu(9);
    // Levels are stored from zero and shown from one, so a new player's level 0 reads "1".
    EXPECT_EQ(TextOf("CurentLevelItemTextValue"), "1");
    const std::string cost = TextOf("CostTextValue");
    // The price shown is that of the level to be bought, looked up by its stored number: 1 now and
    // 2 after the upgrade.
    EXPECT_EQ(cost, std::to_string(StaticCatalog::GetCageCost(1)));
    Click("OpenConfirmWindow");
    ASSERT_TRUE(confirm->Shown());
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::GetCageLevel(), 1);
    EXPECT_EQ(TextOf("CurentLevelItemTextValue"), "2");
    EXPECT_EQ(TextOf("CostTextValue"), std::to_string(StaticCatalog::GetCageCost(2)));
    // Read back from the file, the cage is still at the new level, so the upgrade was saved with
    // the purchase.
    Reload();
    EXPECT_EQ(StaticInstance::GetCageLevel(), 1);

    // The highest stored level is one less than the number of cages.
    const int last = static_cast<int>(StaticCatalog::GameCatalog->Cages.size()) - 1;
    StaticInstance::SetCageLevel(last);
    // The level was set directly in the profile, so the page has to be told to read it again.
    upgrade->UpdateWindow();
    EXPECT_EQ(TextOf("CostTextValue"), "---");
    EXPECT_FALSE(upgrade->ImproveButton->interactable());
    // Shown one higher than stored, with text 94 in brackets to mark the last level.
    EXPECT_EQ(TextOf("CurentLevelItemTextValue"), std::to_string(last + 1) + " (" + Tx(94) + ")");
    const int silver = StaticInstance::Gsc();
    // Called directly, past the disabled button: the page itself must refuse to open the confirm
    // window, and no silver may go.
    upgrade->OpenConfirmWindow();
    EXPECT_FALSE(confirm->Shown());
    EXPECT_EQ(StaticInstance::Gsc(), silver);
}

}  // namespace
}  // namespace quillmere
