#pragma once
// One entry of a task list: the daily task's number or the epic task's picture, the name, the
// per cent done, the done mark and the lock of a task that is not open yet. A press selects it
// in its page.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "rewards/TaskCopletedWindow.h"

namespace quillmere {

class Button;
class Image;
class Node;
class Text;

// The page that holds task entries.
class TaskListOwner {
public:
    virtual ~TaskListOwner() = default;
    virtual void SetActiveSlotButton(int indexActiveButton) = 0;
    virtual void SetGeneralWindow(int IndexTask) = 0;
};

class TaskSlot : public Behaviour {
public:
    static constexpr float Height = 112;

    int IndexButton = 0;
    TaskTypeEnums TypeTask = TaskTypeEnums::Daily;
    Text *TXTIndexDayTask = nullptr, *TXTNameTask = nullptr, *TXTCompletePercent = nullptr;
    Image* IMGTaskImage = nullptr;
    Node *OBJTaskComplete = nullptr, *OBJTaskClosed = nullptr;
    Button* SelectButton = nullptr;
    TaskListOwner* SCRTaskPanel = nullptr;

    void SetSlot(TaskTypeEnums curtypetask, int curindexbutton, const std::string& curnametask, Color TextColor,
                 float curpercent, const std::string& curimagetask, bool taskcomplete, bool taskclosed);
    void SetActiveButton(bool Active);
    void PressSelectButton();

    // "37.50%": the per cent with two decimals.
    static std::string PercentText(float percent);

    static std::unique_ptr<Node> Make(int index, float width, TaskListOwner& owner);
};

}  // namespace quillmere
