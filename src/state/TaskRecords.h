#pragma once
// The task entries of the save record: today's daily tasks, the count of daily tasks completed,
// the progress of the epic tasks and the reward goods they opened. They live here, beside the
// other records the save record carries; the task rules (tasks/TasksGetSet) read and change
// them under the same names.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

struct TaskRecords {
    // Between the fields of one entry: "Lesh TaskSep_ 12 TaskSep_ 3 TaskSep_ 40" without spaces.
    static constexpr std::string_view SeparatorTaskCreate = "TaskSep_";

    static inline std::vector<std::string> UserDayTasks;
    static inline int ValueComplDTasks = 0;
    static inline std::vector<std::string> ETasksValueTargetItems;
    static inline std::vector<std::string> IDItemsForETasksComplete;

    // One daily task: the species, how many to land, how many are landed, the gold it pays.
    struct DayTask {
        std::string fish;
        long long target = 0, count = 0, reward = 0;
        // Landed as many as asked (a task of nothing to land is never done).
        bool Complete() const { return count >= target && count + target > 0; }
    };
    // Today's task at `index`, or nothing for a position outside the list or an entry that does
    // not read as one.
    static std::optional<DayTask> ReadDayTask(int index);
    static std::string DayTaskText(std::string_view fish, long long target, long long count, long long reward);

    // The completed count stays within 0 .. 9 999 999.
    static void SetValueComplDTasks(long long v) {
        ValueComplDTasks = static_cast<int>(std::clamp<long long>(v, 0, 9999999));
    }
};

}  // namespace quillmere
