/*
 * Shows the owned goods of one kind as a slot list, with the selected good beside it. OpenWindow
 * stores the kind, and SetWindow rebuilds the list from StaticInstance, makes a slot per owned id
 * and loads the selected good into Selected. SetGeneralWindow draws Selected, and both buttons act
 * on it too. Selling, discarding and repairing only fill and show the confirm window; nothing here
 * changes the inventory. Build makes the node tree and leaves the list empty until OpenWindow or
 * SetWindow is called.
 */
#include "menu/MenuInventoryScrollPanel.h"

#include "catalog/StaticCatalog.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/ConfirmWindow.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {}  // namespace

// The kind is stored first because SetWindow and the methods it calls read CurentInventorySubMenu.
// Passing true puts the selection back on the first good, since an index from the former kind
// means nothing in the new list.
void MenuInventoryScrollPanel::OpenWindow(int inventorysubmenu) {
    CurentInventorySubMenu = inventorysubmenu;
    SetWindow(true);
}

// Rebuilds the page from the current inventory. With resetscroll false the index is kept, so the
// same row stays selected. The index names a row, not a good: with row 2 selected, losing the good
// in row 0 moves the former row 3 into the selection.
void MenuInventoryScrollPanel::SetWindow(bool resetscroll) {
    const bool owned = StaticInstance::GetAvailableInventory(CurentInventorySubMenu);
    if (ScrollPanel) ScrollPanel->SetActive(owned);
    if (GeneralPanel) GeneralPanel->SetActive(owned);
    if (NotInventoryPanel) {
        NotInventoryPanel->node().SetActive(!owned);
        if (!owned) NotInventoryPanel->SetWindow(text::NothingOfThisKind);
    }
    if (!owned) {
        OBJSlotsbuttons.clear();
        if (SCRScrollBox) SCRScrollBox->ClearScrolBox();
        return;
    }
    // Has to come before the slots are made, because AddItemSlotsInScrollBox compares each row
    // with IndexActiveButton to pick the good for the detail side.
    if (resetscroll) {
        IndexActiveButton = 0;
        if (SCRScrollBox) SCRScrollBox->SetDefScrollPosition();
    }
    // The scroll box holds the slots and OBJSlotsbuttons only points at them, so the two are
    // emptied together; a pointer left behind would be used by SetActiveSlotButton.
    if (SCRScrollBox) SCRScrollBox->ClearScrolBox();
    OBJSlotsbuttons.clear();
    AddItemSlotsInScrollBox();
    // A list that shrank under the selection selects its last entry.
    if (IndexActiveButton >= static_cast<int>(OBJSlotsbuttons.size())) {
        IndexActiveButton = 0;
        if (!OBJSlotsbuttons.empty()) SetGeneralWindowVariables(OBJSlotsbuttons.front()->ID);
    }
    SetActiveSlotButton(IndexActiveButton);
}

// The index counts owned goods, not catalog ids, so that it equals the slot's position in
// OBJSlotsbuttons: of ids A, B and C with B not owned, A gets 0 and C gets 1. The good whose index
// is IndexActiveButton goes to the detail side in the same pass.
void MenuInventoryScrollPanel::AddItemSlotsInScrollBox() {
    const auto kind = static_cast<UserInventoryEnums>(CurentInventorySubMenu);
    int index = 0;
    for (const auto& id : InventoryKindIds(CurentInventorySubMenu)) {
        if (!StaticInstance::GetItemInInventory(kind, id)) continue;
        const InventoryGood g = InventoryGoodOf(CurentInventorySubMenu, id);
        CreateAndSetSlotItem(index, id, g.sprite, g.name, g.type, g.value);
        if (index == IndexActiveButton) SetGeneralWindowVariables(id);
        ++index;
    }
}

void MenuInventoryScrollPanel::CreateAndSetSlotItem(int indexbutton, const std::string& iditem,
                                                    const std::string& itemimage, const std::string& itemname,
                                                    TypeConsumableItemEnum consumabletype, int amountdamage) {
    if (!SCRScrollBox) return;
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto owned = SlotInventory::Make(indexbutton, width, *this);
    // The plain pointer is taken before the node is moved into the scroll box, because owned no
    // longer holds it afterwards.
    auto* slot = owned->Get<SlotInventory>();
    slot->SetSlot(indexbutton, iditem, itemimage, itemname, consumabletype, amountdamage, false);
    SCRScrollBox->AddSlot(std::move(owned));
    OBJSlotsbuttons.push_back(slot);
}

// The flag passed to a slot is true for the ones not selected: with index 1 of three slots they
// get true, false, true. The detail side is not touched here; SetGeneralWindowVariables loads it.
void MenuInventoryScrollPanel::SetActiveSlotButton(int indexActiveButton) {
    IndexActiveButton = indexActiveButton;
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i)
        OBJSlotsbuttons[i]->SetActiveButton(static_cast<int>(i) != indexActiveButton);
}

void MenuInventoryScrollPanel::SetGeneralWindowVariables(const std::string& iditem) {
    Selected = InventoryDetailsOf(CurentInventorySubMenu, iditem);
    SetGeneralWindow();
}

// Redraws the detail side from Selected alone. Build sets all these widgets together, so the one
// check of the header text stands for the rest.
void MenuInventoryScrollPanel::SetGeneralWindow() {
    if (!OBJHeaderText) return;
    const InventoryGood& g = Selected.good;
    OBJHeaderText->SetText(g.name);
    OBJItemImage->sprite = g.sprite;
    OBJSellCostPanel->SetActive(g.canSell);
    OBJSellDestroyButtonText->SetText(
        Txt(Selected.SellsForCoins() ? text::ConfirmSellQuestion : text::ConfirmDiscardQuestion));
    OBJSellCostText->SetText(Txt(text::ValueLabel));
    OBJSellCostValue->SetText(StaticInstance::SetNullIntText(Selected.sellCost));
    const bool wears = g.type == TypeConsumableItemEnum::Damage;
    const bool counted = g.type == TypeConsumableItemEnum::Amount;
    OBJRepairCostPanel->SetActive(wears);
    OBJRepairCostText->SetText(Txt(text::RepairCostLabel));
    OBJRepairCostValue->SetText(StaticInstance::SetNullIntText(Selected.repairCost));
    OBJAmountDamagePanel->SetActive(wears || counted);
    OBJAmountDamageText->SetText(Txt(wears ? text::ConditionLabel : text::AmountLabel));
    OBJAmountDamageValue->SetText(SlotInventory::ValueText(g.type, g.value));
    OBJAmountDamageValue->color = wears && g.value <= 0 ? ui::color::Bad : ui::color::Accent;
    OBJCrashPanel->SetActive(wears && g.value <= 0);
    OBJInfoText1->SetText(Selected.info1), OBJInfoValue1->SetText(Selected.infoValue1);
    OBJInfoText2->SetText(Selected.info2), OBJInfoValue2->SetText(Selected.infoValue2);
    for (Text* t : {OBJInfoText1, OBJInfoText2}) t->node().parent()->SetActive(!t->text.empty());
    // Closes the gaps of hidden rows. The first row is either skipped or given its own y again, so
    // its position is a fixed start: with it at 88 and rows 42 high, a hidden second row puts the
    // third at 135 instead of 182.
    float y = DetailRows.empty() ? 0 : DetailRows.front()->position.y;
    for (Node* r : DetailRows) {
        if (!r->activeSelf()) continue;
        r->position.y = y;
        y += r->size.y + 5;
    }
    OBJSubButton->SetActive(Selected.sub != InventorySubAction::None);
    OBJSubbuttonText->SetText(Selected.subText);
    SubButton->SetInteractable(Selected.subUsable);
}

void MenuInventoryScrollPanel::OpenSellConfirmWindow() {
    if (!OBJConfirmPanel) return;
    const InventoryGood& g = Selected.good;
    // Selected is a copy made when the good was picked, so ownership is asked again at the press;
    // a good that is gone by now opens no window.
    if (g.id == "None" || !StaticInstance::GetItemInInventory(g.kind, g.id)) return;
    // A sale that would pay nothing is offered as what it is: a destruction.
    if (Selected.SellsForCoins())
        OBJConfirmPanel->SetWindow(ConfirmTypeEnum::Sell, g.id, g.name, g.sprite, CurrencyType::SilverCoins,
                                   Selected.sellCost, g.type, g.kind);
    else
        OBJConfirmPanel->SetWindow(ConfirmTypeEnum::Destroy, g.id, g.name, g.sprite, CurrencyType::SilverCoins, 0,
                                   g.type, g.kind);
    OBJConfirmPanel->Show(true);
}

void MenuInventoryScrollPanel::PressSubButton() {
    const InventoryGood& g = Selected.good;
    switch (Selected.sub) {
        case InventorySubAction::FishList:
            if (SCRMenuLogic.ShowCloseInfoArrayWindow)
                SCRMenuLogic.ShowCloseInfoArrayWindow(Txt(text::FishThatTakeIt),
                                                      StaticCatalog::GetBaitPossibleFish(g.id));
            break;
        case InventorySubAction::Details:
            if (!SCRMenuLogic.ShowCloseDetailsWindow) break;
            if (g.kind == UserInventoryEnums::Wobblers)
                SCRMenuLogic.ShowCloseDetailsWindow(Txt(text::DetailsButton), "",
                                                    StaticCatalog::GetWobblerDetails(g.id));
            else
                SCRMenuLogic.ShowCloseDetailsWindow(Txt(text::DetailsButton),
                                                    StaticCatalog::GetAdditionInfoSprite(g.id),
                                                    StaticCatalog::GetAdditionDetails(g.id));
            break;
        case InventorySubAction::Repair:
            // The subUsable flag is tested here too, not just on the button, so a direct call
            // cannot open a repair that is not on offer.
            if (!OBJConfirmPanel || !Selected.subUsable) break;
            OBJConfirmPanel->SetWindow(ConfirmTypeEnum::Repair, g.id, g.name, g.sprite, CurrencyType::SilverCoins,
                                       Selected.repairCost, g.type, g.kind);
            OBJConfirmPanel->Show(true);
            break;
        case InventorySubAction::None: break;
    }
}

MenuInventoryScrollPanel& MenuInventoryScrollPanel::Build(Node& parent, Vec2 at, Vec2 size, ConfirmWindow* confirm,
                                                          TripLinks links) {
    Node& n = parent.CreateChild("MenuInventoryScrollPanel");
    n.Place({0, 0}, {0, 0}, at, size);
    auto& p = n.AddBehaviour<MenuInventoryScrollPanel>();
    p.OBJConfirmPanel = confirm;
    p.SCRMenuLogic = std::move(links);

    ui::ListAndDetail v = ui::MakeListAndDetail(n, size, "OBJHeaderText", "ItemImageBox", "OBJItemImage");
    p.SCRScrollBox = v.scroll;
    p.ScrollPanel = v.list;
    Node& d = *v.detail;
    const float dw = v.detailWidth;
    p.GeneralPanel = &d;
    p.OBJHeaderText = v.name;
    p.OBJItemImage = v.picture;
    p.NotInventoryPanel = &NotItemsMessage::Build(n, "NotInventoryPanel", {0, 0}, size);
    p.NotInventoryPanel->node().AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget =
        false;
    p.NotInventoryPanel->node().SetActive(false);
    p.OBJCrashPanel = &ui::Picture(d, "OBJCrashPanel", {210, 268}, {90, 90}, "ui/broken").node();

    float y = 88;
    const float rx = 336, rw = dw - rx - 30;
    // The captured y moves 47 per call: the 42 of the row and the gap of 5 that SetGeneralWindow
    // also uses. The order of the calls below is therefore the order on the page and in
    // DetailRows.
    auto row = [&](const std::string& key, Text*& label, Text*& value) -> Node& {
        ui::DetailRow r = ui::MakeDetailRow(d, key, {rx, y}, {rw, 42});
        label = r.label;
        value = r.value;
        y += 47;
        p.DetailRows.push_back(r.row);
        return *r.row;
    };
    // The value gives up 46 of its width for the coin, which is 36 wide and begins 48 before the
    // row's right end.
    auto coinRow = [&](const std::string& key, Text*& label, Text*& value) -> Node& {
        Node& r = row(key, label, value);
        value->node().size.x -= 46;
        ui::Picture(r, key + "Coin", {rw - 48, 3}, {36, 36}, "ui/coin_silver");
        return r;
    };
    p.OBJSellCostPanel = &coinRow("OBJSellCostText", p.OBJSellCostText, p.OBJSellCostValue);
    p.OBJRepairCostPanel = &coinRow("OBJRepairCostText", p.OBJRepairCostText, p.OBJRepairCostValue);
    p.OBJAmountDamagePanel = &row("OBJAmountDamageText", p.OBJAmountDamageText, p.OBJAmountDamageValue);
    row("OBJInfoText1", p.OBJInfoText1, p.OBJInfoValue1);
    row("OBJInfoText2", p.OBJInfoText2, p.OBJInfoValue2);

    // Two equal buttons with margins of 30 at the left, between them and at the right: a detail
    // width of 690 gives 300 each, at 30 and 360.
    const float by = size.y - 110;
    auto& sell = ui::MakeButton(d, "OpenSellConfirmWindow", {30, by}, {(dw - 90) / 2, 84}, "", ui::ButtonStyle::Red);
    p.OBJSellDestroyButtonText = ui::ButtonLabel(sell.node());
    auto& sub =
        ui::MakeButton(d, "PressSubButton", {60 + (dw - 90) / 2, by}, {(dw - 90) / 2, 84}, "", ui::ButtonStyle::Blue);
    p.OBJSubButton = &sub.node();
    p.SubButton = &sub;
    p.OBJSubbuttonText = ui::ButtonLabel(sub.node());
    MenuInventoryScrollPanel* self = &p;
    p.Keep(sell.onClick.Connect([self] { self->OpenSellConfirmWindow(); }));
    p.Keep(sub.onClick.Connect([self] { self->PressSubButton(); }));
    return p;
}

}  // namespace quillmere
