#pragma once
// The trip itself: what the profile holds before the fishing scene is loaded. A paid trip (its
// coins already taken by the confirm window) may turn into a trip to the alien location from
// level 20 and makes the chosen location the free way back; the free trip uses that way back.
#include <string>

#include "common/TripLinks.h"

namespace quillmere {

class TripScript {
public:
    static constexpr const char* AlienLocationID = "Location_33";
    static constexpr int AlienLevel = 20;
    static constexpr int AlienDrawTop = 100;   // a uniform draw 0..100 inclusive
    static constexpr int AlienDrawHit = 6;     // one outcome in 101

    // The draw of a paid trip to `idlocation`: never below level 20.
    static bool DrawAlien(const std::string& idlocation);
    // Sets AlienLocation, IDCurentLocation and IDLocationFreeBack, leaves, saves.
    static void PaidTrip(const std::string& idlocation, const TripLinks& links);
    // The return to the free-back location: no coins, no save.
    static void FreeTrip(const std::string& idlocation, const TripLinks& links);
};

}  // namespace quillmere
