/*
 * Fills the epic page with one slot per task and a detail area for the chosen one. SetWindow
 * starts the list, pays completed tasks that are still owed their reward, shows the first task in
 * the detail area and then adds the slots. SetGeneralWindow maps a list index to a task id and
 * refreshes the detail widgets, which belong to the base page. Both read their state from
 * TasksGetSet, where a progress of -1 stands for a completed task.
 */
#include "menu/EpicTaskPanel.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "rewards/TaskCopletedWindow.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

// A task qualifies when its progress reads -1. The action is asked again on each call, so paying
// once rests on its own record and not on this loop.
void EpicTaskPanel::CheckAndAddRewards() {
    for (const auto& t : TasksGetSet::EpicTasks())
        if (TasksGetSet::GetETaskProgressValue(t.IDEpictask) == -1) GameActions::GiveEpicReward(t.IDEpictask, false);
}

void EpicTaskPanel::SetWindow() {
    const auto& tasks = TasksGetSet::EpicTasks();
    StartList(static_cast<int>(tasks.size()));
    // Stops here because index 0, used below for the detail area and the active button, needs at
    // least one task.
    if (tasks.empty()) return NotTasksPanel->SetWindow(text::NothingOfThisKind);
    // Paid per task and saved, so looking at the page again pays nothing more.
    CheckAndAddRewards();
    SetGeneralWindow(0);
    for (const auto& t : tasks) {
        const EpicTaskEnum id = t.IDEpictask;
        const int progress = TasksGetSet::GetETaskProgressValue(id);
        const bool done = progress == -1;
        // A completed task gets 0 instead of a percentage, since -1 would give a negative share.
        // Done and locked go in as separate flags; locked means another task is named as the one
        // to finish first.
        AddSlot(TasksGetSet::GetNameETask(id), Color::White(),
                done ? 0.0f : Percent(progress, TasksGetSet::GetTargetValueETask(id)), TasksGetSet::GetIconETask(id),
                done, TasksGetSet::GetOpenETask(id) != EpicTaskEnum::None, TaskTypeEnums::Epic);
    }
    SetActiveSlotButton(0);
}

void EpicTaskPanel::SetGeneralWindow(int IndexTask) {
    const EpicTaskEnum id = TasksGetSet::GetIDETask(IndexTask);
    const int progress = TasksGetSet::GetETaskProgressValue(id);
    const int target = TasksGetSet::GetTargetValueETask(id);
    const bool done = progress == -1;
    const EpicTaskEnum blocker = TasksGetSet::GetOpenETask(id);
    TXTNameTask->SetText(TasksGetSet::GetNameETask(id));
    IMGTaskImage->sprite = TasksGetSet::GetIconETask(id);
    OBJCompletePanel->SetActive(done);
    TXTCompleteText->SetText(Txt(text::TaskCompleteHeader));
    TXTInfoUpdateText->SetText("");
    // Without the daily page's line under it, the heading sits in the middle of its panel.
    TXTCompleteText->node().size.y = OBJCompletePanel->size.y - 28;
    OBJRewardPanel->SetActive(!done);
    TXTRewardText->SetText(Txt(text::RewardLabel));
    TXTValueGoldForTask->SetText(std::to_string(TasksGetSet::GetGoldRewardValueETask(id)));
    // A completed task counts as open even if it still names a blocker. An unfinished one is open
    // when its blocker is None, and otherwise the closed panel replaces the progress and info
    // panels.
    const bool open = done || blocker == EpicTaskEnum::None;
    OBJProgressValuePanel->SetActive(open);
    OBJTaskInfoPanel->SetActive(open);
    OBJTaskClosedPanel->SetActive(!open);
    TXTTaskTarget->SetText(Txt(text::GoalLabel));
    TXTInfoForTask->SetText(Txt(TasksGetSet::GetIndexTargetInfoETask(id)));
    TXTInfoForTask->color = Color::White();
    TXTProgressTaskText->SetText(Txt(TasksGetSet::GetIndexProgressETaskText(id)));
    // The stored -1 must not reach the player, so a completed task with target 20 shows 20 of 20.
    TXTProgressTaskValue->SetText(done ? Progress(target, target) : Progress(progress, target));
    TXTTaskClosedInfoText->SetText(Txt(text::FirstCompleteTheTask) + " \"" + TasksGetSet::GetNameETask(blocker) + "\"");
    std::string sprite, name;
    // Fills sprite and name through its reference parameters, so it has to run before the two
    // widgets below take them.
    TaskCopletedWindow::RewardGoodLook(TasksGetSet::GetIDRewardItemETask(id), sprite, name);
    OBJItemRewardPanel->SetActive(true);
    IMGItemRewardImage->sprite = sprite;
    TXTNameItemReward->SetText(name);
}

EpicTaskPanel& EpicTaskPanel::Build(Node& parent, Vec2 at, Vec2 size) {
    Node& n = parent.CreateChild("EpicTaskPanel");
    n.Place({0, 0}, {0, 0}, at, size);
    auto& p = n.AddBehaviour<EpicTaskPanel>();
    p.BuildNodes(n);
    return p;
}

}  // namespace quillmere
