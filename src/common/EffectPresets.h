#pragma once
// Every particle effect of the game in one table: the splashes and ripples of the rig, the
// New Year gift's rings and salute, the start-up snowfall and the engine showcase's effects.
// A place that shows an effect names it here and keeps only where the emitter sits.
#include "engine/render/Particles.h"

namespace quillmere {

enum class Effect {
    Splash,          // the rig lands on the water ("WaterSplesh")
    SplashAction,    // the hooked catch thrashes ("WaterSpleshAction")
    RingsCast,       // ripples where the rig lands
    RingsMove,       // ripples behind a moving rig
    RingsBite,       // ripples of a bite
    GiftRings,       // the New Year gift bobbing on the water ("PRTWaterRings")
    GiftSalute,      // the sparks when the gift is taken ("PRTSalute")
    Snowfall,        // the New Year snow over the start-up cover and the loading panel
    ShowcaseSparks,  // the showcase's button sparks
    ShowcaseRipples, // the showcase's ripples
};

const ParticleSettings& EffectPreset(Effect effect);
// Sets the emitter up as the named effect (every setting, so nothing of an earlier one stays).
inline void ApplyEffect(ParticleEmitter& emitter, Effect effect) { emitter.Apply(EffectPreset(effect)); }

}  // namespace quillmere
