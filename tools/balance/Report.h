#pragma once
// The simulator's runs and its table: every water with every hand, one row each, and the
// fight targets tested water by water.
#include <string>
#include <vector>

#include "Water.h"

namespace quillmere::balance {

struct RunSetup {
    unsigned seed = 7;
    int casts = 2000, fights = 0;
    float strike = 0.8f, castX = 1.f;
    Hand hand;
    bool store = false, check = false;
    std::vector<Policy> policies;
    std::vector<std::string> waived;  // targets reported but not held against the catalog
    // What-ifs of candidate rule changes, played by the simulator only, never by the game:
    float floorSpeed = StrainBars::MinSpeedMoveBar;  // the slowest bar rise speed
    bool judgeLandable = false;                      // the holder's target over the fights a held reel can land
    float weakReel = 0;  // the store set's reel at this share of the heaviest fish (0: the store's)
};

// Plays and prints; returns the exit status (1 when --check finds a target missed).
int RunAll(const RunSetup& run, const std::vector<std::string>& locations, const std::vector<int>& levels,
           const std::vector<StoreKit>& kits, const Tackle& tackle);

}  // namespace quillmere::balance
