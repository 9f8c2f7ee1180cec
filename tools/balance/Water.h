#pragma once
// One water played many times by one model angler: the casts, bites, fights and what they
// earned, and the store tackle a sensible buyer brings to a water.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Angler.h"
#include "catalog/CatalogEnums.h"
#include "catalog/CatalogRecords.h"

namespace quillmere::balance {

struct Tackle {
    std::string bait, hook, flt, line, reel, rod;
};

// The store tackle of a water: the cheapest line, reel and rod on sale at its level that hold
// its heaviest ordinary species, and the species a buyer can put a bait or wobbler to.
struct StoreKit {
    std::string line, reel, rod;
    int lineLimit = 0, reelLimit = 0, rodLimit = 0;
    int heaviest = 0;
    std::vector<FishEnums> biteable;
};
StoreKit ChooseStoreKit(const Catalog& cat, const LocationData& water);

struct SpeciesTally {
    int hooked = 0, landed = 0;
};

struct WaterTotals {
    int casts = 0, empty = 0, bites = 0, missed = 0, hooked = 0, fish = 0, finds = 0, monsters = 0;
    int barsApart = 0;
    int landableHooked = 0, landableLanded = 0, landableApart = 0;  // fights a held reel can land at the floor speed
    int losses[6] = {};                                             // by FightEnd
    double seconds = 0;
    long long coins = 0, exp = 0;
    std::vector<float> fightSeconds;
    std::map<FishEnums, SpeciesTally> species;
    double LandedPer100() const { return hooked ? 100.0 * (fish + finds) / hooked : 0; }
    double LandableLandedPer100() const { return landableHooked ? 100.0 * landableLanded / landableHooked : 0; }
    double LossPer100(FightEnd o) const { return hooked ? 100.0 * losses[static_cast<int>(o)] / hooked : 0; }
    float FightQuantile(double q) const;
};

struct WaterPlan {
    std::string location;
    Hand hand;
    float strike = 0.8f;
    float castX = 1.f;
    float floorSpeed = StrainBars::MinSpeedMoveBar;  // a what-if: the slowest bar rise speed
    int casts = 0;                                   // a fixed number of casts, or
    int fights = 0;                                  // casts until this many catches are hooked
    const Tackle* tackle = nullptr;                  // the starter or given tackle, or
    const StoreKit* kit = nullptr;                   // the store tackle of the water
};

// Plays a water; the catalog must be installed. `rng` drives the fights and the hand, the
// platform's random source the bites and catches, as in the game.
WaterTotals PlayWater(const WaterPlan& plan, std::mt19937& rng);

}  // namespace quillmere::balance
