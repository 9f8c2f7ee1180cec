#pragma once
// The daily page of the tasks screen: today's tasks, new ones at every day change.
#include "engine/core/Math.h"
#include "menu/TaskPagePanel.h"

namespace quillmere {

class InstanceScript;
class Node;

class DayTaskPanel : public TaskPagePanel {
public:
    InstanceScript* SCRInstance = nullptr;

    void SetWindow() override;
    void SetGeneralWindow(int IndexTask) override;
    // New tasks were made at a day change: a shown page lists them at once.
    void UpdateDTaskNewday();

    static DayTaskPanel& Build(Node& parent, Vec2 at, Vec2 size);

protected:
    void OnEnable() override;

private:
    bool subscribed_ = false;
};

}  // namespace quillmere
