#pragma once
// The epic page of the tasks screen: every epic task, locked ones behind the task to do first.
#include "engine/core/Math.h"
#include "menu/TaskPagePanel.h"

namespace quillmere {

class Node;

class EpicTaskPanel : public TaskPagePanel {
public:
    void SetWindow() override;
    void SetGeneralWindow(int IndexTask) override;
    // Hands out the reward goods of completed tasks that were never paid (each task once).
    void CheckAndAddRewards();

    static EpicTaskPanel& Build(Node& parent, Vec2 at, Vec2 size);
};

}  // namespace quillmere
