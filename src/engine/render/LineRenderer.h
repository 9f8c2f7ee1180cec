#pragma once
// A polyline with a width and colour: points in world units (world nodes) or canvas pixels (UI
// nodes), relative to nothing: they are absolute in their space.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class LineRenderer : public Behaviour {
public:
    std::vector<Vec2> points;
    float width = 0.05f;  // world units for world nodes, pixels for UI nodes
    Color color = Color::White();

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;
};

}  // namespace quillmere
