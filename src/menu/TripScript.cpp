/*
 * Writes the trip into the shared state, then opens the level through the links; a paid trip
 * leaves the writing to GameActions.
 */
#include "menu/TripScript.h"

#include "state/StaticInstance.h"

namespace quillmere {

bool TripScript::DrawAlien(const std::string& idlocation) { return GameActions::DrawAlien(idlocation); }

void TripScript::PaidTrip(const std::string& idlocation, const TripLinks& links) {
    GameActions::StartPaidTrip(idlocation);
    links.OpenLevel();
}

void TripScript::FreeTrip(const std::string& idlocation, const TripLinks& links) {
    StaticInstance::AlienLocation = false;
    StaticInstance::IDCurentLocation = idlocation;
    // The way back is used up by this trip.
    StaticInstance::IDLocationFreeBack = "None";
    links.OpenLevel();
}

}  // namespace quillmere
