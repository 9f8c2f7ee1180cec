#pragma once
// The model anglers of the balance simulator: hands that decide each frame whether the reel is
// held, playing the game's own fight (fishing/FightRules) and its statistics.
#include <random>
#include <string>

#include "fishing/FightRules.h"

namespace quillmere::balance {

enum class Policy {
    Current,   // holds until a bar reaches the greed mark, lets go a reaction later, takes up below 0.3
    Holder,    // holds the reel from hook-up to landing
    Careful,   // lets go above one mark and takes up below another, a reaction later each time
    Careless,  // presses and lets go at random, blind to the bars
};

const char* PolicyName(Policy p);
bool PolicyFromName(const std::string& name, Policy& out);

struct Hand {
    Policy policy = Policy::Current;
    float greed = 0.9f;     // the current angler lets go from this bar
    float letGo = 0.7f;     // the careful hand lets go above this bar
    float takeUp = 0.3f;    // and takes up again once every bar is below this one
    float reaction = 0.2f;  // seconds between seeing and doing
};

// The hand of a policy through one fight: whether the reel is held this frame, seen from the
// highest bar. It draws from `rng` (the careless hand's whims), so one seed plays one hand.
class HandState {
public:
    HandState(const Hand& h, std::mt19937& rng);
    bool Decide(float top, float dt);

private:
    float Draw(float a, float b);
    const Hand& h_;
    std::mt19937& rng_;
    bool press_ = true;
    float late_ = 0, phase_ = 0;
};

struct FightSetup {
    int weight = 0;
    bool find = false;
    float power = 0;     // seconds of reeling that tire the fish
    int distance = 300;  // centimetres from the shore
    float castX = 1.f;   // where along the water the rig lies (the casting zone's x)
    int lineLimit = 0, reelLimit = 0, rodLimit = 0;
    // A what-if: the slowest rise speed of a bar (the game's is StrainBars::MinSpeedMoveBar);
    // the speed still runs from the fastest at half the weight to this one at one and a half.
    float floorSpeed = StrainBars::MinSpeedMoveBar;
    bool energy = false;                          // the Energy addition was running at the hook-up
    int reelCondition = 100, rodCondition = 100;  // per cent, at the cast
    // Seconds the catch may be left unreeled; 0 draws it from the game's range with the rng.
    float fishLostTime = 0;
};

struct FightResult {
    FightEnd outcome = FightEnd::FishLost;
    float seconds = 0;
    float topStrain = 0;     // the highest bar reached
    bool barsApart = false;  // the three bars do not all rise at the same speed
    float heldSeconds = 0;   // how long the fight lasts for a hand that holds from hook-up
    // A held reel could land it if every bar rose at the floor speed: held for less than the
    // time the floor speed takes to fill a bar.
    bool landableHeld = false;
    float reelLeft = 1, rodLeft = 1;  // the reel's and rod's condition at the end, 0..1
};

// A bar's rise speed for a catch of `weight` against an item's `limit` with the slowest speed
// `floorSpeed`; the game's own rule at the game's floor.
float RiseSpeed(int weight, int limit, float floorSpeed);

// Seconds a hand holding from hook-up takes to bring the rig from `distance` (centimetres) at
// the casting zone's x to the pull-out point.
float HeldFightSeconds(int distance, float castX);

// The game's fight for a setup: the rig at its cast point, the bars' speeds from the limits.
Fight::Start FightStartOf(const FightSetup& s);

// One fight at 50 frames a second, stepped by the game's own rules (`Fight`).
FightResult PlayFight(const FightSetup& s, const Hand& hand, std::mt19937& rng);

}  // namespace quillmere::balance
