// The way forward in tackle over a small world of two waters: what the store's baits can hook
// there, the cheapest line, reel or rod that holds a load at a level, the best and the next
// water, and what a rig lacks for a water.
#include <gtest/gtest.h>

#include <memory>

#include "catalog/StaticCatalog.h"
#include "catalog/TackleGuide.h"

namespace quillmere {
namespace {

class TackleGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = std::make_shared<Catalog>();
        auto fish = [](FishEnums e, int minW, int maxW, bool monster) {
            FishData f;
            f.FishEnum = e;
            f.MinWeight = minW;
            f.MaxWeight = maxW;
            f.MinDistanse = 300;
            f.MaxDistance = 1500;
            f.MonsterFish = monster;
            return f;
        };
        c->Fishes = {fish(FishEnums::Ukleyka, 10, 60, false), fish(FishEnums::Lesh, 500, 5000, false),
                     fish(FishEnums::Sudak, 400, 9000, false), fish(FishEnums::Megalodon, 1000, 900000, true),
                     fish(FishEnums::Sazan, 500, 16000, false)};
        auto water = [](const char* id, int level, std::vector<FishEnums> list) {
            LocationData l;
            l.ID = id;
            l.RequiredLevel = level;
            l.FishInLocation = std::move(list);
            return l;
        };
        // Sazan lives at the lake but takes no bait on sale; the monster never counts.
        c->Locations = {
            water("Location_0", 1, {FishEnums::Ukleyka, FishEnums::Lesh}),
            water("Location_1", 5, {FishEnums::Lesh, FishEnums::Sudak, FishEnums::Megalodon, FishEnums::Sazan}),
            water("Location_2", 5, {FishEnums::Ukleyka}), water("Location_3", 9, {FishEnums::Ukleyka})};
        BaitsData worm;
        worm.ID = "Bait_Worm";
        worm.ShowInShop = true;
        worm.BaitWeight = BaitWeightEnums::Small;
        worm.PossibleFish = {FishEnums::Ukleyka, FishEnums::Lesh, FishEnums::Sudak, FishEnums::Megalodon};
        BaitsData hidden = worm;
        hidden.ID = "Bait_Secret";
        hidden.ShowInShop = false;
        hidden.PossibleFish = {FishEnums::Sazan};
        c->Baits = {worm, hidden};
        FloatsData goose;
        goose.ID = "Float_Goose";
        goose.ShowInShop = true;
        goose.RequiredBaitWeight = BaitWeightEnums::Small;
        c->Floats = {goose};
        HooksData hook;
        hook.ID = "Hook_No8";
        hook.ShowInShop = true;
        hook.MinWeightFish = 1;
        hook.MaxWeightFish = 100000;
        c->Hooks = {hook};
        auto line = [](const char* id, int holds, int level, int cost, CurrencyType cur, bool shop = true) {
            FLinesData l;
            l.ID = id;
            l.MaxWeightFish = holds;
            l.RequiredLevel = level;
            l.Cost = cost;
            l.CurrencyTypePrice = cur;
            l.ShowInShop = shop;
            return l;
        };
        const auto S = CurrencyType::SilverCoins, G = CurrencyType::GoldCoins;
        c->FLines = {line("Fline_A", 2500, 1, 0, S), line("Fline_B", 5000, 3, 600, S),
                     line("Fline_C", 10000, 4, 900, S), line("Fline_D", 12000, 5, 2, G),
                     line("Fline_E", 9000, 3, 100, S, false)};
        ReelsData r1, r2;
        r1.ID = "Reel_A";
        r1.MaxWeightFish = 3000;
        r1.RequiredLevel = 1;
        r1.ShowInShop = true;
        r2 = r1;
        r2.ID = "Reel_B";
        r2.MaxWeightFish = 7000;  // the strongest on sale: holds less than the lake's heaviest
        r2.RequiredLevel = 5;
        r2.Cost = 2400;
        c->Reels = {r1, r2};
        RodsData rod;
        rod.ID = "Rod_A";
        rod.MaxWeightFish = 20000;
        rod.RequiredLevel = 1;
        rod.ShowInShop = true;
        c->Rods = {rod};
        StaticCatalog::SetGameCatalog(c);
    }
    void TearDown() override { StaticCatalog::ResetForTests(); }
};

TEST_F(TackleGuideTest, TheHeaviestFishIsTheHeaviestTheStoreCanHook) {
    EXPECT_EQ(TackleGuide::HeaviestFish("Location_0"), 5000);
    // Not the monster, not the carp no bait on sale takes.
    EXPECT_EQ(TackleGuide::HeaviestFish("Location_1"), 9000);
    EXPECT_EQ(TackleGuide::HookableFish("Location_1"), (std::vector<FishEnums>{FishEnums::Lesh, FishEnums::Sudak}));
    EXPECT_EQ(TackleGuide::HeaviestFish("Nowhere"), 0);
}

TEST_F(TackleGuideTest, TheCheapestItemOnSaleThatHoldsTheLoadOrTheStrongest) {
    struct Case {
        UserInventoryEnums kind;
        int load, level;
        const char* id;
    };
    const Case cases[] = {
        {UserInventoryEnums::FLines, 2500, 1, "Fline_A"},
        {UserInventoryEnums::FLines, 4000, 9, "Fline_B"},   // the cheapest that holds it
        {UserInventoryEnums::FLines, 9000, 5, "Fline_C"},   // 900 silver before 2 gold (2000 silver)
        {UserInventoryEnums::FLines, 11000, 5, "Fline_D"},  // only the gold one holds it
        {UserInventoryEnums::FLines, 9000, 2, "Fline_A"},   // nothing on sale holds it yet: the strongest
        {UserInventoryEnums::FLines, 9000, 3, "Fline_B"},   // the cheaper hidden line is never offered
        {UserInventoryEnums::Reels, 9000, 5, "Reel_B"},
        {UserInventoryEnums::Rods, 9000, 1, "Rod_A"},
        {UserInventoryEnums::Hooks, 100, 1, "None"},  // not a line, reel or rod
    };
    for (const auto& c : cases)
        EXPECT_EQ(TackleGuide::CheapestHolding(c.kind, c.load, c.level).id, c.id)
            << static_cast<int>(c.kind) << " " << c.load << " at level " << c.level;
    EXPECT_EQ(TackleGuide::CheapestHolding(UserInventoryEnums::FLines, 11000, 5).SilverWorth(), 2000);
}

TEST_F(TackleGuideTest, ARigLandsWhatItsWeakestPartHolds) {
    EXPECT_EQ(TackleGuide::RigHolds("Fline_C", "Reel_B", "Rod_A"), 7000);
    EXPECT_TRUE(TackleGuide::CanLand(FishEnums::Lesh, "Fline_C", "Reel_B", "Rod_A"));
    EXPECT_FALSE(TackleGuide::CanLand(FishEnums::Sudak, "Fline_C", "Reel_B", "Rod_A"));
    EXPECT_FALSE(TackleGuide::CanLand(FishEnums::Ukleyka, "None", "Reel_B", "Rod_A"));    // no line: holds nothing
    EXPECT_FALSE(TackleGuide::CanLand(FishEnums::Kinsta, "Fline_C", "Reel_B", "Rod_A"));  // no record
}

TEST_F(TackleGuideTest, TheBestOpenWaterAndTheNextToOpen) {
    struct Case {
        int level;
        const char* best;
        const char* next;
    };
    const Case cases[] = {
        {0, "None", "Location_0"},       {1, "Location_0", "Location_1"},
        {4, "Location_0", "Location_1"}, {5, "Location_1", "Location_3"},  // two waters open at 5: the first of them
        {9, "Location_3", "None"},       {46, "Location_3", "None"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TackleGuide::BestOpenWater(c.level), c.best) << c.level;
        EXPECT_EQ(TackleGuide::NextWater(c.level), c.next) << c.level;
    }
}

TEST_F(TackleGuideTest, WhatTheRigLacksAndWhatIsWorthBuyingNext) {
    // At the lake at level 5 the starter rig lacks a line and a reel; the rod holds already.
    TackleGoal g = TackleGuide::GoalFor("Location_1", 5, "Fline_A", "Reel_A", "Rod_A");
    EXPECT_EQ(g.heaviest, 9000);
    ASSERT_EQ(g.missing.size(), 2u);
    EXPECT_EQ(g.missing[0].id, "Fline_C");
    EXPECT_EQ(g.missing[1].id, "Reel_B");  // holds only 7 kg, but nothing stronger is on sale
    EXPECT_EQ(g.SilverToBuy(), 900 + 2400);
    // With the best reel on sale he lacks nothing more of it.
    EXPECT_EQ(TackleGuide::GoalFor("Location_1", 5, "Fline_C", "Reel_B", "Rod_A").SilverToBuy(), 0);
    // First what the pond asks for, then, before the lake opens, the lake's tackle as far as it
    // is on sale already.
    TackleGoal now = TackleGuide::NextTackle(3, "Fline_A", "Reel_A", "Rod_A");
    EXPECT_EQ(now.water, "Location_0");
    ASSERT_EQ(now.missing.size(), 1u);
    EXPECT_EQ(now.missing[0].id, "Fline_B");
    TackleGoal ahead = TackleGuide::NextTackle(4, "Fline_B", "Reel_A", "Rod_A");
    EXPECT_EQ(ahead.water, "Location_1");
    ASSERT_EQ(ahead.missing.size(), 1u);
    EXPECT_EQ(ahead.missing[0].id, "Fline_C");
    EXPECT_TRUE(TackleGuide::NextTackle(3, "Fline_B", "Reel_A", "Rod_A").Complete());  // nothing on sale yet
    // Nothing stronger for sale and no further water: nothing to buy.
    EXPECT_TRUE(TackleGuide::NextTackle(9, "Fline_D", "Reel_B", "Rod_A").Complete());
    EXPECT_EQ(TackleGuide::GoalFor("Nowhere", 5, "Fline_A", "Reel_A", "Rod_A").water, "None");
}

}  // namespace
}  // namespace quillmere
