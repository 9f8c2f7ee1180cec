/*
 * Paints the player's current state into the HUD widgets: tackle, cage and backpack fill,
 * additions and the New Year prize. The update methods read StaticInstance, StaticCatalog,
 * NGEventControl and the game logic afresh on each call, so a change appears only after the
 * matching method is called. The rig type held by the game logic decides what slot 2 means and
 * whether slots 0 and 1 are shown; without a game logic the float rig is assumed. Absent widgets
 * are skipped.
 */
#include "fishing/MainGameUI.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/GameLogicScript.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

void Show(Node* n, bool on) {
    if (n) n->SetActive(on);
}

// Pads a single digit: 7 gives "07" and 12 stays "12". Meant for values from 0 up.
std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() == 1 ? "0" + s : s;
}

// Kinds without a tackle slot, such as Additions, give an empty sprite name.
std::string ItemSprite(UserInventoryEnums kind, const std::string& id) {
    switch (kind) {
        case UserInventoryEnums::Baits: return StaticCatalog::GetBaitSprite(id);
        case UserInventoryEnums::Hooks: return StaticCatalog::GetHookSprite(id);
        case UserInventoryEnums::Floats: return StaticCatalog::GetFloatSprite(id);
        case UserInventoryEnums::Wobblers: return StaticCatalog::GetWobblerSprite(id);
        case UserInventoryEnums::FLines: return StaticCatalog::GetFLineSprite(id);
        case UserInventoryEnums::Reels: return StaticCatalog::GetReelSprite(id);
        case UserInventoryEnums::Rods: return StaticCatalog::GetRodUISprite(id);
        default: return "";
    }
}

// Fish are summed from the cage, and any other type from the backpack. Each weight is held within
// 0 to 99999999, so a negative one cannot lower the sum. The total is a long long because 22 items
// at the upper limit would already overflow a 32-bit int.
long long StorageWeight(CatchTypeEnums type) {
    const auto& list = type == CatchTypeEnums::Fish ? SI::FishInCage : SI::ItemsInBackpack;
    long long total = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        total += std::clamp(SI::GetItemCBWeight(type, i), 0, 99999999);
    return total;
}

}  // namespace

// Whole hours are dropped: 597 seconds give "09:57", while 3725 give 62 - 60 = 2 minutes and
// "02:05".
std::string MainGameUI::GetStringTimeAddition(int seconds) {
    const int minutes = seconds / 60 - (seconds / 3600) * 60;
    return TwoDigits(minutes) + ":" + TwoDigits(seconds % 60);
}

// Works in whole hundredths of the capacity and rounds down: with a capacity of 5000 a hundredth
// is 50, so a total of 1999 gives 39. A capacity under 100 has no whole hundredth and returns 0,
// which also avoids dividing by zero. Overfull storage stays at 100.
int MainGameUI::FillPercent(long long total, int capacity) {
    const int hundredth = capacity / 100;
    if (hundredth <= 0) return 0;
    return static_cast<int>(std::clamp<long long>(total / hundredth, 0, 100));
}

void MainGameUI::UpdateInventoryPanel() {
    const bool wobbler = SCRGameLogic && SCRGameLogic->TypeFishing == FishingGameType::Wobbler;
    if (OBJFishingTypeImage) OBJFishingTypeImage->sprite = wobbler ? WobblerRigIcon : FloatRigIcon;
    // With the wobbler rig these two slots are only hidden; their contents are not refreshed until
    // an update with the float rig.
    Show(OBJInventoryButton1, !wobbler);
    Show(OBJInventoryButton2, !wobbler);

    // For tackle shown by amount. The ID "None" means that nothing is fitted: the slot then takes
    // the generic icon and "---", and the inventory is not asked.
    auto counted = [&](int slot, UserInventoryEnums kind, const std::string& id, const std::string& icon) {
        Image* img = OBJInventoryImage[static_cast<size_t>(slot)];
        Text* value = OBJInventoryValue[static_cast<size_t>(slot)];
        const bool none = id == "None";
        if (img) img->sprite = none ? icon : ItemSprite(kind, id);
        if (value) value->SetText(none ? "---" : std::to_string(SI::GetInventoryValue(kind, id)));
    };
    // For tackle shown by condition, in percent. The broken mark needs a fitted item at 0 or
    // below, so an empty slot shows "---" without the mark although its `cond` is 0 too.
    auto condition = [&](int slot, UserInventoryEnums kind, const std::string& id, const std::string& icon,
                         Node* crash) {
        Image* img = OBJInventoryImage[static_cast<size_t>(slot)];
        Text* value = OBJInventoryValue[static_cast<size_t>(slot)];
        const bool none = id == "None";
        const int cond = none ? 0 : SI::GetInventoryValue(kind, id);
        if (img) img->sprite = none ? icon : ItemSprite(kind, id);
        if (value) value->SetText(none ? "---" : std::to_string(cond) + "%");
        Show(crash, !none && cond <= 0);
    };
    if (!wobbler) {
        counted(0, UserInventoryEnums::Baits, SI::CurrentUserBaitID, BaitIcon);
        counted(1, UserInventoryEnums::Hooks, SI::CurrentUserHookID, HookIcon);
        counted(2, UserInventoryEnums::Floats, SI::CurrentUserFloatID, FloatIcon);
    } else {
        counted(2, UserInventoryEnums::Wobblers, SI::CurrentUserWobblerID, WobblerIcon);
    }
    counted(3, UserInventoryEnums::FLines, SI::CurrentUserFLineID, FlineIcon);
    condition(4, UserInventoryEnums::Reels, SI::CurrentUserReelID, ReelIcon, OBJInventoryCrashPanel5);
    condition(5, UserInventoryEnums::Rods, SI::CurrentUserRodID, RodIcon, OBJInventoryCrashPanel6);
}

void MainGameUI::UpdateCageInfo() {
    const int capacity = StaticCatalog::GetCageMaxWeight(SI::GetCageLevel());
    if (OBJValueCage)
        OBJValueCage->SetText(std::to_string(FillPercent(StorageWeight(CatchTypeEnums::Fish), capacity)) + "%");
}

void MainGameUI::UpdateBackpackInfo() {
    // The level sets both the capacity and the picture, so this has to run after a change of level
    // as well as of contents.
    const int level = SI::GetBackpackLevel();
    const int capacity = StaticCatalog::GetBackpackMaxWeight(level);
    if (OBJValueBackpack)
        OBJValueBackpack->SetText(std::to_string(FillPercent(StorageWeight(CatchTypeEnums::Finds), capacity)) + "%");
    if (IMGBackPack) IMGBackPack->sprite = StaticCatalog::GetBackPackSprite(level);
}

// The rig type lives in the game logic, which does the switching. Without it there is nothing to
// switch and the panel is merely repainted.
void MainGameUI::SwitchFishingType() {
    if (SCRGameLogic) SCRGameLogic->SwitchFishingType();
    else UpdateInventoryPanel();
}

void MainGameUI::OpenInventory(int slot) {
    const bool wobbler = SCRGameLogic && SCRGameLogic->TypeFishing == FishingGameType::Wobbler;
    int category = 0;  // Baits
    switch (slot) {
        case 0: category = static_cast<int>(UserInventoryEnums::Baits); break;
        case 1: category = static_cast<int>(UserInventoryEnums::Hooks); break;
        // The one slot whose category depends on the rig, matching what UpdateInventoryPanel shows
        // there.
        case 2: category = static_cast<int>(wobbler ? UserInventoryEnums::Wobblers : UserInventoryEnums::Floats); break;
        case 3: category = static_cast<int>(UserInventoryEnums::FLines); break;
        case 4: category = static_cast<int>(UserInventoryEnums::Reels); break;
        case 5: category = static_cast<int>(UserInventoryEnums::Rods); break;
        case 6: category = static_cast<int>(UserInventoryEnums::Additions); break;
        default: category = static_cast<int>(UserInventoryEnums::Baits); break;
    }
    // Checked before the window background is raised, so the background does not come up without a
    // window to go with it.
    if (!OBJInventoryWindow || !OpenInventoryWindow) return;
    if (SCRGameLogic) SCRGameLogic->ShowWindowBG(true);
    OBJInventoryWindow->SetActive(true);
    OpenInventoryWindow(category);
}

void MainGameUI::SHowHideAdditionIcons() {
    if (!SCRGameLogic) return;
    for (int i = 0; i < 3; ++i) {
        Node* panel = OBJAdditionPanel[static_cast<size_t>(i)];
        if (!panel) continue;
        // The panel's own active flag records whether the addition is already on show. The picture
        // and the starting "10:00" are set only on the change from hidden to shown; later calls
        // leave the running time alone.
        if (SCRGameLogic->GetAdditionTime(i) <= 0) {
            panel->SetActive(false);
        } else if (!panel->activeSelf()) {
            panel->SetActive(true);
            if (Text* t = OBJAdditionTime[static_cast<size_t>(i)]) t->SetText("10:00");
            if (Image* img = OBJAdditionImage[static_cast<size_t>(i)])
                img->sprite = StaticCatalog::GetAdditionGameSprite(SCRGameLogic->IDAddition(i));
        }
    }
}

void MainGameUI::UpdateAdditionsTime() {
    if (!SCRGameLogic) return;
    for (int i = 0; i < 3; ++i) {
        const int left = SCRGameLogic->GetAdditionTime(i);
        // A slot that has run out keeps its last text here; hiding it is the work of
        // SHowHideAdditionIcons.
        if (left > 0)
            if (Text* t = OBJAdditionTime[static_cast<size_t>(i)]) t->SetText(GetStringTimeAddition(left));
    }
    // Runs on each call with a game logic, even when no addition has time left.
    if (RefreshInventoryWindow) RefreshInventoryWindow();
}

// The prize must already be set in NGEventControl, as its picture, colour, text and coin flag are
// all read from there.
void MainGameUI::ShowPrizePanel() {
    Show(OBJPrizePanel, true);
    if (IMGPrizeImage) {
        // A prize without a picture shows none (an empty sprite would draw a plain box).
        IMGPrizeImage->SetEnabled(!NGEventControl::GetPrizeSprite().empty());
        IMGPrizeImage->sprite = NGEventControl::GetPrizeSprite();
        IMGPrizeImage->color = NGEventControl::GetPrizeColor();
    }
    if (TXTPrizeText) TXTPrizeText->SetText(NGEventControl::GetPrizeText());
    if (SCRFXSoundControl) SCRFXSoundControl(AddNGPrizeSound);
    // A second gift while the panel is up starts the panel's time again.
    StopAllRoutines();
    // Started after the stop above, which would otherwise end this timer too. A stopped timer
    // never reaches its hiding step, so the earlier gift cannot close the panel early.
    StartRoutine(TimerShowPrizePanel());
}

Routine MainGameUI::TimerShowPrizePanel() {
    // Puts the coins sound one frame after the prize sound that ShowPrizePanel has just asked for.
    co_await NextFrame();
    if (NGEventControl::GetPlayCoinsSound() && SCRFXSoundControl) SCRFXSoundControl(CoinsSound);
    co_await Wait(PrizePanelTime);
    Show(OBJPrizePanel, false);
}

}  // namespace quillmere
