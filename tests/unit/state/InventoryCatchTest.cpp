/*
 * Checks how the shared game state keeps goods, prices, catches and the fish album. A test changes
 * that state through the static methods of StaticInstance and reads it back through the getters,
 * taking some limits and prices from StaticCatalog. Because the state is static, the calls inside
 * one test build on each other and their order matters. Inventory and CatchRecords are two names
 * for the same fixture and differ only in how the tests are grouped.
 */
#include "StateTestSupport.h"

using namespace quillmere;
using quillmere::state_test::StateTest;

using Inventory = StateTest;

namespace {
using K = UserInventoryEnums;
using T = TypeConsumableItemEnum;

// An entry is one string that begins with the id, which ends where "#Inv#" starts; without that
// mark the whole entry is returned. List order is kept, so tests can compare positions too.
std::vector<std::string> Ids(K kind) {
    std::vector<std::string> ids;
    for (const auto& e : *StaticInstance::InventoryList(kind)) ids.push_back(e.substr(0, e.find("#Inv#")));
    return ids;
}
}  // namespace

TEST_F(Inventory, SetInventoryValueLimitsRemovalAndCurrentGoods) {
    // The rows run one after another on a single profile, so each starts from what the rows above
    // left behind. Bait_Worm goes 20 + 977 = 997, then 997 + 5 = 1002 is held at 999, then 999 -
    // 1000 stops at 0 and the entry disappears.
    struct Step {
        K kind;
        T type;
        const char* id;
        bool add;
        int value;
        // Decides whether a worn-out good leaves the inventory. Rod_Bamboo stays owned at 0 with
        // del false and is gone at 0 with del true. The bait, counted by amount, goes at 0 even
        // with del false.
        bool del;
        int after;  // number afterwards (0 also when absent)
        bool present;
        const char* current;  // the kind's current good afterwards
    };
    const Step steps[] = {
        {K::Baits, T::Amount, "Bait_Worm", true, 977, false, 997, true, "Bait_Worm"},  // 20 to start with
        {K::Baits, T::Amount, "Bait_Worm", true, 5, false, 999, true, "Bait_Worm"},
        {K::Baits, T::Amount, "Bait_Worm", false, 1000, false, 0, false, "None"},
        // Taking away a good that is not there does nothing (it is not created).
        {K::Hooks, T::Amount, "Hook_No12", false, 3, false, 0, false, "Hook_No14"},
        // "None" never becomes an entry.
        {K::Floats, T::Amount, "None", true, 1, false, 0, false, "Float_Goose"},
        {K::Rods, T::Damage, "Rod_Bamboo", false, 150, false, 0, true, "Rod_Bamboo"},
        {K::Rods, T::Damage, "Rod_Bamboo", true, 130, false, 100, true, "Rod_Bamboo"},
        {K::Rods, T::Damage, "Rod_Bamboo", false, 100, true, 0, false, "None"},
        {K::Additions, T::Permanent, "Add_EhoBasic", true, 100, false, 100, true, "None"},
        {K::Cage, T::Amount, "Cage_1", true, 1, false, 0, false, nullptr},
    };
    StaticInstance::SetDefaultProfile();
    for (const auto& s : steps) {
        StaticInstance::SetInventoryValue(s.kind, s.type, s.id, s.add, s.value, s.del);
        EXPECT_EQ(StaticInstance::GetInventoryValue(s.kind, s.id), s.after) << s.id;
        EXPECT_EQ(StaticInstance::GetItemInInventory(s.kind, s.id), s.present) << s.id;
        if (s.current) {
            EXPECT_EQ(*StaticInstance::CurrentIDOf(s.kind), s.current) << s.id;
        }
    }
    EXPECT_TRUE(Ids(K::Floats) == std::vector<std::string>{"Float_Goose"});
}

TEST_F(Inventory, AChangedGoodMovesToTheEndAndSearchesSetTheIndex) {
    for (const char* id : {"Bait_Worm", "Bait_Bread", "Bait_Maggot"})
        StaticInstance::SetInventoryValue(K::Baits, T::Amount, id, true, 1, false);
    // Changing a good that is already owned takes its entry out of its place and puts it last, so
    // a position remembered before the change may belong to another good afterwards.
    StaticInstance::SetInventoryValue(K::Baits, T::Amount, "Bait_Worm", true, 1, false);
    EXPECT_EQ(Ids(K::Baits), (std::vector<std::string>{"Bait_Bread", "Bait_Maggot", "Bait_Worm"}));
    EXPECT_TRUE(StaticInstance::GetItemInInventory(K::Baits, "Bait_Maggot"));
    // The search leaves its position here: Maggot is second, so 1. The failed search below leaves
    // 3, the size of the list and one past its last entry. Check the returned bool before using
    // the index, and read it before another search replaces it.
    EXPECT_EQ(StaticInstance::IndexItemInInventory, 1);
    EXPECT_FALSE(StaticInstance::GetItemInInventory(K::Baits, "Bait_Corn"));
    EXPECT_EQ(StaticInstance::IndexItemInInventory, 3);
}

TEST_F(Inventory, OwnedOnceAndFullGoodsRefuseMore) {
    StaticInstance::SetInventoryValue(K::Baits, T::Amount, "Bait_Worm", true, 999, false);
    StaticInstance::SetInventoryValue(K::Rods, T::Damage, "Rod_Match", true, 100, false);
    // The type comes first here and the kind second, the reverse of SetInventoryValue. An absent
    // good does not count as full.
    EXPECT_TRUE(StaticInstance::GetValueItemMaxInInventory(T::Amount, K::Baits, "Bait_Worm"));
    EXPECT_FALSE(StaticInstance::GetValueItemMaxInInventory(T::Amount, K::Baits, "Bait_Corn"));
    EXPECT_TRUE(StaticInstance::GetValueItemMaxInInventory(T::Damage, K::Rods, "Rod_Match"));
    EXPECT_FALSE(StaticInstance::GetValueItemMaxInInventory(T::Permanent, K::Additions, "Add_EhoPro"));
    EXPECT_TRUE(StaticInstance::GetAvailableInventory(0));
    EXPECT_FALSE(StaticInstance::GetAvailableInventory(3));
    EXPECT_FALSE(StaticInstance::GetAvailableInventory(9));
    EXPECT_FALSE(StaticInstance::GetAvailableInventory(-1));
}

TEST_F(Inventory, SellAndRepairPrices) {
    struct Case {
        CurrencyType c;
        long long cost;
        int condition;
        // One gold counts as 1000 silver. Selling gives half, but at least 1: 3 gold is 3000, so
        // 1500, and a cost of 0 still sells for 1. A full repair costs a third of that half, 500,
        // and shrinks as the condition rises: 600 silver at 40 costs 100 * 60 / 100 = 60. A repair
        // costs at least 1 unless the good itself cost 0. Fractions are dropped, as in 175000 / 3
        // = 58333.
        int sell, repair;
    };
    const Case cases[] = {
        {CurrencyType::SilverCoins, 1, 0, 1, 1},
        {CurrencyType::GoldCoins, 3, 0, 1500, 500},
        {CurrencyType::SilverCoins, 0, 0, 1, 0},
        {CurrencyType::SilverCoins, 600, 0, 300, 100},
        {CurrencyType::SilverCoins, 600, 100, 300, 1},
        {CurrencyType::SilverCoins, 600, 40, 300, 60},
        {CurrencyType::GoldCoins, 350, 0, 175000, 58333},
        // Sums in 64 bits stop at the ceiling instead of wrapping.
        {CurrencyType::GoldCoins, 2147483647LL, 0, 9999999, 9999999},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(StaticInstance::GetSellCost(k.c, k.cost), k.sell) << k.cost;
        EXPECT_EQ(StaticInstance::GetRepairItemCost(k.c, k.cost, k.condition), k.repair)
            << k.cost << " " << k.condition;
    }
    EXPECT_EQ(StaticInstance::SetNullIntText(0), "---");
    EXPECT_EQ(StaticInstance::SetNullIntText(-2), "---");
    EXPECT_EQ(StaticInstance::SetNullIntText(12), "12");
}

using CatchRecords = StateTest;

TEST_F(CatchRecords, StarsAtTheirBoundaries) {
    struct Case {
        int w, stars;
    };
    // The steps lie 30, 50, 80 and 95 percent of the way from 1000 to 2000, and a weight exactly
    // on one earns the higher count. Weights outside the span still get 1 or 5 stars.
    for (const Case c : {Case{999, 1},
                         {1299, 1},
                         {1300, 2},
                         {1499, 2},
                         {1500, 3},
                         {1799, 3},
                         {1800, 4},
                         {1949, 4},
                         {1950, 5},
                         {5000, 5}})
        EXPECT_EQ(StaticInstance::GetValueStars(c.w, 1000, 2000), c.stars) << c.w;
}

TEST_F(CatchRecords, WeightTexts) {
    // Whole kilograms and fractions use different unit strings. A fraction keeps three digits, so
    // 5 grams reads 0.005, while zero and below read as a plain 0.
    const std::string kg = StaticInstance::GetlocalisedString(68), kg84 = StaticInstance::GetlocalisedString(84);
    struct Case {
        long long g;
        std::string text;
    };
    const Case cases[] = {{0, "0 " + kg},         {-5, "0 " + kg},         {1000, "1 " + kg},
                          {2000, "2 " + kg},      {1001, "1.001 " + kg84}, {1500, "1.500 " + kg84},
                          {500, "0.500 " + kg84}, {50, "0.050 " + kg84},   {5, "0.005 " + kg84},
                          {1000000, "1000 " + kg}};
    for (const auto& c : cases) EXPECT_EQ(StaticInstance::GetWeightInKG(c.g), c.text) << c.g;
    EXPECT_EQ(StaticInstance::GetTextWeightBait(0), StaticInstance::GetlocalisedString(60));
    EXPECT_EQ(StaticInstance::GetTextWeightBait(4), StaticInstance::GetlocalisedString(64));
    EXPECT_EQ(StaticInstance::GetTextWeightBait(5), "Error");
}

TEST_F(CatchRecords, CapacityRuleByWeightAndEntries) {
    const int max = StaticCatalog::GetCageMaxWeight(0);
    StaticInstance::SetCageLevel(0);
    StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Lesh", max - 1000, 10);
    EXPECT_TRUE(StaticInstance::CatchFits(CatchTypeEnums::Fish, 1000));
    EXPECT_FALSE(StaticInstance::CatchFits(CatchTypeEnums::Fish, 1001));
    StaticInstance::FishInCage.clear();
    // These entries weigh only 100 together, less than the 1000 that fitted above, so the refusal
    // that follows comes from their number and not from their weight.
    for (int i = 0; i < 100; ++i) StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 1, 1);
    EXPECT_FALSE(StaticInstance::CatchFits(CatchTypeEnums::Fish, 1));
    EXPECT_EQ(StaticInstance::GetItemCBID(CatchTypeEnums::Fish, 99), "Ukleyka");
    EXPECT_EQ(StaticInstance::GetItemCBID(CatchTypeEnums::Fish, 100), "Error");
    EXPECT_EQ(StaticInstance::GetItemCBWeight(CatchTypeEnums::Fish, -1), 0);
    // Finds weigh what the catalog says.
    StaticInstance::AddCatchItem(CatchTypeEnums::Finds, "Tire", 0, 0);
    EXPECT_EQ(StaticInstance::GetItemCBWeight(CatchTypeEnums::Finds, 0),
              StaticCatalog::GetWeightFind(GarbageEnums::Tire));
    EXPECT_EQ(StaticInstance::GetItemCBCost(CatchTypeEnums::Finds, 0), StaticCatalog::GetCostFind(GarbageEnums::Tire));
    EXPECT_TRUE(StaticInstance::ChekCatchAvailableItems(CatchTypeEnums::Finds));
    EXPECT_FALSE(StaticInstance::ChekCatchAvailableItems(static_cast<CatchTypeEnums>(4)));
}

TEST_F(CatchRecords, AlbumKeepsRecordsAndCounts) {
    StaticInstance::AddFishInAlbum(FishEnums::Ukleyka, true, false, 40, "Location_0", "Bait_Bread");
    StaticInstance::AddFishInAlbum(FishEnums::Lesh, true, false, 1500, "Location_0", "Bait_Worm");
    // Moves the clock on, so a catch that wrongly replaced the record would show in the time as
    // well as in the place. Neither 1200 nor the equal 1500 beats the first catch, yet both raise
    // the count.
    clock->Set(*Calendar::Parse("2026-03-06 07:05:00"));
    StaticInstance::AddFishInAlbum(FishEnums::Lesh, false, false, 1200, "Location_1", "Bait_Corn");
    StaticInstance::AddFishInAlbum(FishEnums::Lesh, false, false, 1500, "Location_1", "Bait_Corn");  // equal: no record
    EXPECT_EQ(StaticInstance::GetFishIndexAlbum(FishEnums::Lesh), 1);
    EXPECT_EQ(StaticInstance::GetAlbumFishWeight(1), 1500);
    EXPECT_EQ(StaticInstance::GetLocForAlbumFish(1), "Location_0");
    EXPECT_EQ(StaticInstance::GetDateTimeAlbumFish(1), "05.03.2026 / 12:00");
    EXPECT_EQ(StaticInstance::GetTotalCatchFish(1), 3);
    StaticInstance::AddFishInAlbum(FishEnums::Lesh, false, true, 2100, "Location_1", "Bait_Corn");
    EXPECT_EQ(StaticInstance::GetFishIndexAlbum(FishEnums::Lesh), 1);  // keeps its place
    EXPECT_EQ(StaticInstance::GetAlbumFishWeight(1), 2100);
    EXPECT_EQ(StaticInstance::GetBaitForAlbumFish(1), "Bait_Corn");
    EXPECT_EQ(StaticInstance::GetDateTimeAlbumFish(1), "06.03.2026 / 07:05");
    EXPECT_EQ(StaticInstance::GetTotalCatchFish(1), 4);
    EXPECT_EQ(StaticInstance::GetAlbumFishEnum(1), FishEnums::Lesh);
    // Out of range.
    EXPECT_EQ(StaticInstance::GetAlbumFishWeight(2), 50);
    EXPECT_EQ(StaticInstance::GetTotalCatchFish(2), 1);
    EXPECT_EQ(StaticInstance::GetDateTimeAlbumFish(2), "Error");
    EXPECT_EQ(StaticInstance::GetLocForAlbumFish(-1), "");
    // A missing fish gives 0, which is also the index of the first entry, here Ukleyka. Only
    // GetFishAvailableAlbum tells the two apart.
    EXPECT_EQ(StaticInstance::GetFishIndexAlbum(FishEnums::Sazan), 0);
    EXPECT_FALSE(StaticInstance::GetFishAvailableAlbum(FishEnums::Sazan));
}
