// The fishing scene's costs: one frame of the scene during a fight, update only (no pixels) and
// whole (drawn off-screen at 1920x1080 with the line, the HUD and the backdrop), one frame of
// the rig flying its cast, and the bite selection of one float cast.
#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessBackend.h"
#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GamePlay.h"
#include "fishing/LoadingGame.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"

using namespace quillmere;

namespace {

struct SceneRig {
    std::unique_ptr<App> app;
    GamePlay* play = nullptr;

    explicit SceneRig(Backend& backend) {
        Platform::SetRandom(std::make_shared<Random>(7));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        app = std::make_unique<App>(backend);
        app->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        Level01Scene::RequestedLocation = "Location_0";
        Level01Scene::EnsureGameState();
        StaticInstance::ValueLuckyJerksCatch(3);
        StaticInstance::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
        app->scenes().Load("Level01");
        app->scenes().EndOfFrame();
        Frames(4);
        play = app->scenes().current()->Find("GameLogic")->Get<GamePlay>();
        // Past the loading panel, as the player sees the scene.
        if (auto* loading = app->scenes().current()->Find("LoadingGame"))
            if (auto* panel = loading->Get<LoadingGame>()) panel->PressButtonContinue();
        Frames(0.5f);
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) app->Frame(1 / 60.f);
    }
};

// Casts, hooks whatever bites and holds the fight open; then runs frames for the benchmark.
void RunFight(benchmark::State& state, SceneRig& rig) {
    GamePlay& play = *rig.play;
    play.StartCast();
    for (int i = 0; i < 60 * 60 && !play.BiteActive; ++i) rig.app->Frame(1 / 60.f);
    // Hook whatever bites, straight away, and keep the fight going for the whole run.
    play.rules.WeightCatch = 800;
    play.rules.CurrentTypeCatch = CatchTypeEnums::Fish;
    play.JerkLucky();
    for (int i = 0; i < 60 * 5 && !play.ActionActive; ++i) rig.app->Frame(1 / 60.f);
    play.FishLostTime = 1e9f;
    long frame = 0;
    for (auto _ : state) {
        // Short pulls and long pauses: the fish keeps its distance, the fight never ends.
        long f = frame++ % 80;
        if (f == 0) play.PressReelButtonAction(true);
        if (f == 10) play.PressReelButtonAction(false);
        rig.app->Frame(1 / 60.f);
    }
    state.counters["in_fight"] = play.ActionActive ? 1 : 0;
}

void BM_FightFrame(benchmark::State& state) {
    NullBackend backend;
    SceneRig rig(backend);
    RunFight(state, rig);
}
BENCHMARK(BM_FightFrame);

void BM_FightFrameDrawn(benchmark::State& state) {
    auto backend = bench::HeadlessBackend(state);
    if (!backend) return;
    SceneRig rig(*backend);
    RunFight(state, rig);
}
BENCHMARK(BM_FightFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_RigFlightFrame(benchmark::State& state) {
    NullBackend backend;
    SceneRig rig(backend);
    GamePlay& play = *rig.play;
    for (auto _ : state) {
        state.PauseTiming();
        if (!play.SCRFloatWobbler->CastActive) play.SCRFloatWobbler->StartCast();
        state.ResumeTiming();
        rig.app->Frame(1 / 60.f);
    }
}
BENCHMARK(BM_RigFlightFrame);

void BM_BiteSelectionOfACast(benchmark::State& state) {
    NullBackend backend;
    SceneRig rig(backend);
    CatchRules& rules = rig.play->rules;
    int distance = 300;
    for (auto _ : state) {
        distance = distance >= 1500 ? 300 : distance + 37;
        rules.SetPossibleFishFloat(distance, "Bait_Worm", "Hook_No14");
        if (!rules.PossibleFish.empty()) rules.SetCatch(FishingGameType::Float, {}, 1, 1000);
        rules.SetFloatWaitingTime(true, false, false);
        benchmark::DoNotOptimize(rules.WeightCatch);
    }
}
BENCHMARK(BM_BiteSelectionOfACast);

}  // namespace

BENCHMARK_MAIN();
