/*
 * Turns one daily-task entry of the save record into fields and back, so both directions share one
 * field order: species, target, count, reward.
 */
#include "state/TaskRecords.h"

#include "state/RecordText.h"

namespace quillmere {

std::optional<TaskRecords::DayTask> TaskRecords::ReadDayTask(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= UserDayTasks.size()) return std::nullopt;
    auto parts = RecordText::Split(UserDayTasks[static_cast<std::size_t>(index)], SeparatorTaskCreate);
    if (parts.size() != 4) return std::nullopt;
    DayTask t;
    t.fish = parts[0];
    // A number that does not parse becomes 0 and the entry is still accepted; only a wrong field
    // count rejects its text.
    t.target = RecordText::ParseInt(parts[1]).value_or(0);
    t.count = RecordText::ParseInt(parts[2]).value_or(0);
    t.reward = RecordText::ParseInt(parts[3]).value_or(0);
    return t;
}

std::string TaskRecords::DayTaskText(std::string_view fish, long long target, long long count, long long reward) {
    const std::string sep(SeparatorTaskCreate);
    return std::string(fish) + sep + std::to_string(target) + sep + std::to_string(count) + sep +
           std::to_string(reward);
}

}  // namespace quillmere
