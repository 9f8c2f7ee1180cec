// The actions of the confirm window and the inventory menu: buying, selling, destroying,
// repairing, improving the storage and paying a trip. Every case starts from a new player's
// profile with nothing on disk, so a refused action must leave no save behind.
#include "ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

using Goods = ActionsTest;

struct Balances {
    int silver, gold;
};

TEST_F(Goods, BuyingTakesTheCoinsOfWhatFitsAndSavesOrChangesNothing) {
    struct Case {
        const char* name;
        K kind;
        T type;
        const char* id;
        int ownedBefore;  // -1: not owned
        int amount;
        C currency;
        int price;
        Balances coins;
        R result;
        int taken;
        int ownedAfter;  // 0 also when absent
    };
    const Case cases[] = {
        {"five baits at twelve with a hundred silver",
         K::Baits,
         T::Amount,
         "Bait_Worm",
         0,
         5,
         C::SilverCoins,
         12,
         {100, 0},
         R::Done,
         60,
         5},
        {"one silver short",
         K::Baits,
         T::Amount,
         "Bait_Worm",
         0,
         5,
         C::SilverCoins,
         12,
         {59, 0},
         R::NotEnoughCoins,
         0,
         0},
        {"only two fit above 997",
         K::Baits,
         T::Amount,
         "Bait_Worm",
         997,
         5,
         C::SilverCoins,
         12,
         {100, 0},
         R::Done,
         24,
         999},
        {"none fit at 999", K::Baits, T::Amount, "Bait_Worm", 999, 1, C::SilverCoins, 12, {100, 0}, R::NoRoom, 0, 999},
        {"a reel for gold", K::Reels, T::Damage, "Reel_Spin1000", -1, 100, C::GoldCoins, 3, {0, 5}, R::Done, 3, 100},
        {"a reel already owned is not bought twice",
         K::Reels,
         T::Damage,
         "Reel_Spin1000",
         40,
         100,
         C::SilverCoins,
         140,
         {1000, 0},
         R::NoRoom,
         0,
         40},
        {"a booster owned once",
         K::Additions,
         T::Permanent,
         "Add_EhoBasic",
         -1,
         100,
         C::SilverCoins,
         300,
         {300, 0},
         R::Done,
         300,
         100},
        {"no good called None", K::Baits, T::Amount, "None", -1, 1, C::SilverCoins, 1, {100, 0}, R::NotFound, 0, 0},
        {"the cage is no goods kind",
         K::Cage,
         T::Amount,
         "Cage_1",
         -1,
         1,
         C::SilverCoins,
         1,
         {100, 0},
         R::NotFound,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.ownedBefore >= 0) SetOwned(c.kind, c.type, c.id, c.ownedBefore);
        SetSilver(c.coins.silver);
        SetGold(c.coins.gold);
        const ActionOutcome o = GameActions::Buy(c.kind, c.type, c.id, c.amount, c.currency, c.price);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.taken);
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.ownedAfter);
        const int silver = c.coins.silver - (c.currency == C::SilverCoins ? c.taken : 0);
        const int gold = c.coins.gold - (c.currency == C::GoldCoins ? c.taken : 0);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(SI::Ggc(), gold);
        if (c.result != R::Done) {
            EXPECT_FALSE(Saved()) << "a refused purchase writes nothing";
            continue;
        }
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.ownedAfter);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(SI::Ggc(), gold);
    }
}

TEST_F(Goods, SellingAndDestroyingTakeAtMostWhatIsOwnedAndAWorthlessSaleRemovesNothing) {
    struct Case {
        const char* name;
        bool sell;
        K kind;
        T type;
        const char* id;
        int ownedBefore;  // -1: not owned
        int amount;
        int price;
        R result;
        int credited;
        int ownedAfter;
        bool present;
    };
    const Case cases[] = {
        {"three of ten baits", true, K::Baits, T::Amount, "Bait_Worm", 10, 3, 4, R::Done, 12, 7, true},
        {"more than owned sells what is owned", true, K::Baits, T::Amount, "Bait_Worm", 2, 5, 4, R::Done, 8, 0, false},
        {"a worn reel leaves whole at the offered price", true, K::Reels, T::Damage, "Reel_Spin1000", 35, 100, 17,
         R::Done, 17, 0, false},
        {"a broken rod still sells", true, K::Rods, T::Damage, "Rod_Telescope", 0, 100, 30, R::Done, 30, 0, false},
        {"a sale worth nothing", true, K::Reels, T::Damage, "Reel_Spin1000", 35, 100, 0, R::WorthNothing, 0, 35, true},
        {"a sale worth less than nothing", true, K::Baits, T::Amount, "Bait_Worm", 4, 2, -3, R::WorthNothing, 0, 4,
         true},
        {"a good not owned", true, K::Baits, T::Amount, "Bait_Bread", -1, 1, 5, R::NotFound, 0, 0, false},
        {"destroying two of four", false, K::Baits, T::Amount, "Bait_Worm", 4, 2, 0, R::Done, 0, 2, true},
        {"destroying a worn rod", false, K::Rods, T::Damage, "Rod_Telescope", 60, 100, 0, R::Done, 0, 0, false},
        {"destroying a good not owned", false, K::Hooks, T::Amount, "Hook_No10", -1, 1, 0, R::NotFound, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.ownedBefore >= 0) SetOwned(c.kind, c.type, c.id, c.ownedBefore);
        SetSilver(100);
        const ActionOutcome o = c.sell ? GameActions::Sell(c.kind, c.type, c.id, c.amount, C::SilverCoins, c.price)
                                       : GameActions::Destroy(c.kind, c.type, c.id, c.amount);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.credited);
        EXPECT_EQ(SI::Gsc(), 100 + c.credited);
        EXPECT_EQ(SI::GetItemInInventory(c.kind, c.id), c.present);
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.ownedAfter);
        if (c.result != R::Done) {
            EXPECT_FALSE(Saved());
            continue;
        }
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::Gsc(), 100 + c.credited);
        EXPECT_EQ(SI::GetItemInInventory(c.kind, c.id), c.present);
    }
}

TEST_F(Goods, TheOfferedSellPriceIsWhatTheSaleReallyBrings) {
    // A cheap reel whose repair costs as much as it sells for, and one that cannot be sold.
    auto catalog = std::make_shared<Catalog>(*state_test::AuthoredCatalog());
    ReelsData cheap = catalog->Reels.front();
    cheap.ID = "Reel_Cheap";
    cheap.Cost = 3;
    cheap.CanSell = true;
    cheap.ConsumableType = T::Damage;
    ReelsData kept = cheap;
    kept.ID = "Reel_Kept";
    kept.Cost = 140;
    kept.CanSell = false;
    catalog->Reels.push_back(cheap);
    catalog->Reels.push_back(kept);
    struct Case {
        const char* name;
        K kind;
        T type;
        const char* id;
        int owned;  // -1: not owned
        int sell;
        int repair;
    };
    const Case cases[] = {
        // Half of 2000 is 1000; a repair from 35 per cent costs 1000 / 3 / 100 * 65 = 216.
        {"a worn silver reel sells for its half price less its repair", K::Reels, T::Damage, "Reel_Spin1000", 35, 784,
         216},
        {"a whole reel has no repair price", K::Reels, T::Damage, "Reel_Spin1000", 100, 1000, 0},
        {"a worn cheap reel brings nothing", K::Reels, T::Damage, "Reel_Cheap", 0, 0, 1},
        {"a good the catalog keeps from sale", K::Reels, T::Damage, "Reel_Kept", 50, 0, 11},
        {"a good not owned", K::Reels, T::Damage, "Reel_Spin2500", -1, 0, 0},
        {"a counted good sells for half its price", K::Floats, T::Amount, "Float_Stick", 4, 24, 0},
        {"no record in the catalog", K::Baits, T::Amount, "Bait_Nowhere", 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(catalog);
        if (c.owned >= 0) SetOwned(c.kind, c.type, c.id, c.owned);
        EXPECT_EQ(GameActions::OfferedSellPrice(c.kind, c.id), c.sell);
        EXPECT_EQ(GameActions::RepairPrice(c.kind, c.id), c.repair);
    }
    // What the menu offers for the cheap worn reel is refused as a sale and leaves it owned.
    Fresh(catalog);
    SetOwned(K::Reels, T::Damage, "Reel_Cheap", 0);
    const ActionOutcome o = GameActions::Sell(K::Reels, T::Damage, "Reel_Cheap", 100, C::SilverCoins,
                                              GameActions::OfferedSellPrice(K::Reels, "Reel_Cheap"));
    EXPECT_EQ(o.result, R::WorthNothing);
    EXPECT_TRUE(SI::GetItemInInventory(K::Reels, "Reel_Cheap"));
}

// The store never pays more for a good than it charges, so a good it gives away brings nothing
// back: buying the free starter line by the hundred and selling it again made money from nothing.
TEST_F(Goods, EveryGoodTheStoreGivesAwaySellsForNothingAndStaysOwned) {
    const Catalog& authored = *state_test::AuthoredCatalog();
    struct Free {
        K kind;
        T type;
        std::string id;
    };
    std::vector<Free> free;
    auto collect = [&free](K kind, const auto& list) {
        for (const auto& r : list)
            if (r.Cost <= 0 && r.CanSell) free.push_back({kind, r.ConsumableType, r.ID});
    };
    collect(K::Baits, authored.Baits), collect(K::Hooks, authored.Hooks), collect(K::Floats, authored.Floats);
    collect(K::Wobblers, authored.Wobblers), collect(K::FLines, authored.FLines), collect(K::Reels, authored.Reels);
    collect(K::Rods, authored.Rods), collect(K::Additions, authored.Additions);
    ASSERT_FALSE(free.empty());  // the starter line, reel and rod
    for (const Free& f : free) {
        SCOPED_TRACE(f.id);
        Fresh();
        SetOwned(f.kind, f.type, f.id, f.type == T::Amount ? 0 : 100);
        SetSilver(300);
        const ActionOutcome bought = GameActions::Buy(f.kind, f.type, f.id, 101, C::SilverCoins, 0);
        EXPECT_EQ(bought.coins, 0);
        const int owned = SI::GetInventoryValue(f.kind, f.id);
        EXPECT_EQ(GameActions::OfferedSellPrice(f.kind, f.id), 0);
        // Even a caller that asks the old price of a silver a piece is paid nothing.
        const ActionOutcome sold = GameActions::Sell(f.kind, f.type, f.id, 101, C::SilverCoins, 1);
        EXPECT_EQ(sold.result, R::WorthNothing);
        EXPECT_EQ(SI::Gsc(), 300);
        EXPECT_TRUE(SI::GetItemInInventory(f.kind, f.id));
        EXPECT_EQ(SI::GetInventoryValue(f.kind, f.id), owned);
    }
}

TEST_F(Goods, RepairingMakesAWornGoodWholeForItsPrice) {
    struct Case {
        const char* name;
        const char* id;
        T type;
        int condition;  // -1: not owned
        int silver;
        int price;
        R result;
        int after;
    };
    const Case cases[] = {
        {"a rod at 35 per cent", "Rod_Telescope", T::Damage, 35, 100, 30, R::Done, 100},
        {"a broken rod", "Rod_Telescope", T::Damage, 0, 30, 30, R::Done, 100},
        {"too few coins", "Rod_Telescope", T::Damage, 35, 29, 30, R::NotEnoughCoins, 35},
        {"a free repair", "Rod_Telescope", T::Damage, 80, 0, 0, R::Done, 100},
        {"a rod not owned", "Rod_Match", T::Damage, -1, 100, 30, R::NotFound, 0},
        {"a counted good does not wear", "Rod_Match", T::Amount, 5, 100, 30, R::NotFound, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.condition >= 0) SetOwned(K::Rods, c.type, c.id, c.condition);
        SetSilver(c.silver);
        const ActionOutcome o = GameActions::Repair(K::Rods, c.type, c.id, C::SilverCoins, c.price);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(SI::GetInventoryValue(K::Rods, c.id), c.after);
        const int silver = c.silver - (c.result == R::Done ? c.price : 0);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(Saved(), c.result == R::Done);
        if (c.result != R::Done) continue;
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::GetInventoryValue(K::Rods, c.id), 100);
        EXPECT_EQ(SI::Gsc(), silver);
    }
}

TEST_F(Goods, ImprovingRaisesTheLevelByOneUpToTheLastAndTakesNothingThere) {
    const int lastCage = static_cast<int>(StaticCatalog::GameCatalog->Cages.size()) - 1;
    const int lastBackpack = static_cast<int>(StaticCatalog::GameCatalog->Backpacks.size()) - 1;
    ASSERT_GT(lastCage, 0);
    ASSERT_GT(lastBackpack, 0);
    struct Case {
        const char* name;
        K storage;
        int level;
        C currency;
        int price;
        R result;
        int levelAfter;
    };
    const Case cases[] = {
        {"the first cage level", K::Cage, 0, C::SilverCoins, 500, R::Done, 1},
        {"one below the last reaches the last", K::Cage, lastCage - 1, C::SilverCoins, 500, R::Done, lastCage},
        {"at the last there is nothing to buy", K::Cage, lastCage, C::SilverCoins, 500, R::AtLastLevel, lastCage},
        {"too few coins", K::Backpack, 0, C::SilverCoins, 1001, R::NotEnoughCoins, 0},
        {"a backpack level for gold", K::Backpack, 2, C::GoldCoins, 4, R::Done, 3},
        {"the backpack at its last", K::Backpack, lastBackpack, C::GoldCoins, 4, R::AtLastLevel, lastBackpack},
        {"baits have no levels", K::Baits, 0, C::SilverCoins, 1, R::NotFound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetSilver(1000);
        SetGold(10);
        if (c.storage == K::Backpack) SI::SetBackpackLevel(c.level);
        else SI::SetCageLevel(c.level);
        const ActionOutcome o = GameActions::Improve(c.storage, c.currency, c.price);
        EXPECT_EQ(o.result, c.result);
        auto level = [&] { return c.storage == K::Backpack ? SI::GetBackpackLevel() : SI::GetCageLevel(); };
        EXPECT_EQ(level(), c.levelAfter);
        const bool done = c.result == R::Done;
        const int silver = 1000 - (done && c.currency == C::SilverCoins ? c.price : 0);
        const int gold = 10 - (done && c.currency == C::GoldCoins ? c.price : 0);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(SI::Ggc(), gold);
        EXPECT_EQ(Saved(), done);
        if (!done) continue;
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(level(), c.levelAfter);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(SI::Ggc(), gold);
    }
}

TEST_F(Goods, APaidTripTakesTheFareSetsTheWayBackAndSaves) {
    SetSilver(100);
    EXPECT_EQ(GameActions::PayTrip("Location_1", C::SilverCoins, 101).result, R::NotEnoughCoins);
    EXPECT_EQ(SI::Gsc(), 100);
    EXPECT_EQ(SI::IDLocationFreeBack, "None");
    EXPECT_FALSE(Saved());

    const ActionOutcome o = GameActions::PayTrip("Location_1", C::SilverCoins, 40);
    EXPECT_EQ(o.result, R::Done);
    EXPECT_EQ(o.coins, 40);
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::Gsc(), 60);
    EXPECT_EQ(SI::IDCurentLocation, "Location_1") << "below level 20 there is no alien draw";
    EXPECT_EQ(SI::IDLocationFreeBack, "Location_1");
}

}  // namespace
}  // namespace quillmere::actions_test
