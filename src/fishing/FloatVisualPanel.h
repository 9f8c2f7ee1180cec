#pragma once
// The close-up float view: the float picture follows the rig's float, larger, in a box of the
// HUD, so a small bite far out can be seen.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class Node;
class FloatWobblerScript;

class FloatVisualPanel : public Behaviour {
public:
    Image* FloatImage = nullptr;
    Node* FloatTransform = nullptr;
    FloatWobblerScript* SCRFloat = nullptr;
    Vec2 anchor{0, 0};  // the box centre the float picture is placed from

    void SetWindow(const std::string& FloatSprite);

protected:
    void Update() override;
};

}  // namespace quillmere
