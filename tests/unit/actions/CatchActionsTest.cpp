// The actions on the cage and the backpack, and the coin exchange.
#include "ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

using CT = CatchTypeEnums;

// Builds the names and catalogs the catch tests need on top of the fresh profile of the base
// fixture. Each test fills the storage directly through AddCatchItem, runs one action and compares
// its outcome with the lists, the balances and the save file. A finished action that must save is
// checked again after a reload, so a change made in memory alone fails the test.
class Catches : public ActionsTest {
protected:
    // Reads the catalog now installed, so call it after Fresh; the catalog must hold at least one
    // fish.
    static std::string Fish() { return std::string(EnumName(StaticCatalog::GameCatalog->Fishes.front().FishEnum)); }
    // A catalog copy in which the first three finds are worth 5, 7 and 0.
    static std::vector<std::string> PricedFinds(std::shared_ptr<Catalog>& copy) {
        // The prices are changed on a copy, because the authored catalog is shared with other
        // tests. They take effect once the caller installs the copy through Fresh.
        copy = std::make_shared<Catalog>(*state_test::AuthoredCatalog());
        std::vector<std::string> names;
        const int prices[] = {5, 7, 0};
        for (size_t i = 0; i < 3; ++i) {
            copy->Garbages[i].CostFind = prices[i];
            names.emplace_back(EnumName(copy->Garbages[i].GarbageEnum));
        }
        return names;
    }
};

TEST_F(Catches, AKeptCatchNeedsRoomByCountAndWeightAndOnlyAFindIsSavedAtOnce) {
    // Both limits are those of level 0, the storage level these cases expect from a fresh profile.
    const int cageMax = StaticCatalog::GetCageMaxWeight(0);
    const int backpackMax = StaticCatalog::GetBackpackMaxWeight(0);
    const std::string find(EnumName(StaticCatalog::GameCatalog->Garbages.front().GarbageEnum));
    struct Case {
        const char* name;
        CT type;
        std::vector<int> stored;  // weights already in the storage
        int weight;
        R result;
    };
    // The limit itself is allowed: cageMax - 800 stored plus 800 fills the cage exactly, while
    // cageMax - 799 plus 800 is one gram too much. The hundred fish of one gram come to 101 grams
    // with the new one, so their refusal can come from the count alone.
    const Case cases[] = {
        {"an empty cage", CT::Fish, {}, 800, R::Done},
        {"a hundred light fish, far below the weight limit", CT::Fish, std::vector<int>(100, 1), 1, R::NoRoom},
        {"one gram over the cage's limit", CT::Fish, {cageMax - 799}, 800, R::NoRoom},
        {"exactly at the cage's limit", CT::Fish, {cageMax - 800}, 800, R::Done},
        {"an empty backpack", CT::Finds, {}, 300, R::Done},
        {"a hundred finds", CT::Finds, std::vector<int>(100, 0), 300, R::NoRoom},
        {"a find heavier than the backpack holds", CT::Finds, {}, backpackMax + 1, R::NoRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const bool fish = c.type == CT::Fish;
        // The cage holds fish of the stored weights; a find weighs what the catalog says, so
        // the backpack's weight case keeps it empty and asks with a heavy weight.
        for (int w : c.stored) SI::AddCatchItem(c.type, fish ? Fish() : find, w, 1);
        // A reference and not a copy, so the size read after KeepCatch includes the new entry.
        const auto& list = fish ? SI::FishInCage : SI::ItemsInBackpack;
        const ActionOutcome o = GameActions::KeepCatch(c.type, fish ? Fish() : find, c.weight, 84);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(list.size(), c.stored.size() + (o.Done() ? 1 : 0));
        if (!o.Done()) {
            EXPECT_FALSE(Saved());
            continue;
        }
        if (fish) {
            // A new entry goes to the end of the list, so its position is the size less one. The
            // 84 is stored as the price of the whole fish, not per weight.
            EXPECT_EQ(SI::GetItemCBCost(CT::Fish, static_cast<int>(list.size()) - 1), 84) << "kept at the shown total";
            EXPECT_FALSE(Saved()) << "a kept fish waits for the next save";
        } else {
            ASSERT_TRUE(ReloadFromDisk());
            EXPECT_EQ(SI::ItemsInBackpack.size(), c.stored.size() + 1);
        }
    }
}

TEST_F(Catches, SellingOrThrowingAwayTakesTheFirstEqualEntryAndOnlyWhenItIsThere) {
    struct Case {
        const char* name;
        bool sell;
        int price;     // of the two identical fish in the cage
        bool present;  // whether the asked entry is in the cage
        R result;
        int credited;
    };
    // The fish priced 0 shows that no coins is not a refusal: the sale is Done, one fish leaves
    // and the profile is saved, but no coin notice appears.
    const Case cases[] = {
        {"selling one of two identical fish", true, 20, true, R::Done, 20},
        {"a fish kept with a doubled value sells for it", true, 168, true, R::Done, 168},
        {"a fish priced nothing leaves for nothing", true, 0, true, R::Done, 0},
        {"selling a fish that is not there", true, 20, false, R::NotFound, 0},
        {"throwing away one of two", false, 20, true, R::Done, 0},
        {"throwing away a fish that is not there", false, 20, false, R::NotFound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetSilver(100);
        SI::AddCatchItem(CT::Fish, Fish(), 1500, c.price);
        SI::AddCatchItem(CT::Fish, Fish(), 1500, c.price);
        // An entry is found by its full stored text, so one added letter makes it unknown. The
        // text is copied because the action may remove the very entry it was read from.
        const std::string asked = c.present ? SI::FishInCage.front() : SI::FishInCage.front() + "x";
        const ActionOutcome o =
            c.sell ? GameActions::SellCatch(CT::Fish, asked) : GameActions::ThrowAwayCatch(CT::Fish, asked);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.credited);
        EXPECT_EQ(SI::FishInCage.size(), c.present ? 1u : 2u);
        EXPECT_EQ(SI::Gsc(), 100 + c.credited);
        const bool coinNotice = !notices.shown.empty();
        EXPECT_EQ(coinNotice, c.credited > 0);
        if (!o.Done()) {
            EXPECT_FALSE(Saved());
            continue;
        }
        EXPECT_EQ(o.weight, 1500);
        // The stored price comes back for a fish thrown away too: that case expects price 20 with
        // coins 0.
        EXPECT_EQ(o.price, c.price) << "the screen takes the stored price off its sum";
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::FishInCage.size(), 1u);
        EXPECT_EQ(SI::Gsc(), 100 + c.credited);
    }
}

TEST_F(Catches, SellingEverythingCreditsTheSumOnceAndAnEmptyStorageSellsNothing) {
    std::shared_ptr<Catalog> copy;
    const auto finds = PricedFinds(copy);
    Fresh(copy);
    SetSilver(100);
    EXPECT_EQ(GameActions::SellAllCatch(CT::Finds).result, R::NotFound);
    EXPECT_FALSE(Saved());
    // The finds are stored with price 0, yet the sale brings 12: a find is paid by the catalog's
    // CostFind, unlike a fish, which is paid by its stored price.
    for (const auto& f : finds) SI::AddCatchItem(CT::Finds, f, 0, 0);
    const ActionOutcome o = GameActions::SellAllCatch(CT::Finds);
    EXPECT_EQ(o.result, R::Done);
    EXPECT_EQ(o.coins, 12);
    // The find worth 0 is sold and counted with the others: 5 + 7 + 0 = 12 coins for three pieces.
    EXPECT_EQ(o.amount, 3);
    // One notice carries the whole sum; a notice for each find would fail here.
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text, "+12");
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_TRUE(SI::ItemsInBackpack.empty());
    EXPECT_EQ(SI::Gsc(), 112);
}

TEST_F(Catches, TheExchangeGivesAThousandSilverAGoldCoinAndTakesGoldOnlyForSilverThatFits) {
    const int max = DefaultAndSetGame::msc();
    struct Case {
        const char* name;
        int gold, silver, asked;
        R result;
        int goldTaken;
    };
    // Asking for more gold than is owned is refused whole, but too little room for silver only
    // lowers the amount: with 2500 free, two coins bring 2000 and a third would pass the maximum.
    // The limit of 999 comes before the check of the gold owned, or asking 5000 with 2000 owned
    // would end in NotEnoughCoins.
    const Case cases[] = {
        {"five gold", 10, 0, 5, R::Done, 5},
        {"three gold with two owned", 2, 0, 3, R::NotEnoughCoins, 0},
        {"an amount below one is one", 4, 0, 0, R::Done, 1},
        {"at most 999 at once", 2000, 0, 5000, R::Done, 999},
        {"only two of five fit under the maximum", 10, max - 2500, 5, R::Done, 2},
        {"exactly filling the maximum", 10, max - 3000, 3, R::Done, 3},
        {"not one fits", 10, max - 999, 1, R::NoRoom, 0},
        {"silver at its maximum", 10, max, 4, R::NoRoom, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetGold(c.gold);
        SetSilver(c.silver);
        const ActionOutcome o = GameActions::ExchangeGold(c.asked);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.amount, c.goldTaken);
        EXPECT_EQ(o.coins, c.goldTaken * 1000);
        EXPECT_EQ(SI::Ggc(), c.gold - c.goldTaken);
        EXPECT_EQ(SI::Gsc(), c.silver + c.goldTaken * 1000);
        EXPECT_LE(SI::Gsc(), max);
        // A refused exchange leaves no file, and a shortened one is saved like a full one.
        EXPECT_EQ(Saved(), o.Done());
        if (!o.Done()) continue;
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::Ggc(), c.gold - c.goldTaken);
        EXPECT_EQ(SI::Gsc(), c.silver + c.goldTaken * 1000);
    }
}

}  // namespace
}  // namespace quillmere::actions_test
