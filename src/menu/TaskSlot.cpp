/*
 * Builds and drives one entry of a task list. Make() creates the nodes and connects the button,
 * after which SetSlot() has to supply the contents. A press goes to the owning page through
 * SCRTaskPanel, and the page answers by calling SetActiveButton() on its entries. The entry keeps
 * no task data beyond its type and index.
 */
#include "menu/TaskSlot.h"

#include <cstdio>

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace quillmere {

// The buffer is ample for 0 to 100, and snprintf cuts off anything longer than it can hold.
std::string TaskSlot::PercentText(float percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(percent));
    return buf;
}

// The index counts from zero and the shown number from one. A daily task at index 2 gets "#3" over
// its picture and after its name; an epic task gets no number.
void TaskSlot::SetSlot(TaskTypeEnums curtypetask, int curindexbutton, const std::string& curnametask, Color TextColor,
                       float curpercent, const std::string& curimagetask, bool taskcomplete, bool taskclosed) {
    TypeTask = curtypetask;
    IndexButton = curindexbutton;
    OBJTaskClosed->SetActive(taskclosed);
    const bool daily = curtypetask == TaskTypeEnums::Daily;
    const std::string number = "#" + std::to_string(curindexbutton + 1);
    TXTIndexDayTask->SetText(daily ? number : "");
    TXTNameTask->SetText(daily ? curnametask + " " + number : curnametask);
    TXTNameTask->color = TextColor;
    IMGTaskImage->sprite = curimagetask;
    IMGTaskImage->node().SetActive(!curimagetask.empty());
    OBJTaskComplete->SetActive(taskcomplete);
    // The percentage and the tick overlap at the right edge, so a completed task's percentage is
    // blanked.
    TXTCompletePercent->SetText(taskcomplete ? "" : PercentText(curpercent));
}

// True means the entry can be pressed, which is the state of the entries that are not selected.
void TaskSlot::SetActiveButton(bool Active) {
    if (SelectButton) SelectButton->SetInteractable(Active);
}

void TaskSlot::PressSelectButton() {
    if (!SCRTaskPanel) return;
    // On the task pages neither call rebuilds the list. Rebuilding here could remove this entry
    // while its own press is still being handled.
    SCRTaskPanel->SetActiveSlotButton(IndexButton);
    SCRTaskPanel->SetGeneralWindow(IndexButton);
}

// `owner` is kept as a raw pointer and must outlive the entry. The returned node owns everything
// made here.
std::unique_ptr<Node> TaskSlot::Make(int index, float width, TaskListOwner& owner) {
    ui::ListEntry e = ui::MakeListEntryFrame("PressSelectButton_" + std::to_string(index), {width, Height});
    std::unique_ptr<Node> owned = std::move(e.node);
    Node& n = *owned;
    auto& s = n.AddBehaviour<TaskSlot>();
    s.IndexButton = index;
    s.SCRTaskPanel = &owner;
    s.SelectButton = e.button;
    Node& box = ui::Box(n, "TaskImageBox", {10, 10}, {92, 92}, ui::color::WindowDark, 12).node();
    s.IMGTaskImage = &ui::Picture(box, "IMGTaskImage", {6, 6}, {80, 80}, "");
    // A daily task's number sits over its species' picture.
    s.TXTIndexDayTask =
        &ui::Label(box, "TXTIndexDayTask", {0, 52}, {88, 40}, "", ui::size::Small, ui::color::Turquoise, HAlign::Right);
    s.TXTIndexDayTask->bold = true;
    s.TXTIndexDayTask->shadow = true;
    s.TXTIndexDayTask->wrap = false;
    // Ends at width - 182, just before the percentage at width - 176. For a width of 620 the name
    // spans 118 to 438 and the percentage 444 to 604.
    s.TXTNameTask = &ui::Label(n, "TXTNameTask", {118, 6}, {width - 300, 100}, "", ui::size::Body);
    s.TXTNameTask->minFontSize = 18;
    s.TXTCompletePercent = &ui::Label(n, "TXTCompletePercent", {width - 176, 0}, {160, Height}, "", ui::size::Body,
                                      ui::color::Accent, HAlign::Right);
    s.TXTCompletePercent->bold = true;
    s.TXTCompletePercent->wrap = false;
    s.TXTCompletePercent->minFontSize = 18;
    Node& done = ui::Box(n, "OBJTaskComplete", {width - 86, 26}, {60, 60}, ui::color::Good, 30).node();
    ui::Label(done, "Tick", {0, 0}, {60, 60}, "\xE2\x9C\x93", ui::size::Heading, {16, 40, 20, 255}, HAlign::Center)
        .bold = true;
    s.OBJTaskComplete = &done;
    // Added last so that it lies over the rest of the entry. It is no raycast target, so a locked
    // task can still be selected to see which task comes first.
    Node& lock = n.CreateChild("OBJTaskClosed");
    lock.Fill();
    lock.AddBehaviour<Panel>(Color{8, 14, 22, 170}, 16).raycastTarget = false;
    ui::Picture(lock, "LockImage", {52, 52}, {52, 52}, "ui/lock");
    s.OBJTaskClosed = &lock;
    lock.SetActive(false);
    done.SetActive(false);
    TaskSlot* self = &s;
    s.Keep(s.SelectButton->onClick.Connect([self] { self->PressSelectButton(); }));
    return owned;
}

}  // namespace quillmere
