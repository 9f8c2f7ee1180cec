/*
 * Checks how the species that may bite are narrowed down for the two kinds of rig. A list of
 * species passes through the filters in turn: first monsters, or monsters and non-predators, are
 * dropped, then distance and for wobblers depth are applied, and last the weight window of the
 * tackle. The filters receive only enum values, so the figures come from the small catalog that
 * the fixture installs in StaticCatalog before each test.
 */
#include <gtest/gtest.h>

#include "catalog/CatchFilter.h"
#include "catalog/StaticCatalog.h"

namespace quillmere {
namespace {

class CatchFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = std::make_shared<Catalog>();
        // The depth arguments go from the smaller bound to the larger, bottom before upper. Fields
        // not set here keep their defaults.
        auto fish = [](FishEnums e, int minW, int maxW, int minD, int maxD, float bottom, float upper, bool predator,
                       bool monster) {
            FishData f;
            f.FishEnum = e;
            f.MinWeight = minW;
            f.MaxWeight = maxW;
            f.MinDistanse = minD;
            f.MaxDistance = maxD;
            f.BottomDepth = bottom;
            f.UpperDepth = upper;
            f.PredatoryFish = predator;
            f.MonsterFish = monster;
            return f;
        };
        // The ranges are chosen to touch. Ukleyka ends at weight 100, where OkunRechnoy begins,
        // and their distances overlap from 500 to 600, so the cases below can sit exactly on a
        // limit.
        c->Fishes = {fish(FishEnums::Ukleyka, 10, 100, 300, 600, 0.5f, 1.0f, false, false),
                     fish(FishEnums::OkunRechnoy, 100, 1000, 500, 900, 0.2f, 0.8f, true, false),
                     fish(FishEnums::Sudak, 500, 5000, 300, 1500, 0.0f, 0.5f, true, false),
                     fish(FishEnums::Megalodon, 1000, 900000, 300, 1500, 0.0f, 1.0f, true, true)};
        StaticCatalog::SetGameCatalog(c);
    }
    // The catalog is static and would otherwise remain installed for the tests that follow.
    void TearDown() override { StaticCatalog::ResetForTests(); }

    const std::vector<FishEnums> all{FishEnums::Ukleyka, FishEnums::OkunRechnoy, FishEnums::Sudak,
                                     FishEnums::Megalodon};
};

TEST_F(CatchFilterTest, FloatRigNeedsDistanceBaitAndAStrictWeightOverlap) {
    const auto ordinary = CatchFilter::OrdinaryFish(all);
    ASSERT_EQ(ordinary.size(), 3u) << "monsters come by chance only";
    // Megalodon takes this bait too, yet is never expected, because OrdinaryFish has already
    // removed it.
    const std::vector<FishEnums> bait{FishEnums::Ukleyka, FishEnums::OkunRechnoy, FishEnums::Megalodon};
    struct Case {
        int distance;
        int hookMin;
        int hookMax;
        std::vector<FishEnums> expected;
    };
    const Case cases[] = {
        {600, 30, 100000, {FishEnums::Ukleyka, FishEnums::OkunRechnoy}},  // both windows end/start here
        {601, 30, 100000, {FishEnums::OkunRechnoy}},
        {600, 100, 100000, {FishEnums::OkunRechnoy}},  // hook minimum = species maximum: no
        {600, 0, 100, {FishEnums::Ukleyka}},           // hook maximum = species minimum: no
        {1000, 30, 100000, {}},                        // Sudak is there but not on this bait
    };
    for (const auto& k : cases) {
        const auto at = CatchFilter::FishAtDistance(ordinary, k.distance);
        // Vectors are compared in order, so the filters must also keep the order of their input.
        EXPECT_EQ(CatchFilter::PossibleFishFloat(at, bait, k.hookMin, k.hookMax), k.expected)
            << k.distance << " " << k.hookMin << ".." << k.hookMax;
    }
}

TEST_F(CatchFilterTest, WobblerRigTakesPredatorsInTheDepthBand) {
    const auto predators = CatchFilter::OrdinaryPredators(all);
    ASSERT_EQ(predators, (std::vector<FishEnums>{FishEnums::OkunRechnoy, FishEnums::Sudak}));
    // Depth 0.5 is the upper limit of Sudak (0.0 to 0.5) and inside the band of OkunRechnoy (0.2
    // to 0.8).
    EXPECT_EQ(CatchFilter::FishInZone(predators, 700, 0.5f), predators) << "bands are inclusive";
    EXPECT_EQ(CatchFilter::FishInZone(predators, 700, 1.0f), std::vector<FishEnums>{});
    // Distance decides here: 1000 is past the 900 of OkunRechnoy, though depth 0.3 would suit
    // both.
    EXPECT_EQ(CatchFilter::FishInZone(predators, 1000, 0.3f), std::vector<FishEnums>{FishEnums::Sudak});
    // Weight limits are strict, unlike the bands: OkunRechnoy ends at 1000 where the wobbler
    // begins, so it is out. Sudak, 500 to 5000, overlaps the window.
    EXPECT_EQ(CatchFilter::PossibleFishWobbler(predators, 1000, 3000), std::vector<FishEnums>{FishEnums::Sudak});
}

}  // namespace
}  // namespace quillmere
