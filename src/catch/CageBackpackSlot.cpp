/*
 * Turns one stored catch into a row and handles that row's button. ReadEntry gathers what to show,
 * Make builds an empty row, and SetSlot fills it for throwing away or selling. The stored text
 * kept in the row is its link to the profile: it is handed back when the button is pressed and is
 * also used to find out which finds the collections need. Rows hold no position, so removing one
 * leaves the others valid.
 */
#include "catch/CageBackpackSlot.h"

#include "catalog/StaticCatalog.h"
#include "catch/CageBPGame.h"
#include "catch/MarketScript.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/CollectionFinds.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

// Starts from an entry with ok false and returns it unchanged for an "Error" id or a position
// outside the list, so callers test ok before using the rest.
CageBackpackEntry CageBackpackSlot::ReadEntry(CatchTypeEnums type, int index) {
    CageBackpackEntry e;
    const std::string id = StaticInstance::GetItemCBID(type, index);
    if (id == "Error") return e;
    const auto& list = type == CatchTypeEnums::Fish ? StaticInstance::FishInCage : StaticInstance::ItemsInBackpack;
    // Guards the direct access to the list below, which has no range check of its own.
    if (index < 0 || index >= static_cast<int>(list.size())) return e;
    e.ok = true;
    e.stored = list[static_cast<size_t>(index)];
    if (type == CatchTypeEnums::Fish) {
        const FishEnums fish = StaticCatalog::ParseStringInFishEnum(id);
        e.name = StaticCatalog::GetFishName(fish);
        e.sprite = StaticCatalog::GetFishSprite(fish);
        // Only fish flagged as monsters get the special colour; finds keep the white default.
        e.color = StaticCatalog::GetFishMonster(fish) ? MonsterColor : Color::White();
    } else {
        const GarbageEnums find = StaticCatalog::ParseStringInGarbageEnum(id);
        e.name = StaticCatalog::GetGarbageName(find);
        e.sprite = StaticCatalog::GetGarbageSprite(find);
    }
    e.weight = StaticInstance::GetItemCBWeight(type, index);
    e.cost = StaticInstance::GetItemCBCost(type, index);
    return e;
}

void CageBackpackSlot::SetSlot(ActionCageBackpackEnums actiontype, const std::string& stringindex,
                               const std::string& nameitem, Color textcolor, const std::string& spriteitem,
                               int weightitem, int costitem) {
    ActionType = actiontype;
    // Keep the text exactly as stored: DestroyItem and SellItem are given it to pick the entry.
    StringItem = stringindex;
    if (OBJNameItem) {
        OBJNameItem->SetText(nameitem);
        OBJNameItem->color = textcolor;
    }
    if (OBJImageItem) OBJImageItem->sprite = spriteitem;
    if (OBJWeightItem) OBJWeightItem->SetText(StaticInstance::GetWeightInKG(weightitem));
    if (OBJCostItem) OBJCostItem->SetText(std::to_string(costitem));
    const bool destroy = actiontype == ActionCageBackpackEnums::Destroy;
    if (OBJButtonImage) OBJButtonImage->sprite = destroy ? DestroySprite : SellScprite;
    if (OBJButtonBack) OBJButtonBack->color = destroy ? Color{255, 170, 160, 255} : Color::White();
}

// Asks the owner to remove the entry from the storage and drops the row only on success. With the
// matching owner pointer unset, gone stays false and the row stays.
void CageBackpackSlot::PressButton() {
    // A row already on its way out can still be reached, and a second press must not remove
    // another entry with the same text.
    if (node().IsDestroyed()) return;
    bool gone = false;
    if (ActionType == ActionCageBackpackEnums::Destroy) {
        if (SCRCageBPGame) gone = SCRCageBPGame->DestroyItem(StringItem);
    } else if (SCRMarket) {
        gone = SCRMarket->SellItem(StringItem);
    }
    // The entry leaves the list only when it left the storage.
    if (!gone) return;
    // The parent is fetched before Destroy because the remaining rows are marked through it
    // afterwards.
    Node* content = node().parent();
    node().Destroy();
    // Another piece of the same find may now be the one a collection needs.
    if (content) MarkCollectionFinds(*content);
}

// Joins the names with commas and puts them in place of "{c}": two collections named A and B give
// "A, B". A text without that placeholder is shown as it is.
void CageBackpackSlot::SetCollectionMark(const std::vector<int>& collections) {
    if (!OBJCollectionMark) return;
    std::string names;
    for (int c : collections) names += (names.empty() ? "" : ", ") + TasksGetSet::NameTaskCollection(c);
    std::string line = Txt(text::CollectionFindMark);
    if (auto at = line.find("{c}"); at != std::string::npos) line.replace(at, 3, names);
    OBJCollectionMark->SetText(line);
    OBJCollectionMark->node().SetActive(!collections.empty());
    // A marked entry's name moves up to make room for the mark.
    if (OBJNameItem) OBJNameItem->node().size.y = collections.empty() ? 100 : 62;
}

// Collects the live rows first and asks for all of them at once, since which piece is needed
// depends on the others listed. slots and finds grow together, so needed[i] belongs to slots[i].
// Rows with an empty result lose an earlier mark.
void CageBackpackSlot::MarkCollectionFinds(Node& content) {
    std::vector<CageBackpackSlot*> slots;
    std::vector<std::string> finds;
    for (const auto& child : content.children()) {
        // The row just pressed may still be among the children; counting it could keep the mark
        // from moving to another piece.
        if (child->IsDestroyed()) continue;
        auto* slot = child->Get<CageBackpackSlot>();
        if (!slot) continue;
        slots.push_back(slot);
        finds.push_back(slot->StringItem);
    }
    const auto needed = CollectionFinds::Needed(finds);
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetCollectionMark(needed[i]);
}

// The caller owns the returned node and still has to set the owner pointer and call SetSlot.
// Columns are measured from the right edge, and the name takes what is left: at width 1400 it
// spans 118 to 958, the weight 970 to 1140, the cost 1150 to 1250 and the button 1310 to 1390. The
// width must stay well above 560.
std::unique_ptr<Node> CageBackpackSlot::Make(int index, float width) {
    auto owned = std::make_unique<Node>("CageBackpackSlot_" + std::to_string(index));
    Node& n = *owned;
    n.size = {width, Height};
    auto& s = n.AddBehaviour<CageBackpackSlot>();
    n.AddBehaviour<Panel>(Color{30, 52, 74, 245}, 16, ui::color::Frame, 2).raycastTarget = false;
    ui::Box(n, "ImageBox", {10, 10}, {92, 92}, ui::color::WindowDark, 12);
    s.OBJImageItem = &ui::Picture(n, "OBJImageItem", {14, 14}, {84, 84}, "");
    s.OBJNameItem = &ui::Label(n, "OBJNameItem", {118, 6}, {width - 560, 100}, "", ui::size::Body);
    s.OBJNameItem->minFontSize = 20;
    s.OBJCollectionMark =
        &ui::Label(n, "OBJCollectionMark", {118, 66}, {width - 560, 40}, "", ui::size::Small, ui::color::Accent);
    s.OBJCollectionMark->wrap = false;
    s.OBJCollectionMark->minFontSize = 16;
    s.OBJCollectionMark->node().SetActive(false);
    s.OBJWeightItem = &ui::Label(n, "OBJWeightItem", {width - 430, 0}, {170, Height}, "", ui::size::Body,
                                 ui::color::Muted, HAlign::Right);
    s.OBJCostItem = &ui::Label(n, "OBJCostItem", {width - 250, 0}, {100, Height}, "", ui::size::Body, ui::color::Accent,
                               HAlign::Right);
    s.OBJCostItem->bold = true;
    ui::Picture(n, "CostCoin", {width - 142, 36}, {40, 40}, "ui/coin_silver");
    Node& b = n.CreateChild("PressButton_" + std::to_string(index));
    b.Place({0, 0}, {0, 0}, {width - 90, 16}, {80, 80});
    auto& button = b.AddBehaviour<Button>();
    // Background and icon are separate images because SetSlot tints the one and swaps the sprite
    // of the other.
    s.OBJButtonBack = &b.AddBehaviour<Image>("ui/button");
    s.OBJButtonImage = &ui::Picture(b, "OBJButtonImage", {16, 16}, {48, 48}, "");
    CageBackpackSlot* self = &s;
    s.Keep(button.onClick.Connect([self] { self->PressButton(); }));
    return owned;
}

}  // namespace quillmere
