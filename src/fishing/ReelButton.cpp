/*
 * Turns the reel picture while Rotate is set: each update lowers RotateValue by speed times
 * elapsed seconds, restarting at -360.
 */
#include "fishing/ReelButton.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"

namespace quillmere {

void ReelButton::Update() {
    if (!Rotate) return;
    RotateValue -= RotateSpeed * app()->time().deltaTime;
    if (RotateValue <= -360) RotateValue = 0;
    if (TRFButtonImage) TRFButtonImage->rotation = -RotateValue;  // screen rotation is clockwise
}

}  // namespace quillmere
