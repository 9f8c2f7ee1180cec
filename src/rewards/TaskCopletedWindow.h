#pragma once
// The task-completed window of the fishing scene: the last catch completed a daily or an epic
// task; the window names it, pays its gold and, for an epic task, hands over its reward good.
// Closing it hands control back to the after-catch sequence of the fishing scene.
#include <functional>
#include <string>

#include "catalog/CatalogEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class AudioSource;

// The three kinds of task pages; the window knows daily and epic tasks.
enum class TaskTypeEnums { Daily = 0, Epic = 1, Collection = 2 };

class TaskCopletedWindow : public Behaviour {
public:
    // Builds the window under `parent` as the node "OBJTaskCompletedWindow" (hidden). Its
    // button "CloseWindow" calls CloseWindow.
    static TaskCopletedWindow& Create(Node& parent, bool ownShade = true);

    void SetWindow(TaskTypeEnums typetask, int indexdtask, int goldreward, EpicTaskEnum etaskenum);
    void CloseWindow();

    // GamePlay's OpenCloseSubWindows; without it the window only hides.
    std::function<void()> OpenCloseSubWindows;

    TaskTypeEnums CurTypeTask = TaskTypeEnums::Daily;
    EpicTaskEnum CurETaskEnum = EpicTaskEnum::None;
    int CurGoldReward = 0;
    std::string IDRewardItem = "None";

    Text *TXTHeader = nullptr, *TXTMessage = nullptr, *TXTDTaskIndex = nullptr, *TXTRewardText = nullptr,
         *TXTRewardGoldValue = nullptr, *TXTRewardItemName = nullptr;
    Image *IMGTaskImage = nullptr, *IMGRewardItemImage = nullptr;
    Node* OBJRewardItemPanel = nullptr;
    AudioSource* AudioFX = nullptr;
    std::string SPTDTaskSprite = "ui/daily_task";
    std::string ACCoins = "sounds/coins";

    // Picture and name of a reward good by the part of its identifier; no picture and "Error"
    // for an identifier of no known kind.
    static void RewardGoodLook(const std::string& id, std::string& sprite, std::string& name);
};

}  // namespace quillmere
