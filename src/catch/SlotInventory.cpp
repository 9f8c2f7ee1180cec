#include "catch/SlotInventory.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillmere {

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
        AmountDamageValue->color =
            consumabletype == TypeConsumableItemEnum::Damage && amountdamage <= 0 ? ui::color::Bad : ui::color::Accent;
    }
    if (CrashPanel) CrashPanel->SetActive(consumabletype == TypeConsumableItemEnum::Damage && amountdamage <= 0);
    if (OBJSelectedItem) OBJSelectedItem->SetActive(activeitem);
}

void SlotInventory::SetActiveButton(bool Active) {
    if (SelectButton) SelectButton->SetInteractable(Active);
}

void SlotInventory::PressSelectButton() {
    if (!Owner) return;
    Owner->SetActiveSlotButton(IndexButton);
    Owner->SetGeneralWindowVariables(ID);
}

std::unique_ptr<Node> SlotInventory::Make(int index, float width, InventoryListOwner& owner) {
    auto owned = std::make_unique<Node>("PressSelectButton_" + std::to_string(index));
    Node& n = *owned;
    n.size = {width, Height};
    auto& s = n.AddBehaviour<SlotInventory>();
    s.IndexButton = index;
    s.Owner = &owner;
    s.SelectButton = &n.AddBehaviour<Button>();
    s.SelectButton->disabledTint = {255, 232, 160, 255};  // the selected entry
    n.AddBehaviour<Panel>(Color{30, 52, 74, 245}, 16, ui::color::Frame, 2).raycastTarget = false;
    ui::Box(n, "ItemImageBox", {10, 10}, {92, 92}, ui::color::WindowDark, 12);
    s.ItemImage = &ui::Picture(n, "ItemImage", {14, 14}, {84, 84}, "");
    s.ItemNameText = &ui::Label(n, "ItemNameText", {118, 6}, {width - 300, 100}, "", ui::size::Body);
    s.ItemNameText->minFontSize = 20;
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
    return owned;
}

}  // namespace quillmere
