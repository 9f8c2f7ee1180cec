#pragma once
// What a scene's nodes and behaviours ask of the app that runs them: the clock, input, sound,
// the scenes, hit testing. `App` answers; the engine's folders under it know only this face,
// so none of them includes the app loop. (Game code asks `app()` for the whole app.)
#include "engine/core/Math.h"

namespace quillmere {

struct Time;
class Input;
class AudioDevice;
class SceneManager;
class Behaviour;
class Node;

class AppServices {
public:
    virtual Time& time() = 0;
    virtual Input& input() = 0;
    virtual AudioDevice& audio() = 0;
    virtual SceneManager& scenes() = 0;
    // What a press at `canvas` would reach (the UI first, then the world's hit areas).
    virtual Behaviour* HitTestCanvas(Vec2 canvas, Node** hitNode) = 0;
    // A behaviour going away is no longer a target of anything.
    virtual void Forget(const Behaviour* behaviour) = 0;

protected:
    ~AppServices() = default;
};

}  // namespace quillmere
