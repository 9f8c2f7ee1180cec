#pragma once
// A material: named float and texture parameters that the sprite drawing turns into layered 2D
// effects. Understood names:
//   "_Color"-less tint comes from the renderer's colour; floats:
//   "_OverlayAlpha"  opacity of the "_OverlayTex" layer drawn over the main picture
//   "_ScrollX", "_ScrollY"  scrolling speed of the main picture in fractions per second
//   "_Brightness"    multiplies the colour (0..1)
// A material may also carry a `shader`: a function that reads the material's own named
// parameters and answers a `MaterialLook` (a tint on the picture, extra layers over it, a brief
// brightening). The game writes the shaders; the engine only draws the look they answer.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace quillmere {

// One picture drawn over the sprite, inside a part of its box.
struct MaterialLayer {
    std::string texture;
    Rect area{0, 0, 1, 1};  // the part of the sprite's box, in fractions (y down)
    Vec2 scroll{0, 0};      // the texture wraps by this fraction (scrolling layers)
    Color tint = Color::White();
    float alpha = 1;        // 0..1, times the sprite's own opacity
    bool additive = false;  // adds light instead of covering
};

struct MaterialLook {
    Color tint = Color::White();        // multiplies the main picture (a darkening tint)
    std::vector<MaterialLayer> layers;  // drawn in order over the main picture
    float brighten = 0;                 // 0..1: the main picture added once more as light
};

struct Material;
using MaterialShader = std::function<void(const Material&, MaterialLook&)>;

struct Material {
    std::map<std::string, float> floats;
    std::map<std::string, std::string> textures;
    MaterialShader shader;

    float GetFloat(const std::string& name, float fallback = 0) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    std::string GetTexture(const std::string& name) const {
        auto it = textures.find(name);
        return it == textures.end() ? std::string() : it->second;
    }
    void SetTexture(const std::string& name, std::string asset) { textures[name] = std::move(asset); }
    // What the shader makes of the parameters now (a plain look without one).
    MaterialLook Look() const {
        MaterialLook look;
        if (shader) shader(*this, look);
        return look;
    }
};

}  // namespace quillmere
