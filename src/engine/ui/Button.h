#pragma once
// A pressable control over its node's rectangle. It clicks when released over itself; down and
// up are separate signals for hold-to-repeat controls. Its look follows its state through the
// node's tint (pressed darker, disabled greyed), so a button is any picture or panel with a
// Button on it.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button : public Behaviour {
public:
    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }

    Color normalTint = Color::White();
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{140, 140, 140, 200};
    float dragCancel = 24;  // a press that moves further than this turns into a list drag

    // What a script's `press` does: down and up over the button.
    void SimulateClick();

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh();
    bool interactable_ = true;
    bool pressed_ = false;
    bool forwarding_ = false;
    Behaviour* scroller_ = nullptr;
};

}  // namespace quillmere
