#pragma once
// Every particle effect of the game in one table: the splashes and ripples of the rig, the
// New Year gift's rings and salute, the start-up snowfall and the engine showcase's effects.
// A place that shows an effect names it here and keeps only where the emitter sits.
#include <string>

#include "engine/render/ParticleEmitter.h"

namespace quillmere {

enum class Effect {
    Splash,           // the rig lands on the water ("WaterSplesh")
    SplashAction,     // the hooked catch thrashes ("WaterSpleshAction")
    RingsCast,        // ripples where the rig lands
    RingsMove,        // ripples behind a moving rig
    RingsBite,        // ripples of a bite
    GiftRings,        // the New Year gift bobbing on the water ("PRTWaterRings")
    GiftSalute,       // the sparks when the gift is taken ("PRTSalute")
    Snowfall,         // the New Year snow over the start-up cover and the loading panel
    ShowcaseSparks,   // the showcase's button sparks
    ShowcaseRipples,  // the showcase's ripples
    Rain,             // rain over the fishing scene ("OBJRain")
    Snow,             // snow over the fishing scene ("OBJSnow")
    RandomRings,      // a ring now and then somewhere on calm water ("OBJRandomWaterRings")
    YellowLeaf1,      // the five falling effects, in the order of `FallingEffectsEnum`
    NeedleTree2,
    Dandelion3,
    RedLeaf4,
    GreenLeaf5,
    Mist,  // the locations' own effects objects ("OBJLocationVX")
    Butterflies,
    Fireflies,
    Aurora,
    AlienGlow,
    FightSplash,  // small splashes where a hooked catch fights
    FightRings,   // the rings around it
};

const ParticleSettings& EffectPreset(Effect effect);
// The effect of a location's effects object by its catalog name ("mist", "fireflies", ...);
// false for a name without one.
bool LocationEffect(const std::string& name, Effect& out);
// Sets the emitter up as the named effect (every setting, so nothing of an earlier one stays).
inline void ApplyEffect(ParticleEmitter& emitter, Effect effect) { emitter.Apply(EffectPreset(effect)); }

}  // namespace quillmere
