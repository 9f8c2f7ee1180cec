/*
 * Steps the camera through five shrinking offsets, 0.05 apart, and ends at {0, 0}, which must be
 * its rest position. Restarting stops a running shake first.
 */
#include "fishing/CameraShake.h"

#include "engine/scene/Camera.h"

namespace quillmere {

void CameraShake::PlayShake() {
    if (!Anim) return;
    StopAllRoutines();
    StartRoutine(Shake());
}

Routine CameraShake::Shake() {
    const Vec2 offsets[] = {{0.08f, -0.05f}, {-0.07f, 0.04f}, {0.05f, 0.05f}, {-0.04f, -0.03f}, {0.02f, 0.01f}};
    for (Vec2 o : offsets) {
        if (Anim) Anim->position = o;
        co_await Wait(0.05f);
    }
    if (Anim) Anim->position = {0, 0};
}

}  // namespace quillmere
