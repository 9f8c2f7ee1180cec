// quillmere: the game. Installs the platform services (data folder, preferences, random source,
// clock), opens the window (or the off-screen surface with --headless), starts the first scene
// and runs frames until the game quits; with --script, plays the script and exits with its status.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "catalog/CatalogLoader.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlBackend.h"
#include "scenes/Level01Scene.h"
#include "scenes/Scenes.h"
#include "state/GameSettings.h"
#include "state/JsonSaveLoad.h"

namespace fs = std::filesystem;
using namespace quillmere;

namespace {

// Moves the virtual wall clock on with the app's unscaled time, frame by frame.
class ClockDriver : public Behaviour {
public:
    explicit ClockDriver(std::shared_ptr<VirtualClock> clock) : clock_(std::move(clock)) {}

protected:
    void Update() override { clock_->Advance(app()->time().unscaledDeltaTime); }

private:
    std::shared_ptr<VirtualClock> clock_;
};

// The files the game keeps in its data folder (with their temporary files, kept damaged copies
// and the previous log): the only ones --fresh-data removes.
std::vector<std::string> GameFiles() {
    return {std::string(JsonSaveLoad::SaveFileName) + ".txt", "preferences.json", "settings.json", "quillmere.log",
            "device-key"};
}

// The local games service's database, which `make run` keeps in the data folder and a running
// server holds open: a fresh start of the game leaves it alone.
std::vector<std::string> ServerFiles() {
    return {"quillmere-server.db", "quillmere-server.db-wal", "quillmere-server.db-shm"};
}

// The authored catalog must read whole before anything starts: a game without its catalog has
// nothing to fish, buy or load a profile against. A --location must be one of its waters.
bool CatalogReadable(const CommandLine& cmd) {
    const auto dir = Platform::ContentDir() / "catalog";
    auto result = CatalogLoader::LoadFromDirectory(dir);
    if (!result.Ok()) {
        Log::Line("Quillmere cannot start: the catalog in " + Log::Shorten(dir.string()) + " cannot be read:\n" +
                  result.Message());
        return false;
    }
    if (cmd.location.empty()) return true;
    const auto& waters = result.catalog->Locations;
    if (std::any_of(waters.begin(), waters.end(), [&](const auto& l) { return l.ID == cmd.location; })) return true;
    Log::Line("--location: the catalog has no location \"" + Log::Shorten(cmd.location) + "\" (its " +
              std::to_string(waters.size()) + " locations are " + (waters.empty() ? "none" : waters.front().ID) +
              (waters.size() > 1 ? " to " + waters.back().ID : "") + ")");
    return false;
}

// A folder of pictures or data that is not there would start a game of empty frames.
bool FolderGiven(const char* option, const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    Log::Line(std::string(option) + ": " + Log::Shorten(dir.string()) +
              (fs::exists(dir, ec) ? " is not a folder" : " does not exist"));
    return false;
}

// Everything the command line names is checked before the game touches the disk: a refused start
// creates no data folder, no log and removes nothing (--fresh-data included).
std::optional<int> RefusedStart(const CommandLine& cmd, std::shared_ptr<VirtualClock>& virtualClock) {
    if (!cmd.clock.empty()) {
        auto parsed = VirtualClock::FromText(cmd.clock);
        if (!parsed) {
            Log::Line("--clock wants \"YYYY-MM-DD HH:MM:SS\", not \"" + Log::Shorten(cmd.clock) + "\"");
            return 2;
        }
        virtualClock = std::make_shared<VirtualClock>(*parsed);
    }
    if (!FolderGiven("--assets-dir", cmd.assetsDir) || !FolderGiven("--content-dir", cmd.contentDir)) return 2;
    Platform::SetAssetsDir(cmd.assetsDir);
    Platform::SetContentDir(cmd.contentDir);
    if (!CatalogReadable(cmd)) return 2;
    if (cmd.freshData && cmd.dataDir.empty()) {
        Log::Line("--fresh-data works only on a folder given with --data-dir");
        return 2;
    }
    return std::nullopt;
}

// The game starts in the menu. A script may ask for another scene on its first line
// ("# scene: Showcase"), so the showcase's script keeps running as it is.
std::string StartScene(const CommandLine& cmd) {
    if (!cmd.scene.empty()) return cmd.scene;
    if (!cmd.script.empty()) {
        std::ifstream in(cmd.script);
        std::string first;
        const std::string tag = "# scene: ";
        if (std::getline(in, first) && first.rfind(tag, 0) == 0) return first.substr(tag.size());
    }
    return "Menu";
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cmd;
    if (auto status = ParseCommandLine(argc, argv, cmd)) return *status;

    std::shared_ptr<VirtualClock> virtualClock;
    if (auto status = RefusedStart(cmd, virtualClock)) return *status;

    if (cmd.freshData) {
        std::string error;
        if (!DataFolder(cmd.dataDir).RemoveOwnFiles(GameFiles(), error, ServerFiles())) {
            Log::Line("--fresh-data: " + error);
            return 2;
        }
    }

    // Platform services.
    auto folder = std::make_shared<DataFolder>(DataFolder::Open(cmd.dataDir));
    Platform::SetDataFolder(folder);
    Platform::OpenLogFile();
    folder->RemoveStaleTemporaryFiles(GameFiles());
    auto preferences = std::make_shared<PreferenceStore>(folder->File("preferences.json"));
    Platform::SetPreferences(preferences);
    Platform::SetRandom(std::make_shared<Random>(cmd.seed.value_or(Random::kDefaultSeed)));
    if (virtualClock) Platform::SetClock(virtualClock);
    else Platform::SetClock(std::make_shared<SystemClock>());

    // A headless run writes numbers the same way on every machine: with a point.
    if (cmd.headless) Platform::GetDevice().SetDecimalSeparator('.');

    sdl::SdlBackendOptions backendOptions;
    backendOptions.headless = cmd.headless;
    backendOptions.assetsDir = cmd.assetsDir;
    backendOptions.windowWidth = cmd.windowWidth;
    backendOptions.windowHeight = cmd.windowHeight;
    backendOptions.renderer = cmd.renderer == "software" ? sdl::RendererChoice::Software
                              : cmd.renderer == "opengl" ? sdl::RendererChoice::OpenGL
                                                         : sdl::RendererChoice::Auto;
    GameSettings::Load(Platform::ContentDir() / "settings.json", folder->File("settings.json"));
    // A headless run (tests, screenshots) talks to no games service it was not pointed at.
    if (cmd.gamesService) GameSettings::Override("GamesServiceUrl", *cmd.gamesService);
    else if (cmd.headless) GameSettings::Override("GamesServiceUrl", "");
    AppOptions appOptions;
    backendOptions.virtualFrameStep = appOptions.virtualFrameStep;
    // A headless script draws only what it photographs; its play is the same, only faster.
    appOptions.drawEveryFrame = !(cmd.headless && !cmd.script.empty());
    sdl::SdlBackend backend(backendOptions);
    if (!backend.ok()) {
        Log::Line("Quillmere cannot draw here; try --headless");
        return 1;
    }

    int status = 0;
    {
        App app(backend, appOptions);
        // Saves are written by a thread of their own, off the frame.
        JsonSaveLoad::StartWriter();
        auto onPause = app.applicationPause.Connect([&](bool paused) {
            if (!paused) return;
            JsonSaveLoad::FlushWriter();
            preferences->Flush();
        });
        auto onQuit = app.applicationQuit.Connect([&] {
            JsonSaveLoad::FlushWriter();
            preferences->Flush();
        });
        if (virtualClock)
            app.scenes().persistent().ui().CreateChild("VirtualClock").AddBehaviour<ClockDriver>(virtualClock);

        RegisterScenes(app.scenes());
        if (!cmd.location.empty()) Level01Scene::RequestedLocation = cmd.location;
        std::string start = StartScene(cmd);
        if (!app.scenes().IsRegistered(start)) {
            Log::Line("No scene named " + Log::Shorten(start));
            return 2;
        }
        app.scenes().Load(start);
        app.scenes().EndOfFrame();
        if (start == "Level01") Level01Scene::EnsureClock(app.scenes());

        if (!cmd.script.empty()) {
            ScriptRunner::FrameStep step;
            if (!backend.VirtualTime()) {
                // A script in a window runs in real time, at the target frame rate.
                step = [&app, &backend, last = backend.Seconds()]() mutable {
                    double now = backend.Seconds();
                    app.Frame(static_cast<float>(now - last));
                    last = now;
                    double frame = 1.0 / std::max(1, app.options().targetFrameRate);
                    double spent = backend.Seconds() - now;
                    if (spent < frame) backend.SleepSeconds(frame - spent);
                };
            }
            ScriptRunner runner(app, cmd.screenshotDir, step);
            app.Frame(backend.VirtualTime() ? appOptions.virtualFrameStep : 0.f);
            status = runner.RunFile(cmd.script);
            if (!app.quitRequested()) app.Quit();
        } else {
            status = app.Run();
        }
        JsonSaveLoad::StopWriter();
        preferences->Flush();
    }
    return status;
}
