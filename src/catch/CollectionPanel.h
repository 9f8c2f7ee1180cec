#pragma once
// The collections page of the tasks screen: one entry per collection with its finds, how many
// of each the backpack holds, and its prize; a ready collection is handed in from its entry
// (as often as the finds come together again).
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
