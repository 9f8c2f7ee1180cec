// The wheel of fortune's rules without nodes: the prizes of a showing, the sector under the
// pointer, the motion per fixed step, and the prize paid by the game's action.
#include <gtest/gtest.h>

#include <map>

#include "state/WheelOfFortune.h"
#include "unit/actions/ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

using W = WheelOfFortune;

// Tallies the prizes by the kind SplitPrize reads from each record. A kind that was not dealt has
// no key at all, so the tests ask count() for an absent kind, and at() throws if an expected one
// is missing.
std::map<std::string, int> Kinds(const std::vector<std::string>& prizes) {
    std::map<std::string, int> k;
    for (const auto& p : prizes) ++k[W::SplitPrize(p).kind];
    return k;
}

class WheelRules : public ActionsTest {};

TEST_F(WheelRules, EveryShowingHasTheTwelvePrizesOfThePlanInSomeOrder) {
    // One generator serves all thirty showings, so its state carries over from one CreatePrizes
    // call to the next.
    Random random(99);
    std::vector<std::string> firstOrder;
    bool orderChanged = false;
    for (int showing = 0; showing < 30; ++showing) {
        const auto prizes = W::CreatePrizes(W::DefaultPlan(), false, random);
        ASSERT_EQ(prizes.size(), 12u);
        // The counts add up to the twelve sectors: 6 + 2 + 1 + 2 + 1. Comparing whole maps also
        // catches a kind that should not be there, since an extra key makes them unequal.
        const std::map<std::string, int> want{
            {"silver", 6}, {"gold", 2}, {"vip", 1}, {"inventory", 2}, {"addition", 1}};
        EXPECT_EQ(Kinds(prizes), want);
        for (const auto& p : prizes) {
            const WheelPrize w = W::SplitPrize(p);
            if (w.kind == "silver") {
                // Both ends of the range are allowed. std::stoi throws on a value that does not
                // start with a number, so such a value fails the test as well.
                EXPECT_TRUE(std::stoi(w.value) >= 500 && std::stoi(w.value) <= 2499) << p;
            }
            if (w.kind == "gold") {
                EXPECT_TRUE(std::stoi(w.value) >= 5 && std::stoi(w.value) <= 9) << p;
            }
            if (w.kind == "inventory") {
                EXPECT_TRUE(std::stoi(w.value) >= 4 && std::stoi(w.value) <= 10) << p;
                EXPECT_NE(StaticCatalog::GetBaitName(w.id), "Error") << p;
            }
            if (w.kind == "addition") {
                const auto t = StaticCatalog::GetAdditionType(w.id);
                EXPECT_TRUE(t != AdditionTypeEnum::None && t != AdditionTypeEnum::Eho && t != AdditionTypeEnum::AFm)
                    << p;
            }
        }
        std::vector<std::string> order;
        for (const auto& p : prizes) order.push_back(W::SplitPrize(p).kind);
        // Only the kinds are compared, not the amounts, so a new random amount cannot pass for a
        // new order.
        if (showing == 0) firstOrder = order;
        else orderChanged |= order != firstOrder;
    }
    EXPECT_TRUE(orderChanged);
}

TEST_F(WheelRules, WithVipActiveTheVipSectorIsGold) {
    Random random(5);
    const auto prizes = W::CreatePrizes(W::DefaultPlan(), true, random);
    const auto k = Kinds(prizes);
    // The VIP sector turns into gold instead of vanishing, so gold rises from 2 to 3.
    EXPECT_EQ(k.count("vip"), 0u);
    EXPECT_EQ(k.at("gold"), 3);
}

TEST_F(WheelRules, APlanWithEmptyOrMissingEntriesStillGivesTwelvePrizes) {
    Random random(5);
    std::vector<std::string> plan = W::DefaultPlan();
    plan[3] = "";
    plan[9] = "nonsense";
    // The cut drops entries 10 and 11, so with the spoiled entries 3 and 9 four of the twelve need
    // a replacement. All four become silver: 5 left from the plan + 4 = 9.
    plan.resize(10);
    const auto prizes = W::CreatePrizes(plan, false, random);
    ASSERT_EQ(prizes.size(), 12u);
    EXPECT_EQ(Kinds(prizes).at("silver"), 9);  // 5 of the plan, the empty, the unknown, the two missing
    // Every sector reads a prize, and a section past the list reads the last one, never beyond.
    EXPECT_EQ(W::PrizeOfSector(prizes, 12), prizes[11]);
    // Sections count from 1, so section 12 reads index 11, and section 40 is held to that same
    // index.
    EXPECT_EQ(W::PrizeOfSector(prizes, 40), prizes[11]);
    // With no prizes there is no last one to fall back on, so the answer is an empty record.
    EXPECT_EQ(W::PrizeOfSector({}, 3), "");
}

TEST(WheelSectors, TheAngleGivesTheSectorUnderThePointer) {
    struct Case {
        double z;
        int sector;
    };
    // Each sector is 30 degrees wide and sector 1 is centred on 0, from 345 inclusive to 15
    // exclusive. For 45, (45 + 15) / 30 = 2, which is sector 3. Angles outside one turn are
    // wrapped first: -15.5 becomes 344.5, sector 12, and -3500 becomes 100, sector 4.
    const Case cases[] = {{350, 1}, {10, 1},       {0, 1},    {345, 1}, {14.999, 1}, {15, 2},       {44.99, 2},
                          {45, 3},  {344.999, 12}, {315, 12}, {-10, 1}, {-15.5, 12}, {720 + 16, 2}, {-3600 + 100, 4}};
    for (const auto& c : cases) EXPECT_EQ(W::SectorForAngle(c.z), c.sector) << c.z;
}

TEST(WheelMotionSteps, StartSpeedFromTheCharge) {
    for (int extra = 1; extra <= 3; ++extra) {
        WheelMotion none;
        none.Reset();
        none.Press();
        // No Step runs between Press and Release, so the charge is still zero and only the base of
        // 3 and the extra remain.
        EXPECT_DOUBLE_EQ(none.Release(extra), 3.0 + extra);  // 4..6 with no charge
        WheelMotion full;
        full.Reset();
        full.Press();
        for (int i = 0; i < 25; ++i) full.Step();  // 25 steps of 0.04: the charge at the top
        EXPECT_NEAR(full.Bar(), 1.0, 1e-9);
        // A full charge adds 4 to the base of 3. The tolerance covers the rounding of 25 additions
        // of 0.04.
        EXPECT_NEAR(full.Release(extra), 7.0 + extra, 1e-9);  // 8..10 at full charge
    }
}

TEST(WheelMotionSteps, TheChargeSweepsUpAndDownWhileHeld) {
    WheelMotion m;
    m.Reset();
    m.Press();
    double top = 0, lowAfterTop = 1;
    bool wentDown = false;
    // At 0.04 a step the charge needs about 25 steps up and 25 down, so 60 steps hold a full sweep
    // and the start of the next.
    for (int i = 0; i < 60; ++i) {
        m.Step();
        top = std::max(top, m.Power);
        // A negative ValueAddPower marks the way down. The flag stays set, so the low point is
        // tracked only after the top and the zero at the start does not count.
        if (m.ValueAddPower < 0) wentDown = true;
        if (wentDown) lowAfterTop = std::min(lowAfterTop, m.Power);
        EXPECT_GE(m.Bar(), 0.0);
        EXPECT_LE(m.Bar(), 1.0);
    }
    EXPECT_TRUE(wentDown);
    EXPECT_LE(lowAfterTop, 0.0 + 1e-9);
    EXPECT_FALSE(m.WheelRotateActive);  // charging never turns the wheel
}

TEST(WheelMotionSteps, TheWheelSlowsByTheBrakeEachStepAndTheTicksSlowDown) {
    WheelMotion m;
    m.Reset();
    m.Press();
    const double start = m.Release(2);  // 5 degrees per step
    int steps = 0;
    double lastTick = m.SoundRotateTimer;
    double turned = 0;
    // The step limit ends the loop even if the wheel never reports a stop.
    while (m.WheelRotateActive && steps < 100000) {
        const double before = m.ValueRotate;
        const bool stopped = m.Step();
        // ValueRotate falls as the wheel turns, so the difference is taken as before minus after
        // to give a positive sum.
        turned += before - m.ValueRotate;
        EXPECT_GE(m.SoundRotateTimer, lastTick - 1e-12);
        lastTick = m.SoundRotateTimer;
        ++steps;
        if (stopped) break;
    }
    // From a start of 5, 5 / 0.02 = 250 steps. One step either way is allowed for rounding at the
    // end.
    EXPECT_NEAR(steps, start / 0.02, 1.0);  // the brake of 0.02 degrees per step, every step
    EXPECT_NEAR(lastTick, 0.75, 1e-9);
    EXPECT_GT(turned, 0);  // turned the negative way
    EXPECT_FALSE(m.WheelRotateActive);
}

using Award = WheelRules;

// Award is another name for the WheelRules fixture, so these tests get the same setup but are
// reported as their own suite.
TEST_F(Award, EachKindPaysAndSavesAtOnce) {
    SetSilver(100);
    SetGold(1);
    EXPECT_EQ(GameActions::AwardWheelPrize(W::CreatePrizeDataString("silver", "None", "700")).coins, 700);
    EXPECT_EQ(GameActions::AwardWheelPrize(W::CreatePrizeDataString("gold", "None", "6")).coins, 6);
    const std::string bait = StaticCatalog::GameCatalog->Baits.front().ID;
    const int baitsBefore = SI::GetInventoryValue(K::Baits, bait);
    EXPECT_EQ(GameActions::AwardWheelPrize(W::CreatePrizeDataString("inventory", bait, "7")).amount, 7);
    std::string booster;
    // The loop does not stop at the first match, so the last Energy addition in the catalog is
    // used.
    for (const auto& a : StaticCatalog::GameCatalog->Additions)
        if (StaticCatalog::GetAdditionType(a.ID) == AdditionTypeEnum::Energy) booster = a.ID;
    ASSERT_FALSE(booster.empty());
    EXPECT_TRUE(GameActions::AwardWheelPrize(W::CreatePrizeDataString("addition", booster, "None")).Done());
    ASSERT_TRUE(Saved());
    // The profile is read back from disk before the totals are checked, so they prove what was
    // stored and not just what is in memory: 100 + 700 = 800 silver and 1 + 6 = 7 gold.
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::Gsc(), 800);
    EXPECT_EQ(SI::Ggc(), 7);
    EXPECT_EQ(SI::GetInventoryValue(K::Baits, bait), baitsBefore + 7);
    EXPECT_EQ(SI::GetInventoryValue(K::Additions, booster), 1);
}

TEST_F(Award, VipWonAtTwentyThreeAndAHalfHoursEndsAtTwentyFour) {
    // This leaves 84600 seconds of VIP. The prize may raise it only to 86400, so here it adds
    // 1800.
    SI::AddMinusVIPTime(true, 23 * 3600 + 1800, false);
    EXPECT_TRUE(GameActions::AwardWheelPrize(W::CreatePrizeDataString("vip", "None", "None")).Done());
    EXPECT_EQ(SI::GetVIPSeconds(), 24 * 3600);
}

TEST_F(Award, ABrokenRecordPaysNothingButSaves) {
    SetSilver(100);
    // The records fail in different ways: no record at all, an empty kind, an amount that is not a
    // number and an unknown bait. Each must come back as NotFound, without an exception.
    for (const std::string& r : {std::string(""), W::CreatePrizeDataString("", "None", "5"),
                                 W::CreatePrizeDataString("silver", "None", "lots"),
                                 W::CreatePrizeDataString("inventory", "NoSuchBait", "5")}) {
        EXPECT_EQ(GameActions::AwardWheelPrize(r).result, R::NotFound) << r;
    }
    EXPECT_EQ(SI::Gsc(), 100);
    EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace quillmere::actions_test
