#pragma once
// One entry of the cage or backpack, as the fishing scene's storage window and the market list
// it: picture, name, weight, price and one button (throw away, or sell).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class CageBPGame;
class Image;
class MarketScript;
class Node;
class Text;

enum class ActionCageBackpackEnums { Sell = 0, Destroy = 1 };

// What one stored entry shows, read from the profile and the catalog.
struct CageBackpackEntry {
    bool ok = false;     // false when no entry exists at that position
    std::string stored;  // the entry's text as stored in the profile's list
    std::string name, sprite;
    Color color = Color::White();
    int weight = 0;
    int cost = 0;
};

class CageBackpackSlot : public Behaviour {
public:
    static constexpr float Height = 112;
    static constexpr Color MonsterColor{240, 186, 29, 255};

    ActionCageBackpackEnums ActionType = ActionCageBackpackEnums::Destroy;
    std::string StringItem;
    MarketScript* SCRMarket = nullptr;
    CageBPGame* SCRCageBPGame = nullptr;
    Text *OBJNameItem = nullptr, *OBJWeightItem = nullptr, *OBJCostItem = nullptr;
    Image *OBJImageItem = nullptr, *OBJButtonImage = nullptr, *OBJButtonBack = nullptr;
    // The line under the name of a find a collection still needs, naming the collections.
    Text* OBJCollectionMark = nullptr;
    std::string SellScprite = "ui/coin_silver";
    std::string DestroySprite = "ui/close";

    void SetSlot(ActionCageBackpackEnums actiontype, const std::string& stringindex, const std::string& nameitem,
                 Color textcolor, const std::string& spriteitem, int weightitem, int costitem);
    void PressButton();
    // Marks the entry as kept for these collections (catalog positions); none hides the mark.
    void SetCollectionMark(const std::vector<int>& collections);
    // Marks the finds listed under `content` that the collections still need, in list order
    // (the backpack's order); entries on their way out are left out.
    static void MarkCollectionFinds(Node& content);

    // The entry at `index` of the cage (fish: stored weight and price) or backpack (finds: the
    // catalog's weight and price).
    static CageBackpackEntry ReadEntry(CatchTypeEnums type, int index);
    static std::unique_ptr<Node> Make(int index, float width);
};

}  // namespace quillmere
