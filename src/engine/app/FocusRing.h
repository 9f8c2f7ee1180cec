#pragma once
// The focus frame around the focused button, drawn over everything while the keyboard or a
// gamepad is in use. Put it on a node of the topmost UI.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class FocusRing : public Behaviour {
public:
    Color RingColor{110, 235, 255, 255};  // unlike the gold marks of selected pages
    float Width = 5;
    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;
};

}  // namespace quillmere
