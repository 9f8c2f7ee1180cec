/*
 * Narrows a list of species step by step, looking up each one's limits in StaticCatalog. For the
 * float rig the steps chain as OrdinaryFish, FishAtDistance, PossibleFishFloat; for the wobbler
 * rig as OrdinaryPredators, FishInZone, PossibleFishWobbler. A later step does not repeat the
 * tests of an earlier one, so skipping a step lets unsuitable species through. Results keep the
 * order and any duplicates of the input.
 */
#include "catalog/CatchFilter.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"

namespace quillmere {

bool CatchFilter::InDistanceWindow(FishEnums fish, int distance) {
    return WindowHolds(StaticCatalog::GetMinDistanceFish(fish), StaticCatalog::GetMaxDistanceFish(fish), distance);
}

bool CatchFilter::InDepthWindow(FishEnums fish, float depth) {
    return StaticCatalog::GetBottomDepthFish(fish) <= depth && depth <= StaticCatalog::GetUpperDepthFish(fish);
}

bool CatchFilter::WeightRangeOverlaps(FishEnums fish, int tackleMin, int tackleMax) {
    // A fish of 100..500 against tackle of 500..900 fails, since 500 < 500 is false; against
    // 499..900 it passes.
    return RangesOverlap(StaticCatalog::GetMinWeightFish(fish), StaticCatalog::GetMaxWeightFish(fish), tackleMin,
                         tackleMax);
}

std::vector<FishEnums> CatchFilter::OrdinaryFish(const std::vector<FishEnums>& all) {
    std::vector<FishEnums> out;
    for (FishEnums f : all)
        if (!StaticCatalog::GetFishMonster(f)) out.push_back(f);
    return out;
}

std::vector<FishEnums> CatchFilter::OrdinaryPredators(const std::vector<FishEnums>& all) {
    std::vector<FishEnums> out;
    // Starting from OrdinaryFish keeps out monsters that are also predators.
    for (FishEnums f : OrdinaryFish(all))
        if (StaticCatalog::GetPredatoryFish(f)) out.push_back(f);
    return out;
}

std::vector<FishEnums> CatchFilter::FishAtDistance(const std::vector<FishEnums>& fishInLocation, int distance) {
    std::vector<FishEnums> out;
    for (FishEnums f : fishInLocation)
        if (InDistanceWindow(f, distance)) out.push_back(f);
    return out;
}

std::vector<FishEnums> CatchFilter::FishInZone(const std::vector<FishEnums>& predatoryInLocation, int distance,
                                               float depth) {
    std::vector<FishEnums> out;
    for (FishEnums f : predatoryInLocation)
        if (InDistanceWindow(f, distance) && InDepthWindow(f, depth)) out.push_back(f);
    return out;
}

std::vector<FishEnums> CatchFilter::PossibleFishFloat(const std::vector<FishEnums>& fishAtDistance,
                                                      const std::vector<FishEnums>& baitPossibleFish, int hookMin,
                                                      int hookMax) {
    std::vector<FishEnums> out;
    for (FishEnums f : fishAtDistance) {
        // An empty bait list therefore admits no species at all.
        const bool takesBait = std::find(baitPossibleFish.begin(), baitPossibleFish.end(), f) != baitPossibleFish.end();
        if (takesBait && WeightRangeOverlaps(f, hookMin, hookMax)) out.push_back(f);
    }
    return out;
}

std::vector<FishEnums> CatchFilter::PossibleFishWobbler(const std::vector<FishEnums>& fishInZone, int wobblerMin,
                                                        int wobblerMax) {
    std::vector<FishEnums> out;
    for (FishEnums f : fishInZone)
        if (WeightRangeOverlaps(f, wobblerMin, wobblerMax)) out.push_back(f);
    return out;
}

}  // namespace quillmere
