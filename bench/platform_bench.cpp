// Cost of writing the preference file: 100 keys, every one changed before each flush, so each
// iteration pays for serialising and the full atomic replace (temp file, fsync, rename).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace {

// mkdtemp writes the chosen name over the six X characters, so it gets a writable copy with its
// own terminating zero. An empty path means the folder could not be made.
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

void BM_PreferenceFlush100Keys(benchmark::State& state) {
    std::filesystem::path dir = MakeTempFolder();
    if (dir.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        quillmere::PreferenceStore prefs(dir / "prefs.json");
        int round = 0;
        for (auto _ : state) {
            ++round;
            // A key's type follows from k alone, so it stays the same from round to round while
            // the value changes: Key3 is 103 in round 1 and 203 in round 2.
            for (int k = 0; k < 100; ++k) {
                std::string key = "Key" + std::to_string(k);
                switch (k % 3) {
                    case 0: prefs.SetInt(key, round * 100 + k); break;
                    case 1: prefs.SetFloat(key, static_cast<float>(round) + k * 0.25f); break;
                    default: prefs.SetString(key, "value " + std::to_string(round)); break;
                }
            }
            if (!prefs.Flush()) {
                state.SkipWithError("flush failed");
                break;
            }
        }
    }
    // The store is destroyed with the block above, before its folder goes. The error code overload
    // reports a failed removal instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PreferenceFlush100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
