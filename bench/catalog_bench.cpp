// Start-up cost of the catalog (read every JSON file, build the records and install them) and
// the cost of the queries every screen and the fishing scene make.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"

namespace {

using namespace quillmere;

std::filesystem::path CatalogDir() { return std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content" / "catalog"; }

void BM_InstallCatalogFromJson(benchmark::State& state) {
    for (auto _ : state) {
        auto loaded = CatalogLoader::LoadFromDirectory(CatalogDir());
        if (!loaded.Ok()) {
            state.SkipWithError(loaded.errors.front().c_str());
            return;
        }
        // Installing is inside the timed loop, so replacing the catalog of the previous iteration
        // counts too.
        StaticCatalog::SetGameCatalog(loaded.catalog);
        benchmark::DoNotOptimize(StaticCatalog::GameCatalog.get());
    }
}
BENCHMARK(BM_InstallCatalogFromJson)->Unit(benchmark::kMillisecond);

// The catalog and the id lists are prepared before the timed loop, so only the queries are
// measured. One iteration makes a million of them, so the milliseconds shown read as nanoseconds
// per query, loop overhead included: 40 ms means 40 ns each.
void BM_MillionMixedQueries(benchmark::State& state) {
    auto loaded = CatalogLoader::LoadFromDirectory(CatalogDir());
    if (!loaded.Ok()) {
        state.SkipWithError(loaded.errors.front().c_str());
        return;
    }
    StaticCatalog::SetGameCatalog(loaded.catalog);
    const Catalog& c = *loaded.catalog;
    std::vector<std::string> goods;
    for (const auto& b : c.Baits) goods.push_back(b.ID);
    for (const auto& h : c.Hooks) goods.push_back(h.ID);
    // Baits and hooks share one list, so a query for one kind can be given an id of the other.
    // This extra entry also keeps the list from being empty for the modulo below.
    goods.push_back("Bait_Unknown");
    std::vector<std::string> locations;
    for (const auto& l : c.Locations) locations.push_back(l.ID);
    for (auto _ : state) {
        long long sum = 0;
        for (int i = 0; i < 1000000; ++i) {
            const auto fish = static_cast<FishEnums>(i % FishEnumsCount);
            const std::string& good = goods[static_cast<std::size_t>(i) % goods.size()];
            const std::string& location = locations[static_cast<std::size_t>(i) % locations.size()];
            // i picks the query and its arguments together: i = 5001 gives case 1 (5001 % 8) with
            // weight 101 (100 + 5001 % 5000). Each of the eight cases runs 125,000 times per
            // iteration.
            switch (i % 8) {
                case 0: sum += StaticCatalog::GetCostFish(fish, 100 + i % 5000); break;
                case 1: sum += StaticCatalog::GetEXPFish(fish, 100 + i % 5000); break;
                case 2: sum += StaticCatalog::GetCostBait(good); break;
                case 3: sum += StaticCatalog::GetHookMaxWeight(good); break;
                case 4: sum += StaticCatalog::GetFishSaturation(location); break;
                case 5: sum += static_cast<long long>(StaticCatalog::GetFishInLocation(location).size()); break;
                case 6: sum += StaticCatalog::GetMinDistanceFish(fish); break;
                default: sum += static_cast<long long>(StaticCatalog::GetFishName(fish).size()); break;
            }
        }
        // Every case adds to sum, and using it here keeps the compiler from dropping the calls as
        // unused.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MillionMixedQueries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
