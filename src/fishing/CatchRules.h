#pragma once
// What can bite, what does bite, how heavy it is, how long the wait lasts, and what a landed
// fish is worth in stars and experience. Pure rules over the catalog and the profile, so the
// fishing scene, the tests and the balance simulator all play by the same code.
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"

namespace quillmere {

// The additions in force at a moment of the attempt.
struct ActiveAdditions {
    bool energy = false, blood = false, horseShoe = false, lure = false;
};

// What the fish window is given after a landing, in the order it takes them.
struct LandingResult {
    FishEnums fish = FishEnums::Ukleyka;
    bool newFish = false, newRecord = false;
    int weight = 0, exp = 0, vipBonus = 0, trophyBonus = 0, totalExp = 0;
    bool vipActive = false;
    int stars = 1;
    std::string tackleName;
};

class CatchRules {
public:
    // Location pools, built once per scene.
    int FishSaturation = 0;
    int GarbageSaturation = 0;
    std::vector<FishEnums> AllFishInLocation, FishInLocation, MonsterInLocation, PredatoryInLocation;
    std::vector<GarbageEnums> AllFindsInLocation, FindsInLocation, RarFindsInLocation;
    std::vector<FishEnums> PossibleFish;

    // The chosen catch.
    CatchTypeEnums CurrentTypeCatch = CatchTypeEnums::Fish;
    FishEnums IDFishCatch = FishEnums::Ukleyka;
    GarbageEnums IDFindCatch = GarbageEnums::Shoe;
    int WeightCatch = 0;
    bool FishMonster = false;
    bool RarFind = false;
    float WaitingFishTime = 0;

    void BuildPools(const std::string& locationId);
    std::vector<FishEnums> GetFishInCastingZone(int castDistance) const;
    std::vector<FishEnums> GetFishInCurrentZone(int distance, float depth) const;
    void SetPossibleFishFloat(int castDistance, const std::string& baitId, const std::string& hookId);
    void SetPossibleFishWobler(int distance, float depth, const std::string& wobblerId);
    // Chooses into the catch fields; the tackle range is the hook's (float) or the wobbler's.
    void SetCatch(FishingGameType rig, const ActiveAdditions& add, int tackleMin, int tackleMax);
    void SetFloatWaitingTime(bool atfirst, bool lure, bool albumEmpty);
    void SetWobblerWaitingTime(bool lure);

    // The landing of a fish: stars, experience with the VIP and trophy bonuses, the album entry
    // (written here) and the counter of trophies. `tackleId` is the bait or wobbler identifier
    // taken before the bait is used up.
    LandingResult LandFish(FishingGameType rig, const std::string& tackleId, const std::string& locationId,
                           bool vipActive) const;
};

}  // namespace quillmere
