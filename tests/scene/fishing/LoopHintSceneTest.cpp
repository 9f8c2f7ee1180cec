// The first session's lesson at the water, the real scene headless: a new player's first full
// cage or empty bait box raises the hint that sends him to the market, a seasoned player never
// sees it, a skip ends it for good, and coming back to the water after the store ends it.
#include <gtest/gtest.h>

#include "FishingFixture.h"

#include <filesystem>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/LoopHint.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"

namespace quillmere::testing {
namespace {

namespace fs = std::filesystem;
using SI = StaticInstance;
using Step = LoopHint::Step;

// Enters the water scene with different cages, bait, levels and stored lesson steps, then reads
// the hint panel and the step that is stored afterwards. Each test arranges its static state first
// and calls Enter last, since the hint is judged on what the scene finds on arrival. The App comes
// from the base fixture, and Enter loads the scene into it and clicks through the loading screen.
class LoopHintScene : public FishingFixtureBase {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-loophint-XXXXXX"));
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        ASSERT_NO_FATAL_FAILURE(OpenStateOnlyLake());
    }
    void TearDown() override { CloseOffscreenLake(); }
    // The script waits 3.2 seconds before pressing ContinueButton and half a second after it, so
    // checks that follow see the scene past the loading screen. A non-zero result fails with the
    // runner's own error text.
    void Enter() {
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText("wait 3.2\npress ContinueButton\nwait 0.5", "test"), 0) << runner.error();
    }
    bool Shown(const std::string& name) { return app_->scenes().FindActive(name) != nullptr; }
    std::string HintText() { return app_->scenes().Find("TXTLoopHint")->Get<Text>()->text; }
    // Heavy fish until the cage takes no more.
    static void FillCage() {
        while (SI::CatchFits(CatchTypeEnums::Fish, 1000)) SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 1000, 5);
    }
};

TEST_F(LoopHintScene, AFullCageSendsANewPlayerToTheMarket) {
    FillCage();
    Enter();
    ASSERT_TRUE(Shown("OBJLoopHintPanel"));
    EXPECT_EQ(HintText(), "Your cage is full! Go home and sell your catch at the market.");
    EXPECT_EQ(LoopHint::Stored(), Step::ToMarket);
}

TEST_F(LoopHintScene, AnEmptyBaitBoxAfterTheFirstFishSaysToBuyBait) {
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 40, 5);
    // A copy, so the check and the removal name the same bait even if the current choice changes.
    const std::string bait = SI::CurrentUserBaitID;
    // Makes sure there was bait to begin with, so the empty box is this test's doing.
    ASSERT_GT(SI::GetInventoryValue(UserInventoryEnums::Baits, bait), 0);
    // The amount is the whole count just read, which leaves none.
    SI::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, bait, false,
                          SI::GetInventoryValue(UserInventoryEnums::Baits, bait), true);
    Enter();
    ASSERT_TRUE(Shown("OBJLoopHintPanel"));
    EXPECT_EQ(HintText(), "Out of bait! Go home, sell your catch at the market and buy bait in the shop.");
}

// The same small catch as in the bait test but with the bait left alone, so the bait is the only
// difference.
TEST_F(LoopHintScene, NoHintWhileThereIsRoomAndBait) {
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 40, 5);
    Enter();
    EXPECT_FALSE(Shown("OBJLoopHintPanel"));
    EXPECT_EQ(LoopHint::Stored(), Step::NotYet);
}

TEST_F(LoopHintScene, ASeasonedPlayerIsNotTaught) {
    while (SI::Gple() <= LoopHint::LastLevel) SI::Adop(100);
    // The cage is full here too, so only the level can keep the hint away.
    FillCage();
    Enter();
    EXPECT_FALSE(Shown("OBJLoopHintPanel"));
}

TEST_F(LoopHintScene, SkipEndsTheLessonForGood) {
    FillCage();
    Enter();
    ASSERT_TRUE(Shown("SkipLoopHint"));
    app_->scenes().FindActive("SkipLoopHint")->Get<Button>()->SimulateClick();
    // Runs one frame after the click before the panel is checked.
    app_->Frame(1 / 60.f);
    EXPECT_FALSE(Shown("OBJLoopHintPanel"));
    EXPECT_EQ(LoopHint::Stored(), Step::Done);
}

TEST_F(LoopHintScene, BackAtTheWaterAfterTheStoreTheLessonIsDone) {
    // Stored before entering, with a cage that would otherwise raise the hint, so the hidden panel
    // is owed to the step.
    LoopHint::Store(Step::ToWater);
    FillCage();
    Enter();
    EXPECT_FALSE(Shown("OBJLoopHintPanel"));
    EXPECT_EQ(LoopHint::Stored(), Step::Done);
}

}  // namespace
}  // namespace quillmere::testing
