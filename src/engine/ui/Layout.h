#pragma once
// Small layout helpers for screens laid out on the 1920x1080 canvas.
#include "engine/scene/Node.h"

namespace quillmere::layout {

// Anchors in 0..1 of the parent's rectangle.
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0}, Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f},
    BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};

// Places the active children side by side from the left (or centred as a group), `spacing` apart.
void Row(Node& parent, float spacing, bool centred = false);
// Stacks the active children from the top, `spacing` apart.
void Column(Node& parent, float spacing, bool centred = false);
// Lays the children out in a grid of `columns` cells of `cell` size.
void Grid(Node& parent, int columns, Vec2 cell, Vec2 spacing);

}  // namespace quillmere::layout
