/*
 * Drives one fishing attempt from the cast to the return of the main buttons. StartCast checks the
 * tackle and sends out the rig, CastFinished starts a wait, and a bite leads through FloatJerk or
 * BiteWobbler to JerkLucky, which brings up the fight panels. Attempts end through
 * ReturnToWaiting, which shows the casting zone again. The stages are chained by routines timed to
 * the UI clips, with the buttons mask raised over the transitions. FishWaitingTimer holds the one
 * pending wait, so a new wait replaces the old one.
 */
#include "fishing/GamePlay.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "engine/anim/Animation.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/DragCastingZone.h"
#include "fishing/FishInHookPanel.h"
#include "fishing/FloatVisualPanel.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/ReelButton.h"
#include "fishing/RodScript.h"
#include "fishing/WobblerVisualPanel.h"
#include "state/RigSlots.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

void GamePlay::ShowNode(Node* n, bool on) {
    // Panels the scene did not supply are passed over, which lets the stages below switch nodes
    // without testing each pointer.
    if (n) n->SetActive(on);
}

ActiveAdditions GamePlay::Additions() const {
    ActiveAdditions a;
    if (!SCRGameLogic) return a;
    // Read afresh on each call, so a booster that runs out between two bites no longer counts at
    // the next roll.
    a.energy = SCRGameLogic->CheckActiveAddition(AdditionTypeEnum::Energy);
    a.blood = SCRGameLogic->CheckActiveAddition(AdditionTypeEnum::Blood);
    a.horseShoe = SCRGameLogic->CheckActiveAddition(AdditionTypeEnum::HorseShoe);
    a.lure = SCRGameLogic->CheckActiveAddition(AdditionTypeEnum::Lure);
    return a;
}

// ---- scene start ---------------------------------------------------------------------------

void GamePlay::SetScript() {
    if (CAMGameCamera) CAMGameCamera->orthographicSize = cameraOrthographicSizeMax;
    SetPressReelEffect(0);
    ShowNode(OBJFishCatchWindow, false);
    ShowNode(OBJFindCatchWindow, false);
    // The controller's rod replaces one set here, and the rod script is then looked up beneath it
    // unless it was already given.
    if (SCRGameLogic && SCRGameLogic->OBJRod) OBJRod = SCRGameLogic->OBJRod;
    if (OBJRod && !SCRRod) SCRRod = OBJRod->GetInChildren<RodScript>();
    rules.BuildPools(SI::IDCurentLocation);
    // Tackle bought or won since the last trip goes into the rig's empty slots.
    if (RigSlots::FillEmpty()) SI::SaveProfile();
    // The first lesson is due until a hook-up has been counted, the second while the album is
    // empty and no find has been made.
    ShowTrainingStep1 = SI::ValueLuckyJerksCatch() <= 0;
    ShowTrainingStep2 = SI::FishInAlbum.empty() && SI::ValueCatchFinds() <= 0;
    if (TRFCastingZone) TRFCastingZone->SetDefCastingZone();
    if (IMGPressReelPower) IMGPressReelPower->SetEnabled(false);
}

std::vector<FishEnums> GamePlay::GetFishInCastingZone() const {
    // Without a casting zone the distance falls back to 300, the same value CastFinished uses, so
    // the list shown and the fish that bite agree.
    return rules.GetFishInCastingZone(TRFCastingZone ? TRFCastingZone->CastDistance : 300);
}

// ---- tackle check and cast -----------------------------------------------------------------

bool GamePlay::CheckInventoryForCast() {
    struct Need {
        const std::string* id;
        int text;
    };
    // The order decides which gap is reported, as the loop stops at the first one: with both hook
    // and line missing, the player is told about the hook.
    std::vector<Need> order;
    if (GameTypeEnum == FishingGameType::Float)
        order = {{&SI::CurrentUserBaitID, text::BaitLabel},  {&SI::CurrentUserHookID, text::HookName},
                 {&SI::CurrentUserFloatID, text::FloatName}, {&SI::CurrentUserFLineID, text::LineName},
                 {&SI::CurrentUserReelID, text::ReelName},   {&SI::CurrentUserRodID, text::RodName}};
    else
        order = {{&SI::CurrentUserWobblerID, text::WobblerName},
                 {&SI::CurrentUserFLineID, text::LineName},
                 {&SI::CurrentUserReelID, text::ReelName},
                 {&SI::CurrentUserRodID, text::RodName}};
    for (const auto& n : order) {
        if (*n.id != "None") continue;
        if (SCRGameLogic) {
            SCRGameLogic->OpenCloseDetailsWindow(false);
            SCRGameLogic->SetDetailsWindow(Txt(text::TackleNotReadyHeader),
                                           Txt(text::StillNeedToCast) + " \"" + Txt(n.text) + "\"");
        }
        return false;
    }
    // Returns true for worn-out tackle and opens the repair window as a side effect. It runs after
    // the loop above, so the IDs it looks up are not "None". With reel and rod both worn out, only
    // the reel's window opens.
    auto broken = [&](UserInventoryEnums kind, const std::string& id) {
        if (SI::GetInventoryValue(kind, id) > 0) return false;
        if (SCRGameLogic) {
            SCRGameLogic->OpenCloseINVBrokenWindow(false);
            SCRGameLogic->SetINVBrokenWindow(kind, id, Txt(text::TackleNotReadyHeader));
        }
        return true;
    };
    if (broken(UserInventoryEnums::Reels, SI::CurrentUserReelID)) return false;
    if (broken(UserInventoryEnums::Rods, SI::CurrentUserRodID)) return false;
    return true;
}

void GamePlay::StartCast() {
    StopAllRoutines();
    // StopAllRoutines has already ended any wait; dropping the handle keeps StopWaiting from
    // acting on a routine that is gone.
    FishWaitingTimer = {};
    // No bite has ended in this cast yet. The huge value keeps the first strike from falling
    // inside the late window and being called too late.
    sinceBiteEnd_ = 1e9f;
    strikeTimingLeft_ = 0;
    ShowNode(OBJStrikeTiming, false);
    // Taken once per cast, so switching the rig on the HUD cannot change the rules of an attempt
    // in progress.
    if (SCRGameLogic) GameTypeEnum = SCRGameLogic->TypeFishing;
    // Leaves before any panel changes, so a failed check shows its window over an untouched
    // waiting screen.
    if (!CheckInventoryForCast()) return;
    std::string sprite, glow;
    if (GameTypeEnum == FishingGameType::Wobbler) {
        PressReelPullUpWobler = false;
        ActivePullUpWobler = false;
        ShowNode(OBJButtonCutting, false);
        ShowNode(OBJButtonPullUpWobbler, true);
        ShowNode(OBJFloatVisualPanel, false);
        ShowNode(OBJWobblerVisualPanel, true);
        sprite = StaticCatalog::GetWobblerGameSprite(SI::CurrentUserWobblerID);
        if (SCRWobblerVisualP) SCRWobblerVisualP->SetWindow(sprite);
    } else {
        ShowNode(OBJButtonCutting, true);
        ShowNode(OBJButtonPullUpWobbler, false);
        sprite = StaticCatalog::GetFloatGameSprite(SI::CurrentUserFloatID);
        glow = StaticCatalog::GetFloatGlowSprite(SI::CurrentUserFloatID);
        if (SI::ShowSubFloat) {
            ShowNode(OBJFloatVisualPanel, true);
            if (SCRFloatVisualP) SCRFloatVisualP->SetWindow(sprite);
        }
        ShowNode(OBJWobblerVisualPanel, false);
    }
    if (SCRFloatWobbler) SCRFloatWobbler->SetObject(GameTypeEnum, OBJCastingZone, OBJPullOutZone, sprite, glow);
    StartRoutine(StartCastTimer());
}

Routine GamePlay::StartCastTimer() {
    // Stays up through the whole flight; CastFinishedTimer lowers it once the game panel has slid
    // in.
    OnOffButtonsMask(true);
    if (ASFXSound) ASFXSound->clip = ACRotateReelSound;
    JerkActive = false;
    BiteActive = false;
    ShowNode(OBJBiteIndicator, false);
    // Hands the attempt the reel's and rod's condition as they stand at the cast.
    ResetForCast(SI::GetInventoryValue(UserInventoryEnums::Reels, SI::CurrentUserReelID),
                 SI::GetInventoryValue(UserInventoryEnums::Rods, SI::CurrentUserRodID));
    ShowNode(OBJCastingZone, false);
    HideShowMainPanels(false);
    if (SCRFloatWobbler) SCRFloatWobbler->SetDefaultPosition();
    // Gives the main panels time to move off before the rod appears; the rig itself flies 0.6 s
    // after that, 1.2 s into the routine.
    co_await Wait(0.6f);
    ShowNode(OBJRod, true);
    if (SCRRod) SCRRod->SetRodTexture();
    if (SCRFXSound) SCRFXSound(ACCastSound);
    co_await Wait(0.6f);
    if (SCRFloatWobbler) SCRFloatWobbler->StartCast();
    if (GameTypeEnum == FishingGameType::Float && SCRFline) SCRFline(false);
}

void GamePlay::CastFinished() {
    HideShowGamePanel(true);
    if (GameTypeEnum == FishingGameType::Wobbler) {
        if (SCRWobblerVisualP) SCRWobblerVisualP->SetActiveMove(true);
        // With no predators here no wait is started, so the lure can be wound in but gets no bite.
        if (!rules.PredatoryInLocation.empty()) {
            SetWobblerWaitingTime();
            StartWaiting(StartFishWaitingTimer());
        }
    } else {
        rules.SetPossibleFishFloat(TRFCastingZone ? TRFCastingZone->CastDistance : 300, SI::CurrentUserBaitID,
                                   SI::CurrentUserHookID);
        // Nothing at this distance takes this bait and hook, so the wait ends in a message instead
        // of a bite.
        if (rules.PossibleFish.empty()) {
            StartWaiting(TimerNotFishMessage());
        } else {
            SetCatch();
            SetFloatWaitingTime(true);
            // In the first lesson the wait is held back, and CloseTrainingWindow(1) starts it, so
            // no bite comes while the player is reading.
            if (ShowTrainingStep1) TrainingActiveStep1 = true;
            else StartWaiting(StartFishWaitingTimer());
        }
    }
    StartRoutine(CastFinishedTimer());
}

Routine GamePlay::CastFinishedTimer() {
    // Half a second of slack after the panel's slide. Without a UI animation the length is 0 and
    // the pause is just 0.5 s.
    co_await Wait(ClipLength("HideShowGamePanel") + 0.5f);
    if (GameTypeEnum == FishingGameType::Wobbler) {
        // Winding is accepted from here on; PullUpWobbler and PullOutRod ignore a wobbler until
        // this flag is set.
        ActivePullUpWobler = true;
        if (SCRFloatWobbler) SCRFloatWobbler->StartPullUp();
    } else if (TrainingActiveStep1 && SCRGameLogic) {
        SCRGameLogic->ShowCloseTrainingWindow(1);
    }
    OnOffButtonsMask(false);
}

// ---- waiting and bites ---------------------------------------------------------------------

void GamePlay::StartWaiting(Routine r) {
    // Ends the earlier wait first; two running at once would give two bites.
    StopWaiting();
    FishWaitingTimer = StartRoutine(std::move(r));
}

void GamePlay::StopWaiting() {
    if (FishWaitingTimer) StopRoutine(FishWaitingTimer);
    FishWaitingTimer = {};
}

void GamePlay::SetCatch() {
    int lo, hi;
    if (GameTypeEnum == FishingGameType::Wobbler) {
        lo = StaticCatalog::GetWobblerMinWeight(SI::CurrentUserWobblerID);
        hi = StaticCatalog::GetWobblerMaxWeight(SI::CurrentUserWobblerID);
    } else {
        lo = StaticCatalog::GetHookMinWeight(SI::CurrentUserHookID);
        hi = StaticCatalog::GetHookMaxWeight(SI::CurrentUserHookID);
    }
    // The weight limits come from the wobbler or the hook, whichever the rig uses, and the rules
    // make the roll. JerkLucky later reads the weight, kind and species from them, so a roll has
    // to precede each hook-up.
    rules.SetCatch(GameTypeEnum, Additions(), lo, hi);
}

void GamePlay::SetFloatWaitingTime(bool atfirst) {
    rules.SetFloatWaitingTime(atfirst, Additions().lure, SI::FishInAlbum.empty());
}
void GamePlay::SetWobblerWaitingTime() { rules.SetWobblerWaitingTime(Additions().lure); }

Routine GamePlay::StartFishWaitingTimer() {
    co_await Wait(rules.WaitingFishTime);
    // This routine is still running when the bite is handled. BiteWobbler may call StartWaiting,
    // which would stop the routine behind a stored handle, so the handle is dropped first.
    FishWaitingTimer = {};
    if (GameTypeEnum == FishingGameType::Float) BiteFloat();
    else BiteWobbler();
}

Routine GamePlay::TimerNotFishMessage() {
    co_await Wait(13.f);
    FishWaitingTimer = {};
    if (SCRGameLogic) SCRGameLogic->ShowHideDialogue(true, text::dialogue::NothingBiting);
}

void GamePlay::BiteFloat() {
    BiteActive = true;
    // Each bite starts with no dip seen; WatchStrikeTiming sets this once the float goes under.
    biteWasUnder_ = false;
    ShowNode(OBJBiteIndicator, true);
    if (SCRFloatWobbler) SCRFloatWobbler->Bite();
    if (SCRFXSound) SCRFXSound(ACBell);
    SI::PlayVibration();
}

void GamePlay::BiteFloatFinish() {
    // The strike has already begun, and its own ending decides what follows; a new wait here would
    // run alongside it.
    if (JerkActive) return;
    BiteActive = false;
    // Starts the clock for the late window: a strike within LateStrikeWindow seconds of this
    // moment is called too late, a later one too early.
    sinceBiteEnd_ = 0;
    ShowNode(OBJBiteIndicator, false);
    SetCatch();
    SetFloatWaitingTime(false);
    StartWaiting(StartFishWaitingTimer());
}

void GamePlay::FloatJerk() {
    OnOffButtonsMask(true);
    JerkActive = true;
    if (SCRGameLogic) SCRGameLogic->ShowHideDialogue(false, text::dialogue::NothingBiting);
    // Keeps a new bite from starting while the float is being jerked and set back.
    StopWaiting();
    // A strike hooks only while a bite is on and the float is deeper than -0.5: at -0.6 it
    // succeeds, at -0.4 the player gets the timing note and the float goes back.
    if (BiteActive && SCRFloatWobbler && SCRFloatWobbler->GetPositionFloat() < -0.5f) {
        JerkLucky();
        return;
    }
    // The float was under and came up again, or the bite has just passed: too late; else early.
    ShowStrikeTiming(BiteActive ? biteWasUnder_ : sinceBiteEnd_ < LateStrikeWindow);
    if (SCRFloatWobbler) SCRFloatWobbler->JerkAndBackFloat();
    if (SCRRod) SCRRod->StartAnimJerkAndBack();
    if (SCRFXSound) SCRFXSound(ACJerk);
    if (SCRFline) SCRFline(false);
}

void GamePlay::ShowStrikeTiming(bool late) {
    if (!OBJStrikeTiming) return;
    if (TXTStrikeTiming) TXTStrikeTiming->SetText(Txt(late ? text::StrikeTooLateNotice : text::StrikeTooEarlyNotice));
    // Over the float, where the player was looking when striking.
    Node* sprite = SCRFloatWobbler ? SCRFloatWobbler->OBJFloatGameSprite : nullptr;
    if (sprite && CAMGameCamera) {
        const Vec2 at = CAMGameCamera->WorldToCanvas(sprite->WorldPosition(), {1920, 1080});
        // For a float at (960, 600) and a note of 400 by 80, the corner lands at (760, 390). A
        // float near the top, at y 250, would give 40, which is raised to 180. The horizontal
        // clamp needs a note no wider than 1880, or its limits would cross.
        const Vec2 size = OBJStrikeTiming->size;
        // Its corner goes so that the note sits centred just above the float, inside the screen.
        OBJStrikeTiming->position = {std::clamp(at.x - size.x / 2, 20.f, 1900 - size.x),
                                     std::max(at.y - size.y - 130, 180.f)};
    }
    ShowNode(OBJStrikeTiming, true);
    strikeTimingLeft_ = StrikeTimingShown;
}

void GamePlay::WatchStrikeTiming(float dt) {
    // Remembers the dip until the next bite, so that a strike after the float has come up again
    // can be told from one made before it went down.
    if (BiteActive && SCRFloatWobbler && SCRFloatWobbler->GetPositionFloat() < -0.5f) biteWasUnder_ = true;
    if (!BiteActive) sinceBiteEnd_ += dt;
    if (strikeTimingLeft_ <= 0) return;
    strikeTimingLeft_ -= dt;
    if (strikeTimingLeft_ <= 0) ShowNode(OBJStrikeTiming, false);
}

void GamePlay::JerkAndBackFinished() {
    JerkActive = false;
    BiteActive = false;
    ShowNode(OBJBiteIndicator, false);
    // The fish that may bite were settled when the cast ended, so an empty list leads back to the
    // message and anything else to a new roll and a wait of the first kind.
    if (rules.PossibleFish.empty()) {
        StartWaiting(TimerNotFishMessage());
    } else {
        SetCatch();
        SetFloatWaitingTime(true);
        StartWaiting(StartFishWaitingTimer());
    }
    OnOffButtonsMask(false);
}

void GamePlay::BiteWobbler() {
    // Too near the shore for a bite. Returning without a new wait means this cast gets no more
    // bites, and the lure is simply wound in.
    if (!SCRFloatWobbler || SCRFloatWobbler->GetDistance() <= 300) return;
    float depth = SCRWobblerVisualP ? SCRWobblerVisualP->GetDeltaDepth() : 1.f;
    rules.SetPossibleFishWobler(SCRFloatWobbler->GetDistance(), depth, SI::CurrentUserWobblerID);
    // The reel must be held at the very moment the wait runs out; a resting lure, or one no fish
    // wants at this depth and distance, gets another wait.
    if (!rules.PossibleFish.empty() && PressReelPullUpWobler) {
        SetCatch();
        // Winding has to end before the hook-up, which takes over the lure and the reel's sound.
        StopPullUpWobler();
        if (SCRFXSound) SCRFXSound(ACBell);
        JerkLucky();
        return;
    }
    SetWobblerWaitingTime();
    StartWaiting(StartFishWaitingTimer());
}

void GamePlay::PullUpWobbler(bool press) {
    // Presses outside the winding stage are dropped, which covers the flight, the slide of the
    // panel and the time after a hook-up.
    if (!ActivePullUpWobler) return;
    PressReelPullUpWobler = press;
    if (SCRWobblerVisualP) SCRWobblerVisualP->SetPressReel(press);
    if (SCRFloatWobbler) SCRFloatWobbler->MoveToTargetPullUp(press);
    if (SCRReelButtonPullUp) SCRReelButtonPullUp->RotateActive(press);
    PlayStopReelSound(press);
}

void GamePlay::StopPullUpWobler() {
    // Both flags go down before the parts are told to stop, so a press arriving later is ignored
    // by PullUpWobbler.
    ActivePullUpWobler = false;
    PressReelPullUpWobler = false;
    if (SCRFloatWobbler) SCRFloatWobbler->StopMovePullUp();
    if (SCRWobblerVisualP) SCRWobblerVisualP->SetActiveMove(false);
    if (SCRReelButtonPullUp) SCRReelButtonPullUp->RotateActive(false);
    PlayStopReelSound(false);
}

void GamePlay::PullUpWoblerComplete() {
    StopPullUpWobler();
    // The lure is ashore; a wait left running could still end in a bite.
    StopWaiting();
    OnOffButtonsMask(true);
    HideShowGamePanel(false);
    ShowNode(OBJRod, false);
    // The lure is out of the water: its depth view goes with it, as after a pull-out.
    ShowNode(OBJWobblerVisualPanel, false);
    StartRoutine(PullUpCompleteTimer());
}

Routine GamePlay::PullUpCompleteTimer() {
    co_await Wait(ClipLength("HideShowGamePanel") + 0.5f);
    ReturnToWaiting();
}

// ---- pull-out ------------------------------------------------------------------------------

void GamePlay::PullOutRod() {
    if (SCRGameLogic) SCRGameLogic->ShowHideDialogue(false, text::dialogue::NothingBiting);
    // An inactive wobbler is either not ready yet or already on its way out, so a second request
    // does nothing.
    if (GameTypeEnum == FishingGameType::Wobbler && !ActivePullUpWobler) return;
    // During a bite the float has to be struck or left until the bite passes.
    if (GameTypeEnum == FishingGameType::Float && BiteActive) return;
    StopWaiting();
    OnOffButtonsMask(true);
    HideShowGamePanel(false);
    // Has to come before the reel sound starts below, because it stops that sound; in the other
    // order the pull-out would be silent.
    if (GameTypeEnum == FishingGameType::Wobbler) StopPullUpWobler();
    if (SCRRod) SCRRod->StartAnimPullOut();
    if (SCRFloatWobbler) SCRFloatWobbler->StartPullOutRod();
    PlayStopReelSound(true);
    StartRoutine(PullOutTimer());
    if (MakeLineTaut) MakeLineTaut();
}

Routine GamePlay::PullOutTimer() {
    co_await Wait(ClipLength("HideShowGamePanel") + 0.5f);
    ShowNode(OBJFloatVisualPanel, false);
    ShowNode(OBJWobblerVisualPanel, false);
}

void GamePlay::PullOutRodComplete() {
    ShowNode(OBJRod, false);
    PlayStopReelSound(false);
    // If the rod is in before the panel has slid away, the return waits; otherwise the main
    // panels' clip would cut the running one short.
    if (ANMGameUI && ANMGameUI->IsPlaying()) StartRoutine(PullOutCompleteTimer());
    else ReturnToWaiting();
}

Routine GamePlay::PullOutCompleteTimer() {
    co_await Wait(ClipLength("HideShowGamePanel") + 0.5f);
    ReturnToWaiting();
}

// ---- hook-up -------------------------------------------------------------------------------

void GamePlay::JerkLucky() {
    OnOffButtonsMask(true);
    // The bite is over: its banners make way for the hook-up banner.
    BiteActive = false;
    ShowNode(OBJBiteIndicator, false);
    ShowNode(OBJStrikeHint, false);
    if (MakeLineTaut) MakeLineTaut();
    const int w = rules.WeightCatch;
    // Compares the catch's weight with what line, reel and rod can each hold, to set how fast
    // their three bars climb in the fight.
    SetRiseSpeeds(w, StaticCatalog::GetFLineMaxWeight(SI::CurrentUserFLineID),
                  StaticCatalog::GetReelMaxWeight(SI::CurrentUserReelID),
                  StaticCatalog::GetRodMaxWeight(SI::CurrentUserRodID));
    if (MarkFastestBar) MarkFastestBar(FastestBars(SpeedUpFlineBar, SpeedUpReelBar, SpeedUpRodBar));
    const bool find = rules.CurrentTypeCatch == CatchTypeEnums::Finds;
    // Picks the jerk by catch: 3 for a find, 1 above 3000 and 0 up to and including 3000. The rod
    // below goes by weight alone, so a heavy find still gets its strong jerk.
    int index = find ? 3 : (w > 3000 ? 1 : 0);
    float power = find ? 0.f : StaticCatalog::GetPowerFish(rules.IDFishCatch);
    if (SCRFloatWobbler) SCRFloatWobbler->JerkLucky(index, Additions().energy, rules.CurrentTypeCatch, power);
    if (SCRRod) SCRRod->StartAnimJerk(w > 3000 ? 1 : 0);
    if (SCRFXSound) SCRFXSound(ACJerkLucky);
    StartRoutine(JerkLuckyTimer());
    if (SCRFishInHook) SCRFishInHook->ShowMessage();
    SI::PlayVibration();
}

Routine GamePlay::JerkLuckyTimer() {
    co_await Wait(0.5f);
    HideShowGamePanel(false);
    // Counted at the hook-up, not at the landing, so a fish that is lost later still ends the
    // first lesson.
    SI::ValueLuckyJerksCatch(SI::ValueLuckyJerksCatch() + 1);
    ShowTrainingStep1 = false;
    co_await Wait(ClipLength("HideShowGamePanel") + 0.5f);
    ShowNode(OBJFloatVisualPanel, false);
    ShowNode(OBJWobblerVisualPanel, false);
    // Each fight gets its own random time within the two limits. The clock and the bars are set
    // before the action panels slide in, so they appear with fresh values.
    StartEscapeClock(Platform::GetRandom().RangeFloat(MinFishLostTime, MaxFishLostTime));
    LostPartLimit = 0;
    SetPercentReelBar();
    SetPercentRodBar();
    SetPowerInventoryBars();
    HideShowActionPanels(true);
    co_await Wait(ClipLength("HideActionPanels") + 0.5f);
    OnOffButtonsMask(false);
    // In the second lesson the fight controls stay off until CloseTrainingWindow(2), so the fight
    // does not begin behind the window.
    if (ShowTrainingStep2 && SCRGameLogic) SCRGameLogic->ShowCloseTrainingWindow(2);
    else StartFightControls();
    SetPressReelEffect(0);
}

void GamePlay::CloseTrainingWindow(int step) {
    // Closing a lesson resumes what it held back: step 2 the fight, step 1 the wait for a bite.
    // The controller's call is a toggle, so it must be made while the window is open.
    if (step == 2) {
        StartFightControls();
        if (SCRGameLogic) SCRGameLogic->ShowCloseTrainingWindow(2);
    } else if (step == 1) {
        TrainingActiveStep1 = false;
        if (SCRGameLogic) SCRGameLogic->ShowCloseTrainingWindow(1);
        StartWaiting(StartFishWaitingTimer());
    }
}

// ---- UI helpers ----------------------------------------------------------------------------

void GamePlay::OnOffButtonsMask(bool on) { ShowNode(OBJButtonsMaskPanel, on); }

float GamePlay::ClipLength(const std::string& name) const { return ANMGameUI ? ANMGameUI->Length(name) : 0.f; }

void GamePlay::PlayAnimationUI(const std::string& nameanim, bool show) {
    if (!ANMGameUI) return;
    // One animation plays one clip at a time: a clip cut short is first put at its end state,
    // so no panel is left half way.
    if (ANMGameUI->IsPlaying() && ANMGameUI->current() != nameanim) {
        const std::string cur = ANMGameUI->current();
        // The end state depends on the direction: a clip running backward ends at 0, one running
        // forward at its full length.
        ANMGameUI->Sample(cur, uiBackward_ ? 0.f : ANMGameUI->Length(cur));
    }
    // Updated after the sampling above, which still needs the direction of the clip being
    // replaced.
    uiBackward_ = !show;
    if (show) ANMGameUI->Play(nameanim);
    else ANMGameUI->PlayBackward(nameanim);
}

void GamePlay::HideShowActionPanels(bool show) {
    // The setting is read on showing only; when hiding, the bar is left as it is and moves out
    // with the other panels.
    if (show) ShowNode(OBJActionBarPanel, SI::ShowPullOutScale);
    PlayAnimationUI("HideActionPanels", show);
}

void GamePlay::PlayStopReelSound(bool play) {
    if (!ASFXSound) return;
    if (play) {
        ASFXSound->clip = ACRotateReelSound;
        ASFXSound->loop = true;
        // A repeated press leaves a running loop alone, so the sound does not jump back to its
        // start.
        if (!ASFXSound->IsPlaying()) ASFXSound->Play();
    } else {
        ASFXSound->Stop();
    }
}

// ---- end of an attempt ---------------------------------------------------------------------

void GamePlay::StopAction() {
    // Raised first, so nothing can be pressed while the fight panels leave; the routines that
    // follow the result lower it again.
    OnOffButtonsMask(true);
    if (IMGPressReelPower) IMGPressReelPower->SetEnabled(false);
    ActionActive = false;
    HideShowActionPanels(false);
    ShowNode(OBJRod, false);
    if (SCRFloatWobbler) SCRFloatWobbler->SetDefaultPosition();
    if (SCRReelButtonAction) SCRReelButtonAction->RotateActive(false);
    PlayStopReelSound(false);
    if (CAMGameCamera) CAMGameCamera->orthographicSize = cameraOrthographicSizeMax;
    StartRoutine(TimerStopAction());
}

Routine GamePlay::TimerStopAction() {
    // Delayed by a frame so the reset also overrides an effect set later in the frame that ended
    // the fight.
    co_await NextFrame();
    SetPressReelEffect(0);
}

void GamePlay::OpenWindowFishLost(TypeFishLostEnum type) {
    if (SCRGameLogic) SCRGameLogic->ShowWindowFishLost(true, type);
    StartRoutine(FishLostWindowTimer());
}

Routine GamePlay::FishLostWindowTimer() {
    // The loss window can be answered once the action panels have finished sliding out.
    co_await Wait(ClipLength("HideActionPanels") + 0.5f);
    OnOffButtonsMask(false);
}

void GamePlay::CloseWindowFishLost() {
    OnOffButtonsMask(true);
    if (SCRGameLogic) SCRGameLogic->ShowWindowFishLost(false, TypeFishLostEnum::FishLost);
    ReturnToWaiting();
}

void GamePlay::CloseCatchWindow() {
    OnOffButtonsMask(true);
    ShowNode(OBJFishCatchWindow, false);
    ShowNode(OBJFindCatchWindow, false);
    if (SCRGameLogic) SCRGameLogic->ShowWindowBG(false);
    ReturnToWaiting();
}

// The common way back after a pull-out, a loss or a closed catch window. The HUD is refreshed
// before its panels return, so they come in with the attempt's results already shown.
void GamePlay::ReturnToWaiting() {
    if (SCRGameLogic) {
        if (SCRGameLogic->UpdateInventoryPanel) SCRGameLogic->UpdateInventoryPanel();
        if (SCRGameLogic->UpdateCageInfo) SCRGameLogic->UpdateCageInfo();
        if (SCRGameLogic->UpdateBackpackInfo) SCRGameLogic->UpdateBackpackInfo();
    }
    HideShowMainPanels(true);
    StartRoutine(ReturnToWaitTimer());
}

Routine GamePlay::ReturnToWaitTimer() {
    co_await Wait(ClipLength("HideAllMainButtons") + 0.5f);
    // The casting zone was hidden when the cast began; it returns after the main buttons have slid
    // in, and the mask goes last, when a new cast is possible.
    ShowNode(OBJCastingZone, true);
    OnOffButtonsMask(false);
}

void GamePlay::Update() {
    // The keyboard's reel: Space held works like holding the reel control on screen.
    bool space = app() && app()->input().KeyHeld(Key::Space);
    bool masked = OBJButtonsMaskPanel && OBJButtonsMaskPanel->activeInHierarchy();
    // Acts on a change of the key, not on its state, so an idle Space bar does not release a reel
    // held on screen every frame.
    if (space != spaceHeld_) {
        spaceHeld_ = space;
        // A release passes even under the mask, so the reel cannot stay held; a press does not.
        // Since the key's state is stored either way, Space pressed under the mask has to be let
        // go and pressed again.
        if (!space || !masked) {
            if (ActionActive) {
                PressReelButtonAction(space);
                // ActionActive is read again after the press, so the button does not turn if the
                // press has ended the fight.
                if (SCRReelButtonAction) SCRReelButtonAction->RotateActive(space && ActionActive);
            } else if (ActivePullUpWobler) {
                PullUpWobbler(space);
            }
        }
    }
    WatchHeldReel();
    FightStep(app() ? app()->time().deltaTime : 0.f);
    WatchStrikeTiming(app() ? app()->time().deltaTime : 0.f);
    // Brings the banner into line with the flag each frame, touching the node only when the two
    // differ.
    if (OBJBiteIndicator && OBJBiteIndicator->activeSelf() != BiteActive) OBJBiteIndicator->SetActive(BiteActive);
    if (OBJStrikeHint) {
        // The same test FloatJerk uses to hook, so the hint is up exactly while the float is deep
        // enough for a strike to succeed.
        bool under = BiteActive && SCRFloatWobbler && SCRFloatWobbler->GetPositionFloat() < -0.5f;
        if (OBJStrikeHint->activeSelf() != under) OBJStrikeHint->SetActive(under);
    }
}

}  // namespace quillmere
