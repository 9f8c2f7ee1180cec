// One fight, two players: the same seeded fights played by the balance simulator's hands in the
// real fishing scene (headless, the reel control pressed and released through the input) and in
// the simulator end the same way after the same number of frames. The simulator plays the
// game's own fight rules, so this holds frame for frame; a rule copied or changed on one side
// only shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "Angler.h"
#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "fishing/DragCastingZone.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "scene/fishing/FishingFixture.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"

using namespace quillmere;
using namespace quillmere::balance;
using SI = StaticInstance;

namespace {

constexpr float kFrame = 0.02f;  // the simulator's frame

struct Case {
    const char* what;
    const char* location;  // a water where something takes the starter worm at the distance
    Policy policy;
    int weight;
    bool find;
    int distance;
    float castX;
    const char* line;
    const char* reel;
    const char* rod;
    bool energy;
    unsigned seed;
    float takeUp = 0.3f;  // the careful hand takes up below this (0: never, the fish escapes)
};

// Every way a fight ends, from the shore to the far line, with each hand.
const Case kCases[] = {
    {"a light fish held ashore", "Location_2", Policy::Holder, 300, false, 300, 1.f, "Fline_Mono02", "Reel_Simple",
     "Rod_Bamboo", false, 1},
    {"a fish at the line's limit far out", "Location_4", Policy::Holder, 2500, false, 1500, 1.f, "Fline_Mono02",
     "Reel_Simple", "Rod_Bamboo", false, 2},
    {"the reel the weakest", "Location_2", Policy::Holder, 6000, false, 900, 0.f, "Fline_Braid15", "Reel_Simple",
     "Rod_Carp", false, 3},
    {"the rod the weakest", "Location_2", Policy::Holder, 6000, false, 900, -3.f, "Fline_Braid15", "Reel_Carp",
     "Rod_Bamboo", false, 4},
    {"a careful hand with a heavy fish", "Location_2", Policy::Careful, 2600, false, 1200, 1.f, "Fline_Mono025",
     "Reel_Simple", "Rod_Bamboo", false, 5},
    {"a careful hand with Energy", "Location_2", Policy::Careful, 2600, false, 1200, 1.f, "Fline_Mono025",
     "Reel_Simple", "Rod_Bamboo", true, 6},
    {"the current hand", "Location_2", Policy::Current, 2400, false, 1000, -2.f, "Fline_Mono02", "Reel_Simple",
     "Rod_Bamboo", false, 7},
    {"a careless hand", "Location_2", Policy::Careless, 1800, false, 700, 1.f, "Fline_Mono02", "Reel_Simple",
     "Rod_Bamboo", false, 8},
    {"a careless hand with a find", "Location_2", Policy::Careless, 400, true, 1200, -5.f, "Fline_Mono02",
     "Reel_Simple", "Rod_Bamboo", false, 9},
    {"a hand that lets go for good", "Location_2", Policy::Careful, 2000, false, 800, 1.f, "Fline_Mono02",
     "Reel_Simple", "Rod_Bamboo", false, 10, 0.f},
};

const FishEnums kFish = FishEnums::Lesh;
const GarbageEnums kFind = GarbageEnums::Bottle;

struct Played {
    FightEnd end = FightEnd::Going;
    int frames = 0;
    float fishLostTime = 0;
};

FightEnd EndOfLoss(TypeFishLostEnum t) {
    switch (t) {
        case TypeFishLostEnum::FlineTorn: return FightEnd::FlineTorn;
        case TypeFishLostEnum::ReelBroken: return FightEnd::ReelBroken;
        case TypeFishLostEnum::RodBroken: return FightEnd::RodBroken;
        case TypeFishLostEnum::FishLost: return FightEnd::FishLost;
        default: return FightEnd::Going;  // a cut line: no hand cuts
    }
}

Hand HandOf(const Case& c) {
    Hand h;
    h.policy = c.policy;
    h.takeUp = c.takeUp;
    return h;
}

class FightParity : public quillmere::testing::FishingFixtureBase {
protected:
    void TearDown() override { Close(); }

    void Close() {
        app_.reset();
        backend_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
        ResetGameState();
    }

    void Open(const Case& c) {
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-parity-XXXXXX"));
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        backend_ = std::make_unique<NullBackend>();
        AppOptions options;
        options.drawEveryFrame = false;
        app_ = std::make_unique<App>(*backend_, options);
        app_->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        app_->scenes().Register("Menu", [](Scene&) {});
        Level01Scene::RequestedLocation = c.location;
        ASSERT_TRUE(Level01Scene::EnsureGameState());
        SI::SetCurentLanguageTexts(1);
        // A player past the lessons, with the case's line, reel and rod.
        SI::ValueLuckyJerksCatch(3);
        SI::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
        SI::SetInventoryValue(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, c.line, true, 2, false);
        SI::SetInventoryValue(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, c.reel, true, 100, false);
        SI::SetInventoryValue(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, c.rod, true, 100, false);
        SI::CurrentUserFLineID = c.line;
        SI::CurrentUserReelID = c.reel;
        SI::CurrentUserRodID = c.rod;
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        Run("wait 3.2\npress ContinueButton\nwait 0.2");
    }

    void Run(const std::string& script) {
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText(script, "parity"), 0) << runner.error();
    }
    bool Until(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            app_->Frame(kFrame);
        }
        return done();
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }
    GamePlay& Play() { return *Find("GameLogic")->Get<GamePlay>(); }
    GameLogicScript& Logic() { return *Find("GameLogic")->Get<GameLogicScript>(); }

    void Pointer(InputEvent::Type type, Node& control) {
        InputEvent e{};
        e.type = type;
        e.pointerId = 0;
        e.canvas = App::CanvasRectOf(control).Center();
        app_->QueueEvent(e);
    }

    // Casts to the case's point, hooks the case's catch and plays the fight with the case's
    // hand pressing the real reel control, one simulator frame at a time.
    Played PlayInScene(const Case& c) {
        Played out;
        Open(c);
        if (::testing::Test::HasFatalFailure()) return out;
        Node& zone = *Find("CastingZone");
        zone.position = FightWater::CastPoint(c.distance, c.castX);
        zone.Get<DragCastingZone>()->SetDistanceVariable();
        if (c.energy) {
            Logic().SetAdditionID(0, "Add_Energy");
            Logic().SetAdditionTime(0, 600);
        }
        TypeFishLostEnum lost{};
        bool wasLost = false;
        auto window = Logic().SetFishLostWindow;
        Logic().SetFishLostWindow = [&, window](TypeFishLostEnum t) {
            lost = t;
            wasLost = true;
            if (window) window(t);
        };
        Run("press StartCast");
        EXPECT_TRUE(Until([&] { return Play().BiteActive; }, 40));
        EXPECT_TRUE(Until([&] { return Find("StrikeNow")->activeInHierarchy(); }, 6));
        Play().rules.CurrentTypeCatch = c.find ? CatchTypeEnums::Finds : CatchTypeEnums::Fish;
        Play().rules.IDFishCatch = kFish;
        Play().rules.IDFindCatch = kFind;
        Play().rules.WeightCatch = c.weight;
        Run("press FloatJerk");
        EXPECT_TRUE(Until([&] { return Play().ActionActive; }, 5));
        // The rig waits where it landed, exactly where the simulator starts it.
        EXPECT_EQ(Play().SCRFloatWobbler->node().position, FightWater::CastPoint(c.distance, c.castX));
        out.fishLostTime = Play().FishLostTime;
        const int caught = SI::ValueCatchInSession();
        Node& reel = *Find("PressReelButtonAction");
        std::mt19937 rng(c.seed);
        const Hand hand = HandOf(c);
        HandState h(hand, rng);
        bool held = false;
        while (Play().ActionActive && out.frames < 50 * 900) {
            const bool press = h.Decide(Play().TopStrain(), kFrame);
            if (press != held) Pointer(press ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, reel);
            held = press;
            app_->Frame(kFrame);
            ++out.frames;
        }
        if (held) Pointer(InputEvent::Type::PointerUp, reel);
        app_->Frame(kFrame);
        if (SI::ValueCatchInSession() == caught + 1) out.end = FightEnd::Landed;
        else if (wasLost) out.end = EndOfLoss(lost);
        return out;
    }

    std::unique_ptr<NullBackend> backend_;
    std::unique_ptr<App> app_;
};

TEST_F(FightParity, TheSceneAndTheSimulatorEndEveryFightAlikeAfterTheSameFrames) {
    std::set<FightEnd> seen;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Played scene = PlayInScene(c);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(scene.end, FightEnd::Going) << "the scene's fight did not end";
        // The simulator, told what the scene drew (the escape time) and given the same hand.
        FightSetup s;
        s.weight = c.weight;
        s.find = c.find;
        s.power = c.find ? 0.f : StaticCatalog::GetPowerFish(kFish);
        s.distance = c.distance;
        s.castX = c.castX;
        s.energy = c.energy;
        s.lineLimit = StaticCatalog::GetFLineMaxWeight(c.line);
        s.reelLimit = StaticCatalog::GetReelMaxWeight(c.reel);
        s.rodLimit = StaticCatalog::GetRodMaxWeight(c.rod);
        s.fishLostTime = scene.fishLostTime;
        std::mt19937 rng(c.seed);
        const FightResult sim = PlayFight(s, HandOf(c), rng);
        EXPECT_EQ(static_cast<int>(sim.outcome), static_cast<int>(scene.end));
        EXPECT_EQ(static_cast<int>(sim.seconds / kFrame + 0.5f), scene.frames);
        seen.insert(scene.end);
        Close();
    }
    // The table reaches every end a hand can bring about.
    for (FightEnd e :
         {FightEnd::Landed, FightEnd::FlineTorn, FightEnd::ReelBroken, FightEnd::RodBroken, FightEnd::FishLost})
        EXPECT_TRUE(seen.count(e)) << "no case ends in " << static_cast<int>(e);
}

}  // namespace
