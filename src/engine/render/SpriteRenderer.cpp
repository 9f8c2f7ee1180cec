/*
 * Draws a node's picture with its active material. Update advances the scroll offset; Draw builds
 * one SpriteDraw from the node's canvas box, rotation and tint, then either hands it on with the
 * shader's look or draws it with an optional overlay.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/MaterialDraw.h"
#include "engine/scene/AppServices.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

void SpriteRenderer::Update() {
    const Material& m = ActiveMaterial();
    float sx = m.GetFloat("_ScrollX"), sy = m.GetFloat("_ScrollY");
    if (sx != 0 || sy != 0) {
        float dt = services()->time().deltaTime;
        // Wrapped so the offset stays within one texture: 0.9 plus 0.3 becomes 0.2.
        scroll_.x = std::fmod(scroll_.x + sx * dt, 1.f);
        scroll_.y = std::fmod(scroll_.y + sy * dt, 1.f);
    }
}

void SpriteRenderer::Draw(Renderer& r) {
    Rect box = CanvasRectOf(node());
    const Material& material = ActiveMaterial();
    Color c = color.Mul(node().WorldTint());
    float bright = material.GetFloat("_Brightness", 1);
    if (bright != 1) {
        auto f = [bright](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * bright, 0.f, 255.f)); };
        c = {f(c.r), f(c.g), f(c.b), c.a};
    }
    if (c.a == 0 || sprite.empty()) return;
    SpriteDraw d;
    d.dst = box;
    d.rotation = -node().WorldRotation();  // world rotation is counter-clockwise
    // The draw's pivot counts down from the top, so a node pivot y of 0.25 becomes 0.75.
    d.pivot = {node().pivot.x, 1 - node().pivot.y};
    d.tint = c;
    d.flipX = flipX;
    d.uvOffset = scroll_;
    // With a shader the overlay parameters below are not read; brightness and scroll still apply.
    if (material.shader) return DrawWithLook(r, sprite, d, material.Look());
    r.DrawSprite(sprite, d);
    std::string overlay = material.GetTexture("_OverlayTex");
    float oa = material.GetFloat("_OverlayAlpha");
    if (!overlay.empty() && oa > 0) {
        SpriteDraw o = d;
        // The overlay keeps still while the main picture scrolls.
        o.uvOffset = {0, 0};
        o.tint = Color::White().WithAlpha(static_cast<std::uint8_t>(std::clamp(oa, 0.f, 1.f) * c.a));
        r.DrawSprite(overlay, o);
    }
}

}  // namespace quillmere
