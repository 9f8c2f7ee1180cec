// The game itself, started straight into the fishing scene from the command line, plays the
// scripts of this folder headless with a fixed seed and clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int RunScript(const std::string& name, const fs::path& shots) {
    fs::path script = fs::path(QUILLMERE_SOURCE_DIR) / "tests/scene/fishing/scripts" / name;
    fs::path data = fs::temp_directory_path() /
                    ("quillmere-fishing-script-" + fs::path(name).stem().string() + "-" + std::to_string(getpid()));
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" + std::string(QUILLMERE_GAME_BINARY) +
                      "\" --headless --seed 7 --clock \"2026-06-01 10:00:00\" --data-dir \"" + data.string() +
                      "\" --fresh-data --scene Level01 --location Location_0 --script \"" + script.string() +
                      "\" --screenshot-dir \"" + shots.string() + "\" > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    std::error_code ec;
    fs::remove_all(data, ec);
    return status;
}

TEST(FishingScripts, AWholeAttemptPlaysFromTheCommandLine) {
    // Folders of their own per run, so parallel runs of the suite never share files.
    fs::path shots = fs::temp_directory_path() / ("quillmere-fishing-shots-" + std::to_string(getpid()));
    fs::create_directories(shots);
    EXPECT_EQ(RunScript("whole_attempt.txt", shots), 0);
    for (const char* shot : {"fishing_cast.png", "fishing_bite.png", "fishing_fight.png", "fishing_catch.png"})
        EXPECT_TRUE(fs::exists(shots / shot)) << shot;
    if (!std::getenv("QUILLMERE_KEEP_SHOTS")) {
        std::error_code ec;
        fs::remove_all(shots, ec);
    }
}

}  // namespace
