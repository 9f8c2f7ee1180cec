/*
 * Binds the command line's options to the fields of a CommandLine through CLI11, then checks by
 * hand what the library was not asked to check. Defaults are put in place before parsing, because
 * an option that is not given leaves its field as it was. The answer is empty when the program
 * should go on; otherwise it is an exit status, from the library for help and parse errors, or 2
 * for a bad window size or an empty clock.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace quillmere {

namespace {
// Where the game's data lies when no --assets-dir or --content-dir says: beside the program as
// installed (/usr/games/quillmere reads /usr/share/games/quillmere, and a package unpacked
// anywhere runs where it lies), else the source tree it was built from.
std::filesystem::path DataRoot() {
    std::error_code ec;
    // On Linux this link names the running executable, whatever the working directory or argv[0].
    // With ec passed, a failure gives the source tree below instead of an exception.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two steps up and down again: /opt/q/games/quillmere gives /opt/q, then
        // /opt/q/share/games/quillmere.
        auto installed = program.parent_path().parent_path() / "share" / "games" / "quillmere";
        if (std::filesystem::is_directory(installed / "content", ec)) return installed;
    }
    return QUILLMERE_SOURCE_DIR;
}
}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Quillmere, a fishing game"};
    cli.add_flag("--headless", out.headless, "No window: off-screen drawing, virtual time, no sound");
    cli.add_option("--data-dir", out.dataDir, "Folder for the save file, preferences and log");
    cli.add_flag("--fresh-data", out.freshData,
                 "Remove the game's own files from the --data-dir folder before starting (a folder holding "
                 "anything else is refused)");
    // Parsed into a plain number and copied to out.seed only when the option was given, so --seed
    // 0 stays distinct from no seed at all.
    std::uint32_t seed = 0;
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source");
    // Only emptiness is checked in this function; main's RefusedStart parses the text itself.
    auto* clockOption = cli.add_option("--clock", out.clock, "Start the wall clock at \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--script", out.script, "Play this script, then quit with its status");
    cli.add_option("--screenshot-dir", out.screenshotDir, "Folder for the script's screenshots");
    const auto root = DataRoot();
    // Must be set before the options are added: capture_default_str reads the field at that moment
    // for the help text.
    out.assetsDir = root / "assets";
    out.contentDir = root / "content";
    cli.add_option("--assets-dir", out.assetsDir,
                   "Pictures and sounds (by default ../share/games/quillmere beside the program, else the source tree)")
        ->capture_default_str();
    cli.add_option("--content-dir", out.contentDir, "Authored game data (found as --assets-dir is)")
        ->capture_default_str();
    cli.add_option("--scene", out.scene, "Scene to start with");
    cli.add_option(
        "--games-service", out.gamesService,
        "Games service address (\"http://127.0.0.1:PORT\", empty for none); headless runs use none unless given");
    cli.add_option("--location", out.location, "Location to fish at (with --scene Level01), e.g. Location_0");
    std::string windowSize;
    auto* windowOption =
        cli.add_option("--window-size", windowSize, "The window's first size, WIDTHxHEIGHT (default 1280x720)");
    cli.add_option("--renderer", out.renderer,
                   "How the window is drawn: auto (SDL's choice, but SDL's software renderer where the only "
                   "OpenGL is a software rasteriser such as llvmpipe), software or opengl; SDL_RENDER_DRIVER "
                   "wins over it, and the log's \"Renderer:\" line names the renderer in use")
        ->check(CLI::IsMember({"auto", "software", "opengl"}))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by exception too; exit prints the help or the error and gives 0 for
        // help, non-zero for a bad flag.
        return cli.exit(e);
    }
    if (*seedOption) out.seed = seed;
    if (*windowOption) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        // The fourth conversion is there to catch trailing text: "1280x720" fills three fields and
        // passes, "1280x720p" fills four and "1280" only one, and both are refused.
        if (std::sscanf(windowSize.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 || h < 64 ||
            w > 16384 || h > 16384) {
            std::fprintf(stderr, "--window-size wants WIDTHxHEIGHT (64 to 16384 each), not \"%s\"\n",
                         windowSize.c_str());
            return 2;
        }
        out.windowWidth = w;
        out.windowHeight = h;
    }
    // An empty text is no clock: silently running on the system clock would hide the slip.
    if (*clockOption && out.clock.empty()) {
        std::fprintf(stderr, "--clock wants \"YYYY-MM-DD HH:MM:SS\", not an empty text\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace quillmere
