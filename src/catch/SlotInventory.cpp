/*
 * Fills and runs one row of the inventory list: picture, name, amount or condition, and the marks
 * for broken and in use. Make builds the row and links it to its owner, and SetSlot then gives it
 * an item. A press goes back to the owner, which gets the row's index and the item's id.
 */
#include "catch/SlotInventory.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace quillmere {

// An Amount of 12 gives "12" and a Damage of 80 gives "80%". Any other type gives an empty text,
// so the row shows no number.
std::string SlotInventory::ValueText(TypeConsumableItemEnum consumabletype, int amountdamage) {
    switch (consumabletype) {
        case TypeConsumableItemEnum::Amount: return std::to_string(amountdamage);
        case TypeConsumableItemEnum::Damage: return std::to_string(amountdamage) + "%";
        default: return "";
    }
}

void SlotInventory::SetSlot(int indexbutton, const std::string& iditem, const std::string& itemimage,
                            const std::string& itemtext, TypeConsumableItemEnum consumabletype, int amountdamage,
                            bool activeitem) {
    IndexButton = indexbutton;
    ID = iditem;
    if (ItemImage) ItemImage->sprite = itemimage;
    if (ItemNameText) ItemNameText->SetText(itemtext);
    if (AmountDamageValue) {
        AmountDamageValue->SetText(ValueText(consumabletype, amountdamage));
        // The number is a remaining condition, so 0% counts as broken and turns the colour. An
        // Amount of 0 keeps the normal colour.
        AmountDamageValue->color =
            consumabletype == TypeConsumableItemEnum::Damage && amountdamage <= 0 ? ui::color::Bad : ui::color::Accent;
    }
    if (CrashPanel) CrashPanel->SetActive(consumabletype == TypeConsumableItemEnum::Damage && amountdamage <= 0);
    if (OBJSelectedItem) OBJSelectedItem->SetActive(activeitem);
}

void SlotInventory::SetActiveButton(bool Active) {
    if (SelectButton) SelectButton->SetInteractable(Active);
}

// Passes the index first, for the list's buttons, and then the id, for the details. A row without
// an owner ignores the press.
void SlotInventory::PressSelectButton() {
    if (!Owner) return;
    Owner->SetActiveSlotButton(IndexButton);
    Owner->SetGeneralWindowVariables(ID);
}

// Returns the row to the caller, who owns it. The owner is kept as a raw pointer and must outlive
// the row.
std::unique_ptr<Node> SlotInventory::Make(int index, float width, InventoryListOwner& owner) {
    ui::ListEntry e = ui::MakeListEntry("PressSelectButton_" + std::to_string(index), {width, Height}, width - 300);
    Node& n = *e.node;
    auto& s = n.AddBehaviour<SlotInventory>();
    s.IndexButton = index;
    s.Owner = &owner;
    s.SelectButton = e.button;
    s.ItemImage = e.picture;
    s.ItemNameText = e.name;
    // Starts 170 from the right edge and is 150 wide, which leaves a margin of 20.
    s.AmountDamageValue = &ui::Label(n, "AmountDamageValue", {width - 170, 0}, {150, Height}, "", ui::size::Body,
                                     ui::color::Accent, HAlign::Right);
    s.AmountDamageValue->bold = true;
    s.CrashPanel = &ui::Picture(n, "CrashPanel", {58, 54}, {50, 50}, "ui/broken").node();
    s.CrashPanel->SetActive(false);
    // The tackle in use wears a bright frame (the fishing scene's window shows it).
    Node& selected = n.CreateChild("OBJSelectedItem");
    selected.Fill();
    selected.AddBehaviour<Panel>(Color::Clear(), 16, ui::color::Good, 5).raycastTarget = false;
    s.OBJSelectedItem = &selected;
    selected.SetActive(false);
    SlotInventory* self = &s;
    s.Keep(s.SelectButton->onClick.Connect([self] { self->PressSelectButton(); }));
    // A member of a local is not moved implicitly on return, and a unique_ptr cannot be copied, so
    // the move is spelled out.
    return std::move(e.node);
}

}  // namespace quillmere
