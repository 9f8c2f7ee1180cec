// The living backdrop drawn off-screen: the same water at noon, at dusk during the fade and at
// night; rain with a lightning flash; snow; and the scene's small windows (echo sounder, repair,
// both lesson steps). Screenshots are kept with QUILLMERE_KEEP_SHOTS.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include "FishingFixture.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "fishing/FoneScript.h"
#include "fishing/GameLogicScript.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"
#include "state/TextNames.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// An SDL surface has to be released with SDL_FreeSurface, not delete. unique_ptr skips the call
// when it holds null, so a picture that failed to load needs no special care.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The mean brightness (0..255) of a box of the picture.
float Brightness(const Surface& s, int x0, int y0, int w, int h) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Rows lie pitch bytes apart, which may be more than four times the width, and a pixel
            // is taken as four bytes, the layout Shot converts to. Alpha is left out: (30, 60, 90)
            // counts as 60 whatever the fourth byte holds.
            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    // The box must lie inside the picture and hold at least one pixel: nothing here clips it, and
    // the sum is divided by its area.
    return static_cast<float>(sum / (w * h));
}

// Each test sets the weather, calls Enter and then takes its pictures with Shot. The clock starts
// twenty seconds before ten in the evening and Enter uses up 3.5 of them, so a daylight picture
// has to be taken soon after entering.
class BackdropLook : public quillmere::testing::FishingFixtureBase {
protected:
    void SetUp() override {
        // A fatal failure inside a helper ends only that helper. The wrapper makes SetUp stop as
        // well, before later steps use a platform that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-backdrop-look-XXXXXX"));
        clock_ = std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 21:59:40"));
        Platform::SetClock(clock_);
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenLake());
        SI::ValueLuckyJerksCatch(3);
        SI::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
    }
    void TearDown() override { CloseOffscreenLake(); }
    // Every location becomes Sunny and then the first one in the catalog gets `w`. The alien test
    // can therefore use this with Sunny although it visits Location_33.
    void Weather(WeatherEnum w) {
        const auto& locations = StaticCatalog::GameCatalog->Locations;
        SI::LocationWeather.assign(locations.size(), WeatherEnum::Sunny);
        SI::LocationWeather[0] = w;
    }
    void Enter() {
        // The clock has to exist before Level01 is loaded, because the scene's scripts connect to
        // its signals.
        app_->scenes().persistent().ui().CreateChild("Clock").AddBehaviour<InstanceScript>().StartGameTimer();
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        Frames(3.2f);
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText("press ContinueButton", "test"), 0) << runner.error();
        Frames(0.3f);
    }
    void Frames(float seconds) {
        // The frame count rounds up: 0.02 s runs two frames. The clock moves first, so the scripts
        // in a frame already see its new time.
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            clock_->Advance(1 / 60.f);
            app_->Frame(1 / 60.f);
        }
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }
    GameLogicScript& Logic() { return *Find("GameLogic")->Get<GameLogicScript>(); }
    Surface Shot(const std::string& name) {
        const fs::path file = dir_ / name;
        app_->Render();
        EXPECT_TRUE(app_->renderer().SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // The conversion makes a second surface, so the loaded one is freed separately. Failures
        // use EXPECT because ASSERT cannot return from a function with a result; a test that
        // measures the picture must first assert that it is not null.
        Surface s(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        SDL_FreeSurface(loaded);
        EXPECT_TRUE(s);
        return s;
    }

    std::shared_ptr<VirtualClock> clock_;
};

// The open water in the middle distance and the sky, left of the casting zone.
constexpr int kWaterX = 200, kWaterY = 560, kSkyX = 200, kSkyY = 40, kBox = 120;

TEST_F(BackdropLook, TheSameWaterDarkensThroughDuskIntoNight) {
    Weather(WeatherEnum::Sunny);
    Enter();  // 21:59:44
    Surface noon = Shot("water_day.png");
    Frames(23.5f);  // 22:00:07.5: halfway through the fade
    // Read before the picture is taken, with no frame in between, so the number belongs to what
    // the picture shows. About 7 s of a 15 s fade should give roughly 0.47, well inside the limits
    // below.
    const float dusk = FoneScript::Instance->ValueNight;
    Surface evening = Shot("water_dusk.png");
    // This brings the clock to about 22:00:19, past the end of the fade.
    Frames(12);
    Surface night = Shot("water_night.png");
    ASSERT_TRUE(noon && evening && night);
    EXPECT_GT(dusk, 0.2f);
    EXPECT_LT(dusk, 0.8f);
    const float a = Brightness(noon, kWaterX, kWaterY, kBox, kBox),
                b = Brightness(evening, kWaterX, kWaterY, kBox, kBox),
                c = Brightness(night, kWaterX, kWaterY, kBox, kBox);
    EXPECT_GT(a, b + 10);
    EXPECT_GT(b, c + 10);
    EXPECT_GT(Brightness(noon, kSkyX, kSkyY, kBox, kBox), Brightness(night, kSkyX, kSkyY, kBox, kBox) + 40);
}

TEST_F(BackdropLook, LightningLightsUpTheRainyLake) {
    Weather(WeatherEnum::Rain);
    Enter();
    Surface rain = Shot("rain.png");
    // Struck by hand, since waiting for a random strike would leave the moment of the picture
    // unknown.
    FoneScript::Instance->PlayLightning();
    Frames(0.05f);
    Surface flash = Shot("rain_lightning.png");
    ASSERT_TRUE(rain && flash);
    EXPECT_GT(Brightness(flash, kWaterX, kWaterY, kBox, kBox), Brightness(rain, kWaterX, kWaterY, kBox, kBox) + 40);
    Frames(1);
    Surface after = Shot("rain_after.png");
    // The rain and the water keep moving between the pictures, so the brightness only has to come
    // back to within 12, far less than the 40 the flash must add.
    EXPECT_LT(
        std::abs(Brightness(after, kWaterX, kWaterY, kBox, kBox) - Brightness(rain, kWaterX, kWaterY, kBox, kBox)), 12);
}

TEST_F(BackdropLook, SnowAndLeavesFallOverTheWholeView) {
    Weather(WeatherEnum::Snow);
    Enter();
    Shot("snow.png");
    EXPECT_GT(Find("OBJSnow")->Get<ParticleEmitter>()->Alive(), 100u);
}

TEST_F(BackdropLook, TheSceneWindowsOverTheLake) {
    Weather(WeatherEnum::Cloudy);
    SI::CurrentUserEhoID = "Add_EhoPro";
    Enter();
    Logic().OnOffEhoSounder();
    Shot("echo_sounder.png");
    // The same call opens the list and, after the picture, closes it again, so the next window is
    // not drawn over it.
    Logic().ShowCloseEhoFishWindow();
    Shot("echo_sounder_list.png");
    Logic().ShowCloseEhoFishWindow();
    SI::CurrentUserReelID = "Reel_Spin1000";
    Logic().OpenCloseINVBrokenWindow(false);
    Logic().SetINVBrokenWindow(UserInventoryEnums::Reels, "Reel_Spin1000",
                               SI::GetlocalisedString(text::TackleNotReadyHeader));
    Frames(0.1f);
    Shot("repair.png");
    Logic().OpenCloseINVBrokenWindow(false);
    for (int step : {1, 2}) {
        Logic().ShowCloseTrainingWindow(step);
        Frames(0.1f);
        Shot("training_" + std::to_string(step) + ".png");
        Logic().ShowCloseTrainingWindow(step);
    }
}

// At the alien location the Pro echo sounder names no species, only unknown creatures: the entry
// shows their picture, not an empty white square.
TEST_F(BackdropLook, TheAlienLocationsEchoSounderListShowsTheUnknownCreatures) {
    SI::AlienLocation = true;
    // Replaces the Location_0 that the fixture asked for; it must be set before Enter loads the
    // scene.
    Level01Scene::RequestedLocation = "Location_33";
    Weather(WeatherEnum::Sunny);
    SI::CurrentUserEhoID = "Add_EhoPro";
    Enter();
    Logic().OnOffEhoSounder();
    Logic().ShowCloseEhoFishWindow();
    Frames(0.1f);
    Surface list = Shot("echo_sounder_alien.png");
    Node* picture = Find("EhoFishSlot_0") ? Find("EhoFishSlot_0")->Find("ItemImage") : nullptr;
    ASSERT_TRUE(picture && list);
    const Rect r = App::CanvasRectOf(*picture);
    // Canvas units are 1920 across, so a screenshot 960 wide gives 0.5. A picture at x 400, 200
    // wide and 120 high, then has its middle at pixel 250 and is measured with a box of 20
    // starting at 240.
    const float scale = static_cast<float>(list->w) / 1920.f;
    // The middle of the picture is the creature's dark water, far from white.
    const int box = static_cast<int>(r.h * scale / 3);
    EXPECT_LT(Brightness(list, static_cast<int>((r.x + r.w / 2) * scale) - box / 2,
                         static_cast<int>((r.y + r.h / 2) * scale) - box / 2, box, box),
              160.f);
}

}  // namespace
