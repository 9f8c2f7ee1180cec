/*
 * Draws the fill first and the border over it, both multiplied by the node's world tint, skipping
 * whichever is fully clear.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

void Panel::Draw(Renderer& r) {
    Rect box = CanvasRectOf(node());
    Color tint = node().WorldTint();
    if (fillColor.a) r.FillRect(box, fillColor.Mul(tint), radius);
    if (borderWidth > 0 && borderColor.a) r.StrokeRect(box, borderColor.Mul(tint), borderWidth, radius);
}

}  // namespace quillmere
