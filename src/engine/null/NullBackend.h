#pragma once
// No window, no pixels, no sound: the backend of unit tests.
#include <utility>

#include "engine/app/Backend.h"
#include "engine/audio/Audio.h"
#include "engine/null/NullRenderer.h"

namespace quillmere {

class NullBackend final : public Backend {
public:
    Renderer& renderer() override { return renderer_; }
    AudioDevice& audio() override { return audio_; }
    void PollEvents(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queued.begin(), queued.end());
        queued.clear();
    }
    void Present() override {}
    double Seconds() override { return seconds; }
    bool VirtualTime() const override { return true; }
    bool TakeRedrawRequest() override { return std::exchange(redrawRequested, false); }

    NullRenderer renderer_;
    NullAudio audio_;
    std::vector<InputEvent> queued;
    double seconds = 0;
    bool redrawRequested = false;  // as a window asks after it was exposed
};

}  // namespace quillmere
