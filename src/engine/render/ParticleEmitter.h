#pragma once
// Simple particle effects in the node's space: bursts (splashes, sparkles), rings (ripples on
// the water), and falling flakes or leaves over the node's rectangle.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

// How an emitter looks and moves; an emitter is set up by assigning a whole set at once.
struct ParticleSettings {
    enum class Mode { Burst, Ring, Falling };
    Mode mode = Mode::Burst;
    std::string sprite;  // a picture per particle; empty draws round dots
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 12, endSize = 4;  // in the node's units (pixels for UI, units for world)
    float lifetime = 1.0f;
    float speed = 200;  // bursts: initial speed; falling: fall speed
    float gravity = 0;  // downwards on screen
    float rate = 0;     // falling: particles per second (0 = none)
    int burstCount = 20;
    float spin = 0;              // degrees per second (leaves)
    float rotationSpread = 360;  // a new particle turns by up to this many degrees (0: upright, rain)
    float rotation = 0;          // and by this much on top (the slant of rain)
    float sway = 0;              // sideways drift amplitude (falling)
    std::uint32_t seed = 1;      // particles look the same in every run with the same seed

    bool operator==(const ParticleSettings&) const = default;
};

class ParticleEmitter : public Behaviour, public ParticleSettings {
public:
    void Apply(const ParticleSettings& s) { static_cast<ParticleSettings&>(*this) = s; }
    void Emit(int count);  // a burst (or a ring) now, at the node's position
    void Clear() { particles_.clear(); }
    size_t Alive() const { return particles_.size(); }
    // Runs the effect ahead by `seconds` (rain already falling when the scene opens).
    void Prewarm(float seconds, float step = 1 / 30.f);

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;

protected:
    void Update() override;

private:
    struct P {
        Vec2 pos, vel;
        float age, life, rot, phase;
    };
    float Rand();
    void Step(float dt);
    std::vector<P> particles_;
    float spawnDebt_ = 0;
    std::uint32_t state_ = 0;
};

}  // namespace quillmere
