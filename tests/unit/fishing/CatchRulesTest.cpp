// Bite selection and catch generation: the chances in 101, the waits and the flight curve.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "fishing/CatchRules.h"
#include "fishing/Parabola.h"
#include "state/StaticInstance.h"

using namespace quillmere;

namespace {

// Gives each test the same random sequence and a fresh player state. The generator is shared
// through Platform, so the order of draws inside a test decides its results, and adding a draw
// changes the later ones.
class SeededRules : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetRandom(std::make_shared<Random>(7));
        StaticInstance::ResetForTests();
    }
    void TearDown() override {
        // Also serves the derived fixture, which installs a catalog in its SetUp and has no
        // TearDown of its own.
        StaticCatalog::ResetForTests();
        StaticInstance::ResetForTests();
    }
    // As a member it exists before SetUp replaces the generator and is destroyed only after
    // TearDown.
    Platform::ScopedOverride scope_;
};

// Rates over many draws with the fixed seed; the tolerance is four standard deviations, so a
// correct implementation passes every time and an off-by-one in the chance (1 in 101 either
// way) is still seen for the larger chances.
constexpr int kDraws = 40400;
// For a chance of 21 in 101 four deviations are about 0.0081, less than one step of 1/101, about
// 0.0099. The added 1e-9 keeps the tolerance above zero when p is 0 or 1.
void ExpectRate(int hits, double p, const char* what) {
    double rate = static_cast<double>(hits) / kDraws;
    double sigma = std::sqrt(p * (1 - p) / kDraws);
    EXPECT_NEAR(rate, p, 4 * sigma + 1e-9) << what;
}

TEST_F(SeededRules, SetCatchDrawsFindsMonstersAndRareFindsWithTheirChancesIn101) {
    struct Case {
        const char* what;
        int saturation;
        bool horseShoe, blood;
        bool rareFinds, monsters;
        double find, rareAmongFinds, monsterAmongFish;
    };
    // Each numerator is one more than the setting, since a setting of 0 still hits once in 101.
    // Saturation 20 gives 21, and the horseshoe makes it 20 + 23 + 1 = 44. With saturation 80 the
    // sum of 103 is capped at 50, which gives 51.
    const Case cases[] = {
        {"no saturation still finds", 0, false, false, true, true, 1 / 101.0, 6 / 101.0, 2 / 101.0},
        {"plain", 20, false, false, true, true, 21 / 101.0, 6 / 101.0, 2 / 101.0},
        {"high saturation", 80, false, false, true, true, 81 / 101.0, 6 / 101.0, 2 / 101.0},
        {"horseshoe caps at 50", 80, true, false, true, true, 51 / 101.0, 71 / 101.0, 2 / 101.0},
        {"horseshoe adds 23", 20, true, false, true, true, 44 / 101.0, 71 / 101.0, 2 / 101.0},
        {"blood", 20, false, true, true, true, 21 / 101.0, 6 / 101.0, 26 / 101.0},
        {"horseshoe without rare finds", 20, true, false, false, true, 44 / 101.0, 0, 2 / 101.0},
        {"no monsters here", 20, false, true, true, false, 21 / 101.0, 6 / 101.0, 0},
    };
    for (const auto& c : cases) {
        CatchRules rules;
        rules.GarbageSaturation = c.saturation;
        rules.FindsInLocation = {GarbageEnums::Shoe, GarbageEnums::Bottle};
        // Left empty, the list makes rare finds impossible, whatever the chance; the monster list
        // works the same way.
        if (c.rareFinds) rules.RarFindsInLocation = {GarbageEnums::GoldRing};
        if (c.monsters) rules.MonsterInLocation = {FishEnums::Beluga};
        rules.PossibleFish = {FishEnums::Ukleyka, FishEnums::Peskar};
        ActiveAdditions add;
        add.horseShoe = c.horseShoe;
        add.blood = c.blood;
        int finds = 0, rare = 0, fish = 0, monsters = 0;
        for (int i = 0; i < kDraws; ++i) {
            rules.SetCatch(FishingGameType::Float, add, 1, 1000000);
            if (rules.CurrentTypeCatch == CatchTypeEnums::Finds) {
                ++finds;
                if (rules.RarFind) {
                    ++rare;
                    // The list holds a single rare find, so a hit can only be that one.
                    EXPECT_EQ(rules.IDFindCatch, GarbageEnums::GoldRing);
                }
            } else {
                ++fish;
                if (rules.FishMonster) {
                    ++monsters;
                    ASSERT_EQ(rules.IDFishCatch, FishEnums::Beluga);
                }
            }
        }
        ExpectRate(finds, c.find, c.what);
        // The share is taken among finds, so the sample differs by row: saturation 0 leaves only
        // about 400 of the 40400 draws. 0.25 is the largest value p(1 - p) can take, which makes
        // the tolerance wide enough for each row, about 0.1 in that smallest one.
        EXPECT_NEAR(static_cast<double>(rare) / finds, c.rareAmongFinds, 4 * std::sqrt(0.25 / finds) + 1e-9) << c.what;
        // This tolerance comes to 1 / sqrt(fish). In the blood row about 32000 fish give roughly
        // 0.0056, narrower than one step of 1/101.
        EXPECT_NEAR(static_cast<double>(monsters) / fish, c.monsterAmongFish, 4 * std::sqrt(0.25 / fish) * 0.5 + 1e-9)
            << c.what;
        // The tolerance above would let a few rare finds through, so the impossible case is
        // checked exactly.
        if (!c.rareFinds) EXPECT_EQ(rare, 0) << c.what;
    }
}

TEST_F(SeededRules, ALocationWithoutFindsAlwaysGivesFish) {
    CatchRules rules;
    // At 100 the chance of a find would be 101 in 101, so only the empty list of finds can lead to
    // a fish here.
    rules.GarbageSaturation = 100;
    rules.PossibleFish = {FishEnums::Ukleyka};
    for (int i = 0; i < 2000; ++i) {
        rules.SetCatch(FishingGameType::Float, {}, 1, 1000000);
        ASSERT_EQ(rules.CurrentTypeCatch, CatchTypeEnums::Fish);
    }
}

TEST_F(SeededRules, WaitsFollowSaturationLureAndTheEmptyAlbum) {
    CatchRules rules;
    rules.FishSaturation = 30;  // the saturation term is 7 s
    for (int i = 0; i < 500; ++i) {
        rules.SetFloatWaitingTime(true, false, false);
        // The random part is 7 to 16 s, and the saturation term of 7 s is added to both ends.
        ASSERT_GE(rules.WaitingFishTime, 14.f);
        ASSERT_LE(rules.WaitingFishTime, 23.f);
        rules.SetFloatWaitingTime(true, true, false);
        // The lure halves the whole wait, 14 to 23 s, including the saturation term.
        ASSERT_GE(rules.WaitingFishTime, 7.f);
        ASSERT_LE(rules.WaitingFishTime, 11.5f);
        rules.SetFloatWaitingTime(true, true, true);
        // The empty album overrides the random wait and the lure with a fixed 4 s.
        ASSERT_EQ(rules.WaitingFishTime, 4.f);
        // The re-bite wait is a third, without the lure and the album rule.
        rules.SetFloatWaitingTime(false, true, true);
        ASSERT_GE(rules.WaitingFishTime, 14.f / 3);
        ASSERT_LE(rules.WaitingFishTime, 23.f / 3);
        rules.SetWobblerWaitingTime(false);
        // For the wobbler the saturation term is 1.4 s, a fifth of the 7 s used for the float.
        ASSERT_GE(rules.WaitingFishTime, 3.f + 1.4f);
        ASSERT_LE(rules.WaitingFishTime, 8.5f + 1.4f);
        rules.SetWobblerWaitingTime(true);
        ASSERT_LE(rules.WaitingFishTime, (8.5f + 1.4f) / 2);
    }
    rules.FishSaturation = 150;  // the saturation term never goes below 0
    for (int i = 0; i < 100; ++i) {
        rules.SetFloatWaitingTime(true, false, false);
        // With no saturation term left, the bounds are those of the random part alone.
        ASSERT_GE(rules.WaitingFishTime, 7.f);
        ASSERT_LE(rules.WaitingFishTime, 16.f);
    }
}

TEST(Parabola, ArcIsZeroAtBothEndsAndTheHeightHalfWay) {
    Vec2 a{4, 1}, b{-2, -2};
    // The ends are compared exactly, so the curve must return the given points without rounding
    // drift.
    EXPECT_EQ(Parabola::SetParabola(a, b, 5, 0), a);
    EXPECT_EQ(Parabola::SetParabola(a, b, 5, 1), b);
    Vec2 mid = Parabola::SetParabola(a, b, 5, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1);
    // The straight line from y 1 to y -2 passes -0.5 half way, and the full height of 5 is added
    // there.
    EXPECT_FLOAT_EQ(mid.y, -0.5f + 5);
    EXPECT_EQ(Parabola::SetParabola(a, b, 5, 2), b);  // t is kept within 0..1
    EXPECT_EQ(Parabola::SetParabola(a, b, 5, -1), a);
}

class CatalogRules : public SeededRules {
protected:
    void SetUp() override {
        // The base must run first, because it seeds the generator and resets the state these tests
        // build on.
        SeededRules::SetUp();
        auto result = CatalogLoader::LoadFromDirectory(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content/catalog");
        // A failed load stops here, before an unusable catalog is installed, and googletest then
        // skips the test body.
        ASSERT_TRUE(result.Ok()) << result.Message();
        StaticCatalog::SetGameCatalog(result.catalog);
    }
};

TEST_F(CatalogRules, PoolsSplitMonstersRareFindsAndPredators) {
    CatchRules rules;
    rules.BuildPools("Location_0");
    // These two numbers come from the catalog content, so editing the record of Location_0 means
    // updating them.
    EXPECT_EQ(rules.FishSaturation, 30);
    EXPECT_EQ(rules.GarbageSaturation, 20);
    // Ordinary fish and monsters must split the full list with no overlap and nothing left out, so
    // their sizes add up.
    EXPECT_EQ(rules.FishInLocation.size() + rules.MonsterInLocation.size(), rules.AllFishInLocation.size());
    for (FishEnums f : rules.MonsterInLocation) EXPECT_TRUE(StaticCatalog::GetFishMonster(f));
    for (FishEnums f : rules.PredatoryInLocation) EXPECT_TRUE(StaticCatalog::GetPredatoryFish(f));
    for (GarbageEnums g : rules.RarFindsInLocation) EXPECT_TRUE(StaticCatalog::GetFindRar(g));
    rules.BuildPools("Location_Nowhere");  // no record: nothing can bite
    // The same object was filled just before, so this also shows that building again clears the
    // earlier pools.
    EXPECT_TRUE(rules.AllFishInLocation.empty());
    EXPECT_EQ(rules.GarbageSaturation, 0);
}

TEST_F(CatalogRules, CatchWeightStaysWithinFishAndHookRanges) {
    CatchRules rules;
    rules.BuildPools("Location_0");
    rules.SetPossibleFishFloat(900, "Bait_Worm", "Hook_No14");
    ASSERT_FALSE(rules.PossibleFish.empty());
    // With finds and monsters removed, each catch is an ordinary fish from PossibleFish, so
    // IDFishCatch always names the fish that was weighed.
    rules.FindsInLocation.clear();
    rules.MonsterInLocation.clear();
    for (int i = 0; i < 2000; ++i) {
        rules.SetCatch(FishingGameType::Float, {}, 1, 1000);
        // The allowed weight is where the species' own range meets the 1 to 1000 passed to
        // SetCatch. A species that can reach 5000 would still stop at 1000.
        int lo = std::max(StaticCatalog::GetMinWeightFish(rules.IDFishCatch), 1);
        int hi = std::min(StaticCatalog::GetMaxWeightFish(rules.IDFishCatch), 1000);
        ASSERT_GE(rules.WeightCatch, lo);
        ASSERT_LE(rules.WeightCatch, hi);
    }
}

TEST_F(CatalogRules, LandingAddsVipAndTrophyBonusesAndRecordsTheAlbum) {
    // A trophy species at its top weight: five stars.
    FishEnums trophy = FishEnums::Ukleyka;
    bool found = false;
    for (int i = 0; i < 170 && !found; ++i) {
        auto f = static_cast<FishEnums>(i);
        // The first trophy species that is no monster is taken from the catalog, so the test does
        // not depend on one particular fish.
        if (StaticCatalog::GetFishTrophy(f) && !StaticCatalog::GetFishMonster(f)) {
            trophy = f;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    CatchRules rules;
    rules.IDFishCatch = trophy;
    rules.WeightCatch = StaticCatalog::GetMaxWeightFish(trophy);
    LandingResult first = rules.LandFish(FishingGameType::Float, "Bait_Worm", "Location_0", true);
    EXPECT_EQ(first.stars, 5);
    EXPECT_TRUE(first.newFish);
    // A first landing counts as a new fish and not also as a record.
    EXPECT_FALSE(first.newRecord);
    EXPECT_EQ(first.exp, StaticCatalog::GetEXPFish(trophy, rules.WeightCatch));
    // The halves and quarters are integer divisions with a floor of 1: 10 points give 5 for VIP
    // and 2 for the trophy, 17 in total, while 1 point still gives 1 and 1.
    EXPECT_EQ(first.vipBonus, std::clamp(first.exp / 2, 1, 99999));
    EXPECT_EQ(first.trophyBonus, std::clamp(first.exp / 4, 1, 99999));
    EXPECT_EQ(first.totalExp, first.exp + first.vipBonus + first.trophyBonus);
    EXPECT_EQ(first.tackleName, StaticCatalog::GetBaitName("Bait_Worm"));
    EXPECT_EQ(StaticInstance::ValueCatchTFish(), 1);
    // The same weight again is no record; without VIP no VIP bonus.
    LandingResult again = rules.LandFish(FishingGameType::Float, "Bait_Worm", "Location_0", false);
    EXPECT_FALSE(again.newFish);
    EXPECT_FALSE(again.newRecord);
    EXPECT_EQ(again.vipBonus, 0);
    rules.WeightCatch -= 1;
    EXPECT_FALSE(rules.LandFish(FishingGameType::Float, "Bait_Worm", "Location_0", false).newRecord);
    // A tackle name with no match is reported as the text ERROR, and the landing still goes
    // through.
    EXPECT_EQ(rules.LandFish(FishingGameType::Wobbler, "None", "Location_0", false).tackleName, "ERROR");
}

}  // namespace
