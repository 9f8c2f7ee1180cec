#include "menu/TripScript.h"

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/StaticInstance.h"

namespace quillmere {

bool TripScript::DrawAlien(const std::string& idlocation) {
    if (StaticCatalog::GetLevelForLocation(idlocation) < AlienLevel) return false;
    return Platform::GetRandom().RangeInt(0, AlienDrawTop + 1) == AlienDrawHit;
}

void TripScript::PaidTrip(const std::string& idlocation, const TripLinks& links) {
    StaticInstance::AlienLocation = DrawAlien(idlocation);
    StaticInstance::IDCurentLocation = StaticInstance::AlienLocation ? AlienLocationID : idlocation;
    // The way back is to the chosen water, also when the trip ended up with the aliens.
    StaticInstance::IDLocationFreeBack = idlocation;
    links.OpenLevel();
    StaticInstance::SaveProfile();
}

void TripScript::FreeTrip(const std::string& idlocation, const TripLinks& links) {
    StaticInstance::AlienLocation = false;
    StaticInstance::IDCurentLocation = idlocation;
    StaticInstance::IDLocationFreeBack = "None";
    links.OpenLevel();
}

}  // namespace quillmere
