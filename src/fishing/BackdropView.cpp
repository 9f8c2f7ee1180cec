/*
 * Sets up the living backdrop of the lake: nature sound, rain, snow, falling leaves, rings on the
 * water and the weather corner of the HUD. The nodes are gathered in a FoneNodes, which goes to
 * FoneScript through Bind once it is filled. The script's material is then shared with the rig's
 * sprites, which is why the script has to exist first. It all hangs on the LocationFone node:
 * without it the function returns early and builds nothing.
 */
#include "fishing/BackdropView.h"

#include "common/EffectPresets.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/FoneScript.h"
#include "fishing/GameWeatherPanel.h"
#include "fishing/WorldView.h"

namespace quillmere {

namespace {

// A ring now and then somewhere on the water, smaller towards the far shore.
class RandomWaterRings : public Behaviour {
public:
    ParticleEmitter* emitter = nullptr;
    float waitLeft = 0.3f;
    Random dice{2024};  // its own: the catches' random source stays untouched

protected:
    void Update() override {
        if (!emitter || !app()) return;
        waitLeft -= app()->time().deltaTime;
        if (waitLeft > 0) return;
        auto& rnd = dice;
        waitLeft = 0.35f + rnd.RangeInt(0, 100) / 100.f * 0.9f;
        // Draws of 750 and 200 put the ring at x = 0, y = -1.9; the ranges reach from -7.5 to
        // about 7.5 across and from -3.9 to about 0.1 down.
        emitter->node().position = {-7.5f + rnd.RangeInt(0, 1500) / 100.f, -3.9f + rnd.RangeInt(0, 400) / 100.f};
        emitter->Emit(emitter->burstCount);
    }
};

// Over the whole view, falling from just above its top.
ParticleEmitter& Sky(Node& world, const std::string& name, Effect effect, int order, float prewarm) {
    Node& n = world.CreateChild(name);
    n.position = {0, -5.2f};
    n.pivot = {0.5f, 0};
    n.size = {17.5f, 10.6f};
    n.sortingOrder = order;
    auto& e = n.AddBehaviour<ParticleEmitter>();
    ApplyEffect(e, effect);
    // Comes after ApplyEffect, so the emitter is warmed up with the chosen effect's settings and
    // the sky doesn't start out empty.
    e.Prewarm(prewarm);
    return e;
}

// A sprite keeps a pointer to `m`, not a copy, so the material must outlive the sprites, and a
// change to it reaches them together. Nodes without a sprite are passed through to their children;
// nodes added after this call aren't covered.
void ShareObjectsMaterial(Node& n, const Material& m) {
    if (auto* s = n.Get<SpriteRenderer>()) s->sharedMaterial = &m;
    for (auto& c : n.children()) ShareObjectsMaterial(*c, m);
}

void BuildWeatherCorner(Node& hud, BackdropView& v) {
    Node& corner = hud.CreateChild("GameWeatherPanel");
    corner.Place({0, 0}, {0, 0}, {170, 40}, {380, 110});
    ui::Box(corner, "Back", {0, 0}, {380, 110}, Color{16, 28, 42, 170}, 22).raycastTarget = false;
    auto& panel = corner.AddBehaviour<GameWeatherPanel>();
    panel.OBJWeatherImage = &ui::Picture(corner, "OBJWeatherImage", {10, 10}, {90, 90}, "");
    panel.OBJWeatherValue =
        &ui::Label(corner, "OBJWeatherValue", {110, 8}, {260, 52}, "", ui::size::Heading, ui::color::Ink);
    panel.TXTNameLocation =
        &ui::Label(corner, "TXTNameLocation", {110, 62}, {264, 40}, "", ui::size::Small, ui::color::Muted);
    v.weather = &panel;
}

}  // namespace

BackdropView BuildBackdropView(Node& world, const WorldView& lake, Node& hud) {
    BackdropView v;
    Node* picture = world.FindChild("LocationFone");
    if (!picture) return v;
    FoneNodes f;
    f.OBJLocationFone = picture->Get<SpriteRenderer>();
    f.ASNatureSound = &picture->AddBehaviour<AudioSource>();
    f.OBJEffectsParent = &world;
    if (lake.rod)
        if (Node* rodSprite = lake.rod->FindChild("RodSprite"))
            f.RodMaterial = &rodSprite->Get<SpriteRenderer>()->material;
    f.OBJRain = &Sky(world, "OBJRain", Effect::Rain, 30, 1.0f).node();
    f.OBJSnow = &Sky(world, "OBJSnow", Effect::Snow, 29, 10.f).node();
    // Index i pairs the effect, its node name and its slot in OBJFallingEffects, so the two arrays
    // must keep the same order.
    static constexpr std::array<Effect, 5> leaves{Effect::YellowLeaf1, Effect::NeedleTree2, Effect::Dandelion3,
                                                  Effect::RedLeaf4, Effect::GreenLeaf5};
    static constexpr std::array<const char*, 5> leafNames{"YellowLeaf1", "NeedleTree2", "Dandelion3", "RedLeaf4",
                                                          "GreenLeaf5"};
    for (size_t i = 0; i < leaves.size(); ++i)
        f.OBJFallingEffects[i] = &Sky(world, leafNames[i], leaves[i], 28, 14.f).node();
    Node& rings = world.CreateChild("OBJRandomWaterRings");
    rings.sortingOrder = -40;
    // The emitter sits on its own child because RandomWaterRings moves the emitter's node for each
    // ring.
    Node& ringEmitter = rings.CreateChild("Ring");
    ringEmitter.sortingOrder = -40;
    auto& ringEffect = ringEmitter.AddBehaviour<ParticleEmitter>();
    ApplyEffect(ringEffect, Effect::RandomRings);
    rings.AddBehaviour<RandomWaterRings>().emitter = &ringEffect;
    f.OBJRandomWaterRings = &rings;
    auto& fone = picture->AddBehaviour<FoneScript>();
    fone.Bind(f);
    if (lake.rig) ShareObjectsMaterial(lake.rig->node(), fone.GameObjectsMaterial);
    v.fone = &fone;
    BuildWeatherCorner(hud, v);
    return v;
}

}  // namespace quillmere
