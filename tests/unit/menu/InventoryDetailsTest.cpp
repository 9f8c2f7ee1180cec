// What the inventory screen's detail panel says about an owned good, page by page, and the
// prices of worn goods.
#include <gtest/gtest.h>

#include "../state/StateTestSupport.h"
#include "menu/InventoryDetails.h"
#include "state/StaticInstance.h"

namespace quillmere {
namespace {

// Checks how a page number and a good's id become the detail panel's texts, extra button and coin
// amounts. The tests put goods into the static inventory where their state matters, call
// InventoryDetailsOf and compare the result. Expected texts are looked up by index through T, so
// the checks do not depend on the wording of the language tables. In the wear test the page number
// also serves as the inventory kind.
class InventoryDetailsTest : public state_test::StateTest {
protected:
    static std::string T(int i) { return StaticInstance::GetlocalisedString(i); }
    static void Own(UserInventoryEnums kind, TypeConsumableItemEnum type, const std::string& id, int value) {
        StaticInstance::SetInventoryValue(kind, type, id, true, value, true);
    }
};

TEST_F(InventoryDetailsTest, EachPageShowsItsLinesPricesAndExtraButton) {
    struct Case {
        int page;
        std::string id;
        int info1;   // text of the first line's label, -1 for none
        bool info2;  // the second line (text 80) is shown
        InventorySubAction sub;
        int subText;  // -1 for none
    };
    // Where the row needs no particular good, it takes the first one of its catalog list. Page 7
    // has three rows because its lines and button depend on the good and not on the page alone.
    const Case cases[] = {
        {0, "Bait_Worm", 59, false, InventorySubAction::FishList, 28},
        {1, StaticCatalog::GameCatalog->Hooks.front().ID, 65, false, InventorySubAction::None, -1},
        {2, StaticCatalog::GameCatalog->Floats.front().ID, 66, false, InventorySubAction::None, -1},
        {3, StaticCatalog::GameCatalog->Wobblers.front().ID, 65, false, InventorySubAction::Details, 89},
        {4, StaticCatalog::GameCatalog->FLines.front().ID, 67, false, InventorySubAction::None, -1},
        {5, "Reel_Spin1000", 67, false, InventorySubAction::Repair, 74},
        {6, "Rod_Telescope", 67, false, InventorySubAction::Repair, 74},
        {7, "Add_Energy", 78, true, InventorySubAction::Details, 89},
        {7, "Add_EhoBasic", -1, false, InventorySubAction::Details, 89},
        {7, "Add_AFm", -1, false, InventorySubAction::Repair, 74},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const InventoryDetails d = InventoryDetailsOf(c.page, c.id);
        EXPECT_EQ(d.good.id, c.id);
        EXPECT_EQ(d.info1, c.info1 < 0 ? "" : T(c.info1));
        EXPECT_EQ(d.info2, c.info2 ? T(80) : "");
        EXPECT_EQ(d.infoValue2, c.info2 ? T(82) : "");
        EXPECT_EQ(d.sub, c.sub);
        EXPECT_EQ(d.subText, c.subText < 0 ? "" : T(c.subText));
    }
    EXPECT_EQ(InventoryDetailsOf(7, "Add_Energy").infoValue1, T(83));
    // A hook's first value is a range, so only its separator is checked and not the numbers.
    EXPECT_EQ(
        InventoryDetailsOf(1, StaticCatalog::GameCatalog->Hooks.front().ID).infoValue1.find(" - ") != std::string::npos,
        true);
}

TEST_F(InventoryDetailsTest, WornGoodsSellForTheirPriceLessTheRepair) {
    struct Case {
        int page;
        std::string id;
        int condition;
        int sell, repair;
        bool repairUsable;
    };
    // Rod_Legend costs 60 gold: half of 60 000 silver is 30 000; at 40 % the repair is
    // 30 000 / 3 * 60 % = 6 000. A whole good needs no repair at all.
    const Case cases[] = {
        {6, "Rod_Legend", 40, 24000, 6000, true},     {6, "Rod_Legend", 100, 30000, 0, false},
        {6, "Rod_Telescope", 0, 834, 416, true},  // 2500 silver: half 1250, a full repair 1250 / 3
        {5, "Reel_Simple", 50, 0, 0, true},       // a free reel sells for nothing and repairs for nothing
        {7, "Add_AFm", 50, 30000 - 5000, 5000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + " at " + std::to_string(c.condition));
        // Rod_Legend appears in two rows, so the profile is reset to keep the wear of one out of
        // the next.
        StaticInstance::SetDefaultProfile();
        const auto kind = static_cast<UserInventoryEnums>(c.page);
        Own(kind, TypeConsumableItemEnum::Damage, c.id, 100);
        // Takes the wear off a good that starts at 100: for condition 40 it removes 60. At
        // condition 100 it removes 0 and the good stays whole.
        StaticInstance::SetInventoryValue(kind, TypeConsumableItemEnum::Damage, c.id, false, 100 - c.condition, false);
        const InventoryDetails d = InventoryDetailsOf(c.page, c.id);
        EXPECT_EQ(d.good.value, c.condition);
        EXPECT_EQ(d.sellCost, c.sell);
        EXPECT_EQ(d.repairCost, c.repair);
        EXPECT_EQ(d.subUsable, c.repairUsable);
        // Selling for coins needs an amount above zero, so the free reel does not count.
        EXPECT_EQ(d.SellsForCoins(), c.sell > 0);
    }
}

TEST_F(InventoryDetailsTest, AGoodThatCannotBeSoldIsOfferedAsADestruction) {
    // The rod is at full condition, so the zero price comes from canSell and not from a repair
    // being deducted.
    Own(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, "Rod_Master", 100);
    const InventoryDetails locked = InventoryDetailsOf(6, "Rod_Master");
    EXPECT_FALSE(locked.good.canSell);
    EXPECT_EQ(locked.sellCost, 0);
    EXPECT_FALSE(locked.SellsForCoins());
}

}  // namespace
}  // namespace quillmere
