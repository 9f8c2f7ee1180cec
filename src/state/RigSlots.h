#pragma once
// The rig the player casts with: a slot left empty, or whose good ran out, takes an owned good of
// its kind, so tackle bought in the store is on the line at the next water.
#include <vector>

#include "catalog/SharedEnums.h"

namespace quillmere {

struct RigSlots {
    // Puts the cheapest owned good of its kind into every empty slot of the rig (a whole reel or
    // rod before a broken one; a float that carries the bait in use, a bait the float in use
    // carries). True when a slot changed.
    static bool FillEmpty();
    // The same for one slot (the float or bait slot also keeps the pair fitting).
    static bool FillEmpty(UserInventoryEnums kind);
    // The names (text numbers) of the parts the rig lacks to cast this way and no owned good can
    // fill, in the order a cast names them; empty when the rig is complete or can be made so.
    static std::vector<int> Missing(FishingGameType way);
    // True when the rig can cast at least one way (float or lure).
    static bool CanCast() {
        return Missing(FishingGameType::Float).empty() || Missing(FishingGameType::Wobbler).empty();
    }
};

}  // namespace quillmere
