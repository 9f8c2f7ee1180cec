/*
 * Runs the start-up as a chain: a step ends by starting a routine that waits and then calls the
 * next, while stage_ records how far it has come. The chain rests at the language chooser and at
 * the privacy window, and the handlers there restart it only when stage_ matches, so a repeated
 * press cannot start a second chain. Complete leaves the panel waiting for Done, which removes it.
 */
#include "menu/LSP.h"

#include "menu/SettingsMenu.h"

#include <algorithm>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "menu/LoadingBG.h"
#include "state/DefaultAndSetGame.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void LSP::InstallDefaultCatalog() {
    if (StaticCatalog::Installed()) return;
    auto result = CatalogLoader::LoadFromDirectory(Platform::ContentDir() / "catalog");
    if (!result.Ok()) {
        Log::Line("The catalog could not be read:\n" + result.Message());
        return;
    }
    StaticCatalog::SetGameCatalog(result.catalog);
}

void LSP::CountStartForRate() {
    auto& prefs = Platform::GetPreferences();
    if (!prefs.HasKey("OpenAppForShowRate")) {
        prefs.SetInt("OpenAppForShowRate", 1);
        return;
    }
    const int value = prefs.GetInt("OpenAppForShowRate");
    // A stored 998 becomes 999 and then stays there, so the count cannot grow without limit.
    if (value <= 998) prefs.SetInt("OpenAppForShowRate", value + 1);
}

void LSP::Start() {
    stage_ = Stage::Opening;
    if (!MassiveStringsForGame) {
        MassiveStringsForGame = Languages::LoadFromFolder(Platform::ContentDir() / "lang");
        // An empty table set stands in when the folder gives none, because the pointer is
        // dereferenced below.
        if (!MassiveStringsForGame) MassiveStringsForGame = std::make_shared<Languages>();
    }
    StaticInstance::SetMassiveStringsForGame(MassiveStringsForGame);

    auto& prefs = Platform::GetPreferences();
    // At least 1, so that the clamp below has a valid range: with no images its upper bound is 0,
    // not -1. With three languages a stored 7 becomes 2.
    const int languages = std::max<int>(1, static_cast<int>(MassiveStringsForGame->LanguageImages.size()));
    int index = DefaultAndSetGame::LanguageIndex;
    LanguageSelected = prefs.HasKey("Lng");
    if (LanguageSelected) index = std::clamp(prefs.GetInt("Lng", index), 0, languages - 1);
    StaticInstance::SetCurentLanguageTexts(index);

    const int helpTexts =
        StaticInstance::CurentLHelpTexts ? static_cast<int>(StaticInstance::CurentLHelpTexts->size()) : 0;
    // Drawn once per start and kept, so SetTextsWindow shows the same tip again after the language
    // changes.
    IndexHelpText = helpTexts > 0 ? Platform::GetRandom().RangeInt(0, helpTexts) : 0;
    StaticInstance::CoinsSprite = CoinsSprite;
    StartRoutine(StepAfterWait(1));
    SetTextsWindow();
}

void LSP::SetTextsWindow() {
    if (HelpPanel) HelpPanel->SetActive(true);
    if (HelpText) HelpText->SetText(StaticInstance::GetlocalisedHelpText(IndexHelpText));
    // The cover's loading line was written before the language tables were handed over.
    if (LoadingPanel)
        if (auto* line = LoadingPanel->GetInChildren<LoadingBG>()) line->WriteText();
}

Routine LSP::StepAfterWait(int step) {
    co_await Wait(TimeForWaitSteps);
    switch (step) {
        case 1: Step01(); break;
        case 2: Step02(); break;
        case 3: Step03(); break;
        case 4: Step04(); break;
        default: break;
    }
}

void LSP::Step01() {
    stage_ = Stage::Step1;
    if (objCatalog) objCatalog();
    else InstallDefaultCatalog();
    // A reference handed in wins over the lookup by name. If neither gives one, the pointer stays
    // null and later steps skip the calls that need it.
    if (!OBJInstance && app())
        if (Node* n = app()->scenes().Find("ObjectInstanse")) OBJInstance = n->Get<InstanceScript>();
    if (GamesServiceConfigured && GamesServiceConfigured() && OBJInstance && IniGPServices) IniGPServices();
    StartRoutine(StepAfterWait(2));
}

void LSP::Step02() {
    stage_ = Stage::Step2;
    StaticInstance::LoadSettings();
    SettingsMenu::ApplyDisplay(app());
    if (ApplySoundVolumes) ApplySoundVolumes();
    if (OBJInstance && LoadBlacklistUsers) LoadBlacklistUsers();
    if (LanguageSelected) {
        CheckPrivacy();
        return;
    }
    // No routine is started here, so the chain rests until ResumeLoadinSelectLanguage is called.
    stage_ = Stage::ChoosingLanguage;
    if (SelectLanguagePanel) SelectLanguagePanel->SetActive(true);
    ShowHideWindowBG(true);
}

void LSP::ResumeLoadinSelectLanguage() {
    if (stage_ != Stage::ChoosingLanguage) return;
    auto& prefs = Platform::GetPreferences();
    // The chooser's arrows have already applied this index, so it only has to be stored. With
    // "Lng" present, the next start skips the chooser.
    prefs.SetInt("Lng", StaticInstance::IndexCurentLanguage);
    prefs.Flush();
    if (SelectLanguagePanel) {
        SelectLanguagePanel->Destroy();
        SelectLanguagePanel = nullptr;
    }
    SetTextsWindow();
    if (PlayClick) PlayClick();
    CheckPrivacy();
}

// Both ways out of the language question meet here. Only the presence of "PP1" counts, not its
// value. The background is hidden because the language chooser may have left it up.
void LSP::CheckPrivacy() {
    if (Platform::GetPreferences().HasKey("PP1")) {
        ShowHideWindowBG(false);
        stage_ = Stage::Step3;
        StartRoutine(StepAfterWait(3));
        return;
    }
    stage_ = Stage::Privacy;
    ShowHideWindowBG(true);
    if (OBJPrivacyPanel) OBJPrivacyPanel->SetActive(true);
}

void LSP::PolicyAcceptEvent() {
    if (stage_ != Stage::Privacy) return;
    // Written at once, like the language: a player who accepted is never asked again, even when
    // the game does not get to close normally.
    Platform::GetPreferences().SetInt("PP1", 1);
    Platform::GetPreferences().Flush();
    ShowHideWindowBG(false);
    if (OBJPrivacyPanel) OBJPrivacyPanel->SetActive(false);
    // Leaving Privacy before the wait begins makes a second press during that wait fall out at the
    // check above.
    stage_ = Stage::Step3;
    StartRoutine(StepAfterWait(3));
    if (PlayClick) PlayClick();
}

void LSP::ShowHideWindowBG(bool Show) {
    if (WindowsBGPanel) WindowsBGPanel->SetActive(Show);
}

void LSP::Step03() {
    stage_ = Stage::Step3;
    StaticInstance::LoadingProfile();
    StartRoutine(StepAfterWait(4));
}

void LSP::Step04() {
    stage_ = Stage::Step4;
    // The event check comes first, since the decoration below depends on whether the event is
    // active.
    if (CheckNGEvent) CheckNGEvent();
    else NGEventControl::CheckNGEvent();
    // The gift countdown runs with the game clock, in both scenes.
    if (OBJInstance && !OBJInstance->SeasonalEventSecond)
        OBJInstance->SeasonalEventSecond = [] { NGEventControl::SecondTick(); };
    if (NGEventControl::GetActiveNGEvenet() && OBJNGUIDecoration) OBJNGUIDecorationCOPY = OBJNGUIDecoration(node());
    StaticInstance::RollLocationWeather();
    StartRoutine(Step05Routine());
}

Routine LSP::Step05Routine() {
    stage_ = Stage::Step5;
    co_await Wait(TimeForWaitSteps);
    if (GamesServiceConfigured && GamesServiceConfigured()) {
        if (OBJInstance && GPAuthUser) GPAuthUser();
        // A fixed pause: the outcome of the sign-in is not looked at, and the start goes on either
        // way.
        co_await Wait(SignInWait);
    }
    StartRoutine(Step06Routine());
}

// With the default timings the button appears after 6.5 seconds: four waits of 0.25 in
// StepAfterWait, one in Step05Routine and one here make 1.5, then 1 and 4 are added. The sign-in
// pause makes it 8.5. A wait added to the chain must be added to TotalWait too.
Routine LSP::Step06Routine() {
    stage_ = Stage::Step6;
    co_await Wait(TimeForWaitSteps);
    co_await Wait(LevelWait);
    StaticInstance::Calcuple();
    if (OBJInstance) OBJInstance->StartGameTimer();
    co_await Wait(MenuWait);
    Complete();
}

void LSP::Complete() {
    // Started while the cover is still up, so the menu is there by the time the cover goes.
    if (StartMainMenu) StartMainMenu();
    if (LoadingPanel) LoadingPanel->SetActive(false);
    // The help belongs to the loading cover; the menu is in view behind the continue button.
    if (HelpPanel) HelpPanel->SetActive(false);
    if (ContinueText) ContinueText->SetText(Txt(text::ContinueButton));
    if (ContinueButton) ContinueButton->SetActive(true);
    CountStartForRate();
    stage_ = Stage::WaitingContinue;
}

void LSP::Done() {
    if (stage_ != Stage::WaitingContinue) return;
    StaticInstance::SaveAllowed = true;
    StaticInstance::VIPTimePaused = false;
    // The player learns now, not after an hour of play, when progress cannot be kept.
    StaticInstance::CheckSavingWorks();
    if (PlayClick) PlayClick();
    stage_ = Stage::Done;
    if (OBJNGUIDecorationCOPY) OBJNGUIDecorationCOPY->Destroy();
    OBJNGUIDecorationCOPY = nullptr;
    // Last, because this controller sits on the node it destroys.
    node().Destroy();
}

}  // namespace quillmere
