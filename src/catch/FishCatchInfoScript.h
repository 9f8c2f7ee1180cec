#pragma once
// The catch information window of one species: the waters where it lives, easiest first, and
// the baits that take it (monsters take no bait of the shop, so they have no bait part).
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class VerticalScrollBox;

class FishCatchInfoScript : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;

    void SetWindow(FishEnums idfish);

    // The locations holding the species, by required level (0 to 46 in turn, then the rest in
    // catalog order), and the baits that take it (none for a monster), in catalog order.
    static std::vector<std::string> LocationsOf(FishEnums idfish);
    static std::vector<std::string> BaitsOf(FishEnums idfish);

    // The window "OBJCatchInfoPanel" under `parent` (hidden); its "CloseCatchInfoWindow"
    // hides it.
    static FishCatchInfoScript& Create(Node& parent);
};

}  // namespace quillmere
