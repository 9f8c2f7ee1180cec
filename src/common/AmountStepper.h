#pragma once
// The amount buttons of the trade windows: a click steps once; held, the step repeats after
// 0.5 s and then every 0.06 s; a release after repeating adds no step, and a finger that slides
// off the button ends the repeat.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;

class AmountStepper : public Behaviour {
public:
    static constexpr float FirstRepeatDelay = 0.5f;
    static constexpr float RepeatDelay = 0.06f;

    int AddValue = 0;
    bool BlockButtons = false;
    float TimeAutoClick = FirstRepeatDelay;
    std::function<void(int step)> Step;  // one step of the amount

    void PressRightLeftButton(int addvalue);
    void ClickRightLeftButton(int addvalue);
    void StopAutoClick();
    // Ties a button's down, up and click to this stepper with its step.
    void Connect(Button& button, int step);

protected:
    void OnDisable() override { StopAutoClick(); }

private:
    Routine AutoClick();
    Routine ReleaseCheck();
    void StopRepeat();
    RoutineHandle repeat_{};
    RoutineHandle release_{};
};

}  // namespace quillmere
