#pragma once
// The wobbler depth view: the lure rises while the reel is held and sinks when released;
// 1 is the surface, 0 the bottom.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class Node;

class WobblerVisualPanel : public Behaviour {
public:
    Image* OBJWobblerImage = nullptr;
    Node* TransformWobler = nullptr;
    float DeltaDepth = 1;
    bool ActiveMove = false;
    bool PressReel = false;
    float SpeedMoveUp = 0.5f;
    float SpeedMoveDown = 0.3f;
    // Where the picture's anchored position is measured from (the box centre).
    float centreY = 0;

    void SetWindow(const std::string& SpriteWobbler);
    void SetPressReel(bool press);
    float GetDeltaDepth() const { return DeltaDepth; }
    void SetActiveMove(bool active) { ActiveMove = active; }

protected:
    void Update() override;
};

}  // namespace quillmere
