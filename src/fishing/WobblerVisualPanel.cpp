/*
 * Turns a held or released reel into a depth from 1 down to 0. SetWindow resets to the surface,
 * SetPressReel sets direction and tilt, and Update moves the picture while ActiveMove is set.
 */
#include "fishing/WobblerVisualPanel.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace quillmere {

void WobblerVisualPanel::SetWindow(const std::string& SpriteWobbler) {
    DeltaDepth = 1;
    if (TransformWobler) TransformWobler->rotation = 15;  // nose down (screen rotation is clockwise)
    ActiveMove = false;
    PressReel = false;
    if (OBJWobblerImage) OBJWobblerImage->sprite = SpriteWobbler;
    if (TransformWobler) TransformWobler->position.y = centreY - (-55 + 110 * DeltaDepth);
}

void WobblerVisualPanel::SetPressReel(bool press) {
    PressReel = press;
    if (TransformWobler) TransformWobler->rotation = press ? -15 : 15;
}

void WobblerVisualPanel::Update() {
    if (!ActiveMove) return;
    float dt = app()->time().deltaTime;
    DeltaDepth = std::clamp(DeltaDepth + (PressReel ? SpeedMoveUp : -SpeedMoveDown) * dt, 0.f, 1.f);
    // Depth 1 gives centreY - 55 and depth 0 gives centreY + 55, since y grows downwards here.
    if (TransformWobler) TransformWobler->position.y = centreY - (-55 + 110 * DeltaDepth);
}

}  // namespace quillmere
