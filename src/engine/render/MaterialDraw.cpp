/*
 * Turns one sprite and its look into a series of sprite draws, each a changed copy of `base`, so
 * its rotation, flip and fill carry over to layers and brightening.
 */
#include "engine/render/MaterialDraw.h"

#include <algorithm>

namespace quillmere {

namespace {

std::uint8_t Alpha(float a, std::uint8_t of) { return static_cast<std::uint8_t>(std::clamp(a, 0.f, 1.f) * of); }

}  // namespace

void DrawWithLook(Renderer& r, const std::string& sprite, const SpriteDraw& base, const MaterialLook& look) {
    SpriteDraw main = base;
    main.tint = base.tint.Mul(look.tint);
    r.DrawSprite(sprite, main);
    for (const MaterialLayer& layer : look.layers) {
        if (layer.texture.empty() || layer.alpha <= 0) continue;
        SpriteDraw d = base;
        // Area x 0.5, w 0.5 in a box at x 100, 200 wide, lands at x 200, 100 wide.
        d.dst = {base.dst.x + layer.area.x * base.dst.w, base.dst.y + layer.area.y * base.dst.h,
                 layer.area.w * base.dst.w, layer.area.h * base.dst.h};
        d.uvOffset = layer.scroll;
        d.tint = layer.tint.WithAlpha(Alpha(layer.alpha * layer.tint.a / 255.f, base.tint.a));
        d.additive = layer.additive;
        r.DrawSprite(layer.texture, d);
    }
    if (look.brighten > 0) {
        SpriteDraw d = base;
        // White rather than the look's tint, so a darkened picture still brightens in its own
        // colours.
        d.tint = Color::White().WithAlpha(Alpha(look.brighten, base.tint.a));
        d.additive = true;
        r.DrawSprite(sprite, d);
    }
}

}  // namespace quillmere
