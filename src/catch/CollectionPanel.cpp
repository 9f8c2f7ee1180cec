/*
 * Lists the catalog's collections and passes a hand-in on to the game state. The list is rebuilt
 * whenever the page is enabled, while a hand-in only recounts the existing entries. The entries
 * belong to the scroll box; the panel keeps plain pointers to them for that recount, so both must
 * be emptied together.
 */
#include "catch/CollectionPanel.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "catch/CollectionSlot.h"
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

// Starts at 1, so an entry has at least one place even if no collection lists a find. Sizes 3, 5
// and 4 give 5.
int LargestCollection() {
    size_t most = 1;
    for (const auto& c : TasksGetSet::CollectionTasks()) most = std::max(most, c.ItemsForCollection.size());
    return static_cast<int>(most);
}

}  // namespace

// ---- page ---------------------------------------------------------------------------------

void CollectionPanel::PrizeLook(UserInventoryEnums kind, const std::string& id, std::string& name,
                                std::string& sprite) {
    const int k = static_cast<int>(kind);
    // Only kinds 0 to 7 are looked up as goods; the empty sprite makes the entry hide its prize
    // picture.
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
    // The page can be enabled before Build has set its pointers, which SetWindow uses without
    // checks.
    if (built_) SetWindow();
}

void CollectionPanel::SetWindow() {
    // These pointers would dangle once the scroll box drops its rows, and GetPrize would then call
    // into them.
    OBJSlots.clear();
    SCRVerticalBox->ClearScrolBox();
    SCRVerticalBox->SetDefScrollPosition();
    const auto& all = TasksGetSet::CollectionTasks();
    NotCollectionsPanel->node().SetActive(all.empty());
    SCRVerticalBox->node().SetActive(!all.empty());
    if (all.empty()) return NotCollectionsPanel->SetWindow(text::NothingOfThisKind);
    const float width = SCRVerticalBox->node().size.x - 2 * SCRVerticalBox->padding;
    // Every entry gets as many places as the largest collection needs; SetSlot hides the spare
    // ones.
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

// The sound plays only for a successful hand-in, but the recount runs either way. It also turns
// the pressed entry's button back on if its collection is still ready.
void CollectionPanel::GetPrize(int index) {
    if (GameActions::HandInCollection(index).Done() && ASFXSound) {
        // The setting is a percentage: 50 becomes a volume of 0.5.
        ASFXSound->volume = static_cast<float>(StaticInstance::SoundFX) / 100.0f;
        ASFXSound->PlayOneShot(ACCoinsSound);
    }
    for (auto* s : OBJSlots) s->SetValueItems();
}

}  // namespace quillmere
