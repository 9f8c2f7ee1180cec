// The fishing scene played headless (no pixels) with a seeded random source: controls pressed by name,
// time advanced, and the state machine, the profile and the screen checked.
#include <gtest/gtest.h>
#include "FishingFixture.h"

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/MainGameUI.h"
#include "fishing/WobblerVisualPanel.h"
#include "rewards/TaskCopletedWindow.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"
#include "state/TextNames.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// Plays whole fishing attempts by pressing controls by name and advancing fixed frames, then reads
// the fight's values, the player's profile and the texts on screen. The profile is prepared first,
// then Enter loads the lake, and HookUp takes the game through cast, bite and strike to a fight
// with a catch of known weight. The profile is static state shared with the game, so changes made
// before Enter shape the scene, and those the game makes are read back the same way. Time limits
// are simulated seconds, and many checks stand just before and just after a moment when something
// must happen.
class FishingScene : public quillmere::testing::FishingFixtureBase {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-fishing-XXXXXX"));
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        // No pixels: these tests look at the state, the screenshots are the script's business.
        ASSERT_NO_FATAL_FAILURE(OpenStateOnlyLake());
    }
    void TearDown() override { CloseOffscreenLake(); }

    // A player who has already caught something: no lessons, ordinary waits.
    static void Seasoned() {
        // Has to come before Enter, and after SetDefaultProfile where a test calls it, because
        // that call puts the profile back to its start.
        SI::ValueLuckyJerksCatch(3);
        SI::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
    }

    // Enters the scene and presses the loading panel's continue button.
    void Enter() {
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        Run("wait 3.2\npress ContinueButton\nwait 0.2");
    }
    void Run(const std::string& script) {
        ScriptRunner runner(*app_);
        // Stops only this helper when a script fails. The test itself goes on, so later failures
        // in the same report may be no more than results of the first one.
        ASSERT_EQ(runner.RunText(script, "test"), 0) << runner.error();
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) app_->Frame(1 / 60.f);
    }
    // Frames until `done` holds; false after `seconds`.
    bool Until(const std::function<bool()>& done, float seconds) {
        // The condition is looked at before each frame and once after the last, so a state that
        // already holds is seen without moving the game on.
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            if (done()) return true;
            app_->Frame(1 / 60.f);
        }
        return done();
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }
    GamePlay& Play() { return *Find("GameLogic")->Get<GamePlay>(); }
    GameLogicScript& Logic() { return *Find("GameLogic")->Get<GameLogicScript>(); }
    bool Shown(const std::string& name) {
        Node* n = Find(name);
        // A missing node reads as not shown, and an active node under an inactive parent does too.
        return n && n->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) { return Find(path)->Get<Text>()->text; }

    // Casts the float and waits for the bite; then lets the catch weigh `weight`, strikes when
    // the float is under and waits for the fight.
    void HookUp(int weight) {
        Run("press StartCast");
        ASSERT_TRUE(Until([&] { return Play().BiteActive; }, 40));
        ASSERT_TRUE(Until([&] { return Shown("StrikeNow"); }, 6));
        // The catch is fixed between the moment the float is under and the press, so the strike
        // starts a fight with this weight whatever the game had drawn. The weight decides how fast
        // the bars rise, and the timed tests build on that.
        Play().rules.WeightCatch = weight;
        Play().rules.CurrentTypeCatch = CatchTypeEnums::Fish;
        Run("press FloatJerk");
        ASSERT_TRUE(Until([&] { return Play().ActionActive; }, 5));
    }
};

TEST_F(FishingScene, TackleCheckNamesTheFirstMissingItemThenTheBrokenReelBeforeTheRod) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* window;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no line left",
         [] {
             // Removing 999 clears the whole stock of the line, so the check before the cast finds
             // nothing on the rig.
             SI::SetInventoryValue(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, SI::CurrentUserFLineID,
                                   false, 999, true);
         },
         "OBJDetailsWindow/OBJDetailsWindowPanel/Info", "To cast, you still need: \"Line\""},
        {"reel at 0",
         [] {
             SI::SetInventoryValue(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, SI::CurrentUserReelID,
                                   false, 100, false);
         },
         "OBJINVBrokenWindow/OBJINVBrokenWindowPanel/Info", ""},
        {"reel and rod at 0",
         [] {
             SI::SetInventoryValue(UserInventoryEnums::Reels, TypeConsumableItemEnum::Damage, SI::CurrentUserReelID,
                                   false, 100, false);
             SI::SetInventoryValue(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, SI::CurrentUserRodID,
                                   false, 100, false);
         },
         "OBJINVBrokenWindow/OBJINVBrokenWindowPanel/Info", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before took away or broke. Without it the missing line of the first
        // case would still be reported in the reel cases.
        SI::SetDefaultProfile();
        Seasoned();
        c.setup();
        Enter();
        Run("press StartCast\nwait 1.5");
        // The window's own name is the part of the path before the first slash, for example
        // OBJDetailsWindow.
        EXPECT_TRUE(Shown(std::string(c.window).substr(0, std::string(c.window).find('/'))));
        // An empty expectation stands for the message about a broken reel, put together from the
        // reel's name and two localised strings. The last case breaks the rod as well and expects
        // the same text, which shows that the reel is reported first.
        std::string expected = c.expected.empty() ? SI::GetlocalisedString(147) + " \"" +
                                                        StaticCatalog::GetReelName(SI::CurrentUserReelID) + "\" " +
                                                        SI::GetlocalisedString(140)
                                                  : c.expected;
        EXPECT_EQ(TextOf(c.window), expected);
        EXPECT_FALSE(Shown("FloatWobbler/CastSprite"));
        EXPECT_TRUE(Shown("StartCast"));  // still Ready
    }
}

TEST_F(FishingScene, SignedOutTheLakesChatAsksForTheSignInWithItsButton) {
    // Enough experience for level 5 or more, which the next line makes sure of before the chat is
    // opened.
    StaticInstance::Adop(5000);
    ASSERT_GE(SI::Gple(), 5);
    app_->scenes().Load("Level01");
    app_->scenes().EndOfFrame();
    Node* chat = app_->scenes().Find("OBJChatMainPanel");
    ASSERT_NE(chat, nullptr);
    // The panel counts as shown only if its parents are active too, so the parent is switched on
    // first. The single frame after that gives the panel its chance to choose what to show.
    chat->parent()->SetActive(true);  // the chat button beside the lake's HUD
    chat->SetActive(true);
    app_->Frame(0.02f);
    Node* request = app_->scenes().Find("NeedAuthGPPanel");
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->activeInHierarchy());
    Node* button = request->FindChild("StartAuth");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeInHierarchy());
    // The bare cover may be missing altogether or just hidden; only a visible one fails.
    Node* bare = app_->scenes().Find("OBJNeedAuthPanel");
    EXPECT_TRUE(!bare || !bare->activeInHierarchy()) << "the bare cover shows instead of the request";
}

TEST_F(FishingScene, TheGameClockRunsTheBoostersOnlyWhileTheSceneLives) {
    // The clock is created in the persistent scene and outlives the lake, so whatever it keeps
    // pointing at must be cleared when the lake goes.
    auto& clock = app_->scenes().persistent().ui().CreateChild("Clock").AddBehaviour<InstanceScript>();
    Enter();
    // The clock knows the lake's logic only through its BoosterTimers part, so the pointer is
    // compared as that type.
    EXPECT_EQ(clock.SCRGameLogic, static_cast<BoosterTimers*>(&Logic()));
    app_->scenes().Register("Elsewhere", [](Scene&) {});
    app_->scenes().Load("Elsewhere");
    Frames(0.1f);
    // After the change of scene the logic object is gone, and a pointer left here would be
    // followed by the clock on its next tick.
    EXPECT_EQ(clock.SCRGameLogic, nullptr);
}

TEST_F(FishingScene, FirstCastLessonHoldsTheWaitUntilClosed) {
    Enter();  // a fresh profile: never hooked, empty album
    // Eight seconds with the lesson open is twice the wait of 4 s, so a wait that ran on behind
    // the window would have brought a bite by now.
    Run("press StartCast\nwait-active CloseTrainingWindow_1 6\nwait 8");
    EXPECT_FALSE(Play().BiteActive);
    EXPECT_FLOAT_EQ(Play().rules.WaitingFishTime, 4.f);  // an empty album always waits 4 s
    // The wait begins when the lesson closes: 3.8 s is still short of 4, and the further 0.4 s
    // makes 4.2 and passes it.
    Run("press CloseTrainingWindow_1\nwait 3.8");
    EXPECT_FALSE(Play().BiteActive);
    Run("wait 0.4");
    EXPECT_TRUE(Play().BiteActive);
    EXPECT_TRUE(Shown("BiteIndicator"));
}

TEST_F(FishingScene, StrikeAboveTheMarkMissesAndDrawsAFullWait) {
    Seasoned();
    Enter();
    Run("press StartCast");
    ASSERT_TRUE(Until([&] { return Play().BiteActive; }, 40));
    // Makes sure the float is still above the mark at -0.5, so the strike that follows has to be a
    // miss.
    ASSERT_GT(Play().SCRFloatWobbler->GetPositionFloat(), -0.5f);  // the bite has just begun
    Run("press FloatJerk");
    EXPECT_TRUE(Play().JerkActive);
    ASSERT_TRUE(Until([&] { return !Play().JerkActive; }, 3));
    EXPECT_FALSE(Play().BiteActive);
    EXPECT_FALSE(Play().ActionActive);
    EXPECT_FALSE(Shown("BiteIndicator"));
    // Location_0 has a fish saturation of 30: a full wait is 7..16 s plus 7 s.
    EXPECT_GE(Play().rules.WaitingFishTime, 14.f);
    // The limits come from the shortest and the longest draw: 7 + 7 = 14 and 16 + 7 = 23.
    EXPECT_LE(Play().rules.WaitingFishTime, 23.f);
}

TEST_F(FishingScene, UnstruckBiteEndsAndTheNextWaitIsAThird) {
    Seasoned();
    Enter();
    Run("press StartCast");
    ASSERT_TRUE(Until([&] { return Play().BiteActive; }, 40));
    ASSERT_TRUE(Until([&] { return !Play().BiteActive; }, 6));
    EXPECT_FALSE(Shown("BiteIndicator"));
    // A third of the full wait, from 14 / 3 = 4.67 s to 23 / 3 = 7.67 s. The next bite therefore
    // comes within the 10 s allowed for it below.
    EXPECT_GE(Play().rules.WaitingFishTime, 14.f / 3);
    EXPECT_LE(Play().rules.WaitingFishTime, 23.f / 3);
    // Pulling out during a bite is ignored.
    ASSERT_TRUE(Until([&] { return Play().BiteActive; }, 10));
    Run("press PullOutRod");
    EXPECT_TRUE(Play().BiteActive);
    EXPECT_FALSE(Play().SCRFloatWobbler->MoveToPullOut);
    EXPECT_FALSE(Shown("ButtonsMaskPanel"));
}

// A strike that misses says why over the float: before the float went under it was too early;
// once it had come up again, or just after the bite passed, too late. The note then goes.
TEST_F(FishingScene, AMissedStrikeSaysTooEarlyOrTooLateOverTheFloat) {
    struct Case {
        const char* name;
        int moment;  // 0 during the wait, 1 at the start of a bite, 2 after the float came up, 3 after the bite
        int text;
    };
    const Case cases[] = {
        {"during the wait", 0, text::StrikeTooEarlyNotice},
        {"before the float goes under", 1, text::StrikeTooEarlyNotice},
        {"after the float came up again", 2, text::StrikeTooLateNotice},
        {"just after the bite passed", 3, text::StrikeTooLateNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SI::SetDefaultProfile();
        Seasoned();
        Enter();
        Run("press StartCast");
        if (c.moment == 0) {
            // In this case the strike must fall while the wait is running, so the timer has to
            // exist and the mask over the buttons must have gone.
            ASSERT_TRUE(
                Until([&] { return static_cast<bool>(Play().FishWaitingTimer) && !Shown("ButtonsMaskPanel"); }, 5));
        } else {
            ASSERT_TRUE(Until([&] { return Play().BiteActive; }, 40));
        }
        // Cases 2 and 3 both let the float go under and come up again. Case 3 then also waits for
        // the bite itself to end.
        if (c.moment >= 2) {
            ASSERT_TRUE(Until([&] { return Shown("StrikeNow"); }, 6));
            ASSERT_TRUE(Until([&] { return !Shown("StrikeNow"); }, 6));
        }
        if (c.moment == 3) {
            ASSERT_TRUE(Until([&] { return !Play().BiteActive; }, 6));
        }
        // Read as "if this is case 2, the bite must still be on". For the other cases the left
        // side is already true and nothing is asked.
        ASSERT_TRUE(c.moment != 2 || Play().BiteActive) << "the bite goes on after its dip";
        // Looked at before the strike, so a note left from an earlier round cannot pass for the
        // answer to this one.
        EXPECT_FALSE(Shown("StrikeTimingNotice"));
        Run("press FloatJerk");
        EXPECT_FALSE(Play().ActionActive);
        ASSERT_TRUE(Shown("StrikeTimingNotice"));
        EXPECT_EQ(TextOf("StrikeTimingNotice/Text"), SI::GetlocalisedString(c.text));
        // A tenth of a second beyond the time the note is shown, so it must have gone by itself.
        Frames(GamePlay::StrikeTimingShown + 0.1f);
        EXPECT_FALSE(Shown("StrikeTimingNotice"));
    }
}

class WobblerScene : public FishingScene {
protected:
    void Equip() {
        // Like Seasoned, this must run before Enter. The lure is put in the inventory as well as
        // in the slot, so the rig names something the player owns.
        Seasoned();
        SI::SetInventoryValue(UserInventoryEnums::Wobblers, TypeConsumableItemEnum::Amount, "Wob_Minnow", true, 3,
                              false);
        SI::CurrentUserWobblerID = "Wob_Minnow";
    }
};

TEST_F(WobblerScene, ReleasedAtTheEndOfItsWaitItDoesNotBite) {
    Equip();
    Enter();
    Run("press SwitchFishingType\ndrag CastingZone -300 -250\npress StartCast\nwait-active PullUpWobbler 5\nwait 1");
    ASSERT_TRUE(Play().ActivePullUpWobler);
    for (int i = 0; i < 4; ++i) {  // several waits run out with the reel released
        // Read anew in each round, because a new wait may be drawn when the last one ends. The
        // extra 0.2 s carries the game past the end of that wait.
        float wait = Play().rules.WaitingFishTime;
        Frames(wait + 0.2f);
    }
    EXPECT_FALSE(Play().ActionActive);
    EXPECT_TRUE(static_cast<bool>(Play().FishWaitingTimer));  // a new wait runs
}

TEST_F(WobblerScene, HeldInAPredatorsZoneWhenTheWaitEndsItHooks) {
    Equip();
    Enter();
    Run("press SwitchFishingType\ndrag CastingZone -300 -60\npress StartCast\nwait-active PullUpWobbler 5\nwait 1");
    // The drag decides where the lure lands, so the distance is checked first. Outside 300 to 700
    // cm the expectations about the two predators below would not apply.
    ASSERT_GT(Play().SCRFloatWobbler->GetDistance(), 300);
    ASSERT_LE(Play().SCRFloatWobbler->GetDistance(), 700);  // within both predators' windows
    Run("down PullUpWobbler");
    // Keep the lure at mid depth and in place, so only the wait decides.
    ASSERT_TRUE(Until(
        [&] {
            // Written again before each frame, because the retrieve would otherwise move the lure
            // and change its depth. With both speed limits at 0 and the depth held at 0.4, the end
            // of the wait is what settles the matter.
            Play().SCRWobblerVisualP->DeltaDepth = 0.4f;
            Play().SCRFloatWobbler->CurrentMinSpeed = Play().SCRFloatWobbler->CurrentMaxSpeed = 0;
            return Play().JerkActive || Play().SCRFloatWobbler->MoveToAction;
        },
        12));
    Run("up PullUpWobbler");
    EXPECT_FALSE(Play().ActivePullUpWobler);  // the retrieve stopped at the bite
    // The catch is not forced here, so it may be something other than a fish, or a monster. The
    // species is checked only for an ordinary fish.
    if (Play().rules.CurrentTypeCatch == CatchTypeEnums::Fish && !Play().rules.FishMonster) {
        EXPECT_TRUE(Play().rules.IDFishCatch == FishEnums::OkunRechnoy || Play().rules.IDFishCatch == FishEnums::Rotan);
    }
    EXPECT_TRUE(Until([&] { return Play().ActionActive; }, 5));
}

TEST_F(WobblerScene, WithinThreeMetresItNeverBites) {
    Equip();
    Enter();
    Run("press SwitchFishingType\npress StartCast\nwait-active PullUpWobbler 5\nwait 1");
    // The marker was not dragged, so the cast keeps its starting distance, which has to lie within
    // the three metres this rule is about.
    ASSERT_LE(Play().SCRFloatWobbler->GetDistance(), 300);
    Run("down PullUpWobbler");
    Frames(Play().rules.WaitingFishTime + 0.5f);
    Run("up PullUpWobbler");
    EXPECT_FALSE(Play().ActionActive);
    // Here the timer is gone, unlike in the test with the released reel, where a new wait follows
    // each one that ends.
    EXPECT_FALSE(static_cast<bool>(Play().FishWaitingTimer));  // no further wait this cast
}

TEST_F(WobblerScene, ReeledAshoreTheLureTakesItsDepthViewAlong) {
    Equip();
    Enter();
    Run("press SwitchFishingType\npress StartCast\nwait-active PullUpWobbler 5\nwait 1");
    ASSERT_TRUE(Shown("WobblerVisualPanel"));
    Run("down PullUpWobbler");
    // The retrieve ends by itself when the lure reaches the shore. The control is still held then,
    // and is let go only afterwards.
    ASSERT_TRUE(Until([&] { return !Play().ActivePullUpWobler; }, 30));  // reeled to the shore
    Run("up PullUpWobbler");
    EXPECT_FALSE(Shown("WobblerVisualPanel"));
}

TEST_F(FishingScene, CatchAtTheLineLimitTearsTheLineAfterJustOverASecond) {
    Seasoned();
    Enter();
    const std::string lineId = SI::CurrentUserFLineID;
    const int lines = SI::GetInventoryValue(UserInventoryEnums::FLines, lineId);
    ASSERT_GE(lines, 1);
    // The last line: tearing it takes the line off the rig, and the window must still know its limit.
    if (lines > 1)
        SI::SetInventoryValue(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, lineId, false, lines - 1,
                              false);
    // Removing all but one leaves exactly one: from a stock of 10 the step above takes 9. The
    // "None" expected further down depends on this.
    ASSERT_EQ(SI::GetInventoryValue(UserInventoryEnums::FLines, lineId), 1);
    HookUp(2500);  // the starter line holds 2500 g: its bar rises at 1.0 per second
    // At 1.0 per second the bar stands near 0.95 here, so the fight must still be on. The next 0.1
    // s takes it past 1 and the line tears.
    Run("down PressReelButtonAction\nwait 0.95");
    EXPECT_TRUE(Play().ActionActive);
    Run("wait 0.1\nup PressReelButtonAction");
    EXPECT_FALSE(Play().ActionActive);
    EXPECT_TRUE(Shown("OBJWindowFishLost"));
    EXPECT_EQ(TextOf("OBJWindowFishLost/OBJWindowFishLostPanel/TXTHeaderText"), SI::GetlocalisedString(151));
    EXPECT_EQ(SI::CurrentUserFLineID, "None");
    // Uses the ID saved at the start, because the rig's slot is already "None" by now and could no
    // longer give the line's limit.
    EXPECT_EQ(Play().LostPartLimit, StaticCatalog::GetFLineMaxWeight(lineId));
    EXPECT_TRUE(Shown("OBJReasonPanel"));
    EXPECT_NE(TextOf("TXTReasonText").find(SI::GetWeightInKG(StaticCatalog::GetFLineMaxWeight(lineId))),
              std::string::npos)
        << TextOf("TXTReasonText");
}

TEST_F(FishingScene, TheBarThatRisesFastestIsMarkedFromTheHookUp) {
    Seasoned();
    Enter();
    // No reel is pressed and no further time is run, so the mark must be there before any bar has
    // risen.
    HookUp(2500);  // the starter line is made for 2500 g, its reel and rod for more
    EXPECT_TRUE(Shown("ActionBarPanel/FlineBarFastest"));
    EXPECT_FALSE(Shown("ActionBarPanel/ReelBarFastest"));
    EXPECT_FALSE(Shown("ActionBarPanel/RodBarFastest"));
}

TEST_F(FishingScene, FullStrainBreaksTheReelAfterAboutOneAndTwoThirdSeconds) {
    Seasoned();
    // A strong line and rod so that only the reel strains.
    SI::SetInventoryValue(UserInventoryEnums::FLines, TypeConsumableItemEnum::Amount, "Fline_Braid15", true, 2, false);
    SI::CurrentUserFLineID = "Fline_Braid15";
    SI::SetInventoryValue(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, "Rod_Carp", true, 100, false);
    SI::CurrentUserRodID = "Rod_Carp";
    Enter();
    HookUp(6000);  // twice the starter reel's limit: its bar is full after about 0.52 s
    // The bar needs about 0.52 s to fill and the reel then wears for about 1.67 s, together some
    // 2.19 s. At 2.0 s the reel is nearly worn out but still holds; by 2.3 s it has to be broken.
    Run("down PressReelButtonAction\nwait 2.0");
    EXPECT_TRUE(Play().ActionActive);
    EXPECT_LT(Play().CurrentPercentReel, 0.3f);
    Run("wait 0.3\nup PressReelButtonAction");
    EXPECT_FALSE(Play().ActionActive);
    EXPECT_EQ(TextOf("OBJWindowFishLost/OBJWindowFishLostPanel/TXTHeaderText"), SI::GetlocalisedString(153));
    EXPECT_EQ(Play().LostPartLimit, StaticCatalog::GetReelMaxWeight(SI::CurrentUserReelID));
    EXPECT_NE(TextOf("TXTReasonText").find(SI::GetWeightInKG(6000)), std::string::npos) << TextOf("TXTReasonText");
    // A broken reel differs from a torn line: its condition falls to 0 but the reel stays in the
    // inventory, where the last torn line leaves its slot empty.
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Reels, SI::CurrentUserReelID), 0);
    EXPECT_TRUE(SI::GetItemInInventory(UserInventoryEnums::Reels, SI::CurrentUserReelID));
}

TEST_F(FishingScene, PressingTheReelAgainRestartsTheEscapeClock) {
    Seasoned();
    Enter();
    HookUp(200);
    // Sets the escape time after the hook-up, so the seconds in the steps below can be counted
    // against a known 5.
    Play().FishLostTime = 5;
    // After the release the bars empty first and then the escape clock runs, so 4 s of waiting
    // leave it above 3 but below 5.
    Run("down PressReelButtonAction\nwait 0.2\nup PressReelButtonAction\nwait 4");
    EXPECT_TRUE(Play().ActionActive);
    EXPECT_GT(Play().ValueFishLost, 3.f);
    // This short press puts the clock back to 0. Had it run on, more than 3 s from before and
    // about 3 s now would have passed the limit of 5.
    Run("down PressReelButtonAction\nwait 0.1\nup PressReelButtonAction\nwait 3");
    EXPECT_TRUE(Play().ActionActive);  // 3 s since the clock was reset, not 7
    EXPECT_LT(Play().ValueFishLost, 3.5f);
    // Together with the 3 s before it, 5.5 s have passed since the last release: enough for the
    // bars to empty and the 5 s to run out.
    Run("wait 2.5");
    EXPECT_FALSE(Play().ActionActive);
    EXPECT_EQ(TextOf("OBJWindowFishLost/OBJWindowFishLostPanel/TXTHeaderText"), SI::GetlocalisedString(152));
    // Released since the last press (the bars empty, then the 5 s escape time), not since the first one.
    EXPECT_GE(Play().ValueReelReleased, 5.f);
    EXPECT_LT(Play().ValueReelReleased, 5.5f);
    EXPECT_NE(TextOf("TXTReasonText").find("5.0 s"), std::string::npos) << TextOf("TXTReasonText");
}

TEST_F(FishingScene, SpaceHoldsTheReelLikeThePointer) {
    Seasoned();
    Enter();
    HookUp(2500);
    InputEvent down{};
    down.type = InputEvent::Type::KeyDown;
    down.key = Key::Space;
    app_->QueueEvent(down);
    Frames(0.5f);
    EXPECT_TRUE(Play().PressReelAction);
    // A catch at the line's limit fills the bar at 1.0 per second, so half a second gives 0.5. The
    // tolerance of 0.05 is three frames.
    EXPECT_NEAR(Play().ValueFlineBar, 0.5f, 0.05f);
    EXPECT_EQ(TextOf("ActionBarPanel/FlineBarPercent"), "50%");  // the load in figures, not colour alone
    // Copied from the press so that both events carry the same key; only the type differs.
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    app_->QueueEvent(up);
    Frames(0.1f);
    EXPECT_FALSE(Play().PressReelAction);
}

TEST_F(FishingScene, CuttingTheLineTakesOnlyTheTackleStillOnTheRig) {
    Seasoned();
    Enter();
    HookUp(300);
    auto amount = [](UserInventoryEnums k, const std::string& id) { return SI::GetInventoryValue(k, id); };
    // The ID and the stock are noted before the slot is emptied, as afterwards the slot no longer
    // says which float it was.
    const std::string floatId = SI::CurrentUserFloatID;
    const int floats = amount(UserInventoryEnums::Floats, floatId);
    const int hooks = amount(UserInventoryEnums::Hooks, SI::CurrentUserHookID);
    const int lines = amount(UserInventoryEnums::FLines, SI::CurrentUserFLineID);
    // Only the slot changes and the float stays in the inventory. Cutting the line must then cost
    // one hook and one line, while the number of floats stays the same.
    SI::CurrentUserFloatID = "None";  // taken off during the fight
    Run("press FLineClip\nwait 1");
    EXPECT_FALSE(Play().ActionActive);
    EXPECT_EQ(TextOf("OBJWindowFishLost/OBJWindowFishLostPanel/TXTHeaderText"), SI::GetlocalisedString(150));
    EXPECT_EQ(amount(UserInventoryEnums::Floats, floatId), floats);
    EXPECT_EQ(amount(UserInventoryEnums::Hooks, SI::CurrentUserHookID), hooks - 1);
    EXPECT_EQ(amount(UserInventoryEnums::FLines, SI::CurrentUserFLineID), lines - 1);
    Run("press CloseWindowFishLost\nwait-active StartCast 3");
}

// Owned tackle goes into the rig's empty slots: worms bought after the last one ran out are on
// the hook at the next water, and the last hook lost at the water is followed by the next one.
TEST_F(FishingScene, OwnedTackleFillsTheEmptySlotsOnArrivalAndWhenTheLastPieceIsLost) {
    Seasoned();
    SI::CurrentUserBaitID = "None";  // the worms were bought while the slot was empty
    SI::SetInventoryValue(UserInventoryEnums::Hooks, TypeConsumableItemEnum::Amount, SI::CurrentUserHookID, false, 9,
                          true);  // the last hook of its kind on the line
    const std::string lastHook = SI::CurrentUserHookID;
    // Two other kinds of hook are owned, so filling the slot involves a choice. No10 is added
    // first, yet No12 is expected, so taking the first one added would not pass.
    SI::SetInventoryValue(UserInventoryEnums::Hooks, TypeConsumableItemEnum::Amount, "Hook_No10", true, 3, false);
    SI::SetInventoryValue(UserInventoryEnums::Hooks, TypeConsumableItemEnum::Amount, "Hook_No12", true, 3, false);
    Enter();
    EXPECT_EQ(SI::CurrentUserBaitID, "Bait_Worm");
    EXPECT_EQ(TextOf("OBJInventoryValue1"), "20");
    HookUp(300);
    Run("press FLineClip\nwait 1");
    // The cut line took the last hook of the old kind, so that item has left the inventory and its
    // slot is free for the next.
    EXPECT_FALSE(SI::GetItemInInventory(UserInventoryEnums::Hooks, lastHook));
    EXPECT_EQ(SI::CurrentUserHookID, "Hook_No12") << "the cheapest hook owned";
    Run("press CloseWindowFishLost\nwait-active StartCast 3");
    EXPECT_EQ(TextOf("OBJInventoryValue2"), "3");
}

TEST_F(FishingScene, LandingAtTheLevelCapAddsNoExperience) {
    Seasoned();
    // Far more experience than the levels need. The next line confirms that it stops at 46, the
    // highest level, and does not run on.
    SI::Adop(99999999);
    ASSERT_EQ(SI::Gple(), 46);
    Enter();
    HookUp(50);  // nearest line: a short fight
    const std::string expBefore = SI::PlayerEXPCODE;
    Run("down PressReelButtonAction");
    ASSERT_TRUE(Until([&] { return Shown("OBJFishCatchWindow"); }, 30));
    Run("up PressReelButtonAction\nwait 2");
    // Compared as the stored text, so even one point added by the landing would show.
    EXPECT_EQ(SI::PlayerEXPCODE, expBefore);
    EXPECT_FALSE(Play().NewLevel);
    EXPECT_FALSE(Shown("OBJNewLevelWindow"));
    Run("press GetFish\nwait-active StartCast 3");
}

TEST_F(FishingScene, WholeAttemptLandsAFishAndComesBackReady) {
    Seasoned();
    Enter();
    // Counted before the cast, as a landed fish costs exactly one bait.
    const int baits = SI::GetInventoryValue(UserInventoryEnums::Baits, SI::CurrentUserBaitID);
    HookUp(100);
    Run("down PressReelButtonAction");
    ASSERT_TRUE(Until([&] { return Shown("OBJFishCatchWindow"); }, 30));
    Run("up PressReelButtonAction\nwait 2");
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Baits, SI::CurrentUserBaitID), baits - 1);
    EXPECT_EQ(SI::ValueCatchInSession(), 1);
    EXPECT_FALSE(Shown("ButtonsMaskPanel"));
    Run("press GetFish\nwait-active StartCast 3\nwait 1\nexpect-active CastingZone");
}

TEST(FishingHud, AdditionTimeReadsMinutesAndSecondsWithinTheHour) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{600, "10:00"}, {599, "09:59"},  {61, "01:01"},  {9, "00:09"},
                 {0, "00:00"},   {3599, "59:59"}, {3600, "00:00"}};
    // Only the minutes within the hour are shown: 3599 s reads 59:59, and 3600 s is 60 minutes,
    // which starts again at 00:00. A time of a full hour therefore looks like none at all.
    for (const auto& c : cases) EXPECT_EQ(MainGameUI::GetStringTimeAddition(c.seconds), c.text) << c.seconds;
}

TEST(FishingHud, FillPercentUsesWholeHundredthsOfTheCapacity) {
    const struct {
        long long total;
        int capacity;
        int percent;
    } cases[] = {
        {50, 99, 0},                                                  // a capacity under 100 g always reads 0
        {0, 10000, 0},     {99, 10000, 0},                            // under a hundredth: nothing yet
        {199, 10000, 1},                                              // cut, not rounded
        {5050, 10000, 50}, {10000, 10000, 100}, {25000, 10000, 100},  // more than the capacity reads full
        {150, 250, 75},                                               // 150 / (250 / 100 = 2)
        {10, 0, 0},
    };
    // The capacity is first cut to whole hundredths and the total divided by that: 5050 / (10000 /
    // 100) = 50. With a capacity of 250 a hundredth is 2, so 150 reads 75 and not 60. Below 100
    // the hundredth would be 0, and the answer is 0 without a division.
    for (const auto& c : cases)
        EXPECT_EQ(MainGameUI::FillPercent(c.total, c.capacity), c.percent) << c.total << " of " << c.capacity;
}

TEST_F(FishingScene, AdditionSlotsShowTheirTimeAndKeepItWithinTheHour) {
    Seasoned();
    Enter();
    GameLogicScript& logic = Logic();
    EXPECT_FALSE(Shown("OBJAdditionPanel1"));
    // Slots are counted from 0 and the panels on screen from 1, so slot 0 fills OBJAdditionPanel1.
    // An addition needs its ID and its time, and the panels change only when the icons are
    // refreshed below.
    logic.SetAdditionID(0, "Add_Energy");
    logic.SetAdditionTime(0, 600);
    logic.SetAdditionID(1, "Add_Blood");
    logic.SetAdditionTime(1, 5000);  // kept at the hour
    EXPECT_EQ(logic.GetAdditionTime(1), 3600);
    // Times are held between 0 and 3600 s: 5000 was cut to the hour, and a negative one becomes 0.
    logic.SetAdditionTime(2, -5);
    EXPECT_EQ(logic.GetAdditionTime(2), 0);
    logic.SHowHideAdditionIcons();
    EXPECT_TRUE(Shown("OBJAdditionPanel1"));
    EXPECT_TRUE(Shown("OBJAdditionPanel2"));
    EXPECT_FALSE(Shown("OBJAdditionPanel3"));
    EXPECT_EQ(TextOf("OBJAdditionTime1"), "10:00");
    EXPECT_EQ(TextOf("OBJAdditionTime2"), "10:00");  // a panel just shown starts at 10:00
    logic.UpdateAdditionsTime();
    EXPECT_EQ(TextOf("OBJAdditionTime1"), "10:00");
    EXPECT_EQ(TextOf("OBJAdditionTime2"), "00:00");  // the full hour, for that second
    EXPECT_TRUE(logic.CheckActiveAddition(StaticCatalog::GetAdditionType("Add_Energy")));
    // The clock counts down through the same slots.
    logic.AdditionTime(0) -= 1;
    // The accessor gives a reference, so this writes into the slot itself: 600 becomes 599, which
    // reads 09:59 after the refresh.
    logic.UpdateAdditionsTime();
    EXPECT_EQ(TextOf("OBJAdditionTime1"), "09:59");
    // A time of 0 is enough to hide the panel; the slot's ID is not cleared here.
    logic.SetAdditionTime(0, 0);
    logic.SHowHideAdditionIcons();
    EXPECT_FALSE(Shown("OBJAdditionPanel1"));
}

TEST_F(FishingScene, CageFillOnTheHudCutsToWholePerCent) {
    Seasoned();
    const int capacity = StaticCatalog::GetCageMaxWeight(SI::GetCageLevel());
    ASSERT_GE(capacity, 1000);
    const int hundredth = capacity / 100;
    // With a capacity of 10000 a hundredth is 100: this fish weighs 1200 + 99 = 1299 and the next
    // 700. The sum of 1999 must read 19 per cent, where rounding would give 20.
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", hundredth * 12 + hundredth - 1, 5);  // 12.99 %
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", hundredth * 7, 5);
    Enter();
    EXPECT_EQ(TextOf("OBJValueCage"), "19%");
    EXPECT_EQ(TextOf("OBJValueBackpack"), "0%");
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", capacity, 5);  // over the capacity
    // The HUD was filled in on arrival, so after a change to the cage behind its back it has to be
    // told to read the cage again.
    Logic().UpdateCageInfo();
    EXPECT_EQ(TextOf("OBJValueCage"), "100%");
}

TEST_F(FishingScene, GoingHomeAsksThenLoadsTheMenu) {
    Seasoned();
    Enter();
    Run("press ShowGoHomeWindow\nwait 0.1");
    EXPECT_TRUE(Shown("OBJGoHomeWindow"));
    EXPECT_TRUE(Shown("OBJWindowsBG"));
    Run("press GoHomeNo\nwait 0.1");
    EXPECT_FALSE(Shown("OBJGoHomeWindow"));
    EXPECT_FALSE(Shown("OBJWindowsBG"));
    // Esc asks the same question, and a second Esc takes it back.
    app_->input().keyPressed.Emit(Key::Escape);
    EXPECT_TRUE(Shown("OBJGoHomeWindow"));
    app_->input().keyPressed.Emit(Key::Escape);
    EXPECT_FALSE(Shown("OBJGoHomeWindow"));
    // The menu comes 0.7 s after the answer: at 0.5 s the lake must still be there, and the
    // further 0.4 s makes 0.9.
    Run("press ShowGoHomeWindow\nwait 0.1\npress GoHome\nwait 0.5");
    EXPECT_EQ(app_->scenes().current()->name(), "Level01");  // 0.7 s after the answer
    Run("wait 0.4");
    EXPECT_EQ(app_->scenes().current()->name(), "Menu");
}

TEST_F(FishingScene, AfterALandingTheLevelUpComesBeforeTheEpicTaskAndTheDailyTaskLast) {
    Seasoned();
    // Experience one short of level 2, found by probing a copy of the profile's figures.
    const std::string exp0 = SI::PlayerEXPCODE, level0 = SI::PlayerlevelCODE;
    ASSERT_EQ(SI::Gple(), 1);
    int toLevel2 = 0;
    // Adds one point at a time until the level changes, and counts them. The upper bound ends the
    // search if the level never moved.
    while (SI::Gple() == 1 && toLevel2 < 1000000) {
        SI::Adop(1);
        ++toLevel2;
    }
    // Both figures are put back, since the probing changed the level as well as the experience.
    // Adding one point fewer than was counted then leaves level 1 a single point from its end.
    SI::PlayerEXPCODE = exp0;
    SI::PlayerlevelCODE = level0;
    SI::Adop(toLevel2 - 1);
    ASSERT_EQ(SI::Gple(), 1);
    const int target = TasksGetSet::GetTargetValueETask(EpicTaskEnum::AllFish1);
    ASSERT_GE(target, 1);
    // The epic task's progress is set one below its target, so the one fish landed here completes
    // it.
    TasksGetSet::ETasksValueTargetItems = {"AllFish1" + std::string(TasksGetSet::SeparatorTaskCreate) +
                                           std::to_string(target - 1)};
    Enter();
    HookUp(100);
    TasksGetSet::UserDayTasks.clear();
    // Added only after the hook-up, because the daily task must ask for the very species now on
    // the line. The list is cleared first so no other daily task can finish with it.
    TasksGetSet::SetAndAddDTask(Play().rules.IDFishCatch, 1, 0, 40);
    Run("down PressReelButtonAction");
    ASSERT_TRUE(Until([&] { return Shown("OBJFishCatchWindow"); }, 30));
    Run("up PressReelButtonAction");
    ASSERT_TRUE(Until([&] { return Shown("OBJNewLevelWindow"); }, 5));
    // One window serves both kinds of task, so the type it currently holds tells which of them is
    // on screen.
    auto& tasks = *Find("OBJTaskCompletedWindow")->Get<TaskCopletedWindow>();
    EXPECT_FALSE(Shown("OBJTaskCompletedWindow"));
    EXPECT_TRUE(Shown("OBJTopWindowsBG"));
    EXPECT_EQ(SI::Gple(), 2);
    // The full path picks the close button of the level window. The next window opens only once
    // this one is closed, which is how the order is observed.
    Run("wait 0.5\npress OBJNewLevelWindow/OBJNewLevelWindowPanel/OpenCloseSubWindows\nwait 0.2");
    EXPECT_FALSE(Shown("OBJNewLevelWindow"));
    ASSERT_TRUE(Shown("OBJTaskCompletedWindow"));
    EXPECT_EQ(tasks.CurTypeTask, TaskTypeEnums::Epic);
    Run("press OBJTaskCompletedWindow/OBJTaskCompletedWindowPanel/CloseWindow\nwait 0.2");
    ASSERT_TRUE(Shown("OBJTaskCompletedWindow"));
    EXPECT_EQ(tasks.CurTypeTask, TaskTypeEnums::Daily);
    Run("press OBJTaskCompletedWindow/OBJTaskCompletedWindowPanel/CloseWindow\nwait 0.2");
    EXPECT_FALSE(Shown("OBJTaskCompletedWindow"));
    // With the last window of the queue closed, the darkening goes back from the top layer to the
    // normal one behind the catch window, which stayed open all the time.
    EXPECT_FALSE(Shown("OBJTopWindowsBG"));
    EXPECT_TRUE(Shown("OBJWindowsBG"));
    EXPECT_TRUE(Shown("OBJFishCatchWindow"));
    Run("press GetFish\nwait-active StartCast 3");
}

TEST_F(FishingScene, CageOpenedOverTheCatchWindowUsesTheTopBackgroundUntilClosed) {
    Seasoned();
    Enter();
    HookUp(100);
    Run("down PressReelButtonAction");
    ASSERT_TRUE(Until([&] { return Shown("OBJFishCatchWindow"); }, 30));
    Run("up PressReelButtonAction\nwait 2");
    ASSERT_TRUE(Shown("OBJWindowsBG"));
    ASSERT_FALSE(Shown("OBJTopWindowsBG"));
    Logic().OpenCageBPWindow(CatchTypeEnums::Fish, true);  // what the catch window's note button opens
    EXPECT_TRUE(Shown("CageBPGame"));
    EXPECT_TRUE(Shown("OBJTopWindowsBG"));
    // Only one of the two backgrounds darkens at a time: while the cage lies over the catch
    // window, the top one is on and the normal one is off.
    EXPECT_FALSE(Shown("OBJWindowsBG"));
    EXPECT_TRUE(Shown("OBJFishCatchWindow"));
    Run("wait 0.3\npress CloseCageBPGame\nwait 0.1");
    EXPECT_FALSE(Shown("CageBPGame"));
    EXPECT_FALSE(Shown("OBJTopWindowsBG"));
    EXPECT_TRUE(Shown("OBJWindowsBG"));
    EXPECT_TRUE(Shown("OBJFishCatchWindow"));
    // The same window opened from the HUD darkens with the normal background.
    Run("press GetFish\nwait-active StartCast 3\nwait 1\npress CageButton\nwait 0.1");
    EXPECT_TRUE(Shown("OBJWindowsBG"));
    EXPECT_FALSE(Shown("OBJTopWindowsBG"));
    // Esc closes the cage as its button does, and with no window left beneath it the normal
    // background goes too.
    app_->input().keyPressed.Emit(Key::Escape);
    EXPECT_FALSE(Shown("CageBPGame"));
    EXPECT_FALSE(Shown("OBJWindowsBG"));
}

}  // namespace
