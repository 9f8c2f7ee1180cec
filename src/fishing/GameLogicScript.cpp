/*
 * Runs the fishing scene's windows and visit-wide state around the attempt logic in GamePlay.
 * SetGameSession begins the visit: it prepares GamePlay, refreshes the HUD and starts the gift
 * check, and until then Escape cannot raise the go-home question. Most windows toggle on their
 * current visibility and swap two darkening backgrounds, the top one serving a window that lies
 * over another. The contents come from callbacks, which are skipped when unset.
 */
#include "fishing/GameLogicScript.h"

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/GameGiftScript.h"
#include "fishing/GamePlay.h"
#include "fishing/MainGameUI.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
void Show(Node* n, bool on) {
    if (n) n->SetActive(on);
}
bool Shown(Node* n) { return n && n->activeSelf(); }
}  // namespace

void GameLogicScript::Awake() {
    for (auto& id : IDAdditions) id = "None";
    TimeAdditions = {0, 0, 0};
    Show(OBJLoadingPanel, true);
    Show(OBJRod, false);
}

void GameLogicScript::Start() {
    if (app())
        Keep(app()->input().keyPressed.Connect([this](Key k) {
            if (k == Key::Escape) EscapePressed();
        }));
}

// The clock is released only if it still points here; one already given another controller keeps
// it.
void GameLogicScript::OnDestroy() {
    // The persistent scene (and the clock on it) goes away only after every scene.
    if (SCRInstance && SCRInstance->SCRGameLogic == this) SCRInstance->SetGameLogic(nullptr);
}

void GameLogicScript::SetGameSession() {
    sessionStarted_ = true;
    if (!SCRGamePlay) SCRGamePlay = node().Get<GamePlay>();
    // SetScript may put owned tackle into empty rig slots, so it has to run before the inventory
    // refresh below for the HUD to show them.
    if (SCRGamePlay) SCRGamePlay->SetScript();
    if (UpdateCageInfo) UpdateCageInfo();
    if (UpdateBackpackInfo) UpdateBackpackInfo();
    if (UpdateInventoryPanel) UpdateInventoryPanel();
    SHowHideAdditionIcons();
    RefreshRigKind();
    OnOffEhoSounder();
    ActiveButtonOpenChat = true;
    OnOffChatPanel();
    if (NGEventControl::GetActiveNGEvenet()) {
        // The flag is static and may still be set from a gift left on the water earlier; clearing
        // it lets the check bring one up again.
        NGEventControl::StopTimerAddCheck = false;
        StartRoutine(TimerCheckAddNGPrize());
    }
}

// Every few seconds for the whole visit: a gift comes up when the countdown has run out and
// the last one was taken (or left behind on an earlier visit).
Routine GameLogicScript::TimerCheckAddNGPrize() {
    for (;;) {
        co_await Wait(CheckAddNGPrizeEvery);
        if (NGEventControl::TimeAddNGPrize <= 0 && !NGEventControl::StopTimerAddCheck) {
            // Raised before the gift is made, so later passes of the loop cannot put a second one
            // on the water while the flag stays set. It is raised even when no template was bound.
            NGEventControl::StopTimerAddCheck = true;
            if (OBJNGGamePrize)
                if (GameGiftScript* gift = OBJNGGamePrize()) gift->StartGiftMove(WorldCamera);
        }
    }
}

void GameLogicScript::SHowHideAdditionIcons() {
    if (SCRMainGameUI) SCRMainGameUI->SHowHideAdditionIcons();
}

void GameLogicScript::UpdateAdditionsTime() {
    if (SCRMainGameUI) SCRMainGameUI->UpdateAdditionsTime();
}

// Shown exactly while an echo sounder is chosen; it decides itself whether its model works.
void GameLogicScript::OnOffEhoSounder() {
    const bool on = StaticInstance::CurrentUserEhoID != "None";
    Show(OBJEhoSounderMainWindow, on);
    if (on && StartEho) StartEho();
}

void GameLogicScript::ShowCloseEhoFishWindow() {
    // Toggles on what is on screen now, so the same call opens and closes the window; the list is
    // filled on opening only.
    bool show = !Shown(OBJEhoSounderFishWindow);
    Show(OBJEhoSounderFishWindow, show);
    ShowWindowBG(show);
    if (show && SetEhoFishWindow) SetEhoFishWindow();
}

// The chat is shown only with the first language (the chat speaks Russian).
void GameLogicScript::OnOffChatPanel() {
    const bool show = StaticInstance::IndexCurentLanguage == 0;
    Show(OBJChatPanel, show);
    Show(OBJChatMainPanel, false);
    if (show) SetOpasityChat();
}

void GameLogicScript::SetOpasityChat() {
    if (!IMGChatBG) return;
    // Maps the 0..100 setting to an alpha of 30..200, so the background keeps a faint tint at 0: a
    // setting of 50 gives 30 + 85 = 115. The clamp keeps a setting outside the range from wrapping
    // in the 8-bit colour.
    const int alpha = 30 + static_cast<int>((200 - 30) * (StaticInstance::OpasityChatValue / 100.0));
    IMGChatBG->color = {0, 0, 0, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))};
}

void GameLogicScript::ShowCloseChatPanel() {
    if (!ActiveButtonOpenChat || !OBJChatMainPanel) return;
    // Closed here and opened again by the timer, so a tap during the panel's move is dropped
    // rather than queued.
    ActiveButtonOpenChat = false;
    Show(OBJChatMainPanel, !Shown(OBJChatMainPanel));
    StartRoutine(TimerChatAcniveBUT());
}

Routine GameLogicScript::TimerChatAcniveBUT() {
    co_await Wait(ChatPanelMoveSeconds);
    ActiveButtonOpenChat = true;
}

void GameLogicScript::ShowGoHomeWindow(bool show) {
    Show(OBJGoHomeWindow, show);
    ShowWindowBG(show);
    if (show && SetGoHomeWindow) SetGoHomeWindow();
}

void GameLogicScript::ShowCloseInfoArrayPanel() {
    bool show = !Shown(OBJInfoArrayWindow);
    Show(OBJInfoArrayWindow, show);
    // This panel lies over another window: opening it moves the darkening to the top background,
    // and closing it gives the normal one back to the window beneath.
    ShowTopWindowBG(show);
    ShowWindowBG(!show);
}

void GameLogicScript::EscapePressed() {
    // Topmost first; the catch, loss, level-up, task and training windows wait for their own answer.
    if (Shown(OBJGoHomeWindow)) return ShowGoHomeWindow(false);
    if (Shown(OBJFishWiki)) return ShowCloseFishWiki();
    if (Shown(OBJInfoArrayWindow)) return ShowCloseInfoArrayPanel();
    // The calls in this chain are toggles, and the Shown test before each one makes them close.
    // The false passed for the top flag has no effect on closing, because the flag stored at
    // opening decides which background to undo.
    if (Shown(OBJINVBrokenWindow)) return OpenCloseINVBrokenWindow(false);
    if (Shown(OBJEhoSounderFishWindow)) return ShowCloseEhoFishWindow();
    if (Shown(OBJDetailsWindow)) return OpenCloseDetailsWindow(false);
    if (Shown(OBJCageBPWindow)) return OpenCageBPWindow(CatchTypeEnums::Fish, false);
    if (SCRMainGameUI && Shown(SCRMainGameUI->OBJInventoryWindow)) {
        SCRMainGameUI->OBJInventoryWindow->SetActive(false);
        return ShowWindowBG(false);
    }
    // Before the visit starts the loading panel is on screen (and goes away on its own).
    if (!sessionStarted_ || Shown(OBJWindowsBG) || Shown(OBJTopWindowsBG)) return;
    // Asks for visibility through the parents too, since the buttons can be hidden by a panel
    // above them while their own flag stays on.
    if (OBJMainButtons && !OBJMainButtons->activeInHierarchy()) return;  // an attempt is running
    ShowGoHomeWindow(true);
}

bool GameLogicScript::CheckActiveAddition(AdditionTypeEnum type) const {
    // A slot counts while it has time left; an ID whose time has reached 0 is ignored. With times
    // {0, 40, 0} only the second slot's type can match.
    for (size_t i = 0; i < 3; ++i)
        if (TimeAdditions[i] > 0 && StaticCatalog::GetAdditionType(IDAdditions[i]) == type) return true;
    return false;
}

void GameLogicScript::ShowWindowBG(bool show) { Show(OBJWindowsBG, show); }
void GameLogicScript::ShowTopWindowBG(bool show) { Show(OBJTopWindowsBG, show); }

void GameLogicScript::OpenCloseDetailsWindow(bool top) {
    bool show = !Shown(OBJDetailsWindow);
    // Stored on opening only, so that closing undoes the same background whatever the caller
    // passes. A window opened with true and closed with false still drops the top background and
    // restores the normal one.
    if (show) WindowDetailsTopOpen = top;
    Show(OBJDetailsWindow, show);
    if (WindowDetailsTopOpen) {
        ShowTopWindowBG(show);
        ShowWindowBG(!show);
    } else {
        ShowWindowBG(show);
    }
}

// A window opened over another window darkens with the top background and lets the normal one
// go; closing it brings the normal one back. The top flag is taken when the window is shown.
void GameLogicScript::OpenCageBPWindow(CatchTypeEnums catchtype, bool top) {
    bool show = !Shown(OBJCageBPWindow);
    if (show) {
        WindowCageBpTopOpen = top;
        Show(OBJCageBPWindow, true);
        if (OpenCageBP) OpenCageBP(catchtype);
    } else {
        Show(OBJCageBPWindow, false);
    }
    if (WindowCageBpTopOpen) {
        ShowTopWindowBG(show);
        ShowWindowBG(!show);
    } else {
        ShowWindowBG(show);
    }
}

void GameLogicScript::ShowCloseFishWiki() {
    bool show = !Shown(OBJFishWiki);
    Show(OBJFishWiki, show);
    // The wiki has no top flag: it is treated as lying over another window, so closing it turns
    // the normal background on.
    ShowTopWindowBG(show);
    ShowWindowBG(!show);
}

void GameLogicScript::SetDetailsWindow(const std::string& header, const std::string& info) {
    if (TXTDetailsHeader) TXTDetailsHeader->SetText(header);
    if (TXTDetailsInfo) TXTDetailsInfo->SetText(info);
}

void GameLogicScript::OpenCloseINVBrokenWindow(bool top) {
    bool show = !Shown(OBJINVBrokenWindow);
    if (show) WindowINVBrokenTopOpen = top;
    Show(OBJINVBrokenWindow, show);
    if (WindowINVBrokenTopOpen) {
        ShowTopWindowBG(show);
        ShowWindowBG(!show);
    } else {
        ShowWindowBG(show);
    }
}

void GameLogicScript::SetINVBrokenWindow(UserInventoryEnums invenum, const std::string& id,
                                         const std::string& headertext) {
    // A bound filler takes over the whole window, header included; the header text alone is the
    // fallback.
    if (SetRepairWindow) return SetRepairWindow(invenum, id, headertext);
    if (TXTINVBrokenHeader) TXTINVBrokenHeader->SetText(headertext);
}

void GameLogicScript::ShowCloseTrainingWindow(int step) {
    // A toggle, so whoever opens the training window closes it with a second call; the step
    // matters only on opening.
    bool show = !Shown(OBJTrainingWindow);
    Show(OBJTrainingWindow, show);
    ShowWindowBG(show);
    if (show && SetTrainingWindow) SetTrainingWindow(step);
}

void GameLogicScript::ShowHideDialogue(bool show, int index) {
    Show(OBJDialogueWindow, show);
    if (show && TXTDialogue) TXTDialogue->SetText(StaticInstance::GetlocalisedDialogueText(index));
}

void GameLogicScript::ShowWindowFishLost(bool show, TypeFishLostEnum type) {
    ShowWindowBG(show);
    Show(OBJWindowFishLost, show);
    // The type is read only when showing, so a caller that hides the window may pass any value.
    if (show && SetFishLostWindow) SetFishLostWindow(type);
}

void GameLogicScript::SwitchFishingType() {
    // An attempt already under way is not affected: GamePlay copies this value in StartCast and
    // works from its copy.
    TypeFishing = TypeFishing == FishingGameType::Float ? FishingGameType::Wobbler : FishingGameType::Float;
    RefreshRigKind();
    if (UpdateInventoryPanel) UpdateInventoryPanel();
}

void GameLogicScript::GoHome() {
    Show(OBJGoHomeWindow, false);
    // Must come before the new routine starts, or it would cancel the scene load as well. It also
    // ends the gift check, so no gift comes up during the 0.7 s before the menu.
    StopAllRoutines();
    StartRoutine(OpenMenuLevelTimer());
}

Routine GameLogicScript::OpenMenuLevelTimer() {
    co_await Wait(0.7f);
    if (app()) app()->scenes().Load("Menu");
}

void GameLogicScript::RefreshRigKind() {
    if (TXTRigKind)
        TXTRigKind->SetText(Txt(TypeFishing == FishingGameType::Float ? text::FloatName : text::WobblerName));
}

}  // namespace quillmere
