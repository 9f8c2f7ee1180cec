/*
 * Applies the task rules to the shared lists of TaskRecords: it draws the day's tasks, counts
 * catches and items towards targets, and hands out reward goods. Progress is kept as text, so a
 * change parses an entry, alters it and writes it back. A daily entry carries its own target and
 * reward, while those of an epic task are looked up in the catalog each time. Despite their names,
 * the GetSet functions here only store.
 */
#include "tasks/TasksGetSet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

// The static empty list keeps the returned reference valid when no catalog is loaded. Otherwise it
// refers to the catalog's own list, as do pointers from FindETask, so neither should outlive that
// catalog.
const std::vector<EpicTasksData>& TasksGetSet::EpicTasks() {
    static const std::vector<EpicTasksData> empty;
    return StaticCatalog::GameCatalog ? StaticCatalog::GameCatalog->EpicTasks : empty;
}

const std::vector<CollectionTasksData>& TasksGetSet::CollectionTasks() {
    static const std::vector<CollectionTasksData> empty;
    return StaticCatalog::GameCatalog ? StaticCatalog::GameCatalog->CollectionTasks : empty;
}

namespace {
void RemoveFirstNone(std::vector<std::string>& list) {
    auto it = std::find(list.begin(), list.end(), "None");
    if (it != list.end()) list.erase(it);
}

int DrawTarget(FishEnums fish) {
    int change = Platform::GetRandom().RangeInt(-3, 3);  // -3 .. 2
    // The lower bound leaves at least one fish to land: a default of 2 with a draw of -3 would
    // give -1 and becomes 1.
    return std::clamp(StaticCatalog::GetDefValueFishDTask(fish) + change, 1, 99999);
}
}  // namespace

// ---- daily tasks ---------------------------------------------------------------------------

int TasksGetSet::DayTaskCountForLevel(int level) {
    // Grows linearly from 4 tasks at level 1 to 15 at level 46, with the fraction cut off: level
    // 10 gives 4 + 11 * 9 / 45 = 6.2, so 6.
    return static_cast<int>(4.0 + 11.0 * static_cast<double>(level - 1) / 45.0);
}

std::string TasksGetSet::TodayText() {
    auto t = Platform::GetClock().Now();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", t.year, t.month, t.day);
    return buffer;
}

// Replaces the daily tasks with up to n ordinary species from the locations open at this level,
// plus one monster task if the monster list has at least two entries. The date goes into "TDT"
// last, and is stored even when no task could be made, as without a catalog.
void TasksGetSet::CreateDayTasks() {
    UserDayTasks.clear();
    const int level = StaticInstance::Gple();
    const int n = DayTaskCountForLevel(level);
    std::vector<FishEnums> ordinary, monsters;
    if (auto cat = StaticCatalog::GameCatalog) {
        for (const auto& location : cat->Locations) {
            if (location.RequiredLevel > level) continue;
            for (FishEnums fish : StaticCatalog::GetFishInLocation(location.ID)) {
                // An ordinary species found in several open locations is listed once. Together
                // with the erase after each draw, this keeps it from getting two tasks.
                if (std::find(ordinary.begin(), ordinary.end(), fish) != ordinary.end()) continue;
                if (StaticCatalog::GetFishMonster(fish)) monsters.push_back(fish);
                else ordinary.push_back(fish);
            }
        }
    }
    auto& random = Platform::GetRandom();
    for (int i = 0; i < n; ++i) {
        // With fewer species than tasks the list runs out, and the day has fewer ordinary tasks.
        if (ordinary.empty()) continue;
        const int at = random.RangeInt(0, static_cast<int>(ordinary.size()));
        const FishEnums fish = ordinary[static_cast<std::size_t>(at)];
        SetAndAddDTask(fish, DrawTarget(fish), 0, StaticCatalog::GetDefValueGoldDTask(fish));
        ordinary.erase(ordinary.begin() + at);
    }
    if (monsters.size() >= 2) {
        const FishEnums fish =
            monsters[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(monsters.size())))];
        SetAndAddDTask(fish, DrawTarget(fish), 0, StaticCatalog::GetDefValueGoldDTask(fish));
    }
    Platform::GetPreferences().SetString("TDT", TodayText());
}

// Compares just the text before the first separator. The -100 for no match is an index ReadDayTask
// rejects, so the other daily-task functions treat it as a task that cannot be read.
int TasksGetSet::GetIndexTask(FishEnums IDFish) {
    const std::string_view name = EnumName(IDFish);
    for (std::size_t i = 0; i < UserDayTasks.size(); ++i) {
        const auto& e = UserDayTasks[i];
        if (std::string_view(e).substr(0, e.find(SeparatorTaskCreate)) == name) return static_cast<int>(i);
    }
    return -100;
}

FishEnums TasksGetSet::GetFishIDDTask(int indextask) {
    auto t = TaskRecords::ReadDayTask(indextask);
    if (!t) return static_cast<FishEnums>(0);
    return EnumFromName<FishEnums>(t->fish).value_or(static_cast<FishEnums>(0));
}

int TasksGetSet::GetFishTargetValueDTask(int indextask) {
    auto t = TaskRecords::ReadDayTask(indextask);
    return t ? static_cast<int>(t->target) : 0;
}
int TasksGetSet::GetFishCurrentValueDTask(int indextask) {
    auto t = TaskRecords::ReadDayTask(indextask);
    return t ? static_cast<int>(t->count) : 0;
}
int TasksGetSet::GetGetGoldRewardDTask(int indextask) {
    auto t = TaskRecords::ReadDayTask(indextask);
    return t ? static_cast<int>(t->reward) : 0;
}

bool TasksGetSet::DTaskCompleteCheck(int indextask) {
    auto t = TaskRecords::ReadDayTask(indextask);
    // An entry that cannot be read counts as complete, so a caller testing this first does not try
    // to add fish to it.
    if (!t) return true;
    return t->Complete();
}

// Call this only while DTaskCompleteCheck is false. With a target of 12, the twelfth fish answers
// true and raises the completed count, and each further call would do so again.
bool TasksGetSet::AddFishDTaskAndCheck(int indextask) {
    auto t = TaskRecords::ReadDayTask(indextask);
    if (!t) return false;
    t->count += 1;
    UserDayTasks[static_cast<std::size_t>(indextask)] =
        TaskRecords::DayTaskText(t->fish, t->target, t->count, t->reward);
    if (t->count >= t->target) {
        GetSetValueCompDTasks(static_cast<long long>(ValueComplDTasks) + 1);
        return true;
    }
    return false;
}

void TasksGetSet::SetAndAddDTask(FishEnums IDFish, int TargetValueFishes, int CurrentValueFishes,
                                 int ValueGoldForDTask) {
    UserDayTasks.push_back(
        TaskRecords::DayTaskText(EnumName(IDFish), TargetValueFishes, CurrentValueFishes, ValueGoldForDTask));
}

void TasksGetSet::GetSetDayTasks(std::vector<std::string> list) {
    RemoveFirstNone(list);
    UserDayTasks = std::move(list);
}

void TasksGetSet::GetSetValueCompDTasks(long long v) { TaskRecords::SetValueComplDTasks(v); }

// ---- epic tasks ----------------------------------------------------------------------------

const EpicTasksData* TasksGetSet::FindETask(EpicTaskEnum idtask) {
    for (const auto& t : EpicTasks())
        if (t.IDEpictask == idtask) return &t;
    return nullptr;
}

EpicTaskEnum TasksGetSet::GetIDETask(int indextask) {
    const auto& tasks = EpicTasks();
    if (indextask < 0 || static_cast<std::size_t>(indextask) >= tasks.size()) return static_cast<EpicTaskEnum>(0);
    return tasks[static_cast<std::size_t>(indextask)].IDEpictask;
}

// Answers -1 for a complete task and 0 for one without an entry. With a target of 10, a stored 7
// gives 7 and a stored 10 gives -1. Among several entries for one task, the last decides.
int TasksGetSet::GetETaskProgressValue(EpicTaskEnum idtask) {
    int value = 0;
    for (const auto& e : ETasksValueTargetItems) {
        auto parts = RecordText::Split(e, SeparatorTaskCreate);
        if (parts.size() != 2 || ParseStringInETaskEnum(parts[0]) != idtask) continue;
        const long long count = RecordText::ParseInt(parts[1]).value_or(0);
        value = count >= GetTargetValueETask(idtask) ? -1 : static_cast<int>(count);
    }
    return value;
}

// Adds one to the task's first entry, or starts an entry at 1. Answers true on every call that
// leaves the count at or above the target, not just on the first.
bool TasksGetSet::AddItemAndCheckCompETask(EpicTaskEnum idtask) {
    const std::string name(EnumName(idtask));
    const long long target = GetTargetValueETask(idtask);
    for (auto& e : ETasksValueTargetItems) {
        auto parts = RecordText::Split(e, SeparatorTaskCreate);
        if (parts.size() != 2 || parts[0] != name) continue;
        const long long count = RecordText::ParseInt(parts[1]).value_or(0) + 1;
        e = name + std::string(SeparatorTaskCreate) + std::to_string(count);
        return count >= target;
    }
    ETasksValueTargetItems.push_back(name + std::string(SeparatorTaskCreate) + "1");
    return target < 2;
}

// Answers the task that still has to be completed before this one, or None when nothing stands in
// the way, which includes a task the catalog does not have.
EpicTaskEnum TasksGetSet::GetOpenETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    if (!t || t->IDCompTaskForOpenTask == EpicTaskEnum::None) return EpicTaskEnum::None;
    if (GetETaskProgressValue(t->IDCompTaskForOpenTask) == -1) return EpicTaskEnum::None;
    return t->IDCompTaskForOpenTask;
}

int TasksGetSet::GetTargetValueETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    // The large fallback keeps a task the catalog lacks from reading as complete at ordinary
    // counts.
    return t ? t->TargetValue : 9999999;
}
int TasksGetSet::GetGoldRewardValueETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    return t ? t->GoldReward : 0;
}

std::string TasksGetSet::GetNameETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    if (!t || t->NameTask.empty()) return "Error";
    // A language index past the list takes the last name, so a task with fewer translations still
    // shows one.
    const int i = std::clamp(StaticInstance::IndexCurentLanguage, 0, static_cast<int>(t->NameTask.size()) - 1);
    return t->NameTask[static_cast<std::size_t>(i)];
}

std::string TasksGetSet::GetIconETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    return t ? t->IconTask : std::string();
}
std::string TasksGetSet::GetIDRewardItemETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    return t ? t->IDItemReward : std::string("None");
}
int TasksGetSet::GetIndexProgressETaskText(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    return t ? t->IndexProgressText : text::GoalLabel;
}
int TasksGetSet::GetIndexTargetInfoETask(EpicTaskEnum idtask) {
    const auto* t = FindETask(idtask);
    return t ? t->IndexTargetInfoText : text::GoalLabel;
}

EpicTaskEnum TasksGetSet::ParseStringInETaskEnum(std::string_view stringid) {
    for (const auto& t : EpicTasks())
        if (EnumName(t.IDEpictask) == stringid) return t.IDEpictask;
    return EpicTaskEnum::None;
}

bool TasksGetSet::GetItemOpened(std::string_view iditem) {
    return std::find(IDItemsForETasksComplete.begin(), IDItemsForETasksComplete.end(), iditem) !=
           IDItemsForETasksComplete.end();
}

// The kind comes from a part found anywhere in the identifier, and the first matching row wins, so
// row order counts if an identifier holds two parts. With no match nothing is given and the answer
// is false.
bool TasksGetSet::GiveRewardItem(const std::string& iditem) {
    struct Kind {
        const char* part;
        UserInventoryEnums list;
        TypeConsumableItemEnum type;
        int value;
    };
    static const Kind kinds[] = {
        {"Hook_", UserInventoryEnums::Hooks, TypeConsumableItemEnum::Amount, 1},
        {"Float_", UserInventoryEnums::Floats, TypeConsumableItemEnum::Amount, 1},
        {"Wob_", UserInventoryEnums::Wobblers, TypeConsumableItemEnum::Amount, 1},
        {"Fline_", UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, 1},
        {"Reel_", UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, 100},
        {"Rod_", UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, 100},
    };
    for (const auto& k : kinds) {
        if (iditem.find(k.part) == std::string::npos) continue;
        StaticInstance::SetInventoryValue(k.list, k.type, iditem, true, k.value, false);
        // A repeated reward sets the inventory again but is listed as opened just once.
        if (!GetItemOpened(iditem)) IDItemsForETasksComplete.push_back(iditem);
        return true;
    }
    return false;
}

void TasksGetSet::GetSetETasksValueTargetItems(std::vector<std::string> list) {
    RemoveFirstNone(list);
    ETasksValueTargetItems = std::move(list);
}

void TasksGetSet::GetSetIDItemsCompleteETasks(std::vector<std::string> list) {
    RemoveFirstNone(list);
    IDItemsForETasksComplete = std::move(list);
}

// ---- collections ---------------------------------------------------------------------------

std::string TasksGetSet::NameTaskCollection(int index) {
    const auto& c = CollectionTasks();
    if (c.empty()) return "Error";
    // The empty checks must come before each clamp: with size 0 the upper bound would be -1, below
    // the lower one, which std::clamp does not allow.
    const auto& names =
        c[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(c.size()) - 1))].NameCollection;
    if (names.empty()) return "Error";
    return names[static_cast<std::size_t>(
        std::clamp(StaticInstance::IndexCurentLanguage, 0, static_cast<int>(names.size()) - 1))];
}

// Clears the static task state, which would otherwise carry over between tests; the stored "TDT"
// text stays.
void TasksGetSet::ResetForTests() {
    UserDayTasks.clear();
    ValueComplDTasks = 0;
    ETasksValueTargetItems.clear();
    IDItemsForETasksComplete.clear();
}

}  // namespace quillmere
