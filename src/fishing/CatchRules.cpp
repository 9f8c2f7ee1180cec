/*
 * Turns a location's catalog data into pools of fish and finds, draws one catch from them and
 * settles what a landed fish earns. BuildPools must run first; one of the SetPossibleFish methods
 * then narrows the pools to PossibleFish for the tackle and distance. SetCatch draws from these
 * pools into the catch fields, and LandFish reads those fields, so each step relies on what the
 * one before it left in the object. The waiting times depend on FishSaturation from the same
 * pools.
 */
#include "fishing/CatchRules.h"

#include <algorithm>

#include "catalog/CatchFilter.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
// 0..100 with both ends: the "chance in 101" draws.
int Draw101() { return Platform::GetRandom().RangeInt(0, 101); }
// The upper bound of RangeInt is exclusive, so the size itself is never drawn. The list must not
// be empty; callers check that first.
int DrawIndex(size_t size) { return Platform::GetRandom().RangeInt(0, static_cast<int>(size)); }
// Both ends can be drawn, hence high + 1. Swapped bounds are put in order: a fish of at least 500
// on tackle for at most 400 gives low 500 and high 400, and the draw is from 400 to 500.
int DrawWeight(int low, int high) {
    if (high < low) std::swap(low, high);
    return Platform::GetRandom().RangeInt(low, high + 1);
}
}  // namespace

// Clears the derived lists before refilling them, so a second call does not mix two locations.
// PossibleFish is emptied too and has to be set again afterwards.
void CatchRules::BuildPools(const std::string& locationId) {
    FishSaturation = StaticCatalog::GetFishSaturation(locationId);
    GarbageSaturation = StaticCatalog::GetGarbageSaturation(locationId);
    AllFishInLocation = StaticCatalog::GetFishInLocation(locationId);
    AllFindsInLocation = StaticCatalog::GetGarbageInLocation(locationId);
    FishInLocation.clear();
    MonsterInLocation.clear();
    PredatoryInLocation.clear();
    FindsInLocation.clear();
    RarFindsInLocation.clear();
    PossibleFish.clear();
    for (FishEnums f : AllFishInLocation)
        (StaticCatalog::GetFishMonster(f) ? MonsterInLocation : FishInLocation).push_back(f);
    for (GarbageEnums g : AllFindsInLocation)
        (StaticCatalog::GetFindRar(g) ? RarFindsInLocation : FindsInLocation).push_back(g);
    // Runs after the split above because it filters FishInLocation: a predatory monster therefore
    // stays out of the wobbler's pool and can be caught only through the monster draw.
    for (FishEnums f : FishInLocation)
        if (StaticCatalog::GetPredatoryFish(f)) PredatoryInLocation.push_back(f);
}

std::vector<FishEnums> CatchRules::GetFishInCastingZone(int castDistance) const {
    return CatchFilter::FishAtDistance(FishInLocation, castDistance);
}

std::vector<FishEnums> CatchRules::GetFishInCurrentZone(int distance, float depth) const {
    return CatchFilter::FishInZone(PredatoryInLocation, distance, depth);
}

// The float rig starts from the ordinary fish at the cast distance, then narrows them by bait and
// by the hook's weight range. Call it again when any of the three changes, as the result is
// stored.
void CatchRules::SetPossibleFishFloat(int castDistance, const std::string& baitId, const std::string& hookId) {
    PossibleFish = CatchFilter::PossibleFishFloat(
        GetFishInCastingZone(castDistance), StaticCatalog::GetBaitPossibleFish(baitId),
        StaticCatalog::GetHookMinWeight(hookId), StaticCatalog::GetHookMaxWeight(hookId));
}

// The wobbler starts from predatory fish and also takes the depth into account; no bait list is
// involved.
void CatchRules::SetPossibleFishWobler(int distance, float depth, const std::string& wobblerId) {
    PossibleFish = CatchFilter::PossibleFishWobbler(GetFishInCurrentZone(distance, depth),
                                                    StaticCatalog::GetWobblerMinWeight(wobblerId),
                                                    StaticCatalog::GetWobblerMaxWeight(wobblerId));
}

// Draws in two stages: first fish or find, then ordinary or special. FishMonster and RarFind are
// each updated in their own branch alone, so read them together with CurrentTypeCatch. If the draw
// is an ordinary fish and PossibleFish is empty, IDFishCatch and WeightCatch keep their earlier
// values.
void CatchRules::SetCatch(FishingGameType rig, const ActiveAdditions& add, int tackleMin, int tackleMax) {
    (void)rig;
    int s = GarbageSaturation;
    if (add.horseShoe) s = std::clamp(s + DefaultAndSetGame::ChanceFindForAddition(), 0, 50);
    int r = Draw101();
    // The draw includes 0, so a saturation of 30 gives a find for 0 to 30, which is 31 chances in
    // 101. Without ordinary finds the catch is a fish, even if the location has rare ones.
    if (r > s || FindsInLocation.empty()) {
        CurrentTypeCatch = CatchTypeEnums::Fish;
        int r2 = Draw101();
        FishMonster = r2 <= DefaultAndSetGame::ChanceMonster(add.blood) && !MonsterInLocation.empty();
    } else {
        CurrentTypeCatch = CatchTypeEnums::Finds;
        int r2 = Draw101();
        RarFind = r2 <= DefaultAndSetGame::ChanceRarFind(add.horseShoe) && !RarFindsInLocation.empty();
    }
    if (CurrentTypeCatch == CatchTypeEnums::Finds) {
        const auto& list = RarFind ? RarFindsInLocation : FindsInLocation;
        IDFindCatch = list[DrawIndex(list.size())];
        WeightCatch = StaticCatalog::GetWeightFind(IDFindCatch);
    } else if (FishMonster) {
        IDFishCatch = MonsterInLocation[DrawIndex(MonsterInLocation.size())];
        WeightCatch =
            DrawWeight(StaticCatalog::GetMinWeightFish(IDFishCatch), StaticCatalog::GetMaxWeightFish(IDFishCatch));
    } else if (!PossibleFish.empty()) {
        IDFishCatch = PossibleFish[DrawIndex(PossibleFish.size())];
        // The weight comes from the overlap of the species' range and the tackle's: a fish of 200
        // to 900 on tackle for 300 to 700 weighs 300 to 700. Monsters above ignore the tackle
        // range.
        WeightCatch = DrawWeight(std::max(StaticCatalog::GetMinWeightFish(IDFishCatch), tackleMin),
                                 std::min(StaticCatalog::GetMaxWeightFish(IDFishCatch), tackleMax));
    }
}

// Poorer waters wait longer: a saturation of 70 adds 3 to the random base, and 0 adds the full 10.
// Later waits take a third of that and ignore the lure; a first wait with an empty album is a
// fixed 4, lure or not.
void CatchRules::SetFloatWaitingTime(bool atfirst, bool lure, bool albumEmpty) {
    float base = Platform::GetRandom().RangeFloat(DefaultAndSetGame::MinTimeWaitingFloat(),
                                                  DefaultAndSetGame::MaxTimeWaitingFloat()) +
                 std::clamp(10.f * (1.f - FishSaturation / 100.f), 0.f, 10.f);
    if (!atfirst) {
        WaitingFishTime = base / 3.f;
        return;
    }
    WaitingFishTime = albumEmpty ? 4.f : (lure ? base / 2.f : base);
}

// The saturation adds at most 2 here, for example 1 at a saturation of 50, and the lure halves the
// whole sum.
void CatchRules::SetWobblerWaitingTime(bool lure) {
    float w = Platform::GetRandom().RangeFloat(DefaultAndSetGame::MinTimeWaitingWobler(),
                                               DefaultAndSetGame::MaxTimeWaitingWobler()) +
              std::clamp(2.f * (1.f - FishSaturation / 100.f), 0.f, 2.f);
    WaitingFishTime = lure ? w / 2.f : w;
}

// Expects a fish chosen by SetCatch. Although const, it changes the profile through
// StaticInstance, so calling it twice for one catch would count a trophy twice.
LandingResult CatchRules::LandFish(FishingGameType rig, const std::string& tackleId, const std::string& locationId,
                                   bool vipActive) const {
    LandingResult r;
    r.fish = IDFishCatch;
    r.weight = WeightCatch;
    r.vipActive = vipActive;
    if (tackleId == "None") r.tackleName = "ERROR";
    else if (rig == FishingGameType::Wobbler) r.tackleName = StaticCatalog::GetWobblerName(tackleId);
    else r.tackleName = StaticCatalog::GetBaitName(tackleId);
    r.stars = StaticInstance::GetValueStars(WeightCatch, StaticCatalog::GetMinWeightFish(IDFishCatch),
                                            StaticCatalog::GetMaxWeightFish(IDFishCatch));
    r.exp = StaticCatalog::GetEXPFish(IDFishCatch, WeightCatch);
    // The lower clamp keeps the bonus at 1 when integer division gives 0. With 101 experience the
    // VIP bonus is 50 and the trophy bonus 25, for a total of 176.
    r.vipBonus = vipActive ? std::clamp(r.exp / 2, 1, 99999) : 0;
    if (r.stars > 4 && StaticCatalog::GetFishTrophy(IDFishCatch)) {
        r.trophyBonus = std::clamp(r.exp / 4, 1, 99999);
        StaticInstance::ValueCatchTFish(StaticInstance::ValueCatchTFish() + 1);
    }
    r.totalExp = r.exp + r.vipBonus + r.trophyBonus;
    // Both flags must be read before AddFishInAlbum changes the album. A first catch is new but
    // not a record, and an equal weight does not beat the old one.
    r.newFish = !StaticInstance::GetFishAvailableAlbum(IDFishCatch);
    r.newRecord =
        !r.newFish && StaticInstance::GetAlbumFishWeight(StaticInstance::GetFishIndexAlbum(IDFishCatch)) < WeightCatch;
    StaticInstance::AddFishInAlbum(IDFishCatch, r.newFish, r.newRecord, WeightCatch, locationId, tackleId);
    return r;
}

}  // namespace quillmere
