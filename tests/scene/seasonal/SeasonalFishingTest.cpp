// The New Year gift in the fishing scene, played headless: it comes up 5 s into the visit when
// the countdown has run out, floats in reach on the water, gives exactly one prize however often
// it is tapped, shows the prize panel for 6 s and goes 3 s after the tap. With the event off no
// gift ever comes. The first test also draws the screens it passes through.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Text.h"
#include "fishing/MainGameUI.h"
#include "scenes/Level01Scene.h"
#include "state/GameSettings.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;
using NG = NGEventControl;

namespace {

constexpr float kStep = 0.05f;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SeasonalFishing : public ::testing::Test {
protected:
    void SetUp() override {
        SI::ResetForTests();
        StaticCatalog::ResetForTests();
        TasksGetSet::ResetForTests();
        GameSettings::ResetForTests();
        NG::ResetForTests();
        std::string pattern = (fs::temp_directory_path() / "quillmere-seasonal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        shots_ = std::getenv("QUILLMERE_SHOTS_DIR") ? fs::path(std::getenv("QUILLMERE_SHOTS_DIR")) : dir_ / "shots";
        fs::create_directories(shots_);
        Platform::SetDataFolder(std::make_shared<DataFolder>(DataFolder::Open(dir_)));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        Platform::SetRandom(std::make_shared<Random>(7));
        oldSink_ = Log::SetSink([this](std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        app_.reset();
        backend_.reset();
        Log::SetSink(oldSink_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        SI::ResetForTests();
        StaticCatalog::ResetForTests();
        TasksGetSet::ResetForTests();
        GameSettings::ResetForTests();
        NG::ResetForTests();
    }

    // This winter's event (10 Dec 2026 - 20 Jan 2027); `date` decides whether it is on.
    void Start(const std::string& date, bool pixels) {
        ASSERT_TRUE(GameSettings::Override("NGEventYear", "2027"));
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText(date + " 10:00:00")));
        if (pixels) {
            sdl::SdlBackendOptions options;
            options.headless = true;
            options.assetsDir = fs::path(QUILLMERE_SOURCE_DIR) / "assets";
            options.virtualFrameStep = kStep;
            auto sdl = std::make_unique<sdl::SdlBackend>(options);
            ASSERT_TRUE(sdl->ok());
            Platform::SetAssetsDir(options.assetsDir);
            backend_ = std::move(sdl);
        } else {
            backend_ = std::make_unique<NullBackend>();
        }
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        appOptions.virtualFrameStep = kStep;
        app_ = std::make_unique<App>(*backend_, appOptions);
        app_->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        app_->scenes().Register("Menu", [](Scene&) {});
        Level01Scene::RequestedLocation = "Location_0";
        ASSERT_TRUE(Level01Scene::EnsureGameState());
        SI::SetCurentLanguageTexts(1);
        SI::SaveAllowed = true;
        NG::TimeAddNGPrize = 0;  // the countdown has run out before the trip
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
    }
    void Run(const std::string& script) {
        ScriptRunner runner(*app_, shots_);
        ASSERT_EQ(runner.RunText(script, "test"), 0) << runner.error();
    }
    void Play(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) app_->Frame(kStep);
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }
    bool Shown(const std::string& name) {
        Node* n = Find(name);
        return n && !n->IsDestroyed() && n->activeInHierarchy();
    }
    int Gifts() {
        int n = 0;
        for (auto& c : Find("NGGiftLayer")->children()) n += c->IsDestroyed() ? 0 : 1;
        return n;
    }
    int LogCount(const std::string& line) {
        int n = 0;
        for (auto& l : log_) n += l == line ? 1 : 0;
        return n;
    }

    fs::path dir_, shots_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<App> app_;
    std::vector<std::string> log_;
    Log::Sink oldSink_;
};

TEST_F(SeasonalFishing, AGiftComesUpInReachIsTakenOnceShowsItsPrizeAndGoes) {
    Start("2026-12-15", true);
    auto& hud = *Find("GameLogic")->Get<MainGameUI>();
    ASSERT_TRUE(hud.SCRFXSoundControl);
    std::vector<std::string> sounds;
    hud.SCRFXSoundControl = [&sounds, play = hud.SCRFXSoundControl](const std::string& clip) {
        sounds.push_back(clip);
        play(clip);
    };

    // The loading panel wears the decoration until its continue button.
    Run("wait 1\nexpect-active NGUIDecoration\nscreenshot seasonal_fishing_loading.png\nwait 2.1");
    Run("press ContinueButton\nframes 2");
    EXPECT_FALSE(Shown("NGUIDecoration"));

    // The visit started at 3 s: the first check, 5 s later, brings the gift.
    Play(4.6f);
    EXPECT_EQ(Gifts(), 0);
    Play(0.5f);
    ASSERT_EQ(Gifts(), 1);
    EXPECT_TRUE(NG::StopTimerAddCheck);

    // On the water, in reach, clear of every control of the HUD; gently drifting.
    Node* gift = Find("NGGamePrize");
    ASSERT_NE(gift, nullptr);
    const Rect start = App::CanvasRectOf(*gift);
    const char* controls[] = {"StartCast",         "TacklePanel",    "SwitchFishingType", "ShowGoHomeWindow",
                              "CageButton",        "BackpackButton", "OBJAdditionPanel1", "OBJAdditionPanel2",
                              "OBJAdditionPanel3", "OBJPrizePanel",  "FloatVisualPanel",  "ActionBarPanel"};
    float moved = 0;
    for (int i = 0; i < 16; ++i) {
        const Rect r = App::CanvasRectOf(*gift);
        const Vec2 c = r.Center();
        moved = std::max(moved, std::abs(c.x - start.Center().x) + std::abs(c.y - start.Center().y));
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.w, 1920);
        EXPECT_GT(c.y, 560) << "above the water";
        EXPECT_LT(r.y + r.h, 900) << "down in the HUD";
        for (const char* name : controls) {
            Node* n = Find(name);
            ASSERT_NE(n, nullptr) << name;
            if (!n->activeInHierarchy()) continue;
            const Rect overlap = r.Intersect(App::CanvasRectOf(*n));
            EXPECT_EQ(overlap.w * overlap.h, 0) << name;
        }
        Play(0.5f);
    }
    EXPECT_GT(moved, 4) << "the gift stands still";
    EXPECT_LT(moved, 140) << "the gift drifts away";

    // Whatever the countdown says, a second gift waits for the first to be taken.
    NG::TimeAddNGPrize = 0;
    Play(6);
    EXPECT_EQ(Gifts(), 1);
    Run("screenshot seasonal_fishing_gift.png");

    const Vec2 marker = Find("CastingZone")->position;
    const std::string before = SI::CreateSaveDataString();
    const fs::path saveFile = dir_ / "zqkpd.txt";
    const std::string fileBefore = ReadFile(saveFile);
    sounds.clear();
    Run("press GetGiftButton");  // a real tap: fails when anything else takes it
    const std::string afterOne = SI::CreateSaveDataString();
    EXPECT_NE(afterOne, before) << "no prize";
    EXPECT_EQ(LogCount("Get gift"), 1);
    EXPECT_EQ(Find("CastingZone")->position.x, marker.x);
    EXPECT_EQ(Find("CastingZone")->position.y, marker.y);
    EXPECT_NE(ReadFile(saveFile), fileBefore) << "the prize is not on disk";
    EXPECT_FALSE(NG::StopTimerAddCheck);
    EXPECT_GE(NG::TimeAddNGPrize, 1200);
    EXPECT_LE(NG::TimeAddNGPrize, 2399);
    EXPECT_TRUE(Shown("OBJPrizePanel"));
    EXPECT_EQ(Find("TXTPrizeText")->Get<Text>()->text, NG::GetPrizeText());
    EXPECT_NE(NG::GetPrizeText(), "Error");
    // The gift's sound at once, the coins' (for a coin prize) one frame later.
    std::vector<std::string> expected{"sounds/gift"};
    EXPECT_EQ(sounds, expected);
    Play(kStep);
    if (NG::GetPlayCoinsSound()) expected.push_back("sounds/coins");
    EXPECT_EQ(sounds, expected);

    // A second tap on the emptied gift gives nothing more.
    Run("press GetGiftButton");
    EXPECT_EQ(SI::CreateSaveDataString(), afterOne);
    EXPECT_EQ(LogCount("Get gift"), 1);
    Run("wait 0.25\nscreenshot seasonal_prize_panel.png");

    Play(2.45f);  // 2.8 s after the tap
    EXPECT_EQ(Gifts(), 1);
    Play(0.4f);
    EXPECT_EQ(Gifts(), 0);
    Play(2.6f);  // 5.8 s
    EXPECT_TRUE(Shown("OBJPrizePanel"));
    Play(0.4f);
    EXPECT_FALSE(Shown("OBJPrizePanel"));
    // The next gift waits for its countdown.
    Play(6);
    EXPECT_EQ(Gifts(), 0);

    if (!std::getenv("QUILLMERE_SHOTS_DIR"))
        for (const char* shot :
             {"seasonal_fishing_loading.png", "seasonal_fishing_gift.png", "seasonal_prize_panel.png"})
            EXPECT_TRUE(fs::exists(shots_ / shot)) << shot;
}

TEST_F(SeasonalFishing, NoGiftAndNoDecorationWhenTheEventIsOff) {
    for (const char* date : {"2026-12-09", "2027-01-21", "2026-06-01"}) {
        SCOPED_TRACE(date);
        NG::ResetForTests();
        SI::ResetForTests();
        StaticCatalog::ResetForTests();
        app_.reset();
        Start(date, false);
        Play(1);
        EXPECT_FALSE(Shown("NGUIDecoration"));
        Run("wait 2.2\npress ContinueButton");
        NG::TimeAddNGPrize = 0;
        Play(16);
        EXPECT_EQ(Gifts(), 0);
        EXPECT_FALSE(Shown("OBJPrizePanel"));
    }
}

}  // namespace
