#pragma once
// The fishing line from the rod tip to the rig, drawn as a rope: a chain of points moved by
// Verlet integration under gravity and held together by distance constraints, run in the fixed
// step. The rest length between points depends on how far the rig is from the rod tip and on
// whether the line is taut or slack; after a cast or a missed strike it slackens over about
// five seconds. The line takes the colour of the line item chosen when it is shown.
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class LineRenderer;

// One point of the rope; a new point has both positions equal (it does not move).
struct RopeSegment {
    Vec2 posNow;
    Vec2 posOld;
    RopeSegment() = default;
    explicit RopeSegment(Vec2 pos) : posNow(pos), posOld(pos) {}
};

class FLineScript : public Behaviour {
public:
    Node* TRFStartPosition = nullptr;      // the rod tip
    Node* TRFFinishPosition = nullptr;     // the rig
    LineRenderer* lineRenderer = nullptr;  // draws the points; the one on this node when not set

    std::vector<RopeSegment> ropeSegments;
    float ropeSegLen = 0.2f;  // rest length in force between neighbours, set each physics step
    float DefRopeSegMinLen = 0.13f, DefRopeSegMaxLen = 0.33f;           // slack, near and far rig
    float TensionRopeSegMinLen = 0.01f, TensionRopeSegMaxLen = 0.026f;  // taut, near and far rig
    float CurRopeSegMinLen = 0.0325f, CurRopeSegMaxLen = 0.0825f;       // in force
    float Gravity = -1;      // vertical pull per physics step, times the step time
    int segmentLength = 35;  // number of points
    float lineWidth = 0.022f;
    float delta = 0;  // progress of the slackening, 0..1

    static constexpr int kConstraintPasses = 50;
    static constexpr float kTipOffsetX = -0.06f, kTipOffsetY = 0.05f;  // where point 0 is pinned
    static constexpr float kNearDistance = 6.2f, kFarDistance = 12.2f;
    static constexpr float kSlackenWait = 0.02f, kSlackenStep = 0.004f;

    // true: taut at once. false: taut at once, then slacken over 250 steps of 0.02 s.
    void SetLineTension(bool tension);
    // Taut at once with no slackening after (the hook-up and the pull-out).
    void MakeLineTaut();
    // Rest length for the rig's present distance from the rod tip.
    float GetCurrentRopesSegLen() const;
    // One physics step: integrate the points, then the constraint passes.
    void Simulate();
    void ApplyConstraint();
    // Rebuilds the drawn positions.
    void DrawRope();

    // Where point 0 is pinned: a little left of and above the rod tip.
    Vec2 PinnedStart() const;
    bool Slackening() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Routine TimerStart();
    Routine TimertensionSet();
    bool Drawn() const;
    void StopSlackening();

    RoutineHandle startTimer_{}, tensionTimer_{};
};

}  // namespace quillmere
