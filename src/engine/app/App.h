#pragma once
// The frame loop. Each frame: input, fixed steps (FixedUpdate every 0.02 s of scaled time,
// at most a few per frame so a slow frame never spirals), Start and Update, routines,
// LateUpdate, the end-of-frame destruction and scene switch, then drawing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/FocusNavigator.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRecorder.h"
#include "engine/scene/AppServices.h"
#include "engine/scene/SceneManager.h"

namespace quillmere {

class Renderer;
class AudioDevice;

struct AppOptions {
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 8;  // the accumulator never holds more than this many steps
    float maxDeltaTime = 0.1f;      // a frame longer than this counts as this long
    int targetFrameRate = 60;
    float virtualFrameStep = 1.0f / 60.0f;  // frame length of headless runs
    // Whether every frame is drawn. A headless script draws only the frames it photographs:
    // drawing is free of side effects, so what the game does is the same either way.
    bool drawEveryFrame = true;
};

class App final : public AppServices {
public:
    explicit App(Backend& backend, AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    SceneManager& scenes() override { return *scenes_; }
    Time& time() override { return time_; }
    const Time& time() const { return time_; }
    Input& input() override { return input_; }
    FocusNavigator& focus() { return focus_; }
    Renderer& renderer() { return backend_.renderer(); }
    AudioDevice& audio() override { return backend_.audio(); }
    Backend& backend() { return backend_; }
    const AppOptions& options() const { return options_; }

    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    float timeScale() const { return time_.timeScale; }
    void SetTargetFrameRate(int fps) { options_.targetFrameRate = fps; }

    // One frame lasting `dt` unscaled seconds.
    void Frame(float dt);
    // Frames until Quit; real time for windows, virtual time for headless backends.
    int Run();
    // Draws the current state now (screenshots). The end of every Frame, when drawEveryFrame
    // is set, draws only when the frame differs from the one on screen.
    void Render();
    // Something drawn changed in a way the draw calls do not show (for example a backend
    // effect that moves by itself): the next frame is drawn even if its draws are the same.
    void MarkFrameChanged() { changed_ = true; }
    // The frame drawn last, as recorded (tests draw it again elsewhere to compare).
    const FrameRecorder& lastFrame() const { return recorder_; }
    // Frames drawn and presented so far (benchmarks, tests of the still screen).
    long framesDrawn() const { return framesDrawn_; }
    // The longest frame (unscaled seconds between frames) since the last call.
    float TakeLongestFrame() { return std::exchange(longestFrame_, 0.f); }

    // A normal quit: the quit notification runs (the game saves), then the loop ends.
    void Quit();
    bool quitRequested() const { return quit_; }
    // Application pause / resume (a window losing focus for long, a phone going to sleep).
    void SetPaused(bool paused);

    Signal<bool> applicationPause;  // true when paused, false when resumed
    Signal<> applicationQuit;

    // Events injected by scripts and tests are handled at the start of the next frame.
    void QueueEvent(InputEvent e) { injected_.push_back(std::move(e)); }
    void Dispatch(const InputEvent& e);

    // Drawing and hit testing helpers.
    static Rect CanvasRectOf(const Node& node) { return quillmere::CanvasRectOf(node); }
    // What a press at `canvas` would reach (the UI first, then the world's hit areas).
    Behaviour* HitTestCanvas(Vec2 canvas, Node** hitNode) override { return HitTest(canvas, hitNode); }
    void Forget(const Behaviour* behaviour) override { input_.Forget(behaviour); }

private:
    void CollectBehaviours(Node& node, std::vector<Behaviour*>& out);
    void Draw(bool always);
    void StartNew(const std::vector<Behaviour*>& list);
    void RecordFrame(Renderer& r);
    void DrawUi(Node& node, Renderer& r);
    Behaviour* HitTest(Vec2 canvas, Node** hitNode);
    Behaviour* HitTestUi(Node& node, Vec2 p, Node** hitNode);
    void RouteScroll(Vec2 canvas, float dy);

    Backend& backend_;
    AppOptions options_;
    Time time_;
    Input input_;
    FocusNavigator focus_;
    std::unique_ptr<SceneManager> scenes_;
    double accumulator_ = 0;
    bool quit_ = false;
    bool quitSignalled_ = false;
    bool paused_ = false;
    std::vector<InputEvent> injected_;
    std::vector<Behaviour*> frameList_;
    FrameRecorder recorder_;
    bool changed_ = false;
    long framesDrawn_ = 0;
    float longestFrame_ = 0;
};

}  // namespace quillmere
