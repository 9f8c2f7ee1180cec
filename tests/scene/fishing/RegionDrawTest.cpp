// A frame drawn only where its draws changed must be the very frame drawn whole. The first fight
// of a new player is played off-screen with every changed frame drawn, as in a window, by day,
// at night and in rain; after each drawn frame the same recorded frame is drawn whole by a
// second renderer of its own, and every pixel of the two is compared.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include "FishingFixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "state/StaticInstance.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

struct Case {
    const char* name;
    const char* clock;
    WeatherEnum weather;
    int byRegionPercent;  // at least this share of the frames is drawn by region
};

class RegionDraw : public quillmere::testing::FishingFixtureBase, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-region-draw-XXXXXX"));
        clock_ = std::make_shared<VirtualClock>(*VirtualClock::FromText(GetParam().clock));
        Platform::SetClock(clock_);
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenLake(false, true));
        SI::LocationWeather.assign(StaticCatalog::GameCatalog->Locations.size(), GetParam().weather);
        // The whole frame, drawn by a renderer of its own on a surface of its own.
        wholeSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(wholeSurface_);
        wholeSdl_.reset(SDL_CreateSoftwareRenderer(wholeSurface_.get()));
        ASSERT_TRUE(wholeSdl_);
        whole_ = std::make_unique<sdl::SdlRenderer>(wholeSdl_.get(), fs::path(QUILLMERE_SOURCE_DIR) / "assets",
                                                    wholeSurface_.get());
        whole_->DrawsByRegion();  // it makes the same choices as the renderer drawing by region
    }
    void TearDown() override {
        whole_.reset();
        wholeSdl_.reset();
        wholeSurface_.reset();
        CloseOffscreenLake();
    }

    // One frame, and the comparison when it was drawn. Frames as a 144 Hz screen shows them:
    // the water then drifts less than a pixel in some of them.
    void Step() {
        clock_->Advance(1 / 144.f);
        app_->Frame(1 / 144.f);
        if (app_->framesDrawn() == drawn_) return;
        drawn_ = app_->framesDrawn();
        ++frames_;
        if (!app_->lastFrame().DrewWholeFrame()) ++byRegion_;
        app_->lastFrame().ReplayKeptOn(*whole_);
        if (mismatch_.empty()) Compare();
    }
    void Compare() {
        const SDL_Surface* a = backend_->offscreen();
        const SDL_Surface* b = wholeSurface_.get();
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = static_cast<const Uint32*>(
                static_cast<const void*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch));
            const auto* rb = static_cast<const Uint32*>(
                static_cast<const void*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch));
            if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
            int x = 0;
            while (ra[x] == rb[x]) ++x;
            mismatch_ = "frame " + std::to_string(frames_) + ": pixel (" + std::to_string(x) + ", " +
                        std::to_string(y) + ") is " + Hex(ra[x]) + " drawn by region, " + Hex(rb[x]) + " drawn whole";
            IMG_SavePNG(backend_->offscreen(), (dir_ / "by_region.png").c_str());
            IMG_SavePNG(wholeSurface_.get(), (dir_ / "whole.png").c_str());
            return;
        }
    }
    static std::string Hex(Uint32 p) {
        char text[16];
        std::snprintf(text, sizeof text, "%08x", p);
        return text;
    }
    void Run(const std::string& script) {
        ScriptRunner runner(*app_, dir_, [this] { Step(); });
        ASSERT_EQ(runner.RunText(script, GetParam().name), 0) << runner.error();
    }

    std::shared_ptr<VirtualClock> clock_;
    sdl::SurfacePtr wholeSurface_;
    sdl::RendererPtr wholeSdl_;
    std::unique_ptr<sdl::SdlRenderer> whole_;
    long drawn_ = 0;
    int frames_ = 0, byRegion_ = 0;
    std::string mismatch_;
};

TEST_P(RegionDraw, AFrameDrawnByRegionIsTheFrameDrawnWhole) {
    app_->scenes().persistent().ui().CreateChild("Clock").AddBehaviour<InstanceScript>().StartGameTimer();
    app_->scenes().Load("Level01");
    app_->scenes().EndOfFrame();
    // The lake, the first cast with its lesson, the strike, and the fight with the reel held and
    // let go in turn.
    std::string script =
        "wait 3.2\n"
        "press ContinueButton\n"
        "wait 1.5\n"
        "press StartCast\n"
        "wait-active CloseTrainingWindow_1 15\n"
        "press CloseTrainingWindow_1\n"
        "wait-active StrikeNow 40\n"
        "press FloatJerk\n"
        "wait-active CloseTrainingWindow_2 10\n"
        "press CloseTrainingWindow_2\n";
    for (int i = 0; i < 4; ++i) script += "down PressReelButtonAction\nwait 0.4\nup PressReelButtonAction\nwait 0.4\n";
    ASSERT_NO_FATAL_FAILURE(Run(script));
    EXPECT_EQ(mismatch_, "") << "pictures in " << dir_ << " (QUILLMERE_KEEP_SHOTS keeps them)";
    // Frames where the water did not move a whole pixel change only a part of the screen (rain
    // falls everywhere: most of its frames are whole).
    EXPECT_GT(frames_, 500);
    EXPECT_GT(byRegion_, 0);
    EXPECT_GE(byRegion_ * 100, frames_ * GetParam().byRegionPercent)
        << byRegion_ << " of " << frames_ << " frames drawn by region";
    std::printf("%s: %d of %d frames drawn by region\n", GetParam().name, byRegion_, frames_);
}

INSTANTIATE_TEST_SUITE_P(Lake, RegionDraw,
                         ::testing::Values(Case{"day", "2026-06-01 10:00:00", WeatherEnum::Sunny, 10},
                                           Case{"night", "2026-06-01 23:00:00", WeatherEnum::Cloudy, 10},
                                           Case{"rain", "2026-06-01 10:00:00", WeatherEnum::Rain, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
