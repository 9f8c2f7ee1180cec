#pragma once
// The list of what lives at a location: its fish in catalog order (a species named twice is
// listed twice, monsters in gold), each with its weights and marked when it is heavier than the
// player's rig holds, then its finds, ordinary ones first and the rare ones last. Over the list,
// what the rig (line, reel, rod) holds.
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
    Text* TXTRigHolds = nullptr;

    // The line over the list: what the rig holds in all and part by part.
    static std::string RigLine(const std::string& line, const std::string& reel, const std::string& rod);

    void SetWindow(const std::vector<FishEnums>& fish, const std::vector<GarbageEnums>& garbage);
    void AddSlots(const std::vector<FishEnums>& fishes, const std::vector<GarbageEnums>& garbages);

    // The window (hidden); its close control calls ShowCloseLocationInfo(false) of the links.
    static LocationInfoScript& Create(Node& parent, TripLinks links);

private:
    Node* AddEntry(const std::string& sprite, const std::string& name, Color color);
    void AddFish(FishEnums fish);
    void AddHeader(int text);
    int serial_ = 0;
};

}  // namespace quillmere
