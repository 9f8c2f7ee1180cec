/*
 * Plays a fight in fixed steps of 0.02 s until the catch is landed, lost or breaks something. In
 * each step HandState decides from the bars of the step before whether the reel is held, MoveRig
 * moves the catch, and only then do the bars, the wear and the escape clock advance.
 * HeldFightSeconds runs the same movement with the reel held throughout, to show what pure holding
 * would take. Chance comes only from the caller's generator, so the order of the draws is part of
 * the result.
 */
#include "Angler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace quillmere::balance {

namespace {
// Scene geometry of the fight: the shore and far lines, the pull-out point.
constexpr float kMinY = -2.4f, kMaxY = -0.3f;
// Lies below kMinY, so the last stretch of a landing is run at the full near-shore speed.
const Vec2 kPullOut{3.4f, -4.1f};
constexpr float kMinActionSpeed = 0.1f, kMaxActionSpeed = 0.425f;

Vec2 StartOfFight(int distance, float castX) {
    // 300 cm maps to the shore line and 1500 cm to the far line; 900 cm gives 0.5 and y = -1.35.
    // Nothing is clamped.
    const float frac = (distance - 300) / 1200.f;
    return {castX, kMinY + (kMaxY - kMinY) * frac};
}

// One frame of the rig's movement towards `target` at the fight speeds times `k`; true once it
// is at the pull-out point.
bool MoveRig(Vec2& pos, const Vec2& target, float k, float dt) {
    const float d = Clamp01((pos.y - kMinY) / (kMaxY - kMinY));
    // Fastest at the shore, slowest far out: with k = 1.2 it falls from 0.51 to 0.12.
    const float speed = kMaxActionSpeed * k + (kMinActionSpeed * k - kMaxActionSpeed * k) * d;
    const Vec2 to = target - pos;
    const float len = to.Length();
    // A step that would overshoot ends on the target, and a zero length is never divided by.
    if (len > 0) pos = speed * dt >= len ? target : pos + to * (speed * dt / len);
    // Measured to the pull-out point whatever the target, so drifting back to the start doesn't
    // count as landing.
    return Vec2::Distance(pos, kPullOut) <= 0.001f;
}

constexpr float kHeldK = 1.2f;  // the fight speeds while the reel is held, without Energy

// The hand: whether the reel is held this frame.
class HandState {
public:
    // Keeps references, so the hand and the generator must outlive this object. Only the careless
    // hand draws for its first press; every hand draws a phase.
    HandState(const Hand& h, std::mt19937& rng) : h_(h), rng_(rng) {
        press_ = h.policy == Policy::Holder || h.policy == Policy::Careful || h.policy == Policy::Current ||
                 Draw(0, 1) < 0.7f;
        phase_ = Draw(0.3f, 3.f);
    }
    // Call once per frame, since it advances the timers.
    bool Decide(float top, float dt) {
        switch (h_.policy) {
            case Policy::Holder: return true;
            case Policy::Current:
                // The delay restarts whenever the bar drops below the mark. Taking up again has no
                // delay and uses a fixed 0.3, not takeUp.
                late_ = press_ && top >= h_.greed ? late_ + dt : 0;
                if (press_ && late_ >= h_.reaction) press_ = false;
                else if (!press_ && top < 0.3f) press_ = true;
                return press_;
            case Policy::Careful: {
                // True while the present state suits the bars. Between the two marks either state
                // does, which stops the hand from flickering.
                const bool want = press_ ? top < h_.letGo : top < h_.takeUp;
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

private:
    float Draw(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    const Hand& h_;
    std::mt19937& rng_;
    bool press_ = true;
    float late_ = 0, phase_ = 0;
};
}  // namespace

const char* PolicyName(Policy p) {
    switch (p) {
        case Policy::Current: return "current";
        case Policy::Holder: return "holder";
        case Policy::Careful: return "careful";
        case Policy::Careless: return "careless";
    }
    return "?";
}

// Leaves out untouched for an unknown name. A new policy must be added to this list as well as to
// PolicyName.
bool PolicyFromName(const std::string& name, Policy& out) {
    for (Policy p : {Policy::Current, Policy::Holder, Policy::Careful, Policy::Careless})
        if (name == PolicyName(p)) {
            out = p;
            return true;
        }
    return false;
}

float RiseSpeed(int weight, int limit, float floorSpeed) {
    // Exact equality works because the default is this very constant; then the game's own rule is
    // used unchanged.
    if (floorSpeed == CatchRules::MinSpeedMoveBar) return CatchRules::RiseSpeed(weight, limit);
    return CatchRules::MaxSpeedMoveBar +
           (floorSpeed - CatchRules::MaxSpeedMoveBar) * CatchRules::DeltaValueMoveBar(weight, limit);
}

float HeldFightSeconds(int distance, float castX) {
    const float dt = 0.02f;
    Vec2 pos = StartOfFight(distance, castX);
    float seconds = 0;
    // 45000 steps, or 900 s, bound the loop.
    for (int step = 0; step < 50 * 900; ++step) {
        seconds += dt;
        if (MoveRig(pos, kPullOut, kHeldK, dt)) break;
    }
    return seconds;
}

FightResult PlayFight(const FightSetup& s, const Hand& hand, std::mt19937& rng) {
    const float dt = 0.02f;
    const float up[3] = {RiseSpeed(s.weight, s.lineLimit, s.floorSpeed), RiseSpeed(s.weight, s.reelLimit, s.floorSpeed),
                         RiseSpeed(s.weight, s.rodLimit, s.floorSpeed)};
    FightResult r;
    r.barsApart = !(up[0] == up[1] && up[1] == up[2]);
    r.heldSeconds = HeldFightSeconds(s.distance, s.castX);
    r.landableHeld = r.heldSeconds < 0.99f / s.floorSpeed;
    float bar[3] = {0, 0, 0}, condReel = 1, condRod = 1;
    // Drawn before HandState makes its draws; swapping them changes every fight for a given seed.
    const float fishLostTime = std::uniform_real_distribution<float>(5, 15)(rng);
    float lostClock = 0;
    const Vec2 start = StartOfFight(s.distance, s.castX);
    Vec2 pos = start;
    float fishPower = s.power, deltaPower = 1;
    HandState hand_(hand, rng);
    bool pressedBefore = false;
    for (int step = 0; step < 50 * 900; ++step) {
        r.seconds += dt;
        const float top = std::max({bar[0], bar[1], bar[2]});
        const bool press = hand_.Decide(top, dt);
        // Only a fresh press resets the escape clock.
        if (press && !pressedBefore) lostClock = 0;
        pressedBefore = press;
        // The rig.
        float k;
        Vec2 target;
        if (press) {
            k = kHeldK;
            target = kPullOut;
            if (!s.find) {
                fishPower = std::clamp(fishPower - dt, 0.f, s.power);
                // Tiredness builds only while reeling; zero power counts as tired out from the
                // first held frame.
                deltaPower = s.power > 0 ? fishPower / s.power : 0;
            }
        } else {
            // A find stays put. A fish runs back at 4.2 when fresh, 2.55 at half power and 0.9
            // when spent.
            k = s.find ? 0.f : 0.9f + 3.3f * deltaPower;
            target = start;
        }
        // Checked before the bars, so landing wins over a break in the same frame.
        if (MoveRig(pos, target, k, dt)) {
            r.outcome = Outcome::Landed;
            return r;
        }
        // The bars, in the game's order.
        const float change = press ? 0.f : CatchRules::DownSpeedMoveBar * dt;
        // The clamp brings a falling bar to exactly 0, which the escape test below compares with.
        for (int i = 0; i < 3; ++i) bar[i] = Clamp01(bar[i] + (press ? up[i] * dt : change));
        r.topStrain = std::max({r.topStrain, bar[0], bar[1], bar[2]});
        if (press) {
            if (bar[0] > 0.99f) return r.outcome = Outcome::FlineTorn, r;
            // Wear counts only while the bar is full and is never restored: 0.99 / 0.6 gives about
            // 1.65 s in total, over several presses if need be. The line has no such grace.
            if (bar[1] > 0.99f && (condReel = Clamp01(condReel - 0.6f * dt)) < 0.01f)
                return r.outcome = Outcome::ReelBroken, r;
            if (bar[2] > 0.99f && (condRod = Clamp01(condRod - 0.6f * dt)) < 0.01f)
                return r.outcome = Outcome::RodBroken, r;
        } else if (bar[2] == 0 && (lostClock += dt) > fishLostTime) {
            r.outcome = Outcome::FishLost;
            return r;
        }
    }
    // A fight still undecided after 900 s counts as an escape.
    r.outcome = Outcome::FishLost;
    return r;
}

}  // namespace quillmere::balance
