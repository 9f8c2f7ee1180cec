#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quillmere {

struct CommandLine {
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the usual data folder
    bool freshData = false;         // empty dataDir first (only a folder given here)
    std::optional<std::uint32_t> seed;
    std::string clock;  // "YYYY-MM-DD HH:MM:SS": a virtual clock starting there
    std::filesystem::path script;
    std::filesystem::path screenshotDir;
    std::filesystem::path assetsDir;
    std::filesystem::path contentDir;
    std::string scene;
    std::string location;  // with --scene Level01: the location to fish at
    // The games service's address ("http://127.0.0.1:PORT"); headless runs reach none without it.
    std::optional<std::string> gamesService;
    int windowWidth = 1280;  // the window's first size
    int windowHeight = 720;
    std::string renderer = "auto";  // how a window is drawn: auto, software or opengl
};

// Parses argv. Answers an exit status when the program should stop now (--help, bad flags).
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace quillmere
