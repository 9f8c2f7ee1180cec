#include "engine/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/null/NullRenderer.h"
#include "engine/sdl/SdlAudio.h"

namespace quillmere::sdl {

namespace {
// Built on first use and shared by every backend that has no renderer, so renderer() can return a
// reference even after a failed start.
NullRenderer& FallbackRenderer() {
    static NullRenderer fallback;
    return fallback;
}

// Keys without a case become Unknown, which Translate drops; typed characters come through
// SDL_TEXTINPUT instead.
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F12: return Key::F12;
        default: return Key::Unknown;
    }
}

// A software renderer's frames are otherwise shown through a second renderer of SDL's own (where
// there is no GPU, a software OpenGL drawing every frame once more); the window's own surface
// shows them straight. A player's SDL_FRAMEBUFFER_ACCELERATION setting still wins.
void ShowSoftwareFramesStraight() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// The OpenGL renderer string of the context SDL's OpenGL renderer made current ("" when none).
std::string OpenGlRendererString() {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "none";
    return info.name;
}

bool DrawsThroughOpenGl(const std::string& name) { return name.rfind("opengl", 0) == 0; }

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer", "swiftshader",
                            "lavapipe", "gdi generic", "microsoft basic render"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {
#ifdef __GLIBC__
    // Pictures of a screen's size come and go (a zoom, the night layer): their memory is mapped
    // for each and goes back to the system when they are let go, instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (options_.headless) {
        // No display and no sound card are needed, and none are touched.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const Uint32 systems = options_.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        Log::Line(std::string("SDL did not start: ") + SDL_GetError());
        audio_ = std::make_unique<SilentAudio>(options_.assetsDir);
        return;
    }
    videoStarted_ = true;
    IMG_Init(IMG_INIT_PNG);

    if (options_.headless) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface_) sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        if (!sdl_) Log::Line(std::string("The off-screen surface could not be made: ") + SDL_GetError());
    } else {
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options_.windowWidth, options_.windowHeight,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) {
            Log::Line(std::string("The window could not be opened: ") + SDL_GetError());
        } else {
            SDL_SetWindowMinimumSize(window_.get(), 480, 270);
            OpenWindowRenderer();
            if (sdl_) {
                SDL_RenderSetLogicalSize(sdl_.get(), 1920, 1080);
                SDL_StartTextInput();
            } else {
                Log::Line(std::string("No renderer for the window: ") + SDL_GetError());
            }
        }
    }
    if (sdl_) renderer_ = std::make_unique<SdlRenderer>(sdl_.get(), options_.assetsDir, surface_.get());
    if (!options_.headless || options_.headlessGamepads) gamepads_.Start();

    if (!options_.headless) {
        auto mixer = std::make_unique<MixerAudio>(options_.assetsDir);
        if (mixer->ok()) audio_ = std::move(mixer);
    }
    if (!audio_) audio_ = std::make_unique<SilentAudio>(options_.assetsDir);
}

void SdlBackend::OpenWindowRenderer() {
    auto open = [this](bool software) {
        if (software) ShowSoftwareFramesStraight();
        sdl_.reset(SDL_CreateRenderer(
            window_.get(), -1,
            software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    };
    std::string why;
    const char* own = SDL_getenv("SDL_RENDER_DRIVER");
    if (own && *own) {
        // The player's own choice, which SDL reads itself.
        if (SDL_strcasecmp(own, "software") == 0) ShowSoftwareFramesStraight();
        open(false);
        why = std::string("as SDL_RENDER_DRIVER=") + own + " asks";
    } else if (options_.renderer == RendererChoice::Software) {
        open(true);
        why = "as --renderer software asks";
    } else {
        if (options_.renderer == RendererChoice::OpenGL) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        open(false);
        const std::string gl = DrawsThroughOpenGl(NameOf(sdl_.get())) ? OpenGlRendererString() : "";
        if (options_.renderer == RendererChoice::OpenGL) {
            why = sdl_ && DrawsThroughOpenGl(NameOf(sdl_.get())) ? "as --renderer opengl asks"
                                                                 : "--renderer opengl could not be had here";
        } else if (!gl.empty() && IsSoftwareRasteriser(gl)) {
            // Every frame would be drawn by the CPU through OpenGL: SDL's software renderer does
            // the same work for a fraction of the cost.
            sdl_.reset();
            open(true);
            why = "--renderer auto: the OpenGL here is " + gl + ", a software rasteriser";
        } else {
            why = "--renderer auto: SDL's choice";
        }
        if (!gl.empty() && sdl_ && DrawsThroughOpenGl(NameOf(sdl_.get()))) why += "; OpenGL: " + gl;
    }
    if (!sdl_) {
        Log::Line(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        open(true);
        why = "no other renderer could be opened";
    }
    rendererName_ = NameOf(sdl_.get());
    Log::Line("Renderer: " + rendererName_ + " (" + why + ")");
}

// Everything is released by hand because members are destroyed only after this body, when SDL has
// already quit. The order runs from user to used: renderer_ draws through sdl_, and sdl_ draws on
// the surface or window. The gamepads' own destructor calls Stop again, which then finds nothing
// to do.
SdlBackend::~SdlBackend() {
    gamepads_.Stop();
    audio_.reset();
    renderer_.reset();
    sdl_.reset();
    surface_.reset();
    window_.reset();
    if (videoStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

Renderer& SdlBackend::renderer() {
    if (renderer_) return *renderer_;
    return FallbackRenderer();
}

// Headless time moves only in Present, so with the default step 60 frames make about one second
// however long they took. Real time counts from an arbitrary start; only differences mean
// anything.
double SdlBackend::Seconds() {
    if (options_.headless) return virtualSeconds_;
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Headless runs return at once, without advancing the virtual clock. Otherwise the wait is cut to
// whole milliseconds: 0.0169 s sleeps 16 ms, and less than 0.001 s becomes a delay of 0.
void SdlBackend::SleepSeconds(double seconds) {
    if (options_.headless || seconds <= 0) return;
    SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

void SdlBackend::Present() {
    if (options_.headless) {
        virtualSeconds_ += options_.virtualFrameStep;
        return;
    }
    if (!sdl_) return;
    SDL_RenderPresent(sdl_.get());
    // From the second frame on, large pictures are made beside the frames (the first frame, the
    // start-up cover, is drawn whole); headless runs stay frame-exact.
    if (renderer_) renderer_->sprites().StartWorker();
}

void SdlBackend::PresentRegions(std::span<const Rect> regions) {
    if (options_.headless || !sdl_ || !window_ || !renderer_ || !renderer_->KeepsFrame()) {
        Present();
        return;
    }
    SDL_RenderFlush(sdl_.get());
    // Canvas to window to the surface's pixels (the same on most desktops), a pixel to spare.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (SDL_GetRendererOutputSize(sdl_.get(), &pw, &ph) != 0 || ww <= 0 || wh <= 0) {
        Present();
        return;
    }
    const float kx = static_cast<float>(pw) / ww, ky = static_cast<float>(ph) / wh;
    std::vector<SDL_Rect> rects;
    for (const Rect& r : regions) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        SDL_RenderLogicalToWindow(sdl_.get(), r.x, r.y, &x0, &y0);
        SDL_RenderLogicalToWindow(sdl_.get(), r.Right(), r.Bottom(), &x1, &y1);
        const int left = std::max(0, static_cast<int>(x0 * kx) - 2), top = std::max(0, static_cast<int>(y0 * ky) - 2);
        const int right = std::min(pw, static_cast<int>(std::ceil(x1 * kx)) + 2);
        const int bottom = std::min(ph, static_cast<int>(std::ceil(y1 * ky)) + 2);
        if (right > left && bottom > top) rects.push_back({left, top, right - left, bottom - top});
    }
    if (!rects.empty() &&
        SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size())) != 0)
        redrawRequested_ = true;  // the surface went (a resize): the next frame is drawn whole
    renderer_->sprites().StartWorker();
}

void SdlBackend::SetFullScreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Line(std::string("The window could not change to ") + (on ? "full screen: " : "a window: ") +
                  SDL_GetError());
}

// Undoes the scaling and letterboxing: in a 1280x720 window (640, 360) becomes (960, 540). Without
// a renderer the point comes back unchanged.
Vec2 SdlBackend::WindowToCanvas(float x, float y) const {
    float lx = x, ly = y;
    if (sdl_) SDL_RenderWindowToLogical(sdl_.get(), static_cast<int>(x), static_cast<int>(y), &lx, &ly);
    return {lx, ly};
}

// Gives a finger the same pointer number from touch to lift. Pointer 0 is the mouse. With create
// false an unknown finger gives -1, so a move or lift whose touch was never seen is ignored.
int SdlBackend::FingerPointer(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Fingers are pointers 1, 2, ...: the lowest number not held by another finger.
    int id = 1;
    // With 1 and 3 held, 1 is taken, 2 is free and the loop breaks before the increment, giving 2.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, p] : fingers_) taken = taken || p == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    if (options_.headless && !options_.headlessGamepads) {
        // Scripts feed headless runs; of SDL's events only its quit is read, which SIGTERM and
        // SIGINT become: a stopped run saves and exits at once, as a window does.
        SDL_PumpEvents();
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) QuitAsked(out);
        return;
    }
    while (SDL_PollEvent(&e)) {
        if (gamepads_.Translate(e, out)) continue;
        if (!options_.headless) Translate(e, out);
        else if (e.type == SDL_QUIT) QuitAsked(out);
    }
}

void SdlBackend::QuitAsked(std::vector<InputEvent>& out) {
    Log::Line("Asked to stop (SIGTERM or SIGINT): saving and quitting");
    InputEvent ev{};
    ev.type = InputEvent::Type::Quit;
    out.push_back(ev);
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    auto Ev = [](T type) {
        InputEvent ev{};
        ev.type = type;
        return ev;
    };
    auto pointer = [&](T type, int id, Vec2 canvas) {
        InputEvent ev = Ev(type);
        ev.pointerId = id;
        ev.canvas = canvas;
        out.push_back(ev);
    };
    switch (e.type) {
        case SDL_QUIT: out.push_back(Ev(T::Quit)); break;
        case SDL_APP_WILLENTERBACKGROUND: out.push_back(Ev(T::Pause)); break;
        case SDL_APP_DIDENTERFOREGROUND: out.push_back(Ev(T::Resume)); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.push_back(Ev(T::Pause));
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back(Ev(T::Resume));
            // Any other window event (shown, exposed, resized, moved) may have spoiled the
            // picture on screen: the next frame is drawn again.
            redrawRequested_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: redrawRequested_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // With a logical size set, SDL already gives mouse positions on the canvas.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, 0, mouse_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            pointer(T::PointerMove, 0, mouse_);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            InputEvent ev = Ev(T::Wheel);
            ev.canvas = mouse_;
            ev.wheel = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ev.wheel = -ev.wheel;
            out.push_back(ev);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            if (window_) SDL_GetWindowSize(window_.get(), &w, &h);
            Vec2 canvas = WindowToCanvas(e.tfinger.x * w, e.tfinger.y * h);
            int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) pointer(T::PointerDown, id, canvas);
            if (e.type == SDL_FINGERMOTION) pointer(T::PointerMove, id, canvas);
            if (e.type == SDL_FINGERUP) {
                pointer(T::PointerUp, id, canvas);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k = MapKey(e.key.keysym.sym);
            if (k == Key::Unknown) break;
            // Held keys repeat only for deleting text.
            if (e.key.repeat && k != Key::Backspace) break;
            InputEvent ev = Ev(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp);
            ev.key = k;
            out.push_back(ev);
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent ev = Ev(T::Text);
            ev.text = e.text.text;
            out.push_back(ev);
            break;
        }
        default: break;
    }
}

}  // namespace quillmere::sdl
