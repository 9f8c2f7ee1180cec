// The confirm window: buying with the amount chooser, a refused purchase, hold-to-repeat, the
// lost release, improving at the last level; the coins that move are always the catalog's.
#include "TradeTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/NOTEPanel.h"

namespace quillmere::trade_test {
namespace {

// Binary mode keeps the bytes as they lie on disk, so two reads can be compared exactly. A file
// that cannot be opened gives an empty string rather than an error, so callers that need a real
// file must check for that themselves.
std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ConfirmTest : public TradeTest {
protected:
    std::string bait;
    // The catalog in play, whose prices a case sets in place.
    std::shared_ptr<Catalog> catalog = state_test::CatalogCopy();
    void SetUp() override {
        TradeTest::SetUp();
        StaticCatalog::SetGameCatalog(catalog);
        bait = StaticCatalog::GameCatalog->Baits.front().ID;
    }
    void Price(UserInventoryEnums kind, const std::string& id, int price) {
        Merch* good = state_test::GoodIn(*catalog, kind, id);
        ASSERT_NE(good, nullptr) << id;
        good->Cost = price;
        good->CurrencyTypePrice = CurrencyType::SilverCoins;
    }
    // The bait at `price` in the catalog, and the window asking to buy it at `shown`.
    void OpenBuy(int price, int shown = -1) {
        Price(UserInventoryEnums::Baits, bait, price);
        confirm->SetWindow(ConfirmTypeEnum::Buy, bait, StaticCatalog::GetBaitName(bait),
                           StaticCatalog::GetBaitSprite(bait), CurrencyType::SilverCoins, shown < 0 ? price : shown,
                           TypeConsumableItemEnum::Amount, UserInventoryEnums::Baits);
        confirm->Show(true);
        Frames(1);
    }
    Button& Plus() { return ButtonOf("PressRightLeftButton_1"); }
};

// Follows one purchase through the window, the silver, the inventory, the notices and the saved
// balance.
TEST_F(ConfirmTest, BuyingFiveBaitsAtTwelveWithAHundredSilver) {
    SetSilver(100);
    Open(1);
    const int before = StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, bait);
    OpenBuy(12);
    // The chooser starts at 1, so four clicks make 5, and 5 x 12 = 60 leaves 40 of the 100 silver.
    for (int i = 0; i < 4; ++i) Plus().SimulateClick();
    EXPECT_EQ(confirm->AmountItemValue, 5);
    EXPECT_EQ(TextOf("CostValueText"), "60");
    // Emptied here so that only notices raised by the purchase itself are searched below.
    notices.shown.clear();
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::Gsc(), 40);
    EXPECT_EQ(StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, bait), before + 5);
    bool plusFive = false;
    // Looks for the notice among all that came, so neither their number nor their order matters.
    // It must be marked positive as well as read "+5".
    for (const auto& n : notices.shown) plusFive |= n.text == "+5" && n.positive;
    EXPECT_TRUE(plusFive);
    EXPECT_FALSE(confirm->Shown());
    EXPECT_FALSE(background);
    EXPECT_EQ(SavedSilver(), 40);
}

TEST_F(ConfirmTest, APriceGivenToTheWindowIsOnlyShownTheCatalogsIsPaid) {
    SetSilver(100);
    Open(1);
    OpenBuy(12, 1);  // a caller that names a price of its own
    EXPECT_EQ(TextOf("CostValueText"), "1");
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::Gsc(), 88);
    EXPECT_EQ(SavedSilver(), 88);
    // The window says what it is about, nothing more: a good of another kind is none at all.
    confirm->SetWindow(ConfirmTypeEnum::Buy, bait, "x", "", CurrencyType::SilverCoins, 1,
                       TypeConsumableItemEnum::Amount, UserInventoryEnums::Hooks);
    confirm->Show(true);
    Click("PressButtonYes");
    EXPECT_FALSE(StaticInstance::GetItemInInventory(UserInventoryEnums::Hooks, bait));
    EXPECT_EQ(StaticInstance::Gsc(), 88);
}

TEST_F(ConfirmTest, AFailedPurchaseChangesNothingInMemoryOrOnDisk) {
    SetSilver(10);
    // Saving first gives a file to compare with. The check for an empty result matters, because
    // two missing files would otherwise compare as equal later on.
    StaticInstance::SaveProfile();
    const std::string saved = FileBytes(JsonSaveLoad::SavePath());
    ASSERT_FALSE(saved.empty());
    Open(1);
    const int before = StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, bait);
    OpenBuy(12);
    // One bait at 12 is already more than the 10 silver held, so the purchase is refused: the
    // window stays open and shows its note.
    Click("PressButtonYes");
    EXPECT_TRUE(confirm->Shown());
    auto* note = Find("OBJNOTEPanel").Get<NOTEPanel>();
    EXPECT_TRUE(note->node().activeSelf());
    EXPECT_EQ(note->TXTNOTEText->text, Tx(49));
    EXPECT_EQ(StaticInstance::Gsc(), 10);
    EXPECT_EQ(StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, bait), before);
    // Comparing the whole file also catches changes to values this test does not look at by name.
    EXPECT_EQ(FileBytes(JsonSaveLoad::SavePath()), saved);
    // The next step of the amount chooser hides the note again.
    Plus().SimulateClick();
    EXPECT_FALSE(note->node().activeSelf());
}

TEST_F(ConfirmTest, HoldingPlusStepsAfterHalfASecondThenEverySixHundredthsAndTheReleaseAddsNothing) {
    Open(1);
    OpenBuy(1);
    // Press, release and click are emitted separately here, so the button counts as held for as
    // long as RunFor lets time pass. SimulateClick could not show the repeat.
    Plus().onDown.Emit();
    RunFor(0.48f);
    EXPECT_EQ(confirm->AmountItemValue, 1) << "no step before half a second";
    RunFor(0.52f);  // one second held
    const int held = confirm->AmountItemValue;
    // With the first step at 0.5 s and one every 0.06 s after it, the last falls at 0.98 s: nine
    // steps, an amount of 10. The range of 9 to 11 leaves a step either way for how the frames
    // fall.
    EXPECT_GE(held, 1 + 8);
    EXPECT_LE(held, 1 + 10);
    Plus().onUp.Emit();
    // A release over the button is followed by a click. After a repeat that click has to be
    // swallowed, or the amount would end one higher than what the player saw on letting go.
    Plus().onClick.Emit();
    Frames(3);
    EXPECT_EQ(confirm->AmountItemValue, held) << "the release after repeating adds no step";
    EXPECT_FALSE(confirm->BlockButtons);
    // A short tap adds exactly one step, on release.
    Plus().onDown.Emit();
    Frames(2);
    EXPECT_EQ(confirm->AmountItemValue, held);
    Plus().onUp.Emit();
    Plus().onClick.Emit();
    EXPECT_EQ(confirm->AmountItemValue, held + 1);
    // The ten-step button stays within the amount that may still be bought.
    confirm->MaxItemValue = held + 5;
    // The amount is held + 1 here, so a full ten steps would give held + 11. The limit of held + 5
    // cuts it short instead of refusing the step.
    ButtonOf("PressRightLeftButton_10").SimulateClick();
    EXPECT_EQ(confirm->AmountItemValue, held + 5);
}

// The repeat keeps its beat whatever the frame rate: a step at 0.5 s and one every 0.06 s after
// it makes 26 steps in 2.02 s, not one frame's lateness fewer per step.
TEST_F(ConfirmTest, HoldingPlusKeepsTheRepeatOnTimeAtAnyFrameRate) {
    SetSilver(1000);
    Open(1);
    for (const int fps : {60, 30, 144, 50}) {
        SCOPED_TRACE(fps);
        OpenBuy(1);
        ASSERT_EQ(confirm->AmountItemValue, 1);
        Plus().onDown.Emit();
        const float step = 1.0f / static_cast<float>(fps);
        Frames(static_cast<int>(2.02f / step), step);
        EXPECT_EQ(confirm->AmountItemValue, 1 + 26);
        Plus().onUp.Emit();
        Plus().onClick.Emit();
        Frames(2);
        confirm->Show(false);
        Frames(1);
    }
}

TEST_F(ConfirmTest, AReleaseAwayFromTheButtonLeavesTheWindowUsable) {
    SetSilver(100);
    Open(1);
    OpenBuy(1);
    Plus().onDown.Emit();
    // Long enough to pass the half second and get a few repeat steps in, so the release comes in
    // the middle of a running repeat.
    RunFor(0.7f);
    // Makes sure the block is really on while repeating; without this the check after the release
    // would prove nothing.
    ASSERT_TRUE(confirm->BlockButtons);
    Plus().onUp.Emit();  // the finger slid off: no click follows
    Frames(2);
    EXPECT_FALSE(confirm->BlockButtons);
    // Read from the window rather than fixed, since the number of steps depends on the frames. At
    // a price of 1 the amount is also the silver spent, which the last check uses.
    const int amount = confirm->AmountItemValue;
    RunFor(0.5f);
    EXPECT_EQ(confirm->AmountItemValue, amount) << "the repeat ended with the release";
    Click("PressButtonYes");
    EXPECT_FALSE(confirm->Shown()) << "yes still works";
    EXPECT_EQ(StaticInstance::Gsc(), 100 - amount);
}

TEST_F(ConfirmTest, HidingAndShowingTheWindowClearsAStuckRepeat) {
    Open(1);
    OpenBuy(1);
    // Set by hand to stand for a hold whose release never arrived. Only the state after hiding and
    // opening again is checked, not which of the two clears it.
    confirm->BlockButtons = true;
    confirm->Show(false);
    Frames(1);
    OpenBuy(1);
    EXPECT_FALSE(confirm->BlockButtons);
}

TEST_F(ConfirmTest, ImprovingAtTheLastLevelTakesNothing) {
    SetSilver(1000000);
    const int last = static_cast<int>(StaticCatalog::GameCatalog->Cages.size()) - 1;
    ASSERT_GT(last, 0);
    Open(1);
    // One below the last: the improvement reaches the last level.
    StaticInstance::SetCageLevel(last - 1);
    catalog->Cages[static_cast<size_t>(last)].Cost = 500;
    catalog->Cages[static_cast<size_t>(last)].CurrencyTypePrice = CurrencyType::SilverCoins;
    confirm->SetWindow(ConfirmTypeEnum::Improve, "None", Tx(51), "ui/cage", CurrencyType::SilverCoins, 500,
                       TypeConsumableItemEnum::Permanent, UserInventoryEnums::Cage);
    confirm->Show(true);
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::GetCageLevel(), last);
    EXPECT_EQ(StaticInstance::Gsc(), 1000000 - 500);
    // At the last level there is nothing to buy.
    confirm->SetWindow(ConfirmTypeEnum::Improve, "None", Tx(51), "ui/cage", CurrencyType::SilverCoins, 500,
                       TypeConsumableItemEnum::Permanent, UserInventoryEnums::Cage);
    confirm->Show(true);
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::GetCageLevel(), last);
    EXPECT_EQ(StaticInstance::Gsc(), 1000000 - 500);
}

TEST_F(ConfirmTest, TheCostOfALargeAmountIsComputedWithoutOverflow) {
    Open(1);
    Price(UserInventoryEnums::Baits, bait, 2000000000);
    confirm->SetWindow(ConfirmTypeEnum::Buy, bait, "x", "", CurrencyType::SilverCoins, 2000000000,
                       TypeConsumableItemEnum::Amount, UserInventoryEnums::Baits);
    confirm->AmountItemValue = 999;
    EXPECT_EQ(confirm->GetCostOperation(), 2000000000LL * 999);
    SetSilver(9999999);
    confirm->Show(true);
    Click("PressButtonYes");
    EXPECT_EQ(StaticInstance::Gsc(), 9999999) << "a wrapped cost would have looked affordable";
}

TEST_F(ConfirmTest, SellingAWornReelRemovesItAndRepairingARodMakesItWhole) {
    // A reel the store sells (the free starter reel sells for nothing).
    const auto& reels = StaticCatalog::GameCatalog->Reels;
    const std::string reel = std::find_if(reels.begin(), reels.end(), [](const auto& r) { return r.Cost > 0; })->ID;
    const std::string rod = StaticCatalog::GameCatalog->Rods.front().ID;
    // Half of 140 less a repair from 35 per cent (15) is 55; a rod of 180 repairs from 35 for 19.
    Price(UserInventoryEnums::Reels, reel, 140);
    Price(UserInventoryEnums::Rods, rod, 180);
    for (auto [kind, id] : {std::pair{UserInventoryEnums::Reels, reel}, std::pair{UserInventoryEnums::Rods, rod}}) {
        StaticInstance::SetInventoryValue(kind, TypeConsumableItemEnum::Damage, id, true, 100, true);
        StaticInstance::SetInventoryValue(kind, TypeConsumableItemEnum::Damage, id, false, 65, false);
        ASSERT_EQ(StaticInstance::GetInventoryValue(kind, id), 35);
    }
    SetSilver(100);
    Open(1);
    struct Case {
        ConfirmTypeEnum action;
        UserInventoryEnums kind;
        std::string id;
        int price;
        bool owned;
        int condition;
        int silver;
    };
    for (const Case& c : {Case{ConfirmTypeEnum::Sell, UserInventoryEnums::Reels, reel, 55, false, 0, 155},
                          Case{ConfirmTypeEnum::Repair, UserInventoryEnums::Rods, rod, 19, true, 100, 136}}) {
        confirm->SetWindow(c.action, c.id, "x", "", CurrencyType::SilverCoins, c.price, TypeConsumableItemEnum::Damage,
                           c.kind);
        confirm->Show(true);
        EXPECT_FALSE(Find("AmountPanel").activeSelf());
        Click("PressButtonYes");
        EXPECT_FALSE(confirm->Shown());
        EXPECT_EQ(StaticInstance::GetItemInInventory(c.kind, c.id), c.owned);
        if (c.owned) EXPECT_EQ(StaticInstance::GetInventoryValue(c.kind, c.id), c.condition);
        EXPECT_EQ(StaticInstance::Gsc(), c.silver);
        EXPECT_EQ(SavedSilver(), c.silver);
    }
}

TEST_F(ConfirmTest, ASaleWorthNothingIsAskedAsDestroyingAndPaysNothing) {
    const std::string reel = StaticCatalog::GameCatalog->Reels.back().ID;
    StaticInstance::SetInventoryValue(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, reel, true, 10, true);
    SetSilver(100);
    Open(1);
    // A worn good whose repair costs more than its sell price: the menu offers less than nothing.
    confirm->SetWindow(ConfirmTypeEnum::Sell, reel, "x", "", CurrencyType::SilverCoins, -4,
                       TypeConsumableItemEnum::Damage, UserInventoryEnums::Reels);
    confirm->Show(true);
    // The window itself turns the sale into destroying when it is given a price of -4; the caller
    // still asked for Sell.
    EXPECT_EQ(confirm->ActionType, ConfirmTypeEnum::Destroy);
    EXPECT_EQ(TextOf("HeaderText"), Tx(73) + " \"x\"?");
    EXPECT_FALSE(Find("CostPanel").activeSelf());
    notices.shown.clear();
    Click("PressButtonYes");
    EXPECT_FALSE(StaticInstance::GetItemInInventory(UserInventoryEnums::Reels, reel));
    EXPECT_EQ(StaticInstance::Gsc(), 100);
    // Exactly one notice, and it is a text instead of a sum. Booking the negative price would have
    // left 96 silver, not 100.
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text, Tx(103));
    EXPECT_EQ(SavedSilver(), 100);
}

}  // namespace
}  // namespace quillmere::trade_test
