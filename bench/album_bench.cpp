// The first opening of an album that holds every species (170 entries), drawn off-screen at
// 1920x1080: the longest frame from the press to the finished list, and the whole opening.
// The list is made a batch a frame behind the loading cover; a frame of a window at 30 frames a
// second has 33 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "HeadlessBackend.h"
#include "catalog/StaticCatalog.h"
#include "catch/AlbumMenu.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"
#include "state/GameSettings.h"
#include "state/JsonSaveLoad.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;

namespace {

// Each iteration builds a game from nothing: a new data folder, reset state, a backend and an App.
// It then fills the album before the press, so that the first opening meets the full list. The
// set-up is not paused out of the library's timer, so the time printed per iteration covers all of
// it; the opening is timed apart with a steady clock and given out as counters.
void BM_FullAlbumFirstOpening(benchmark::State& state) {
    double longest = 0, opening = 0;
    int frames = 0;
    for (auto _ : state) {
        std::string pattern = (fs::temp_directory_path() / "quillmere-album-bench-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so from here on pattern holds the real
        // folder's path, used for the data folder and for the removal at the end.
        if (!::mkdtemp(pattern.data())) return state.SkipWithError("no temporary folder");
        Platform::ScopedOverride platform;
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
        JsonSaveLoad::ResetForTests();
        GameSettings::ResetForTests();
        auto folder = std::make_shared<DataFolder>(DataFolder::Open(pattern));
        Platform::SetDataFolder(folder);
        auto prefs = std::make_shared<PreferenceStore>(folder->File("preferences.json"));
        prefs->SetInt("Lng", 1);
        prefs->SetInt("PP1", 1);
        Platform::SetPreferences(prefs);
        // The start time and the random seed below are fixed, so neither varies between
        // iterations.
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        Platform::SetRandom(std::make_shared<Random>(7));
        Platform::SetContentDir(fs::path(QUILLMERE_SOURCE_DIR) / "content");
        Platform::SetAssetsDir(fs::path(QUILLMERE_SOURCE_DIR) / "assets");
        auto backend = bench::HeadlessBackend(state);
        if (!backend) return;
        {
            AppOptions options;
            options.virtualFrameStep = 1.0f / 30;
            App app(*backend, options);
            RegisterScenes(app.scenes());
            app.scenes().Load("Menu");
            app.scenes().EndOfFrame();
            ScriptRunner runner(app);
            if (runner.RunText("wait-active ContinueButton 20\npress ContinueButton\nframes 10", "bench") != 0)
                return state.SkipWithError(runner.error().c_str());
            for (const auto& f : StaticCatalog::GameCatalog->Fishes)
                StaticInstance::AddFishInAlbum(f.FishEnum, true, false, StaticCatalog::GetMaxWeightFish(f.FishEnum),
                                               "Location_0", "Bait_Worm");
            Node* press = app.scenes().FindActive("ActiveSubMenu_3");
            if (!press || !press->Get<Button>()) return state.SkipWithError("no album button");
            using Clock = std::chrono::steady_clock;
            // Taken before the click, so opening_ms includes the click's own handling, while
            // longest_frame_ms covers only the calls to Frame.
            const auto start = Clock::now();
            press->Get<Button>()->SimulateClick();
            AlbumMenu* album = nullptr;
            // At most 100 frames, about 3.3 s of game time at 1/30 s each, so a list that never
            // finishes still ends the loop and is left to the size check below.
            for (int i = 0; i < 100; ++i) {
                const auto t0 = Clock::now();
                app.Frame(options.virtualFrameStep);
                longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                ++frames;
                if (!album) album = app.scenes().Find("AlbumMenu")->Get<AlbumMenu>();
                if (!album->Building()) break;
            }
            opening = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (album->OBJSlotsbuttons.size() != StaticCatalog::GameCatalog->Fishes.size())
                return state.SkipWithError("the list is not complete");
        }
        // The App went with the inner scope, so the shared state is reset and the folder deleted
        // only after it is gone.
        StaticInstance::ResetForTests();
        std::error_code ec;
        fs::remove_all(pattern, ec);
    }
    // longest is the maximum over all iterations, opening is overwritten by each and so is the
    // last one's, and frames is a sum: 36 frames in 3 runs print as 12.
    const double runs = static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longest;
    state.counters["opening_ms"] = opening;
    state.counters["frames"] = frames / runs;
}
BENCHMARK(BM_FullAlbumFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
