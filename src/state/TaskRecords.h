#pragma once
// The task entries of the save record: today's daily tasks, the count of daily tasks completed,
// the progress of the epic tasks and the reward goods they opened. They live here, beside the
// other records the save record carries; the task rules (tasks/TasksGetSet) read and change
// them under the same names.
#include <algorithm>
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

    // The completed count stays within 0 .. 9 999 999.
    static void SetValueComplDTasks(long long v) {
        ValueComplDTasks = static_cast<int>(std::clamp<long long>(v, 0, 9999999));
    }
};

}  // namespace quillmere
