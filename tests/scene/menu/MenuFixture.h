/*
 * Gives each test a game of its own: SetUp puts test services into Platform, StartGame builds the
 * backend and the App on top of them and loads the menu, and TearDown takes it all apart.
 * StartGame is a separate step so that a test can write preferences first, which the start-up then
 * finds. After that, game time moves through Frames, which the press and play helpers call, so
 * results can be checked as soon as a helper returns. An ASSERT inside a helper ends that helper,
 * not the test that called it.
 */
#pragma once
// The real menu scene headless: a fresh data folder, a virtual clock and a seeded random
// source; controls are pressed by name and game time is played frame by frame.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "state/GameSettings.h"
#include "state/JsonSaveLoad.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::testing {

namespace fs = std::filesystem;

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmere-menu-XXXXXX").string();
        // mkdtemp replaces the X letters in place, so the folder's real name is in pattern after
        // this call and not before.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
        JsonSaveLoad::ResetForTests();
        GameSettings::ResetForTests();
        folder_ = std::make_shared<DataFolder>(DataFolder::Open(dir_));
        Platform::SetDataFolder(folder_);
        prefs_ = std::make_shared<PreferenceStore>(folder_->File("preferences.json"));
        Platform::SetPreferences(prefs_);
        clock_ = std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00"));
        Platform::SetClock(clock_);
        Platform::SetRandom(std::make_shared<Random>(7));
        Platform::SetContentDir(fs::path(QUILLMERE_SOURCE_DIR) / "content");
        Platform::SetAssetsDir(fs::path(QUILLMERE_SOURCE_DIR) / "assets");
        auto device = std::make_shared<Device>();
        // Records the address and reports success, so no browser opens during a test.
        device->SetLinkOpener([this](const std::string& url) {
            links_.push_back(url);
            return true;
        });
        Platform::SetDevice(device);
    }

    void StartGame() {
        sdl::SdlBackendOptions options;
        options.headless = true;
        options.assetsDir = fs::path(QUILLMERE_SOURCE_DIR) / "assets";
        options.virtualFrameStep = 0.05f;
        backend_ = std::make_unique<sdl::SdlBackend>(options);
        ASSERT_TRUE(backend_->ok());
        // Larger frames than a real run: the start-up alone is 6.5 s of play.
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        // At 0.05 s a frame, 6.5 s of start-up take 130 frames.
        appOptions.virtualFrameStep = 0.05f;
        app_ = std::make_unique<App>(*backend_, appOptions);
        RegisterScenes(app_->scenes());
        app_->scenes().Load("Menu");
        app_->scenes().EndOfFrame();
        Frames(1);
    }

    // The app goes before the backend because it was built on a reference to it. The error code
    // keeps a failed folder removal from throwing.
    void TearDown() override {
        app_.reset();
        backend_.reset();
        StaticInstance::ResetForTests();
        override_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The clock moves by the same step as the frame and ahead of it, so code that reads the date
    // and code that counts frame time agree.
    void Frames(int n) {
        const float dt = app_->options().virtualFrameStep;
        for (int i = 0; i < n; ++i) {
            clock_->Advance(dt);
            app_->Frame(dt);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 2.2 s is 44 frames even if the float division lands
    // just below 44.
    void Play(float seconds) { Frames(static_cast<int>(seconds / app_->options().virtualFrameStep + 0.5f)); }

    Node* Active(const std::string& name) { return app_->scenes().FindActive(name); }
    bool IsActive(const std::string& name) { return Active(name) != nullptr; }
    // Clicks the button directly, whatever covers it. Use Tap when a cover should be able to stop
    // the press.
    void Press(const std::string& name) {
        Node* n = Active(name);
        ASSERT_NE(n, nullptr) << name << " is not on screen";
        auto* b = n->Get<Button>();
        ASSERT_NE(b, nullptr) << name << " is not a button";
        b->SimulateClick();
        Frames(1);
    }
    // A real pointer press and release on the middle of the node: whatever lies on top gets it.
    void Tap(const std::string& name) {
        Node* n = Active(name);
        ASSERT_NE(n, nullptr) << name << " is not on screen";
        InputEvent e;
        e.canvas = App::CanvasRectOf(*n).Center();
        e.type = InputEvent::Type::PointerDown;
        app_->QueueEvent(e);
        e.type = InputEvent::Type::PointerUp;
        app_->QueueEvent(e);
        Frames(1);
    }
    // Uses Find, not FindActive, so a returned text is no proof that the node is on screen. The
    // bracketed replies make a failed comparison say what was missing.
    std::string TextOf(const std::string& name) {
        Node* n = app_->scenes().Find(name);
        if (!n) return "<missing " + name + ">";
        auto* t = n->GetInChildren<Text>();
        return t ? t->text : "<no text>";
    }
    // Plays until the node is on screen; the game time it took, or a negative value.
    float PlayUntilActive(const std::string& name, float limit) {
        // Looks before it plays, so a node already on screen gives 0; callers therefore test for
        // >= 0.
        const float dt = app_->options().virtualFrameStep;
        for (float t = 0; t <= limit; t += dt) {
            if (IsActive(name)) return t;
            Frames(1);
        }
        return -1;
    }
    // Through the start-up to the main menu, for a returning player.
    void StartToMenu() {
        prefs_->SetInt("Lng", 1);
        prefs_->SetInt("PP1", 1);
        StartGame();
        ASSERT_GE(PlayUntilActive("ContinueButton", 10), 0);
        Press("ContinueButton");
        Frames(2);
    }

    // Created with the fixture, so it is in place before SetUp changes Platform.
    std::unique_ptr<Platform::ScopedOverride> override_ = std::make_unique<Platform::ScopedOverride>();
    fs::path dir_;
    std::shared_ptr<DataFolder> folder_;
    std::shared_ptr<PreferenceStore> prefs_;
    std::shared_ptr<VirtualClock> clock_;
    std::vector<std::string> links_;
    std::unique_ptr<sdl::SdlBackend> backend_;
    std::unique_ptr<App> app_;
};

}  // namespace quillmere::testing
