#pragma once
// The echo sounder: how many species live at the casting zone's distance and how heavy they
// are; the better model also lists them (fishing/EhoFishWindow).
#include <functional>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class VerticalScrollBox;

class EhoSounder : public Behaviour {
public:
    Text* OBJFishValue = nullptr;
    Text* OBJWeightFishValue = nullptr;
    Node* OBJFishButton = nullptr;
    Text* OBJFishButtonText = nullptr;
    // The species at the casting zone's distance (the state machine answers).
    std::function<std::vector<FishEnums>()> GetFishInCastingZone;
    int ValueFish = 0;
    int MinWeightFish = 0, MaxWeightFish = 0;
    bool BottonFishOn = false;

    // The basic model (the fifth addition of the catalog) counts; the better one (the sixth)
    // also offers the list; anything else puts the window away.
    void StartEho();
    void SetInfo();
};

}  // namespace quillmere
