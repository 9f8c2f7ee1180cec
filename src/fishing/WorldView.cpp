/*
 * Builds the lake's node tree in one pass and wires its behaviours to each other, then hands their
 * pointers to the fishing logic through `n` and to the caller through the returned view. The rod
 * tip node is the shared point: RodTipFollow moves it with the bending rod, the rig starts from it
 * and the line is drawn from it to the rig. So the tip has to exist before the rig and the line
 * are built.
 */
#include "fishing/WorldView.h"

#include <cmath>

#include "catalog/StaticCatalog.h"
#include "common/EffectPresets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/input/HitArea.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "fishing/DragCastingZone.h"
#include "fishing/FLineScript.h"
#include "fishing/FightRules.h"
#include "fishing/RodScript.h"

namespace quillmere {

namespace {

// Half the width of a 16:9 view that is 9.2 units high, about 8.18. The backdrop and the water are
// 0.4 wider than the full width, so they reach 0.2 past each side.
constexpr float kViewHalfWidth = 4.6f * 16.f / 9.f;

// Keeps the rod tip at the top end of the rod picture while the rod bends and turns.
class RodTipFollow : public Behaviour {
public:
    Node* rodSprite = nullptr;
    Node* rodButt = nullptr;
    Node* tip = nullptr;

protected:
    void Update() override {
        // While the rod is hidden the tip keeps its last place.
        if (!rodSprite || !rodButt || !tip || !rodButt->activeInHierarchy()) return;
        float a = rodSprite->WorldRotation() * 3.14159265f / 180.f;
        // The offset runs along the picture's own up direction, just short of its full length. At
        // rest, with 35 degrees and a height of 7.2, it is about (-4.09, 5.84), which from the
        // butt at (7.3, -4.9) gives (3.21, 0.94), close to where the tip node is first placed. The
        // butt and the tip must share a parent, because local positions are added here.
        tip->position = rodButt->position + Vec2{-std::sin(a), std::cos(a)} * (rodSprite->size.y * 0.99f);
    }
};

Node& WorldSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size, int order) {
    Node& n = parent.CreateChild(name);
    n.position = at;
    n.size = size;
    n.pivot = {0.5f, 0.5f};
    n.sortingOrder = order;
    n.AddBehaviour<SpriteRenderer>(sprite);
    return n;
}

ParticleEmitter& Emitter(Node& parent, const std::string& name, Effect effect, int order = 0) {
    Node& n = parent.CreateChild(name);
    n.sortingOrder = order;
    auto& e = n.AddBehaviour<ParticleEmitter>();
    ApplyEffect(e, effect);
    return e;
}

// The rig: the flying cast picture, the float with its glow and reflection, the splashes and the
// three kinds of ripples.
FloatWobblerScript& BuildRig(Node& world, Node& tip, FloatWobblerNodes& r) {
    Node& rig = world.CreateChild("FloatWobbler");
    rig.sortingOrder = 10;
    rig.position = tip.position;
    auto& rigAnim = rig.AddBehaviour<Animation>();
    auto& rigAnimator = rig.AddBehaviour<Animator>();
    rigAnimator.animation = &rigAnim;
    auto& floatWobbler = rig.AddBehaviour<FloatWobblerScript>();
    r.ANMFloatAnimator = &rigAnimator;
    Node& castSprite = WorldSprite(rig, "CastSprite", "", {0, 0}, {0.3f, 0.6f}, 12);
    Node& castGlow = WorldSprite(castSprite, "CastGlow", "", {0, 0}, {0.7f, 1.1f}, 11);
    Node& floatGroup = rig.CreateChild("FloatRenderer");
    Node& floatSprite = WorldSprite(floatGroup, "FloatGameSprite", "", {0, 0.25f}, {0.4f, 0.8f}, 12);
    floatSprite.pivot = {0.5f, 0.1f};
    Node& glow = WorldSprite(floatSprite, "Glow", "", {0, 0.3f}, {0.7f, 0.9f}, 11);
    Node& reflection = WorldSprite(floatGroup, "FloatGamReflection", "", {0, 0}, {0.4f, 0.8f}, 9);
    reflection.pivot = {0.5f, 0.1f};
    // Half a turn about the pivot near the lower end makes the picture hang down where the float
    // stands up. The glow's reflection is a child, so it turns along.
    reflection.rotation = 180;
    reflection.Get<SpriteRenderer>()->color = Color{255, 255, 255, 70};
    Node& glowReflection = WorldSprite(reflection, "GlowReflection", "", {0, 0.3f}, {0.7f, 0.9f}, 8);
    glowReflection.Get<SpriteRenderer>()->color = Color{255, 255, 255, 60};
    FloatWobblerScript::AuthorClips(rig, rigAnimator);
    r.WaterSplesh = &Emitter(rig, "WaterSplesh", Effect::Splash, 13);
    r.WaterSpleshAction = &Emitter(rig, "WaterSpleshAction", Effect::SplashAction);
    r.WaterRingsCast = &Emitter(rig, "WaterRingsCast", Effect::RingsCast, 8);
    r.WaterRingsMove = &Emitter(rig, "WaterRingsMove", Effect::RingsMove, 8);
    r.WaterRingsBite = &Emitter(rig, "WaterRingsBite", Effect::RingsBite, 8);
    r.StartPosition = &tip;
    r.OBJCastSprite = &castSprite;
    r.OBJCastGlow = &castGlow;
    r.OBJFloatRenderer = &floatGroup;
    r.OBJFloatGameSprite = &floatSprite;
    r.OBJFloatGamReflection = &reflection;
    r.OBJGlow = &glow;
    r.OBJGlowReflection = &glowReflection;
    // The glows are children of these pictures and are hidden with them, while the group node
    // itself stays active.
    castSprite.SetActive(false);
    floatSprite.SetActive(false);
    reflection.SetActive(false);
    return floatWobbler;
}

}  // namespace

WorldView BuildWorldView(Node& world, const std::string& location, FishingNodes& n) {
    WorldView v;
    WorldSprite(world, "LocationFone", StaticCatalog::GetLocationSprite(location), {0, 0},
                {2 * kViewHalfWidth + 0.4f, 9.4f}, -100);
    // The water has no picture of its own, only a hit area from y -4.7 to 0.9 that takes the
    // presses.
    Node& water = world.CreateChild("Water");
    water.pivot = {0.5f, 0.5f};
    water.position = {0, -1.9f};
    water.size = {2 * kViewHalfWidth + 0.4f, 5.6f};
    water.sortingOrder = -50;
    auto& waterArea = water.AddBehaviour<HitArea>("RayCast");

    Node& zone = WorldSprite(world, "CastingZone", "ui/casting_zone", {FightWater::MaxDeltaX, FightWater::MinDeltaY},
                             {1.5f, 1.5f}, 5);
    auto& drag = zone.AddBehaviour<DragCastingZone>();
    // The drag listens to the whole water area, so a press need not land on the marker itself.
    drag.Listen(waterArea);

    Node& pullOut = world.CreateChild("PullOutZone");
    pullOut.position = FightWater::PullOutPoint;
    Node& tip = world.CreateChild("RodTip");
    tip.position = {3.25f, 0.95f};

    Node& rod = world.CreateChild("Rod");
    rod.position = {7.3f, -4.9f};
    // The pivot at the bottom centre, here and on the picture, makes the rod turn about its butt,
    // which RodTipFollow counts on.
    rod.pivot = {0.5f, 0};
    rod.sortingOrder = 20;
    Node& rodSprite = WorldSprite(rod, "RodSprite", "", {0, 0}, {0.32f, 7.2f}, 20);
    rodSprite.pivot = {0.5f, 0};
    rodSprite.rotation = 35;
    auto& rodScript = rod.AddBehaviour<RodScript>();
    RodScript::AuthorClips(rod);
    // Nothing in this function adds an Animator to the rod, so this lookup relies on the RodScript
    // calls above and must stay after them.
    rodScript.ANMRodAnimator = rod.Get<Animator>();
    rodScript.MATRodMaterial = rodSprite.Get<SpriteRenderer>();

    // The line is shown and hidden with the rod; it takes its colour when shown.
    Node& lineNode = rod.CreateChild("FLine");
    // Draws the line over the float and its splash (12 and 13) but under the rod (20).
    lineNode.sortingOrder = 15;
    lineNode.AddBehaviour<LineRenderer>().width = 0.022f;

    FloatWobblerScript& rig = BuildRig(world, tip, n.rig);

    auto& tipFollow = rod.AddBehaviour<RodTipFollow>();
    tipFollow.tip = &tip;
    tipFollow.rodSprite = &rodSprite;
    tipFollow.rodButt = &rod;
    auto& line = lineNode.AddBehaviour<FLineScript>();
    line.TRFStartPosition = &tip;
    line.TRFFinishPosition = &rig.node();

    // The captured reference leads to the behaviour on the line node, not to a local of this
    // function, so both callbacks work for as long as that node lives.
    n.play.SCRFline = [&line](bool tension) { line.SetLineTension(tension); };
    n.play.MakeLineTaut = [&line] { line.MakeLineTaut(); };
    n.play.OBJCastingZone = &zone;
    n.play.TRFCastingZone = &drag;
    n.play.OBJPullOutZone = &pullOut;
    n.play.SCRFloatWobbler = &rig;
    n.logic.OBJRod = &rod;
    v.zone = &zone;
    v.drag = &drag;
    v.rod = &rod;
    v.line = &line;
    v.rig = &rig;
    return v;
}

}  // namespace quillmere
