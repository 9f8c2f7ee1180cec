#include "tasks/TasksGetSet.h"

namespace quillmere {

std::shared_ptr<const std::vector<EpicTasksData>> TasksGetSet::DATAEpicTasks;
std::shared_ptr<const std::vector<CollectionTasksData>> TasksGetSet::DATACollectionTasks;

const std::vector<EpicTasksData>& TasksGetSet::EpicTasks() {
    static const std::vector<EpicTasksData> empty;
    return DATAEpicTasks ? *DATAEpicTasks : empty;
}

const std::vector<CollectionTasksData>& TasksGetSet::CollectionTasks() {
    static const std::vector<CollectionTasksData> empty;
    return DATACollectionTasks ? *DATACollectionTasks : empty;
}

void TasksGetSet::ResetForTests() {
    DATAEpicTasks.reset();
    DATACollectionTasks.reset();
}

}  // namespace quillmere
