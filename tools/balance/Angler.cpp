/*
 * Plays single fights of the game with a scripted hand on the reel and reports how each went.
 * PlayFight hooks a fish up, sets the bars' rise speeds, then loops in steps of 0.02 s: HandState
 * turns the highest bar into held or released, and the fight moves on with that. The fight's
 * random draws come from the caller's generator in a fixed order, the loss time first if it is not
 * given and then the hand's, so adding or moving a draw changes the results for a seed.
 */
#include "Angler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace quillmere::balance {

const char* PolicyName(Policy p) {
    switch (p) {
        case Policy::Current: return "current";
        case Policy::Holder: return "holder";
        case Policy::Careful: return "careful";
        case Policy::Careless: return "careless";
    }
    return "?";
}

// Matches against PolicyName, so the spellings live in one place. A new policy has to join both
// that switch and this list. On an unknown name `out` keeps its value.
bool PolicyFromName(const std::string& name, Policy& out) {
    for (Policy p : {Policy::Current, Policy::Holder, Policy::Careful, Policy::Careless})
        if (name == PolicyName(p)) {
            out = p;
            return true;
        }
    return false;
}

float RiseSpeed(int weight, int limit, float floorSpeed) {
    if (floorSpeed == StrainBars::MinSpeedMoveBar) return StrainBars::RiseSpeed(weight, limit);
    // A straight line between the two speeds: a delta of 0 gives the fastest, 1 gives floorSpeed,
    // and 0.5 the middle of the two.
    return StrainBars::MaxSpeedMoveBar +
           (floorSpeed - StrainBars::MaxSpeedMoveBar) * StrainBars::DeltaValueMoveBar(weight, limit);
}

float HeldFightSeconds(int distance, float castX) {
    constexpr float dt = 0.02f;
    Fight fight;
    Fight::Start start;
    start.at = FightWater::CastPoint(distance, castX);
    start.weight = 1;  // the bars play no part: only the way to the shore is timed
    start.lineLimit = start.reelLimit = start.rodLimit = 1000000;
    fight.HookUp(start);
    fight.Reel(true);
    float seconds = 0;
    // Moves just the rig, without stepping the bars. The cap of 45000 steps of 0.02 s ends the
    // wait after about 900 seconds if the shore is not reached.
    for (int step = 0; step < 50 * 900; ++step) {
        seconds += dt;
        if (fight.rig.MoveRig(fight.position, fight.pullOut, FightWater::DepthFactor(fight.position.y), dt)) break;
    }
    return seconds;
}

HandState::HandState(const Hand& h, std::mt19937& rng) : h_(h), rng_(rng) {
    // The `||` stops early for the other policies, so just the careless hand spends a draw here;
    // it starts pressed about seven times in ten. The draw for phase_ below is made for every
    // policy.
    press_ =
        h.policy == Policy::Holder || h.policy == Policy::Careful || h.policy == Policy::Current || Draw(0, 1) < 0.7f;
    phase_ = Draw(0.3f, 3.f);
}

bool HandState::Decide(float top, float dt) {
    switch (h_.policy) {
        case Policy::Holder: return true;
        case Policy::Current:
            // late_ measures how long the bar has stayed at or above the greed mark, and one step
            // below it starts the count again. With a reaction of 0.2 s and steps of 0.02 s he
            // lets go after about ten steps. Taking up again has no such delay.
            late_ = press_ && top >= h_.greed ? late_ + dt : 0;
            if (press_ && late_ >= h_.reaction) press_ = false;
            else if (!press_ && top < 0.3f) press_ = true;
            return press_;
        case Policy::Careful: {
            // Keeps what it is doing while the bars allow it: holding below the let-go mark,
            // resting until every bar is below the take-up mark.
            const bool want = press_ ? top < h_.letGo : top >= h_.takeUp;
            // `want` means "keep doing this", so late_ grows only while the bars call for a
            // change. Holding at 0.75 with letGo at 0.7, he lets go once the reaction time has
            // run, then rests until the top bar is under takeUp. The gap between the marks keeps
            // him from flickering.
            late_ = want ? 0 : late_ + dt;
            if (late_ >= h_.reaction) {
                press_ = !press_;
                late_ = 0;
            }
            return press_;
        }
        case Policy::Careless:
            phase_ -= dt;
            if (phase_ <= 0) {
                press_ = !press_;
                phase_ = press_ ? Draw(0.3f, 3.f) : Draw(0.2f, 1.5f);
            }
            return press_;
    }
    return press_;
}

float HandState::Draw(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

Fight::Start FightStartOf(const FightSetup& s) {
    Fight::Start start;
    start.at = FightWater::CastPoint(s.distance, s.castX);
    start.weight = s.weight;
    start.find = s.find;
    start.power = s.power;
    start.energy = s.energy;
    start.lineLimit = s.lineLimit;
    start.reelLimit = s.reelLimit;
    start.rodLimit = s.rodLimit;
    start.reelCondition = s.reelCondition;
    start.rodCondition = s.rodCondition;
    start.fishLostTime = s.fishLostTime;
    return start;
}

FightResult PlayFight(const FightSetup& s, const Hand& hand, std::mt19937& rng) {
    constexpr float dt = 0.02f;
    FightResult r;
    r.heldSeconds = HeldFightSeconds(s.distance, s.castX);
    // The right side is the time a bar rising at floorSpeed needs to reach 0.99; a floor of 0.05
    // would give 19.8 seconds.
    r.landableHeld = r.heldSeconds < 0.99f / s.floorSpeed;
    FightSetup drawn = s;
    if (drawn.fishLostTime <= 0)
        drawn.fishLostTime =
            std::uniform_real_distribution<float>(StrainBars::MinFishLostTime, StrainBars::MaxFishLostTime)(rng);
    Fight fight;
    fight.HookUp(FightStartOf(drawn));
    // The what-if floor acts on the simulator's fights only.
    StrainBars& bars = fight.bars;
    // Set after HookUp, which was given the limits, so that these speeds are the ones the steps
    // run on.
    bars.SpeedUpFlineBar = RiseSpeed(s.weight, s.lineLimit, s.floorSpeed);
    bars.SpeedUpReelBar = RiseSpeed(s.weight, s.reelLimit, s.floorSpeed);
    bars.SpeedUpRodBar = RiseSpeed(s.weight, s.rodLimit, s.floorSpeed);
    r.barsApart = !(bars.SpeedUpFlineBar == bars.SpeedUpReelBar && bars.SpeedUpReelBar == bars.SpeedUpRodBar);
    HandState hand_(hand, rng);
    for (int step = 0; step < 50 * 900; ++step) {
        r.seconds += dt;
        // The hand sees the strain left by the previous step. The top strain is then taken before
        // the end is checked, so the step that ends the fight counts too.
        fight.Reel(hand_.Decide(bars.TopStrain(), dt));
        const FightEnd end = fight.Step(dt);
        r.topStrain = std::max(r.topStrain, bars.TopStrain());
        if (end != FightEnd::Going) {
            r.outcome = end;
            r.reelLeft = bars.CurrentPercentReel;
            r.rodLeft = bars.CurrentPercentRod;
            return r;
        }
    }
    // A fight still going after 900 seconds counts as a lost fish.
    r.outcome = FightEnd::FishLost;
    return r;
}

}  // namespace quillmere::balance
