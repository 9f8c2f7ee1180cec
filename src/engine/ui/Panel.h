#pragma once
// A rounded panel with an optional border: window frames, slots, bars.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Panel : public Behaviour {
public:
    Panel() = default;
    explicit Panel(Color fill, float radius = 18, Color border = Color::Clear(), float borderWidth = 0)
        : fillColor(fill), borderColor(border), radius(radius), borderWidth(borderWidth) {}
    Color fillColor{30, 45, 60, 235};
    Color borderColor = Color::Clear();
    float radius = 18;
    float borderWidth = 0;
    bool raycastTarget = true;  // a panel takes the presses that land on it

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;
    bool WantsPointer() const override { return raycastTarget; }
};

}  // namespace quillmere
