#pragma once
// The fishing scene's controller: the rig kind chosen on the HUD, the three addition slots of
// the visit, the scene's windows with their darkening backgrounds, and the start of the state
// machine once the loading panel has waited. The HUD proper and the scene windows' contents
// grow here; the state machine only calls the operations below.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "state/BoosterTimers.h"

namespace quillmere {

class Image;

class Node;
class Text;
class GamePlay;
class MainGameUI;
class InstanceScript;
class GameGiftScript;
struct Camera;

// What the controller is given of its scene: the state machine and the HUD beside it, the
// windows with their backgrounds, the rod, the gift's template. The views fill it and
// `GameLogicScript::Bind` takes it in one go.
struct GameLogicNodes {
    GamePlay* SCRGamePlay = nullptr;
    MainGameUI* SCRMainGameUI = nullptr;
    Node* OBJLoadingPanel = nullptr;
    Node* OBJWindowsBG = nullptr;
    Node* OBJTopWindowsBG = nullptr;
    Node* OBJDetailsWindow = nullptr;
    Text* TXTDetailsHeader = nullptr;
    Text* TXTDetailsInfo = nullptr;
    Node* OBJINVBrokenWindow = nullptr;
    Text* TXTINVBrokenHeader = nullptr;
    Text* TXTINVBrokenInfo = nullptr;
    Node* OBJDialogueWindow = nullptr;
    Text* TXTDialogue = nullptr;
    Node* OBJWindowFishLost = nullptr;
    Node* OBJTrainingWindow = nullptr;
    Text* TXTTraining = nullptr;
    Node* OBJTrainingClose1 = nullptr;
    Node* OBJTrainingClose2 = nullptr;
    Node* OBJRod = nullptr;
    Node* OBJGoHomeWindow = nullptr;
    Node* OBJInfoArrayWindow = nullptr;
    // Shown only while the player may ask to go home (the main buttons are on screen).
    Node* OBJMainButtons = nullptr;
    // Filled each time the go-home question is shown.
    std::function<void()> SetGoHomeWindow;
    // The chat panel (shown for the first language only), its sliding main part with the chat
    // box, and the main part's background, whose opacity is the player's setting.
    Node *OBJChatPanel = nullptr, *OBJChatMainPanel = nullptr;
    Image* IMGChatBG = nullptr;
    Node *OBJEhoSounderMainWindow = nullptr, *OBJEhoSounderFishWindow = nullptr;
    // Starts the echo sounder when its window is shown; fills its species list when shown.
    std::function<void()> StartEho, SetEhoFishWindow;
    // Fill the repair window and the training window (their controllers sit on them).
    std::function<void(UserInventoryEnums, const std::string&, const std::string&)> SetRepairWindow;
    std::function<void(int)> SetTrainingWindow;
    Node* OBJCageBPWindow = nullptr;
    Node* OBJFishWiki = nullptr;
    Text* TXTRigKind = nullptr;
    // The New Year gift: makes a new gift on the water (the scene's template) and the camera it
    // follows. Without either the check still runs and nothing comes.
    std::function<GameGiftScript*()> OBJNGGamePrize;
    Camera* WorldCamera = nullptr;
};

class GameLogicScript : public Behaviour, public BoosterTimers, public GameLogicNodes {
public:
    void Bind(const GameLogicNodes& n) { static_cast<GameLogicNodes&>(*this) = n; }

    static constexpr int MaxAdditionTime = 3600;
    InstanceScript* SCRInstance = nullptr;  // the game clock this controller was given to
    FishingGameType TypeFishing = FishingGameType::Float;
    std::array<std::string, 3> IDAdditions{"None", "None", "None"};
    std::array<int, 3> TimeAdditions{0, 0, 0};

    // Fills the loss window for the loss just shown (the scene knows the window and the figures).
    std::function<void(TypeFishLostEnum)> SetFishLostWindow;
    // Opens the cage and backpack window on a catch kind (the window fills itself).
    std::function<void(CatchTypeEnums)> OpenCageBP;
    bool WindowDetailsTopOpen = false, WindowINVBrokenTopOpen = false, WindowCageBpTopOpen = false;
    float CheckAddNGPrizeEvery = 5.f;
    // The HUD refreshes the state machine asks for at the end of every attempt.
    std::function<void()> UpdateInventoryPanel, UpdateCageInfo, UpdateBackpackInfo;

    void SetGameSession();
    bool CheckActiveAddition(AdditionTypeEnum type) const;
    void OpenCloseDetailsWindow(bool top);
    void OpenCage(bool opentop) { OpenCageBPWindow(CatchTypeEnums::Fish, opentop); }
    void OpenBackpack(bool opentop) { OpenCageBPWindow(CatchTypeEnums::Finds, opentop); }
    void OpenCageBPWindow(CatchTypeEnums catchtype, bool top);
    void ShowCloseFishWiki();
    void SetDetailsWindow(const std::string& header, const std::string& info);
    void OpenCloseINVBrokenWindow(bool top);
    // The repair window's fill for a broken reel or rod.
    void SetINVBrokenWindow(UserInventoryEnums invenum, const std::string& id, const std::string& headertext);
    void ShowCloseTrainingWindow(int step);
    void ShowHideDialogue(bool show, int index);
    void ShowWindowFishLost(bool show, TypeFishLostEnum type);
    void ShowWindowBG(bool show);
    void ShowTopWindowBG(bool show);
    void SwitchFishingType();
    void ShowGoHomeWindow(bool show);
    // Hides the question and loads the menu scene 0.7 s later.
    void GoHome();
    void ShowCloseInfoArrayPanel();
    void OnOffEhoSounder();
    void ShowCloseEhoFishWindow();
    void OnOffChatPanel();
    // The chat button: opens or closes the main part; ignored until the last move has ended.
    void ShowCloseChatPanel();
    void SetOpasityChat();
    bool ActiveButtonOpenChat = false;
    float ChatPanelMoveSeconds = 0.3f;
    // Esc: closes the topmost window the player may close, or asks the go-home question.
    void EscapePressed();

    // The addition slots: index 0..2; every write keeps the time within 0..3600.
    int GetAdditionTime(int index) const { return TimeAdditions[Slot(index)]; }
    void SetAdditionTime(int index, int seconds) {
        TimeAdditions[Slot(index)] = std::clamp(seconds, 0, MaxAdditionTime);
    }
    const std::string& GetAdditionID(int index) const { return IDAdditions[Slot(index)]; }
    void SetAdditionID(int index, const std::string& id) { IDAdditions[Slot(index)] = id; }
    void RefreshRigKind();

    // BoosterTimers.
    // The clock only counts these down, so they stay within 0..3600.
    int& AdditionTime(int index) override { return TimeAdditions[Slot(index)]; }
    std::string& IDAddition(int index) override { return IDAdditions[Slot(index)]; }
    bool TimersEnabled() const override { return true; }
    void SHowHideAdditionIcons() override;
    void UpdateAdditionsTime() override;

protected:
    void Awake() override;
    void Start() override;
    // The game clock outlives the scene: it must not keep calling a controller that is gone.
    void OnDestroy() override;

private:
    static size_t Slot(int index) { return static_cast<size_t>(std::clamp(index, 0, 2)); }
    Routine OpenMenuLevelTimer();
    Routine TimerCheckAddNGPrize();
    Routine TimerChatAcniveBUT();
    bool sessionStarted_ = false;
};

}  // namespace quillmere
