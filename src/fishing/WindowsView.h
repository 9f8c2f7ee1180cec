#pragma once
// The fishing scene's own windows over the HUD: the windows layer with its two darkening
// backgrounds, the details and repair windows, the dialogue line, the training window, the
// go-home question, and the input mask that takes every press while it is shown.
#include <functional>

#include "fishing/FishingNodes.h"

namespace quillmere {

class Node;
class Button;
class EhoFishWindow;
class EhoSounder;
class RepairINVInGameWindow;
class WindowTraining;

struct WindowsView {
    Node* layer = nullptr;  // "Windows"
    Button* detailsClose = nullptr;
    Button* brokenClose = nullptr;
    Button* trainingClose1 = nullptr;
    Button* trainingClose2 = nullptr;
    Button* goHomeNo = nullptr;
    Button* goHomeYes = nullptr;  // "GoHome"
    Button* repair = nullptr;     // "PressRepairButton"
    RepairINVInGameWindow* repairWindow = nullptr;
    WindowTraining* training = nullptr;
    EhoSounder* eho = nullptr;
    Button* ehoFishButton = nullptr;  // "OBJFishButton": opens the species list
    EhoFishWindow* ehoFish = nullptr;
    Button* ehoFishClose = nullptr;  // "ShowCloseEhoFishWindow"
};

// Builds under the HUD's controller node and fills the windows' part of `n`. The windows of other
// rooms go into the layer at two depths: `underTop` below the top background (the loss and
// catch windows), `overTop` above it (the windows opened over another window).
WindowsView BuildWindowsView(Node& controller, FishingNodes& n, const std::function<void(Node& layer)>& underTop,
                             const std::function<void(Node& layer)>& overTop);

}  // namespace quillmere
