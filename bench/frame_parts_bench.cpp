// Where a fight frame's time goes, off-screen at 1920x1080 with SDL's software renderer: the
// backdrop (the location's picture with its night, water and cloud layers), the world (rod,
// float, line, effects), the HUD, the windows (a lesson open over the fight), and the present.
// Each part's draws are flushed to pixels before its clock stops. The counters are milliseconds
// per frame; by day, at night and in rain, each also as a window draws it (turned pictures from
// turned copies, rounded panels from ready corners, dots from ready discs).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "HeadlessBackend.h"
#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/LoadingGame.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"

using namespace quillmere;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

enum Part { kBackdrop, kWorld, kHud, kWindows, kPresent, kParts };
constexpr const char* kPartNames[kParts] = {"backdrop_ms", "world_ms", "hud_ms", "windows_ms", "present_ms"};

struct PartTimer {
    SDL_Renderer* sdl;
    Part part = kBackdrop;
    Clock::time_point since = Clock::now();
    double seconds[kParts] = {};
    // The time so far goes to the part drawn until now; `next` is drawn from here on.
    void Switch(Part next) {
        SDL_RenderFlush(sdl);
        const auto now = Clock::now();
        seconds[part] += std::chrono::duration<double>(now - since).count();
        since = now;
        part = next;
    }
};

// The scene's own drawing order (as the app draws a frame), each draw timed to its part.
void DrawTimed(App& app, Renderer& r, PartTimer& timer) {
    Scene& scene = *app.scenes().current();
    Node* backdrop = scene.Find("LocationFone");
    r.BeginFrame(scene.camera().background);
    struct Item {
        int order;
        size_t seq;
        Behaviour* b;
        bool backdrop;
    };
    std::vector<Item> items;
    std::function<void(Node&, bool)> collect = [&](Node& n, bool underBackdrop) {
        if (!n.activeSelf() || n.IsDestroyed()) return;
        underBackdrop = underBackdrop || &n == backdrop;
        for (auto& b : n.behaviours())
            if (b->enabled() && b->IsDrawable())
                items.push_back({n.sortingOrder, items.size(), b.get(), underBackdrop});
        for (auto& child : n.children()) collect(*child, underBackdrop);
    };
    collect(app.scenes().persistent().world(), false);
    collect(scene.world(), false);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& it : items) {
        timer.Switch(it.backdrop ? kBackdrop : kWorld);
        it.b->Draw(r);
    }
    std::function<void(Node&, Part)> ui = [&](Node& n, Part part) {
        if (!n.activeSelf() || n.IsDestroyed()) return;
        if (n.name() == "Windows") part = kWindows;
        timer.Switch(part);
        for (auto& b : n.behaviours())
            if (b->enabled() && b->IsDrawable()) b->Draw(r);
        if (n.clipChildren) r.PushClip(n.WorldRect());
        for (auto& child : n.children()) ui(*child, part);
        if (n.clipChildren) r.PopClip();
    };
    ui(scene.ui(), kHud);
    ui(app.scenes().persistent().ui(), kHud);
    r.EndFrame();
}

struct FightRig {
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<App> app;
    GamePlay* play = nullptr;

    bool Open(benchmark::State& state, const char* clock, WeatherEnum weather) {
        backend = bench::HeadlessBackend(state);
        if (!backend) return false;
        Platform::SetRandom(std::make_shared<Random>(7));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText(clock)));
        AppOptions options;
        options.drawEveryFrame = false;  // the benchmark draws, part by part
        app = std::make_unique<App>(*backend, options);
        app->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        app->scenes().persistent().ui().CreateChild("Clock").AddBehaviour<InstanceScript>().StartGameTimer();
        Level01Scene::RequestedLocation = "Location_0";
        Level01Scene::EnsureGameState();
        StaticInstance::LocationWeather.assign(StaticCatalog::GameCatalog->Locations.size(), weather);
        StaticInstance::ValueLuckyJerksCatch(3);
        StaticInstance::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
        app->scenes().Load("Level01");
        app->scenes().EndOfFrame();
        Frames(4);
        play = app->scenes().current()->Find("GameLogic")->Get<GamePlay>();
        if (auto* loading = app->scenes().current()->Find("LoadingGame"))
            if (auto* panel = loading->Get<LoadingGame>()) panel->PressButtonContinue();
        Frames(0.5f);
        play->StartCast();
        for (int i = 0; i < 60 * 60 && !play->BiteActive; ++i) app->Frame(1 / 60.f);
        play->rules.WeightCatch = 800;
        play->rules.CurrentTypeCatch = CatchTypeEnums::Fish;
        play->JerkLucky();
        for (int i = 0; i < 60 * 5 && !play->ActionActive; ++i) app->Frame(1 / 60.f);
        play->FishLostTime = 1e9f;
        return play->ActionActive;
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) app->Frame(1 / 60.f);
    }
};

void FightByPart(benchmark::State& state, const char* clock, WeatherEnum weather, bool lesson, bool window = false) {
    FightRig rig;
    if (!rig.Open(state, clock, weather)) {
        if (rig.backend) state.SkipWithError("no fight");
        return;
    }
    // A window over the fight: the lesson about the strain bars.
    if (lesson) rig.app->scenes().current()->Find("GameLogic")->Get<GameLogicScript>()->ShowCloseTrainingWindow(2);
    // A window's renderer: the same software renderer, not marked off-screen.
    sdl::SurfacePtr surface;
    sdl::RendererPtr sdl;
    std::unique_ptr<sdl::SdlRenderer> windowRenderer;
    if (window) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl.reset(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
        if (!sdl) {
            state.SkipWithError("no software renderer");
            return;
        }
        windowRenderer =
            std::make_unique<sdl::SdlRenderer>(sdl.get(), fs::path(QUILLMERE_SOURCE_DIR) / "assets", nullptr);
    }
    Renderer& target = window ? static_cast<Renderer&>(*windowRenderer) : rig.app->renderer();
    PartTimer timer{window ? sdl.get() : rig.backend->sdlHandle()};
    long frame = 0;
    for (auto _ : state) {
        // Short pulls and long pauses: the fish keeps its distance, the fight never ends.
        const long f = frame++ % 80;
        if (f == 0) rig.play->PressReelButtonAction(true);
        if (f == 10) rig.play->PressReelButtonAction(false);
        rig.app->Frame(1 / 60.f);
        timer.since = Clock::now();
        DrawTimed(*rig.app, target, timer);
        timer.Switch(kPresent);
        rig.backend->Present();
        timer.Switch(kPresent);
    }
    for (int p = 0; p < kParts; ++p)
        state.counters[kPartNames[p]] = benchmark::Counter(timer.seconds[p] * 1000 / std::max<long>(1, frame));
}

void BM_FightFrameByPart_Day(benchmark::State& s) { FightByPart(s, "2026-06-01 10:00:00", WeatherEnum::Sunny, false); }
void BM_FightFrameByPart_Night(benchmark::State& s) {
    FightByPart(s, "2026-06-01 23:00:00", WeatherEnum::Cloudy, false);
}
void BM_FightFrameByPart_Rain(benchmark::State& s) { FightByPart(s, "2026-06-01 10:00:00", WeatherEnum::Rain, false); }
void BM_FightFrameByPart_DayLesson(benchmark::State& s) {
    FightByPart(s, "2026-06-01 10:00:00", WeatherEnum::Sunny, true);
}
void BM_FightFrameByPart_WindowDay(benchmark::State& s) {
    FightByPart(s, "2026-06-01 10:00:00", WeatherEnum::Sunny, false, true);
}
void BM_FightFrameByPart_WindowNight(benchmark::State& s) {
    FightByPart(s, "2026-06-01 23:00:00", WeatherEnum::Cloudy, false, true);
}
void BM_FightFrameByPart_WindowRain(benchmark::State& s) {
    FightByPart(s, "2026-06-01 10:00:00", WeatherEnum::Rain, false, true);
}
BENCHMARK(BM_FightFrameByPart_WindowDay)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FightFrameByPart_WindowNight)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FightFrameByPart_WindowRain)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FightFrameByPart_Day)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FightFrameByPart_Night)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FightFrameByPart_Rain)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FightFrameByPart_DayLesson)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
