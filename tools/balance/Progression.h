#pragma once
// The first hours of a new player, played by a careful model angler over the game's own rules:
// the profile, the store, the market, the tasks, the collections and the wheel of `state/` and
// `tasks/`, the bites and catches of `fishing/CatchRules` and the fight of `fishing/FightRules`.
// The player plays one session a day; he fishes the best water open to him, keeps everything,
// sells when the cage is full (and before he buys, and when a session ends), buys the cheapest
// line, reel and rod that hold the water's fish as soon as he can, keeps his bait, hooks and
// floats stocked, repairs a worn reel or rod, travels when a new water opens, and hands in his
// tasks and collections.
#include <array>
#include <string>
#include <vector>

#include "Angler.h"

namespace quillmere::balance {

// Where the silver came from. Gold is counted at the exchange's rate (1 gold = 1000 silver).
enum class Source { Fish, Finds, Tasks, Wheel, Collections, Count };
constexpr int kSources = static_cast<int>(Source::Count);
const char* SourceName(Source s);

struct Earnings {
    std::array<double, kSources> by{};
    double Total() const;
    double Share(Source s) const;  // 0..1; 0 when nothing was earned
    double& operator[](Source s) { return by[static_cast<int>(s)]; }
    double operator[](Source s) const { return by[static_cast<int>(s)]; }
};

struct TimelineRow {
    int minute = 0;
    int level = 1;
    long long silver = 0, gold = 0;
    std::string water, line, reel, rod;
    Earnings earned;  // since the start
};

// A water opened by a level: when, what its line, reel and rod cost beyond what the player
// owned then, and when he could first pay for them (spendable silver, gold and unsold catch).
struct WaterOpening {
    std::string water;
    int level = 0;
    double openedMinute = 0;
    long long kitCost = 0;
    double affordableMinute = -1;  // -1: not within the run
    double Delay() const { return affordableMinute < 0 ? -1 : affordableMinute - openedMinute; }
};

struct SessionTasks {
    int startLevel = 1;
    int tasks = 0;            // daily tasks of that day
    int finished = 0;         // finished within the session
    double firstMinute = -1;  // minutes into the session of the first finished task; -1 none
};

struct WheelSpin {
    double minute = 0;
    int level = 1;
    double expected = 0;          // the mean prize of the twelve sectors, in silver
    double largest = 0;           // the largest coin prize of the showing
    double won = 0;               // what this spin paid, in silver
    double fishPer15Minutes = 0;  // the player's fish income over the last hour, per 15 minutes
};

struct ProgressionRun {
    unsigned seed = 0;
    std::vector<TimelineRow> rows;  // every `rowEvery` minutes, and at the end
    Earnings firstHour;
    std::string firstPurchase;  // the first line, reel or rod bought
    long long firstPurchasePrice = 0;
    double firstPurchaseAffordable = -1;  // minute its price was first within reach
    std::vector<WaterOpening> waters;
    std::vector<SessionTasks> sessions;
    std::vector<WheelSpin> spins;
    int casts = 0, landed = 0, lost = 0;
    // Minutes played and fish kept (silver) at each level, index = level.
    std::vector<double> levelMinutes, levelFish;
};

struct ProgressionPlan {
    int minutes = 180;
    int sessionMinutes = 20;
    int rowEvery = 10;
    unsigned seed = 7;
    Hand hand;  // the careful hand's marks
    float strike = 0.8f;
};

// Plays one new profile for `plan.minutes` of play; the catalog must be installed. Leaves the
// profile and the task state as the run ended them.
ProgressionRun PlayProgression(const ProgressionPlan& plan);

}  // namespace quillmere::balance
