#pragma once
// An orthographic camera: `orthographicSize` is half the visible height in world units; the
// visible width follows the canvas aspect. World y points up.
#include "engine/core/Math.h"

namespace quillmere {

struct Camera {
    Vec2 position{0, 0};
    float orthographicSize = 5;
    Color background{20, 40, 60, 255};

    // Logical canvas pixels per world unit for a canvas of this height.
    float PixelsPerUnit(float canvasHeight) const { return canvasHeight / (2 * orthographicSize); }
    Vec2 WorldToCanvas(Vec2 world, Vec2 canvas) const {
        float ppu = PixelsPerUnit(canvas.y);
        return {canvas.x / 2 + (world.x - position.x) * ppu, canvas.y / 2 - (world.y - position.y) * ppu};
    }
    Vec2 CanvasToWorld(Vec2 p, Vec2 canvas) const {
        float ppu = PixelsPerUnit(canvas.y);
        return {position.x + (p.x - canvas.x / 2) / ppu, position.y - (p.y - canvas.y / 2) / ppu};
    }
};

}  // namespace quillmere
