#pragma once
// Task state of the process. For now it only holds the catalog's epic tasks and collections,
// handed over when the catalog is installed; the task logic builds on these.
#include <memory>
#include <vector>

#include "catalog/CatalogRecords.h"

namespace quillmere {

class TasksGetSet {
public:
    // Both share ownership with the installed catalog, so they stay valid as long as it does.
    // Null until the catalog is installed; read through the accessors below.
    static std::shared_ptr<const std::vector<EpicTasksData>> DATAEpicTasks;
    static std::shared_ptr<const std::vector<CollectionTasksData>> DATACollectionTasks;

    // The arrays, or an empty array before installation.
    static const std::vector<EpicTasksData>& EpicTasks();
    static const std::vector<CollectionTasksData>& CollectionTasks();

    // Tests only: every field back to its first-use default.
    static void ResetForTests();
};

}  // namespace quillmere
