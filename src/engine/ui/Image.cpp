/*
 * Draws a node as a tinted rectangle or a sprite; the fill is worked out here for plain rectangles
 * and passed on to the renderer for sprites.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

void Image::Draw(Renderer& r) {
    Rect box = CanvasRectOf(node());
    Color c = color.Mul(node().WorldTint());
    if (c.a == 0) return;
    if (sprite.empty()) {
        Rect shown = box;
        if (fill == FillMethod::Horizontal) shown.w *= Clamp01(fillAmount);
        if (fill == FillMethod::Vertical) {
            shown.h *= Clamp01(fillAmount);
            // Keeps the bottom edge fixed: a box at y 100, 200 high, filled to 0.25 is drawn 50
            // high from y 250.
            shown.y = box.y + box.h - shown.h;
        }
        if (shown.w > 0 && shown.h > 0) r.FillRect(shown, c, cornerRadius);
        return;
    }
    if (preserveAspect) {
        Vec2 native = r.SpriteNativeSize(sprite);
        if (native.x > 0 && native.y > 0) {
            // The tighter side sets the scale: a 50x50 picture in a 200x100 box gets 2, becoming
            // 100x100 with 50 free on either side.
            float s = std::min(box.w / native.x, box.h / native.y);
            Vec2 sz{native.x * s, native.y * s};
            box = {box.x + (box.w - sz.x) / 2, box.y + (box.h - sz.y) / 2, sz.x, sz.y};
        }
    }
    SpriteDraw d;
    d.dst = box;
    d.rotation = node().WorldRotation();
    d.pivot = node().pivot;
    d.tint = c;
    d.fill = fill;
    d.fillAmount = fillAmount;
    d.flipX = flipX;
    r.DrawSprite(sprite, d);
}

}  // namespace quillmere
