// The fishing line's cost: one physics step of the rope (integration of 35 points and 50
// constraint passes), rebuilding its drawn positions, and a whole frame of a scene holding only
// the line (one fixed step, the routines, the draw through the null renderer).
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "fishing/FLineScript.h"

using namespace quillmere;

namespace {

// A slack line from the rod tip to a rig out on the water, settled.
struct LineScene {
    NullBackend backend;
    App app{backend};
    FLineScript* line = nullptr;

    explicit LineScene(bool slack) {
        app.scenes().Register("Line", [this](Scene& s) {
            Node& tip = s.world().CreateChild("RodTip");
            tip.position = {3.25f, 0.95f};
            Node& rig = s.world().CreateChild("FloatWobbler");
            rig.position = {-3.5f, -1.4f};
            Node& node = s.world().CreateChild("FLine");
            node.AddBehaviour<LineRenderer>();
            line = &node.AddBehaviour<FLineScript>();
            line->TRFStartPosition = &tip;
            line->TRFFinishPosition = &rig;
        });
        app.scenes().Load("Line");
        app.scenes().EndOfFrame();
        for (int i = 0; i < 2; ++i) app.Frame(0.02f);
        if (slack) line->SetLineTension(false);
        for (int i = 0; i < 300; ++i) app.Frame(0.02f);
    }
};

void BM_RopeStep(benchmark::State& state) {
    LineScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.line->Simulate();
        benchmark::DoNotOptimize(scene.line->ropeSegments.data());
    }
    state.SetLabel(state.range(0) ? "slack" : "taut");
}
BENCHMARK(BM_RopeStep)->Arg(0)->Arg(1);

void BM_RopeDraw(benchmark::State& state) {
    LineScene scene(true);
    for (auto _ : state) {
        scene.line->DrawRope();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RopeDraw);

void BM_LineSceneFrame(benchmark::State& state) {
    LineScene scene(true);
    for (auto _ : state) scene.app.Frame(0.02f);
}
BENCHMARK(BM_LineSceneFrame);

}  // namespace

BENCHMARK_MAIN();
