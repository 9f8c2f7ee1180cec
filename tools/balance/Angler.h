#pragma once
// The model anglers of the balance simulator and the fight they play: the game's per-frame
// strain bars, reel wear, escape clock and rig movement, with a hand that decides each frame
// whether the reel is held.
#include <random>
#include <string>

#include "fishing/CatchRules.h"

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

enum class Outcome { Landed, FlineTorn, ReelBroken, RodBroken, FishLost };

struct FightSetup {
    int weight = 0;
    bool find = false;
    float power = 0;     // seconds of reeling that tire the fish
    int distance = 300;  // centimetres from the shore
    float castX = 1.f;   // where along the water the rig lies (the casting zone's x)
    int lineLimit = 0, reelLimit = 0, rodLimit = 0;
    // A what-if: the slowest rise speed of a bar (the game's is CatchRules::MinSpeedMoveBar);
    // the speed still runs from the fastest at half the weight to this one at one and a half.
    float floorSpeed = CatchRules::MinSpeedMoveBar;
};

struct FightResult {
    Outcome outcome = Outcome::FishLost;
    float seconds = 0;
    float topStrain = 0;     // the highest bar reached
    bool barsApart = false;  // the three bars do not all rise at the same speed
    float heldSeconds = 0;   // how long the fight lasts for a hand that holds from hook-up
    // A held reel could land it if every bar rose at the floor speed: held for less than the
    // time the floor speed takes to fill a bar.
    bool landableHeld = false;
};

// A bar's rise speed for a catch of `weight` against an item's `limit` with the slowest speed
// `floorSpeed`; the game's own rule at the game's floor.
float RiseSpeed(int weight, int limit, float floorSpeed);

// Seconds a hand holding from hook-up takes to bring the rig from `distance` (centimetres) at
// the casting zone's x to the pull-out point.
float HeldFightSeconds(int distance, float castX);

// One fight at 50 frames a second, in the game's order: the rig moves, then the bars.
FightResult PlayFight(const FightSetup& s, const Hand& hand, std::mt19937& rng);

}  // namespace quillmere::balance
