#pragma once
// The top panel of both scenes: the clock, the VIP time and icon, the level with its bar, and
// both coin balances. It fills itself once and then follows the clock's second and the level
// and coin notifications; the subscriptions end with the panel. The VIP crown is a control
// (ShowCloseVIPInfo_1) that calls OnVIPPressed.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class InstanceScript;
class Text;

class PlayerInfoTopPanel : public Behaviour {
public:
    InstanceScript* Instance = nullptr;
    Text* RealTimeValueValue = nullptr;
    Text* VIPTimeValue = nullptr;
    Node* VIPIcon = nullptr;
    Text* PlayerLevelValue = nullptr;
    Image* LevelBar = nullptr;
    Text* SilverCoinsValue = nullptr;
    Text* GoldCoinsValue = nullptr;
    // A press on the VIP crown and its time (the scene decides what it opens).
    std::function<void()> OnVIPPressed;

    void StartUpdatePlayerInfo();
    void UpdateTimeTexts();
    void UpdateCoinsInfo();
    void UpdateLevelInfo();

    // Builds the bar along the top of `parent` (named "PlayerInfoTopPanel").
    static PlayerInfoTopPanel& Build(Node& parent);

private:
    bool subscribed_ = false;
};

}  // namespace quillmere
