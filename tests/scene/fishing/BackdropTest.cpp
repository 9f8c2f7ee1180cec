// The fishing scene's backdrop and small windows played headless (no pixels) on a virtual wall
// clock that the frames move on: weather, night falling with the clock, sounds by the nature
// setting, lightning, the alien location's shading; the echo sounder, the repair on the spot
// and the alien-location device.
#include <gtest/gtest.h>
#include "FishingFixture.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "catalog/StaticCatalog.h"
#include "catch/InventoryGameWindow.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "fishing/DragCastingZone.h"
#include "fishing/EhoFishWindow.h"
#include "fishing/EhoSounder.h"
#include "fishing/FMPanelScript.h"
#include "fishing/FoneScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/RepairINVInGameWindow.h"
#include "fishing/WindowTraining.h"
#include "scenes/Level01Scene.h"
#include "state/GameActions.h"
#include "state/JsonSaveLoad.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// The app and the wall clock both move by this step, so durations measured in frames can be
// compared with clock times.
constexpr float kFrame = 1 / 60.f;

// Tests choose the weather and the time first, then call Enter, which loads the scene and presses
// its continue button. From there Frames drives everything, and the results are read from
// materials, nodes and the null backend's list of played sounds.
class Backdrop : public quillmere::testing::FishingFixtureBase {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-backdrop-XXXXXX"));
        SetClock("2026-06-01 12:00:00");
        // The app keeps working with this backend by reference, so the backend is made first and,
        // in TearDown, released last.
        backend_ = std::make_unique<NullBackend>();
        app_ = std::make_unique<App>(*backend_);
        app_->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        // An empty scene to leave for, so that a test can see what the fishing scene takes away
        // with it.
        app_->scenes().Register("Elsewhere", [](Scene&) {});
        Level01Scene::RequestedLocation = "Location_0";
        ASSERT_TRUE(Level01Scene::EnsureGameState());
        SI::SetCurentLanguageTexts(1);
        SI::ValueLuckyJerksCatch(3);  // no lessons
        SI::SaveAllowed = true;       // as after the start-up
        SI::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
    }
    void TearDown() override {
        app_.reset();
        backend_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        // The statics are reset after the app is gone, so scripts being destroyed still find the
        // state they ran with.
        ResetGameState();
    }

    void SetClock(const char* when) {
        // The fixture and the platform must hold the same clock object, because Frames advances it
        // through clock_. A test that needs another hour calls this before Enter; the text has to
        // be a time that FromText can read.
        clock_ = std::make_shared<VirtualClock>(*VirtualClock::FromText(when));
        Platform::SetClock(clock_);
    }
    static void SetWeather(const std::string& location, WeatherEnum w) {
        const auto& locations = StaticCatalog::GameCatalog->Locations;
        // Unlike a full reset, resizing keeps the weather already set for other locations. An ID
        // that is not in the catalog changes nothing.
        SI::LocationWeather.resize(locations.size(), WeatherEnum::Sunny);
        for (size_t i = 0; i < locations.size(); ++i)
            if (locations[i].ID == location) SI::LocationWeather[i] = w;
    }
    // The game clock on the persistent scene, ticking, as the menu's start-up leaves it.
    InstanceScript& Clock() {
        // Made on first use, so repeated calls to Enter in one test share a clock instead of
        // adding a second one that ticks beside it.
        if (!gameClock_) {
            gameClock_ = &app_->scenes().persistent().ui().CreateChild("Clock").AddBehaviour<InstanceScript>();
            gameClock_->StartGameTimer();
        }
        return *gameClock_;
    }
    void Enter() {
        // The clock comes before the load because the backdrop and the weather corner connect to
        // it. Entering takes about 3.3 s of clock time in all, which tests near a day or night
        // change must allow for.
        Clock();
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        Frames(3.2f);
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText("press ContinueButton", "test"), 0) << runner.error();
        Frames(0.1f);
    }
    // Frames of 1/60 s; the wall clock moves with them. `each` looks at every frame.
    template <typename F>
    void Frames(float seconds, F each) {
        for (float t = 0; t < seconds; t += kFrame) {
            clock_->Advance(kFrame);
            app_->Frame(kFrame);
            // Called after the frame has run, so it sees the values that frame left behind.
            each();
        }
    }
    void Frames(float seconds) {
        Frames(seconds, [] {});
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }
    bool Shown(const std::string& name) {
        Node* n = Find(name);
        // A node that does not exist counts as not shown, and so does one whose parent is switched
        // off.
        return n && n->activeInHierarchy();
    }
    FoneScript& Fone() { return *Find("LocationFone")->Get<FoneScript>(); }
    Material& Rod() { return Find("Rod")->FindChild("RodSprite")->Get<SpriteRenderer>()->material; }
    std::vector<std::string>& Played() { return backend_->audio_.played; }
    // Counts the played clips whose name contains `part`, over the whole life of the backend:
    // "rain" matches "sounds/rain_loop".
    size_t PlayedMatching(const std::string& part) {
        return static_cast<size_t>(std::count_if(
            Played().begin(), Played().end(), [&](const std::string& c) { return c.find(part) != std::string::npos; }));
    }

    std::shared_ptr<VirtualClock> clock_;
    std::unique_ptr<NullBackend> backend_;
    // This member and backend_ hide the base class's members of the same names. The base's helpers
    // for opening and closing a lake work on their own pair, which is why this fixture builds and
    // releases its app itself.
    std::unique_ptr<App> app_;
    InstanceScript* gameClock_ = nullptr;
};

TEST_F(Backdrop, WeatherDecidesRainSnowRingsAndLeaves) {
    struct Case {
        WeatherEnum weather;
        bool rain, snow, rings, leaves;
    };
    // Location_0's leaves are the dandelion and the green leaf.
    for (const Case& c :
         {Case{WeatherEnum::Sunny, false, false, true, true}, Case{WeatherEnum::Cloudy, false, false, true, true},
          Case{WeatherEnum::Rain, true, false, false, false}, Case{WeatherEnum::Snow, false, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.weather));
        SetWeather("Location_0", c.weather);
        // Each case loads the scene again, as the weather set just above has to be in place when
        // the scene is built.
        Enter();
        EXPECT_EQ(Shown("OBJRain"), c.rain);
        EXPECT_EQ(Shown("OBJSnow"), c.snow);
        EXPECT_EQ(Shown("OBJRandomWaterRings"), c.rings);
        EXPECT_EQ(Shown("Dandelion3"), c.leaves);
        EXPECT_EQ(Shown("GreenLeaf5"), c.leaves);
        EXPECT_FALSE(Shown("YellowLeaf1"));  // not this location's
        EXPECT_EQ(Fone().Rain, c.rain);
    }
}

TEST_F(Backdrop, NatureVolumeZeroSilencesEverythingButLightningStillFlashes) {
    SetWeather("Location_0", WeatherEnum::Rain);
    // Set before entering, so that not even the first ambient sound can start.
    SI::NatureSound = 0;
    Enter();
    float brightest = 0;
    // Thunder comes every 30..99 s: four minutes hold at least two.
    Frames(240, [&] { brightest = std::max(brightest, Fone().FoneMaterial->GetFloat("_LightningValue")); });
    EXPECT_GT(brightest, 0.5f);
    // The fallback of -1 is returned when the material has no such value, so this proves that the
    // rod is given the lightning too.
    EXPECT_GT(Rod().GetFloat("_LightningValue", -1), -1);
    EXPECT_EQ(PlayedMatching("rain"), 0u);
    EXPECT_EQ(PlayedMatching("thunder"), 0u);
    EXPECT_EQ(PlayedMatching("amb_"), 0u);
    EXPECT_EQ(PlayedMatching("fx_"), 0u);
}

TEST_F(Backdrop, WithNatureSoundTheRainLoopsThunderFollowsLightningAndEffectsPlayAtSunshine) {
    SetWeather("Location_0", WeatherEnum::Rain);
    Enter();
    EXPECT_EQ(Find("LocationFone")->Get<AudioSource>()->clip, "sounds/rain_loop");
    Frames(240);
    // With at most 99 s between strikes, 240 s leave room for two even at the slowest: the second
    // comes by 198 s.
    EXPECT_GE(PlayedMatching("thunder"), 2u);
    TearDown();
    SetUp();
    SetWeather("Location_0", WeatherEnum::Sunny);
    Enter();
    EXPECT_EQ(Find("LocationFone")->Get<AudioSource>()->clip, "sounds/amb_pond_day");
    Frames(240);
    EXPECT_GE(PlayedMatching("fx_"), 2u);
    EXPECT_EQ(PlayedMatching("thunder"), 0u);
}

TEST_F(Backdrop, NightFallsInFiveHundredStepsOverFifteenSecondsWhenTheClockCrossesTen) {
    SetWeather("Location_0", WeatherEnum::Sunny);
    // Entering brings the clock to about 21:59:53, so ten o'clock comes nearly 7 s into the 30 s
    // watched below, and a fade of up to 17 s still ends in time.
    SetClock("2026-06-01 21:59:50");
    Enter();
    EXPECT_EQ(Fone().ValueNight, 0.f);
    float startedAt = -1, endedAt = -1, t = 0;
    Frames(30, [&] {
        t += kFrame;
        const float v = Fone().FoneMaterial->GetFloat("_NightValue");
        // -1 means not seen yet, so only the first frame above zero and the first one at full
        // night are noted.
        if (startedAt < 0 && v > 0) startedAt = t;
        if (endedAt < 0 && v >= 1) endedAt = t;
    });
    ASSERT_GT(startedAt, 0);
    ASSERT_GT(endedAt, 0);
    EXPECT_EQ(Fone().FadeSteps, 500);
    // From the first visible step to the last there are 499 waits of 0.03 s, or 14.97 s, hence the
    // small allowance. If each step slipped to the next whole frame, 500 steps of two frames would
    // take 16.7 s, still under the upper limit.
    EXPECT_GE(endedAt - startedAt, 15.f - 0.05f);
    EXPECT_LT(endedAt - startedAt, 17.f);
    EXPECT_EQ(Rod().GetFloat("_NightValue"), 1.f);
    // The ambient sound faded out and came back as the night's.
    EXPECT_EQ(Find("LocationFone")->Get<AudioSource>()->clip, "sounds/amb_pond_night");
    EXPECT_EQ(Fone().ValueNSaundForSwitch, 1.f);
}

TEST_F(Backdrop, ASecondChangeDuringTheFadeOutTakesItOverInsteadOfRunningTwice) {
    SetWeather("Location_0", WeatherEnum::Sunny);
    Enter();
    Frames(9);  // the fade-in is done (250 steps)
    ASSERT_EQ(Fone().ValueNSaundForSwitch, 1.f);
    // The change is made by hand: the flag first, then the signal, so that listeners read the new
    // value.
    Clock().DayNight = false;
    Clock().UpdateDayNight.Emit();
    Frames(1);
    const float after1s = Fone().ValueNSaundForSwitch;
    // The first fade-out is still on its way down here, after about 30 steps, so the second change
    // arrives in the middle of it.
    Clock().DayNight = true;
    Clock().UpdateDayNight.Emit();
    // One fade at a time: 0.004 every 0.03 s from where it was (two chains would halve the time).
    float lowest = after1s, previous = after1s, biggestDrop = 0;
    // Nine tenths of the time one fade needs to reach zero. From 0.88 there are 220 steps, or 6.6
    // s, and 5.9 s are watched: a single fade is still above zero, while two at once would be
    // silent after 3.3 s.
    Frames(0.9f * after1s / 0.004f * 0.03f, [&] {
        const float v = Fone().ValueNSaundForSwitch;
        biggestDrop = std::max(biggestDrop, previous - v);
        lowest = std::min(lowest, v);
        previous = v;
    });
    EXPECT_GT(lowest, 0.f);
    // The little above 0.004 is for float rounding. Two fades stepping in the same frame would
    // drop 0.008.
    EXPECT_LE(biggestDrop, 0.0041f);  // a frame of 1/60 s holds at most one step of 0.03 s
}

TEST_F(Backdrop, ANightChangeDuringRainFadesTheShadingButKeepsTheRainSound) {
    SetWeather("Location_0", WeatherEnum::Rain);
    // About 6.7 s of night are left after entering. The 3 s below stay before eight o'clock, and
    // the 25 s after them run past the whole fade to day.
    SetClock("2026-06-01 07:59:50");
    Enter();
    EXPECT_EQ(Fone().ValueNight, 1.f);
    Frames(3);
    // Noted before the change, as the level that the rain must not fall below.
    const float factor = Fone().ValueNSaundForSwitch;
    Frames(25);
    EXPECT_EQ(Fone().ValueNight, 0.f);
    EXPECT_EQ(Find("LocationFone")->Get<AudioSource>()->clip, "sounds/rain_loop");
    EXPECT_GE(Fone().ValueNSaundForSwitch, factor);  // never faded down
    EXPECT_EQ(PlayedMatching("amb_"), 0u);
}

TEST_F(Backdrop, TheAlienLocationKeepsItsSkyLitAndItsObjectsHalfShadedDayOrNight) {
    SI::AlienLocation = true;
    Level01Scene::RequestedLocation = "Location_33";
    SetWeather("Location_33", WeatherEnum::Sunny);
    // Late enough for night to come during the test, yet still day after the 3.3 s of entering, so
    // the same check runs on both sides of the change.
    SetClock("2026-06-01 21:59:55");
    Enter();
    auto check = [&] {
        // A fallback of -1 keeps a value that was set to 0 apart from one that was never set.
        EXPECT_EQ(Fone().FoneMaterial->GetFloat("_NightValue", -1), 0.f);
        EXPECT_EQ(Rod().GetFloat("_NightValue", -1), 0.5f);
        EXPECT_EQ(Fone().GameObjectsMaterial.GetFloat("_NightValue", -1), 0.5f);
    };
    check();
    Frames(25);  // night has come
    EXPECT_FALSE(Clock().DayNight);
    check();
}

TEST_F(Backdrop, TheBackdropAndTheWeatherCornerLeaveTheClockWithTheScene) {
    InstanceScript& clock = Clock();
    // Counted before the scene exists, so connections that do not belong to it are not expected to
    // go away.
    const size_t dayNight = clock.UpdateDayNight.ConnectedCount(), weather = clock.WeatherUpdate.ConnectedCount();
    Enter();
    EXPECT_GT(clock.UpdateDayNight.ConnectedCount(), dayNight);
    EXPECT_GT(clock.WeatherUpdate.ConnectedCount(), weather);
    EXPECT_NE(Find("OBJWeatherValue")->Get<Text>()->text, "");
    app_->scenes().Load("Elsewhere");
    // Lets the scene change happen and the old scripts be destroyed before the connections are
    // counted again.
    Frames(0.1f);
    EXPECT_EQ(clock.UpdateDayNight.ConnectedCount(), dayNight);
    EXPECT_EQ(clock.WeatherUpdate.ConnectedCount(), weather);
    EXPECT_EQ(FoneScript::Instance, nullptr);
    // A handler left behind would now run on a destroyed script, which the counts alone might not
    // show.
    clock.UpdateDayNight.Emit();  // nothing left to call
    clock.WeatherUpdate.Emit();
}

}  // namespace

namespace {

std::string FileText(const fs::path& p) {
    // Read as raw bytes, so two saves compare exactly. A file that does not exist gives an empty
    // text, so a first save also shows up as a change.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Adds what the window tests share: pressing buttons by name, reading texts and the save file, and
// preparing the catalog or a broken reel before Enter.
class SceneWindows : public Backdrop {
protected:
    EhoSounder& Eho() { return *Find("OBJEhoSounderMainWindow")->Get<EhoSounder>(); }
    std::string TextOf(const std::string& name) { return Find(name)->Get<Text>()->text; }
    void Press(const std::string& name) {
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText("press " + name, "test"), 0) << runner.error();
    }
    fs::path SaveFile() const { return dir_ / (std::string(JsonSaveLoad::SaveFileName) + ".txt"); }
    // The catalog with Location_0 changed by `edit` (installed before the scene is entered).
    static void EditCatalog(const std::function<void(Catalog&)>& edit) {
        // A copy is edited and then installed whole, so the catalog others may hold is not changed
        // under them. Call it after SetUp and before Enter.
        auto copy = std::make_shared<Catalog>(*StaticCatalog::GameCatalog);
        edit(*copy);
        StaticCatalog::SetGameCatalog(copy);
    }
    static LocationData& Pond(Catalog& c) {
        // Gives a reference into the catalog passed in, so edits reach the copy. The location must
        // exist, as the search result is used unchecked; the same goes for Species.
        return *std::find_if(c.Locations.begin(), c.Locations.end(), [](auto& l) { return l.ID == "Location_0"; });
    }
    static FishData& Species(Catalog& c, FishEnums f) {
        return *std::find_if(c.Fishes.begin(), c.Fishes.end(), [f](auto& x) { return x.FishEnum == f; });
    }
    void BreakReel(const std::string& id) {
        // The first call brings the reel in with a value of 1 and the second takes 100 off.
        // Reel_Spin1000 ends at 0, not below, which is the state the repair window is for.
        SI::SetInventoryValue(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, id, true, 1, false);
        SI::SetInventoryValue(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, id, false, 100, false);
        SI::CurrentUserReelID = id;
    }
};

TEST_F(SceneWindows, TheEchoSounderCountsASpeciesListedTwiceTwiceAndShowsDashesWhereNothingLives) {
    EditCatalog([](Catalog& c) {
        Pond(c).FishInLocation = {FishEnums::Ukleyka, FishEnums::PlotvaObiknoven, FishEnums::Ukleyka};
        for (FishEnums f : {FishEnums::Ukleyka, FishEnums::PlotvaObiknoven}) {
            // Both species get the same range, so one cast at 500 finds all three entries and one
            // at 1400 finds none.
            Species(c, f).MinDistanse = 300;
            Species(c, f).MaxDistance = 800;
        }
    });
    SI::CurrentUserEhoID = "Add_EhoPro";  // the better model: with the species list
    Enter();
    ASSERT_TRUE(Shown("OBJEhoSounderMainWindow"));
    auto& play = *Find("GameLogic")->Get<GamePlay>();
    play.TRFCastingZone->CastDistance = 500;
    // The distance was written straight into the casting zone, so the window is told to work out
    // its texts again.
    Eho().SetInfo();
    EXPECT_EQ(TextOf("OBJFishValue"), "3");
    // The range spans both species: the smaller minimum and the larger maximum, taken from the
    // catalog so the test follows its weights.
    const int lo = std::min(StaticCatalog::GetMinWeightFish(FishEnums::Ukleyka),
                            StaticCatalog::GetMinWeightFish(FishEnums::PlotvaObiknoven));
    const int hi = std::max(StaticCatalog::GetMaxWeightFish(FishEnums::Ukleyka),
                            StaticCatalog::GetMaxWeightFish(FishEnums::PlotvaObiknoven));
    EXPECT_EQ(TextOf("OBJWeightFishValue"), SI::GetWeightInKG(lo) + " - " + SI::GetWeightInKG(hi));
    EXPECT_TRUE(Shown("OBJFishButton"));
    Press("OBJFishButton");
    auto lines = Find("OBJEhoSounderFishWindow")->Get<EhoFishWindow>()->Lines();
    // In the catalog's order, the twice-listed species twice.
    const std::string bleak = StaticCatalog::GetFishName(FishEnums::Ukleyka),
                      roach = StaticCatalog::GetFishName(FishEnums::PlotvaObiknoven);
    // The location lists bleak, roach, bleak, so the expected order shows that the lines do not
    // simply follow that list.
    EXPECT_EQ(lines, (std::vector<std::string>{bleak, bleak, roach}));
    Press("ShowCloseEhoFishWindow");
    EXPECT_FALSE(Shown("OBJEhoSounderFishWindow"));

    play.TRFCastingZone->CastDistance = 1400;
    Eho().SetInfo();
    EXPECT_EQ(TextOf("OBJFishValue"), "---");
    EXPECT_EQ(TextOf("OBJWeightFishValue"), "---");
    EXPECT_FALSE(Shown("OBJFishButton"));
}

TEST_F(SceneWindows, TheBasicEchoSounderHasNoListAndAnythingElsePutsTheWindowAway) {
    SI::CurrentUserEhoID = "Add_EhoBasic";
    Enter();
    EXPECT_TRUE(Shown("OBJEhoSounderMainWindow"));
    EXPECT_FALSE(Eho().BottonFishOn);
    EXPECT_FALSE(Shown("OBJFishButton"));
    // An addition that is not an echo sounder. The call looks at the current ID again, so the
    // window that was open closes.
    SI::CurrentUserEhoID = "Add_Energy";
    Find("GameLogic")->Get<GameLogicScript>()->OnOffEhoSounder();
    EXPECT_FALSE(Shown("OBJEhoSounderMainWindow"));
    SI::CurrentUserEhoID = "None";
    Find("GameLogic")->Get<GameLogicScript>()->OnOffEhoSounder();
    EXPECT_FALSE(Shown("OBJEhoSounderMainWindow"));
}

TEST_F(SceneWindows, ARepairWithoutEnoughGoldChangesNothingAndWithGoldIsPaidAndSavedAtOnce) {
    BreakReel("Reel_Spin1000");
    // Takes away exactly what is there, leaving no gold whatever the starting amount was.
    SI::Csv(CurrencyType::GoldCoins, SI::Ggc(), false);
    Enter();
    // With the reel at 0, casting brings up the repair window.
    Press("StartCast");
    Frames(1.5f);
    ASSERT_TRUE(Shown("OBJINVBrokenWindow"));
    EXPECT_EQ(TextOf("TXTCostForLocationValue"), "3");
    // Taken before the refused repair, so both checks compare with the same save: unchanged after
    // the refusal, different after the paid one.
    const std::string saved = FileText(SaveFile());
    Press("PressRepairButton");
    EXPECT_EQ(TextOf("TXTNotCoins"), SI::GetlocalisedString(49));
    EXPECT_TRUE(Shown("OBJINVBrokenWindow"));
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Reels, "Reel_Spin1000"), 0);
    EXPECT_EQ(SI::Ggc(), 0);
    EXPECT_EQ(FileText(SaveFile()), saved);

    // Five coins less the price of three leave the two expected below.
    SI::Csv(CurrencyType::GoldCoins, 5, true);
    Press("PressRepairButton");
    EXPECT_FALSE(Shown("OBJINVBrokenWindow"));
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Reels, "Reel_Spin1000"), 100);
    EXPECT_EQ(SI::Ggc(), 2);
    // Nothing in the test asks for a save, so the change in the file comes from the repair itself.
    EXPECT_NE(FileText(SaveFile()), saved);
    EXPECT_EQ(TextOf("OBJInventoryValue5"), "100%");
}

TEST_F(SceneWindows, AGoodPricedZeroIsRepairedFreeAndShowsDashesForBothPrices) {
    BreakReel("Reel_Simple");
    // With an empty purse, a repair that asked for even one coin would be refused.
    SI::Csv(CurrencyType::GoldCoins, SI::Ggc(), false);
    Enter();
    Press("StartCast");
    Frames(1.5f);
    ASSERT_TRUE(Shown("OBJINVBrokenWindow"));
    EXPECT_EQ(TextOf("TXTCostForHomeValue"), "---");
    EXPECT_EQ(TextOf("TXTCostForLocationValue"), "---");
    Press("PressRepairButton");
    EXPECT_FALSE(Shown("OBJINVBrokenWindow"));
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Reels, "Reel_Simple"), 100);
    EXPECT_EQ(SI::Ggc(), 0);
}

TEST_F(SceneWindows, TheAlienDeviceWearsIsSavedAndCarriesThePlayerToTheAlienLocation) {
    SI::SetInventoryValue(UserInventoryEnums::Additions, TypeConsumableItemEnum::Damage, "Add_AFm", true, 100, false);
    Enter();
    // Cleared here so that finding it set after the journey proves that the journey set it.
    SI::VIPTimePaused = false;
    const std::string saved = FileText(SaveFile());
    auto* inventory = Find("OBJInventoryWindow") ? Find("OBJInventoryWindow")->Get<InventoryGameWindow>() : nullptr;
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->OBJFMPanel);
    // The window's callback is run directly, in place of a press on the device in the inventory.
    inventory->OBJFMPanel();
    Frames(0.1f);
    auto* device = Find("OBJFMPanel")->Get<FMPanelScript>();
    ASSERT_NE(device, nullptr);
    EXPECT_GE(device->Wear, FMPanelScript::MinWear);
    EXPECT_LE(device->Wear, FMPanelScript::MaxWear);
    // The wear is drawn at random, so the remaining value is worked out from the device's own
    // number. It is read now because the panel is gone once the scene changes.
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Additions, "Add_AFm"), 100 - device->Wear);
    EXPECT_NE(FileText(SaveFile()), saved);
    EXPECT_GE(PlayedMatching("device_hum"), 1u);
    // Together with the 0.1 s above this makes 4.9 s, just before the journey. The next 0.4 s
    // reach 5.3 s, so the change of location is pinned between the two.
    Frames(4.8f);
    EXPECT_EQ(SI::IDCurentLocation, "Location_0");  // the beam is still on
    Frames(0.4f);
    EXPECT_EQ(SI::IDCurentLocation, "Location_33");
    EXPECT_TRUE(SI::AlienLocation);
    EXPECT_TRUE(SI::VIPTimePaused);
    // Time for the new scene to load and build its backdrop, after which the old device panel must
    // be gone.
    Frames(3.5f);
    ASSERT_NE(FoneScript::Instance, nullptr);
    EXPECT_EQ(FoneScript::Instance->CurrentLocationID, "Location_33");
    EXPECT_EQ(Find("OBJFMPanel"), nullptr);
}

TEST_F(SceneWindows, TheLessonShowsItsHeaderAndTheHelpOfEachStep) {
    Enter();
    auto& logic = *Find("GameLogic")->Get<GameLogicScript>();
    for (int step : {1, 2}) {
        SCOPED_TRACE(step);
        logic.ShowCloseTrainingWindow(step);
        ASSERT_TRUE(Shown("OBJTrainingWindow"));
        EXPECT_EQ(TextOf("TXTHeadeText"), SI::GetlocalisedString(171));
        // The help texts follow the header's number: 172 for the first step and 173 for the
        // second.
        EXPECT_EQ(TextOf("OBJTrainingWindow/OBJTrainingWindowPanel/Text"), SI::GetlocalisedHelpText(171 + step));
        EXPECT_EQ(Shown("OBJStep1Panel"), step == 1);
        EXPECT_EQ(Shown("OBJStep2Panel"), step == 2);
        EXPECT_EQ(Find("OBJTrainingWindow")->Get<WindowTraining>()->Step, step);
        // Closes the window again, so the second step also starts from a closed one.
        logic.ShowCloseTrainingWindow(step);
    }
}

}  // namespace

namespace {

TEST_F(SceneWindows, TheWaitingFloatRidesTheWaterGentlyAndStillsWhenPulledOut) {
    Enter();
    Press("StartCast");
    Frames(2.5f);  // landed, waiting
    Node& group = *Find("FloatWobbler")->FindChild("FloatRenderer");
    // The limits start at the wrong ends, so the first frame replaces both as long as the float
    // stays within one unit of its rest height.
    float lowest = 1, highest = -1, widest = 0;
    Frames(4, [&] {
        lowest = std::min(lowest, group.position.y);
        highest = std::max(highest, group.position.y);
        widest = std::max(widest, std::abs(group.position.x));
    });
    EXPECT_GT(highest - lowest, 0.03f);  // it moves...
    EXPECT_LT(highest - lowest, 0.08f);  // ...gently
    EXPECT_LT(widest, 0.03f);
    // The picture inside keeps the place its clips give it (at rest, the clips' own spot).
    EXPECT_NEAR(Find("FloatWobbler")->Find("FloatGameSprite")->position.y, 0.25f, 0.3f);
    Press("PullOutRod");
    Frames(3);
    // Compared exactly: once pulled out, the group must be put back at rest, not merely come close
    // to it.
    EXPECT_EQ(group.position.x, 0.f);
    EXPECT_EQ(group.position.y, 0.f);
}

}  // namespace
