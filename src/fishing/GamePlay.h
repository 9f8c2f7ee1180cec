#pragma once
// One fishing attempt at a time: the tackle check, the cast, the wait, the bite, the strike,
// the hook-up, the fight, and the end (landed, lost, retrieved empty), then back to ready.
// The state is the combination of the flags below. Bite selection and catch generation live in
// CatchRules (`rules`); the fight is stepped here every frame while ActionActive is set.
#include <functional>
#include <string>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "fishing/CatchRules.h"
#include "fishing/FightRules.h"

namespace quillmere {

class Node;
class Image;
class Text;
class Animation;
class AudioSource;
class Camera;
class GameLogicScript;
class FloatWobblerScript;
class RodScript;
class DragCastingZone;
class ReelButton;
class FloatVisualPanel;
class WobblerVisualPanel;
class FishInHookPanel;

// What the state machine is given of its scene: the nodes, pictures and controls it drives and
// the view's small helpers. The views fill it and `GamePlay::Bind` takes it in one go.
struct GamePlayNodes {
    Animation* ANMGameUI = nullptr;
    GameLogicScript* SCRGameLogic = nullptr;
    AudioSource* ASFXSound = nullptr;                    // the reel sound's own source
    std::function<void(const std::string&)> SCRFXSound;  // one-shot effects
    std::function<void(bool)> SCRFline;                  // SetLineTension; true = taut at once
    std::function<void()> MakeLineTaut;
    Node* OBJCastingZone = nullptr;
    DragCastingZone* TRFCastingZone = nullptr;
    Node* OBJPullOutZone = nullptr;
    Node* OBJActionBarPanel = nullptr;
    Node* OBJFloatVisualPanel = nullptr;
    FloatVisualPanel* SCRFloatVisualP = nullptr;
    Node* OBJWobblerVisualPanel = nullptr;
    WobblerVisualPanel* SCRWobblerVisualP = nullptr;
    Node* OBJButtonsMaskPanel = nullptr;
    Node* OBJButtonCutting = nullptr;
    Node* OBJButtonPullUpWobbler = nullptr;
    ReelButton* SCRReelButtonPullUp = nullptr;
    ReelButton* SCRReelButtonAction = nullptr;
    FloatWobblerScript* SCRFloatWobbler = nullptr;
    Node* OBJFishCatchWindow = nullptr;
    Node* OBJFindCatchWindow = nullptr;
    Node* OBJNewLevelWindow = nullptr;
    Node* OBJTaskCompletedWindow = nullptr;
    FishInHookPanel* SCRFishInHook = nullptr;
    Image *IMGFlineBarImage = nullptr, *IMGReelBarImage = nullptr, *IMGRodBarImage = nullptr;
    Image *IMGReelPercentBar = nullptr, *IMGRodPercentBar = nullptr, *IMGPressReelPower = nullptr;
    Camera* CAMGameCamera = nullptr;
    Node* OBJBiteIndicator = nullptr;  // shown exactly while BiteActive
    Node* OBJStrikeHint = nullptr;     // shown while a strike would hook (the float is under)
    // A short note over the float after a strike that missed: "Too early" or "Too late".
    Node* OBJStrikeTiming = nullptr;
    Text* TXTStrikeTiming = nullptr;
    // Per-cent labels beside the strain bars (colour is never the only sign).
    std::function<void(float line, float reel, float rod, float reelCond, float rodCond)> ShowBarFigures;
    // Marks the bars that rise fastest in this fight (bit 0 line, 1 reel, 2 rod; 0: none, as
    // when all three rise alike).
    std::function<void(int bars)> MarkFastestBar;
};

class GamePlay : public Behaviour, public GamePlayNodes, public StrainBars {
public:
    void Bind(const GamePlayNodes& n) { static_cast<GamePlayNodes&>(*this) = n; }

    // ---- state flags (the fight's reel held, `PressReelAction`, is one of StrainBars') -----
    FishingGameType GameTypeEnum = FishingGameType::Float;
    bool JerkActive = false;
    bool BiteActive = false;
    bool ActionActive = false;
    bool ActivePullUpWobler = false;
    bool PressReelPullUpWobler = false;
    bool ShowTrainingStep1 = false;
    bool ShowTrainingStep2 = false;
    bool TrainingActiveStep1 = false;
    RoutineHandle FishWaitingTimer;
    bool NewLevel = false;
    int StepCheckSubWindow = 0, StepCheckETask = 0;

    // ---- bite selection and catch (WaitingFishTime, the pools and the catch fields) --------
    CatchRules rules;

    // Found on the controller when the attempt starts (the rod of the scene controller).
    Node* OBJRod = nullptr;
    RodScript* SCRRod = nullptr;

    // ---- fight (the strain bars, the reel's and rod's condition and the escape clock are the
    // fight's rules, `StrainBars`, carried as this class's own fields) ---------------------
    // What the loss window explains: the limit of the part that tore or broke (read before the
    // tackle is taken) and how long the reel had been released when the fish got away
    // (`ValueReelReleased`).
    int LostPartLimit = 0;
    std::string LostPartName;  // the item that gave way first, for the loss window

    // Windows of other rooms (catch windows, level-up, task completed) fill themselves here.
    std::function<void(const LandingResult&)> SetFishWindow;
    std::function<void(GarbageEnums, int)> SetFindWindow;
    std::function<void()> StartShowStars;
    std::function<void()> SetNewLevelWindow;
    std::function<void(bool epic, int indexdtask, int goldreward, EpicTaskEnum task)> SetTaskCompletedWindow;
    std::function<void(int index, int current, int target)> ShowPanelFishForDTask;

    // Sounds.
    std::string ACCastSound = "sounds/cast", ACRotateReelSound = "sounds/reel", ACClipFLine = "sounds/line_cut",
                ACJerk = "sounds/strike_miss", ACJerkLucky = "sounds/hook_up", ACFLineTorn = "sounds/line_torn",
                ACInventoryBroken = "sounds/tackle_broken", ACBell = "sounds/bite_bell", ACFishNo = "sounds/fish_lost",
                ACFishYes = "sounds/fish_landed", ACDong = "sounds/level_up";

    // How long the note of a missed strike stays, and how soon after a bite a strike still
    // reads as too late rather than too early (game seconds).
    static constexpr float StrikeTimingShown = 1.5f;
    static constexpr float LateStrikeWindow = 2.f;

    static constexpr float cameraOrthographicSizeMax = 4.6f;
    static constexpr float cameraOrthographicSizeMix = 4.4f;

    // ---- operations bound to controls ------------------------------------------------------
    void StartCast();
    void FloatJerk();
    void PullOutRod();
    void PullUpWobbler(bool press);
    void PressReelButtonAction(bool press);
    void FLineClip();
    void CloseWindowFishLost();
    void OpenCloseSubWindows();

    // ---- operations called by the scene ----------------------------------------------------
    void SetScript();
    void CastFinished();
    void BiteFloatFinish();
    void JerkAndBackFinished();
    void CatchSuccessfully();
    void PullOutRodComplete();
    void PullUpWoblerComplete();
    void CloseCatchWindow();
    void CloseTrainingWindow(int step);
    std::vector<FishEnums> GetFishInCastingZone() const;

    // ---- shared steps ----------------------------------------------------------------------
    bool CheckInventoryForCast();
    void OnOffButtonsMask(bool on);
    void HideShowGamePanel(bool show) { PlayAnimationUI("HideShowGamePanel", show); }
    void HideShowActionPanels(bool show);
    void HideShowMainPanels(bool show) { PlayAnimationUI("HideAllMainButtons", !show); }
    void PlayAnimationUI(const std::string& nameanim, bool show);
    float ClipLength(const std::string& name) const;
    void PlayStopReelSound(bool play);
    void StopAction();
    void ReturnToWaiting();
    void OpenWindowFishLost(TypeFishLostEnum type);
    void SetPressReelEffect(float valueopasity);
    void SetPercentReelBar();
    void SetPercentRodBar();
    void SetPowerInventoryBars();
    void JerkLucky();
    void BiteFloat();
    void BiteWobbler();
    void StopPullUpWobler();
    void SetFloatWaitingTime(bool atfirst);
    void SetWobblerWaitingTime();
    void SetCatch();
    // The losses.
    void FLineTorn();
    void ReelBroken();
    void RodBroken();
    void FishLost();
    // One frame of the fight (public so tests and the benchmark can drive it).
    void FightStep(float dt);
    // After-catch checks.
    void ShowWindowNewLevel();
    void CheckETasks();
    void CheckDayTask();

protected:
    void Update() override;

private:
    Routine StartCastTimer();
    Routine CastFinishedTimer();
    Routine StartFishWaitingTimer();
    Routine TimerNotFishMessage();
    Routine JerkLuckyTimer();
    Routine TimerStopAction();
    Routine TimerCatchSuccessfully();
    Routine FishLostWindowTimer();
    Routine PullOutTimer();
    Routine PullOutCompleteTimer();
    Routine PullUpCompleteTimer();
    Routine ReturnToWaitTimer();
    void StartWaiting(Routine r);
    void StopWaiting();
    // The fight controls go live; a reel already held down (Space, the control, or a finger
    // resting where the control now is) counts from this moment.
    void StartFightControls();
    bool ReelHeldNow();
    void WatchHeldReel();
    void LoseTerminalTackle();
    void Subtract(UserInventoryEnums kind, TypeConsumableItemEnum type, const std::string& id, int value, bool del);
    ActiveAdditions Additions() const;
    void ShowNode(Node* n, bool on);
    void ShowStrikeTiming(bool late);
    void WatchStrikeTiming(float dt);
    bool spaceHeld_ = false;
    bool biteWasUnder_ = false;        // the float of this bite has been under (a strike now is late)
    float sinceBiteEnd_ = 1e9f;        // game seconds since the last bite passed unstruck
    float strikeTimingLeft_ = 0;       // how long the missed strike's note stays
    bool reelHeldFromBefore_ = false;  // the press was taken over when the fight began
    bool uiBackward_ = false;
    bool landedFind_ = false;
    int landedStars_ = 1;
};

}  // namespace quillmere
