#pragma once
// Task state of the process: today's daily tasks, the count of daily tasks completed, the
// progress of the epic tasks and the reward goods they opened, over the installed catalog's
// epic tasks and collections. Numbers inside task entries are
// held plainly (their obfuscated form is the identity), so the save record stays stable.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CatalogRecords.h"
#include "state/TaskRecords.h"

namespace quillmere {

class TasksGetSet {
public:
    static constexpr std::string_view SeparatorTaskCreate = TaskRecords::SeparatorTaskCreate;

    // The installed catalog's epic tasks and collections (DATAEpicTasks, DATACollectionTasks),
    // or an empty array before installation.
    static const std::vector<EpicTasksData>& EpicTasks();
    static const std::vector<CollectionTasksData>& CollectionTasks();

    // The task entries are kept with the save record's other records (state/TaskRecords).
    static inline std::vector<std::string>& UserDayTasks = TaskRecords::UserDayTasks;
    static inline int& ValueComplDTasks = TaskRecords::ValueComplDTasks;
    static inline std::vector<std::string>& ETasksValueTargetItems = TaskRecords::ETasksValueTargetItems;
    static inline std::vector<std::string>& IDItemsForETasksComplete = TaskRecords::IDItemsForETasksComplete;

    // ---- daily tasks -----------------------------------------------------------------------
    // Replaces today's tasks: up to 4..15 ordinary species reachable at the player's level and at
    // most one monster; writes "TDT".
    static void CreateDayTasks();
    static int GetIndexTask(FishEnums IDFish);  // -100 when there is none
    static FishEnums GetFishIDDTask(int indextask);
    static int GetFishTargetValueDTask(int indextask);
    static int GetFishCurrentValueDTask(int indextask);
    static int GetGetGoldRewardDTask(int indextask);
    static bool DTaskCompleteCheck(int indextask);
    static bool AddFishDTaskAndCheck(int indextask);
    static void SetAndAddDTask(FishEnums IDFish, int TargetValueFishes, int CurrentValueFishes, int ValueGoldForDTask);
    static const std::vector<std::string>& GetSetDayTasks() { return UserDayTasks; }
    static void GetSetDayTasks(std::vector<std::string> list);
    static int GetSetValueCompDTasks() { return ValueComplDTasks; }
    static void GetSetValueCompDTasks(long long v);
    // The number of ordinary tasks for a level: 4 + 11 (L - 1) / 45, cut toward zero.
    static int DayTaskCountForLevel(int level);
    // "TDT": today's date as yyyymmdd.
    static std::string TodayText();

    // ---- epic tasks ------------------------------------------------------------------------
    static EpicTaskEnum GetIDETask(int indextask);
    static int GetETaskProgressValue(EpicTaskEnum idtask);  // -1 once complete
    static bool AddItemAndCheckCompETask(EpicTaskEnum idtask);
    static EpicTaskEnum GetOpenETask(EpicTaskEnum idtask);
    static int GetTargetValueETask(EpicTaskEnum idtask);
    static int GetGoldRewardValueETask(EpicTaskEnum idtask);
    static std::string GetNameETask(EpicTaskEnum idtask);
    static std::string GetIconETask(EpicTaskEnum idtask);
    static std::string GetIDRewardItemETask(EpicTaskEnum idtask);
    static int GetIndexProgressETaskText(EpicTaskEnum idtask);
    static int GetIndexTargetInfoETask(EpicTaskEnum idtask);
    static EpicTaskEnum ParseStringInETaskEnum(std::string_view stringid);
    static bool GetItemOpened(std::string_view iditem);
    // Gives the reward good of a completed epic task (the kind told by its identifier) and
    // records it as opened. False when the identifier names no kind of good.
    static bool GiveRewardItem(const std::string& iditem);

    static const std::vector<std::string>& GetSetETasksValueTargetItems() { return ETasksValueTargetItems; }
    static void GetSetETasksValueTargetItems(std::vector<std::string> list);
    static const std::vector<std::string>& GetSetIDItemsCompleteETasks() { return IDItemsForETasksComplete; }
    static void GetSetIDItemsCompleteETasks(std::vector<std::string> list);

    // ---- collections -----------------------------------------------------------------------
    static std::string NameTaskCollection(int index);

    // Tests only: every field back to its first-use default.
    static void ResetForTests();

private:
    static const EpicTasksData* FindETask(EpicTaskEnum idtask);
};

}  // namespace quillmere
