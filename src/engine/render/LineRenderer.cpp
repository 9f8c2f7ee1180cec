/*
 * Draws a polyline through the renderer: UI points go out unchanged, while world points and width
 * first pass through the scene's camera.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

void LineRenderer::Draw(Renderer& r) {
    if (points.size() < 2 || color.a == 0) return;
    Color c = color.Mul(node().WorldTint());
    if (node().space() == Space::UI) {
        r.DrawLine(points, width, c);
        return;
    }
    Scene* s = node().scene();
    if (!s) return;
    std::vector<Vec2> canvas;
    canvas.reserve(points.size());
    for (auto& p : points) canvas.push_back(s->camera().WorldToCanvas(p, {1920, 1080}));
    float px = width * s->camera().PixelsPerUnit(1080);
    // At least one canvas pixel, so a thin world line stays visible when zoomed out.
    r.DrawLine(canvas, std::max(1.f, px), c);
}

}  // namespace quillmere
