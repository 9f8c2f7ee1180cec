// The named effects: setting an emitter up as an effect leaves nothing of what it showed before,
// so an emitter reused for another effect looks exactly like a fresh one.
#include <gtest/gtest.h>

#include "common/EffectPresets.h"
#include "engine/scene/Node.h"

using namespace quillmere;

namespace {

constexpr Effect kAll[] = {Effect::Splash,         Effect::SplashAction,   Effect::RingsCast,  Effect::RingsMove,
                           Effect::RingsBite,      Effect::GiftRings,      Effect::GiftSalute, Effect::Snowfall,
                           Effect::ShowcaseSparks, Effect::ShowcaseRipples};

TEST(EffectPresets, AnEffectReplacesEverySettingOfTheLastOne) {
    // The salute and the snowfall between them set every kind of setting (picture, spin, sway,
    // rate, gravity, seed, colours).
    for (Effect before : {Effect::GiftSalute, Effect::Snowfall}) {
        for (Effect effect : kAll) {
            Node node("Emitter");
            auto& reused = node.AddBehaviour<ParticleEmitter>();
            ApplyEffect(reused, before);
            ApplyEffect(reused, effect);
            auto& fresh = node.AddBehaviour<ParticleEmitter>();
            ApplyEffect(fresh, effect);
            EXPECT_TRUE(static_cast<const ParticleSettings&>(reused) == static_cast<const ParticleSettings&>(fresh))
                << "effect " << static_cast<int>(effect) << " after " << static_cast<int>(before);
        }
    }
}

}  // namespace
