#pragma once
// The next goal on the locations screen, beside the continent buttons: a flag and one line that
// says what to buy next and what it still costs, or which water opens next. It is written
// again whenever the screen is shown and whenever the coins or the level change.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class NextGoalLine : public Behaviour {
public:
    Text* TXTNextGoal = nullptr;

    void Refresh();

    // The strip "NextGoalPanel" at `at` in `parent`.
    static NextGoalLine& Build(Node& parent, Vec2 at, Vec2 size);

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace quillmere
