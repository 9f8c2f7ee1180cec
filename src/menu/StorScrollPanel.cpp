/*
 * Fills the goods list of one store page and shows the selected good beside it. SetWindow chooses
 * the page, rebuilds the slots and selects the first one; SetGeneralWindowVariables then works out
 * everything about a good into the members, and SetGeneralWindow copies those members to the
 * widgets. CurentStoreSubMenu ties it together, as it picks the catalog calls and doubles as the
 * inventory kind, so it has to be set before anything else runs. Buying is only started here: the
 * confirm window receives the good's details and takes over.
 */
#include "menu/StorScrollPanel.h"

#include "catalog/StaticCatalog.h"
#include "catch/InventoryGoods.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/ConfirmWindow.h"
#include "menu/SlotStore.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

namespace {

// The store shows the catalog's record of a good; what the player owns comes separately.
InventoryGood GoodOf(int page, const std::string& id) { return CatalogGoodOf(page, id); }

std::string CanSellText(bool can) { return Txt(can ? text::Yes : text::No); }

std::string Range(int lo, int hi) {
    return StaticInstance::GetWeightInKG(lo) + " - " + StaticInstance::GetWeightInKG(hi);
}

}  // namespace

// Page 7 lists everything. On pages 0 to 6 a good appears if the catalog shows it or if
// TasksGetSet reports it opened, so a good hidden in the catalog can still turn up. An unknown
// page returns at once and lists nothing, opened or not.
bool StorScrollPanel::Listed(int page, const std::string& id) {
    if (page == 7) return true;
    bool shown = false;
    switch (page) {
        case 0: shown = StaticCatalog::GetShowBaitInStore(id); break;
        case 1: shown = StaticCatalog::GetShowHookInStore(id); break;
        case 2: shown = StaticCatalog::GetShowFloatInStore(id); break;
        case 3: shown = StaticCatalog::GetShowWobblerInStore(id); break;
        case 4: shown = StaticCatalog::GetShowFLineInStore(id); break;
        case 5: shown = StaticCatalog::GetShowReelInStore(id); break;
        case 6: shown = StaticCatalog::GetShowRodInStore(id); break;
        default: return false;
    }
    return shown || TasksGetSet::GetItemOpened(id);
}

// Just pages 3 to 6 have level requirements. The 0 given for the others keeps their goods open,
// since the callers test whether the player's level is below it: at level 1, 1 < 0 is false.
int StorScrollPanel::LevelFor(int page, const std::string& id) {
    switch (page) {
        case 3: return StaticCatalog::GetLevelForWobbler(id);
        case 4: return StaticCatalog::GetLevelForFLine(id);
        case 5: return StaticCatalog::GetLevelForReel(id);
        case 6: return StaticCatalog::GetLevelForRod(id);
        default: return 0;
    }
}

// The page number is stored first because the filling steps read it. The list then starts from the
// top with its first slot marked as selected.
void StorScrollPanel::SetWindow(int storesubmenu) {
    CurentStoreSubMenu = storesubmenu;
    if (SCRScrollBox) {
        SCRScrollBox->ClearScrolBox();
        SCRScrollBox->SetDefScrollPosition();
    }
    // These are plain pointers to slots the scroll box owned and has just dropped. Left in place,
    // they would dangle and shift the indexes of the new slots.
    OBJSlotsbuttons.clear();
    AddItemSlotsInScrollBox();
    SetActiveSlotButton(0);
}

// Counts only the goods that are listed, so slot indexes have no gaps and agree with positions in
// OBJSlotsbuttons. If the first of three goods is not listed, the second gets index 0 and the
// third index 1.
void StorScrollPanel::AddItemSlotsInScrollBox() {
    IndexButtonItem = 0;
    const int level = StaticInstance::Gple();
    for (const auto& id : InventoryKindIds(CurentStoreSubMenu)) {
        if (!Listed(CurentStoreSubMenu, id)) continue;
        const InventoryGood g = GoodOf(CurentStoreSubMenu, id);
        CreateAndSetSlotItem(IndexButtonItem, id, g.sprite, g.name, g.currency, g.cost,
                             level < LevelFor(CurentStoreSubMenu, id));
        // The first listed good fills the detail side, matching slot 0, which SetWindow marks
        // afterwards.
        if (IndexButtonItem == 0) SetGeneralWindowVariables(id);
        ++IndexButtonItem;
    }
}

void StorScrollPanel::CreateAndSetSlotItem(int indexbutton, const std::string& iditem, const std::string& itemimage,
                                           const std::string& itemname, CurrencyType currencytype, int costvalue,
                                           bool closed) {
    if (!SCRScrollBox) return;
    // The slot spans the scroll box less its padding on both sides.
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto owned = SlotStore::Make(indexbutton, width, *this);
    // The plain pointer has to be taken before the move below, which hands the node over to the
    // scroll box; OBJSlotsbuttons only refers to it.
    auto* slot = owned->Get<SlotStore>();
    slot->SetSlot(indexbutton, iditem, itemimage, itemname, currencytype, costvalue, closed);
    SCRScrollBox->AddSlot(std::move(owned));
    OBJSlotsbuttons.push_back(slot);
}

// The flag is inverted: the selected slot gets false and the others true. An index that matches no
// slot, such as -1, gives true to them all.
void StorScrollPanel::SetActiveSlotButton(int indexActiveButton) {
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i)
        OBJSlotsbuttons[i]->SetActiveButton(static_cast<int>(i) != indexActiveButton);
}

// Recomputes every detail of the good from the catalog, the player's level and the inventory, then
// refreshes the widgets. UpdateWindow passes GeneralIDItem itself, so iditem can be the same
// string as the member: clearing the member before reading the argument would lose the id.
void StorScrollPanel::SetGeneralWindowVariables(const std::string& iditem) {
    using S = StaticCatalog;
    GeneralIDItem = iditem;
    Requieredlevel = 0;
    const int page = CurentStoreSubMenu;
    const InventoryGood g = GoodOf(page, iditem);
    GeneralItemImage = g.sprite;
    GeneralItemName = g.name;
    // The price is held XORed with kMask, and GeneralCostValue applies the mask again to get it
    // back. A price of 5 is stored as 0x1D5E7AC and reads as 5; the initial value, kMask itself,
    // reads as 0. Anything that writes cost_ must apply the mask too.
    cost_ = g.cost ^ kMask;
    GeneralCurType = g.currency;
    GeneralItemType = g.type;
    // The page number is cast straight to the inventory kind, so the numbering of the pages and
    // the values of UserInventoryEnums must stay in step.
    GeneralInventoryEnum = static_cast<UserInventoryEnums>(page);
    Requieredlevel = LevelFor(page, iditem);
    // Reaching the level exactly is enough: with level 5 needed and level 5 reached, 5 < 5 is
    // false and the good is open.
    GeneralCloseItem = StaticInstance::Gple() < Requieredlevel;
    // Cleared first because the cases fill different numbers of lines. Otherwise the third line of
    // a timed booster would remain when a good with one or two lines is selected next.
    Text1 = TextValue1 = Text2 = TextValue2 = Text3 = TextValue3 = "";
    switch (page) {
        case 0:
            Text1 = Txt(text::BaitSizeLabel),
            TextValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetWeightBait(iditem)));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetBaitCanSell(iditem));
            break;
        case 1:
            Text1 = Txt(text::FishWeightLabel),
            TextValue1 = Range(S::GetHookMinWeight(iditem), S::GetHookMaxWeight(iditem));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetHookCanSell(iditem));
            break;
        case 2:
            Text1 = Txt(text::ForBaitLabel);
            TextValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetRequiredWeightBaitForFloat(iditem)));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetFloatCanSell(iditem));
            break;
        case 3:
            Text1 = Txt(text::FishWeightLabel),
            TextValue1 = Range(S::GetWobblerMinWeight(iditem), S::GetWobblerMaxWeight(iditem));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetWobblerCanSell(iditem));
            break;
        case 4:
            Text1 = Txt(text::MaxLoadLabel), TextValue1 = StaticInstance::GetWeightInKG(S::GetFLineMaxWeight(iditem));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetFlineCanSell(iditem));
            break;
        case 5:
            Text1 = Txt(text::MaxLoadLabel), TextValue1 = StaticInstance::GetWeightInKG(S::GetReelMaxWeight(iditem));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetReelCanSell(iditem));
            break;
        case 6:
            Text1 = Txt(text::MaxLoadLabel), TextValue1 = StaticInstance::GetWeightInKG(S::GetRodMaxWeight(iditem));
            Text2 = Txt(text::CanBeSoldLabel), TextValue2 = CanSellText(S::GetRodCanSell(iditem));
            break;
        case 7: {
            const auto kind = S::GetAdditionType(iditem);
            // These four kinds share the same duration and stack limit texts and use three lines.
            // Other additions show only whether they can be sold, on the first line, so that no
            // empty line stands above it.
            const bool timed = kind == AdditionTypeEnum::Energy || kind == AdditionTypeEnum::Blood ||
                               kind == AdditionTypeEnum::HorseShoe || kind == AdditionTypeEnum::Lure;
            if (timed) {
                Text1 = Txt(text::BoosterDurationLabel), TextValue1 = Txt(text::BoosterDurationValue);
                Text2 = Txt(text::BoosterStacksUpToLabel), TextValue2 = Txt(text::BoosterStackLimitValue);
                Text3 = Txt(text::CanBeSoldLabel), TextValue3 = CanSellText(S::GetAdditionCanSell(iditem));
            } else {
                Text1 = Txt(text::CanBeSoldLabel), TextValue1 = CanSellText(S::GetAdditionCanSell(iditem));
            }
            break;
        }
        default: break;
    }
    InInventoryTextText = Txt(text::OwnedLabel);
    CurentAmoDamageValueText = TextAmountDamage();
    // Buying is switched off when the inventory reports that the good has reached its maximum. The
    // level is checked separately in SetGeneralWindow.
    ActiveBottonBuy = !StaticInstance::GetValueItemMaxInInventory(GeneralItemType, GeneralInventoryEnum, iditem);
    // These pages must match the cases in PressSubButton, or the button would show and do nothing.
    ActiveSubButton = page == 0 || page == 3 || page == 7;
    SubButtonTextText = page == 0 ? Txt(text::FishThatTakeIt) : ActiveSubButton ? Txt(text::DetailsButton) : "";
    SetGeneralWindow();
}

// Gives "no" for a good that isn't owned, the count for one kept by amount, and "yes" for any
// other owned good; 12 pieces of a counted bait show as 12. It reads the id, type and inventory
// kind from the members, so those must be set before the call.
std::string StorScrollPanel::TextAmountDamage() const {
    if (!StaticInstance::GetItemInInventory(GeneralInventoryEnum, GeneralIDItem)) return Txt(text::No);
    if (GeneralItemType == TypeConsumableItemEnum::Amount)
        return std::to_string(StaticInstance::GetInventoryValue(GeneralInventoryEnum, GeneralIDItem));
    return Txt(text::Yes);
}

void StorScrollPanel::SetGeneralWindow() {
    // NameItemText stands for all the widgets, since Build sets them together. Without them the
    // members are still computed, just not shown.
    if (!NameItemText) return;
    RequiredLevelText->SetText(Txt(text::RequiredLevelLabel));
    CostItemText->SetText(Txt(text::PriceLabel));
    BuyText->SetText(Txt(text::ConfirmBuyQuestion));
    CostItemValue->SetText(StaticInstance::SetNullIntText(GeneralCostValue()));
    IconCost->sprite = GeneralCurType == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver";
    IconCost->color = DefaultAndSetGame::GetMoneyIconColor(GeneralCurType);
    RequiredLevelValue->SetText(StaticInstance::SetNullIntText(Requieredlevel));
    RequiredLevelValue->color = GeneralCloseItem ? ui::color::Bad : ui::color::Accent;
    ClosePanel->SetActive(GeneralCloseItem);
    NameItemText->SetText(GeneralItemName);
    ImageItem->sprite = GeneralItemImage;
    InInventoryText->SetText(InInventoryTextText);
    InInventoryValue->SetText(CurentAmoDamageValueText);
    // Two separate reasons disable buying: the inventory is at its maximum, or the level is too
    // low.
    BuyButton->SetInteractable(ActiveBottonBuy && !GeneralCloseItem);
    OBJSubButton->SetActive(ActiveSubButton);
    SubButtonText->SetText(SubButtonTextText);
    InfoText1->SetText(Text1), InfoText1Value->SetText(TextValue1);
    InfoText2->SetText(Text2), InfoText2Value->SetText(TextValue2);
    InfoText3->SetText(Text3), InfoText3Value->SetText(TextValue3);
    // A line without a label is hidden with its whole row, which is the label's parent. A wobbler
    // fills two lines, so its third row disappears.
    for (Text* t : {InfoText1, InfoText2, InfoText3})
        if (t) t->node().parent()->SetActive(!t->text.empty());
}

// Recomputes the selected good in place, for example after its owned count has changed. The list,
// its scroll position and the selection are left as they are.
void StorScrollPanel::UpdateWindow() { SetGeneralWindowVariables(GeneralIDItem); }

// The price is passed unmasked, along with the rest of the selected good's members, so the confirm
// window needs no access to this panel. Without a confirm window the press does nothing.
void StorScrollPanel::OpenBuyConfirmWindow() {
    if (!OBJConfirmPanel) return;
    OBJConfirmPanel->SetWindow(ConfirmTypeEnum::Buy, GeneralIDItem, GeneralItemName, GeneralItemImage, GeneralCurType,
                               GeneralCostValue(), GeneralItemType, GeneralInventoryEnum);
    OBJConfirmPanel->Show(true);
}

// Baits open a list of fish, while wobblers and additions open the details window, the wobbler
// with an empty picture name. Each link is optional and is tested before it is called.
void StorScrollPanel::PressSubButton() {
    switch (CurentStoreSubMenu) {
        case 0:
            if (SCRMenuLogic.ShowCloseInfoArrayWindow)
                SCRMenuLogic.ShowCloseInfoArrayWindow(Txt(text::FishThatTakeIt),
                                                      StaticCatalog::GetBaitPossibleFish(GeneralIDItem));
            break;
        case 3:
            if (SCRMenuLogic.ShowCloseDetailsWindow)
                SCRMenuLogic.ShowCloseDetailsWindow(Txt(text::DetailsButton), "",
                                                    StaticCatalog::GetWobblerDetails(GeneralIDItem));
            break;
        case 7:
            if (SCRMenuLogic.ShowCloseDetailsWindow)
                SCRMenuLogic.ShowCloseDetailsWindow(Txt(text::DetailsButton),
                                                    StaticCatalog::GetAdditionInfoSprite(GeneralIDItem),
                                                    StaticCatalog::GetAdditionDetails(GeneralIDItem));
            break;
        default: break;
    }
}

// Creates the widgets and connects the buttons but loads no page, so the lists stay empty until
// SetWindow is called. The confirm window is only referred to and must outlive the panel's use of
// it.
StorScrollPanel& StorScrollPanel::Build(Node& parent, Vec2 at, Vec2 size, ConfirmWindow* confirm, TripLinks links) {
    Node& n = parent.CreateChild("StoreScrollPanel");
    n.Place({0, 0}, {0, 0}, at, size);
    auto& p = n.AddBehaviour<StorScrollPanel>();
    p.OBJConfirmPanel = confirm;
    p.SCRMenuLogic = std::move(links);

    ui::ListAndDetail v = ui::MakeListAndDetail(n, size, "NameItemText", "ImageItemBox", "ImageItem");
    p.SCRScrollBox = v.scroll;
    Node& d = *v.detail;
    const float dw = v.detailWidth;
    p.NameItemText = v.name;
    p.ImageItem = v.picture;
    p.ClosePanel = &d.CreateChild("ClosePanel");
    p.ClosePanel->Place({0, 0}, {0, 0}, {30, 88}, {280, 280});
    p.ClosePanel->AddBehaviour<Image>("", Color{0, 0, 0, 150}).cornerRadius = 20;
    // The lock is centred on the 280 square: 90 + 100 + 90.
    ui::Picture(*p.ClosePanel, "LockImage", {90, 90}, {100, 100}, "ui/lock");

    float y = 88;
    // The rows start 26 to the right of the square (30 + 280 + 26 = 336) and end 30 before the
    // edge of the detail side.
    const float rx = 336, rw = dw - rx - 30;
    // Each call stores the new label and value in the given members and moves y down by 47, a row
    // of 42 and a gap of 5. The order of the calls is therefore the order on screen, with rows at
    // 88, 135, 182, 229, 276 and 323.
    auto row = [&](const std::string& key, Text*& label, Text*& value) -> Node& {
        ui::DetailRow r = ui::MakeDetailRow(d, key, {rx, y}, {rw, 42});
        label = r.label;
        value = r.value;
        y += 47;
        return *r.row;
    };
    Node& costRow = row("CostItemText", p.CostItemText, p.CostItemValue);
    // The value is narrowed to leave room for the coin, which is placed at the right end of the
    // same row.
    p.CostItemValue->node().size.x -= 46;
    p.IconCost = &ui::Picture(costRow, "IconCost", {rw - 48, 3}, {36, 36}, "ui/coin_silver");
    row("RequiredLevelText", p.RequiredLevelText, p.RequiredLevelValue);
    row("InInventoryText", p.InInventoryText, p.InInventoryValue);
    row("InfoText1", p.InfoText1, p.InfoText1Value);
    row("InfoText2", p.InfoText2, p.InfoText2Value);
    row("InfoText3", p.InfoText3, p.InfoText3Value);

    const float by = size.y - 110;
    // Two equal buttons share the width with margins of 30 at both sides and between them. At a
    // detail width of 890 each is 400 wide, and the second starts at 460 and ends at 860.
    p.BuyButton = &ui::MakeButton(d, "OpenBuyConfirmWindow", {30, by}, {(dw - 90) / 2, 84}, "", ui::ButtonStyle::Green);
    p.BuyText = ui::ButtonLabel(p.BuyButton->node());
    auto& sub =
        ui::MakeButton(d, "PressSubButton", {60 + (dw - 90) / 2, by}, {(dw - 90) / 2, 84}, "", ui::ButtonStyle::Blue);
    p.OBJSubButton = &sub.node();
    p.SubButtonText = ui::ButtonLabel(sub.node());
    StorScrollPanel* self = &p;
    // Both connections are kept by the panel itself, because their handlers call back into it.
    p.Keep(p.BuyButton->onClick.Connect([self] { self->OpenBuyConfirmWindow(); }));
    p.Keep(sub.onClick.Connect([self] { self->PressSubButton(); }));
    return p;
}

}  // namespace quillmere
