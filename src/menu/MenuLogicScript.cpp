/*
 * Keeps one screen of the menu open and lays windows over it. OpenedSubMenu is the single value
 * behind the tab marker, the title and the visible panel; ActiveSubMenu changes it and
 * SetActiveButtonsMainMenu brings all three in line. The windows share the dark background
 * BGMenuWindows, which is switched along with them, and Back closes them through the same
 * functions. The wheel offer keeps its last day in the preferences and its flag for the run in
 * StaticInstance.
 */
#include "menu/MenuLogicScript.h"

#include "common/InstanceScript.h"
#include "common/LocalisedText.h"
#include "common/PageTabs.h"
#include "common/PlayerInfoTopPanel.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "menu/ConfirmWindow.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"

namespace quillmere {

void MenuLogicScript::Start() {
    if (app())
        Keep(app()->input().keyPressed.Connect([this](Key k) {
            if (k == Key::Escape) Back();
        }));
}

void MenuLogicScript::StartMainMenu() {
    if (MenuRoot) MenuRoot->SetActive(true);
    if (OBJMenuMusic) OBJMenuMusic();
    StaticInstance::Calcuple();
    if (SCRPlayerInfoTopPanel) SCRPlayerInfoTopPanel->StartUpdatePlayerInfo();
    SetActiveButtonsMainMenu();
    OnOffChatPanels();
    AddWheelOfFate();
}

// An index out of range changes nothing, so the open screen stays.
void MenuLogicScript::ActiveSubMenu(int IndexSubMenu) {
    if (IndexSubMenu < 0 || IndexSubMenu >= SubMenuCount) return;
    ShowCloseLoadingItemsPanel(false);
    OpenedSubMenu = IndexSubMenu;
    SetActiveButtonsMainMenu();
}

void MenuLogicScript::SetActiveButtonsMainMenu() {
    PageTabs::Select(ButtonsMainMenu, ActiveImagesMainMenu, OpenedSubMenu);
    SetNameSubMenu();
    OpenSubMenu();
}

// Hides the panels before showing one, so no earlier screen stays visible with the new one; a
// screen without a panel leaves the area empty.
void MenuLogicScript::OpenSubMenu() {
    for (auto* panel : SubMenuPanels)
        if (panel) panel->SetActive(false);
    if (OpenedSubMenu >= 0 && OpenedSubMenu < SubMenuCount && SubMenuPanels[OpenedSubMenu])
        SubMenuPanels[OpenedSubMenu]->SetActive(true);
}

void MenuLogicScript::SetNameSubMenu() {
    if (!NameSubMenu) return;
    int page = 0;
    if (OpenedSubMenu >= 0 && OpenedSubMenu < SubMenuCount && PageOf[OpenedSubMenu]) page = PageOf[OpenedSubMenu]();
    NameSubMenu->SetText(SubMenuTitle(OpenedSubMenu, page));
}

void MenuLogicScript::OnOffChatPanels() {
    if (!OBJChatButton) return;
    OBJChatButton->SetActive(StaticInstance::IndexCurentLanguage == 0);
    // The row closes up around a hidden chat entry.
    if (Node* row = OBJChatButton->parent()) layout::Row(*row, 11, true);
}

namespace {
void RefreshCaptions(Node& n) {
    for (auto& b : n.behaviours())
        if (auto* t = dynamic_cast<LocalisedText*>(b.get())) t->Refresh();
    for (auto& c : n.children()) RefreshCaptions(*c);
}
}  // namespace

// The walk does not ask whether a node is shown, so closed screens have the new language when they
// are opened. The title and the chat entry are set by their own methods and are redone separately.
void MenuLogicScript::RefreshTexts() {
    if (MenuRoot) RefreshCaptions(*MenuRoot);
    SetNameSubMenu();
    OnOffChatPanels();
}

// The background takes the state the panel has just received, so the same call opens and closes
// both. A null panel leaves the background alone.
void MenuLogicScript::Toggle(Node* panel) {
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    ShowHideBGMenuWindows(panel->activeSelf());
}

void MenuLogicScript::OpenCloseExitMenu() { Toggle(ExitPanel); }
void MenuLogicScript::ShowCloseInfoArrayWindow() { Toggle(InfoArrayPanel); }
void MenuLogicScript::ShowCloseDetailsWindow() { Toggle(DetailsPanel); }
void MenuLogicScript::SHowCloseSocialWindow() { Toggle(SocialPanel); }
void MenuLogicScript::ShowCloseCredits() { Toggle(CreditsPanel); }

void MenuLogicScript::ShowCloseLocationInfo(bool show) {
    ShowHideBGMenuWindows(show);
    if (OBJLocationInfoPanel) OBJLocationInfoPanel->SetActive(show);
}

void MenuLogicScript::ShowCloseCloudSaveWindow(bool show) {
    if (OBJWindowCloudSave) OBJWindowCloudSave->SetActive(show);
    ShowHideBGMenuWindows(show);
}

void MenuLogicScript::ShowHideBGMenuWindows(bool Show) {
    if (BGMenuWindows) BGMenuWindows->SetActive(Show);
}

void MenuLogicScript::ShowCloseLoadingItemsPanel(bool Show) {
    if (OBJLoadingItemsPanel) OBJLoadingItemsPanel->SetActive(Show);
}

void MenuLogicScript::ExitGame() {
    if (app()) app()->Quit();
}

void MenuLogicScript::OpenLevelGame() {
    StaticInstance::VIPTimePaused = true;
    StartRoutine(LoadLevelRoutine());
}

Routine MenuLogicScript::LoadLevelRoutine() {
    co_await Wait(LoadLevelDelay);
    if (app()) app()->scenes().Load("Level01");
}

// With day 100 stored, day 100 gives no offer, and day 101 gives one once the run has enough
// catches and has had no offer yet. Without a stored day the catches alone decide, and dateWOF is
// not looked at.
bool MenuLogicScript::WheelOfferDue(bool hasDate, int dateWOF, int today, int catchesInRun, bool offeredInRun) {
    if (hasDate && dateWOF >= today) return false;
    if (catchesInRun < DefaultAndSetGame::DefValueCatchForWOF()) return false;
    if (hasDate && offeredInRun) return false;
    return true;
}

void MenuLogicScript::AddWheelOfFate() {
    if (!WheelOfFateBuilt) return;
    auto& prefs = Platform::GetPreferences();
    if (WheelOfferDue(prefs.HasKey("DateWOF"), prefs.GetInt("DateWOF"), InstanceScript::Today(),
                      StaticInstance::ValueCatchInSession(), StaticInstance::GETSETShowWOFInSession()))
        ShowWOF(true);
}

// The day and the run's flag are written on showing the window, so closing it without a spin still
// uses up the day's offer. Closing writes nothing.
void MenuLogicScript::ShowWOF(bool show) {
    if (show) {
        StaticInstance::GETSETShowWOFInSession(true);
        Platform::GetPreferences().SetInt("DateWOF", InstanceScript::Today());
    }
    if (OBJWOFWindow) OBJWOFWindow->SetActive(show);
    ShowHideBGMenuWindows(show);
}

// Each press closes one window at most, as every branch returns; the order of the tests is the
// order of closing. The toggling functions for the windows are reached only for a panel seen open,
// so there they close it.
void MenuLogicScript::Back() {
    if (!app()) return;
    // Nothing to go back to while the start-up panel covers the menu.
    if (app()->scenes().FindActive("LSP")) return;
    auto open = [](Node* n) { return n && n->activeInHierarchy(); };
    // The question window sits over every other window: it answers "no" first.
    if (SCRConfirmWindow && SCRConfirmWindow->Shown()) return SCRConfirmWindow->PressButtonNo();
    if (open(CreditsPanel)) return ShowCloseCredits();
    if (open(SocialPanel)) return SHowCloseSocialWindow();
    if (open(DetailsPanel)) return ShowCloseDetailsWindow();
    if (open(InfoArrayPanel)) return ShowCloseInfoArrayWindow();
    if (open(OBJLocationInfoPanel)) return ShowCloseLocationInfo(false);
    if (open(OBJWindowCloudSave)) return ShowCloseCloudSaveWindow(false);
    if (open(OBJWOFWindow)) return ShowWOF(false);
    // The album's two windows and the VIP window carry their own background.
    for (const char* window : {"OBJEncyclopediaPanel", "OBJCatchInfoPanel", "OBJVIPInfoPanel"})
        if (Node* w = app()->scenes().FindActive(window)) return w->SetActive(false);
    // ExitPanel is not among the windows tested above, so with the quit question open a second
    // press comes here again and toggles it away.
    OpenCloseExitMenu();
}

}  // namespace quillmere
