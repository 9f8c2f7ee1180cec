// The windows after a catch on the null backend: the coin column, the loss window's table and
// its explanation in figures, the level-up window's list and VIP bonus, the task-completed
// window's rewards and the encyclopedia page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catch/Encyclopedia.h"
#include "catch/WindowCatchFish.h"
#include "catch/WindowFishLost.h"
#include "common/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "rewards/LevelUpWindow.h"
#include "rewards/TaskCopletedWindow.h"
#include "state/TaskRecords.h"
#include "unit/engine/EngineFixture.h"
#include "unit/state/StateTestSupport.h"

using namespace quillmere;
using SI = StaticInstance;

namespace {

// Both bonuses are taken from the base and not from each other: 42 gives 42 + 21 + 21 = 84. Halves
// are cut, so 43 gives 21, and a half of 0 is lifted to 1, which makes even a base of 0 worth 1
// with VIP. A bonus stops at 999999: half of 5000000 would be 2500000, but the total is 5999999.
TEST(FishValueTest, BonusesAreHalfTheBaseEachAtLeastOneCoin) {
    struct Case {
        int base;
        bool vip, trophy;
        int vipBonus, trophyBonus, total;
    };
    const Case cases[] = {
        {42, true, true, 21, 21, 84},
        {43, true, false, 21, 0, 64},
        {86, true, false, 43, 0, 129},
        {1, true, true, 1, 1, 3},
        {0, true, false, 1, 0, 1},
        {42, false, false, 0, 0, 42},
        {5000000, false, true, 0, 999999, 5999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        auto v = WindowCatchFish::ComputeValue(c.base, c.vip, c.trophy);
        EXPECT_EQ(v.base, c.base);
        EXPECT_EQ(v.vipBonus, c.vipBonus);
        EXPECT_EQ(v.trophyBonus, c.trophyBonus);
        EXPECT_EQ(v.total, c.total);
    }
}

// Builds the windows in one scene on top of the fresh player state of StateTest. The pointers
// refer to windows of the scene loaded in SetUp; a test that loads another scene has to set the
// ones it uses again.
class WindowsTest : public state_test::StateTest {
protected:
    void SetUp() override {
        // The base comes first, so the catalog, the language tables and the platform services are
        // in place when the windows are created.
        StateTest::SetUp();
        engine.LoadScene("Test", [this](Scene& s) {
            lost = &WindowFishLost::Create(s.ui());
            levelUp = &LevelUpWindow::Create(s.ui());
            task = &TaskCopletedWindow::Create(s.ui());
            wiki = &Encyclopedia::Create(s.ui());
            fish = &WindowCatchFish::Create(s.ui());
        });
    }
    // Uses the species' lowest weight and otherwise fixed arguments, so that only the species and
    // the number of stars differ between calls.
    void ShowFish(FishEnums id, int stars) {
        fish->node().SetActive(true);
        fish->SetWindow(id, false, false, StaticCatalog::GetMinWeightFish(id), 1, 0, 0, 1, false, stars, "Worm");
    }
    quillmere::testing::EngineFixture engine;
    WindowFishLost* lost = nullptr;
    LevelUpWindow* levelUp = nullptr;
    TaskCopletedWindow* task = nullptr;
    Encyclopedia* wiki = nullptr;
    WindowCatchFish* fish = nullptr;
};

// The first match in catalog order. When there is none the test is marked as failed, but a valid
// species is still returned so that it can run on to its end.
FishEnums FirstFish(bool trophy, bool monster) {
    for (const auto& f : StaticCatalog::GameCatalog->Fishes)
        if (f.Trophy == trophy && f.MonsterFish == monster) return f.FishEnum;
    ADD_FAILURE() << "the catalog has no such species";
    return FishEnums::Ukleyka;
}

// When each star lit up, in seconds after the reveal started (-1: never).
std::vector<float> RevealTimes(App& app, WindowCatchFish& w, float until) {
    // -1 doubles as the "not yet seen" mark: a star's time is written once, on the first frame
    // after which its animation plays, and later frames leave it alone.
    std::vector<float> times(5, -1);
    float t = 0;
    const float step = 0.01f;
    while (t < until) {
        app.Frame(step);
        t += step;
        for (size_t i = 0; i < 5; ++i)
            if (times[i] < 0 && w.StarAnimations[i]->IsPlaying()) times[i] = t;
    }
    return times;
}

// The chat button depends on the catch as well as on the client: three stars on an ordinary fish
// do not bring it up, while five stars do, and so does a monster with just two. The same window
// serves all cases, so each one also shows that the stars of the catch before are cleared.
TEST_F(WindowsTest, StarsLightUpOneByOneFirstAfterAFractionThenEveryFifthOfASecond) {
    struct Case {
        int stars;
        bool monster;
        bool chatShown;  // a connected chat client is there in every case
    };
    const Case cases[] = {{3, false, false}, {5, false, true}, {2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stars << " stars" << (c.monster ? ", monster" : ""));
        fish->ChatStarting = [] { return true; };
        fish->SendFishInServer = [](FishEnums, bool, int) {};
        // A species that is not marked as a trophy, so the stars and the monster flag are what
        // differ between the cases.
        const FishEnums id = FirstFish(false, c.monster);
        ShowFish(id, c.stars);
        fish->ShowStars();
        // The fifth star starts at about 0.05 + 4 * 0.2 = 0.85 s, so 1.6 s leaves time for the
        // last animation to finish before the final tint is read.
        auto times = RevealTimes(engine.app, *fish, 1.6f);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            if (i < c.stars) {
                // Each wait ends on the first frame after it: one frame of slack per star.
                if (i == 0) {
                    // The tolerance is one frame of 0.01 s plus a little for float error, as a
                    // time is taken at the end of the frame in which the star began.
                    EXPECT_NEAR(times[0], 0.05f, 0.011f);
                } else {
                    EXPECT_NEAR(times[i] - times[i - 1], 0.2f, 0.011f);
                }
            } else {
                EXPECT_LT(times[i], 0) << "a star beyond the catch's stars lit up";
            }
        }
        EXPECT_EQ(fish->CurrentIndexStar, c.stars);
        // Revealed stars end lit; the others stay dimmed.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(fish->OBJStarsImages->children()[static_cast<size_t>(i)]->FindChild("Lit")->tint.a,
                      i < c.stars ? 255 : 0);
        EXPECT_EQ(fish->OBJFishInChatButton->activeSelf(), c.chatShown);
    }
    // No chat client: the button never shows, even for a monster.
    fish->ChatStarting = nullptr;
    // A monster with five stars qualifies on both counts, so a hidden button can only come from
    // the absent client.
    const FishEnums monster = FirstFish(false, true);
    ShowFish(monster, 5);
    fish->ShowStars();
    RevealTimes(engine.app, *fish, 1.6f);
    EXPECT_FALSE(fish->OBJFishInChatButton->activeSelf());
}

// One window is filled again and again, so each kind also has to undo the one before: the lost
// fish shows the explanation, and the cut line after it must hide it although the same figures are
// passed.
TEST_F(WindowsTest, TheLossWindowShowsItsKindAndExplainsItInFigures) {
    // The broken reel and the broken rod show the picture of the player's current tackle, so both
    // have to be chosen before the expected sprites are looked up.
    SI::CurrentUserReelID = StaticCatalog::GameCatalog->Reels.front().ID;
    SI::CurrentUserRodID = StaticCatalog::GameCatalog->Rods.front().ID;
    // The load is above the limit, as it would be for a part that gave way. 12.47 s is chosen
    // because it reads 12.4 s when cut and 12.5 s when rounded.
    WindowFishLostFigures f;
    f.catchWeight = 3250;
    f.partLimit = 2500;
    f.releasedSeconds = 12.47f;
    f.escapeSeconds = 11.4f;
    f.partName = "Willow Line";  // the item that gave way first is named for a torn or broken part only
    struct Case {
        TypeFishLostEnum type;
        int header;
        std::string picture;
        bool crash, help;
        std::vector<std::string> figures;  // what the explanation must name
    };
    const Case cases[] = {
        {TypeFishLostEnum::FishLost, 152, "ui/lost_fish", false, false, {"12.4 s", "11.4 s"}},
        {TypeFishLostEnum::FLineCut, 150, "ui/lost_line", false, false, {}},
        {TypeFishLostEnum::FlineTorn,
         151,
         "ui/lost_tackle",
         false,
         true,
         {"line", SI::GetWeightInKG(3250), SI::GetWeightInKG(2500), "Willow Line"}},
        {TypeFishLostEnum::ReelBroken,
         153,
         StaticCatalog::GetReelSprite(SI::CurrentUserReelID),
         true,
         true,
         {"reel", SI::GetWeightInKG(3250), SI::GetWeightInKG(2500), "Willow Line"}},
        {TypeFishLostEnum::RodBroken,
         154,
         StaticCatalog::GetRodUISprite(SI::CurrentUserRodID),
         true,
         true,
         {"rod", SI::GetWeightInKG(3250), SI::GetWeightInKG(2500), "Willow Line"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        lost->SetWindow(c.type, f);
        EXPECT_EQ(lost->TXTHeaderText->text, SI::GetlocalisedString(c.header));
        EXPECT_EQ(lost->IMGInfoImage->sprite, c.picture);
        EXPECT_EQ(lost->OBJCrashPanel->activeSelf(), c.crash);
        EXPECT_EQ(lost->OBJHelpPanel->activeSelf(), c.help);
        if (c.help) {
            EXPECT_EQ(lost->TXTHelpText->text, SI::GetlocalisedHelpText(15));
        }
        // The panel is expected exactly for the kinds whose list of figures is not empty.
        EXPECT_EQ(lost->OBJReasonPanel->activeSelf(), !c.figures.empty());
        for (const auto& part : c.figures)
            EXPECT_NE(lost->TXTReasonText->text.find(part), std::string::npos) << lost->TXTReasonText->text;
        // The part's name is in the figures for this kind too, but a fish that got off the hook
        // broke nothing, so the text must leave it out.
        if (c.type == TypeFishLostEnum::FishLost)
            EXPECT_EQ(lost->TXTReasonText->text.find("Willow Line"), std::string::npos) << lost->TXTReasonText->text;
    }
    // Without figures (a fight that passed none) the explanation stays out; an unknown kind
    // leaves the window as it was.
    lost->SetWindow(TypeFishLostEnum::FlineTorn);
    EXPECT_FALSE(lost->OBJReasonPanel->activeSelf());
    // 9 is none of the kinds in the table above. Header 151 is still there from the torn line
    // shown just before.
    lost->SetWindow(static_cast<TypeFishLostEnum>(9), f);
    EXPECT_EQ(lost->TXTHeaderText->text, SI::GetlocalisedString(151));
    // Figures are cut, never rounded up past what happened: 9.99 s reads 9.9 s.
    const std::string cut = WindowFishLost::ReasonText(TypeFishLostEnum::FishLost, {0, 0, 9.99f, 11.4f});
    EXPECT_NE(cut.find("9.9 s "), std::string::npos) << cut;
    EXPECT_NE(cut.find("11.4 s"), std::string::npos) << cut;
}

// An hour is added only if the sum stays within the limit: 22 hours become 23, while 23.5 would
// become 24.5 and get nothing. Permanent VIP gets no bonus either.
TEST_F(WindowsTest, ReachingLevelTwoGivesAnHourOfVipOnlyWhenItFitsAndIsNotPermanent) {
    struct Case {
        const char* name;
        int vipBefore;
        bool permanent;
        bool bonus;
    };
    const Case cases[] = {
        {"no VIP", 0, false, true},
        {"22 hours left", 22 * 3600, false, true},
        {"23.5 hours left", 23 * 3600 + 1800, false, false},
        {"permanent", 0, true, false},
    };
    // Experience for exactly level 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SI::VIPTime = 0;
        if (c.permanent) SI::AddMinusVIPTime(true, 0, true);
        else SI::VIPTime = c.vipBefore;
        // Read after the case is set up and through the same getter as the check below, so the
        // comparison also holds for permanent VIP, whatever figure the getter gives for it.
        const int before = SI::GetVIPSeconds();
        // The window takes the level from the encoded player state and not from an argument, so
        // the level has to be written before SetWindow.
        SI::PlayerlevelCODE = SI::EncodeInt(2);
        levelUp->SetWindow();
        EXPECT_EQ(levelUp->CurrentLevel, 2);
        EXPECT_EQ(levelUp->OBJBonusPanel->activeSelf(), c.bonus);
        EXPECT_EQ(SI::GetVIPSeconds(), c.bonus ? before + 3600 : before);
    }
    // Any other level: no bonus.
    SI::VIPTime = 0;
    // The time is back at 0, so the bonus would fit; it stays away because of the level alone.
    SI::PlayerlevelCODE = SI::EncodeInt(3);
    levelUp->SetWindow();
    EXPECT_FALSE(levelUp->OBJBonusPanel->activeSelf());
    EXPECT_EQ(SI::GetVIPSeconds(), 0);
}

// The expected list is built from the catalog in the order waters, lines, reels, rods. Goods that
// are not shown in the shop are left out, even when their level matches; waters have no such
// condition.
TEST_F(WindowsTest, TheLevelUpListNamesWhatOpensAtThatLevelInCatalogOrder) {
    const auto& c = *StaticCatalog::GameCatalog;
    for (int level = 2; level <= 46; ++level) {
        std::vector<std::string> expected;
        for (const auto& l : c.Locations)
            if (l.RequiredLevel == level)
                expected.push_back(SI::GetlocalisedString(113) + " \"" + StaticCatalog::GetLocationName(l.ID) + "\"");
        for (const auto& f : c.FLines)
            if (f.RequiredLevel == level && f.ShowInShop)
                expected.push_back(SI::GetlocalisedString(146) + " \"" + StaticCatalog::GetFLineName(f.ID) + "\"");
        for (const auto& r : c.Reels)
            if (r.RequiredLevel == level && r.ShowInShop)
                expected.push_back(SI::GetlocalisedString(147) + " \"" + StaticCatalog::GetReelName(r.ID) + "\"");
        for (const auto& r : c.Rods)
            if (r.RequiredLevel == level && r.ShowInShop)
                expected.push_back(SI::GetlocalisedString(148) + " \"" + StaticCatalog::GetRodName(r.ID) + "\"");
        SI::PlayerlevelCODE = SI::EncodeInt(level);
        levelUp->SetWindow();
        // Without this the entries of the level before would still be among the children. Those
        // already marked as destroyed are skipped below.
        engine.RunFor(0.02f);  // the cleared entries go at the end of the frame
        std::vector<std::string> shown;
        for (const auto& slot : levelUp->SCRScrollBox->TRFContentPanel().children())
            if (!slot->IsDestroyed()) shown.push_back(slot->Find("ItemName")->Get<Text>()->text);
        // Compares whole lists, so a wrong order, an extra entry or an entry left from the level
        // before fails as well as a missing one.
        EXPECT_EQ(shown, expected) << "level " << level;
    }
}

// A level that opens a water names it once more under the list and says the map opens on it.
TEST_F(WindowsTest, ALevelThatOpensAWaterSaysWhichUnderTheList) {
    // If two waters opened at the same level, the later one in the catalog would be the one looked
    // for.
    const auto& c = *StaticCatalog::GameCatalog;
    for (int level = 2; level <= 46; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string water;
        for (const auto& l : c.Locations)
            if (l.RequiredLevel == level) water = StaticCatalog::GetLocationName(l.ID);
        SI::PlayerlevelCODE = SI::EncodeInt(level);
        levelUp->SetWindow();
        // Checked at levels without a new water too: the window is reused, so the line has to
        // disappear again after a level that showed it.
        EXPECT_EQ(levelUp->TXTNewWaterText->node().activeSelf(), !water.empty());
        if (!water.empty()) EXPECT_NE(levelUp->TXTNewWaterText->text.find(water), std::string::npos);
    }
}

// The callback stands for the service and is empty at first. Once it is set, one SetWindow makes
// one save, and the earlier call without a service is not made up for.
TEST_F(WindowsTest, TheCloudSaveIsWrittenOnlyWhenAGamesServiceIsThere) {
    SI::PlayerlevelCODE = SI::EncodeInt(5);
    levelUp->SetWindow();  // no service: nothing to call, nothing breaks
    int saves = 0;
    levelUp->SaveToGP = [&] { ++saves; };
    levelUp->SetWindow();
    EXPECT_EQ(saves, 1);
}

TEST_F(WindowsTest, AnEpicTaskPaysGoldAndItsRewardGoodADailyTaskOnlyGold) {
    // Payments are checked as differences from this amount: 20 for the epic task, then 3 more for
    // the daily one, 23 in all.
    const int gold = SI::Ggc();
    const auto task0 = EpicTaskEnum::AllFish1;
    // Asked from the catalog, so the test holds when the content gives this task another reward.
    const std::string good = TasksGetSet::GetIDRewardItemETask(task0);
    // Filling the window is what pays: the gold is added and the reward good opened in this call,
    // not when the window is closed.
    task->SetWindow(TaskTypeEnums::Epic, 0, 20, task0);
    EXPECT_EQ(SI::Ggc(), gold + 20);
    EXPECT_TRUE(TasksGetSet::GetItemOpened(good));
    EXPECT_TRUE(task->OBJRewardItemPanel->activeSelf());
    EXPECT_NE(task->TXTRewardItemName->text, "Error");
    EXPECT_EQ(task->TXTMessage->text, SI::GetlocalisedString(187) + " \"" + TasksGetSet::GetNameETask(task0) + "\"");
    EXPECT_EQ(task->TXTDTaskIndex->text, "");

    // Today's third task, just completed, pays its own gold, saved at once.
    TaskRecords::UserDayTasks = {TaskRecords::DayTaskText("Lesh", 8, 2, 5), TaskRecords::DayTaskText("Okun", 8, 2, 5),
                                 TaskRecords::DayTaskText("Karas", 4, 4, 3)};
    // Index 2 is the record with 4 of 4 caught and 3 gold. The player sees the number counted from
    // one, hence "#3".
    task->SetWindow(TaskTypeEnums::Daily, 2, 3, EpicTaskEnum::None);
    EXPECT_EQ(SI::Ggc(), gold + 23);
    EXPECT_FALSE(task->OBJRewardItemPanel->activeSelf());
    EXPECT_EQ(task->TXTDTaskIndex->text, "#3");
    EXPECT_EQ(task->TXTMessage->text, SI::GetlocalisedString(187) + " \"" + SI::GetlocalisedString(180) + " #3\"");
    EXPECT_EQ(task->IMGTaskImage->sprite, "ui/daily_task");
    // The second record stands at 2 of 8. The 5 gold passed in is not paid, because the window
    // checks the task's progress itself.
    task->SetWindow(TaskTypeEnums::Daily, 1, 5, EpicTaskEnum::None);
    EXPECT_EQ(SI::Ggc(), gold + 23) << "a task not yet done pays nothing";

    int back = 0;
    task->OpenCloseSubWindows = [&] { ++back; };
    // Closing hands control back through the callback, once.
    task->CloseWindow();
    EXPECT_EQ(back, 1);

    std::string sprite, name;
    // A bait is not among the goods this lookup knows as rewards: the name becomes "Error" and the
    // sprite stays empty.
    TaskCopletedWindow::RewardGoodLook("Bait_Worm", sprite, name);
    EXPECT_EQ(name, "Error");
    EXPECT_TRUE(sprite.empty());
}

TEST_F(WindowsTest, TheEncyclopediaPageAndTheFishWindowsToggleOpenIt) {
    const auto& f = StaticCatalog::GameCatalog->Fishes.back();
    // The fixture creates the two windows separately, so the fish window has to be given its
    // encyclopedia before ShowFishWiki can open it.
    fish->SCREncyclopedia = wiki;
    fish->node().SetActive(true);
    fish->SetWindow(f.FishEnum, true, false, f.MinWeight, 1, 0, 0, 1, false, 1, "Worm");
    fish->ShowFishWiki();
    EXPECT_TRUE(wiki->node().activeSelf());
    EXPECT_EQ(wiki->OBJHeaderText->text, StaticCatalog::GetFishName(f.FishEnum));
    EXPECT_EQ(wiki->OBJMaxWeightValue->text, SI::GetWeightInKG(f.MaxWeight));
    // Text 2 stands for true and text 1 for false, here and for the predator line below.
    EXPECT_EQ(wiki->OBJPossiblyTrophyValue->text, SI::GetlocalisedString(f.Trophy ? 2 : 1));
    EXPECT_EQ(wiki->OBJPredatorFishValue->text, SI::GetlocalisedString(f.PredatoryFish ? 2 : 1));
    EXPECT_EQ(wiki->OBJWikiInfoFishValue->text, StaticCatalog::GetFishWikiInfo(f.FishEnum));
    // The same call works as a toggle: with the page open it closes it.
    fish->ShowFishWiki();
    EXPECT_FALSE(wiki->node().activeSelf());
}

TEST_F(WindowsTest, TheCloseButtonsOfTheLossLevelUpAndTaskWindowsSpeakThePlayersLanguage) {
    // The language is switched before the scene is loaded, so the new windows are created with
    // Russian in force; those from SetUp were made with language 1.
    SI::SetCurentLanguageTexts(0);  // Russian: its "OK" is written in Cyrillic
    engine.LoadScene("Russian", [this](Scene& s) {
        lost = &WindowFishLost::Create(s.ui());
        levelUp = &LevelUpWindow::Create(s.ui());
        task = &TaskCopletedWindow::Create(s.ui());
    });
    // Each window's close button is found by its node name, which differs from window to window.
    const struct {
        Node* window;
        const char* button;
    } cases[] = {{&lost->node(), "CloseWindowFishLost"},
                 {&levelUp->node(), "OpenCloseSubWindows"},
                 {&task->node(), "CloseWindow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Node* button = c.window->Find(c.button);
        // ASSERT and not EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(button, nullptr);
        Text* label = ui::ButtonLabel(*button);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, SI::GetlocalisedString(96));
        // The comparison above would also pass if the language table held Latin letters. The
        // escapes name the Cyrillic O and K, which look the same as the Latin ones on screen.
        EXPECT_EQ(label->text, "\u041e\u041a");
    }
}

}  // namespace
