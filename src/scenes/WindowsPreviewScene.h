#pragma once
// "WindowsPreview": the catch, loss, level-up, task-completed and encyclopedia windows over a
// location backdrop, each opened by a button of the bar at the top with sample catches, for
// looking at them and taking screenshots without playing a fight.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Scene;
class WindowCatchFish;
class WindowFindCatch;
class WindowFishLost;
class Encyclopedia;
class LevelUpWindow;
class TaskCopletedWindow;

class WindowsPreviewScene : public Behaviour {
public:
    static void Build(Scene& scene);

    void ShowFish(bool monster, bool offers);
    void ShowFind(bool valuable);
    void ShowLost(int type);
    void ShowLevelUp();
    void ShowTask(bool epic);
    void HideAll();

    WindowCatchFish* fish = nullptr;
    WindowFindCatch* find = nullptr;
    WindowFishLost* lost = nullptr;
    Encyclopedia* wiki = nullptr;
    LevelUpWindow* levelUp = nullptr;
    TaskCopletedWindow* task = nullptr;
};

}  // namespace quillmere
