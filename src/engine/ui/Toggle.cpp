/*
 * Holds the values of the toggle and the slider and keeps their nodes in step. Both setters store
 * and redraw before they emit, and emit only for a real change, so a listener that sets the same
 * value again causes no loop.
 */
#include "engine/ui/Toggle.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace quillmere {

void Toggle::SetIsOn(bool on, bool notify) {
    bool changed = on != on_;
    on_ = on;
    Refresh();
    if (changed && notify) onValueChanged.Emit(on_);
}

void Toggle::OnPointerUp(const PointerEvent& e) {
    if (interactable && e.overTarget) SetIsOn(!on_);
}

void Toggle::Refresh() {
    if (checkmark) checkmark->SetActive(on_);
}

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    Refresh();
    if (changed && notify) onValueChanged.Emit(value_);
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!interactable) return;
    Rect r = App::CanvasRectOf(node());
    float t = r.w > 0 ? Clamp01((e.canvas.x - r.x) / r.w) : 0;
    // With range 0 to 10, a pointer 30 into a width of 120 gives 2.5, or 3 with wholeNumbers.
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Refresh() {
    float t = normalized();
    if (fill) fill->size.x = node().size.x * t;
    if (handle) handle->position.x = node().size.x * t;
}

}  // namespace quillmere
