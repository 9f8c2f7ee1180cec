/*
 * Places the gift on the canvas and carries out its pickup. StartGiftMove takes the camera and
 * resets the clocks; each Update then ages the gift, moves it through Follow and counts towards
 * the next burst of rings. GetGiftButton raises GiftAdding, which ends the rings, then adds and
 * saves the prize and leaves the node to a routine that destroys it after DestroyAfter seconds.
 */
#include "fishing/GameGiftScript.h"

#include <cmath>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "fishing/MainGameUI.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr Vec2 kCanvas{1920, 1080};
}  // namespace

void GameGiftScript::StartGiftMove(Camera* camera) {
    if (PRTSalute) PRTSalute->Clear();
    if (!SCRGameUI && node().scene()) SCRGameUI = node().scene()->ui().GetInChildren<MainGameUI>();
    if (!MyCanvas) MyCanvas = &node();
    camera_ = camera;
    GiftAdding = false;
    age_ = 0;
    ringClock_ = RingEvery;  // the first ring at once: the gift has just come up
    Follow();
}

Vec2 GameGiftScript::CurrentWaterPoint() const {
    // With the default 26 s period the sine peaks at an age of 6.5 s, putting the gift 0.5 units
    // right of WaterPoint. A period of zero or less turns the motion off instead of dividing by
    // it.
    const float sway = DriftPeriod > 0 ? std::sin(age_ * kTwoPi / DriftPeriod) : 0.f;
    const float bob = BobPeriod > 0 ? std::sin(age_ * kTwoPi / BobPeriod) : 0.f;
    return {WaterPoint.x + DriftAmplitude * sway, WaterPoint.y + BobAmplitude * bob};
}

void GameGiftScript::Follow() {
    if (!MyCanvas) return;
    if (camera_) MyCanvas->position = camera_->WorldToCanvas(CurrentWaterPoint(), kCanvas);
    if (OBJGiftRenderer)
        OBJGiftRenderer->rotation = BobPeriod > 0 ? RockDegrees * std::sin(age_ * kTwoPi / (BobPeriod * 1.7f)) : 0.f;
}

void GameGiftScript::Update() {
    if (!app()) return;
    const float dt = app()->time().deltaTime;
    age_ += dt;
    Follow();
    // Follow has already run, so a taken gift still drifts with the lake until it is destroyed.
    if (GiftAdding || !PRTWaterRings) return;
    ringClock_ += dt;
    if (ringClock_ >= RingEvery) {
        ringClock_ = 0;
        PRTWaterRings->Emit(RingDots);
    }
}

void GameGiftScript::GetGiftButton() {
    // The node outlives the tap by DestroyAfter seconds; without this latch a second tap would add
    // another prize.
    if (GiftAdding) return;
    GiftAdding = true;
    Log::Line("Get gift");
    if (OBJGiftRenderer) OBJGiftRenderer->SetActive(false);
    if (PRTWaterRings) PRTWaterRings->Clear();
    if (PRTSalute) PRTSalute->Emit(PRTSalute->burstCount);
    NGEventControl::AddNGPrize();
    // Nothing saves on the way home from the lake: the prize is written now, so leaving at once
    // (or the game being closed) cannot lose it.
    StaticInstance::SaveProfile();
    if (SCRGameUI) SCRGameUI->ShowPrizePanel();
    StartRoutine(TimerDestroy());
}

Routine GameGiftScript::TimerDestroy() {
    co_await Wait(DestroyAfter);
    node().Destroy();
}

}  // namespace quillmere
