#include "common/EffectPresets.h"

#include <array>

namespace quillmere {

namespace {

using Mode = ParticleSettings::Mode;

ParticleSettings Burst(float startSize, float endSize, float speed, float gravity, float lifetime, int count, Color start) {
    ParticleSettings s;
    s.mode = Mode::Burst;
    s.startSize = startSize;
    s.endSize = endSize;
    s.speed = speed;
    s.gravity = gravity;
    s.lifetime = lifetime;
    s.burstCount = count;
    s.startColor = start;
    return s;
}

// Ripples on the lake: each ring grows from a dot to `size` and fades out.
ParticleSettings WaterRings(float size, Color c) {
    ParticleSettings s;
    s.mode = Mode::Ring;
    s.startSize = 0.1f;
    s.endSize = size;
    s.lifetime = 1.4f;
    s.startColor = c;
    s.endColor = c.WithAlpha(0);
    return s;
}

ParticleSettings GiftRings() {
    ParticleSettings s;
    s.mode = Mode::Ring;
    s.speed = 62;
    s.lifetime = 1.7f;
    s.startSize = 16;
    s.endSize = 10;
    s.startColor = Color{235, 248, 255, 200};
    s.endColor = Color{235, 248, 255, 0};
    return s;
}

ParticleSettings GiftSalute() {
    ParticleSettings s = Burst(52, 20, 460, 520, 1.4f, 46, Color{255, 236, 150, 255});
    s.sprite = "ui/ng_spark";
    s.spin = 180;
    s.endColor = Color{255, 120, 90, 0};
    return s;
}

ParticleSettings Snowfall() {
    ParticleSettings s;
    s.mode = Mode::Falling;
    s.sprite = "ui/ng_snowflake";
    s.rate = 4;
    s.speed = 70;
    s.sway = 40;
    s.spin = 25;
    s.startSize = 26;
    s.endSize = 18;
    s.startColor = Color{255, 255, 255, 210};
    s.endColor = Color{255, 255, 255, 60};
    s.seed = 2027;
    return s;
}

ParticleSettings ShowcaseSparks() {
    ParticleSettings s;
    s.startColor = Color{255, 209, 102, 255};
    s.endColor = Color{255, 120, 60, 0};
    s.speed = 420;
    s.gravity = 600;
    s.lifetime = 0.8f;
    return s;
}

ParticleSettings ShowcaseRipples() {
    ParticleSettings s;
    s.mode = Mode::Ring;
    s.startColor = Color{180, 235, 250, 200};
    s.endColor = Color{180, 235, 250, 0};
    s.speed = 90;
    s.lifetime = 1.4f;
    s.burstCount = 36;
    return s;
}

// In the order of `Effect`.
const std::array<ParticleSettings, 10>& Table() {
    static const std::array<ParticleSettings, 10> table{
        Burst(0.09f, 0.03f, 2.2f, 6, 0.6f, 18, Color{230, 245, 255, 230}),
        Burst(0.12f, 0.04f, 3, 7, 0.8f, 30, Color{230, 245, 255, 240}),
        WaterRings(1.4f, Color{235, 245, 255, 200}),
        WaterRings(0.9f, Color{235, 245, 255, 170}),
        WaterRings(1.1f, Color{255, 250, 220, 220}),
        GiftRings(),
        GiftSalute(),
        Snowfall(),
        ShowcaseSparks(),
        ShowcaseRipples(),
    };
    return table;
}

}  // namespace

const ParticleSettings& EffectPreset(Effect effect) {
    const auto& table = Table();
    const auto i = static_cast<size_t>(effect);
    return i < table.size() ? table[i] : table[0];
}

}  // namespace quillmere
