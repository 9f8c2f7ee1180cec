#pragma once
// The off-screen SDL backend the drawn-frame benchmarks share: 1920x1080 in software, the
// game's own pictures. Null (and the benchmark skipped) where no surface can be made.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/sdl/SdlBackend.h"

namespace quillmere::bench {

inline std::unique_ptr<sdl::SdlBackend> HeadlessBackend(benchmark::State& state) {
    sdl::SdlBackendOptions options;
    options.headless = true;
    options.assetsDir = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets";
    auto backend = std::make_unique<sdl::SdlBackend>(options);
    if (!backend->ok()) {
        state.SkipWithError("no off-screen surface");
        return nullptr;
    }
    return backend;
}

}  // namespace quillmere::bench
