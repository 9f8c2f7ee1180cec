#pragma once
// The menu scene's controller: which screen is open, the marker and title of it, the chat
// entry, the shared windows over the dark background, the daily wheel offer and the trip to
// the fishing scene.
#include <array>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "menu/MenuTitles.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class PlayerInfoTopPanel;
class Text;

class MenuLogicScript : public Behaviour {
public:
    std::array<Node*, SubMenuCount> SubMenuPanels{};
    std::array<Button*, SubMenuCount> ButtonsMainMenu{};
    std::array<Node*, SubMenuCount> ActiveImagesMainMenu{};
    // The current page of each screen with pages (set by the screen that owns the pages).
    std::array<std::function<int()>, SubMenuCount> PageOf{};
    int OpenedSubMenu = 0;
    int FirstSubMenu = 0;  // the screen shown first on every entry

    Node* MenuRoot = nullptr;            // everything of the menu; shown when the menu is built
    std::function<void()> OBJMenuMusic;  // creates the music object
    Node* OBJChatButton = nullptr;
    Text* NameSubMenu = nullptr;
    PlayerInfoTopPanel* SCRPlayerInfoTopPanel = nullptr;
    Node* BGMenuWindows = nullptr;
    Node* ExitPanel = nullptr;
    Node* InfoArrayPanel = nullptr;
    Node* DetailsPanel = nullptr;
    Node* SocialPanel = nullptr;
    Node* CreditsPanel = nullptr;
    Node* OBJLocationInfoPanel = nullptr;
    Node* OBJWindowCloudSave = nullptr;
    Node* OBJWOFWindow = nullptr;
    // The daily wheel offer: a scene without the wheel window switches it off, so an empty
    // window never spends the day's wheel.
    bool WheelOfFateBuilt = true;
    ConfirmWindow* SCRConfirmWindow = nullptr;  // the shared question window, over every screen
    Node* OBJLoadingItemsPanel = nullptr;
    float LoadLevelDelay = 1.0f;

    void StartMainMenu();
    void ActiveSubMenu(int IndexSubMenu);
    void SetActiveButtonsMainMenu();
    void OpenSubMenu();
    void SetNameSubMenu();
    void OnOffChatPanels();
    // After a language change: every fixed caption of the menu takes the new language.
    void RefreshTexts();

    void OpenCloseExitMenu();
    void ShowCloseInfoArrayWindow();
    void ShowCloseDetailsWindow();
    void SHowCloseSocialWindow();
    void ShowCloseCredits();
    void ShowCloseLocationInfo(bool show);
    void ShowCloseCloudSaveWindow(bool show);
    void ShowHideBGMenuWindows(bool Show);
    void ShowCloseLoadingItemsPanel(bool Show);

    void ExitGame();
    void OpenLevelGame();
    void AddWheelOfFate();
    void ShowWOF(bool show);

    // The offer rule: no offer on or before the stored day, before 20 catches of the run, or
    // a second time in one run.
    static bool WheelOfferDue(bool hasDate, int dateWOF, int today, int catchesInRun, bool offeredInRun);
    // Esc: closes the topmost window, or asks to quit when none is open.
    void Back();

protected:
    void Start() override;

private:
    void Toggle(Node* panel);
    Routine LoadLevelRoutine();
};

}  // namespace quillmere
