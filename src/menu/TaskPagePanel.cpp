/*
 * Resets and fills a list of task entries and keeps track of the selected one. A page's
 * SetWindow() is expected to call StartList(), then AddSlot() once per task, then
 * SetActiveSlotButton(), which reaches just the entries already added. IndexSlot and
 * OBJSlotsbuttons grow together, so an entry's number is also its place in the vector.
 */
#include "menu/TaskPagePanel.h"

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

// With a target of 8, a count of 3 gives 37.5 and a count of 12 is capped at 100. A target of zero
// or less skips the division and gives 100 as soon as anything is counted.
float TaskPagePanel::Percent(long long count, long long target) {
    if (target <= 0) return count > 0 ? 100.0f : 0.0f;
    return std::clamp(static_cast<float>(count) / static_cast<float>(target) * 100.0f, 0.0f, 100.0f);
}

std::string TaskPagePanel::Progress(long long count, long long target) {
    return std::to_string(count) + " / " + std::to_string(target);
}

void TaskPagePanel::OnEnable() {
    if (built_) SetWindow();
}

void TaskPagePanel::StartList(int count) {
    // These are raw pointers to entries handed over to the scroll box, so they are dropped
    // whenever the box is emptied.
    OBJSlotsbuttons.clear();
    SCRScrollBox->ClearScrolBox();
    SCRScrollBox->SetDefScrollPosition();
    IndexSlot = 0;
    IndexActiveButton = 0;
    MaxSlotsValue = count;
    const bool any = count > 0;
    ScrollPanel->SetActive(any);
    GeneralPanel->SetActive(any);
    NotTasksPanel->node().SetActive(!any);
}

void TaskPagePanel::AddSlot(const std::string& name, Color color, float percent, const std::string& image, bool done,
                            bool closed, TaskTypeEnums type) {
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto owned = TaskSlot::Make(IndexSlot, width, *this);
    // Taken before the move below, which leaves `owned` empty.
    auto* slot = owned->Get<TaskSlot>();
    slot->SetSlot(type, IndexSlot, name, color, percent, image, done, closed);
    SCRScrollBox->AddSlot(std::move(owned));
    OBJSlotsbuttons.push_back(slot);
    ++IndexSlot;
}

void TaskPagePanel::SetActiveSlotButton(int indexActiveButton) {
    IndexActiveButton = indexActiveButton;
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i)
        OBJSlotsbuttons[i]->SetActiveButton(static_cast<int>(i) != indexActiveButton);
}

}  // namespace quillmere
