#pragma once
// The start-up panel's controller: a chain of short timed routines that chooses the language,
// applies the stored settings, asks once for the privacy policy, installs the catalog, loads
// the profile, rolls the weather of the day, computes the level, starts the game clock and
// finally builds the main menu behind a continue button. Saving stays off until that button.
//
// The panel's nodes are built by the menu scene and handed in here; what the sequence needs
// from the rest of the game (the menu, the sound players, the games service) comes in as hooks,
// so this file knows nothing of the screens.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "state/Languages.h"

namespace quillmere {

class Node;
class Text;
class InstanceScript;
class MenuLogicScript;
class SCRSoundFX;
class UISoundsPlay;

class LSP : public Behaviour {
public:
    // Builds the start-up panel over the menu (StartupPanel.cpp): the loading cover with its
    // help text, the language chooser, the privacy window over their dark background, and the
    // continue button, wired to this controller.
    static LSP& Build(Node& uiRoot, MenuLogicScript* menu, UISoundsPlay* uiSounds, SCRSoundFX* soundFX);

    enum class Stage {
        Opening,
        Step1,
        Step2,
        ChoosingLanguage,
        Privacy,
        Step3,
        Step4,
        Step5,
        Step6,
        WaitingContinue,
        Done
    };

    // Authored references.
    std::shared_ptr<const Languages> MassiveStringsForGame;  // loaded from content/lang when empty
    std::string CoinsSprite = "ui/coin_silver";
    Node* HelpPanel = nullptr;
    Text* HelpText = nullptr;
    Node* SelectLanguagePanel = nullptr;
    Node* OBJPrivacyPanel = nullptr;
    Node* WindowsBGPanel = nullptr;
    Node* LoadingPanel = nullptr;
    Node* ContinueButton = nullptr;
    Text* ContinueText = nullptr;
    InstanceScript* OBJInstance = nullptr;
    // The New Year decoration: makes it in front of the panel (under the given parent).
    std::function<Node*(Node& parent)> OBJNGUIDecoration;
    Node* OBJNGUIDecorationCOPY = nullptr;
    int IndexHelpText = 0;
    bool LanguageSelected = false;

    // Routine timings (seconds of game time).
    float TimeForWaitSteps = 0.25f;
    float SignInWait = 2.0f;  // after starting the games-service sign-in
    float LevelWait = 1.0f;   // before the level and the clock
    float MenuWait = 4.0f;    // before the menu is shown
    // The total of the waits before the continue button, for a start that asks nothing.
    float TotalWait(bool withGamesService) const {
        return TimeForWaitSteps * 6 + (withGamesService ? SignInWait : 0) + LevelWait + MenuWait;
    }

    // Hooks.
    std::function<bool()> GamesServiceConfigured;  // the Android branch; none configured: false
    std::function<void()> IniGPServices, GPAuthUser, LoadBlacklistUsers;
    std::function<void()> ApplySoundVolumes;  // both sound players' SetVolumeValue
    std::function<void()> PlayClick;          // the interface click
    std::function<void()> StartMainMenu;      // MenuLogicScript of the scene
    std::function<void()> CheckNGEvent;       // the New Year event; default NGEventControl
    // Installs the game catalog (the authored catalog object); default: content/catalog.
    std::function<void()> objCatalog;

    void ResumeLoadinSelectLanguage();
    void PolicyAcceptEvent();
    void Done();
    void ShowHideWindowBG(bool Show);

    void Step01();
    void Step02();
    void Step03();
    void Step04();
    void Complete();

    Stage stage() const { return stage_; }

    // "OpenAppForShowRate": absent -> 1, at most 998 -> +1, anything larger stays.
    static void CountStartForRate();
    // Installs content/catalog from the content folder, when no catalog is installed yet.
    static void InstallDefaultCatalog();

protected:
    void Start() override;

private:
    Routine StepAfterWait(int step);
    Routine Step05Routine();
    Routine Step06Routine();
    void CheckPrivacy();
    void SetTextsWindow();

    Stage stage_ = Stage::Opening;
};

}  // namespace quillmere
