/*
 * Tells a short click from a held button. Pressing starts AutoClick, whose first repeat sets
 * BlockButtons; the click after release then steps only if that flag is still clear, and otherwise
 * just resets it.
 */
#include "common/AmountStepper.h"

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

Routine AmountStepper::AutoClick() {
    for (;;) {
        co_await Wait(TimeAutoClick);
        // Set before Step runs: if Step disables this object, StopAutoClick clears the flag and it
        // stays cleared.
        BlockButtons = true;
        TimeAutoClick = RepeatDelay;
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
    // Forgets its own handle first, so that StopRepeat does not stop the routine it is running in.
    release_ = {};
    StopAutoClick();
}

void AmountStepper::Connect(Button& b, int step) {
    AmountStepper* self = this;
    Keep(b.onDown.Connect([self, step] { self->PressRightLeftButton(step); }));
    Keep(b.onUp.Connect([self] {
        // Stops the repeat but leaves BlockButtons alone, because the click handler still needs
        // it.
        if (self->repeat_) self->StopRoutine(self->repeat_);
        self->repeat_ = {};
        if (self->release_) self->StopRoutine(self->release_);
        self->release_ = self->StartRoutine(self->ReleaseCheck());
    }));
    Keep(b.onClick.Connect([self, step] { self->ClickRightLeftButton(step); }));
}

}  // namespace quillmere
