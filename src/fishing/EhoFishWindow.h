#pragma once
// The better echo sounder's list of the species at the casting zone's distance.
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class VerticalScrollBox;

class EhoFishWindow : public Behaviour {
public:
    VerticalScrollBox* ScrollBox = nullptr;
    // In the order of the catalog's fish, each species as many times as it is given; at the
    // alien location a single line of unknown creatures.
    void SetWindow(const std::vector<FishEnums>* fishes);
    // The species shown, as their slots say (for tests and scripts).
    std::vector<std::string> Lines() const;
};

}  // namespace quillmere
