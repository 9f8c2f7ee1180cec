/*
 * Lists the owned goods of one kind and lets the player use the selected one. OpenWindow picks the
 * kind and SetWindow rebuilds the list; for the selected item SetGeneralWindowVariables fills the
 * General, Info and button fields, and SetGeneralWindow copies those to the nodes. Presses on the
 * main button change the IDs in StaticInstance or go through GameActions, after which the list is
 * rebuilt so that marks and button texts agree with the new state. The string "None" stands for no
 * item throughout.
 */
#include "catch/InventoryGameWindow.h"

#include "catalog/StaticCatalog.h"
#include "catch/InventoryGoods.h"
#include "common/NOTEPanel.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/BoosterSlots.h"
#include "state/GameActions.h"
#include "state/NoticeCreator.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

using S = StaticCatalog;
using K = UserInventoryEnums;

std::string Range(int lo, int hi) {
    return StaticInstance::GetWeightInKG(lo) + " - " + StaticInstance::GetWeightInKG(hi);
}

// These kinds run for a time in a booster slot. A kind added here also gets the duration and
// stacking rows in FillAddition, and PressMainButton starts it through AddAdditionTime.
bool Timed(AdditionTypeEnum kind) {
    return kind == AdditionTypeEnum::Energy || kind == AdditionTypeEnum::Blood || kind == AdditionTypeEnum::HorseShoe ||
           kind == AdditionTypeEnum::Lure;
}

// A float carries one size of bait; with another bait on the hook it cannot go on.
bool FloatFitsBait(const std::string& floatId) {
    // With no bait chosen any float passes, so the order of choosing is free; ChangeTackle checks
    // the pair again when a bait is picked.
    const std::string& bait = StaticInstance::CurrentUserBaitID;
    return bait == "None" || S::GetRequiredWeightBaitForFloat(floatId) == S::GetWeightBait(bait);
}

}  // namespace

// Returns a reference to the profile's own string, so assigning to the result changes the tackle
// in use at once. ChangeTackle relies on this.
std::string& InventoryGameWindow::InUse(UserInventoryEnums kind) {
    static std::string none;
    switch (kind) {
        case K::Baits: return StaticInstance::CurrentUserBaitID;
        case K::Hooks: return StaticInstance::CurrentUserHookID;
        case K::Floats: return StaticInstance::CurrentUserFloatID;
        case K::Wobblers: return StaticInstance::CurrentUserWobblerID;
        case K::FLines: return StaticInstance::CurrentUserFLineID;
        case K::Reels: return StaticInstance::CurrentUserReelID;
        case K::Rods: return StaticInstance::CurrentUserRodID;
        case K::Additions: return StaticInstance::CurrentUserEhoID;
        // Kinds without a slot share one dummy string, which is set back to "None" on each call so
        // that nothing written through an earlier reference remains.
        default: none = "None"; return none;
    }
}

void InventoryGameWindow::OpenWindow(int curinventoryenum) {
    CurrentInventorySubMenu = curinventoryenum;
    // The page titles are found by adding the submenu number to text::BaitsPage, so those eight
    // text IDs must be consecutive and in submenu order: submenu 2 reads BaitsPage + 2. Other
    // numbers fall back to the general title.
    const bool named = curinventoryenum >= 0 && curinventoryenum <= 7;
    if (OBJHeaderText)
        OBJHeaderText->SetText(Txt(text::InventoryTitle) + " - " +
                               Txt(named ? text::BaitsPage + curinventoryenum : text::InventoryTitle));
    SetWindow(true);
}

// Rebuilds the list from the current inventory. With `resetscroll` the first item is selected and
// the list returns to its start; without it the selected index is kept, which suits a refresh
// after an action.
void InventoryGameWindow::SetWindow(bool resetscroll) {
    const bool owned = StaticInstance::GetAvailableInventory(CurrentInventorySubMenu);
    if (ScrollPanel) ScrollPanel->SetActive(owned);
    if (GeneralPanel) GeneralPanel->SetActive(owned);
    if (NotInventoryPanel) {
        NotInventoryPanel->node().SetActive(!owned);
        if (!owned) NotInventoryPanel->SetWindow(text::NothingOfThisKind);
    }
    if (SCRScrollBox) SCRScrollBox->ClearScrolBox();
    // These are raw pointers to slots handed over to the scroll box, so they must go whenever the
    // box is cleared, also when nothing is owned and the method stops early.
    OBJSlotsbuttons.clear();
    if (!owned) return;
    if (resetscroll) {
        IndexActiveButton = 0;
        if (SCRScrollBox) SCRScrollBox->SetDefScrollPosition();
    }
    // The submenu number doubles as the value of UserInventoryEnums, so the two must keep the same
    // order.
    const auto kind = static_cast<K>(CurrentInventorySubMenu);
    std::vector<std::string> ids;
    for (const auto& id : InventoryKindIds(CurrentInventorySubMenu))
        if (StaticInstance::GetItemInInventory(kind, id)) ids.push_back(id);
    // The kept index may point past a list that has shrunk: with index 2 and three items, using up
    // the last one leaves two, and the selection goes back to 0.
    if (IndexActiveButton >= static_cast<int>(ids.size())) IndexActiveButton = 0;
    const float width = SCRScrollBox ? SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding : 600;
    for (size_t i = 0; i < ids.size(); ++i) {
        const InventoryGood g = InventoryGoodOf(CurrentInventorySubMenu, ids[i]);
        bool inUse = ids[i] == InUse(kind);
        // For additions InUse knows only the echo sounder, so just that type may carry the in-use
        // mark.
        if (kind == K::Additions) inUse = inUse && S::GetAdditionType(ids[i]) == AdditionTypeEnum::Eho;
        if (SCRScrollBox) {
            auto owned = SlotInventory::Make(static_cast<int>(i), width, *this);
            auto* slot = owned->Get<SlotInventory>();
            slot->SetSlot(static_cast<int>(i), ids[i], g.sprite, g.name, g.type, g.value, inUse);
            SCRScrollBox->AddSlot(std::move(owned));
            OBJSlotsbuttons.push_back(slot);
        }
        // Index i counts owned items, not catalog entries, and is the same index the slot
        // receives.
        if (static_cast<int>(i) == IndexActiveButton) SetGeneralWindowVariables(ids[i]);
    }
    SetActiveSlotButton(IndexActiveButton);
}

void InventoryGameWindow::SetActiveSlotButton(int indexActiveButton) {
    IndexActiveButton = indexActiveButton;
    // The flag is inverted: the selected slot gets false and the others true, so index 1 of three
    // sends true, false, true. This moves only the highlight; the details come from
    // SetGeneralWindowVariables.
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i)
        OBJSlotsbuttons[i]->SetActiveButton(static_cast<int>(i) != indexActiveButton);
}

// Sets fields and the note panel only; SetGeneralWindow shows the rest. GeneralInventoryEnum must
// already be set, as both InUse and the switch depend on it.
void InventoryGameWindow::FillTackle(const std::string& id) {
    ItemSelected = id == InUse(GeneralInventoryEnum);
    MainButtonText = Txt(ItemSelected ? text::TakeOffButton : text::SelectButton);
    MainButtonUsable = true;
    if (OBJNOTEPanel) OBJNOTEPanel->node().SetActive(false);
    switch (GeneralInventoryEnum) {
        case K::Baits:
            InfoText1 = Txt(text::BaitSizeLabel),
            InfoValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetWeightBait(id)));
            SubButtonText = Txt(text::FishThatTakeIt);
            break;
        case K::Hooks:
            InfoText1 = Txt(text::FishWeightLabel),
            InfoValue1 = Range(S::GetHookMinWeight(id), S::GetHookMaxWeight(id));
            break;
        case K::Floats:
            InfoText1 = Txt(text::ForBaitLabel);
            InfoValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetRequiredWeightBaitForFloat(id)));
            // A float already in use is exempt, so it can still be taken off whatever the bait.
            if (!ItemSelected && !FloatFitsBait(id)) {
                MainButtonUsable = false;
                if (OBJNOTEPanel) {
                    OBJNOTEPanel->node().SetActive(true);
                    OBJNOTEPanel->SetPanel(text::FloatDoesNotSuitBaitNote, 0);
                }
            }
            break;
        case K::Wobblers:
            InfoText1 = Txt(text::FishWeightLabel),
            InfoValue1 = Range(S::GetWobblerMinWeight(id), S::GetWobblerMaxWeight(id));
            SubButtonText = Txt(text::DetailsButton);
            break;
        case K::FLines:
            InfoText1 = Txt(text::MaxLoadLabel), InfoValue1 = StaticInstance::GetWeightInKG(S::GetFLineMaxWeight(id));
            break;
        case K::Reels:
            InfoText1 = Txt(text::MaxLoadLabel), InfoValue1 = StaticInstance::GetWeightInKG(S::GetReelMaxWeight(id));
            break;
        case K::Rods:
            InfoText1 = Txt(text::MaxLoadLabel), InfoValue1 = StaticInstance::GetWeightInKG(S::GetRodMaxWeight(id));
            break;
        default: break;
    }
}

void InventoryGameWindow::FillAddition(const std::string& id) {
    GeneralAdditionType = S::GetAdditionType(id);
    if (OBJNOTEPanel) OBJNOTEPanel->node().SetActive(false);
    SubButtonText = Txt(text::DetailsButton);
    if (Timed(GeneralAdditionType)) {
        InfoText1 = Txt(text::BoosterDurationLabel), InfoValue1 = Txt(text::BoosterDurationValue);
        InfoText2 = Txt(text::BoosterStacksUpToLabel), InfoValue2 = Txt(text::BoosterStackLimitValue);
        MainButtonText = Txt(text::UseButton);
    } else if (GeneralAdditionType == AdditionTypeEnum::Eho) {
        // Only the echo sounder is switched on and off, so only here can an addition count as
        // selected; the other types keep the false set by the caller.
        ItemSelected = id == StaticInstance::CurrentUserEhoID;
        MainButtonText = Txt(ItemSelected ? text::SwitchOffButton : text::SwitchOnButton);
    } else {
        MainButtonText = Txt(text::UseButton);
    }
    SetActiveMainButton();
}

void InventoryGameWindow::SetGeneralWindowVariables(const std::string& iditem) {
    const InventoryGood g = InventoryGoodOf(CurrentInventorySubMenu, iditem);
    GeneralIDItem = iditem;
    GeneralInventoryEnum = g.kind;
    GeneralItemName = g.name;
    GeneralItemImage = g.sprite;
    GeneralConsumableType = g.type;
    AmountDamageValue = g.value;
    GeneralAdditionType = AdditionTypeEnum::None;
    // Cleared first because the Fill methods set just what their kind needs. Hooks, for example,
    // leave InfoText2 and SubButtonText empty, and SetGeneralWindow hides the row and button for
    // an empty text; old texts would keep them visible.
    InfoText1 = InfoValue1 = InfoText2 = InfoValue2 = SubButtonText = MainButtonText = "";
    ItemSelected = false;
    if (GeneralInventoryEnum == K::Additions) FillAddition(iditem);
    else FillTackle(iditem);
    SetGeneralWindow();
}

void InventoryGameWindow::SetGeneralWindow() {
    // This one pointer stands for the whole details panel: once it is set, the other nodes used
    // below must be set too.
    if (!OBJNameItemText) return;
    OBJNameItemText->SetText(GeneralItemName);
    OBJImageItem->sprite = GeneralItemImage;
    const bool wears = GeneralConsumableType == TypeConsumableItemEnum::Damage;
    OBJAmountDamagePanel->SetActive(GeneralConsumableType != TypeConsumableItemEnum::Permanent);
    OBJAmoDamText->SetText(Txt(wears ? text::ConditionLabel : text::AmountLabel));
    OBJAmoDamValue->SetText(SlotInventory::ValueText(GeneralConsumableType, AmountDamageValue));
    // The broken mark is for goods that wear, at a condition of 0 or less; a counted item with an
    // amount of 0 does not get it.
    OBJCrashPanel->SetActive(wears && AmountDamageValue <= 0);
    OBJInfoText1->SetText(InfoText1), OBJInfoValue1->SetText(InfoValue1);
    OBJInfoText2->SetText(InfoText2), OBJInfoValue2->SetText(InfoValue2);
    for (Text* t : {OBJInfoText1, OBJInfoText2}) t->node().parent()->SetActive(!t->text.empty());
    OBJMainButtonText->SetText(MainButtonText);
    BUTMainButton->SetInteractable(MainButtonUsable);
    OBJSubButton->SetActive(!SubButtonText.empty());
    OBJSubButtonText->SetText(SubButtonText);
    OBJSelectedItem->SetActive(ItemSelected);
}

// Decides whether the selected addition can be used now and passes the answer to the button. It
// reads live state, so the result can become outdated while the window stays open;
// UpdateActiveMainButton works it out again.
void InventoryGameWindow::SetActiveMainButton() {
    // The device needs at least one piece and does not work in Location_33 itself.
    if (GeneralIDItem == "Add_AFm") {
        MainButtonUsable = StaticInstance::GetInventoryValue(K::Additions, GeneralIDItem) > 0 &&
                           StaticInstance::IDCurentLocation != "Location_33";
    } else if (S::GetAdditionUseTime(GeneralIDItem)) {
        // An addition with a use time needs a booster slot: a result below 0 means there is none
        // for it, and without the game logic the button stays off.
        MainButtonUsable = SCRGameLogic && BoosterSlotFor(*SCRGameLogic, GeneralIDItem) >= 0;
    } else {
        MainButtonUsable = true;
    }
    if (BUTMainButton) BUTMainButton->SetInteractable(MainButtonUsable);
}

void InventoryGameWindow::UpdateActiveMainButton() {
    // Tackle is left out on purpose: SetActiveMainButton knows only the rules for additions and
    // would overwrite the float check made in FillTackle.
    if (GeneralInventoryEnum == K::Additions && GeneralIDItem != "None") SetActiveMainButton();
}

void InventoryGameWindow::ChangeTackle() {
    std::string& current = InUse(GeneralInventoryEnum);
    // Pressing the button on the item in use takes it off. Taking off a bait leaves the float on,
    // since any float goes with no bait.
    if (current == GeneralIDItem) {
        current = "None";
    } else {
        if (GeneralInventoryEnum == K::Floats && !FloatFitsBait(GeneralIDItem)) return;  // never half applied
        // The new bait must be stored before the float is checked, because FloatFitsBait reads the
        // current bait from the profile. If the float on the line is for another size than the
        // bait just picked, it becomes "None".
        current = GeneralIDItem;
        // A bait of another size does not fit the float on the line: the float comes off.
        if (GeneralInventoryEnum == K::Baits && StaticInstance::CurrentUserFloatID != "None" &&
            !FloatFitsBait(StaticInstance::CurrentUserFloatID))
            StaticInstance::CurrentUserFloatID = "None";
    }
    // Redraws with the same selection, so the in-use mark and the button text switch between
    // select and take off; the HUD refresh comes after the profile has changed.
    SetWindow(false);
    if (UpdateInventoryPanel) UpdateInventoryPanel();
    if (PlaySound) PlaySound(SNDSelectInventory);
}

void InventoryGameWindow::PressMainButton() {
    // The usable flag is tested here as well as on the button, so a direct call follows the same
    // rule.
    if (GeneralIDItem == "None" || !MainButtonUsable) return;
    // The selection can outlive the item: when the last good of a kind is gone, SetWindow returns
    // before choosing a new one and GeneralIDItem keeps the old ID.
    if (!StaticInstance::GetItemInInventory(GeneralInventoryEnum, GeneralIDItem)) return;
    if (GeneralInventoryEnum != K::Additions) return ChangeTackle();
    if (Timed(GeneralAdditionType)) {
        AddAdditionTime();
        if (PlaySound) PlaySound(SNDActivateAddition);
    } else if (GeneralAdditionType == AdditionTypeEnum::Eho) {
        std::string& eho = StaticInstance::CurrentUserEhoID;
        // One string holds the sounder in use, so switching on a second one replaces the first.
        eho = eho == GeneralIDItem ? "None" : GeneralIDItem;
        SetWindow(false);
        if (OnOffEhoSounder) OnOffEhoSounder();
        if (PlaySound) PlaySound(SNDSelectInventory);
    } else if (GeneralAdditionType == AdditionTypeEnum::AFm) {
        if (OBJFMPanel) OBJFMPanel();
        CloseWindow();
    }
}

void InventoryGameWindow::AddAdditionTime() {
    if (!SCRGameLogic) return;
    // The booster's slot and the piece it uses are the action's: started, used and saved.
    if (!GameActions::ActivateBooster(*SCRGameLogic, GeneralIDItem).Done()) return;
    SCRGameLogic->SHowHideAdditionIcons();
    if (StaticInstance::SCRNoticeCreate)
        StaticInstance::SCRNoticeCreate->CreateNotice(S::GetAdditionGameSprite(GeneralIDItem), Color::White(),
                                                      Txt(text::ActivatedNotice), true, false);
    // While pieces remain, the selection and scroll position are kept so the player can use
    // another; when the last one is spent its slot disappears and the list starts again from the
    // top.
    SetWindow(!StaticInstance::GetItemInInventory(K::Additions, GeneralIDItem));
}

// Handles the three kinds for which the Fill methods set SubButtonText; for the others the button
// is hidden. Baits open a list of fish, wobblers and additions a details text.
void InventoryGameWindow::PressSubButton() {
    switch (GeneralInventoryEnum) {
        case K::Additions:
            if (OpenDetails)
                OpenDetails(Txt(text::DetailsButton), S::GetAdditionInfoSprite(GeneralIDItem),
                            S::GetAdditionDetails(GeneralIDItem));
            break;
        case K::Wobblers:
            if (OpenDetails) OpenDetails(Txt(text::DetailsButton), "", S::GetWobblerDetails(GeneralIDItem));
            break;
        case K::Baits:
            if (OpenInfoArray) OpenInfoArray(Txt(text::FishThatTakeIt), S::GetBaitPossibleFish(GeneralIDItem));
            break;
        default: break;
    }
}

void InventoryGameWindow::CloseWindow() {
    // The scene's callback takes precedence, as hiding just this node would leave the shared
    // background showing.
    if (HideWindow) HideWindow();
    else node().SetActive(false);
}

}  // namespace quillmere
