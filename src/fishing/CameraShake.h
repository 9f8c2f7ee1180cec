#pragma once
// A short shake of the fishing scene's camera at a hook-up.
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

struct Camera;

class CameraShake : public Behaviour {
public:
    Camera* Anim = nullptr;  // the camera that shakes; nothing happens without one
    // Starts the shake again from its beginning.
    void PlayShake();

private:
    Routine Shake();
};

}  // namespace quillmere
