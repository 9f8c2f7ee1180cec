#pragma once
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class VerticalScrollBox;

// A list of fish: one entry per occurrence of a species in the given list, in catalog order;
// monsters in gold.
class InfoArrayWindow : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    VerticalScrollBox* SCRScroll = nullptr;
    void SetWindow(const std::string& headertext, const std::vector<FishEnums>& fishes);
    static InfoArrayWindow& Create(Node& parent, const std::string& name, bool ownShade = true);
};

}  // namespace quillmere
