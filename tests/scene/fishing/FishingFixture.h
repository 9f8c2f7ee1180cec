#pragma once
// What every fishing-scene test starts from: each static of the game back at its first-use
// default, a fresh temporary data folder, an empty preference store and the random source
// seeded with 7. Each test then sets its own clock and backend.
#include <gtest/gtest.h>
#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::testing {

class FishingFixtureBase : public ::testing::Test {
protected:
    // `pattern` names the folder, ending in XXXXXX (mkdtemp fills it in).
    void OpenFreshPlatform(const std::string& pattern) {
        ResetGameState();
        std::string path = (std::filesystem::temp_directory_path() / pattern).string();
        ASSERT_NE(::mkdtemp(path.data()), nullptr);
        dir_ = path;
        Platform::SetDataFolder(std::make_shared<DataFolder>(DataFolder::Open(dir_)));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        Platform::SetRandom(std::make_shared<Random>(7));
    }
    static void ResetGameState() {
        StaticInstance::ResetForTests();
        StaticCatalog::ResetForTests();
        TasksGetSet::ResetForTests();
    }

    // The real game off-screen at the first water, in English, drawing only the frames a test
    // photographs (or every frame that changed, `drawEveryFrame`, as in a window); the decimal
    // separator is "." on every machine.
    // `readGamepads`: the backend reads game controllers (SDL's virtual joystick in tests).
    void OpenOffscreenLake(bool readGamepads = false, bool drawEveryFrame = false) {
        device_ = std::make_shared<Device>();
        device_->SetDecimalSeparator('.');
        Platform::SetDevice(device_);
        sdl::SdlBackendOptions options;
        options.headless = true;
        options.headlessGamepads = readGamepads;
        options.assetsDir = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets";
        backend_ = std::make_unique<sdl::SdlBackend>(options);
        ASSERT_TRUE(backend_->ok());
        ASSERT_NO_FATAL_FAILURE(StartLake(*backend_, drawEveryFrame));
    }
    // The real game at the first water with no pixels and no sound, for tests that look at the
    // state alone.
    void OpenStateOnlyLake() {
        nullBackend_ = std::make_unique<NullBackend>();
        ASSERT_NO_FATAL_FAILURE(StartLake(*nullBackend_, false));
    }
    void StartLake(Backend& backend, bool drawEveryFrame) {
        AppOptions appOptions;
        appOptions.drawEveryFrame = drawEveryFrame;
        app_ = std::make_unique<App>(backend, appOptions);
        app_->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        app_->scenes().Register("Menu", [](Scene&) {});
        Level01Scene::RequestedLocation = "Location_0";
        ASSERT_TRUE(Level01Scene::EnsureGameState());
        StaticInstance::SetCurentLanguageTexts(1);
    }
    // Ends the off-screen game; the folder stays when QUILLMERE_KEEP_SHOTS asks for it.
    void CloseOffscreenLake() {
        app_.reset();
        backend_.reset();
        nullBackend_.reset();
        Platform::SetDevice(nullptr);
        std::error_code ec;
        if (!std::getenv("QUILLMERE_KEEP_SHOTS")) std::filesystem::remove_all(dir_, ec);
        else Log::Line("Screenshots kept in " + dir_.string());
        ResetGameState();
    }

    std::filesystem::path dir_;
    std::shared_ptr<Device> device_;
    std::unique_ptr<sdl::SdlBackend> backend_;
    std::unique_ptr<NullBackend> nullBackend_;
    std::unique_ptr<App> app_;
};

}  // namespace quillmere::testing
