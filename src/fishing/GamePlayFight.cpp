// The fight of GamePlay: the reel control, the strain bars and the per-frame step, the five
// losses with their tackle costs, the landing with its wear, and the after-catch checks.
#include <algorithm>
#include <cmath>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/ReelButton.h"
#include "state/DefaultAndSetGame.h"
#include "state/RigSlots.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

using SI = StaticInstance;

namespace {
// White at the screen's edges, clear in the middle; tinted red by the strain.
constexpr const char* kStrainPicture = "ui/strain_vignette";
}  // namespace

// Ignored unless ActionActive is set, so a press or release that arrives outside a fight changes
// nothing. Inside one, the same value goes to the strain rules, the float's movement and the reel
// sound, which keeps the three in step.
void GamePlay::PressReelButtonAction(bool press) {
    if (!ActionActive) return;
    HoldReel(press);
    if (SCRFloatWobbler) SCRFloatWobbler->MoveToTargetAction(press);
    PlayStopReelSound(press);
}

void GamePlay::StartFightControls() {
    // Must be set before the call to PressReelButtonAction below, which returns at once while the
    // flag is clear; the press taken over would otherwise be dropped.
    ActionActive = true;
    reelHeldFromBefore_ = false;
    if (!ReelHeldNow()) return;
    // Held down through the hook-up banner: the player need not let go and press again.
    reelHeldFromBefore_ = true;
    PressReelButtonAction(true);
    // PressReelButtonAction does not touch the control itself, so its turning is switched on here;
    // WatchHeldReel switches it off again.
    if (SCRReelButtonAction) SCRReelButtonAction->RotateActive(true);
}

// Polls the present state instead of relying on press events, because the hold may have begun
// before the fight controls were live. Space counts even when the control is hidden; a pressed
// button or a resting finger counts only while the control is active in the scene.
bool GamePlay::ReelHeldNow() {
    if (!app()) return false;
    if (app()->input().KeyHeld(Key::Space)) return true;
    if (!SCRReelButtonAction || !SCRReelButtonAction->node().activeInHierarchy()) return false;
    Node& control = SCRReelButtonAction->node();
    if (auto* b = control.Get<Button>(); b && b->pressed()) return true;
    // A pointer that went down before the control appeared may never have pressed the button, so
    // its position alone is enough: any pointer inside the control's rectangle counts as holding
    // the reel.
    const Rect r = App::CanvasRectOf(control);
    for (const auto& p : app()->input().pointers())
        if (r.Contains(p.pos)) return true;
    return false;
}

void GamePlay::WatchHeldReel() {
    // A press taken over at the start of the fight ends when that finger (or key) lets go,
    // wherever its release is delivered.
    if (!reelHeldFromBefore_) return;
    // While the fight runs and something still holds the reel, the takeover stands. It need not be
    // the same source: letting go of Space with a finger on the control keeps the reel held.
    if (ActionActive && ReelHeldNow()) return;
    reelHeldFromBefore_ = false;
    // If the fight ended first, the takeover has just been forgotten and there is no reel left to
    // release.
    if (!ActionActive) return;
    PressReelButtonAction(false);
    if (SCRReelButtonAction) SCRReelButtonAction->RotateActive(false);
}

// StepBars advances the strain and reports how the fight ended, if it did; at most one loss
// follows per frame. The guard makes a call outside a fight harmless to the tackle.
void GamePlay::FightStep(float dt) {
    if (!ActionActive) return;
    const FightEnd end = StepBars(dt);
    // Drawn before the switch, so the condition bars show the values this step produced, ahead of
    // anything a loss handler does. While the reel is released they keep their last picture.
    if (PressReelAction) {
        SetPercentReelBar();
        SetPercentRodBar();
    }
    switch (end) {
        case FightEnd::FlineTorn: FLineTorn(); break;
        case FightEnd::ReelBroken: ReelBroken(); break;
        case FightEnd::RodBroken: RodBroken(); break;
        case FightEnd::FishLost: FishLost(); break;
        default: break;
    }
    SetPressReelEffect(TopStrain());
    SetPowerInventoryBars();
}

// Turns the top strain into a camera zoom and a red tint, both starting at 0.5. The zoom is
// complete at 0.75, the tint at 1. For v = 0.75, t is 0.25: the size reaches 4.4 and the alpha is
// 127, about half.
void GamePlay::SetPressReelEffect(float v) {
    float t = Clamp01(v - 0.5f);
    if (CAMGameCamera)
        CAMGameCamera->orthographicSize =
            cameraOrthographicSizeMax + (cameraOrthographicSizeMix - cameraOrthographicSizeMax) * std::min(1.f, 4 * t);
    if (!IMGPressReelPower) return;
    if (v >= 0.5f) {
        IMGPressReelPower->SetEnabled(true);
        // The warning tints only the edges of the screen: the float, the line and the splash in
        // the middle stay in sight exactly when the player has to judge them.
        IMGPressReelPower->sprite = kStrainPicture;
        // The clamp matters when strain passes 1: v = 1.25 gives t = 0.75 and 382, which would
        // wrap to 126 in the 8-bit alpha and make the warning fainter as the strain grows.
        int a = std::clamp(static_cast<int>(2 * t * 255), 0, 255);
        IMGPressReelPower->color = Color{252, 67, 27, static_cast<std::uint8_t>(a)};
    } else {
        IMGPressReelPower->SetEnabled(false);
    }
}

void GamePlay::SetPercentReelBar() {
    if (IMGReelPercentBar) IMGReelPercentBar->fillAmount = CurrentPercentReel;
}

void GamePlay::SetPercentRodBar() {
    if (IMGRodPercentBar) IMGRodPercentBar->fillAmount = CurrentPercentRod;
}

void GamePlay::SetPowerInventoryBars() {
    if (IMGFlineBarImage) IMGFlineBarImage->fillAmount = ValueFlineBar;
    if (IMGReelBarImage) IMGReelBarImage->fillAmount = ValueReelBar;
    if (IMGRodBarImage) IMGRodBarImage->fillAmount = ValueRodBar;
    // The labels get the same numbers as the bars, plus both conditions, on every call, whether or
    // not the reel is held.
    if (ShowBarFigures) ShowBarFigures(ValueFlineBar, ValueReelBar, ValueRodBar, CurrentPercentReel, CurrentPercentRod);
}

// ---- losses --------------------------------------------------------------------------------

void GamePlay::Subtract(UserInventoryEnums kind, TypeConsumableItemEnum type, const std::string& id, int value,
                        bool del) {
    // The player may have taken the item off during the fight: nothing to take then.
    if (id == "None") return;
    // Amount takes pieces and Damage takes condition points. FillEmpty has to follow the removal,
    // since the slot is empty only then. The fitted ids may therefore differ after this call, so
    // callers read what they need about the old item first.
    SI::SetInventoryValue(kind, type, id, false, value, del);
    // The last piece gone, the next one owned of that kind goes on the line.
    RigSlots::FillEmpty(kind);
}

// Takes what hangs at the end of the line: the wobbler alone, or one float, one hook and one bait.
// The line, reel and rod are charged by the callers.
void GamePlay::LoseTerminalTackle() {
    const auto A = TypeConsumableItemEnum::Amount;
    if (GameTypeEnum == FishingGameType::Wobbler) {
        Subtract(UserInventoryEnums::Wobblers, A, SI::CurrentUserWobblerID, 1, true);
    } else {
        Subtract(UserInventoryEnums::Floats, A, SI::CurrentUserFloatID, 1, true);
        Subtract(UserInventoryEnums::Hooks, A, SI::CurrentUserHookID, 1, true);
        Subtract(UserInventoryEnums::Baits, A, SI::CurrentUserBaitID, 1, true);
    }
}

void GamePlay::FLineTorn() {
    // Limit and name are read through the fitted id, which Subtract may change by putting the next
    // line on. Read later, they could describe the replacement in the loss window.
    LostPartLimit = StaticCatalog::GetFLineMaxWeight(SI::CurrentUserFLineID);
    LostPartName = StaticCatalog::GetFLineName(SI::CurrentUserFLineID);
    StopAction();
    Subtract(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, SI::CurrentUserFLineID, 1, true);
    LoseTerminalTackle();
    if (SCRFXSound) SCRFXSound(ACFLineTorn);
    SI::PlayVibration();
    OpenWindowFishLost(TypeFishLostEnum::FlineTorn);
}

void GamePlay::ReelBroken() {
    LostPartLimit = StaticCatalog::GetReelMaxWeight(SI::CurrentUserReelID);
    LostPartName = StaticCatalog::GetReelName(SI::CurrentUserReelID);
    StopAction();
    Subtract(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, SI::CurrentUserFLineID, 1, true);
    // The reel is charged 100 points of damage, not one piece as the line is, and the line and
    // terminal tackle go with it.
    Subtract(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, SI::CurrentUserReelID, 100, false);
    LoseTerminalTackle();
    if (SCRFXSound) SCRFXSound(ACInventoryBroken);
    SI::PlayVibration();
    OpenWindowFishLost(TypeFishLostEnum::ReelBroken);
}

void GamePlay::RodBroken() {
    LostPartLimit = StaticCatalog::GetRodMaxWeight(SI::CurrentUserRodID);
    LostPartName = StaticCatalog::GetRodName(SI::CurrentUserRodID);
    StopAction();
    Subtract(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, SI::CurrentUserFLineID, 1, true);
    // Same cost pattern as a broken reel, with the damage on the rod; the reel takes none here.
    Subtract(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, SI::CurrentUserRodID, 100, false);
    LoseTerminalTackle();
    if (SCRFXSound) SCRFXSound(ACInventoryBroken);
    SI::PlayVibration();
    OpenWindowFishLost(TypeFishLostEnum::RodBroken);
}

void GamePlay::FishLost() {
    // No part gave way, so both fields are cleared; otherwise the loss window could name the part
    // from an earlier fight.
    LostPartLimit = 0;
    LostPartName.clear();
    StopAction();
    // The mildest loss: a float rig gives up one bait and keeps its line, float and hook, and a
    // wobbler rig loses nothing.
    if (GameTypeEnum == FishingGameType::Float)
        Subtract(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, SI::CurrentUserBaitID, 1, true);
    if (SCRFXSound) SCRFXSound(ACFishNo);
    OpenWindowFishLost(TypeFishLostEnum::FishLost);
}

void GamePlay::FLineClip() {
    // This loss starts from a control, not from FightStep, so it needs its own test that a fight
    // is on. Without it a stray press would cost the player a line and the tackle on it.
    if (!ActionActive) return;
    LostPartLimit = 0;
    LostPartName.clear();
    StopAction();
    Subtract(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, SI::CurrentUserFLineID, 1, true);
    LoseTerminalTackle();
    if (SCRFXSound) SCRFXSound(ACClipFLine);
    OpenWindowFishLost(TypeFishLostEnum::FLineCut);
}

// ---- landing -------------------------------------------------------------------------------

void GamePlay::CatchSuccessfully() {
    StopAction();
    ShowTrainingStep2 = false;
    if (SCRFXSound) SCRFXSound(rules.CurrentTypeCatch == CatchTypeEnums::Finds ? ACFishNo : ACFishYes);
    // Counts finds as well as fish.
    SI::ValueCatchInSession(SI::ValueCatchInSession() + 1);
    StartRoutine(TimerCatchSuccessfully());
}

// Settles the catch in stages: wear and bait, then the records, then the window and experience,
// and last the chain of follow-up windows. The wear is worked out a frame after StopAction, so the
// condition fields must survive StopAction unchanged.
Routine GamePlay::TimerCatchSuccessfully() {
    co_await NextFrame();
    const bool vip = SI::VIPActive();
    const bool find = rules.CurrentTypeCatch == CatchTypeEnums::Finds;
    // Copied before the bait is taken below: using up the last one can put another on the hook,
    // and LandFish must be told which bait caught this fish.
    const std::string tackleId =
        GameTypeEnum == FishingGameType::Wobbler ? SI::CurrentUserWobblerID : SI::CurrentUserBaitID;
    // Fight wear: the condition points lost in this fight, or 1 for a heavy catch.
    auto wear = [&](UserInventoryEnums kind, const std::string& id, float def, float cur, int limit) {
        const int loss = LandingWear(def, cur, rules.WeightCatch, limit);
        // A loss below one point writes nothing to the inventory.
        if (loss >= 1) Subtract(kind, TypeConsumableItemEnum::Damage, id, loss, false);
    };
    wear(UserInventoryEnums::Reels, SI::CurrentUserReelID, DefaultPercentReel, CurrentPercentReel,
         StaticCatalog::GetReelMaxWeight(SI::CurrentUserReelID));
    wear(UserInventoryEnums::Rods, SI::CurrentUserRodID, DefaultPercentRod, CurrentPercentRod,
         StaticCatalog::GetRodMaxWeight(SI::CurrentUserRodID));
    // Landing costs one bait whether a fish or a find came up; a wobbler is kept.
    if (GameTypeEnum == FishingGameType::Float)
        Subtract(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, SI::CurrentUserBaitID, 1, true);
    LandingResult landing;
    if (find) {
        SI::ValueCatchFinds(SI::ValueCatchFinds() + 1);
        if (StaticCatalog::GetFindRar(rules.IDFindCatch)) SI::ValueCatchVFinds(SI::ValueCatchVFinds() + 1);
    } else {
        landing = rules.LandFish(GameTypeEnum, tackleId, SI::IDCurentLocation, vip);
    }
    // Kept as a member because the follow-up checks can run again from a control, after this
    // routine and its locals are gone.
    landedFind_ = find;
    landedStars_ = landing.stars;
    co_await NextFrame();
    if (SCRGameLogic) SCRGameLogic->ShowWindowBG(true);
    // Cleared up front because the block that sets it is skipped for finds and once the level cap
    // is reached; a stale true would open the level window again.
    NewLevel = false;
    if (find) {
        ShowNode(OBJFindCatchWindow, true);
        if (SetFindWindow) SetFindWindow(rules.IDFindCatch, rules.WeightCatch);
    } else {
        ShowNode(OBJFishCatchWindow, true);
        if (SetFishWindow) SetFishWindow(landing);
        if (SI::Gple() < DefaultAndSetGame::GetDefMpl()) {
            // Compares the level on both sides of the gain. Going from 4 to 5 sets the flag, and
            // so does going from 4 to 6, so a double step still opens one window.
            int before = SI::Gple();
            SI::Adop(landing.totalExp);
            NewLevel = SI::Gple() > before;
        }
    }
    co_await Wait(ClipLength("HideActionPanels") + 0.2f);
    // Both counters restart for each catch; left over from the last one, they would make the chain
    // below skip its checks.
    StepCheckSubWindow = 0;
    StepCheckETask = 0;
    if (!find) {
        if (StartShowStars) StartShowStars();
        // Leaves time for the stars: three of them give 3 * 0.2 + 0.3 = 0.9 seconds before a
        // follow-up window may cover them.
        co_await Wait(landing.stars * 0.2f + 0.3f);
    } else {
        co_await Wait(0.3f);
    }
    OpenCloseSubWindows();
    co_await NextFrame();
    // The mask comes off last, after the first check has settled which window is showing.
    OnOffButtonsMask(false);
}

// ---- after-catch checks --------------------------------------------------------------------

void GamePlay::OpenCloseSubWindows() {
    // A resumable chain: level, epic tasks, day task. A check with nothing to show advances the
    // step and calls back here; one that opens a window returns, and the next call picks up from
    // there.
    switch (StepCheckSubWindow) {
        case 0: ShowWindowNewLevel(); break;
        case 1: CheckETasks(); break;
        case 2: CheckDayTask(); break;
        default: break;
    }
}

void GamePlay::ShowWindowNewLevel() {
    if (!landedFind_) {
        if (NewLevel) {
            if (SCRGameLogic) {
                SCRGameLogic->ShowTopWindowBG(true);
                SCRGameLogic->ShowWindowBG(false);
            }
            ShowNode(OBJNewLevelWindow, true);
            if (SetNewLevelWindow) SetNewLevelWindow();
            // The step is not advanced here. Clearing the flag is what makes the next call take
            // the other path, close this window and move on.
            NewLevel = false;
            if (SCRFXSound) SCRFXSound(ACDong);
            return;
        }
        if (OBJNewLevelWindow && OBJNewLevelWindow->activeSelf()) OBJNewLevelWindow->SetActive(false);
    }
    ++StepCheckSubWindow;
    OpenCloseSubWindows();
}

void GamePlay::CheckETasks() {
    const bool fish = !landedFind_;
    // A negative progress value marks a task that cannot be advanced now.
    auto open = [](EpicTaskEnum t) { return TasksGetSet::GetETaskProgressValue(t) >= 0; };
    // Advances T; true when that completed it and its window is now open.
    auto advance = [&](EpicTaskEnum t) {
        if (!TasksGetSet::AddItemAndCheckCompETask(t)) return false;
        if (SCRGameLogic) {
            SCRGameLogic->ShowTopWindowBG(true);
            SCRGameLogic->ShowWindowBG(false);
        }
        ShowNode(OBJTaskCompletedWindow, true);
        if (SetTaskCompletedWindow) SetTaskCompletedWindow(true, 0, TasksGetSet::GetGoldRewardValueETask(t), t);
        if (SCRFXSound) SCRFXSound(ACDong);
        // Moves past this check before returning, so the call that resumes the chain does not
        // count the same catch twice for it.
        ++StepCheckETask;
        return true;
    };
    // List order is priority: one catch advances the first open task of a series and leaves the
    // later ones alone.
    auto firstOpen = [&](std::initializer_list<EpicTaskEnum> list) {
        for (EpicTaskEnum t : list)
            if (open(t)) return t;
        return EpicTaskEnum::None;
    };
    // Loops until a completed task opens its window or step 4 ends the checks. A fish is tested at
    // steps 0 and 3, a find at 1 and 2. A monster can thus count for both an AllFish and an
    // AllMonsters task, with a window after each if both complete.
    for (;;) {
        switch (StepCheckETask) {
            case 0: {
                if (!fish) {
                    StepCheckETask = 1;
                    continue;
                }
                EpicTaskEnum t = firstOpen({EpicTaskEnum::AllFish1, EpicTaskEnum::AllFish2, EpicTaskEnum::AllFish3});
                if (t != EpicTaskEnum::None && advance(t)) return;
                ++StepCheckETask;
                continue;
            }
            case 1:
                if (fish) {
                    StepCheckETask = 2;
                    continue;
                }
                if (open(EpicTaskEnum::AllFind1) && advance(EpicTaskEnum::AllFind1)) return;
                ++StepCheckETask;
                continue;
            case 2:
                if (fish) {
                    StepCheckETask = 3;
                    continue;
                }
                if (StaticCatalog::GetFindRar(rules.IDFindCatch) && open(EpicTaskEnum::AllRarFind1) &&
                    advance(EpicTaskEnum::AllRarFind1))
                    return;
                ++StepCheckETask;
                continue;
            case 3: {
                if (!fish) {
                    StepCheckETask = 4;
                    continue;
                }
                if (StaticCatalog::GetFishMonster(rules.IDFishCatch)) {
                    EpicTaskEnum t = firstOpen({EpicTaskEnum::AllMonsters1, EpicTaskEnum::AllMonsters2});
                    if (t != EpicTaskEnum::None && advance(t)) return;
                }
                ++StepCheckETask;
                continue;
            }
            case 4:
                // Reached with or without a completed task. It hides the window a previous pass
                // may have left open and undoes the background swap made in advance, before the
                // day task gets its turn.
                ShowNode(OBJTaskCompletedWindow, false);
                if (SCRGameLogic) {
                    SCRGameLogic->ShowTopWindowBG(false);
                    SCRGameLogic->ShowWindowBG(true);
                }
                ++StepCheckSubWindow;
                OpenCloseSubWindows();
                return;
            default: return;
        }
    }
}

void GamePlay::CheckDayTask() {
    if (!landedFind_) {
        int idx = TasksGetSet::GetIndexTask(rules.IDFishCatch);
        // A negative index means no day task wants this fish. The completion test also serves the
        // second pass: after the window below has been shown, the task reads as complete and
        // control drops to the closing lines.
        if (idx >= 0 && !TasksGetSet::DTaskCompleteCheck(idx)) {
            if (TasksGetSet::AddFishDTaskAndCheck(idx)) {
                if (SCRGameLogic) {
                    SCRGameLogic->ShowTopWindowBG(true);
                    SCRGameLogic->ShowWindowBG(false);
                }
                ShowNode(OBJTaskCompletedWindow, true);
                if (SetTaskCompletedWindow)
                    SetTaskCompletedWindow(false, idx, TasksGetSet::GetGetGoldRewardDTask(idx), EpicTaskEnum::None);
                if (SCRFXSound) SCRFXSound(ACDong);
                return;
            }
            // Progress without completion shows the small panel and falls through, so the
            // backgrounds are still restored.
            if (ShowPanelFishForDTask)
                ShowPanelFishForDTask(idx, TasksGetSet::GetFishCurrentValueDTask(idx),
                                      TasksGetSet::GetFishTargetValueDTask(idx));
        }
    }
    // The end of the chain: the completed-task window goes and the background returns to the one
    // behind the catch window.
    ShowNode(OBJTaskCompletedWindow, false);
    if (SCRGameLogic) {
        SCRGameLogic->ShowTopWindowBG(false);
        SCRGameLogic->ShowWindowBG(true);
    }
}

}  // namespace quillmere
