#pragma once
// What the daily and epic pages of the tasks screen share: a list of task entries and the details
// of the selected task beside it (its goal, progress, reward, or the task to do first).
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "menu/TaskSlot.h"

namespace quillmere {

class Image;
class Node;
class NotItemsMessage;
class Text;
class VerticalScrollBox;

// What the two pages share: the list, its empty view and the detail nodes.
class TaskPagePanel : public Behaviour, public TaskListOwner {
public:
    VerticalScrollBox* SCRScrollBox = nullptr;
    Node* ScrollPanel = nullptr;
    NotItemsMessage* NotTasksPanel = nullptr;
    std::vector<TaskSlot*> OBJSlotsbuttons;
    int IndexSlot = 0, MaxSlotsValue = 0, IndexActiveButton = 0;

    Node* GeneralPanel = nullptr;
    Text *TXTNameTask = nullptr, *TXTTaskTarget = nullptr, *TXTInfoForTask = nullptr;
    Text *TXTProgressTaskText = nullptr, *TXTProgressTaskValue = nullptr;
    Image* IMGTaskImage = nullptr;
    Node *OBJTaskInfoPanel = nullptr, *OBJProgressValuePanel = nullptr;
    Node* OBJCompletePanel = nullptr;
    Text *TXTCompleteText = nullptr, *TXTInfoUpdateText = nullptr;
    Node* OBJRewardPanel = nullptr;
    Text *TXTRewardText = nullptr, *TXTValueGoldForTask = nullptr;
    Node* OBJItemRewardPanel = nullptr;
    Image* IMGItemRewardImage = nullptr;
    Text* TXTNameItemReward = nullptr;
    Node* OBJTaskClosedPanel = nullptr;
    Text* TXTTaskClosedInfoText = nullptr;

    void SetActiveSlotButton(int indexActiveButton) override;
    // Makes the list anew from the task state.
    virtual void SetWindow() = 0;

protected:
    // A task's progress as a share (0 .. 100) and as "count / target".
    static float Percent(long long count, long long target);
    static std::string Progress(long long count, long long target);
    void AddSlot(const std::string& name, Color color, float percent, const std::string& image, bool done, bool closed,
                 TaskTypeEnums type);
    // Makes the page's nodes under `root` (TaskPagePanelView.cpp) and, when it shows already,
    // fills it.
    void BuildNodes(Node& root);
    void StartList(int count);
    void OnEnable() override;
    bool built_ = false;
};

}  // namespace quillmere
