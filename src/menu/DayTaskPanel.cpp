/*
 * Shows the day's catch tasks as a list of slots with a details pane for one of them. Build
 * creates the nodes, and from then on each enabling refills everything from TasksGetSet, as does
 * the new-day signal while the panel is visible. A task is known by its position from 0, which the
 * list, the details and the lookups share.
 */
#include "menu/DayTaskPanel.h"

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

namespace {
Color DailyColor(FishEnums fish) { return StaticCatalog::GetFishMonster(fish) ? ui::color::Gold : Color::White(); }
}  // namespace

void DayTaskPanel::OnEnable() {
    // Build adds the behaviour before BuildNodes makes the widgets, so an enable in between must
    // not touch them.
    if (!built_) return;
    // Connects just once. If the instance object is not found yet, the next enabling tries again.
    if (!subscribed_ && app()) {
        if (Node* n = app()->scenes().Find("ObjectInstanse")) SCRInstance = n->Get<InstanceScript>();
        if (SCRInstance) {
            DayTaskPanel* self = this;
            Keep(SCRInstance->UpdateDTaskWindow.Connect([self] { self->UpdateDTaskNewday(); }));
            subscribed_ = true;
        }
    }
    SetWindow();
}

void DayTaskPanel::UpdateDTaskNewday() {
    // A hidden panel can skip the signal, since OnEnable refills it when it is next shown.
    if (node().activeInHierarchy()) SetWindow();
}

void DayTaskPanel::SetWindow() {
    const int count = static_cast<int>(TasksGetSet::GetSetDayTasks().size());
    StartList(count);
    // With no tasks there is no index 0 to show, so the details are not filled.
    if (count == 0) return NotTasksPanel->SetWindow(text::NoDailyTasksMessage);
    SetGeneralWindow(0);
    for (int i = 0; i < count; ++i) {
        const FishEnums fish = TasksGetSet::GetFishIDDTask(i);
        AddSlot(Txt(text::DailyTaskName), DailyColor(fish),
                Percent(TasksGetSet::GetFishCurrentValueDTask(i), TasksGetSet::GetFishTargetValueDTask(i)),
                StaticCatalog::GetFishSprite(fish), TasksGetSet::DTaskCompleteCheck(i), false, TaskTypeEnums::Daily);
    }
    // Matches the details filled above, which are also those of the first task.
    SetActiveSlotButton(0);
}

void DayTaskPanel::SetGeneralWindow(int IndexTask) {
    const FishEnums fish = TasksGetSet::GetFishIDDTask(IndexTask);
    TXTTaskTarget->SetText(Txt(text::GoalLabel));
    // Positions count from 0 but are shown from 1, so the first task reads "#1".
    TXTNameTask->SetText(Txt(text::DailyTaskName) + " #" + std::to_string(IndexTask + 1));
    IMGTaskImage->sprite = StaticCatalog::GetFishSprite(fish);
    TXTInfoForTask->SetText(StaticCatalog::GetFishName(fish));
    TXTInfoForTask->color = DailyColor(fish);
    TXTProgressTaskText->SetText(Txt(text::CaughtLabel));
    TXTProgressTaskValue->SetText(
        Progress(TasksGetSet::GetFishCurrentValueDTask(IndexTask), TasksGetSet::GetFishTargetValueDTask(IndexTask)));
    OBJTaskInfoPanel->SetActive(true);
    OBJProgressValuePanel->SetActive(true);
    OBJTaskClosedPanel->SetActive(false);
    OBJItemRewardPanel->SetActive(false);
    const bool done = TasksGetSet::DTaskCompleteCheck(IndexTask);
    // The complete and reward panels exclude each other: a finished task no longer shows its
    // reward.
    OBJCompletePanel->SetActive(done);
    OBJRewardPanel->SetActive(!done);
    TXTCompleteText->SetText(Txt(text::TaskCompleteHeader));
    TXTInfoUpdateText->SetText(StaticInstance::GetlocalisedHelpText(text::help::NewDailyTasksTomorrow));
    TXTRewardText->SetText(Txt(text::RewardLabel));
    TXTValueGoldForTask->SetText(std::to_string(TasksGetSet::GetGetGoldRewardDTask(IndexTask)));
}

DayTaskPanel& DayTaskPanel::Build(Node& parent, Vec2 at, Vec2 size) {
    Node& n = parent.CreateChild("DayTaskPanel");
    n.Place({0, 0}, {0, 0}, at, size);
    auto& p = n.AddBehaviour<DayTaskPanel>();
    p.BuildNodes(n);
    return p;
}

}  // namespace quillmere
