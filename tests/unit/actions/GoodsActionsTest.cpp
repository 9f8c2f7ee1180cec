// The actions of the confirm window and the inventory menu: buying, selling, destroying,
// repairing, improving the storage and paying a trip, each at the catalog's price. Every case
// starts from a new player's profile with nothing on disk, so a refused action must leave no
// save behind.
#include "ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

using Goods = ActionsTest;

// The coins a purchase case starts with. The balances expected afterwards are worked out from
// them, so a case states its price once and cannot contradict itself.
struct Balances {
    int silver, gold;
};

TEST_F(Goods, BuyingTakesTheCatalogPriceOfWhatFitsAndSavesOrChangesNothing) {
    struct Case {
        const char* name;
        K kind;
        const char* id;
        // With 0 the good has a record in the inventory but no pieces, which differs from having
        // no record at all.
        int ownedBefore;  // -1: not owned
        // Pieces for a counted good; for a reel or a booster it is the condition, so 100 means one
        // whole good and its price is taken once.
        int amount;
        C currency;  // the catalog's price of one
        int price;
        Balances coins;
        R result;
        int taken;
        int ownedAfter;  // 0 also when absent
    };
    // A purchase is cut to the room left before it is paid: from 997 two of five baits fit under
    // 999, so 2 * 12 = 24 is taken. Coins do not cut it in the same way: with 59 silver for a
    // price of 60 nothing is bought, though four baits could be paid. A reel already owned leaves
    // no room, whatever its condition, so buying cannot stand in for a repair.
    const Case cases[] = {
        {"five baits at twelve with a hundred silver",
         K::Baits,
         "Bait_Worm",
         0,
         5,
         C::SilverCoins,
         12,
         {100, 0},
         R::Done,
         60,
         5},
        {"one silver short", K::Baits, "Bait_Worm", 0, 5, C::SilverCoins, 12, {59, 0}, R::NotEnoughCoins, 0, 0},
        {"only two fit above 997", K::Baits, "Bait_Worm", 997, 5, C::SilverCoins, 12, {100, 0}, R::Done, 24, 999},
        {"none fit at 999", K::Baits, "Bait_Worm", 999, 1, C::SilverCoins, 12, {100, 0}, R::NoRoom, 0, 999},
        {"a reel for gold", K::Reels, "Reel_Spin1000", -1, 100, C::GoldCoins, 3, {0, 5}, R::Done, 3, 100},
        {"a reel already owned is not bought twice",
         K::Reels,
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
         "Add_EhoBasic",
         -1,
         100,
         C::SilverCoins,
         300,
         {300, 0},
         R::Done,
         300,
         100},
        {"a free good", K::Floats, "Float_Stick", 0, 3, C::SilverCoins, 0, {0, 0}, R::Done, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh has to come first, since it resets the profile and would wipe the goods and coins
        // set below.
        Fresh(Priced(c.kind, c.id, c.price, c.currency));
        if (c.ownedBefore >= 0) SetOwned(c.kind, c.id, c.ownedBefore);
        SetSilver(c.coins.silver);
        SetGold(c.coins.gold);
        const ActionOutcome o = GameActions::Buy(c.kind, c.id, c.amount);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.taken);
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.ownedAfter);
        // The price leaves one currency only; the other balance must stay as it was, which catches
        // a price taken from the wrong purse.
        const int silver = c.coins.silver - (c.currency == C::SilverCoins ? c.taken : 0);
        const int gold = c.coins.gold - (c.currency == C::GoldCoins ? c.taken : 0);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(SI::Ggc(), gold);
        if (c.result != R::Done) {
            EXPECT_FALSE(Saved()) << "a refused purchase writes nothing";
            continue;
        }
        ASSERT_TRUE(ReloadFromDisk());
        // Goods and coins are read back together, so a save made between taking the coins and
        // adding the good would fail here.
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.ownedAfter);
        EXPECT_EQ(SI::Gsc(), silver);
        EXPECT_EQ(SI::Ggc(), gold);
    }
}

// A good is looked up by its kind and its ID together: Bait_Worm exists among the baits but is not
// found among the hooks. The lookup failing must leave no empty record in the inventory.
TEST_F(Goods, OnlyAGoodTheCatalogHoldsIsBought) {
    const struct {
        const char* name;
        K kind;
        const char* id;
    } cases[] = {
        {"no good called None", K::Baits, "None"},
        {"the cage is no goods kind", K::Cage, "Cage_1"},
        {"a good the catalog does not hold", K::Baits, "Bait_Nowhere"},
        {"a good of another kind", K::Hooks, "Bait_Worm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Plenty of silver, so that a refusal cannot come from the price.
        SetSilver(1000);
        EXPECT_EQ(GameActions::Buy(c.kind, c.id, 1).result, R::NotFound);
        EXPECT_EQ(SI::Gsc(), 1000);
        EXPECT_FALSE(SI::GetItemInInventory(c.kind, c.id));
        EXPECT_FALSE(Saved());
    }
}

TEST_F(Goods, SellingAndDestroyingTakeAtMostWhatIsOwnedAndAWorthlessSaleRemovesNothing) {
    struct Case {
        const char* name;
        bool sell;
        K kind;
        const char* id;
        int cost;  // the catalog's price in silver
        // When false the good has a price but the store does not take it back, and the sale ends
        // in WorthNothing.
        bool canSell;
        int ownedBefore;  // -1: not owned
        int amount;
        R result;
        int credited;
        int ownedAfter;
        // Kept apart from ownedAfter because a value of 0 has two meanings: a counted good sold
        // out loses its record, while a broken reel that could not be sold keeps its record at 0.
        bool present;
    };
    // A counted good brings half its price a piece, 8 / 2 * 3 = 12. A worn one brings half its
    // price less the repair: the broken rod gives 180 / 2 = 90, less a full repair of 90 / 3 = 30,
    // so 60. The reel at a price of 3 has nothing left after its repair, and the sale is refused
    // so that the player does not lose it for no coins.
    const Case cases[] = {
        {"three of ten baits at half their price", true, K::Baits, "Bait_Worm", 8, true, 10, 3, R::Done, 12, 7, true},
        {"more than owned sells what is owned", true, K::Baits, "Bait_Worm", 8, true, 2, 5, R::Done, 8, 0, false},
        // Half of 140 is 70, less a repair from 35 per cent of 70 / 3 / 100 * 65 = 15.
        {"a worn reel leaves whole at the offered price", true, K::Reels, "Reel_Spin1000", 140, true, 35, 100, R::Done,
         55, 0, false},
        {"a broken rod still sells", true, K::Rods, "Rod_Telescope", 180, true, 0, 100, R::Done, 60, 0, false},
        {"a worn cheap reel is worth nothing", true, K::Reels, "Reel_Spin1000", 3, true, 0, 100, R::WorthNothing, 0, 0,
         true},
        {"a good the catalog keeps from sale", true, K::Baits, "Bait_Worm", 8, false, 4, 2, R::WorthNothing, 0, 4,
         true},
        {"a good not owned", true, K::Baits, "Bait_Bread", 8, true, -1, 1, R::NotFound, 0, 0, false},
        {"a good the catalog does not hold", true, K::Baits, "Bait_Nowhere", 8, true, 4, 1, R::NotFound, 0, 4, true},
        {"destroying two of four", false, K::Baits, "Bait_Worm", 8, true, 4, 2, R::Done, 0, 2, true},
        {"destroying a worn rod", false, K::Rods, "Rod_Telescope", 180, true, 60, 100, R::Done, 0, 0, false},
        {"destroying a good not owned", false, K::Hooks, "Hook_No10", 8, true, -1, 1, R::NotFound, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto catalog = state_test::CatalogCopy();
        // Bait_Nowhere has no record to change, so the catalog stays as authored for that case.
        // SetOwned then counts it in pieces, which puts a good the catalog does not know into the
        // inventory.
        if (Merch* good = state_test::GoodIn(*catalog, c.kind, c.id)) {
            good->Cost = c.cost;
            good->CurrencyTypePrice = C::SilverCoins;
            good->CanSell = c.canSell;
        }
        Fresh(catalog);
        if (c.ownedBefore >= 0) SetOwned(c.kind, c.id, c.ownedBefore);
        SetSilver(100);
        const ActionOutcome o =
            c.sell ? GameActions::Sell(c.kind, c.id, c.amount) : GameActions::Destroy(c.kind, c.id, c.amount);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.credited);
        // Holds for refusals as well, where credited is 0, and for destroying, which pays nothing
        // even when it succeeds.
        EXPECT_EQ(SI::Gsc(), 100 + c.credited);
        EXPECT_EQ(SI::GetItemInInventory(c.kind, c.id), c.present);
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.ownedAfter);
        if (c.result != R::Done) {
            EXPECT_FALSE(Saved());
            continue;
        }
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::Gsc(), 100 + c.credited);
        // The reload must agree on whether the record is there, not just on the coins, or a sold
        // good could come back after a restart.
        EXPECT_EQ(SI::GetItemInInventory(c.kind, c.id), c.present);
    }
}

TEST_F(Goods, TheOfferedSellPriceIsWhatTheSaleReallyBrings) {
    // A cheap reel whose repair costs as much as it sells for, and one that cannot be sold.
    auto catalog = std::make_shared<Catalog>(*state_test::AuthoredCatalog());
    // A copy of a real reel, so the fields the test does not set keep valid values.
    ReelsData cheap = catalog->Reels.front();
    cheap.ID = "Reel_Cheap";
    cheap.Cost = 3;
    cheap.CanSell = true;
    // Makes the owned value a condition, without which there would be no wear and no repair price
    // to take off.
    cheap.ConsumableType = T::Damage;
    // Copied after the fields above are set, so it is worn by condition as well and differs in ID,
    // price and CanSell.
    ReelsData kept = cheap;
    kept.ID = "Reel_Kept";
    kept.Cost = 140;
    kept.CanSell = false;
    catalog->Reels.push_back(cheap);
    catalog->Reels.push_back(kept);
    struct Case {
        const char* name;
        K kind;
        const char* id;
        int owned;  // -1: not owned
        int sell;
        int repair;
    };
    // The fraction of a repair price is dropped: 216.67 becomes 216, and Reel_Kept at 50 per cent
    // gives 70 / 3 / 100 * 50 = 11.67, so 11. The cheap reel would come to 0 that way but is
    // expected to cost 1, which eats up its sale price. Reel_Kept also shows that the two prices
    // are separate: a good that cannot be sold can still be repaired.
    const Case cases[] = {
        // Half of 2000 is 1000; a repair from 35 per cent costs 1000 / 3 / 100 * 65 = 216.
        {"a worn silver reel sells for its half price less its repair", K::Reels, "Reel_Spin1000", 35, 784, 216},
        {"a whole reel has no repair price", K::Reels, "Reel_Spin1000", 100, 1000, 0},
        {"a worn cheap reel brings nothing", K::Reels, "Reel_Cheap", 0, 0, 1},
        {"a good the catalog keeps from sale", K::Reels, "Reel_Kept", 50, 0, 11},
        {"a good not owned", K::Reels, "Reel_Spin2500", -1, 0, 0},
        {"a counted good sells for half its price", K::Floats, "Float_Stick", 4, 24, 0},
        {"no record in the catalog", K::Baits, "Bait_Nowhere", 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(catalog);
        if (c.owned >= 0) SetOwned(c.kind, c.id, c.owned);
        EXPECT_EQ(GameActions::OfferedSellPrice(c.kind, c.id), c.sell);
        EXPECT_EQ(GameActions::RepairPrice(c.kind, c.id), c.repair);
    }
    // The sale pays exactly what was offered: the worn silver reel brings its 55.
    Fresh(catalog);
    SetOwned(K::Reels, "Reel_Spin1000", 35);
    // Taken before the sale, because afterwards the reel is gone and a good not owned is offered
    // at 0.
    const int offered = GameActions::OfferedSellPrice(K::Reels, "Reel_Spin1000");
    EXPECT_EQ(GameActions::Sell(K::Reels, "Reel_Spin1000", 100).coins, offered);
}

// The store never pays more for a good than it charges, so a good it gives away brings nothing
// back: buying the free starter line by the hundred and selling it again made money from nothing.
TEST_F(Goods, EveryGoodTheStoreGivesAwaySellsForNothingAndStaysOwned) {
    const Catalog& authored = *state_test::AuthoredCatalog();
    // The consumable type is kept with the good because it decides below how the good is owned, in
    // pieces or by condition.
    struct Free {
        K kind;
        T type;
        std::string id;
    };
    std::vector<Free> free;
    // A generic lambda, since each kind of good has its own record type; it needs just Cost,
    // CanSell, ConsumableType and ID. Goods the catalog keeps from sale are left out: they would
    // be worth nothing for another reason and prove nothing here.
    auto collect = [&free](K kind, const auto& list) {
        for (const auto& r : list)
            if (r.Cost <= 0 && r.CanSell) free.push_back({kind, r.ConsumableType, r.ID});
    };
    collect(K::Baits, authored.Baits), collect(K::Hooks, authored.Hooks), collect(K::Floats, authored.Floats);
    collect(K::Wobblers, authored.Wobblers), collect(K::FLines, authored.FLines), collect(K::Reels, authored.Reels);
    collect(K::Rods, authored.Rods), collect(K::Additions, authored.Additions);
    // Without a free good the loop would not run and the test would pass without checking
    // anything.
    ASSERT_FALSE(free.empty());  // the starter line, reel and rod
    for (const Free& f : free) {
        SCOPED_TRACE(f.id);
        Fresh();
        // A counted good starts with no pieces, so the purchase has room to add some; a worn kind
        // starts whole.
        SetOwned(f.kind, f.type, f.id, f.type == T::Amount ? 0 : 100);
        SetSilver(300);
        // Only the coins are checked, not the result: counted goods can be bought here, while a
        // reel or rod already owned has no room for a second.
        const ActionOutcome bought = GameActions::Buy(f.kind, f.id, 101);
        EXPECT_EQ(bought.coins, 0);
        // Read after the purchase, since the number then owned depends on the kind. The refused
        // sale must leave exactly this value.
        const int owned = SI::GetInventoryValue(f.kind, f.id);
        EXPECT_EQ(GameActions::OfferedSellPrice(f.kind, f.id), 0);
        const ActionOutcome sold = GameActions::Sell(f.kind, f.id, 101);
        EXPECT_EQ(sold.result, R::WorthNothing);
        EXPECT_EQ(SI::Gsc(), 300);
        EXPECT_TRUE(SI::GetItemInInventory(f.kind, f.id));
        EXPECT_EQ(SI::GetInventoryValue(f.kind, f.id), owned);
    }
}

TEST_F(Goods, RepairingMakesAWornGoodWholeForItsRepairPrice) {
    struct Case {
        const char* name;
        K kind;
        const char* id;
        // A broken rod at 0 is owned and can be repaired, so a rod that is not owned needs the
        // separate value -1.
        int condition;  // -1: not owned
        int silver;
        R result;
        int paid;
        int after;
    };
    // The price follows the missing condition: 65 points of 90 / 3 = 30 give 19.5, and the
    // fraction is dropped. With 18 silver the rod is one coin short and stays at 35, as there is
    // no partial repair. For Bait_Worm the 5 is a number of pieces and not a condition, so there
    // is nothing to mend.
    const Case cases[] = {
        // Rod_Telescope at 180 silver (below): from 35 per cent 90 / 3 / 100 * 65 = 19, from 0 it is 30.
        {"a rod at 35 per cent", K::Rods, "Rod_Telescope", 35, 100, R::Done, 19, 100},
        {"a broken rod", K::Rods, "Rod_Telescope", 0, 30, R::Done, 30, 100},
        {"too few coins", K::Rods, "Rod_Telescope", 35, 18, R::NotEnoughCoins, 0, 35},
        {"a rod the catalog gives for nothing", K::Rods, "Rod_Bamboo", 80, 0, R::Done, 0, 100},
        {"a rod not owned", K::Rods, "Rod_Match", -1, 100, R::NotFound, 0, 0},
        {"a counted good does not wear", K::Baits, "Bait_Worm", 5, 100, R::NotFound, 0, 5},
        {"a good the catalog does not hold", K::Rods, "Rod_Nowhere", 40, 100, R::NotFound, 0, 40},
    };
    // One catalog serves all the cases, as the prices do not change between them; Fresh installs
    // it again after each reset.
    auto catalog = Priced(K::Rods, "Rod_Telescope", 180, C::SilverCoins);
    state_test::GoodIn(*catalog, K::Rods, "Rod_Bamboo")->Cost = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(catalog);
        if (c.condition >= 0) SetOwned(c.kind, c.id, c.condition);
        SetSilver(c.silver);
        const ActionOutcome o = GameActions::Repair(c.kind, c.id);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.paid);
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.after);
        EXPECT_EQ(SI::Gsc(), c.silver - c.paid);
        // A repair that costs nothing must be saved too, since the condition has changed even
        // though the coins have not.
        EXPECT_EQ(Saved(), c.result == R::Done);
        if (c.result != R::Done) continue;
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), 100);
        EXPECT_EQ(SI::Gsc(), c.silver - c.paid);
    }
}

TEST_F(Goods, ARepairAtTheWaterCostsTheFixedGoldForAGoodWithAPrice) {
    // Read from the game's setting and used in the cases, so they still hold if the fixed price
    // changes.
    const int here = DefaultAndSetGame::CostRepairInLocation();
    struct Case {
        const char* name;
        K kind;
        const char* id;
        int condition;  // -1: not owned
        int gold;
        // Depends on the catalog and not on the inventory: Rod_Match is offered at the fixed price
        // although it is not owned, and only the repair itself refuses.
        int price;  // what the window offers
        R result;
        int paid;
    };
    // Here the price does not follow the wear or the cost of the good; a catalog price of 0 makes
    // the repair free, even with no gold. Owning exactly the fixed price is enough, one less is
    // not. An addition is refused although it is owned at 0, and its price is shown as 0.
    const Case cases[] = {
        {"a broken rod with a price", K::Rods, "Rod_Telescope", 0, 5, here, R::Done, here},
        {"a broken reel with a price", K::Reels, "Reel_Spin1000", 0, here, here, R::Done, here},
        {"one gold short", K::Rods, "Rod_Telescope", 0, here - 1, here, R::NotEnoughCoins, 0},
        {"the free rod mends for nothing", K::Rods, "Rod_Bamboo", 0, 0, 0, R::Done, 0},
        {"a rod not owned", K::Rods, "Rod_Match", -1, 5, here, R::NotFound, 0},
        {"only reels and rods", K::Additions, "Add_AFm", 0, 5, 0, R::NotFound, 0},
    };
    auto catalog = Priced(K::Rods, "Rod_Telescope", 180, C::SilverCoins);
    state_test::GoodIn(*catalog, K::Rods, "Rod_Bamboo")->Cost = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(catalog);
        if (c.condition >= 0) SetOwned(c.kind, c.id, c.condition);
        // The gold is the balance that counts: this repair is paid in gold even for Rod_Telescope,
        // which the catalog prices in silver.
        SetGold(c.gold);
        EXPECT_EQ(GameActions::RepairHerePrice(c.kind, c.id), c.price);
        const ActionOutcome o = GameActions::RepairHere(c.kind, c.id);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.paid);
        EXPECT_EQ(SI::Ggc(), c.gold - c.paid);
        EXPECT_EQ(Saved(), c.result == R::Done);
        if (c.result != R::Done) continue;
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), 100);
    }
}

TEST_F(Goods, ImprovingRaisesTheLevelByOneAtTheNextLevelsPriceUpToTheLast) {
    // Levels count from 0 and are positions in the catalog list, so the last one is the size less
    // one.
    const int lastCage = static_cast<int>(StaticCatalog::GameCatalog->Cages.size()) - 1;
    const int lastBackpack = static_cast<int>(StaticCatalog::GameCatalog->Backpacks.size()) - 1;
    // The cases need this many levels: lastCage - 1 must differ from the first level, and the
    // backpack case climbs from level 2 to 3.
    ASSERT_GT(lastCage, 1);
    ASSERT_GT(lastBackpack, 2);
    struct Case {
        const char* name;
        K storage;
        int level;
        C currency;  // the next level's price
        int price;
        R result;
        int levelAfter;
    };
    // The price paid is that of the level being reached, not of the one owned. At the last level
    // the purse holds enough coins, so AtLastLevel cannot be confused with a lack of them; the
    // backpack at 1001 silver is one coin over the 1000 owned.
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
        auto catalog = state_test::CatalogCopy();
        // Generic because cages and backpacks are lists of different types. The check on the size
        // matters for the cases at the last level, where no next entry exists to be priced.
        auto price = [&](auto& levels) {
            if (c.level + 1 < static_cast<int>(levels.size())) {
                levels[static_cast<size_t>(c.level + 1)].Cost = c.price;
                levels[static_cast<size_t>(c.level + 1)].CurrencyTypePrice = c.currency;
            }
        };
        // The baits case falls to the cage here and below. It sets and reads the cage level, which
        // shows that a refused kind does not raise a storage by mistake.
        if (c.storage == K::Backpack) price(catalog->Backpacks);
        else price(catalog->Cages);
        Fresh(catalog);
        SetSilver(1000);
        SetGold(10);
        if (c.storage == K::Backpack) SI::SetBackpackLevel(c.level);
        else SI::SetCageLevel(c.level);
        const ActionOutcome o = GameActions::Improve(c.storage);
        EXPECT_EQ(o.result, c.result);
        // A lambda, so that the level is read anew after the reload instead of being remembered
        // from before it.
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

TEST_F(Goods, APaidTripTakesTheCatalogFareSetsTheWayBackAndSaves) {
    auto fares = state_test::CatalogCopy();
    for (auto& l : fares->Locations)
        if (l.ID == "Location_1") l.Cost = 40, l.CurrencyTypePrice = C::SilverCoins;
    Fresh(fares);
    // One silver below the fare of 40. The refusal must leave both the coins and the way back
    // untouched.
    SetSilver(39);
    EXPECT_EQ(GameActions::PayTrip("Location_1").result, R::NotEnoughCoins);
    EXPECT_EQ(SI::Gsc(), 39);
    EXPECT_EQ(SI::IDLocationFreeBack, "None");
    EXPECT_EQ(GameActions::PayTrip("Location_Nowhere").result, R::NotFound);
    EXPECT_EQ(SI::IDCurentLocation, "None");
    // Covers both refusals above, the unpaid trip and the unknown location.
    EXPECT_FALSE(Saved());

    // The same profile goes on without Fresh, so the paid trip also shows that the refusals left
    // nothing behind that blocks it.
    SetSilver(100);
    const ActionOutcome o = GameActions::PayTrip("Location_1");
    EXPECT_EQ(o.result, R::Done);
    EXPECT_EQ(o.coins, 40);
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::Gsc(), 60);
    EXPECT_EQ(SI::IDCurentLocation, "Location_1") << "below level 20 there is no alien draw";
    // The way back is free from the place just paid for, and it has to survive a restart, or the
    // player would have to pay again.
    EXPECT_EQ(SI::IDLocationFreeBack, "Location_1");

    // A fare in gold is taken in gold.
    auto catalog = state_test::CatalogCopy();
    for (auto& l : catalog->Locations)
        if (l.ID == "Location_2") l.Cost = 3, l.CurrencyTypePrice = C::GoldCoins;
    // A new start, because the first trip has already set a location and a way back.
    Fresh(catalog);
    SetSilver(100);
    SetGold(5);
    // The silver would cover a fare of 3 as well, so the unchanged 100 below proves that the
    // catalog's currency decides which coins are taken.
    EXPECT_EQ(GameActions::PayTrip("Location_2").coins, 3);
    EXPECT_EQ(SI::Ggc(), 2);
    EXPECT_EQ(SI::Gsc(), 100);
}

}  // namespace
}  // namespace quillmere::actions_test
