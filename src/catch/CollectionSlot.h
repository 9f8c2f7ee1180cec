#pragma once
// One collection's entry on the collections page: its finds, how many of each the backpack
// holds, and its prize; a ready collection is handed in from here (as often as the finds come
// together again).
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;
class Button;
class CollectionPanel;
class Image;
class Node;
class NotItemsMessage;
class Text;
class VerticalScrollBox;

class CollectionSlot : public Behaviour {
public:
    static constexpr float Height = 214;

    int IndexCollection = 0;
    std::vector<GarbageEnums> GarbageIDs;
    UserInventoryEnums TypePrize = UserInventoryEnums::Baits;
    std::string IDPrize;
    int ValuePrize = 0;
    CurrencyType CoinsType = CurrencyType::SilverCoins;
    int CoinsValue = 0;

    Text* TXTNameCollection = nullptr;
    std::vector<Image*> IMGItemImage;
    std::vector<Text*> TXTValueItem;
    Text *TXTRewardText = nullptr, *TXTCoinsValue = nullptr, *TXTItemValue = nullptr;
    Image *IMGCoinsRewardImage = nullptr, *IMGItemRewardImage = nullptr;
    Button* BUTGetPrizeButton = nullptr;
    Text* TXTGetRewardText = nullptr;
    Node* OBJCompleteCollection = nullptr;
    Text* TXTCompleteText = nullptr;
    CollectionPanel* SCRCollectionsPanel = nullptr;

    void SetSlot(int index, const std::string& namecollection, const std::vector<GarbageEnums>& garbage,
                 UserInventoryEnums prizetype, const std::string& prizeid, const std::string& prizename,
                 const std::string& prizesprite, int prizevalue, CurrencyType typecoins, int valuecoins);
    void SetItemImages();
    void SetValueItems();
    void GetPrize();

    // `places`: how many finds an entry can show (the largest collection's count).
    static std::unique_ptr<Node> Make(int index, float width, int places, CollectionPanel& owner);
};

}  // namespace quillmere
