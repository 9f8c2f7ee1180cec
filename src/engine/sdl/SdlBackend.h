#pragma once
// The SDL2 platform under the app. With a window: resizable, high-DPI aware, the 1920x1080 canvas
// letterboxed into it, mouse and touch converted to canvas coordinates, real time and sound.
// Headless: no window, a 1920x1080 software surface, virtual time advancing one frame step per
// frame, silent sound, and PNG screenshots of exactly what a window would show.
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/Backend.h"
#include "engine/audio/Audio.h"
#include "engine/sdl/SdlGamepad.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"

namespace quillmere::sdl {

// How a window is drawn. Auto lets SDL pick, except that an OpenGL which is itself a software
// rasteriser (llvmpipe and its kind, where there is no graphics card) gives way to SDL's own
// software renderer, which costs a fraction of it. A player's SDL_RENDER_DRIVER still wins.
enum class RendererChoice { Auto, Software, OpenGL };

// True when an OpenGL renderer string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

struct SdlBackendOptions {
    bool headless = false;
    std::filesystem::path assetsDir;
    std::string title = "Quillmere";
    int windowWidth = 1280;
    int windowHeight = 720;
    float virtualFrameStep = 1.0f / 60.0f;
    // Gamepads are read in a window always; a headless run reads them only when asked (tests
    // that drive the game with SDL's virtual joystick).
    bool headlessGamepads = false;
    RendererChoice renderer = RendererChoice::Auto;
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when neither a window nor the off-screen surface could be made (logged).
    bool ok() const { return renderer_ != nullptr; }
    bool headless() const { return options_.headless; }

    Renderer& renderer() override;
    AudioDevice& audio() override { return *audio_; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present() override;
    // In a window drawn by SDL's software renderer only the changed regions of the window's
    // surface are sent to the screen.
    void PresentRegions(std::span<const Rect> regions) override;
    double Seconds() override;
    void SleepSeconds(double seconds) override;
    bool VirtualTime() const override { return options_.headless; }
    void SetFullScreen(bool on) override;
    const SdlGamepads& gamepads() const { return gamepads_; }
    // A window event, or a picture drawn from a stand-in that is ready at its own size now.
    bool TakeRedrawRequest() override {
        const bool settle = renderer_ && renderer_->TakeSettleRequest();
        return std::exchange(redrawRequested_, false) || settle;
    }

    SdlRenderer* sdlRenderer() { return renderer_.get(); }
    SDL_Renderer* sdlHandle() { return sdl_.get(); }
    // The renderer drawing the frames ("software", "opengl", ...), and why it was chosen.
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* window() { return window_.get(); }
    // The off-screen surface a headless run draws into (null with a window).
    SDL_Surface* offscreen() { return surface_.get(); }

private:
    void OpenWindowRenderer();
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    // A headless run's quit event (from a signal), told in the log.
    static void QuitAsked(std::vector<InputEvent>& out);
    Vec2 WindowToCanvas(float x, float y) const;
    int FingerPointer(SDL_FingerID finger, bool create);

    SdlBackendOptions options_;
    bool videoStarted_ = false;
    WindowPtr window_;
    SurfacePtr surface_;
    RendererPtr sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    double virtualSeconds_ = 0;
    Vec2 mouse_{0, 0};
    std::map<SDL_FingerID, int> fingers_;
    SdlGamepads gamepads_;
    bool redrawRequested_ = true;
    std::string rendererName_;
};

}  // namespace quillmere::sdl
