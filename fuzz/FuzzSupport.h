#pragma once
// Shared by the fuzz targets: a quiet log, a private scratch folder for the loaders that read
// files, and the check that stops a run with the input's story when a property fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace quillmere::fuzz {

// The last line the game logged (a refusal names its reason there).
inline std::string& LastLogLine() {
    static std::string line;
    return line;
}

// Damaged input is the normal case here, and every refusal logs a line: keep them out of the
// fuzzer's output.
inline void QuietLog() {
    static const bool once = [] {
        Log::SetEchoToStderr(false);
        Log::SetSink([](std::string_view line) { LastLogLine().assign(line); });
        return true;
    }();
    (void)once;
}

// A folder of this process alone, removed when the process ends.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Writes `text` to `path` as it stands (no atomic replace needed: only this process reads it).
inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

// A property of the target that must hold for every input: prints what broke, then aborts so
// that libFuzzer (or the replay) reports the input.
inline void Require(bool holds, const char* property, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::fwrite(detail.data(), 1, detail.size(), stderr);  // the input's bytes may hold NULs
    std::fputc('\n', stderr);
    std::abort();
}

// With QUILLMERE_FUZZ_TRACE set, a target tells what it made of each input (the replay of one
// file shows which way it went).
inline void Trace(std::string_view what) {
    static const bool on = std::getenv("QUILLMERE_FUZZ_TRACE") != nullptr;
    if (on) std::fprintf(stderr, "  %.*s\n", static_cast<int>(what.size()), what.data());
}

}  // namespace quillmere::fuzz
