// Cost of writing and reading the whole save record of a full profile (100 cage entries, 170
// album entries, every inventory list full, 15 daily tasks), and of the level computation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/JsonSaveLoad.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace {

using namespace quillmere;

// Builds the shared fixture in one constructor: a private temporary folder, the catalog from the
// source tree, then a profile filled from that catalog. The order matters, since the preference
// store lives inside the folder and the inventory loops read the catalog set just before them.
struct FullProfile {
    std::filesystem::path folder;
    FullProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer that ends in a NUL.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        folder = ::mkdtemp(buffer.data());
        Log::SetEchoToStderr(false);
        Log::SetSink([](std::string_view) {});
        Platform::SetDataFolder(std::make_shared<DataFolder>(folder));
        Platform::SetPreferences(std::make_shared<PreferenceStore>(folder / "prefs.json"));
        auto loaded = CatalogLoader::LoadFromDirectory(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content/catalog");
        StaticCatalog::SetGameCatalog(loaded.catalog);
        StaticInstance::ResetForTests();
        StaticInstance::SetDefaultProfile();
        auto cat = StaticCatalog::GameCatalog;
        // The generic parameter lets one lambda take every catalog list, as long as its records
        // have ConsumableType and ID.
        auto fill = [](UserInventoryEnums kind, const auto& records) {
            for (const auto& r : records)
                StaticInstance::SetInventoryValue(kind, r.ConsumableType, r.ID, true, 50, false);
        };
        fill(UserInventoryEnums::Baits, cat->Baits);
        fill(UserInventoryEnums::Hooks, cat->Hooks);
        fill(UserInventoryEnums::Floats, cat->Floats);
        fill(UserInventoryEnums::Wobblers, cat->Wobblers);
        fill(UserInventoryEnums::FLines, cat->FLines);
        fill(UserInventoryEnums::Reels, cat->Reels);
        fill(UserInventoryEnums::Rods, cat->Rods);
        fill(UserInventoryEnums::Additions, cat->Additions);
        for (int i = 0; i < 100; ++i) StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Lesh", 1000 + i, 50 + i);
        for (int i = 0; i < 100; ++i) StaticInstance::AddCatchItem(CatchTypeEnums::Finds, "Bottle", 0, 0);
        // The indices 0 to 169 give 170 different fish values; BM_LoadingProfile checks for this
        // same count, so change both together.
        for (int i = 0; i < 170; ++i)
            StaticInstance::AddFishInAlbum(static_cast<FishEnums>(i), true, false, 500 + i, "Location_0", "Bait_Worm");
        for (int i = 0; i < 15; ++i) TasksGetSet::SetAndAddDTask(static_cast<FishEnums>(i), 5, 1, 3);
        StaticInstance::SaveAllowed = true;
        record = StaticInstance::CreateSaveDataString();
    }
    ~FullProfile() {
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string record;
};

// Built on the first call and kept until the process exits, when its destructor removes the
// folder. Each benchmark calls this before its timed loop, so the set-up is not measured, and all
// of them share the one static state.
FullProfile& Profile() {
    static FullProfile p;
    return p;
}

void BM_SaveProfile(benchmark::State& state) {
    Profile();
    for (auto _ : state) StaticInstance::SaveProfile();
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);

// What the frame pays when the game's writer thread takes the encryption and the file: the
// record handed over. The writer is flushed outside the timing, so every save is written.
void BM_SaveProfileWithWriter(benchmark::State& state) {
    Profile();
    JsonSaveLoad::StartWriter();
    for (auto _ : state) {
        StaticInstance::SaveProfile();
        state.PauseTiming();
        JsonSaveLoad::FlushWriter();
        state.ResumeTiming();
    }
    // Ends the writer started above, so the benchmarks that run afterwards do not inherit it.
    JsonSaveLoad::StopWriter();
}
BENCHMARK(BM_SaveProfileWithWriter)->Unit(benchmark::kMillisecond);

void BM_CreateSaveDataString(benchmark::State& state) {
    Profile();
    // DoNotOptimize keeps the compiler from dropping the string, which nothing else uses.
    for (auto _ : state) benchmark::DoNotOptimize(StaticInstance::CreateSaveDataString());
}
BENCHMARK(BM_CreateSaveDataString)->Unit(benchmark::kMillisecond);

void BM_LoadingProfile(benchmark::State& state) {
    Profile();
    // Saves once, untimed, so that the load has this profile's record to read even when a filter
    // runs this benchmark alone.
    StaticInstance::SaveProfile();
    for (auto _ : state) StaticInstance::LoadingProfile();
    // Checked once after the loop, so it judges the state left by the last load.
    if (StaticInstance::FishInAlbum.size() != 170) state.SkipWithError("profile did not load");
}
BENCHMARK(BM_LoadingProfile)->Unit(benchmark::kMillisecond);

void BM_Calcuple(benchmark::State& state) {
    Profile();
    // The field holds an encoded value, so the plain 659879 goes through EncodeInt. Nothing here
    // restores the old value, so later users of the shared profile see this one.
    StaticInstance::PlayerEXPCODE = StaticInstance::EncodeInt(659879);
    for (auto _ : state) StaticInstance::Calcuple();
}
BENCHMARK(BM_Calcuple)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
