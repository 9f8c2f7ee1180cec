// The first session's lesson in the menu: after the water sent the player home, the banner leads
// to the market, once the catch is sold to the store, then back to the water; a skip ends it.
#include "MenuFixture.h"

#include "common/LoopHint.h"

namespace quillmere::testing {

class LoopHintMenuTest : public MenuFixture {
protected:
    std::string Hint() { return IsActive("OBJLoopHintPanel") ? TextOf("TXTLoopHint") : "<hidden>"; }
};

TEST_F(LoopHintMenuTest, FromTheMarketToTheStoreAndBackToTheWater) {
    prefs_->SetInt(LoopHint::PreferenceKey, static_cast<int>(LoopHint::Step::ToMarket));
    StartToMenu();
    for (int i = 0; i < 3; ++i) StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 100, 10);
    Frames(12);
    EXPECT_EQ(Hint(), "Open the Market screen below and sell your catch for silver.");
    // The store before the catch is sold does not count.
    Press("ActiveSubMenu_2");
    Frames(12);
    EXPECT_EQ(Hint(), "Open the Market screen below and sell your catch for silver.");
    Press("ActiveSubMenu_5");
    Play(2);
    Tap("SellAllItems");
    Frames(12);
    EXPECT_EQ(Hint(), "Now open the Shop screen: bait, hooks and stronger tackle are waiting.");
    Press("ActiveSubMenu_2");
    Frames(12);
    EXPECT_EQ(Hint(), "Stocked up? Open the Locations screen, pick a water and go fishing again.");
    EXPECT_EQ(LoopHint::Stored(), LoopHint::Step::ToWater);
    Press("SkipLoopHint");
    EXPECT_EQ(Hint(), "<hidden>");
    EXPECT_EQ(LoopHint::Stored(), LoopHint::Step::Done);
}

TEST_F(LoopHintMenuTest, ANewPlayerSeesNoHintBeforeTheWaterStartsIt) {
    StartToMenu();
    for (int i = 0; i < 3; ++i) StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 100, 10);
    Press("ActiveSubMenu_5");
    Frames(12);
    EXPECT_EQ(Hint(), "<hidden>");
}

}  // namespace quillmere::testing
