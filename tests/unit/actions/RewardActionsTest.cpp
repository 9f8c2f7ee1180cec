// The rewards the windows of the fishing scene used to pay themselves: the daily task's gold,
// the level-up bonus and a booster started from the inventory window; and the developer
// commands' grants. Each is checked against the records, paid once and saved at once.
#include <array>

#include "state/BoosterTimers.h"
#include "state/TaskRecords.h"
#include "unit/actions/ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

// The fishing scene's three booster slots.
struct Slots : BoosterTimers {
    // Both arrays begin in the state a free slot has: time 0 and the id "None". The case of full
    // slots further down has to overwrite both, since a slot left at "None" could still be taken.
    std::array<int, 3> time{};
    std::array<std::string, 3> id{"None", "None", "None"};
    // Returning references lets ActivateBooster write straight into the arrays, which the tests
    // then read. The index is not checked, so it has to stay within 0 to 2.
    int& AdditionTime(int i) override { return time[static_cast<size_t>(i)]; }
    std::string& IDAddition(int i) override { return id[static_cast<size_t>(i)]; }
    bool TimersEnabled() const override { return true; }
    // The display hooks do nothing: these tests look at slots and records, not at icons.
    void SHowHideAdditionIcons() override {}
    void UpdateAdditionsTime() override {}
};

using Rewards = ActionsTest;

TEST_F(Rewards, ADailyTaskPaysItsOwnGoldOnceItIsComplete) {
    struct Case {
        const char* name;
        std::string entry;  // today's task 0
        int index;
        R result;
        int gold;
    };
    // DayTaskText takes the species, the number asked, the number landed and the gold. So ("Lesh",
    // 2, 5, 4) is five landed of two asked, and it pays 4 gold, not an amount scaled by the
    // surplus.
    const Case cases[] = {
        {"eight of eight landed", TaskRecords::DayTaskText("Lesh", 8, 8, 3), 0, R::Done, 3},
        {"more landed than asked", TaskRecords::DayTaskText("Lesh", 2, 5, 4), 0, R::Done, 4},
        {"three of eight landed", TaskRecords::DayTaskText("Lesh", 8, 3, 3), 0, R::NotFound, 0},
        {"no task there", TaskRecords::DayTaskText("Lesh", 8, 8, 3), 1, R::NotFound, 0},
        {"a position below the list", TaskRecords::DayTaskText("Lesh", 8, 8, 3), -1, R::NotFound, 0},
        {"an entry that does not read", "LeshTaskSep_8", 0, R::NotFound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        TaskRecords::UserDayTasks = {c.entry};
        // Read after Fresh and before the payment, so the check is on the difference and does not
        // depend on what a new profile starts with.
        const int gold = SI::Ggc();
        const ActionOutcome o = GameActions::PayDailyTaskGold(c.index);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.coins, c.gold);
        EXPECT_EQ(SI::Ggc(), gold + c.gold);
        // This works both ways: a payment must save, and a refusal must not write a save at all.
        EXPECT_EQ(Saved(), c.result == R::Done);
        if (c.result != R::Done) continue;
        // The balance checked after this comes from the saved file, so a payment made only in
        // memory would fail here.
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::Ggc(), gold + c.gold) << "paid and saved at once";
    }
}

TEST_F(Rewards, LevelTwoGivesAnHourOfVipWhenItFits) {
    struct Case {
        const char* name;
        int level, vip;
        R result;
        int vipAfter;
    };
    // The limit is 86399 seconds, one short of a day. From 82799 the hour gives exactly 86399 and
    // is accepted; from 82800 it would give 86400 and is refused whole, with no part of the hour
    // added. The permanent value 99333 is already above the limit and must come through unchanged.
    const Case cases[] = {
        {"level two", 2, 0, R::Done, 3600},
        {"level two with VIP running", 2, 1000, R::Done, 4600},
        {"the hour just fits under a day", 2, 86399 - 3600, R::Done, 86399},
        {"the hour would pass a day", 2, 86399 - 3599, R::NoRoom, 86399 - 3599},
        {"a permanent VIP", 2, 99333, R::NoRoom, 99333},
        {"level three has no bonus", 3, 0, R::NotFound, 0},
        {"nor has the first level", 1, 0, R::NotFound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The level is held encoded, so a plain number must go through EncodeInt before it is
        // stored.
        SI::PlayerlevelCODE = SI::EncodeInt(c.level);
        SI::VIPTime = c.vip;
        const ActionOutcome o = GameActions::GiveLevelUpBonus();
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(SI::VIPTime, c.vipAfter);
        EXPECT_EQ(Saved(), c.result == R::Done);
        if (c.result != R::Done) continue;
        // The amount is the VIP time added, in seconds, and not the new total: with 1000 running
        // it is still 3600 while VIPTime becomes 4600.
        EXPECT_EQ(o.amount, 3600);
        ASSERT_TRUE(ReloadFromDisk());
        EXPECT_EQ(SI::VIPTime, c.vipAfter);
    }
}

// One profile and one set of slots run through the whole test, so each step builds on the one
// before: two pieces, then one, then none.
TEST_F(Rewards, ABoosterTakesASlotUsesOnePieceAndSaves) {
    SetOwned(K::Additions, "Add_Energy", 2);
    Slots slots;
    ActionOutcome o = GameActions::ActivateBooster(slots, "Add_Energy");
    ASSERT_EQ(o.result, R::Done);
    EXPECT_EQ(o.amount, 1);
    EXPECT_EQ(slots.id[0], "Add_Energy");
    EXPECT_EQ(slots.time[0], DefaultAndSetGame::SecondForAddAdditions());
    EXPECT_EQ(SI::GetInventoryValue(K::Additions, "Add_Energy"), 1);
    // The reload brings back the records, while the slots object is local to the test and keeps
    // its running time. That is why the next activation extends slot 0 and does not start a new
    // one.
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::GetInventoryValue(K::Additions, "Add_Energy"), 1);

    // The last piece extends the running one and leaves the inventory.
    o = GameActions::ActivateBooster(slots, "Add_Energy");
    ASSERT_TRUE(o.Done());
    EXPECT_EQ(slots.time[0], 2 * DefaultAndSetGame::SecondForAddAdditions());
    // The used-up good has no inventory entry any more, which is more than an amount of zero.
    EXPECT_FALSE(SI::GetItemInInventory(K::Additions, "Add_Energy"));
    EXPECT_EQ(GameActions::ActivateBooster(slots, "Add_Energy").result, R::NotFound) << "none left";

    // Not timed, or not the catalog's: nothing starts.
    SetOwned(K::Additions, "Add_EhoBasic", 100);
    EXPECT_EQ(GameActions::ActivateBooster(slots, "Add_EhoBasic").result, R::NotFound);
    // A refused activation must not use up the good it was asked for.
    EXPECT_TRUE(SI::GetItemInInventory(K::Additions, "Add_EhoBasic"));

    // Every slot runs another booster's time: no room, and the piece stays.
    Slots full;
    // The ids become Add_Other0 to Add_Other2, each with 900 left. None is "None" and none is
    // Add_Blood, so there is neither a free slot to take nor a running booster to extend.
    for (int i = 0; i < 3; ++i) full.id[static_cast<size_t>(i)] = "Add_Other" + std::to_string(i), full.time[i] = 900;
    SetOwned(K::Additions, "Add_Blood", 3);
    EXPECT_EQ(GameActions::ActivateBooster(full, "Add_Blood").result, R::NoRoom);
    EXPECT_EQ(SI::GetInventoryValue(K::Additions, "Add_Blood"), 3);
}

TEST_F(Rewards, ADevelopersGrantWithAMarkCountsOncePerProfile) {
    // Both balances are read before the first grant. The gold check near the end therefore also
    // shows that the silver grant and the reload left the gold alone.
    const int silver = SI::Gsc(), gold = SI::Ggc();
    EXPECT_TRUE(GameActions::GrantForDeveloper(DeveloperGrant::Silver, "/silver").Done());
    EXPECT_EQ(SI::Gsc(), silver + 1'500'000);
    // A mark already used answers NoRoom, and the balance check after it shows that the refusal
    // added nothing.
    EXPECT_EQ(GameActions::GrantForDeveloper(DeveloperGrant::Silver, "/silver").result, R::NoRoom);
    EXPECT_EQ(SI::Gsc(), silver + 1'500'000);
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(GameActions::GrantForDeveloper(DeveloperGrant::Silver, "/silver").result, R::NoRoom)
        << "the mark is saved with the profile";
    // Without a mark a grant may come again.
    EXPECT_TRUE(GameActions::GrantForDeveloper(DeveloperGrant::GoldSmall, "").Done());
    EXPECT_TRUE(GameActions::GrantForDeveloper(DeveloperGrant::GoldSmall, "").Done());
    // Two small grants make 200, so each is worth 100, and an empty mark is not remembered as
    // used.
    EXPECT_EQ(SI::Ggc(), gold + 200);
    EXPECT_TRUE(GameActions::GrantForDeveloper(DeveloperGrant::Vip, "/vip").Done());
    EXPECT_TRUE(SI::VIPPermanent());
}

}  // namespace
}  // namespace quillmere::actions_test
