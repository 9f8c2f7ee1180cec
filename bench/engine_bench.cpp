// Engine frame costs: a frame of 2,000 active nodes with behaviours (null backend, no drawing),
// 10,000 routines waiting, and one 1920x1080 frame of the showcase drawn off-screen by the SDL
// backend.
#include <benchmark/benchmark.h>

#include "HeadlessBackend.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "scenes/Scenes.h"

using namespace quillmere;

namespace {

struct Spinner : Behaviour {
    float angle = 0;
    void Update() override {
        angle += 90 * app()->time().deltaTime;
        node().rotation = angle;
    }
};

struct Sleeper : Behaviour {
    Routine Nap() {
        for (;;) co_await Wait(1000.f);
    }
    void Start() override { StartRoutine(Nap()); }
};

void BM_Frame2000Nodes(benchmark::State& state) {
    NullBackend backend;
    App app(backend);
    app.scenes().Register("Bench", [](Scene& s) {
        for (int i = 0; i < 200; ++i) {
            Node& group = s.ui().CreateChild("Group" + std::to_string(i));
            for (int j = 0; j < 9; ++j) group.CreateChild("Item" + std::to_string(j)).AddBehaviour<Spinner>();
            group.AddBehaviour<Spinner>();
        }
    });
    app.scenes().Load("Bench");
    app.scenes().EndOfFrame();
    app.Frame(0.016f);
    for (auto _ : state) app.Frame(1.0f / 60);
}
BENCHMARK(BM_Frame2000Nodes)->Unit(benchmark::kMicrosecond);

void BM_Frame10000WaitingRoutines(benchmark::State& state) {
    NullBackend backend;
    App app(backend);
    app.scenes().Register("Bench", [](Scene& s) {
        for (int i = 0; i < 100; ++i) {
            Node& n = s.ui().CreateChild("Sleepers" + std::to_string(i));
            for (int j = 0; j < 100; ++j) n.AddBehaviour<Sleeper>();
        }
    });
    app.scenes().Load("Bench");
    app.scenes().EndOfFrame();
    app.Frame(0.016f);
    for (auto _ : state) app.Frame(1.0f / 60);
}
BENCHMARK(BM_Frame10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_HeadlessShowcaseFrame(benchmark::State& state) {
    auto backend = bench::HeadlessBackend(state);
    if (!backend) return;
    App app(*backend);
    RegisterScenes(app.scenes());
    app.scenes().Load("Showcase");
    app.scenes().EndOfFrame();
    // Pictures and text are rasterised on the first frames; the figure is a steady frame.
    for (int i = 0; i < 5; ++i) app.Frame(1.0f / 60);
    for (auto _ : state) app.Frame(1.0f / 60);
}
BENCHMARK(BM_HeadlessShowcaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
