#include "fishing/FLineScript.h"

#include <algorithm>
#include <cmath>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {

float LerpClamped(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

Color CurrentLineColor() {
    const CatalogColor c = StaticCatalog::GetFLineColor(StaticInstance::CurrentUserFLineID);
    return Color{c.r, c.g, c.b, c.a};
}

}  // namespace

void FLineScript::Awake() {
    if (!lineRenderer) lineRenderer = node().Get<LineRenderer>();
}

// Shown: start from nothing and rebuild the rope over the next two frames.
void FLineScript::OnEnable() {
    if (!lineRenderer) lineRenderer = node().Get<LineRenderer>();
    ropeSegments.clear();
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        lineRenderer->points.clear();
    }
    CurRopeSegMinLen = TensionRopeSegMinLen;
    CurRopeSegMaxLen = TensionRopeSegMaxLen;
    ropeSegLen = 0.2f;
    startTimer_ = StartRoutine(TimerStart());
}

// Hidden: the line's routines end with it; showing it again starts afresh.
void FLineScript::OnDisable() {
    StopAllRoutines();
    startTimer_ = tensionTimer_ = {};
}

Routine FLineScript::TimerStart() {
    co_await NextFrame();
    if (!lineRenderer) lineRenderer = node().Get<LineRenderer>();
    if (!TRFStartPosition || !TRFFinishPosition || !lineRenderer) {
        Log::Line("FLineScript: rod tip, rig or line renderer not set; the line is not drawn");
        co_return;
    }
    // The rope hangs straight down from the rod tip.
    Vec2 pos = PinnedStart();
    ropeSegments.assign(static_cast<size_t>(std::max(segmentLength, 0)), RopeSegment{});
    for (auto& seg : ropeSegments) {
        seg = RopeSegment(pos);
        pos.y -= ropeSegLen;
    }
    co_await NextFrame();
    lineRenderer->SetEnabled(true);
    lineRenderer->color = CurrentLineColor();
}

Vec2 FLineScript::PinnedStart() const {
    const Vec2 tip = TRFStartPosition ? TRFStartPosition->WorldPosition() : Vec2{0, 0};
    return {tip.x + kTipOffsetX, tip.y + kTipOffsetY};
}

bool FLineScript::Drawn() const {
    return lineRenderer && lineRenderer->enabled() && TRFStartPosition && TRFFinishPosition && ropeSegments.size() >= 2;
}

void FLineScript::StopSlackening() {
    if (tensionTimer_) StopRoutine(tensionTimer_);
    tensionTimer_ = {};
}

void FLineScript::MakeLineTaut() {
    StopSlackening();
    CurRopeSegMinLen = TensionRopeSegMinLen;
    CurRopeSegMaxLen = TensionRopeSegMaxLen;
}

void FLineScript::SetLineTension(bool tension) {
    // Only the slackening is stopped: a rebuild still pending after the line was shown goes on,
    // or a line slackened in its first two frames would never be drawn.
    MakeLineTaut();
    if (tension) return;
    delta = 0;
    // A hidden line does not slacken; showing it starts it taut anyway.
    if (IsActiveAndEnabled()) tensionTimer_ = StartRoutine(TimertensionSet());
}

bool FLineScript::Slackening() const { return static_cast<bool>(tensionTimer_); }

Routine FLineScript::TimertensionSet() {
    // Step k of 250 moves the lengths in force the fraction k/250 of the way that is left, so
    // they are exactly the slack ones at the last step.
    int step = 0;
    while (true) {
        co_await Wait(kSlackenWait);
        if (delta >= 1) break;
        ++step;
        delta = std::min(1.f, static_cast<float>(step) * kSlackenStep);
        CurRopeSegMinLen = LerpClamped(CurRopeSegMinLen, DefRopeSegMinLen, delta);
        CurRopeSegMaxLen = LerpClamped(CurRopeSegMaxLen, DefRopeSegMaxLen, delta);
    }
    tensionTimer_ = {};
}

float FLineScript::GetCurrentRopesSegLen() const {
    if (!TRFStartPosition || !TRFFinishPosition) return CurRopeSegMinLen;
    const float d = Vec2::Distance(TRFStartPosition->WorldPosition(), TRFFinishPosition->WorldPosition());
    const float f = std::clamp((d - kNearDistance) / (kFarDistance - kNearDistance), 0.f, 1.f);
    return CurRopeSegMinLen + (CurRopeSegMaxLen - CurRopeSegMinLen) * f;
}

void FLineScript::FixedUpdate() {
    if (Drawn()) Simulate();
}

void FLineScript::Simulate() {
    if (!Drawn()) return;
    ropeSegLen = GetCurrentRopesSegLen();
    const float step = app() ? app()->time().fixedDeltaTime : 0.02f;
    const Vec2 pull{0, Gravity * step};
    for (size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& seg = ropeSegments[i];
        const Vec2 velocity = seg.posNow - seg.posOld;
        seg.posOld = seg.posNow;
        seg.posNow += velocity + pull;
    }
    for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void FLineScript::ApplyConstraint() {
    if (ropeSegments.size() < 2 || !TRFFinishPosition) return;
    ropeSegments[0].posNow = PinnedStart();
    const Vec2 rig = TRFFinishPosition->WorldPosition();
    const size_t last = ropeSegments.size() - 2;
    for (size_t i = 0; i <= last; ++i) {
        RopeSegment& first = ropeSegments[i];
        // The far end of the last pair is the rig itself, not the stored point.
        RopeSegment second = i == last ? RopeSegment(rig) : ropeSegments[i + 1];
        // Pulled together when longer than the rest length, pushed apart when shorter, by the
        // whole error: change = direction x |dist - rest|, which is (first - second) scaled by
        // (dist - rest) / dist either way. Two points on top of each other stay put.
        const Vec2 apart = first.posNow - second.posNow;
        const float dist = apart.Length();
        Vec2 change{0, 0};
        if (dist > 0.f && std::isfinite(dist)) change = apart * ((dist - ropeSegLen) / dist);
        if (i == 0) {
            second.posNow += change;
        } else {
            first.posNow -= change * 0.5f;
            second.posNow += change * 0.5f;
        }
        ropeSegments[i + 1] = second;
    }
}

void FLineScript::LateUpdate() {
    if (Drawn()) DrawRope();
}

void FLineScript::DrawRope() {
    if (!Drawn()) return;
    lineRenderer->width = lineWidth;
    auto& points = lineRenderer->points;
    points.clear();
    const size_t n = ropeSegments.size();
    points.reserve(n);
    for (size_t i = 0; i + 2 < n; ++i) points.push_back(ropeSegments[i].posNow);
    const Vec2 rig = TRFFinishPosition->WorldPosition();
    points.push_back(rig);
    points.push_back(rig);
}

}  // namespace quillmere
