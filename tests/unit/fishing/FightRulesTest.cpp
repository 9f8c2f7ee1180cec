// The fight's rules on their own: the bars' speeds, the losses and their timing, the escape
// clock, the landing's wear, and the catch's way to the shore.
#include <gtest/gtest.h>

#include <cmath>

#include "fishing/FightRules.h"

using namespace quillmere;

namespace {

constexpr float kFrame = 0.02f;

// Frames of the bars alone with the reel held (or released) until the fight ends; -1 if it
// has not ended after `limit` frames.
int FramesUntilEnd(StrainBars& b, FightEnd& end, int limit = 5000) {
    for (int i = 1; i <= limit; ++i) {
        end = b.StepBars(kFrame);
        if (end != FightEnd::Going) return i;
    }
    return -1;
}

StrainBars Bars(int weight, int line, int reel, int rod) {
    StrainBars b;
    b.ResetForCast(100, 100);
    b.SetRiseSpeeds(weight, line, reel, rod);
    b.StartEscapeClock(10);
    return b;
}

}  // namespace

TEST(StrainBars, RiseSpeedFollowsTheLimitAgainstTheWeight) {
    struct Case {
        int weight, limit;
        float speed;
    };
    const Case cases[] = {
        {2500, 2500, 1.0f},                       // at the limit: a full bar after 1 s
        {5000, 2500, 1.9f},                       // half the weight or less: the fastest
        {9000, 2500, 1.9f}, {2000, 3000, 0.1f},   // one and a half times or more: the slowest
        {1000, 3000, 0.1f}, {4000, 5000, 0.55f},  // ratio 1.25
        {0, 2500, 0.1f},  // a weightless catch is far within every limit, never a division by zero
        {-5, 2500, 0.1f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(StrainBars::RiseSpeed(c.weight, c.limit), c.speed, 1e-5) << c.weight << " g against " << c.limit;
        EXPECT_TRUE(std::isfinite(StrainBars::DeltaValueMoveBar(c.weight, c.limit)));
    }
}

TEST(StrainBars, TheFastestBarIsTheOneToWatchUnlessAllRiseAlike) {
    struct Case {
        float line, reel, rod;
        int bars;
    };
    const Case cases[] = {
        {1.0f, 0.64f, 0.64f, 1},  // the starter line against a catch at its limit
        {0.1f, 0.55f, 0.1f, 2},  {0.1f, 0.1f, 1.9f, 4},
        {1.9f, 1.9f, 0.1f, 3},  // two bars alike at the top: both are marked
        {0.1f, 0.1f, 0.1f, 0},  // all at the slowest: nothing to tell apart
        {1.9f, 1.9f, 1.9f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrainBars::FastestBars(c.line, c.reel, c.rod), c.bars) << c.line << " " << c.reel << " " << c.rod;
}

TEST(StrainBars, HeldTheWeakestItemGivesWayFirstAtItsOwnTime) {
    struct Case {
        const char* what;
        int weight, line, reel, rod;
        FightEnd end;
        int frames;  // at 50 frames a second
    };
    const Case cases[] = {
        // At the line's limit its bar rises at 1.0 a second: just over 0.99 s tears it.
        {"line at its limit", 2500, 2500, 9000, 9000, FightEnd::FlineTorn, 50},
        // Twice the reel's limit: its bar is full after 0.52 s, then 1.65 s of wear breaks it.
        {"reel at half the weight", 6000, 90000, 3000, 90000, FightEnd::ReelBroken, 26 + 83},
        {"rod at half the weight", 6000, 90000, 90000, 3000, FightEnd::RodBroken, 26 + 83},
        // Line and reel alike: in one frame the line goes first.
        {"line before reel", 5000, 2500, 2500, 90000, FightEnd::FlineTorn, 27},
    };
    for (const auto& c : cases) {
        StrainBars b = Bars(c.weight, c.line, c.reel, c.rod);
        b.HoldReel(true);
        FightEnd end{};
        EXPECT_EQ(FramesUntilEnd(b, end), c.frames) << c.what;
        EXPECT_EQ(end, c.end) << c.what;
    }
    // Two thirds of every limit or less: no bar rises faster than the slowest speed.
    StrainBars light = Bars(2000, 3000, 3000, 3000);
    EXPECT_FLOAT_EQ(light.SpeedUpFlineBar, StrainBars::MinSpeedMoveBar);
    EXPECT_FLOAT_EQ(light.SpeedUpRodBar, StrainBars::MinSpeedMoveBar);
}

TEST(StrainBars, TheEscapeClockRunsOnceTheBarsAreEmptyAndRestartsWhenHeld) {
    StrainBars b = Bars(2500, 2500, 9000, 9000);
    b.StartEscapeClock(5);
    b.HoldReel(true);
    for (int i = 0; i < 40; ++i) b.StepBars(kFrame);  // the line bar at 0.8
    b.HoldReel(false);
    // 0.8 / 1.05 s for the bars to empty; only the rod's (the slowest to fill) starts the clock.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(b.StepBars(kFrame), FightEnd::Going);
    EXPECT_GT(b.ValueFlineBar, 0.f);
    EXPECT_EQ(b.ValueRodBar, 0.f);
    EXPECT_NEAR(b.ValueFishLost, 0.4f - b.SpeedUpRodBar * 0.8f / 1.05f, 0.03f);
    for (int i = 0; i < 150; ++i) b.StepBars(kFrame);
    EXPECT_EQ(b.ValueFlineBar, 0.f);
    EXPECT_GT(b.ValueFishLost, 3.f);
    // Held again for a moment: the clock starts over, it does not merely pause.
    b.HoldReel(true);
    EXPECT_EQ(b.ValueFishLost, 0.f);
    EXPECT_EQ(b.ValueReelReleased, 0.f);
    b.StepBars(kFrame);
    b.HoldReel(false);
    FightEnd end{};
    const int frames = FramesUntilEnd(b, end);
    EXPECT_EQ(end, FightEnd::FishLost);
    EXPECT_NEAR(frames * kFrame, 5.f, 0.1f);
    EXPECT_NEAR(b.ValueReelReleased, 5.f, 0.1f);
}

TEST(StrainBars, ALandingCostsWhatTheFightWoreOrOnePointForAHeavyCatch) {
    struct Case {
        float def, cur;
        int weight, limit, points;
    };
    const Case cases[] = {
        {1.f, 1.f, 1501, 3000, 1},     // no bar full, heavier than half the limit
        {1.f, 1.f, 1500, 3000, 0},     // exactly half: not heavier
        {1.f, 1.f, 1501, 3001, 1},     // half an odd limit is rounded down (1500): heavier
        {1.f, 0.755f, 100, 3000, 25},  // whole points lost: 100 - 75
        {0.6f, 0.f, 100, 3000, 60},    // worn to nothing in the fight
        {0.4f, 0.6f, 100, 3000, 0},    // a condition that rose (never) costs nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrainBars::LandingWear(c.def, c.cur, c.weight, c.limit), c.points)
            << c.def << " " << c.cur << " " << c.weight << " " << c.limit;
}

TEST(Fight, HeldFromTheHookUpAFishComesAshoreInTheTimeItsDistanceTakes) {
    struct Case {
        int distance;
        bool energy;
        FightEnd end;
        float seconds;
    };
    // Beside the rod: 5.8 s from 3 m out, 13.2 s from 15 m, Energy makes it 1.5 times as fast;
    // but even the slowest bar is full after 9.9 s, so a fish held all the way from 15 m tears
    // the line however light it is.
    const Case cases[] = {{300, false, FightEnd::Landed, 5.8f},
                          {300, true, FightEnd::Landed, 5.8f / 1.5f},
                          {1500, true, FightEnd::Landed, 13.2f / 1.5f},
                          {1500, false, FightEnd::FlineTorn, 9.92f}};
    for (const auto& c : cases) {
        Fight f;
        Fight::Start s;
        s.at = FightWater::CastPoint(c.distance, FightWater::MaxDeltaX);
        s.weight = 100;
        s.power = 1000;  // never tires within the fight
        s.energy = c.energy;
        s.lineLimit = s.reelLimit = s.rodLimit = 100000;
        f.HookUp(s);
        f.Reel(true);
        FightEnd end = FightEnd::Going;
        int frames = 0;
        while (end == FightEnd::Going && frames < 5000) {
            end = f.Step(kFrame);
            ++frames;
        }
        EXPECT_EQ(end, c.end) << c.distance << (c.energy ? " with Energy" : "");
        EXPECT_NEAR(frames * kFrame, c.seconds, 0.15f) << c.distance << (c.energy ? " with Energy" : "");
    }
}

TEST(Fight, ReleasedAFreshFishSwimsBackFasterThanATiredOneAndAFindStaysPut) {
    auto backAfterOneSecond = [](bool find, float power) {
        Fight f;
        Fight::Start s;
        s.at = FightWater::CastPoint(1200, -2.f);
        s.find = find;
        s.weight = 100;
        s.power = power;
        s.lineLimit = s.reelLimit = s.rodLimit = 100000;
        s.fishLostTime = 15;
        f.HookUp(s);
        f.Reel(true);
        for (int i = 0; i < 100; ++i) f.Step(kFrame);  // reeled in for 2 s
        const Vec2 reeled = f.position;
        f.Reel(false);
        for (int i = 0; i < 20; ++i) f.Step(kFrame);
        return Vec2::Distance(reeled, f.position);
    };
    const float fresh = backAfterOneSecond(false, 1000), tired = backAfterOneSecond(false, 2);
    EXPECT_GT(fresh, 3 * tired);
    EXPECT_GT(tired, 0.f);
    EXPECT_EQ(backAfterOneSecond(true, 0), 0.f);
    // Never further back than where it was hooked.
    Fight f;
    Fight::Start s;
    s.at = FightWater::CastPoint(600, 0.f);
    s.weight = 100;
    s.lineLimit = s.reelLimit = s.rodLimit = 100000;
    f.HookUp(s);
    f.Reel(true);
    f.Step(kFrame);
    f.Reel(false);
    for (int i = 0; i < 200; ++i) f.Step(kFrame);
    EXPECT_EQ(f.position, s.at);
}

TEST(FightWater, TheDistanceScaleRunsFromTheShoreLineToTheFarLine) {
    EXPECT_EQ(FightWater::CastPoint(300, 1.f), (Vec2{1.f, FightWater::MinDeltaY}));
    EXPECT_FLOAT_EQ(FightWater::CastPoint(1500, 0.f).y, FightWater::MaxDeltaY);
    EXPECT_FLOAT_EQ(FightWater::DepthFactor(FightWater::CastPoint(900, 0.f).y), 0.5f);
    EXPECT_EQ(FightWater::DepthFactor(-9.f), 0.f);  // below the shore line: clamped
    EXPECT_EQ(FightWater::DepthFactor(2.f), 1.f);
    EXPECT_EQ(FightWater::DepthFactor(1.f, 1.f, 1.f), 0.f);  // a scene with both lines at one place
}
