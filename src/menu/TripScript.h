#pragma once
// The trip itself: what the profile holds before the fishing scene is loaded. A paid trip (its
// coins already taken by GameActions::PayTrip) may turn into a trip to the alien location from
// level 20 and makes the chosen location the free way back; the free trip uses that way back.
#include <string>

#include "common/TripLinks.h"
#include "state/GameActions.h"

namespace quillmere {

class TripScript {
public:
    static constexpr const char* AlienLocationID = GameActions::AlienLocationID;
    static constexpr int AlienLevel = GameActions::AlienLevel;
    static constexpr int AlienDrawTop = GameActions::AlienDrawTop;  // a uniform draw 0..100 inclusive
    static constexpr int AlienDrawHit = GameActions::AlienDrawHit;  // one outcome in 101

    // The draw of a paid trip to `idlocation`: never below level 20.
    static bool DrawAlien(const std::string& idlocation);
    // Sets AlienLocation, IDCurentLocation and IDLocationFreeBack, leaves, saves.
    static void PaidTrip(const std::string& idlocation, const TripLinks& links);
    // The return to the free-back location: no coins, no save.
    static void FreeTrip(const std::string& idlocation, const TripLinks& links);
};

}  // namespace quillmere
