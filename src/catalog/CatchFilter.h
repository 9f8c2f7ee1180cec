#pragma once
// Which species may take a rig at a given place. The fishing scene and the content report both
// decide bites here, so the designer's sheet shows exactly what the game does: distance windows
// inclusive at both ends, the bait's species list for the float rig, predators within the depth
// band for the wobbler rig, and a strict overlap of the fish's weight range with the hook's or
// wobbler's. Monsters and finds never pass these filters; they come by chance.
// All species values are read through StaticCatalog (distances clamped to the cast range).
#include <vector>

#include "catalog/CatalogEnums.h"

namespace quillmere {

class CatchFilter {
public:
    // The two comparisons every filter is made of, on plain values.
    static bool WindowHolds(int low, int high, int value) { return low <= value && value <= high; }
    static bool RangesOverlap(int fishMin, int fishMax, int tackleMin, int tackleMax) {
        return fishMin < tackleMax && tackleMin < fishMax;
    }

    static bool InDistanceWindow(FishEnums fish, int distance);
    static bool InDepthWindow(FishEnums fish, float depth);
    // Strict: a hook whose maximum equals the fish's minimum does not take it.
    static bool WeightRangeOverlaps(FishEnums fish, int tackleMin, int tackleMax);

    // The ordinary (non-monster) species of a location's list, in order.
    static std::vector<FishEnums> OrdinaryFish(const std::vector<FishEnums>& allFishInLocation);
    // Ordinary predators, in order.
    static std::vector<FishEnums> OrdinaryPredators(const std::vector<FishEnums>& allFishInLocation);

    // Species of `fishInLocation` whose distance window holds `distance`, in order.
    static std::vector<FishEnums> FishAtDistance(const std::vector<FishEnums>& fishInLocation, int distance);
    // Predators of `predatoryInLocation` at that distance and depth, in order.
    static std::vector<FishEnums> FishInZone(const std::vector<FishEnums>& predatoryInLocation, int distance,
                                             float depth);

    // The float rig: species at the cast distance that the bait lists and the hook's weight
    // range admits.
    static std::vector<FishEnums> PossibleFishFloat(const std::vector<FishEnums>& fishAtDistance,
                                                    const std::vector<FishEnums>& baitPossibleFish, int hookMin,
                                                    int hookMax);
    // The wobbler rig: predators in the zone that the wobbler's weight range admits.
    static std::vector<FishEnums> PossibleFishWobbler(const std::vector<FishEnums>& fishInZone, int wobblerMin,
                                                      int wobblerMax);
};

}  // namespace quillmere
