#pragma once
// A value between min and max set by dragging along the node's width; `fill` shows it.
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;

class Slider : public Behaviour {
public:
    Signal<float> onValueChanged;
    Node* fill = nullptr;    // its width follows the value
    Node* handle = nullptr;  // its x follows the value
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

    bool WantsPointer() const override { return interactable; }
    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e); }
    void OnPointerDrag(const PointerEvent& e) override { SetFromPointer(e); }

protected:
    void OnEnable() override { Refresh(); }

private:
    void SetFromPointer(const PointerEvent& e);
    void Refresh();
    float value_ = 0;
};

}  // namespace quillmere
