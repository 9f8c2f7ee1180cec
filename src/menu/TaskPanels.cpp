/*
 * Fills the daily and epic task pages from the task state in TasksGetSet. Showing a page runs
 * OnEnable(), which calls the page's SetWindow(); that rebuilds the list, fills the details for
 * task 0 and marks entry 0 as selected. A press on an entry later reaches SetActiveSlotButton()
 * and SetGeneralWindow() with that entry's index, without a rebuild. List and details read the
 * same task state separately, so an index must mean the same task in both. The epic page also pays
 * finished tasks while it is being filled.
 */
#include "menu/TaskPanels.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "common/SmallWindows.h"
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
// Gold marks a species the catalog flags through GetFishMonster(); others are white. The list
// entry and the details both use this, so their colours agree.
Color DailyColor(FishEnums fish) { return StaticCatalog::GetFishMonster(fish) ? ui::color::Gold : Color::White(); }

float Percent(long long count, long long target) {
    if (target <= 0) return count > 0 ? 100.0f : 0.0f;
    return std::clamp(static_cast<float>(count) / static_cast<float>(target) * 100.0f, 0.0f, 100.0f);
}

std::string Progress(long long count, long long target) {
    return std::to_string(count) + " / " + std::to_string(target);
}
}  // namespace

// ---- both pages ---------------------------------------------------------------------------

void TaskPagePanel::OnEnable() {
    if (built_) SetWindow();
}

// Leaves the page empty and ready for AddSlot(). A count of zero swaps the list and details for
// the empty view, and the caller must then set that view's message.
void TaskPagePanel::StartList(int count) {
    OBJSlotsbuttons.clear();
    SCRScrollBox->ClearScrolBox();
    SCRScrollBox->SetDefScrollPosition();
    // AddSlot() numbers entries from here, so without this reset a second fill would start past
    // the end of the new OBJSlotsbuttons.
    IndexSlot = 0;
    IndexActiveButton = 0;
    MaxSlotsValue = count;
    const bool any = count > 0;
    ScrollPanel->SetActive(any);
    GeneralPanel->SetActive(any);
    NotTasksPanel->node().SetActive(!any);
}

// Appends one entry. IndexSlot equals the vector's size on entry, and the increment at the end
// keeps it so for the next call.
void TaskPagePanel::AddSlot(const std::string& name, Color color, float percent, const std::string& image, bool done,
                            bool closed, TaskTypeEnums type) {
    // The entry is as wide as the list without its padding on both sides: a list of 640 with a
    // padding of 10 would give 620.
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto owned = TaskSlot::Make(IndexSlot, width, *this);
    auto* slot = owned->Get<TaskSlot>();
    slot->SetSlot(type, IndexSlot, name, color, percent, image, done, closed);
    SCRScrollBox->AddSlot(std::move(owned));
    OBJSlotsbuttons.push_back(slot);
    ++IndexSlot;
}

// The selected entry's button is switched off and the others are switched on. With three entries
// and index 1 the calls pass true, false, true. An index outside the list leaves them all
// pressable.
void TaskPagePanel::SetActiveSlotButton(int indexActiveButton) {
    IndexActiveButton = indexActiveButton;
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i)
        OBJSlotsbuttons[i]->SetActiveButton(static_cast<int>(i) != indexActiveButton);
}

// ---- daily page ---------------------------------------------------------------------------

void DayTaskPanel::OnEnable() {
    if (!built_) return;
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

// A hidden page can ignore the new day, since OnEnable() refills it when it is next shown.
void DayTaskPanel::UpdateDTaskNewday() {
    if (node().activeInHierarchy()) SetWindow();
}

void DayTaskPanel::SetWindow() {
    const int count = static_cast<int>(TasksGetSet::GetSetDayTasks().size());
    StartList(count);
    // Returns before anything asks for task 0, which does not exist in an empty list.
    if (count == 0) return NotTasksPanel->SetWindow(text::NoDailyTasksMessage);
    SetGeneralWindow(0);
    for (int i = 0; i < count; ++i) {
        const FishEnums fish = TasksGetSet::GetFishIDDTask(i);
        // Daily tasks are never locked, hence the fixed false for `closed`.
        AddSlot(Txt(text::DailyTaskName), DailyColor(fish),
                Percent(TasksGetSet::GetFishCurrentValueDTask(i), TasksGetSet::GetFishTargetValueDTask(i)),
                StaticCatalog::GetFishSprite(fish), TasksGetSet::DTaskCompleteCheck(i), false, TaskTypeEnums::Daily);
    }
    // Comes after the loop, because it works on the entries the loop has just added.
    SetActiveSlotButton(0);
}

// `IndexTask` must be a valid place in the day's task list. It counts from zero while the title
// counts from one, so index 0 reads "#1".
void DayTaskPanel::SetGeneralWindow(int IndexTask) {
    const FishEnums fish = TasksGetSet::GetFishIDDTask(IndexTask);
    TXTTaskTarget->SetText(Txt(text::GoalLabel));
    TXTNameTask->SetText(Txt(text::DailyTaskName) + " #" + std::to_string(IndexTask + 1));
    IMGTaskImage->sprite = StaticCatalog::GetFishSprite(fish);
    TXTInfoForTask->SetText(StaticCatalog::GetFishName(fish));
    TXTInfoForTask->color = DailyColor(fish);
    TXTProgressTaskText->SetText(Txt(text::CaughtLabel));
    TXTProgressTaskValue->SetText(
        Progress(TasksGetSet::GetFishCurrentValueDTask(IndexTask), TasksGetSet::GetFishTargetValueDTask(IndexTask)));
    // A daily task has a goal and progress but no lock and no item reward, so these four states do
    // not depend on the task.
    OBJTaskInfoPanel->SetActive(true);
    OBJProgressValuePanel->SetActive(true);
    OBJTaskClosedPanel->SetActive(false);
    OBJItemRewardPanel->SetActive(false);
    // The done and reward panels lie on the same spot, so one flag drives both in opposite ways.
    const bool done = TasksGetSet::DTaskCompleteCheck(IndexTask);
    OBJCompletePanel->SetActive(done);
    OBJRewardPanel->SetActive(!done);
    TXTCompleteText->SetText(Txt(text::TaskCompleteHeader));
    TXTInfoUpdateText->SetText(StaticInstance::GetlocalisedHelpText(text::help::NewDailyTasksTomorrow));
    TXTRewardText->SetText(Txt(text::RewardLabel));
    TXTValueGoldForTask->SetText(std::to_string(TasksGetSet::GetGetGoldRewardDTask(IndexTask)));
}

// ---- epic page ----------------------------------------------------------------------------

void EpicTaskPanel::CheckAndAddRewards() {
    for (const auto& t : TasksGetSet::EpicTasks())
        if (TasksGetSet::GetETaskProgressValue(t.IDEpictask) == -1) GameActions::GiveEpicReward(t.IDEpictask, false);
}

void EpicTaskPanel::SetWindow() {
    const auto& tasks = TasksGetSet::EpicTasks();
    StartList(static_cast<int>(tasks.size()));
    if (tasks.empty()) return NotTasksPanel->SetWindow(text::NothingOfThisKind);
    // Paid per task and saved, so looking at the page again pays nothing more.
    CheckAndAddRewards();
    SetGeneralWindow(0);
    for (const auto& t : tasks) {
        const EpicTaskEnum id = t.IDEpictask;
        // Checked against -1 before it is used as a count. An open task at 3 of 8 shows 37.5,
        // while a done one passes 0, which SetSlot() replaces with the tick.
        const int progress = TasksGetSet::GetETaskProgressValue(id);
        const bool done = progress == -1;
        AddSlot(TasksGetSet::GetNameETask(id), Color::White(),
                done ? 0.0f : Percent(progress, TasksGetSet::GetTargetValueETask(id)), TasksGetSet::GetIconETask(id),
                done, TasksGetSet::GetOpenETask(id) != EpicTaskEnum::None, TaskTypeEnums::Epic);
    }
    SetActiveSlotButton(0);
}

// The index is turned into an id by GetIDETask(), whose order must match EpicTasks(), from which
// the entries were made. Otherwise a press would show another task's details.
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
    // A completed task counts as open whatever its blocker says. The goal and progress boxes share
    // their area with the lock panel, so the two sides take opposite states.
    const bool open = done || blocker == EpicTaskEnum::None;
    OBJProgressValuePanel->SetActive(open);
    OBJTaskInfoPanel->SetActive(open);
    OBJTaskClosedPanel->SetActive(!open);
    TXTTaskTarget->SetText(Txt(text::GoalLabel));
    TXTInfoForTask->SetText(Txt(TasksGetSet::GetIndexTargetInfoETask(id)));
    TXTInfoForTask->color = Color::White();
    TXTProgressTaskText->SetText(Txt(TasksGetSet::GetIndexProgressETaskText(id)));
    // A done task holds -1 instead of a count, so its target stands in: with a target of 8 it
    // reads "8 / 8", not "-1 / 8".
    TXTProgressTaskValue->SetText(done ? Progress(target, target) : Progress(progress, target));
    // Also set when there is no blocker; the panel that holds it is hidden then.
    TXTTaskClosedInfoText->SetText(Txt(text::FirstCompleteTheTask) + " \"" + TasksGetSet::GetNameETask(blocker) + "\"");
    std::string sprite, name;
    // Fills both strings by reference from the reward's item id.
    TaskCopletedWindow::RewardGoodLook(TasksGetSet::GetIDRewardItemETask(id), sprite, name);
    OBJItemRewardPanel->SetActive(true);
    IMGItemRewardImage->sprite = sprite;
    TXTNameItemReward->SetText(name);
}

}  // namespace quillmere
