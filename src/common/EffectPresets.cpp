/*
 * Holds the settings of the particle effects and finds them by Effect. Small builders fill a
 * ParticleSettings: Burst, WaterRings and Falling set the common fields, and others such as
 * GiftSalute, Rain or Leaf call one of them and then change what differs. Table runs the builders
 * once and keeps the results, and EffectPreset hands out references into it. LocationEffect turns
 * a location's effect name into an Effect, which EffectPreset can then look up.
 */
#include "common/EffectPresets.h"

#include <array>

namespace quillmere {

namespace {

using Mode = ParticleSettings::Mode;

// Leaves sprite, spin and endColor at the defaults of ParticleSettings; a caller that needs others
// sets them on the result, as GiftSalute does.
ParticleSettings Burst(float startSize, float endSize, float speed, float gravity, float lifetime, int count,
                       Color start) {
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
    // The same colour with alpha 0, so the tint does not shift while the ring fades.
    s.endColor = c.WithAlpha(0);
    return s;
}

// Sizes and speeds here are on a much larger scale than those of the lake effects: a start size of
// 16 against 0.1 in WaterRings. Numbers cannot be copied from one group to the other without
// rescaling.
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
    // The alpha goes from 210 to 60, not to 0, so a flake is still faintly there at its end.
    s.startColor = Color{255, 255, 255, 210};
    s.endColor = Color{255, 255, 255, 60};
    s.seed = 2027;
    return s;
}

// Sets no mode, sizes or count, so these come from the defaults of ParticleSettings, and a change
// to those defaults changes this preset too.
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

// Over the fishing scene, in world units: falling through the whole view.
ParticleSettings Falling(const char* sprite, float rate, float speed, float size, Color c, std::uint32_t seed) {
    ParticleSettings s;
    s.mode = Mode::Falling;
    s.sprite = sprite;
    s.rate = rate;
    s.speed = speed;
    // Start and end are equal, so a particle keeps its size and colour unless the caller changes
    // the end values afterwards, as Motes does with both.
    s.startSize = size;
    s.endSize = size;
    s.startColor = c;
    s.endColor = c;
    s.seed = seed;
    return s;
}

ParticleSettings Rain() {
    ParticleSettings s = Falling("ui/rain_drop", 90, 14, 0.42f, Color{225, 240, 255, 170}, 31);
    // Falling does not set the rotation fields, so the slant has to be given here.
    s.rotationSpread = 0;
    s.rotation = 8;  // a light slant
    return s;
}

ParticleSettings Snow() {
    ParticleSettings s = Falling("ui/ng_snowflake", 26, 1.1f, 0.16f, Color{255, 255, 255, 230}, 37);
    s.sway = 0.7f;
    s.spin = 40;
    return s;
}

ParticleSettings RandomRings() {
    // What stays of WaterRings is the ring mode and the colours fading to alpha 0. Sizes and
    // lifetime are set anew below, which has to happen after this call.
    ParticleSettings s = WaterRings(1.0f, Color{225, 240, 250, 150});
    s.speed = 0.55f;
    s.burstCount = 26;
    s.lifetime = 1.8f;
    s.startSize = 0.09f;
    s.endSize = 0.05f;
    return s;
}

ParticleSettings Leaf(const char* sprite, float rate, float speed, float size, float sway, float spin,
                      std::uint32_t seed) {
    ParticleSettings s = Falling(sprite, rate, speed, size, Color::White(), seed);
    s.sway = sway;
    s.spin = spin;
    // Falling has made both colours white; the end drops to 200 of 255, so a leaf is still about
    // 78 percent opaque when it ends.
    s.endColor = Color{255, 255, 255, 200};
    return s;
}

// Glowing motes of the locations' effects objects.
ParticleSettings Motes(float rate, float speed, float size, float sway, Color start, Color end, std::uint32_t seed) {
    ParticleSettings s = Falling("", rate, speed, size, start, seed);
    s.endColor = end;
    // A mote shrinks to 0.6 of its size: one of 1.4 ends at 0.84.
    s.endSize = size * 0.6f;
    s.sway = sway;
    return s;
}

// Built like RandomRings but quicker: speed 0.9 against 0.55, and a lifetime of 0.9 against 1.8.
ParticleSettings FightRings() {
    ParticleSettings s = WaterRings(0.8f, Color{235, 245, 255, 190});
    s.speed = 0.9f;
    s.burstCount = 22;
    s.lifetime = 0.9f;
    s.startSize = 0.08f;
    s.endSize = 0.04f;
    return s;
}

// In the order of `Effect`.
constexpr size_t kEffects = 28;
// The static table is built on the first call and lives until the program ends, so references to
// its rows stay valid. Rows are found by position alone: an entry put in the wrong place gives the
// effects after it their neighbour's settings.
const std::array<ParticleSettings, kEffects>& Table() {
    static const std::array<ParticleSettings, kEffects> table{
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
        Rain(),
        Snow(),
        RandomRings(),
        Leaf("ui/leaf_yellow", 0.9f, 0.9f, 0.34f, 1.2f, 70, 41),
        Leaf("ui/leaf_needle", 1.6f, 1.4f, 0.26f, 0.5f, 140, 43),
        Leaf("ui/leaf_dandelion", 0.8f, 0.45f, 0.3f, 1.5f, 25, 47),
        Leaf("ui/leaf_red", 0.8f, 0.95f, 0.36f, 1.3f, 80, 53),
        Leaf("ui/leaf_green", 0.9f, 0.85f, 0.3f, 1.1f, 90, 59),
        Motes(1.5f, 0.12f, 1.4f, 0.3f, Color{240, 245, 250, 40}, Color{240, 245, 250, 0}, 61),
        Motes(0.7f, 0.5f, 0.12f, 1.8f, Color{255, 214, 120, 230}, Color{255, 160, 200, 180}, 67),
        Motes(1.6f, 0.2f, 0.09f, 0.9f, Color{230, 255, 140, 240}, Color{200, 255, 120, 0}, 71),
        Motes(0.6f, 0.05f, 2.2f, 0.2f, Color{120, 255, 190, 30}, Color{140, 120, 255, 0}, 73),
        Motes(1.4f, 0.25f, 0.14f, 1.0f, Color{200, 120, 255, 220}, Color{120, 255, 230, 0}, 79),
        Burst(0.1f, 0.03f, 2.4f, 7, 0.6f, 12, Color{230, 245, 255, 220}),
        FightRings(),
    };
    return table;
}

}  // namespace

bool LocationEffect(const std::string& name, Effect& out) {
    static const std::pair<const char*, Effect> named[] = {
        {"mist", Effect::Mist},     {"butterflies", Effect::Butterflies}, {"fireflies", Effect::Fireflies},
        {"aurora", Effect::Aurora}, {"alien_glow", Effect::AlienGlow},
    };
    // Names are compared by content and exactly: "mist" gives Effect::Mist, "Mist" gives false.
    // Without a match out keeps its old value, so the caller must check the result before using
    // it.
    for (const auto& [n, e] : named)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

const ParticleSettings& EffectPreset(Effect effect) {
    const auto& table = Table();
    const auto i = static_cast<size_t>(effect);
    // A value past the table, or a negative one turned into a huge index, gets the first row
    // instead of a read outside the array.
    return i < table.size() ? table[i] : table[0];
}

}  // namespace quillmere
