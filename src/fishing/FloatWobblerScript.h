#pragma once
// The rig in the water: one object that is a float or a wobbler depending on the cast. It flies
// from the rod tip to the casting zone along a parabola, shrinks with distance, plays the
// float's bites, reports the ends of its animations to the state machine, and moves to the
// shore when pulled out, reeled in, or fought.
#include <array>
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "fishing/FightRules.h"

namespace quillmere {

class Node;
class Image;
class Slider;
class Animator;
class ParticleEmitter;
class GamePlay;

// What the rig is given of its scene: its pictures and effects, the animator, the state machine,
// the sound and camera-shake players and the fight's fatigue displays. The views fill it and
// `FloatWobblerScript::Bind` takes it in one go.
struct FloatWobblerNodes {
    Node* StartPosition = nullptr;
    Node* OBJCastSprite = nullptr;
    Node* OBJFloatRenderer = nullptr;
    Node* OBJFloatGameSprite = nullptr;
    Node* OBJFloatGamReflection = nullptr;
    Node* OBJCastGlow = nullptr;
    Node* OBJGlow = nullptr;
    Node* OBJGlowReflection = nullptr;
    Animator* ANMFloatAnimator = nullptr;
    ParticleEmitter *WaterSplesh = nullptr, *WaterSpleshAction = nullptr, *WaterRingsCast = nullptr,
                    *WaterRingsMove = nullptr, *WaterRingsBite = nullptr;
    GamePlay* SCRGamePlay = nullptr;
    std::function<void(const std::string&)> SCRSoundFX;  // one-shot sound player
    std::function<void()> SCRCameraShake;
    Node* OBJFishPowerPanel = nullptr;
    Image* IMGFishPowerBar = nullptr;
    Slider* SLDActionProgress = nullptr;
};

// The rig's movement to the shore and the hooked fish's fatigue are the fight's rules
// (`RigMotion`, fishing/FightRules), carried here as the rig's own fields.
class FloatWobblerScript : public Behaviour, public FloatWobblerNodes, public RigMotion {
public:
    void Bind(const FloatWobblerNodes& n) { static_cast<FloatWobblerNodes&>(*this) = n; }

    Node* FinishPosition = nullptr;
    Node* PullOutPosition = nullptr;
    std::string ACWaterSplash = "sounds/float_plop";

    float MinDeltaY = FightWater::MinDeltaY, MaxDeltaY = FightWater::MaxDeltaY;
    int MinDistance = FightWater::MinDistance, MaxDistance = FightWater::MaxDistance;
    float DeltaDistance = 0;
    float PosFloat = 0, RotFloat = 0;
    FishingGameType GameTypeEnum = FishingGameType::Float;
    bool CastActive = false;
    float AnimCastMove = 0;
    float SpeedMoveCast = 1.1f;
    float HeightCast = 5;
    float Rotation = 0, RotationValueRandom = 0;
    float MinScale = 0.6f, MaxScale = 1, CurrentScale = 1;
    std::array<std::string, 7> BiteAnimationTriggers{"ABite1", "ABite2", "ABite3", "ABite4",
                                                     "ABite5", "ABite6", "ABite7"};
    std::array<std::string, 4> ActionAnims{"Action1", "Action2", "Action3", "StopAnimation"};

    // The fight's progress slider measures from where the catch was hooked.
    float StartDistanceToTarget = 1;
    bool ShowFishFatigueScale() const;

    void SetObject(FishingGameType GameType, Node* finishtransform, Node* pullouttransform,
                   const std::string& cursprite, const std::string& glowsprite);
    void SetDefaultPosition();
    void StartCast();
    void Bite();
    void JerkAndBackFloat();
    float GetPositionFloat();
    float GetRotationFloat();
    int GetDistance();
    float GetDeltaDistance();
    void StartPullUp();
    void StopMovePullUp();
    void MoveToTargetPullUp(bool press);
    void StartPullOutRod();
    void JerkLucky(int indexanim, bool energyactive, CatchTypeEnums typecatch, float fishpower);
    void MoveToTargetAction(bool press);
    void SetFishPower();
    void SetScaleObject(float a, float b, float t);

    // Animation events of the rig's clips.
    void EventFloatCastFinished();
    void BiteFinish();
    void EventFloatJerkFinished();

    // Builds the rig's clips, states and triggers (the authored part of the rig).
    static void AuthorClips(Node& rig, Animator& animator);
    // The arc height, at most `height`, whose flight from `start` to `finish` keeps its highest
    // point at or below `ceiling` (0 when even a straight flight is above it).
    static float FlightHeightUnder(Vec2 start, Vec2 finish, float height, float ceiling);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Routine PullOutMoveTimer();
    void PlayRings(ParticleEmitter* e, bool on);
    void Movement(float dt);
    // The pull-out point on the shore (where the rig heads already when the scene has none).
    Vec2 PullOutPoint() const;
    void Bob(float dt);
    float bobTime_ = 0;
    bool ringsMove_ = false, ringsBite_ = false;
    float ringClock_ = 0;
    float flightHeight_ = 5;  // HeightCast, lowered for this flight so the rig stays on screen
};

}  // namespace quillmere
