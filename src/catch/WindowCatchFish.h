#pragma once
// The fish window of the fishing scene: a landed fish with its picture, weight, stars, value in
// silver coins and experience (each with its VIP and trophy bonus), the new-species or
// new-record, trophy and monster prints. The player keeps the fish in the cage at the shown
// total or releases it; the window may offer to double the value for an advertisement, to post
// the fish in the chat, opens the encyclopedia page of the species and shows the progress of
// the species' daily task.
//
// The fishing scene reaches the scene objects it needs through the hooks below; a hook left
// empty means that part of the game is not there (no advertisements, no chat), and the window
// then hides what depends on it.
#include <functional>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catch/WindowGuardedInt.h"
#include "engine/core/CurrentInstance.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class Button;
class Animation;
class AudioSource;
class Encyclopedia;
class WindowNotePanel;

// The coin column of a fish: bonuses are half the base each (at least 1, at most 999999).
struct FishValue {
    int base = 0, vipBonus = 0, trophyBonus = 0, total = 0;
};

class WindowCatchFish : public Behaviour {
public:
    // The window of the current fishing scene (the advertisement manager reaches it here).
    static constexpr CurrentInstance<WindowCatchFish>::Reader Instance{};

    // Builds the window under `parent` as the node "OBJFishCatchWindow" (hidden). With `ownShade`
    // false the window leaves the darkening to the scene's shared window background.
    static WindowCatchFish& Create(Node& parent, bool ownShade = true);

    static FishValue ComputeValue(int base, bool vip, bool trophy);

    // ---- filled by the landing ---------------------------------------------------------------
    void SetWindow(FishEnums IDFish, bool CurrentNewFish, bool CurrentNewRecord, int CurrentWeight, int FishEXP,
                   int FishEXPVIPBonus, int FishEXPTrophyBonus, int FishEXPTotal, bool VIPActive, int ValueStars,
                   const std::string& _nameBait);
    // The star reveal: CurrentIndexStar back to 0, first star after 0.05 s, then one every 0.2 s.
    void ShowStars();
    void ShowStarsTimer(float _time);
    void ShowPanelFishForDTask(int IndexDTask, int CurrentValue, int TargetValue);

    // ---- advertisement offer -----------------------------------------------------------------
    void PressButtonPlayADS();
    void AdFinished();
    void AdFailure();

    // ---- buttons -----------------------------------------------------------------------------
    void FishFree();
    void GetFish();
    void OpenCage();
    void ShowFishWiki();
    void SendFishInChat();

    // ---- hooks to the rest of the scene ------------------------------------------------------
    std::function<void()> CloseCatchWindow;   // GamePlay: the player has decided
    std::function<void()> ShowCloseFishWiki;  // GameLogicScript: toggles the encyclopedia window
    Encyclopedia* SCREncyclopedia = nullptr;  // the page filled with the species
    std::function<void()> OpenCageWindow;     // optional: what the note's button opens besides hiding it
    // Advertisement manager (absent: the offer is never shown).
    std::function<bool()> AdsIsInitialized;
    std::function<bool()> RevardedADReady;
    std::function<void(const std::string& event)> StartShowRewardedAd;
    // Chat client (absent: the chat button stays hidden).
    std::function<bool()> ChatStarting;
    std::function<void(FishEnums fishid, bool monster, int fishweight)> SendFishInServer;
    std::function<void()> FindChatManager;  // looks the chat client up in the scene once

    // ---- state -------------------------------------------------------------------------------
    FishEnums CurrentIDFish = FishEnums::Ukleyka;
    WindowGuardedInt CurrentWeightFish, CurrentCostFish, VIPBonusCost, TrophyBonusCost, TotalCostFish;
    bool VIP = false, TrophyFish = false, MonsterFish = false, NewFish = false, NewRecord = false;
    int FishValueStars = 1;
    int CurrentIndexStar = 0;

    // ---- scene objects -----------------------------------------------------------------------
    Text *TXTNameFish = nullptr, *TXTBait = nullptr, *TXTWeightFish = nullptr;
    Text *TXTButtonFishFree = nullptr, *TXTButtonOpenCage = nullptr, *TXTButtonGetFish = nullptr;
    Button* BUTGetFish = nullptr;
    Text *TXTSellCostText = nullptr, *TXTEXPScoreText = nullptr, *TXTTrophyBonusText = nullptr, *TXTTotalText = nullptr;
    Text *TXTCurrentCostFish = nullptr, *TXTCostVIPBonus = nullptr, *TXTCostTrophyBonus = nullptr,
         *TXTCostTotal = nullptr;
    Text *TXTCurrentEXPFish = nullptr, *TXTEXPVIPBonus = nullptr, *TXTEXPTrophyBonus = nullptr, *TXTEXPTotal = nullptr;
    Image* IMGImageFish = nullptr;
    Image* IMGBaseRowFish = nullptr;
    Node* OBJStarsImages = nullptr;
    std::vector<Image*> StarImages;          // the dimmed stars
    std::vector<Animation*> StarAnimations;  // "ShowStarCatchWindow" of each star
    Node *OBJMonsterPrint = nullptr, *OBJTrophyPrint = nullptr, *OBJNewRecordPrint = nullptr;
    Text *TXTMonster = nullptr, *TXTTrophy = nullptr, *TXTNewRecord = nullptr;
    Node* OBJAdBonusPanel = nullptr;
    Text* TXTAdBonusText = nullptr;
    Node* ObjButtonsBlock = nullptr;
    WindowNotePanel* OBJNOTEPanel = nullptr;
    Node* OBJFishForDTaskPanel = nullptr;
    Text *TXTDTaskName = nullptr, *TXTDTaskIndex = nullptr, *TXTDTaskProgressValue = nullptr;
    Animation* ANMFishDTaskPanel = nullptr;
    Node* OBJFishInChatButton = nullptr;
    AudioSource* AudioFX = nullptr;
    std::string ACFishFree = "sounds/release", ACGetFish = "sounds/keep";
    std::vector<std::string> ACShowStar{"sounds/star", "sounds/star", "sounds/star", "sounds/star_2", "sounds/star_3"};

    // Keep is usable exactly while the catch fits into the cage; while it does not, the button
    // reads so and the note offers to open the cage (room made there counts at once).
    void ShowKeepState();

protected:
    void OnDestroy() override;
    void Update() override;

private:
    CurrentInstance<WindowCatchFish> current_;  // Instance from Create on
    void SetValueColumn(int base);
    void SetAdOffer();
    void Play(const std::string& clip);
    void Hide();
    Routine StarsRoutine(float first);
    Routine ChatOffer();
    int keepFits_ = -1;  // what ShowKeepState last showed: 1 fits, 0 full, -1 not yet
};

}  // namespace quillmere
