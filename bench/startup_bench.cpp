// The whole game as a player starts it: from process start to the first frame drawn (the
// start-up cover, as a window shows it), and the resident memory once the main menu is up and
// drawn. Spawns the headless game with a small script; headless scripts draw only when asked,
// so each script draws what the player would see before it ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The game next to the build's runtime folder, or the one named by QUILLMERE_BINARY.
std::string GameBinary() {
    if (const char* env = std::getenv("QUILLMERE_BINARY")) return env;
#ifdef QUILLMERE_RUNTIME_DIR
    return (fs::path(QUILLMERE_RUNTIME_DIR).parent_path() / "quillmere").string();
#else
    return "quillmere";
#endif
}

fs::path WriteScript(const std::string& name, const std::string& body) {
    fs::path file = fs::temp_directory_path() / name;
    std::ofstream(file) << body;
    return file;
}

int RunGame(const fs::path& script, const fs::path& data) {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + GameBinary() +
                      " --headless --seed 7 --clock \"2026-06-01 10:00:00\" --fresh-data --data-dir " + data.string() +
                      " --script " + script.string() + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

// Process start to the first drawn frame: the script ends right after the first frame.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    // The game's own first frame has run when the script starts: draw it, and stop.
    auto script = WriteScript("quillmere_bench_first.txt", "expect-active LoadingPanel\ndraw\nquit\n");
    auto data = fs::temp_directory_path() / "quillmere_bench_data";
    for (auto _ : state) {
        if (RunGame(script, data) != 0) state.SkipWithError("the game did not run");
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Through the start-up to the main menu; reports the peak resident memory of the game.
void BM_ResidentMemoryAtMainMenu(benchmark::State& state) {
    auto script = WriteScript("quillmere_bench_menu.txt",
                              "wait-active SelectLanguagePanel 2\npress ResumeLoadinSelectLanguage\n"
                              "wait-active PolicyAcceptEvent 2\npress PolicyAcceptEvent\n"
                              "wait-active ContinueButton 10\npress ContinueButton\nframes 2\ndraw\nquit\n");
    auto data = fs::temp_directory_path() / "quillmere_bench_data";
    auto report = fs::temp_directory_path() / "quillmere_bench_rss.txt";
    for (auto _ : state) {
        std::string cmd = "/usr/bin/time -f %M -o " + report.string() +
                          " sh -c 'SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + GameBinary() +
                          " --headless --seed 7 --fresh-data --data-dir " + data.string() + " --script " +
                          script.string() + " > /dev/null 2>&1'";
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not reach the menu");
    }
    long kb = 0;
    if (std::FILE* f = std::fopen(report.c_str(), "r")) {
        if (std::fscanf(f, "%ld", &kb) != 1) kb = 0;
        std::fclose(f);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(kb) / 1024.0;
}
BENCHMARK(BM_ResidentMemoryAtMainMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
