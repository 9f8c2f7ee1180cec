/*
 * Holds the arithmetic of a fight: the depth scale of the water, the rig's movement, the strain
 * bars and a wrapper that plays them together. A fight starts with HookUp, which resets the rig
 * and bars; after that Reel passes on changes of the hand and Step moves the rig before it steps
 * the bars. Speeds are set when the reel changes and used on every step, so the calls that set
 * them must come before the steps that use them.
 */
#include "fishing/FightRules.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

// ---- the water -----------------------------------------------------------------------------

float FightWater::DepthFactor(float y, float minY, float maxY) {
    // Equal lines would divide by zero, so they give 0. With the default lines, y = -1.35 gives
    // 1.05 / 2.1 = 0.5.
    return maxY != minY ? Clamp01((y - minY) / (maxY - minY)) : 0;
}

// The reverse of DepthFactor, but not clamped: 900 cm gives 600 / 1200 = 0.5 and so y = -1.35,
// while a distance outside 300..1500 lands beyond the lines.
Vec2 FightWater::CastPoint(int distance, float x) {
    const float frac = static_cast<float>(distance - MinDistance) / static_cast<float>(MaxDistance - MinDistance);
    return {x, MinDeltaY + (MaxDeltaY - MinDeltaY) * frac};
}

// ---- the rig -------------------------------------------------------------------------------

void RigMotion::StartRetrieve(Vec2 pullOut) {
    // The target is set but both speeds are zero, so the rig stays put until Retrieve(true) gives
    // it some.
    CurrentTargetPosition = pullOut;
    CurrentMinSpeed = CurrentMaxSpeed = 0;
    MoveToWobblerPullUp = true;
}

void RigMotion::Retrieve(bool press) {
    if (press) {
        CurrentMinSpeed = MinActionSpeed * RetrieveFactor;
        CurrentMaxSpeed = MaxActionSpeed * RetrieveFactor;
    } else {
        CurrentMinSpeed = CurrentMaxSpeed = 0;
    }
}

void RigMotion::StopRetrieve() {
    MoveToWobblerPullUp = false;
    CurrentMinSpeed = CurrentMaxSpeed = 0;
}

void RigMotion::StartPullOut(Vec2 pullOut) {
    CurrentTargetPosition = pullOut;
    CurrentMinSpeed = MinPullOutSpeed;
    CurrentMaxSpeed = MaxPullOutSpeed;
}

void RigMotion::HookCatch(Vec2 at, bool energy, CatchTypeEnums type, float power) {
    // The target is the rig's own place, so MoveRig finds no way to go and the catch waits,
    // whatever speeds were left over.
    StartActionPosition = CurrentTargetPosition = at;
    EnergyActive = energy;
    CurrentTypeCatch = type;
    if (type == CatchTypeEnums::Fish) {
        DefaultFishPower = CurrentFishPower = power;
        DeltaFishPower = 1;
        PressReel = false;
        ActivePowerFish = true;
    }
    MoveToAction = true;
}

void RigMotion::ReelCatch(bool press, Vec2 pullOut) {
    PressReel = press;
    if (press) {
        // The Energy factor replaces the reel factor and is not multiplied with it: the pull is
        // 1.8 or 1.2 times the fight speeds.
        const float k = EnergyActive ? EnergyFactor : ReelFactor;
        CurrentMinSpeed = MinActionSpeed * k;
        CurrentMaxSpeed = MaxActionSpeed * k;
        CurrentTargetPosition = pullOut;
        return;
    }
    // A fish swims back, the fresher the faster; a find just lies where it is. Either way the
    // catch goes back at most to where it was hooked.
    if (CurrentTypeCatch == CatchTypeEnums::Fish) {
        // A fresh fish (DeltaFishPower 1) swims at 4.2 times the fight speeds, faster than either
        // reeling factor; a tired one (0) at 0.9 times, slower than both. The value holds for the
        // whole release, since a fish tires only while the reel is held.
        const float k = SwimBackTired + SwimBackFresh * DeltaFishPower;
        CurrentMinSpeed = MinActionSpeed * k;
        CurrentMaxSpeed = MaxActionSpeed * k;
    } else {
        CurrentMinSpeed = CurrentMaxSpeed = 0;
    }
    CurrentTargetPosition = StartActionPosition;
}

bool RigMotion::MoveRig(Vec2& pos, Vec2 pullOut, float d, float dt) {
    if (Vec2::Distance(pos, pullOut) <= ArrivalDistance) return true;
    if (MoveToAction && ActivePowerFish && PressReel) {
        // Power falls by one a second of reeling, so a fish of power 25 is spent after 25 seconds;
        // it never recovers during a release.
        CurrentFishPower = std::clamp(CurrentFishPower - dt, 0.f, DefaultFishPower);
        DeltaFishPower = DefaultFishPower > 0 ? CurrentFishPower / DefaultFishPower : 0;
    }
    // Slower far out, faster near the shore.
    const float speed = CurrentMaxSpeed + (CurrentMinSpeed - CurrentMaxSpeed) * d;
    // A depth of 1 gives CurrentMinSpeed and a depth of 0 gives CurrentMaxSpeed, with a straight
    // blend between.
    const Vec2 to = CurrentTargetPosition - pos;
    const float len = to.Length();
    const float step = speed * dt;
    // A step that would reach or pass the target lands exactly on it, and a zero length is skipped
    // because it would be divided by.
    if (len > 0) pos = step >= len ? CurrentTargetPosition : pos + to * (step / len);
    // Only the pull-out point counts as arrival; a fish back at its hook-up point still returns
    // false.
    return Vec2::Distance(pos, pullOut) <= ArrivalDistance;
}

// ---- the bars ------------------------------------------------------------------------------

float StrainBars::DeltaValueMoveBar(int CurrentWeight, int INVMaxWeight) {
    // A weightless catch (a damaged record) counts as far within every limit rather than
    // dividing by zero.
    float ratio = CurrentWeight > 0 ? static_cast<float>(INVMaxWeight) / static_cast<float>(CurrentWeight) : 1.5f;
    // A limit equal to the weight gives 1 - 0.5 = 0.5, which RiseSpeed turns into 1.9 - 1.8 * 0.5
    // = 1.0 a second. At one and a half times the weight the bar rises at only 0.1.
    ratio = std::clamp(ratio, 0.5f, 1.5f);
    return ratio - 0.5f;
}

float StrainBars::RiseSpeed(int CurrentWeight, int INVMaxWeight) {
    return MaxSpeedMoveBar + (MinSpeedMoveBar - MaxSpeedMoveBar) * DeltaValueMoveBar(CurrentWeight, INVMaxWeight);
}

int StrainBars::FastestBars(float lineSpeed, float reelSpeed, float rodSpeed) {
    if (lineSpeed == reelSpeed && reelSpeed == rodSpeed) return 0;
    // The top is a copy of one of the three values, so the exact comparisons below hold. Ties set
    // several bits: line and rod together give 5.
    const float top = std::max({lineSpeed, reelSpeed, rodSpeed});
    return (lineSpeed == top ? 1 : 0) | (reelSpeed == top ? 2 : 0) | (rodSpeed == top ? 4 : 0);
}

int StrainBars::LandingWear(float defaultPercent, float currentPercent, int weight, int limit) {
    // Rounding the current condition down makes a part of a point count as a whole one: from 0.8
    // to 0.653 is 80 - 65 = 15 points.
    const int lost = std::clamp(static_cast<int>(defaultPercent * 100 - std::floor(currentPercent * 100)), 0, 100);
    if (lost >= 1) return lost;
    // The half is an integer division, so a limit of 1001 counts as 500 and a weight of 501 costs
    // a point.
    return weight > limit / 2 ? 1 : 0;
}

void StrainBars::ResetForCast(int reelCondition, int rodCondition) {
    ValueFlineBar = ValueReelBar = ValueRodBar = 0;
    DefaultPercentReel = CurrentPercentReel = static_cast<float>(reelCondition) / 100.f;
    DefaultPercentRod = CurrentPercentRod = static_cast<float>(rodCondition) / 100.f;
}

void StrainBars::SetRiseSpeeds(int weight, int lineLimit, int reelLimit, int rodLimit) {
    SpeedUpFlineBar = RiseSpeed(weight, lineLimit);
    SpeedUpReelBar = RiseSpeed(weight, reelLimit);
    SpeedUpRodBar = RiseSpeed(weight, rodLimit);
}

void StrainBars::StartEscapeClock(float fishLostTime) {
    FishLostTime = fishLostTime;
    ValueFishLost = ValueReelReleased = 0;
    PressReelAction = false;
}

void StrainBars::HoldReel(bool press) {
    PressReelAction = press;
    // Letting go does not clear the clocks; they were cleared while the reel was held and start
    // counting from there in StepBars.
    if (press) ValueFishLost = ValueReelReleased = 0;
}

FightEnd StrainBars::StepBars(float dt) {
    if (!PressReelAction) {
        ValueReelReleased += dt;
        // DownSpeedMoveBar is negative, so it is added. A full bar empties in about 0.95 seconds,
        // and the clamp makes it stop at exactly 0, which the comparison with 0 below needs.
        ValueFlineBar = Clamp01(ValueFlineBar + DownSpeedMoveBar * dt);
        ValueReelBar = Clamp01(ValueReelBar + DownSpeedMoveBar * dt);
        ValueRodBar = Clamp01(ValueRodBar + DownSpeedMoveBar * dt);
        // The escape clock runs only once the strain is all gone.
        if (ValueRodBar == 0) {
            ValueFishLost += dt;
            if (ValueFishLost > FishLostTime) return FightEnd::FishLost;
        }
        return FightEnd::Going;
    }
    ValueFlineBar = Clamp01(ValueFlineBar + SpeedUpFlineBar * dt);
    ValueReelBar = Clamp01(ValueReelBar + SpeedUpReelBar * dt);
    ValueRodBar = Clamp01(ValueRodBar + SpeedUpRodBar * dt);
    // The line has no reserve and tears on the first frame above 0.99. It is checked first, so on
    // that frame the reel and rod take no wear.
    if (ValueFlineBar > FullBar) return FightEnd::FlineTorn;
    if (ValueReelBar > FullBar) {
        // Wear lasts only while the bar is above 0.99. An item at full condition breaks after
        // about 1.65 seconds of it, since 0.99 / 0.6 = 1.65; a worn one breaks sooner.
        CurrentPercentReel = Clamp01(CurrentPercentReel - WearPerSecond * dt);
        if (CurrentPercentReel < BrokenBelow) return FightEnd::ReelBroken;
    }
    if (ValueRodBar > FullBar) {
        CurrentPercentRod = Clamp01(CurrentPercentRod - WearPerSecond * dt);
        if (CurrentPercentRod < BrokenBelow) return FightEnd::RodBroken;
    }
    return FightEnd::Going;
}

float StrainBars::TopStrain() const { return std::max({ValueFlineBar, ValueReelBar, ValueRodBar}); }

// ---- one whole fight -----------------------------------------------------------------------

void Fight::HookUp(const Start& s) {
    position = s.at;
    // Fresh objects drop all that the previous fight left behind, so the same Fight can be hooked
    // up again; the pull-out point is kept.
    rig = RigMotion{};
    rig.HookCatch(s.at, s.energy, s.find ? CatchTypeEnums::Finds : CatchTypeEnums::Fish, s.power);
    bars = StrainBars{};
    bars.ResetForCast(s.reelCondition, s.rodCondition);
    bars.SetRiseSpeeds(s.weight, s.lineLimit, s.reelLimit, s.rodLimit);
    bars.StartEscapeClock(s.fishLostTime);
    pressed_ = false;
}

void Fight::Reel(bool press) {
    // pressed_ starts false at the hook-up, so a release before the first press does nothing and
    // the fish does not start to swim back.
    if (press == pressed_) return;
    pressed_ = press;
    bars.HoldReel(press);
    rig.ReelCatch(press, pullOut);
}

FightEnd Fight::Step(float dt) {
    // Arrival ends the step before the bars move, so a catch that comes ashore in the same frame
    // as a loss is landed. The depth is read at the place before the move.
    if (rig.MoveRig(position, pullOut, FightWater::DepthFactor(position.y), dt)) return FightEnd::Landed;
    return bars.StepBars(dt);
}

}  // namespace quillmere
