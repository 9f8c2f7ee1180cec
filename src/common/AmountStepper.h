#pragma once
// The amount buttons of the trade windows: a click steps once; held, the step repeats after
// 0.5 s and then every 0.06 s, on time at any frame rate; a release after repeating adds no
// step, and a finger that slides off the button ends the repeat.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;

// The beat of a held amount button. A wait ends on the first frame at or after its time, and at
// 60 frames a second 0.06 s is 3.6 frames: waiting 0.06 s from each late wake-up would make
// every step late by the rest of a frame. The beat keeps the steps due at fixed times from the
// press instead, carrying the lateness into the next wait.
class RepeatBeat {
public:
    RepeatBeat(double now, float firstDelay) : due_(now + firstDelay) {}
    // How long to wait for the next step.
    float WaitFor(double now) const { return due_ > now ? static_cast<float>(due_ - now) : 0.f; }
    // The steps due by `now` (a frame longer than a step makes up for it, a few steps at most;
    // after a stall the beat starts again from now), moving the beat on by `every` each.
    int Take(double now, float every);

private:
    static constexpr int kMostStepsAFrame = 3;
    double due_;
};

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
