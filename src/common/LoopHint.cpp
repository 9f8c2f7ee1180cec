/*
 * Decides how the lesson moves on and which text belongs to a step. AtWater and InMenu store
 * nothing: they return the next step, or the same one if no condition holds, and the caller passes
 * a change to Store. The first and last moves happen at the water, the two between them in the
 * menu.
 */
#include "common/LoopHint.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/StaticInstance.h"
#include "state/TextNames.h"

namespace quillmere {

namespace {
constexpr int kMarketScreen = 5, kStoreScreen = 2;
}

LoopHint::Step LoopHint::AtWater(Step step, int level, bool cageFull, bool baitOut) {
    // The level counts just for the start, so a player who passes LastLevel midway can still
    // finish.
    if (step == Step::NotYet && level <= LastLevel && (cageFull || baitOut)) return Step::ToMarket;
    // Back at the water after the store: the lesson is learnt.
    if (step == Step::ToWater) return Step::Done;
    return step;
}

LoopHint::Step LoopHint::InMenu(Step step, int openScreen, bool cageEmpty) {
    if (step == Step::ToMarket && openScreen == kMarketScreen && cageEmpty) return Step::ToStore;
    if (step == Step::ToStore && openScreen == kStoreScreen) return Step::ToWater;
    return step;
}

int LoopHint::TextAtWater(Step step, bool cageFull) {
    if (step != Step::ToMarket) return -1;
    return cageFull ? text::LoopHintCageFull : text::LoopHintBaitOut;
}

int LoopHint::TextInMenu(Step step) {
    switch (step) {
        case Step::ToMarket: return text::LoopHintMarket;
        case Step::ToStore: return text::LoopHintStore;
        case Step::ToWater: return text::LoopHintWater;
        default: return -1;
    }
}

bool LoopHint::CageFullAt(const std::string& locationId) {
    const auto fish = StaticCatalog::GetFishInLocation(locationId);
    // Minimum weights of 300 and 120 make the test weight 120. With no ordinary species known, or
    // a minimum below 1, it is 1.
    int lightest = 1;
    bool any = false;
    for (FishEnums f : fish)
        if (const FishData* rec = StaticCatalog::FindFish(f); rec && !rec->MonsterFish) {
            lightest = any ? std::min(lightest, rec->MinWeight) : rec->MinWeight;
            any = true;
        }
    return !StaticInstance::CatchFits(CatchTypeEnums::Fish, std::max(1, lightest));
}

bool LoopHint::BaitOut() {
    const std::string& bait = StaticInstance::CurrentUserBaitID;
    return bait == "None" || StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, bait) <= 0;
}

LoopHint::Step LoopHint::Stored() {
    const int v = Platform::GetPreferences().GetInt(PreferenceKey, 0);
    // A stored number outside 0 to 4 reads as Done, so a damaged preference ends the lesson and is
    // not cast to a step that does not exist.
    return v >= 0 && v <= static_cast<int>(Step::Done) ? static_cast<Step>(v) : Step::Done;
}

void LoopHint::Store(Step step) { Platform::GetPreferences().SetInt(PreferenceKey, static_cast<int>(step)); }

}  // namespace quillmere
