/*
 * Turns pointer events into signals and a tint, and hands the gesture to an enclosing
 * VerticalScrollBox once it has moved too far. OnPointerDown starts the press, OnPointerDrag
 * decides between press and scroll, and OnPointerUp finishes whichever won; forwarding_ records
 * that choice until the release.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on && pressed_) {
        // Cleared before the signal, so a handler that disables the button again does not emit a
        // second onUp.
        pressed_ = false;
        onUp.Emit();
    }
    Refresh();
}

void Button::Refresh() {
    if (!interactable_) node().tint = disabledTint;
    else node().tint = pressed_ ? pressedTint : normalTint;
}

void Button::OnDisable() {
    if (pressed_) {
        // A hidden button is released, so a held control never stays held.
        pressed_ = false;
        onUp.Emit();
    }
    forwarding_ = false;
    Refresh();
}

void Button::SimulateClick() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    onDown.Emit();
    onUp.Emit();
    onClick.Emit();
}

void Button::OnPointerDown(const PointerEvent& e) {
    forwarding_ = false;
    scroller_ = node().GetInParent<VerticalScrollBox>();
    // Told before the interactable check, so a list can also be dragged by a disabled button.
    if (scroller_) scroller_->OnPointerDown(e);
    if (!interactable_) return;
    pressed_ = true;
    Refresh();
    onDown.Emit();
}

void Button::OnPointerDrag(const PointerEvent& e) {
    // With dragCancel at 24, a move of 24 is still a press and 25 starts the scroll.
    if (scroller_ && !forwarding_ && Vec2::Distance(e.canvas, e.pressCanvas) > dragCancel) {
        // The player is scrolling the list, not pressing this entry.
        forwarding_ = true;
        if (pressed_) {
            pressed_ = false;
            Refresh();
            onUp.Emit();
        }
    }
    if (forwarding_ && scroller_) {
        scroller_->OnPointerDrag(e);
        return;
    }
    // Sliding off and back changes the look and whether a release clicks, but emits nothing.
    if (pressed_ != (e.overTarget && interactable_)) {
        pressed_ = e.overTarget && interactable_;
        Refresh();
    }
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (forwarding_) {
        forwarding_ = false;
        if (scroller_) scroller_->OnPointerUp(e);
        return;
    }
    const bool wasPressed = pressed_;
    pressed_ = false;
    Refresh();
    if (!interactable_) return;
    onUp.Emit();
    if (wasPressed && e.overTarget) onClick.Emit();
}

}  // namespace quillmere
