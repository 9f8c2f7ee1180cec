#pragma once
// The fight after the hook-up, with no nodes in it: where on the water it is played, how the
// rig moves to the shore and the hooked fish tires, how the three strain bars rise and fall,
// when the line tears and the reel or rod wears out, when a released fish escapes, and what a
// landing costs the reel and rod. The fishing scene steps these rules every frame (the rig's
// side in FloatWobblerScript, the bars in GamePlay, which carry them as their own fields) and
// the balance simulator steps the very same code through `Fight`.
#include "catalog/SharedEnums.h"
#include "engine/core/Math.h"

namespace quillmere {

// The water of the fishing scene, in scene units: the shore line and the far line between
// which the casting zone is dragged and a rig's distance is read, and the point on the shore
// where a retrieved rig or a landed catch arrives.
struct FightWater {
    static constexpr float MinDeltaY = -2.4f;  // the shore line: 300 cm, depth factor 0
    static constexpr float MaxDeltaY = -0.3f;  // the far line: 1500 cm, depth factor 1
    static constexpr float MinDeltaX = -6.3f;  // the casting zone's far left
    static constexpr float MaxDeltaX = 1.f;    // the casting zone's place beside the rod
    static constexpr int MinDistance = 300, MaxDistance = 1500;
    static constexpr Vec2 PullOutPoint{3.4f, -4.1f};

    // 0 on the shore line, 1 on the far line, clamped between.
    static float DepthFactor(float y, float minY = MinDeltaY, float maxY = MaxDeltaY);
    // Where a rig lands that was cast `distance` centimetres out at the casting zone's `x`.
    static Vec2 CastPoint(int distance, float x);
};

// How a fight ended in a frame; Going while it goes on.
enum class FightEnd { Going, Landed, FlineTorn, ReelBroken, RodBroken, FishLost };

// The rig's way to the shore: where it heads and how fast (the pull-out, the wobbler's
// retrieve, the fight), and the hooked fish's fatigue. FloatWobblerScript is the rig.
struct RigMotion {
    // The fight's speeds far from and near the shore, scene units a second, and the pull-out's.
    float MinActionSpeed = 0.1f, MaxActionSpeed = 0.425f;
    float MinPullOutSpeed = 0.6f, MaxPullOutSpeed = 2.4f;
    float CurrentMinSpeed = 0, CurrentMaxSpeed = 0;
    Vec2 CurrentTargetPosition{0, 0};
    bool MoveToWobblerPullUp = false, MoveToAction = false, MoveToPullOut = false;
    bool EnergyActive = false;
    CatchTypeEnums CurrentTypeCatch = CatchTypeEnums::Fish;
    // A fish's power is the number of seconds of reeling that tire it out.
    float DefaultFishPower = 1, CurrentFishPower = 1, DeltaFishPower = 1;
    bool ActivePowerFish = false;
    bool PressReel = false;
    Vec2 StartActionPosition{0, 0};

    static constexpr float ReelFactor = 1.2f;      // the fight speeds while the reel is held
    static constexpr float EnergyFactor = 1.8f;    // the same with the Energy addition
    static constexpr float RetrieveFactor = 1.6f;  // a wobbler reeled in without a catch
    // A released fish swims back at (0.9 + 3.3 x its freshness) times the fight speeds.
    static constexpr float SwimBackTired = 0.9f, SwimBackFresh = 3.3f;
    static constexpr float ArrivalDistance = 0.001f;  // this close to the pull-out point is ashore

    void StartRetrieve(Vec2 pullOut);
    void Retrieve(bool press);
    void StopRetrieve();
    void StartPullOut(Vec2 pullOut);
    // The hook-up at `at`: the catch waits where it was hooked until the reel is first held.
    void HookCatch(Vec2 at, bool energy, CatchTypeEnums type, float power);
    // The reel held (towards the pull-out point) or released (back towards the hook-up point).
    void ReelCatch(bool press, Vec2 pullOut);
    // One frame of movement of the rig at `pos` with depth factor `d`: a fish being reeled in
    // tires, the rig moves towards its target (never past it). True once it is at `pullOut`.
    bool MoveRig(Vec2& pos, Vec2 pullOut, float d, float dt);
};

// The three strain bars of line, reel and rod, the reel's and rod's condition within the
// fight and the escape clock. GamePlay carries them.
struct StrainBars {
    float ValueFlineBar = 0, ValueReelBar = 0, ValueRodBar = 0;
    float SpeedUpFlineBar = 0, SpeedUpReelBar = 0, SpeedUpRodBar = 0;
    float DefaultPercentReel = 1, DefaultPercentRod = 1;
    float CurrentPercentReel = 1, CurrentPercentRod = 1;
    float FishLostTime = 10;      // how long the catch may be left unreeled before it escapes
    float ValueFishLost = 0;      // the escape clock
    float ValueReelReleased = 0;  // how long the reel has been released since it was last held
    bool PressReelAction = false;

    static constexpr float MaxSpeedMoveBar = 1.9f;     // an item far too weak
    static constexpr float MinSpeedMoveBar = 0.1f;     // an item far strong enough
    static constexpr float DownSpeedMoveBar = -1.05f;  // every bar, while the reel is released
    static constexpr float FullBar = 0.99f;            // above it the line tears, the reel and rod wear
    static constexpr float WearPerSecond = 0.6f;       // condition a full reel or rod bar costs a second
    static constexpr float BrokenBelow = 0.01f;        // a reel or rod worn below this breaks
    static constexpr float MinFishLostTime = 5, MaxFishLostTime = 15;

    // 0 when the item holds half the catch or less, 1 when it holds one and a half times it.
    static float DeltaValueMoveBar(int CurrentWeight, int INVMaxWeight);
    static float RiseSpeed(int CurrentWeight, int INVMaxWeight);
    // The bars that rise fastest, as bits (1 line, 2 reel, 4 rod); 0 when all three rise alike,
    // for then no item is the one to watch.
    static int FastestBars(float lineSpeed, float reelSpeed, float rodSpeed);
    // Condition points a landing costs a reel or rod: what it lost in the fight, or 1 for a
    // catch heavier than half its limit.
    static int LandingWear(float defaultPercent, float currentPercent, int weight, int limit);

    // At the cast: empty bars, the reel's and rod's condition (0..100) as the fight's start.
    void ResetForCast(int reelCondition, int rodCondition);
    // At the hook-up: each bar's rise speed from the catch's weight against the item's limit.
    void SetRiseSpeeds(int weight, int lineLimit, int reelLimit, int rodLimit);
    // When the fight begins: the escape time drawn for this catch, the reel not yet held.
    void StartEscapeClock(float fishLostTime);
    // The reel control held or released; holding it restarts the escape clock.
    void HoldReel(bool press);
    // One frame of the bars; at most one loss a frame, in the order line, reel, rod.
    FightEnd StepBars(float dt);
    float TopStrain() const;
};

// One whole fight as the scene plays it, for the balance simulator and the tests: in each
// frame the rig moves first and the bars follow (the scene's world updates before its HUD).
class Fight {
public:
    struct Start {
        Vec2 at = FightWater::CastPoint(FightWater::MinDistance, FightWater::MaxDeltaX);
        int weight = 0;
        bool find = false;
        float power = 25;  // the fish's power (unused for a find)
        bool energy = false;
        int lineLimit = 0, reelLimit = 0, rodLimit = 0;
        int reelCondition = 100, rodCondition = 100;
        float fishLostTime = 10;
    };

    RigMotion rig;
    StrainBars bars;
    Vec2 position{0, 0};
    Vec2 pullOut = FightWater::PullOutPoint;

    void HookUp(const Start& s);
    // The hand on the reel; only a change is passed on, as the control does.
    void Reel(bool press);
    FightEnd Step(float dt);

private:
    bool pressed_ = false;
};

}  // namespace quillmere
