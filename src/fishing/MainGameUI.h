#pragma once
// The fishing scene's HUD: the tackle panel (bait, hook, float or wobbler, line, reel, rod) with
// amounts, conditions and broken marks, the rig picture, the cage and backpack fill in per
// cent, the three addition slots with their remaining time, and the New Year prize panel.
#include <array>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class GameLogicScript;

// What the HUD is given of its scene: the controller, the rig picture, the tackle slots, the
// fills, the addition slots, the prize panel and the effect player. The HUD's view fills it and
// `MainGameUI::Bind` takes it in one go.
struct MainGameUINodes {
    GameLogicScript* SCRGameLogic = nullptr;
    Image* OBJFishingTypeImage = nullptr;
    // Slots 1..6 at 0..5: bait, hook, float or wobbler, line, reel, rod.
    std::array<Image*, 6> OBJInventoryImage{};
    std::array<Text*, 6> OBJInventoryValue{};
    Node *OBJInventoryButton1 = nullptr, *OBJInventoryButton2 = nullptr;
    Node *OBJInventoryCrashPanel5 = nullptr, *OBJInventoryCrashPanel6 = nullptr;
    Text *OBJValueCage = nullptr, *OBJValueBackpack = nullptr;
    Image* IMGBackPack = nullptr;
    std::array<Node*, 3> OBJAdditionPanel{};
    std::array<Image*, 3> OBJAdditionImage{};
    std::array<Text*, 3> OBJAdditionTime{};
    Node* OBJInventoryWindow = nullptr;
    // The prize panel of the New Year gift.
    Node* OBJPrizePanel = nullptr;
    Text* TXTPrizeText = nullptr;
    Image* IMGPrizeImage = nullptr;
    std::function<void(const std::string& clip)> SCRFXSoundControl;
};

class MainGameUI : public Behaviour, public MainGameUINodes {
public:
    void Bind(const MainGameUINodes& n) { static_cast<MainGameUINodes&>(*this) = n; }

    // The pictures of empty slots and of the two rigs.
    std::string BaitIcon = "ui/slot", HookIcon = "ui/slot", FloatIcon = "ui/slot", WobblerIcon = "ui/slot",
                FlineIcon = "ui/slot", ReelIcon = "ui/slot", RodIcon = "ui/slot";
    std::string FloatRigIcon = "goods/Float_Avon", WobblerRigIcon = "goods/Wob_Crank";
    // Opens the fishing-scene inventory window on a category (absent until that window exists).
    std::function<void(int category)> OpenInventoryWindow;
    // Re-reads the inventory window's booster button each second while the window is open.
    std::function<void()> RefreshInventoryWindow;
    std::string AddNGPrizeSound = "sounds/gift";
    std::string CoinsSound = "sounds/coins";
    float PrizePanelTime = 6.f;

    void UpdateInventoryPanel();
    void UpdateCageInfo();
    void UpdateBackpackInfo();
    void SwitchFishingType();
    void OpenInventory(int slot);
    void SHowHideAdditionIcons();
    void UpdateAdditionsTime();
    // Shows the last prize of the New Year gift for a few seconds.
    void ShowPrizePanel();

    // "mm:ss" of the seconds within the hour: 600 reads "10:00", 3600 reads "00:00".
    static std::string GetStringTimeAddition(int seconds);
    // Fill in per cent: total / (capacity / 100), within 0..100; 0 when capacity / 100 is 0.
    static int FillPercent(long long total, int capacity);

private:
    Routine TimerShowPrizePanel();
};

}  // namespace quillmere
