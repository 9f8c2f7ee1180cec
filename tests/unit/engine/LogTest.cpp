/*
 * Watches the log through what comes out of it: lines handed to a capturing sink, then files
 * written to a real temporary folder. The sink is shared by everything that logs, so each test
 * keeps what SetSink returned and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"

using namespace quillmere;

TEST(Log, LinesReachTheSinkInOrder) {
    std::vector<std::string> lines;
    // The lambda writes into a local vector, so the old sink must be back before that vector goes.
    // Restoring it ahead of ASSERT_EQ matters, as a failed ASSERT leaves the test at once.
    auto old = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    Log::Line("[JSON] Main save file loaded");
    Log::Line("second");
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[JSON] Main save file loaded");
    EXPECT_EQ(lines[1], "second");
}

namespace {
// The process id keeps simultaneous test processes apart; remove_all clears what an earlier
// process with the same id left.
std::filesystem::path FreshLogFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TEST(Log, TheLogFileStaysUnderItsCapAndKeepsOnePreviousLog) {
    const auto dir = FreshLogFolder("quillmere-log-cap");
    const auto file = dir / "quillmere.log";
    auto old = Log::SetSink([](std::string_view) {});
    // A run's worth of lines, a line far longer than the cap allows, then two more runs.
    for (int run = 0; run < 3; ++run) {
        Log::SetFile(file, 2000, 100);
        for (int i = 0; i < 40; ++i) Log::Line("run " + std::to_string(run) + " line " + std::to_string(i));
        Log::Line(std::string(10 * 1024 * 1024, 'x'));
        Log::SetFile({});
    }
    Log::SetSink(old);
    EXPECT_LE(std::filesystem::file_size(file), 2000u);
    EXPECT_LE(std::filesystem::file_size(dir / "quillmere.log.1"), 2000u);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names.size(), 2u);
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The previous log comes first, so the joined text runs from older to newer.
    const std::string all = read(dir / "quillmere.log.1") + read(file);
    EXPECT_NE(all.find("more bytes)"), std::string::npos);    // the long line, cut short
    EXPECT_NE(all.find("run 2 line 39"), std::string::npos);  // the newest lines are kept  // the newest lines are kept
    std::filesystem::remove_all(dir);
}
