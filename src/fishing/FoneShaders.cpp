#include "fishing/FoneShaders.h"

#include <algorithm>

namespace quillmere {

namespace {

constexpr Color kNightTint{78, 88, 128, 255};       // a moonlit blue the day picture sinks into
constexpr Color kOvercastTint{168, 176, 188, 255};  // a grey rainy day
constexpr Color kNightObjects{96, 106, 146, 255};   // the rig, the rod and the gifts at night

float Param(const Material& m, const char* name) { return std::clamp(m.GetFloat(name), 0.f, 1.f); }

}  // namespace

void BackgroundShader(const Material& m, MaterialLook& look) {
    const float night = Param(m, "_NightValue");
    const float flash = Param(m, "_LightningValue");
    const float overcast = Param(m, "_Overcast");
    const float cloud = std::max(Param(m, "_ValueCloudy"), overcast * 0.9f);
    const Color day = Color::Lerp(Color::White(), kOvercastTint, overcast);
    look.tint = Color::Lerp(day, kNightTint, night);
    const std::string nightPicture = m.GetTexture("_NightEffect");
    // The night picture is a see-through layer (a dark sky, stars, the moon) over the darkened day.
    if (!nightPicture.empty() && night > 0)
        look.layers.push_back({nightPicture, {0, 0, 1, 1}, {0, 0}, Color::White(), night});
    // The water's glints dim at night but never go out (the moon).
    const Color waterTint = Color::Lerp(Color::White(), Color{150, 170, 220, 255}, night);
    look.layers.push_back(
        {"locations/water_layer", kWaterArea, {m.GetFloat("_ValueMoveWater"), 0}, waterTint, 0.75f - 0.35f * night});
    if (cloud > 0) {
        const Color cloudTint = Color::Lerp(Color::Lerp(Color::White(), Color{170, 176, 188, 255}, overcast),
                                            Color{70, 80, 112, 255}, night);
        look.layers.push_back({"locations/clouds_far", kSkyArea, {m.GetFloat("_MoveCloud1"), 0}, cloudTint, cloud});
        look.layers.push_back({"locations/clouds_near", kSkyArea, {m.GetFloat("_MoveCloud2"), 0}, cloudTint, cloud});
    }
    look.brighten = flash * 0.6f;
}

void GameObjectsShader(const Material& m, MaterialLook& look) {
    look.tint = Color::Lerp(Color::White(), kNightObjects, Param(m, "_NightValue"));
    look.brighten = Param(m, "_LightningValue") * 0.45f;
}

}  // namespace quillmere
