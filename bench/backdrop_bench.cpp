// The living backdrop's cost per frame: the lake's picture with its night, water and cloud
// layers, the weather's particles, the rings and the location's effects, updated (no pixels)
// and updated and drawn at 1920x1080, off-screen and in a window's renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessBackend.h"
#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "fishing/BackdropView.h"
#include "fishing/FishingNodes.h"
#include "fishing/FoneScript.h"
#include "fishing/WorldView.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"

using namespace quillmere;

namespace {

// Only the lake and its backdrop in the weather asked for, by day (0), at dusk (0.5: every layer
// drawn) or at night (1).
std::unique_ptr<App> BackdropApp(Backend& backend, WeatherEnum weather, float night = 0.5f) {
    Platform::SetRandom(std::make_shared<Random>(7));
    Platform::SetPreferences(std::make_shared<PreferenceStore>());
    AppOptions options;
    options.drawEveryFrame = false;  // each benchmark says whether it draws
    auto app = std::make_unique<App>(backend, options);
    Level01Scene::RequestedLocation = "Location_0";
    Level01Scene::EnsureGameState();
    StaticInstance::LocationWeather.assign(StaticCatalog::GameCatalog->Locations.size(), weather);
    app->scenes().Register("Backdrop", [night](Scene& s) {
        FishingNodes n;
        WorldView lake = BuildWorldView(s.world(), "Location_0", n);
        BackdropView v = BuildBackdropView(s.world(), lake, s.ui());
        v.fone->SetFone();
        v.fone->StartFone();
        v.fone->ValueNight = night;
        v.fone->FoneMaterial->SetFloat("_NightValue", night);
        v.fone->GameObjectsMaterial.SetFloat("_NightValue", night);
    });
    app->scenes().Load("Backdrop");
    app->scenes().EndOfFrame();
    for (int i = 0; i < 60; ++i) app->Frame(1 / 60.f);
    return app;
}

void Run(benchmark::State& state, App& app, bool draw) {
    for (auto _ : state) {
        app.Frame(1 / 60.f);
        if (draw) app.Render();
    }
}

void BM_BackdropUpdate(benchmark::State& state) {
    NullBackend backend;
    auto app = BackdropApp(backend, static_cast<WeatherEnum>(state.range(0)));
    Run(state, *app, false);
}
BENCHMARK(BM_BackdropUpdate)->Arg(0)->Arg(2)->Arg(3);

void BM_BackdropDrawnHeadless(benchmark::State& state) {
    auto backend = bench::HeadlessBackend(state);
    if (!backend) return;
    auto app = BackdropApp(*backend, static_cast<WeatherEnum>(state.range(0)), state.range(1) / 100.f);
    Run(state, *app, true);
}
// {weather, night per cent}: a clear day, dusk and night; rain and snow at dusk.
BENCHMARK(BM_BackdropDrawnHeadless)
    ->Args({0, 0})
    ->Args({0, 50})
    ->Args({0, 100})
    ->Args({2, 50})
    ->Args({3, 50})
    ->Unit(benchmark::kMillisecond);

// For comparison: the location's picture alone, without its layers and weather.
void BM_PlainPictureDrawnHeadless(benchmark::State& state) {
    auto backend = bench::HeadlessBackend(state);
    if (!backend) return;
    auto app = BackdropApp(*backend, WeatherEnum::Sunny, 0);
    Node& world = app->scenes().current()->world();
    for (auto& child : world.children())
        if (child->name() != "LocationFone") child->SetActive(false);
    if (FoneScript::Instance && FoneScript::Instance->FoneMaterial)
        FoneScript::Instance->FoneMaterial->shader = nullptr;
    Run(state, *app, true);
}
BENCHMARK(BM_PlainPictureDrawnHeadless)->Unit(benchmark::kMillisecond);

void BM_BackdropDrawnWindow(benchmark::State& state) {
    sdl::SdlBackendOptions options;
    options.assetsDir = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets";
    auto backend = std::make_unique<sdl::SdlBackend>(options);
    if (!backend->ok()) return state.SkipWithError("no window here");
    auto app = BackdropApp(*backend, static_cast<WeatherEnum>(state.range(0)), state.range(1) / 100.f);
    Run(state, *app, true);
}
BENCHMARK(BM_BackdropDrawnWindow)
    ->Args({0, 0})
    ->Args({0, 50})
    ->Args({0, 100})
    ->Args({2, 50})
    ->Args({3, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
