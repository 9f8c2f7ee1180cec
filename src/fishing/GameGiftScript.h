#pragma once
// The New Year gift floating on the water of the fishing scene. It sits at a point of the lake
// (world units) and follows it on screen through the scene camera, drifting and bobbing a
// little, with rings spreading round it. Tapping it (its control "GetGiftButton") awards one
// prize, shows the HUD's prize panel with a salute and removes the gift 3 s later.
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Button;
class ParticleEmitter;
class MainGameUI;
struct Camera;

class GameGiftScript : public Behaviour {
public:
    // Makes one gift in `layer`, afloat at a point of the lake seen through `camera`
    // (GiftView.cpp).
    static GameGiftScript& Build(Node& layer, Camera& camera);

    Node* OBJGiftRenderer = nullptr;  // the gift's picture
    ParticleEmitter* PRTWaterRings = nullptr;
    ParticleEmitter* PRTSalute = nullptr;
    Node* MyCanvas = nullptr;  // the node placed on screen (this node by default)
    MainGameUI* SCRGameUI = nullptr;
    Button* BUTGetGift = nullptr;
    bool GiftAdding = false;

    // Where on the lake it floats (world units) and how it moves there.
    Vec2 WaterPoint{0, -2.f};
    float DriftAmplitude = 0.5f;  // world units, sideways
    float DriftPeriod = 26.f;     // seconds for one sway across and back
    float BobAmplitude = 0.05f;   // world units, up and down
    float BobPeriod = 2.4f;
    float RockDegrees = 6.f;
    float RingEvery = 1.6f;  // seconds between two rings
    int RingDots = 28;
    float DestroyAfter = 3.f;

    // Called by the gift check with the scene's camera.
    void StartGiftMove(Camera* camera);
    void GetGiftButton();
    Camera* camera() const { return camera_; }
    // The point of the lake it is at now (drift and bob included).
    Vec2 CurrentWaterPoint() const;

protected:
    void Update() override;

private:
    Routine TimerDestroy();
    void Follow();
    Camera* camera_ = nullptr;
    float age_ = 0;
    float ringClock_ = 0;
};

}  // namespace quillmere
