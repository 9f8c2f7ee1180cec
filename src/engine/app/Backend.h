#pragma once
// The platform under the app: a window or an off-screen surface, sound, events and a clock.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace quillmere {

class Renderer;
class AudioDevice;

class Backend {
public:
    virtual ~Backend() = default;
    virtual Renderer& renderer() = 0;
    virtual AudioDevice& audio() = 0;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Shows the drawn frame (a window) or keeps it for screenshots (off-screen).
    virtual void Present() = 0;
    // The same for a frame that changed only these canvas regions; a backend that can show
    // just them does.
    virtual void PresentRegions(std::span<const Rect> regions) { Present(); }
    // Monotonic seconds; headless backends answer virtual time.
    virtual double Seconds() = 0;
    virtual void SleepSeconds(double) {}
    // Headless backends advance one fixed frame step per frame instead of real time.
    virtual bool VirtualTime() const { return false; }
    // A window, or the whole screen (desktop windows only; others ignore it).
    virtual void SetFullScreen(bool) {}
    // True once after the window needs its picture again (shown, exposed, resized): the next
    // frame is drawn even when nothing in it changed.
    virtual bool TakeRedrawRequest() { return false; }
};

}  // namespace quillmere
