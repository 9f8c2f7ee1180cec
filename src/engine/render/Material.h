#pragma once
// A material: named float and texture parameters that the sprite drawing turns into layered 2D
// effects. Understood names:
//   "_Color"-less tint comes from the renderer's colour; floats:
//   "_OverlayAlpha"  opacity of the "_OverlayTex" layer drawn over the main picture
//   "_ScrollX", "_ScrollY"  scrolling speed of the main picture in fractions per second
//   "_Brightness"    multiplies the colour (0..1)
#include <map>
#include <string>

namespace quillmere {

struct Material {
    std::map<std::string, float> floats;
    std::map<std::string, std::string> textures;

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
};

}  // namespace quillmere
