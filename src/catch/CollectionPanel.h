#pragma once
// The collections page of the tasks screen: one entry per collection with its finds, how many
// of each the backpack holds, and its prize; a ready collection is handed in from its entry
// (as often as the finds come together again).
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;
class CollectionSlot;
class Node;
class NotItemsMessage;
class VerticalScrollBox;

class CollectionPanel : public Behaviour {
public:
    std::vector<CollectionSlot*> OBJSlots;
    int IndexSlot = 0;
    VerticalScrollBox* SCRVerticalBox = nullptr;
    NotItemsMessage* NotCollectionsPanel = nullptr;
    AudioSource* ASFXSound = nullptr;
    std::string ACCoinsSound = "sounds/coins";

    // Makes the list anew from the catalog and the backpack.
    void SetWindow();
    // Hands collection `index` in; every entry is counted again (finds may be shared).
    void GetPrize(int index);

    // The prize good's name and picture; "Error" and no picture for a kind that is not a good.
    static void PrizeLook(UserInventoryEnums kind, const std::string& id, std::string& name, std::string& sprite);

    static CollectionPanel& Build(Node& parent, Vec2 at, Vec2 size);

protected:
    void OnEnable() override;

private:
    bool built_ = false;
};

}  // namespace quillmere
