#include "catch/CollectionPanel.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "catch/InventoryGoods.h"
#include "common/SmallWindows.h"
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

int LargestCollection() {
    size_t most = 1;
    for (const auto& c : TasksGetSet::CollectionTasks()) most = std::max(most, c.ItemsForCollection.size());
    return static_cast<int>(most);
}

const char* CoinSprite(CurrencyType c) { return c == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver"; }
}  // namespace

// ---- entry --------------------------------------------------------------------------------

void CollectionSlot::SetSlot(int index, const std::string& namecollection, const std::vector<GarbageEnums>& garbage,
                             UserInventoryEnums prizetype, const std::string& prizeid, const std::string& prizename,
                             const std::string& prizesprite, int prizevalue, CurrencyType typecoins, int valuecoins) {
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
    TXTItemValue->SetText(prizename + " (" + std::to_string(prizevalue) + ")");
    SetItemImages();
    SetValueItems();
}

void CollectionSlot::SetItemImages() {
    for (size_t i = 0; i < IMGItemImage.size(); ++i) {
        const bool used = i < GarbageIDs.size();
        IMGItemImage[i]->node().parent()->SetActive(used);
        if (used) IMGItemImage[i]->sprite = StaticCatalog::GetGarbageSprite(GarbageIDs[i]);
    }
}

void CollectionSlot::SetValueItems() {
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
    BUTGetPrizeButton->SetInteractable(false);
    if (SCRCollectionsPanel) SCRCollectionsPanel->GetPrize(IndexCollection);
}

// ---- page ---------------------------------------------------------------------------------

void CollectionPanel::PrizeLook(UserInventoryEnums kind, const std::string& id, std::string& name,
                                std::string& sprite) {
    const int k = static_cast<int>(kind);
    if (k < 0 || k > 7) {
        name = "Error";
        sprite.clear();
        return;
    }
    const InventoryGood g = InventoryGoodOf(k, id);
    name = g.name;
    sprite = g.sprite;
}

void CollectionPanel::OnEnable() {
    if (built_) SetWindow();
}

void CollectionPanel::SetWindow() {
    OBJSlots.clear();
    SCRVerticalBox->ClearScrolBox();
    SCRVerticalBox->SetDefScrollPosition();
    const auto& all = TasksGetSet::CollectionTasks();
    NotCollectionsPanel->node().SetActive(all.empty());
    SCRVerticalBox->node().SetActive(!all.empty());
    if (all.empty()) return NotCollectionsPanel->SetWindow(text::NothingOfThisKind);
    const float width = SCRVerticalBox->node().size.x - 2 * SCRVerticalBox->padding;
    const int places = LargestCollection();
    for (IndexSlot = 0; IndexSlot < static_cast<int>(all.size()); ++IndexSlot) {
        const auto& c = all[static_cast<size_t>(IndexSlot)];
        auto owned = CollectionSlot::Make(IndexSlot, width, places, *this);
        auto* slot = owned->Get<CollectionSlot>();
        std::string name, sprite;
        PrizeLook(c.TypeItemPrize, c.IDPrize, name, sprite);
        slot->SetSlot(IndexSlot, TasksGetSet::NameTaskCollection(IndexSlot), c.ItemsForCollection, c.TypeItemPrize,
                      c.IDPrize, name, sprite, c.ValuePrize, c.TypeCoins, c.ValueCoins);
        SCRVerticalBox->AddSlot(std::move(owned));
        OBJSlots.push_back(slot);
    }
}

void CollectionPanel::GetPrize(int index) {
    if (GameActions::HandInCollection(index).Done() && ASFXSound) {
        ASFXSound->volume = static_cast<float>(StaticInstance::SoundFX) / 100.0f;
        ASFXSound->PlayOneShot(ACCoinsSound);
    }
    for (auto* s : OBJSlots) s->SetValueItems();
}

}  // namespace quillmere
