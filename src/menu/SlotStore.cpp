/*
 * Makes one row of the goods list and reports presses on it. Make builds the nodes and connects
 * the button, SetSlot then writes one good's data into them, and a press hands the row's index and
 * then its ID to the StorScrollPanel that owns the list. The row holds a plain pointer to that
 * panel, so the panel has to outlive it.
 */
#include "menu/SlotStore.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/StorScrollPanel.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"

namespace quillmere {

void SlotStore::SetSlot(int indexbutton, const std::string& iditem, const std::string& itemimage,
                        const std::string& itemname, CurrencyType currencytype, int costvalue, bool closed) {
    IndexButton = indexbutton;
    ID = iditem;
    if (OBJCostImage) {
        OBJCostImage->sprite = currencytype == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver";
        OBJCostImage->color = DefaultAndSetGame::GetMoneyIconColor(currencytype);
    }
    if (CostValue) CostValue->SetText(StaticInstance::SetNullIntText(costvalue));
    if (ItemImage) ItemImage->sprite = itemimage;
    if (ItemNameText) ItemNameText->SetText(itemname);
    if (ClosePanel) ClosePanel->SetActive(closed);
}

// The panel passes false for the selected row, so an already selected good cannot be pressed
// again.
void SlotStore::SetActiveButton(bool Active) {
    if (SelectButton) SelectButton->SetInteractable(Active);
}

void SlotStore::PressSelectButton() {
    if (!SCRStoreScrolMenu) return;
    SCRStoreScrolMenu->SetActiveSlotButton(IndexButton);
    SCRStoreScrolMenu->SetGeneralWindowVariables(ID);
}

std::unique_ptr<Node> SlotStore::Make(int index, float width, StorScrollPanel& owner) {
    ui::ListEntry e = ui::MakeListEntry("PressSelectButton_" + std::to_string(index), {width, Height}, width - 330);
    Node& n = *e.node;
    auto& s = n.AddBehaviour<SlotStore>();
    s.IndexButton = index;
    s.SCRStoreScrolMenu = &owner;
    s.SelectButton = e.button;
    s.ItemImage = e.picture;
    s.ItemNameText = e.name;
    s.CostValue = &ui::Label(n, "CostValue", {width - 210, 0}, {140, Height}, "", ui::size::Body, ui::color::Accent,
                             HAlign::Right);
    s.CostValue->bold = true;
    s.OBJCostImage = &ui::Picture(n, "OBJCostImage", {width - 60, 34}, {44, 44}, "ui/coin_silver");
    s.ClosePanel = &n.CreateChild("ClosePanel");
    s.ClosePanel->Fill();
    s.ClosePanel->AddBehaviour<Image>("", Color{0, 0, 0, 120}).cornerRadius = 16;
    ui::Picture(*s.ClosePanel, "LockImage", {60, 56}, {50, 50}, "ui/lock");
    // The lock starts hidden, so a row counts as open until SetSlot passes closed.
    s.ClosePanel->SetActive(false);
    // The handler keeps a pointer to the behaviour. Returning e.node moves ownership and not the
    // node itself, so this address and the widget pointers stay valid.
    SlotStore* self = &s;
    s.Keep(s.SelectButton->onClick.Connect([self] { self->PressSelectButton(); }));
    return std::move(e.node);
}

}  // namespace quillmere
