#pragma once
// The windows of other rooms that the fishing scene holds (catch, loss, find, cage, encyclopedia,
// level-up, task, inventory and the bait's fish list) and the hooks that tie them to the fishing
// controllers, both ways.
#include <functional>
#include <string>

namespace quillmere {

class Button;
class CageBPGame;
class Encyclopedia;
class GameLogicScript;
class GamePlay;
class InfoArrayWindow;
class InventoryGameWindow;
class LevelUpWindow;
class MainGameUI;
class Node;
class TaskCopletedWindow;
class WindowCatchFish;
class WindowFindCatch;
class WindowFishLost;
struct FishingNodes;

struct RoomWindows {
    WindowFishLost* lost = nullptr;
    WindowCatchFish* fish = nullptr;
    WindowFindCatch* find = nullptr;
    InventoryGameWindow* inventory = nullptr;
    CageBPGame* cage = nullptr;
    Encyclopedia* wiki = nullptr;
    InfoArrayWindow* fishList = nullptr;
    Button* fishListClose = nullptr;
    LevelUpWindow* level = nullptr;
    TaskCopletedWindow* task = nullptr;

    // Under the top background: the windows opened straight from the scene.
    void BuildUnderTop(Node& layer);
    // Over it: the windows opened over another window.
    void BuildOverTop(Node& layer);
    // What the fishing controllers are given of these windows.
    void Fill(FishingNodes& n) const;
    // The inventory's alien-location device makes its working panel over the windows.
    void WireAlienDevice(Node& windows) const;
};

void WireRoomWindows(const RoomWindows& w, GamePlay& play, GameLogicScript& logic, MainGameUI& hud,
                     const std::function<void(const std::string&)>& sound);

}  // namespace quillmere
