/*
 * Turns presses of an amount button into steps. A press starts AutoClick, a release ends it and
 * starts ReleaseCheck, and a click either steps once or, after a repeat, only clears BlockButtons.
 */
#include "common/AmountStepper.h"

#include "engine/app/App.h"
#include "engine/ui/Button.h"

namespace quillmere {

void AmountStepper::StopRepeat() {
    if (repeat_) StopRoutine(repeat_);
    if (release_) StopRoutine(release_);
    repeat_ = {};
    release_ = {};
}

void AmountStepper::PressRightLeftButton(int addvalue) {
    if (BlockButtons) return;
    StopRepeat();
    AddValue = addvalue;
    TimeAutoClick = FirstRepeatDelay;
    repeat_ = StartRoutine(AutoClick());
}

int RepeatBeat::Take(double now, float every) {
    int steps = 0;
    // With 0.06 s steps, one due at 0.50 and taken at 0.51 leaves 0.56 due, so lateness does not
    // add up. The tiny allowance absorbs rounding.
    while (steps < kMostStepsAFrame && due_ <= now + 1e-6) {
        due_ += every;
        ++steps;
    }
    // Taken at 1.00 with 0.50 due, three steps bring the beat to 0.68, still in the past, so it
    // restarts at 1.06.
    if (due_ <= now) due_ = now + every;
    return steps;
}

Routine AmountStepper::AutoClick() {
    auto now = [this] { return app() ? app()->time().time : 0.0; };
    RepeatBeat beat(now(), TimeAutoClick);
    for (;;) {
        co_await Wait(beat.WaitFor(now()));
        // Tells the click that follows the release that steps were already made.
        BlockButtons = true;
        TimeAutoClick = RepeatDelay;
        for (int n = beat.Take(now(), RepeatDelay); n > 0; --n)
            if (Step) Step(AddValue);
    }
}

void AmountStepper::ClickRightLeftButton(int addvalue) {
    StopRepeat();
    if (!BlockButtons) {
        AddValue = addvalue;
        if (Step) Step(AddValue);
    } else {
        BlockButtons = false;
    }
}

void AmountStepper::StopAutoClick() {
    StopRepeat();
    BlockButtons = false;
}

// A click that follows the release in the same moment takes over first and cancels this.
Routine AmountStepper::ReleaseCheck() {
    co_await NextFrame();
    // Cleared first, or StopAutoClick would try to stop the very routine that is running it.
    release_ = {};
    StopAutoClick();
}

void AmountStepper::Connect(Button& b, int step) {
    AmountStepper* self = this;
    Keep(b.onDown.Connect([self, step] { self->PressRightLeftButton(step); }));
    Keep(b.onUp.Connect([self] {
        if (self->repeat_) self->StopRoutine(self->repeat_);
        self->repeat_ = {};
        if (self->release_) self->StopRoutine(self->release_);
        self->release_ = self->StartRoutine(self->ReleaseCheck());
    }));
    Keep(b.onClick.Connect([self, step] { self->ClickRightLeftButton(step); }));
}

}  // namespace quillmere
