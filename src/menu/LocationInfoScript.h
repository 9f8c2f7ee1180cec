#pragma once
// The list of what lives at a location: its fish in catalog order (a species named twice is
// listed twice, monsters in gold), then its finds, ordinary ones first and the rare ones last.
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "common/TripLinks.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class VerticalScrollBox;

class LocationInfoScript : public Behaviour {
public:
    static constexpr Color RareFindColor{84, 223, 217, 255};
    static constexpr Color MonsterColor{240, 186, 29, 255};

    VerticalScrollBox* SCRScrollBox = nullptr;
    Text* TXTHeader = nullptr;

    void SetWindow(const std::vector<FishEnums>& fish, const std::vector<GarbageEnums>& garbage);
    void AddSlots(const std::vector<FishEnums>& fishes, const std::vector<GarbageEnums>& garbages);

    // The window (hidden); its close control calls ShowCloseLocationInfo(false) of the links.
    static LocationInfoScript& Create(Node& parent, TripLinks links);

private:
    void AddEntry(const std::string& sprite, const std::string& name, Color color);
    void AddHeader(int text);
    int serial_ = 0;
};

}  // namespace quillmere
