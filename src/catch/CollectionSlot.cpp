/*
 * Shows one collection with its finds, their counts in the backpack and its reward. SetSlot stores
 * the collection's data and draws it; SetValueItems then refreshes only what a change in the
 * backpack affects, and the panel calls it again after each hand-in. The button does not give the
 * prize itself but passes the collection's position to the panel.
 */
#include "catch/CollectionSlot.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "catch/CollectionPanel.h"
#include "catch/InventoryGoods.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

namespace {
// Every currency other than gold gets the silver coin.
const char* CoinSprite(CurrencyType c) { return c == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver"; }
}  // namespace

void CollectionSlot::SetSlot(int index, const std::string& namecollection, const std::vector<GarbageEnums>& garbage,
                             UserInventoryEnums prizetype, const std::string& prizeid, const std::string& prizename,
                             const std::string& prizesprite, int prizevalue, CurrencyType typecoins, int valuecoins) {
    // The position and the list of finds must be stored before the two calls at the end, which
    // read them. The text and image pointers are used unchecked, so they have to be set by then.
    IndexCollection = index;
    TXTRewardText->SetText(Txt(text::RewardLabel));
    TXTGetRewardText->SetText(Txt(text::ClaimRewardButton));
    TXTCompleteText->SetText(Txt(text::CompleteMark));
    TXTNameCollection->SetText(namecollection);
    GarbageIDs = garbage;
    TypePrize = prizetype;
    IDPrize = prizeid;
    ValuePrize = prizevalue;
    CoinsType = typecoins;
    CoinsValue = valuecoins;
    IMGCoinsRewardImage->sprite = CoinSprite(typecoins);
    IMGItemRewardImage->sprite = prizesprite;
    IMGItemRewardImage->node().SetActive(!prizesprite.empty());
    TXTCoinsValue->SetText(std::to_string(valuecoins));
    // A prize named Bait with a value of 3 reads "Bait (3)".
    TXTItemValue->SetText(prizename + " (" + std::to_string(prizevalue) + ")");
    SetItemImages();
    SetValueItems();
}

void CollectionSlot::SetItemImages() {
    for (size_t i = 0; i < IMGItemImage.size(); ++i) {
        const bool used = i < GarbageIDs.size();
        // Switches the picture's parent, so the whole place goes and not just the image. With 5
        // places and 3 finds, positions 3 and 4 are hidden.
        IMGItemImage[i]->node().parent()->SetActive(used);
        if (used) IMGItemImage[i]->sprite = StaticCatalog::GetGarbageSprite(GarbageIDs[i]);
    }
}

void CollectionSlot::SetValueItems() {
    // Stops at the shorter of the finds and the count texts. The images are not checked, so there
    // must be at least as many of them as texts.
    for (size_t i = 0; i < GarbageIDs.size() && i < TXTValueItem.size(); ++i) {
        const int count = GameActions::FindsInBackpack(GarbageIDs[i]);
        TXTValueItem[i]->SetText(count == 0 ? "---" : std::to_string(count));
        IMGItemImage[i]->color = count == 0 ? Color{30, 30, 30, 255} : Color{255, 255, 255, 255};
    }
    // Ready from the collection's own list of finds, whatever the entry can show.
    const bool ready = GameActions::CollectionReady(IndexCollection);
    BUTGetPrizeButton->SetInteractable(ready);
    OBJCompleteCollection->SetActive(ready);
}

void CollectionSlot::GetPrize() {
    // Turned off first so a second press cannot hand in again meanwhile. The panel's recount turns
    // it back on if the finds are complete once more.
    BUTGetPrizeButton->SetInteractable(false);
    if (SCRCollectionsPanel) SCRCollectionsPanel->GetPrize(IndexCollection);
}

}  // namespace quillmere
