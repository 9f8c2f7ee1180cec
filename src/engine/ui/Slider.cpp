/*
 * Keeps a value within its range and sizes the fill and handle nodes to match.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // The nodes are updated before the signal, so handlers see the new state.
    Refresh();
    if (changed && notify) onValueChanged.Emit(value_);
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!interactable) return;
    Rect r = CanvasRectOf(node());
    // With r.x 100 and width 200, a pointer at 150 gives 0.25, or 2.5 on a 0 to 10 range.
    float t = r.w > 0 ? Clamp01((e.canvas.x - r.x) / r.w) : 0;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Refresh() {
    float t = normalized();
    if (fill) fill->size.x = node().size.x * t;
    if (handle) handle->position.x = node().size.x * t;
}

}  // namespace quillmere
