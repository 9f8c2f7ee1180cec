/*
 * Runs the rig in the fishing scene: its flight, the float's bites and bobbing, the retrieve, the
 * fight and the pull-out. GamePlay is told when a phase ends, either by the end of an animator
 * state or by Movement reaching the shore. Update is the hub: while CastActive is set it flies the
 * rig and returns, otherwise it hands over to Movement when one of the three MoveTo flags is set.
 * The speeds, targets and fatigue come from the RigMotion rules, and this code adds the nodes,
 * pictures, rings and splashes around them. AuthorClips must supply state names that match those
 * Awake listens for.
 */
#include "fishing/FloatWobblerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "fishing/GamePlay.h"
#include "fishing/Parabola.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
// A missing node, or one without a sprite renderer, is passed over, so optional parts of the rig
// may be left unset.
void SetSprite(Node* n, const std::string& sprite) {
    if (!n) return;
    if (auto* s = n->Get<SpriteRenderer>()) s->sprite = sprite;
}
void Show(Node* n, bool on) {
    if (n) n->SetActive(on);
}
}  // namespace

bool FloatWobblerScript::ShowFishFatigueScale() const { return StaticInstance::ShowFishFatigueScale; }

void FloatWobblerScript::Awake() {
    if (!ANMFloatAnimator) ANMFloatAnimator = node().Get<Animator>();
    MinDistance = 300;
    MaxDistance = 1500;
    if (ANMFloatAnimator) {
        // The ends of the clips drive the game on: the landing, the jerk and the bites each report
        // to GamePlay through their handler. The bites are matched by the prefix ABite, so all
        // seven share BiteFinish and a new one needs only that prefix.
        Keep(ANMFloatAnimator->onStateEnd.Connect([this](const std::string& state) {
            if (state == "FloatingUp") EventFloatCastFinished();
            else if (state == "JerkAndBack") EventFloatJerkFinished();
            else if (state.rfind("ABite", 0) == 0) BiteFinish();
        }));
    }
}

// Refreshes the stored DeltaDistance from the rig's present height as well as returning it.
float FloatWobblerScript::GetDeltaDistance() {
    float y = node().position.y;
    DeltaDistance = FightWater::DepthFactor(y, MinDeltaY, MaxDeltaY);
    return DeltaDistance;
}

int FloatWobblerScript::GetDistance() {
    // The cast drops the fraction. A rig halfway between the lines gives 300 + 1200 * 0.5 = 900.
    return MinDistance + static_cast<int>((MaxDistance - MinDistance) * GetDeltaDistance());
}

// The flying picture and the float get the same scale, so the swap between them at the landing
// does not change the size. t is clamped, so the scale stays between a and b.
void FloatWobblerScript::SetScaleObject(float a, float b, float t) {
    CurrentScale = a + (b - a) * Clamp01(t);
    if (OBJCastSprite) OBJCastSprite->scale = {CurrentScale, CurrentScale};
    if (OBJFloatRenderer) OBJFloatRenderer->scale = {CurrentScale, CurrentScale};
}

void FloatWobblerScript::SetObject(FishingGameType GameType, Node* finishtransform, Node* pullouttransform,
                                   const std::string& cursprite, const std::string& glowsprite) {
    GameTypeEnum = GameType;
    FinishPosition = finishtransform;
    PullOutPosition = pullouttransform;
    SetSprite(OBJCastSprite, cursprite);
    // Every glow is hidden first, so one from an earlier item cannot stay lit. Only a float with a
    // glow sprite turns them on again.
    Show(OBJCastGlow, false);
    Show(OBJGlow, false);
    Show(OBJGlowReflection, false);
    if (GameType == FishingGameType::Float) {
        SetSprite(OBJFloatGameSprite, cursprite);
        SetSprite(OBJFloatGamReflection, cursprite);
        if (!glowsprite.empty()) {
            for (Node* g : {OBJCastGlow, OBJGlow, OBJGlowReflection}) {
                SetSprite(g, glowsprite);
                Show(g, true);
            }
        }
    }
}

// Clearing the three MoveTo flags and CastActive stops Update from moving the rig, so this ends
// whatever phase was running. The rings and the fish panel go off with it, because nothing later
// in the cycle would be sure to turn them off.
void FloatWobblerScript::SetDefaultPosition() {
    MoveToPullOut = MoveToWobblerPullUp = MoveToAction = false;
    PressReel = false;
    CastActive = false;
    if (ANMFloatAnimator) ANMFloatAnimator->Play("StopAnimation");
    PlayRings(WaterRingsBite, false);
    PlayRings(WaterRingsMove, false);
    if (WaterSpleshAction) WaterSpleshAction->Clear();
    if (StartPosition) node().position = StartPosition->WorldPosition();
    // At rest the rig hangs at the rod tip, out of the water: no float (and no glow) stays
    // standing there over the far shore.
    Show(OBJFloatGameSprite, false);
    Show(OBJFloatGamReflection, false);
    ActivePowerFish = false;
    Show(OBJFishPowerPanel, false);
}

// Sets up the flight that Update then carries out. FinishPosition has to be in place before the
// call, as the final scale and the flight height are both taken from it; without it the scale
// falls back to 0.6 and the height stays HeightCast.
void FloatWobblerScript::StartCast() {
    MaxScale = 1;
    MinScale = FinishPosition ? FinishPosition->scale.x : 0.6f;
    if (StartPosition) node().position = StartPosition->WorldPosition();
    Rotation = 0;
    // Drawn once a cast: the amount by which the spin grows on each frame of the flight.
    RotationValueRandom = Platform::GetRandom().RangeFloat(0.05f, 0.2f);
    // Every flight starts from the same turn; the spin then builds up during the flight.
    if (OBJCastSprite) OBJCastSprite->rotation = 140;
    AnimCastMove = 0;
    flightHeight_ = HeightCast;
    if (node().scene() && FinishPosition) {
        // The whole flight stays on screen, the spinning picture included.
        const Camera& cam = node().scene()->camera();
        float margin = 0.1f;
        // Half the longer side of the picture at its largest scale is kept free below the top
        // edge, as the position is the picture's centre.
        if (OBJCastSprite) margin += 0.5f * std::max(OBJCastSprite->size.x, OBJCastSprite->size.y) * MaxScale;
        flightHeight_ = FlightHeightUnder(node().position, FinishPosition->WorldPosition(), HeightCast,
                                          cam.position.y + cam.orthographicSize - margin);
    }
    Show(OBJCastSprite, true);
    Show(OBJFloatGameSprite, false);
    Show(OBJFloatGamReflection, false);
    SetScaleObject(MaxScale, MinScale, 0);
    CastActive = true;
}

// Returns the greatest height up to `height` whose arc stays under the ceiling, or 0 when even a
// straight path does not fit. A negative height also gives 0.
float FloatWobblerScript::FlightHeightUnder(Vec2 start, Vec2 finish, float height, float ceiling) {
    // Highest point of y(t) = a + (b - a) t + 4 h t (1 - t) over 0..1; it grows with h.
    auto peak = [&](float h) {
        // Setting the slope (b - a) + 4h(1 - 2t) to zero gives t = 0.5 + (b - a) / (8h). From 0 to
        // 2 with h = 1 the peak is at t = 0.75, where y = 1.5 + 0.75 = 2.25. With no arc the
        // higher end is the peak.
        float t =
            h > 0 ? std::clamp(0.5f + (finish.y - start.y) / (8 * h), 0.f, 1.f) : (finish.y > start.y ? 1.f : 0.f);
        return start.y + (finish.y - start.y) * t + 4 * h * t * (1 - t);
    };
    if (height <= 0 || peak(height) <= ceiling) return std::max(height, 0.f);
    if (peak(0) > ceiling) return 0;
    // Bisection: `lo` always fits and `hi` does not, so the result returned is on the fitting
    // side. Thirty halvings leave a gap of height / 2^30.
    float lo = 0, hi = height;
    for (int i = 0; i < 30; ++i) {
        const float mid = (lo + hi) / 2;
        (peak(mid) <= ceiling ? lo : hi) = mid;
    }
    return lo;
}

void FloatWobblerScript::Bite() {
    // The upper bound is exclusive, so the draw is always a valid index as long as the list has
    // entries.
    int i = Platform::GetRandom().RangeInt(0, static_cast<int>(BiteAnimationTriggers.size()));
    if (ANMFloatAnimator) ANMFloatAnimator->SetTrigger(BiteAnimationTriggers[i]);
    PlayRings(WaterRingsBite, true);
}

// Reached through the end of a bite's animator state, not called by Bite itself.
void FloatWobblerScript::BiteFinish() {
    PlayRings(WaterRingsBite, false);
    if (SCRGamePlay) SCRGamePlay->BiteFloatFinish();
}

// The moving rings take over from the bite rings here, and EventFloatJerkFinished turns them off
// when the clip ends.
void FloatWobblerScript::JerkAndBackFloat() {
    if (ANMFloatAnimator) ANMFloatAnimator->SetTrigger("JerkAndBack");
    PlayRings(WaterRingsMove, true);
    PlayRings(WaterRingsBite, false);
}

void FloatWobblerScript::EventFloatJerkFinished() {
    PlayRings(WaterRingsMove, false);
    if (SCRGamePlay) SCRGamePlay->JerkAndBackFinished();
}

void FloatWobblerScript::EventFloatCastFinished() {
    if (SCRGamePlay) SCRGamePlay->CastFinished();
}

// While the float is hidden the last value is kept, so the close-up view, which reads this every
// frame, stays where it was instead of following a hidden node. GetRotationFloat does the same.
float FloatWobblerScript::GetPositionFloat() {
    if (OBJFloatGameSprite && OBJFloatGameSprite->activeInHierarchy()) PosFloat = OBJFloatGameSprite->position.y;
    return PosFloat;
}

float FloatWobblerScript::GetRotationFloat() {
    if (OBJFloatGameSprite && OBJFloatGameSprite->activeInHierarchy()) RotFloat = OBJFloatGameSprite->rotation;
    return RotFloat;
}

Vec2 FloatWobblerScript::PullOutPoint() const {
    // Without a pull-out node the rig's present target is returned, so the target does not change.
    return PullOutPosition ? PullOutPosition->WorldPosition() : CurrentTargetPosition;
}

// Only prepares the retrieve; the rig starts moving when MoveToTargetPullUp(true) sets the speeds.
void FloatWobblerScript::StartPullUp() { StartRetrieve(PullOutPoint()); }

void FloatWobblerScript::StopMovePullUp() {
    StopRetrieve();
    PlayRings(WaterRingsMove, false);
}

void FloatWobblerScript::MoveToTargetPullUp(bool press) {
    // A press outside a retrieve is dropped, as it would otherwise overwrite the speeds of a fight
    // or a pull-out.
    if (!MoveToWobblerPullUp) return;
    Retrieve(press);
    PlayRings(WaterRingsMove, press);
}

void FloatWobblerScript::StartPullOutRod() {
    StartPullOut(PullOutPoint());
    if (GameTypeEnum == FishingGameType::Float && ANMFloatAnimator) ANMFloatAnimator->SetTrigger("StartPullOut");
    // The target and speeds are set at once, but MoveToPullOut waits 0.1 seconds in the routine,
    // so the float begins to tip over before the rig moves.
    StartRoutine(PullOutMoveTimer());
}

Routine FloatWobblerScript::PullOutMoveTimer() {
    co_await Wait(0.1f);
    MoveToPullOut = true;
    PlayRings(WaterRingsMove, true);
}

void FloatWobblerScript::JerkLucky(int indexanim, bool energyactive, CatchTypeEnums typecatch, float fishpower) {
    // Ends a wobbler's retrieve first: its flag and speeds must be gone before HookCatch starts
    // the fight.
    StopMovePullUp();
    if (GameTypeEnum == FishingGameType::Float) {
        Show(OBJFloatGameSprite, false);
        Show(OBJFloatGamReflection, false);
        Show(OBJGlow, false);
        Show(OBJGlowReflection, false);
        PlayRings(WaterRingsBite, false);
    }
    PlayRings(WaterRingsMove, true);
    // An index outside the list is brought to its nearest end rather than read out of range.
    int i = std::clamp(indexanim, 0, static_cast<int>(ActionAnims.size()) - 1);
    if (ANMFloatAnimator) ANMFloatAnimator->Play(ActionAnims[i]);
    if (SLDActionProgress) SLDActionProgress->SetValue(0, false);
    // The distance at the hook-up is the whole length of the progress bar. Hooked 8 units out and
    // now 2 away, the catch shows 1 - 2 / 8 = 0.75.
    if (PullOutPosition) StartDistanceToTarget = Vec2::Distance(node().position, PullOutPosition->WorldPosition());
    HookCatch(node().position, energyactive, typecatch, fishpower);
    if (typecatch == CatchTypeEnums::Fish) {
        Show(OBJFishPowerPanel, ShowFishFatigueScale());
        // Must follow HookCatch, which sets DeltaFishPower to 1, so that the bar starts full.
        SetFishPower();
        if (WaterSpleshAction) WaterSpleshAction->Emit(WaterSpleshAction->burstCount);
    }
    if (SCRCameraShake) SCRCameraShake();
}

void FloatWobblerScript::SetFishPower() {
    if (IMGFishPowerBar) IMGFishPowerBar->fillAmount = DeltaFishPower;
}

void FloatWobblerScript::MoveToTargetAction(bool press) { ReelCatch(press, PullOutPoint()); }

// Sends out one ring at once and remembers the switch; Update repeats the rings from the two flags
// until they are turned off.
void FloatWobblerScript::PlayRings(ParticleEmitter* e, bool on) {
    if (e == WaterRingsMove) ringsMove_ = on;
    if (e == WaterRingsBite) ringsBite_ = on;
    if (on && e) e->Emit(1);
}

void FloatWobblerScript::Update() {
    float dt = app()->time().deltaTime;
    ringClock_ += dt;
    // One shared clock paces the rings and the splashes, every 0.45 seconds or the first frame
    // after it.
    if (ringClock_ >= 0.45f) {
        ringClock_ = 0;
        if (ringsMove_ && WaterRingsMove) WaterRingsMove->Emit(1);
        if (ringsBite_ && WaterRingsBite) WaterRingsBite->Emit(1);
        // A hooked fish thrashes at the surface; the harder it pulls the more it splashes.
        if (MoveToAction && ActivePowerFish && WaterSpleshAction)
            WaterSpleshAction->Emit(4 + static_cast<int>(10 * DeltaFishPower));
        // Rings spread from wherever the hooked catch is pulled.
        if (MoveToAction && !ringsMove_ && WaterRingsMove) WaterRingsMove->Emit(1);
    }
    Bob(dt);
    if (CastActive) {
        AnimCastMove = std::fmod(AnimCastMove + dt, 5.f);
        Vec2 start = StartPosition ? StartPosition->WorldPosition() : Vec2{};
        Vec2 finish = FinishPosition ? FinishPosition->WorldPosition() : Vec2{};
        auto progress = [&] {
            float span = finish.x - start.x;
            // With start and finish at the same x there is no way to measure progress, so the
            // flight counts as complete and takes its final scale.
            return span != 0 ? Clamp01((node().position.x - start.x) / span) : 1.f;
        };
        // The flight ends within 0.1 units of the finish, and the rig is then set exactly on it.
        if (Vec2::Distance(node().position, finish) > 0.1f) {
            node().position = Parabola::SetParabola(start, finish, flightHeight_, AnimCastMove * SpeedMoveCast);
            SetScaleObject(MaxScale, MinScale, progress());
            // Rotation is the turn added per frame and itself grows each frame, so the spin speeds
            // up: with a growth of 0.1, the hundredth frame adds 10. Past 360 it starts again from
            // 0.
            if (Rotation < 360) Rotation += RotationValueRandom;
            else Rotation = 0;
            if (OBJCastSprite) OBJCastSprite->rotation += Rotation;
            // A flying rig never reaches Movement in the same frame.
            return;
        }
        // Cleared before the landing is reported, so the landing runs once and GamePlay finds the
        // flight over.
        CastActive = false;
        node().position = finish;
        SetScaleObject(MaxScale, MinScale, progress());
        Show(OBJCastSprite, false);
        // From here the scale follows the depth on the water, as it does in Movement, and no
        // longer the progress of the flight.
        SetScaleObject(MaxScale, MinScale, GetDeltaDistance());
        if (WaterSplesh) WaterSplesh->Emit(WaterSplesh->burstCount);
        if (WaterRingsCast) WaterRingsCast->Emit(2);
        if (SCRSoundFX) SCRSoundFX(ACWaterSplash);
        // A wobbler has no clip for landing, so the cast is finished at once. A float first stands
        // up, and the end of FloatingUp reports the cast through EventFloatCastFinished.
        if (GameTypeEnum == FishingGameType::Wobbler) {
            if (SCRGamePlay) SCRGamePlay->CastFinished();
        } else {
            Show(OBJFloatGameSprite, true);
            Show(OBJFloatGamReflection, true);
            if (ANMFloatAnimator) ANMFloatAnimator->Play("FloatingUp");
        }
        return;
    }
    if (MoveToAction || MoveToPullOut || MoveToWobblerPullUp) Movement(dt);
}

// A float waiting on the water rides the drift: a gentle rise and fall and a slight sway of the
// whole float with its reflection. The bite clips move the picture inside it, so they keep their
// shapes; in flight, in the fight and on the way out the float holds still.
void FloatWobblerScript::Bob(float dt) {
    if (!OBJFloatRenderer) return;
    const bool waiting = GameTypeEnum == FishingGameType::Float && !CastActive && !MoveToAction && !MoveToPullOut &&
                         !MoveToWobblerPullUp && OBJFloatGameSprite && OBJFloatGameSprite->activeSelf();
    // Resetting the clock makes each new wait ease in from rest, and zeroing the node removes any
    // leftover sway before the rig moves.
    if (!waiting) {
        bobTime_ = 0;
        OBJFloatRenderer->position = {0, 0};
        OBJFloatRenderer->rotation = 0;
        return;
    }
    bobTime_ += dt;
    // Eased in over the first second so the landing does not jump.
    const float ease = std::min(1.f, bobTime_);
    // The sway, rise and tilt run at different rates, so the motion does not look like one
    // repeated swing. Half a second in, all three are at half strength.
    OBJFloatRenderer->position = {0.025f * std::sin(bobTime_ * 0.9f) * ease, 0.035f * std::sin(bobTime_ * 2.1f) * ease};
    // The tilt starts at a phase of 0.7, which alone would jump to about 1.9 degrees; the ease
    // starts it at 0.
    OBJFloatRenderer->rotation = 3.f * std::sin(bobTime_ * 1.3f + 0.7f) * ease;
}

void FloatWobblerScript::LateUpdate() {
    // After the clips have placed the float: pulled under, it dims and its reflection goes, so a
    // dipped float never shows as a second float standing on the water.
    if (!OBJFloatGameSprite || !OBJFloatGameSprite->activeSelf()) return;
    const float y = OBJFloatGameSprite->position.y;
    auto alpha = [](float a) { return static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255)); };
    // Floats and reflections fade at different depths. A nibble at -0.22 leaves the float at about
    // 0.85 and the reflection at about 0.27; from -0.3 down the reflection is gone, and from -0.9
    // down the float stays at 0.4.
    OBJFloatGameSprite->tint.a = alpha(std::max(0.4f, 1 + y / 1.5f));
    if (OBJFloatGamReflection) OBJFloatGamReflection->tint.a = alpha(1 + y / 0.3f);
}

// Moves the rig one frame and, on arrival, closes the phase that was running. Without a pull-out
// node the distance is 0, so the phase closes at once.
void FloatWobblerScript::Movement(float dt) {
    Vec2 pullOut = PullOutPosition ? PullOutPosition->WorldPosition() : node().position;
    if (Vec2::Distance(node().position, pullOut) > ArrivalDistance) {
        Vec2 pos = node().position;
        // MoveRig works on a copy of the position and takes the depth before the move; the scale
        // below reads it again after the rig has been placed.
        const bool arrived = MoveRig(pos, pullOut, GetDeltaDistance(), dt);
        node().position = pos;
        if (MoveToAction && ActivePowerFish && PressReel) SetFishPower();
        SetScaleObject(MaxScale, MinScale, GetDeltaDistance());
        if (MoveToAction && SLDActionProgress && StartDistanceToTarget > 0)
            SLDActionProgress->SetValue(Clamp01(1 - Vec2::Distance(node().position, pullOut) / StartDistanceToTarget),
                                        false);
        if (!arrived) return;
    }
    // In each branch the flags are cleared before GamePlay is called, so the arrival is reported
    // once and a new phase begun by that call is not wiped out. A landed catch stays at the
    // pull-out point, while the other two return the rig to the rod tip.
    if (MoveToPullOut) {
        PlayRings(WaterRingsMove, false);
        SetDefaultPosition();
        if (SCRGamePlay) SCRGamePlay->PullOutRodComplete();
    } else if (MoveToAction) {
        MoveToAction = false;
        ActivePowerFish = false;
        if (SCRGamePlay) SCRGamePlay->CatchSuccessfully();
    } else if (MoveToWobblerPullUp) {
        SetDefaultPosition();
        if (SCRGamePlay) SCRGamePlay->PullUpWoblerComplete();
    }
}

// Builds the clips first and then the animator states and triggers that name them. Without an
// Animation on the rig it adds neither.
void FloatWobblerScript::AuthorClips(Node& rig, Animator& animator) {
    auto* anim = rig.Get<Animation>();
    if (!anim) return;
    const std::string f = "FloatRenderer/FloatGameSprite";
    const std::string r = "FloatRenderer/FloatGamReflection";
    // The reflection mirrors the float in the surface: height negated, hanging upside down.
    auto both = [&](Clip& c, AnimProperty p, std::vector<Keyframe> keys) {
        c.Add(f, p, keys);
        // A float at -0.9 is mirrored at 0.9, and a tilt of 20 becomes 160. The keys are a copy,
        // so changing them after the float's track was added does not touch the caller's list.
        for (auto& k : keys) k.value = p == AnimProperty::Rotation ? 180 - k.value : -k.value;
        c.Add(r, p, keys);
    };
    {
        Clip c{"StopAnimation", 0.05f, {}};
        both(c, AnimProperty::PositionY, {{0, 0}, {0.05f, 0}});
        both(c, AnimProperty::Rotation, {{0, 0}, {0.05f, 0}});
        anim->AddClip(c);
    }
    {
        // The float lands on its side and stands up.
        Clip c{"FloatingUp", 0.9f, {}};
        both(c, AnimProperty::PositionY, {{0, -0.35f}, {0.5f, 0.06f}, {0.9f, 0}});
        both(c, AnimProperty::Rotation, {{0, 80}, {0.6f, -6}, {0.9f, 0}});
        anim->AddClip(c);
    }
    {
        Clip c{"JerkAndBack", 0.8f, {}};
        both(c, AnimProperty::PositionY, {{0, 0}, {0.12f, 0.45f}, {0.45f, -0.1f}, {0.8f, 0}});
        both(c, AnimProperty::Rotation, {{0, 0}, {0.12f, -28}, {0.5f, 8}, {0.8f, 0}});
        anim->AddClip(c);
    }
    {
        Clip c{"StartPullOut", 0.4f, {}};
        both(c, AnimProperty::Rotation, {{0, 0}, {0.4f, 70}});
        both(c, AnimProperty::PositionY, {{0, 0}, {0.4f, 0}});
        anim->AddClip(c);
    }
    // Seven bites: nibbles first, then a dive under the surface (below -0.5) that a strike
    // must catch, then the float comes back up.
    struct BiteShape {
        float nibbles, dipStart, dipLength, depth, tilt;
    };
    const BiteShape shapes[7] = {{2, 1.2f, 0.9f, -0.9f, 0},   {1, 0.6f, 0.7f, -0.8f, 12},   {3, 1.6f, 1.0f, -1.0f, -8},
                                 {0, 0.3f, 0.8f, -0.85f, 20}, {2, 1.0f, 0.6f, -0.75f, -15}, {4, 2.0f, 0.8f, -0.95f, 5},
                                 {1, 0.8f, 1.2f, -0.7f, 30}};
    for (int i = 0; i < 7; ++i) {
        const auto& s = shapes[i];
        std::vector<Keyframe> y{{0, 0}}, rot{{0, 0}};
        float t = 0;
        for (int n = 0; n < static_cast<int>(s.nibbles); ++n) {
            // Each nibble takes two steps, down and up. With 2 nibbles and a dip at 1.2 the step
            // is 0.3: down at 0.3 and 0.9, up at 0.6 and 1.2. With no nibbles the loop is skipped,
            // and so is the division by zero.
            float step = s.dipStart / (s.nibbles * 2);
            y.push_back({t + step, -0.22f});
            rot.push_back({t + step, s.tilt * 0.3f});
            y.push_back({t + 2 * step, 0});
            rot.push_back({t + 2 * step, 0});
            t += 2 * step;
        }
        // Needed when there were no nibbles, as t is then still 0; otherwise it only removes
        // rounding.
        t = s.dipStart;
        // The first shape reaches -0.9 at 1.32, holds it until 2.1 and is back up at 2.4.
        y.push_back({t + 0.12f, s.depth});
        rot.push_back({t + 0.12f, s.tilt});
        y.push_back({t + s.dipLength, s.depth});
        rot.push_back({t + s.dipLength, s.tilt});
        y.push_back({t + s.dipLength + 0.3f, 0});
        rot.push_back({t + s.dipLength + 0.3f, 0});
        // A last height key half a second after the float is up keeps it at rest before the track
        // ends.
        y.push_back({t + s.dipLength + 0.8f, 0});
        Clip c{"ABite" + std::to_string(i + 1), 0, {}};
        both(c, AnimProperty::PositionY, y);
        both(c, AnimProperty::Rotation, rot);
        anim->AddClip(c);
    }
    for (int i = 1; i <= 3; ++i) {
        Clip c{"Action" + std::to_string(i), 0.6f + 0.2f * i, {}};
        // The tilt and the length grow with the number: Action2 leans to 12 at 0.3 seconds and is
        // level again at 1.0.
        c.Add("FloatRenderer", AnimProperty::Rotation, {{0, 0}, {0.3f, 6.f * i}, {0.6f + 0.2f * i, 0}});
        anim->AddClip(c);
    }
    animator.AddState("StopAnimation", "StopAnimation");
    // The state names are the strings Awake compares when a state ends, so renaming one here
    // without changing it there would leave GamePlay waiting. The landing, the jerk and the bites
    // go on to StopAnimation; StartPullOut names no next state, and SetDefaultPosition plays
    // StopAnimation after it.
    animator.AddState("FloatingUp", "FloatingUp", false, "StopAnimation");
    animator.AddState("JerkAndBack", "JerkAndBack", false, "StopAnimation");
    animator.AddState("StartPullOut", "StartPullOut");
    for (int i = 1; i <= 7; ++i) {
        std::string n = "ABite" + std::to_string(i);
        animator.AddState(n, n, false, "StopAnimation");
        animator.AddTrigger(n, n);
    }
    for (int i = 1; i <= 3; ++i) {
        std::string n = "Action" + std::to_string(i);
        animator.AddState(n, n, true);
    }
    animator.AddTrigger("JerkAndBack", "JerkAndBack");
    animator.AddTrigger("StartPullOut", "StartPullOut");
}

}  // namespace quillmere
