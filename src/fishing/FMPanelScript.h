#pragma once
// The alien-location device at work: it wears down, hums, shows the saucer's beam for the length
// of its clip, then pauses the VIP time and carries the player to the alien location.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;

class FMPanelScript : public Behaviour {
public:
    std::string ACFMSound = "sounds/device_hum";
    float ClipLength = 5.f;  // the beam's clip; the scene changes when it ends
    Node* OBJSaucer = nullptr;
    Node* OBJBeam = nullptr;
    int Wear = 0;  // what this use took off the device

    static constexpr int MinWear = 20, MaxWear = 75;
    // Makes the device's panel over everything under `parent`; it starts working at once.
    static FMPanelScript& Create(Node& parent);

protected:
    void Start() override;
    void Update() override;

private:
    Routine TimerOpenLocation();
    float time_ = 0;
};

}  // namespace quillmere
