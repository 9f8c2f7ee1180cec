/*
 * Changes of the value go through SetIsOn, which updates the checkmark before onValueChanged
 * fires; setting the same value again refreshes but notifies nobody.
 */
#include "engine/ui/Toggle.h"

#include <cmath>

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

}  // namespace quillmere
