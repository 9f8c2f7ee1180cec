#pragma once
// The turning reel picture on a reel control: it spins while the control is held.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;

class ReelButton : public Behaviour {
public:
    Node* TRFButtonImage = nullptr;
    bool Rotate = false;
    float RotateValue = 0;
    float RotateSpeed = 540;  // degrees per second

    void RotateActive(bool active) { Rotate = active; }

protected:
    void Update() override;
};

}  // namespace quillmere
