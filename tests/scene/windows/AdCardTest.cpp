// The fish window's doubling offer with the desktop's own advertisement card, in the real game
// off-screen: watched to its end, skipped after 5 seconds, or failing for a missing picture;
// every way the window stays usable and game time runs again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "catch/WindowCatchFish.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Text.h"
#include "scenes/AdsWiring.h"
#include "state/AdsManager.h"
#include "unit/state/StateTestSupport.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// Each test starts with the fish window open, its doubling offer already due and the card service
// initialised.
class AdCardTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The manager is a single instance that outlives a test, so it is reset both here and in
        // TearDown.
        AdsManager::ResetForTests();
        Platform::SetAssetsDir(fs::path(QUILLMERE_SOURCE_DIR) / "assets");
        sdl::SdlBackendOptions options;
        options.headless = true;
        options.assetsDir = fs::path(QUILLMERE_SOURCE_DIR) / "assets";
        backend_ = std::make_unique<sdl::SdlBackend>(options);
        ASSERT_TRUE(backend_->ok());
        app_ = std::make_unique<App>(*backend_);
        app_->scenes().Register("AdTest", [this](Scene& scene) {
            fish = &WindowCatchFish::Create(scene.ui());
            fish->CloseCatchWindow = [this] { ++closed; };
            WireFishWindowAds(*fish);
            host = &scene.ui().CreateChild("AdsHost");
        });
        app_->scenes().Load("AdTest");
        app_->scenes().EndOfFrame();
        Frames(1);
        // The host node is made by the scene builder, so this has to wait until the scene has
        // loaded.
        StartAdsForRun(*app_, *host);
        Frames(2);  // the card service answers its initialisation
        ASSERT_TRUE(AdsManager::Instance().AdsIsInitialized());
        // Must come before SetWindow: four catches in the session are enough for the window to
        // show its offer.
        SI::ValueCatchInSession(4);
        const FishEnums f = StaticCatalog::GameCatalog->Fishes.front().FishEnum;
        SI::AddFishInAlbum(f, true, false, 500, "Location_0", "Bait");
        fish->node().SetActive(true);
        fish->SetWindow(f, false, false, 500, 10, 0, 0, 10, false, 2, "Worm");
        Frames(1);
        // The price before any card is played, against which each test compares the outcome.
        base = fish->CurrentCostFish.Get();
    }
    void TearDown() override {
        app_.reset();
        backend_.reset();
        AdsManager::ResetForTests();
        // One test points the assets folder at an empty one, so the real one is put back here.
        Platform::SetAssetsDir(fs::path(QUILLMERE_SOURCE_DIR) / "assets");
        StateTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame(app_->options().virtualFrameStep);
    }
    // Frames go on while timeScale is 0, and the card still reaches its end, so the card's clock
    // cannot depend on scaled game time.
    void Play(float seconds) { Frames(static_cast<int>(seconds / app_->options().virtualFrameStep + 0.5f)); }
    // A press that cannot be played gives a non-zero result. The assert leaves only this helper,
    // so the calling test runs on after the failure.
    void Press(const std::string& name) {
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText("press " + name + "\n", "test"), 0) << runner.error();
    }
    bool Shown(const std::string& name) { return app_->scenes().FindActive(name) != nullptr; }
    // Call it once, as the last step: it presses FishFree, which closes the window and must bring
    // closed from 0 to exactly 1.
    void ExpectUsable() {
        EXPECT_FALSE(Shown("OBJAdCard"));
        EXPECT_FALSE(Shown("ObjButtonsBlock"));
        EXPECT_EQ(app_->timeScale(), 1.0f);
        EXPECT_FALSE(AdsManager::Instance().Requesting());
        Press("FishFree");
        EXPECT_EQ(closed, 1);
    }

    std::unique_ptr<sdl::SdlBackend> backend_;
    std::unique_ptr<App> app_;
    WindowCatchFish* fish = nullptr;
    Node* host = nullptr;
    int closed = 0;
    int base = 0;
};

// The skip button must still be absent 4.5 seconds in, just short of its 5. Another 11 seconds,
// about 15.5 in all, carry the card past its end, where the price doubles and the next offer moves
// to 8 catches.
TEST_F(AdCardTest, WatchedToItsEndTheCardDoublesThePrice) {
    ASSERT_TRUE(Shown("OBJAdBonusPanel"));
    Press("PressButtonPlayADS");
    Frames(3);
    ASSERT_TRUE(Shown("OBJAdCard"));
    EXPECT_EQ(app_->timeScale(), 0.0f);
    EXPECT_TRUE(Shown("ObjButtonsBlock"));
    Play(4.5f);
    EXPECT_FALSE(Shown("SkipAd"));
    Play(11);
    EXPECT_EQ(fish->CurrentCostFish.Get(), base * 2);
    EXPECT_EQ(SI::CurrentValueCatchForAd, 8);
    ExpectUsable();
}

TEST_F(AdCardTest, SkippedAfterFiveSecondsItPaysNothing) {
    Press("PressButtonPlayADS");
    Frames(3);
    // Just past the 5 seconds, so the skip button has appeared but the card is still far from its
    // end.
    Play(5.2f);
    ASSERT_TRUE(Shown("SkipAd"));
    Press("SkipAd");
    Frames(3);
    EXPECT_EQ(fish->CurrentCostFish.Get(), base);
    EXPECT_EQ(Platform::GetPreferences().GetInt("VfDAds"), 0);
    ExpectUsable();
}

TEST_F(AdCardTest, ACardWhosePictureIsMissingFailsAndTheWindowStaysUsable) {
    const fs::path empty = folder / "no-assets";
    fs::create_directories(empty);
    // Changed only now, after SetUp has loaded the scene with the real assets, so that the failure
    // falls on the card and not on the window.
    Platform::SetAssetsDir(empty);
    Press("PressButtonPlayADS");
    Frames(3);
    EXPECT_EQ(fish->CurrentCostFish.Get(), base);
    // At least one entry is asked for, not exactly one, so a repeated request does not break the
    // test.
    EXPECT_GE(CountLog("[ADS MANAGER] Ad loaded FAILURE (NO_FILL)"), 1);
    ExpectUsable();
}

}  // namespace
