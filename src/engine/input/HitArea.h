#pragma once
// A world area that takes pointer presses the UI did not take; it carries a tag so one handler
// can tell areas apart (the casting zone, the water).
#include <string>

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class HitArea : public Behaviour {
public:
    explicit HitArea(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    Signal<const PointerEvent&> onDown;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onUp;

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { onDown.Emit(e); }
    void OnPointerDrag(const PointerEvent& e) override { onDrag.Emit(e); }
    void OnPointerUp(const PointerEvent& e) override { onUp.Emit(e); }
};

}  // namespace quillmere
