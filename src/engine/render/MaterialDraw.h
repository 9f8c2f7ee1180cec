#pragma once
// Draws a picture with the look its material's shader answered: the main picture under the
// look's tint, each layer inside its part of the box (scrolled, tinted, covering or adding
// light), then the brightening as the same picture added once more.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace quillmere {

void DrawWithLook(Renderer& r, const std::string& sprite, const SpriteDraw& base, const MaterialLook& look);

}  // namespace quillmere
