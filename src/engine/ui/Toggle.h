#pragma once
// An on/off control: a click flips it; `checkmark` is shown while on.
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;

class Toggle : public Behaviour {
public:
    Signal<bool> onValueChanged;
    Node* checkmark = nullptr;
    bool interactable = true;

    bool isOn() const { return on_; }
    // Sets the value; notifies only when asked (screens fill toggles without side effects).
    void SetIsOn(bool on, bool notify = true);

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    bool on_ = false;
};

}  // namespace quillmere
