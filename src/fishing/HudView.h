#pragma once
#include <array>
// The HUD of the fishing scene: the controller node "GameLogic" the scene's controllers sit on,
// the strain overlay, the layer the New Year gifts float in, the distance label, the main
// buttons (cast, rig switch, home), the tackle panel, the cage and backpack fill, the addition
// slots, the attempt's panels (ActionView) and the New Year prize panel.
#include "fishing/ActionView.h"
#include "fishing/FishingNodes.h"

namespace quillmere {

class Node;
class Button;
class Text;
struct WorldView;

struct HudView {
    Node* controller = nullptr;   // "GameLogic"
    Node* giftLayer = nullptr;    // above the lake, under every control and window
    Button* cast = nullptr;       // "StartCast"
    Button* rigSwitch = nullptr;  // "SwitchFishingType"
    Button* home = nullptr;       // "ShowGoHomeWindow"
    Button* cage = nullptr;
    Button* backpack = nullptr;
    // The tackle slots 0..5 and the boosters button 6: each opens the inventory on its kind.
    std::array<Button*, 7> inventory{};
    // The tackle panel's third caption: "float" for the float rig, "wobbler" for the wobbler rig.
    Text* rigSlotCaption = nullptr;
    ActionView action;
};

// Builds the HUD under the canvas root and fills the HUD's part of `n`.
HudView BuildHudView(Node& uiRoot, const WorldView& world, FishingNodes& n);

}  // namespace quillmere
