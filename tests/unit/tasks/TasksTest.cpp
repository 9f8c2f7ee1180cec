/*
 * Checks the daily and epic task rules of TasksGetSet against small catalogs built in code, so the
 * expected numbers do not depend on the game's content. Tasks, progress and inventory live in
 * static state, so the fixture resets StaticInstance and TasksGetSet before and after each test
 * and replaces the random source and the preferences. A test that needs species, places or epic
 * tasks calls Install first and then the static functions, whose results build on the calls before
 * them: the order of the expectations inside a test matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;

namespace {

FishData Fish(FishEnums id, bool monster, int base, int gold) {
    FishData f;
    f.FishEnum = id;
    f.MonsterFish = monster;
    f.ValueFishForDTask = base;
    f.ValueGoldForDTask = gold;
    return f;
}

LocationData Place(const std::string& id, int level, std::vector<FishEnums> fish) {
    LocationData l;
    l.ID = id;
    l.RequiredLevel = level;
    l.FishInLocation = std::move(fish);
    return l;
}

// The gold is fixed at 10 and the names are stored Russian first, English second; the language
// fallback checked further down relies on that order.
EpicTasksData Epic(EpicTaskEnum id, EpicTaskEnum after, int target, std::string reward) {
    EpicTasksData t;
    t.IDEpictask = id;
    t.IDCompTaskForOpenTask = after;
    t.TargetValue = target;
    t.GoldReward = 10;
    t.NameTask = {"Рыба", "Fish"};
    t.IDItemReward = std::move(reward);
    return t;
}

class Tasks : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed seed makes the drawn tasks the same on each run, so a failure can be repeated.
        Platform::SetRandom(std::make_shared<Random>(77));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
    }
    void TearDown() override {
        StaticCatalog::SetGameCatalog(nullptr);
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
    }
    // Twenty ordinary species spread over places opened at levels 1, 10 and 30, and monsters.
    void Install(std::vector<LocationData> places, std::vector<EpicTasksData> epics = {}) {
        auto c = std::make_shared<Catalog>();
        // Ids 0 to 24 are ordinary and 25 to 29 monsters. The gold equals the id, so a task's
        // reward shows which record it came from. Id 3 alone has a base of 1, to reach the lower
        // bound of the target; the others have 6.
        for (int i = 0; i < 30; ++i) c->Fishes.push_back(Fish(static_cast<FishEnums>(i), i >= 25, i == 3 ? 1 : 6, i));
        c->Locations = std::move(places);
        c->EpicTasks = std::move(epics);
        StaticCatalog::SetGameCatalog(c);
    }
    // Half open: Range(0, 6) gives the ids 0 to 5.
    static std::vector<FishEnums> Range(int from, int to) {
        std::vector<FishEnums> out;
        for (int i = from; i < to; ++i) out.push_back(static_cast<FishEnums>(i));
        return out;
    }
    void SetLevel(int exp) {
        StaticInstance::PlayerEXPCODE = StaticInstance::EncodeInt(exp);
        StaticInstance::Calcuple();
    }
    Platform::ScopedOverride services_;
};

}  // namespace

TEST_F(Tasks, NumberOfDailyTasksPerLevel) {
    struct Case {
        int level, n;
    };
    // Pairs such as 5 and 6 or 45 and 46 sit on either side of a step. The figures fit one more
    // task for every four levels from level 6 on: level 23 has passed 6, 10, 14, 18 and 22, so 4 +
    // 5 = 9.
    for (const Case c : {Case{1, 4}, {2, 4}, {5, 4}, {6, 5}, {23, 9}, {45, 14}, {46, 15}})
        EXPECT_EQ(TasksGetSet::DayTaskCountForLevel(c.level), c.n) << c.level;
}

TEST_F(Tasks, DailyTasksNameReachableSpeciesOnceWithTargetsAroundTheBase) {
    // At level 1 places A and C are open and B is not, which leaves ids 0 to 5. C repeats 0 to 2,
    // so a draw that took places' lists as they stand could pick a species twice.
    Install({Place("A", 1, Range(0, 6)), Place("B", 10, Range(6, 25)), Place("C", 1, Range(0, 3))});
    for (int round = 0; round < 20; ++round) {
        TasksGetSet::CreateDayTasks();
        const auto& tasks = TasksGetSet::UserDayTasks;
        ASSERT_EQ(tasks.size(), 4u);  // level 1, no monster reachable
        for (int i = 0; i < 4; ++i) {
            const int fish = static_cast<int>(TasksGetSet::GetFishIDDTask(i));
            EXPECT_LT(fish, 6) << "species of a place above the level";
            // The lookup by species has to lead back to the same index; with a species in two
            // tasks it could match just one of them.
            EXPECT_EQ(TasksGetSet::GetIndexTask(static_cast<FishEnums>(fish)), i) << "species twice";
            const int target = TasksGetSet::GetFishTargetValueDTask(i);
            // Base plus -3..2, never below 1: a base of 1 gives 1 to 3.
            if (fish == 3) EXPECT_TRUE(target >= 1 && target <= 3) << target;
            else EXPECT_TRUE(target >= 3 && target <= 8) << target;
            EXPECT_EQ(TasksGetSet::GetGetGoldRewardDTask(i), fish);
            EXPECT_EQ(TasksGetSet::GetFishCurrentValueDTask(i), 0);
        }
    }
    EXPECT_EQ(Platform::GetPreferences().GetString("TDT").size(), 8u);
}

// What counts is entries in the places open at the level, not different monsters: the same monster
// in two open places is enough, and so are two monsters in one place. In the last case the second
// entry is in a place for level 2 and does not count.
TEST_F(Tasks, AMonsterTaskNeedsTwoMonsterEntries) {
    struct Case {
        std::vector<LocationData> places;
        bool monster;
    };
    const std::vector<Case> cases = {
        {{Place("A", 1, {FishEnums(0), FishEnums(25)})}, false},
        {{Place("A", 1, {FishEnums(0), FishEnums(25)}), Place("B", 1, {FishEnums(25)})}, true},
        {{Place("A", 1, {FishEnums(0), FishEnums(25), FishEnums(26)})}, true},
        {{Place("A", 1, {FishEnums(25)}), Place("B", 2, {FishEnums(25)})}, false},
    };
    for (const auto& c : cases) {
        Install(c.places);
        TasksGetSet::CreateDayTasks();
        const auto& tasks = TasksGetSet::UserDayTasks;
        // A monster task is looked for at the end of the list. The check for an empty list comes
        // first, because the index would otherwise be -1.
        const bool lastIsMonster =
            !tasks.empty() && static_cast<int>(TasksGetSet::GetFishIDDTask(static_cast<int>(tasks.size()) - 1)) >= 25;
        EXPECT_EQ(lastIsMonster, c.monster);
    }
}

TEST_F(Tasks, CountingDailyFishAndFallbacks) {
    // A target of 5 with 3 already caught: the first fish makes 4 and answers false, the second
    // makes 5 and answers true.
    TasksGetSet::SetAndAddDTask(FishEnums::Lesh, 5, 3, 7);
    EXPECT_FALSE(TasksGetSet::AddFishDTaskAndCheck(0));
    EXPECT_FALSE(TasksGetSet::DTaskCompleteCheck(0));
    EXPECT_TRUE(TasksGetSet::AddFishDTaskAndCheck(0));
    EXPECT_TRUE(TasksGetSet::DTaskCompleteCheck(0));
    EXPECT_EQ(TasksGetSet::GetSetValueCompDTasks(), 1);
    // -100 is the answer for a species that has no task today.
    EXPECT_EQ(TasksGetSet::GetIndexTask(FishEnums::Sazan), -100);
    // Indices outside the list are answered, not refused: index 4 of a list of one counts as
    // complete, and index -1 has target 0.
    EXPECT_TRUE(TasksGetSet::DTaskCompleteCheck(4));
    EXPECT_EQ(TasksGetSet::GetFishTargetValueDTask(-1), 0);
    // With an argument the call changes the counter, which stops at 9999999.
    TasksGetSet::GetSetValueCompDTasks(20'000'000);
    EXPECT_EQ(TasksGetSet::GetSetValueCompDTasks(), 9999999);
    TasksGetSet::GetSetDayTasks({"None"});
    EXPECT_TRUE(TasksGetSet::UserDayTasks.empty());
}

TEST_F(Tasks, EpicProgressCompletionOpeningAndRewards) {
    Install({}, {Epic(EpicTaskEnum::AllFish1, EpicTaskEnum::None, 3, "Rod_Telescope"),
                 Epic(EpicTaskEnum::AllFish2, EpicTaskEnum::AllFish1, 1, "Hook_No4"),
                 Epic(EpicTaskEnum::AllFind1, EpicTaskEnum::None, 2, "Crown")});
    EXPECT_EQ(TasksGetSet::GetETaskProgressValue(EpicTaskEnum::AllFish1), 0);
    // Answers the task that still has to be completed first, or None once nothing blocks the asked
    // one.
    EXPECT_EQ(TasksGetSet::GetOpenETask(EpicTaskEnum::AllFish2), EpicTaskEnum::AllFish1);
    EXPECT_FALSE(TasksGetSet::AddItemAndCheckCompETask(EpicTaskEnum::AllFish1));
    EXPECT_FALSE(TasksGetSet::AddItemAndCheckCompETask(EpicTaskEnum::AllFish1));
    EXPECT_EQ(TasksGetSet::GetETaskProgressValue(EpicTaskEnum::AllFish1), 2);
    EXPECT_TRUE(TasksGetSet::AddItemAndCheckCompETask(EpicTaskEnum::AllFish1));
    // Completion replaces the count by -1, so a finished task cannot be mistaken for one with
    // progress 3.
    EXPECT_EQ(TasksGetSet::GetETaskProgressValue(EpicTaskEnum::AllFish1), -1);
    EXPECT_EQ(TasksGetSet::GetOpenETask(EpicTaskEnum::AllFish2), EpicTaskEnum::None);
    EXPECT_TRUE(TasksGetSet::AddItemAndCheckCompETask(EpicTaskEnum::AllFish2));  // target 1: done at once
    // One entry for each completed task, in order of completion, holding its name and the target
    // it reached.
    EXPECT_EQ(TasksGetSet::ETasksValueTargetItems,
              (std::vector<std::string>{"AllFish1TaskSep_3", "AllFish2TaskSep_1"}));

    EXPECT_TRUE(TasksGetSet::GiveRewardItem("Rod_Telescope"));
    // A rod is stored with the value 100, while a hook raises its count to 1.
    EXPECT_EQ(StaticInstance::GetInventoryValue(UserInventoryEnums::Rods, "Rod_Telescope"), 100);
    EXPECT_TRUE(TasksGetSet::GiveRewardItem("Hook_No4"));
    EXPECT_EQ(StaticInstance::GetInventoryValue(UserInventoryEnums::Hooks, "Hook_No4"), 1);
    EXPECT_FALSE(TasksGetSet::GiveRewardItem("Crown"));
    EXPECT_TRUE(TasksGetSet::GetItemOpened("Rod_Telescope"));
    EXPECT_FALSE(TasksGetSet::GetItemOpened("Crown"));

    // Lookups of a task the catalog does not hold.
    EXPECT_EQ(TasksGetSet::GetTargetValueETask(EpicTaskEnum::AllMonsters2), 9999999);
    EXPECT_EQ(TasksGetSet::GetGoldRewardValueETask(EpicTaskEnum::AllMonsters2), 0);
    EXPECT_EQ(TasksGetSet::GetNameETask(EpicTaskEnum::AllMonsters2), "Error");
    EXPECT_EQ(TasksGetSet::GetIDRewardItemETask(EpicTaskEnum::AllMonsters2), "None");
    EXPECT_EQ(TasksGetSet::GetIndexProgressETaskText(EpicTaskEnum::AllMonsters2), 181);
    EXPECT_EQ(TasksGetSet::GetOpenETask(EpicTaskEnum::AllMonsters2), EpicTaskEnum::None);
    // The enum has this value, but the parser answers None for a task that is not in the installed
    // catalog.
    EXPECT_EQ(TasksGetSet::ParseStringInETaskEnum("AllMonsters2"), EpicTaskEnum::None);
    // Language 7 is beyond the two names of the task, so the second one, English, is used.
    StaticInstance::IndexCurentLanguage = 7;
    EXPECT_EQ(TasksGetSet::GetNameETask(EpicTaskEnum::AllFish1), "Fish");
    EXPECT_EQ(TasksGetSet::NameTaskCollection(0), "Error");
}
