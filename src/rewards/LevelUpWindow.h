#pragma once
// The level-up window of the fishing scene: the new level, what it opens (locations, lines,
// reels, rods the store shows), an hour of VIP on reaching level 2, and the cloud save when a
// games service is there.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class VerticalScrollBox;

class LevelUpWindow : public Behaviour {
public:
    // Builds the window under `parent` as the node "OBJNewLevelWindow" (hidden). Its close
    // control "OpenCloseSubWindows" calls `onClose` (GamePlay's after-catch checks), or hides it.
    static LevelUpWindow& Create(Node& parent, bool ownShade = true);

    void SetWindow();
    void CheckItemsAndAdd();
    void AddSlot(const std::string& ItemImage, const std::string& ItemName);
    void ShowNewWater();

    std::function<void()> onClose;
    // The games service's cloud save (SaveToGP); empty while the game has no games service.
    std::function<void()> SaveToGP;

    int CurrentLevel = 0;
    Text *TXTHeaderText = nullptr, *TXTLevelValue = nullptr, *TXTCongratulationText = nullptr,
         *TXTAccessIsOpenText = nullptr, *TXTBonusText = nullptr;
    Node* OBJBonusPanel = nullptr;
    Text* TXTNewWaterText = nullptr;
    Node* OBJListBox = nullptr;  // names the water this level opens and where to find it
    VerticalScrollBox* SCRScrollBox = nullptr;
};

}  // namespace quillmere
