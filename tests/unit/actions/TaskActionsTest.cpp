// The album's and the tasks screen's actions: favourites, collection hand-ins and the epic
// rewards, each checked against the records, saved at once and read back from disk.
#include <algorithm>

#include "catalog/EnumNames.h"
#include "unit/actions/ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

// This is a position in the catalog's CollectionTasks, so the tests depend on the order of that
// list as well as on its contents.
constexpr int kLostWardrobe = 12;  // Shoe, Sock, Underpants, WoolUnderwear, Hat, Boots; 1500 silver, 100 worms

// The helpers put finds and finished tasks straight into the records, so a test can begin at the
// hand-in or the reward without playing up to it.
class TaskActionsTest : public ActionsTest {
protected:
    // Finds are added in the order given and a repeated name becomes a second entry. The order
    // matters to the tests that compare the whole backpack.
    static void Pack(const std::vector<std::string>& finds) {
        for (const auto& f : finds) SI::AddCatchItem(CatchTypeEnums::Finds, f, 100, 10);
    }
    static std::vector<std::string> Wardrobe() {
        return {"Shoe", "Sock", "Underpants", "WoolUnderwear", "Hat", "Boots"};
    }
    static int Count(const std::string& find) {
        return static_cast<int>(std::count(SI::ItemsInBackpack.begin(), SI::ItemsInBackpack.end(), find));
    }
    // Writes the task's progress as its name, "TaskSep_" and a number, with the number equal to
    // the target, the least that counts as complete. It appends, so the tasks stand in the order
    // they were completed.
    static void Complete(EpicTaskEnum task) {
        TaskRecords::ETasksValueTargetItems.push_back(std::string(EnumName(task)) + "TaskSep_" +
                                                      std::to_string(TasksGetSet::GetTargetValueETask(task)));
    }
};

TEST_F(TaskActionsTest, AHandInTakesOneOfEachFindPaysThePrizeAndSavesAndASecondPressPaysNothing) {
    // The backpack becomes Shoe, Bottle, Shoe, Sock and so on. The early shoe and the bottle make
    // it visible which shoe is taken and that a find outside the collection stays.
    Pack({"Shoe", "Bottle"});
    Pack(Wardrobe());  // two shoes in all
    const int silver = SI::Gsc();
    const int worms = SI::GetInventoryValue(K::Baits, "Bait_Worm");
    ASSERT_TRUE(GameActions::CollectionReady(kLostWardrobe));
    EXPECT_EQ(GameActions::FindsInBackpack(GarbageEnums::Shoe), 2);

    const ActionOutcome o = GameActions::HandInCollection(kLostWardrobe);
    ASSERT_TRUE(o.Done());
    EXPECT_EQ(o.coins, 1500);
    EXPECT_EQ(o.amount, 100);
    EXPECT_EQ(Count("Shoe"), 1);  // the first shoe left, the second stays
    // Comparing the whole list fixes the order as well: had the later shoe been taken, it would
    // read Shoe, Bottle.
    EXPECT_EQ(SI::ItemsInBackpack, (std::vector<std::string>{"Bottle", "Shoe"}));
    EXPECT_FALSE(GameActions::CollectionReady(kLostWardrobe));

    // The second press of a double press finds the collection incomplete.
    EXPECT_EQ(GameActions::HandInCollection(kLostWardrobe).result, R::NotFound);
    // The silver rose by one prize and not two, although the hand-in was called twice.
    EXPECT_EQ(SI::Gsc(), silver + 1500);

    // The prize and the finds taken must reach the disk together. If only one of them did, a
    // reload would either lose the finds for nothing or let the same finds be paid again.
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::Gsc(), silver + 1500);
    EXPECT_EQ(SI::GetInventoryValue(K::Baits, "Bait_Worm"), worms + 100);
    EXPECT_EQ(SI::ItemsInBackpack, (std::vector<std::string>{"Bottle", "Shoe"}));

    // Collected again, the collection is ready again.
    Pack({"Sock", "Underpants", "WoolUnderwear", "Hat", "Boots"});
    // A hand-in does not close the collection for good. The shoe left over from before counts,
    // which is why only five finds were packed again.
    EXPECT_TRUE(GameActions::CollectionReady(kLostWardrobe));
}

TEST_F(TaskActionsTest, ACollectionIsReadyOnlyWithEveryFindOfItsOwnList) {
    // Six of the seven finds are there. The refused hand-in must leave all six in place and write
    // no save, as the checks below show.
    Pack({"GasMask", "Orden", "Flaga", "Kobura", "ArmyKompas", "ArmyFurajka"});  // no ArmyPrajka, the seventh
    EXPECT_FALSE(GameActions::CollectionReady(1));
    EXPECT_EQ(GameActions::HandInCollection(1).result, R::NotFound);
    EXPECT_EQ(SI::ItemsInBackpack.size(), 6u);
    EXPECT_FALSE(Saved());
    // Positions below and beyond the list answer false, so a caller may ask without checking the
    // range first.
    EXPECT_FALSE(GameActions::CollectionReady(-1));
    EXPECT_FALSE(GameActions::CollectionReady(999));
}

TEST_F(TaskActionsTest, APrizeIsAddedAsItsKindIsOwned) {
    struct Case {
        K kind;
        const char* id;
        int value;
        int owned;  // the amount or condition after one hand-in
    };
    const Case cases[] = {
        {K::Baits, "Bait_Maggot", 50, 50},       // counted
        {K::Additions, "Add_AFm", 3, 100},       // wears: arrives whole
        {K::Additions, "Add_EhoBasic", 5, 100},  // owned once
        {K::Rods, "Rod_Telescope", 4, 100},
    };
    for (const Case& c : cases) {
        // AuthoredCatalog is copied before it is changed, so the altered prize stays in this case.
        // The copy is edited before Fresh takes it.
        auto catalog = std::make_shared<Catalog>(*state_test::AuthoredCatalog());
        catalog->CollectionTasks[kLostWardrobe].TypeItemPrize = c.kind;
        catalog->CollectionTasks[kLostWardrobe].IDPrize = c.id;
        catalog->CollectionTasks[kLostWardrobe].ValuePrize = c.value;
        Fresh(catalog);
        // Clears whatever a new profile owns of the good, so the number checked at the end comes
        // from the prize alone. For the worms' kind, for instance, 50 means exactly the 50 given.
        SI::SetInventoryValue(c.kind, T::Amount, c.id, false, 1000, true);  // none owned to start
        Pack(Wardrobe());
        ASSERT_TRUE(GameActions::HandInCollection(kLostWardrobe).Done()) << c.id;
        // A prize value is a number of pieces only for counted goods. The other rows give 3, 5 and
        // 4 and still expect 100, the condition of a whole good.
        EXPECT_EQ(SI::GetInventoryValue(c.kind, c.id), c.owned) << c.id;
    }
    // A good owned once is not given twice; the coins still are.
    const int silver = SI::Gsc();
    // Carries on from the last row of the table, with the rod already owned at 100 and still the
    // prize. The rod row therefore has to stay last.
    Pack(Wardrobe());
    ASSERT_TRUE(GameActions::HandInCollection(kLostWardrobe).Done());
    EXPECT_EQ(SI::GetInventoryValue(K::Rods, "Rod_Telescope"), 100);
    EXPECT_EQ(SI::Gsc(), silver + 1500);
}

TEST_F(TaskActionsTest, TwoEpicTasksWithTheSameRewardEachPayOnceAndStayPaidOnDisk) {
    auto catalog = std::make_shared<Catalog>(*state_test::AuthoredCatalog());
    catalog->EpicTasks[1].IDItemReward = catalog->EpicTasks[0].IDItemReward;  // AllFish2 gives AllFish1's float
    Fresh(catalog);
    // Both tasks now give this same float. If payment were noted by the good alone, the first
    // reward would make the second look paid.
    const std::string good = catalog->EpicTasks[0].IDItemReward;
    Complete(EpicTaskEnum::AllFish1);
    Complete(EpicTaskEnum::AllFish2);
    const int gold = SI::Ggc();

    // The flag decides whether the gold is paid with the good. Both calls give a float, but the
    // gold check below allows for the first task's gold only.
    EXPECT_TRUE(GameActions::GiveEpicReward(EpicTaskEnum::AllFish1, true).Done());
    EXPECT_TRUE(GameActions::GiveEpicReward(EpicTaskEnum::AllFish2, false).Done());
    // Asking again for a paid task answers NotFound, even though the task is still complete.
    EXPECT_EQ(GameActions::GiveEpicReward(EpicTaskEnum::AllFish1, true).result, R::NotFound);
    EXPECT_EQ(SI::GetInventoryValue(K::Floats, good), 2);
    EXPECT_EQ(SI::Ggc(), gold + catalog->EpicTasks[0].GoldReward);
    EXPECT_TRUE(TasksGetSet::GetItemOpened(good));

    // Both tasks must be known as paid from the file alone, or a restart would let either reward
    // be taken again.
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_TRUE(GameActions::EpicRewardPaid(EpicTaskEnum::AllFish1));
    EXPECT_TRUE(GameActions::EpicRewardPaid(EpicTaskEnum::AllFish2));
    EXPECT_EQ(GameActions::GiveEpicReward(EpicTaskEnum::AllFish2, false).result, R::NotFound);
    EXPECT_EQ(SI::GetInventoryValue(K::Floats, good), 2);
}

TEST_F(TaskActionsTest, ASaveThatNamesOnlyTheGoodCountsItsFirstCompletedTaskAsPaid) {
    auto catalog = std::make_shared<Catalog>(*state_test::AuthoredCatalog());
    catalog->EpicTasks[1].IDItemReward = catalog->EpicTasks[0].IDItemReward;
    Fresh(catalog);
    Complete(EpicTaskEnum::AllFish1);
    Complete(EpicTaskEnum::AllFish2);
    // Puts the record into the form that holds only the good's name, which fits both tasks. It is
    // counted for AllFish1, the first completed one, so AllFish2 can still be claimed and neither
    // reward is lost or doubled.
    TaskRecords::IDItemsForETasksComplete = {catalog->EpicTasks[0].IDItemReward};
    EXPECT_TRUE(GameActions::EpicRewardPaid(EpicTaskEnum::AllFish1));
    EXPECT_FALSE(GameActions::EpicRewardPaid(EpicTaskEnum::AllFish2));
    EXPECT_FALSE(GameActions::EpicRewardPaid(EpicTaskEnum::AllFind1));
    // AllFind1 was never completed here, so it is neither complete nor paid: a good's name in the
    // record does not spread to other tasks.
    EXPECT_FALSE(GameActions::EpicTaskComplete(EpicTaskEnum::AllFind1));
    EXPECT_TRUE(GameActions::EpicTaskComplete(EpicTaskEnum::AllFish2));
}

TEST_F(TaskActionsTest, AFavouriteIsASpeciesOfTheAlbumMarkedOnceAndSaved) {
    // Before the species is in the album the mark is refused with NotFound and nothing is saved.
    // The same call succeeds once the fish is added.
    EXPECT_EQ(GameActions::SetFavorite(FishEnums::Lesh, true).result, R::NotFound);
    EXPECT_FALSE(Saved());
    SI::AddFishInAlbum(FishEnums::Lesh, true, true, 900, "Location_0", "Bait_Worm");
    EXPECT_TRUE(GameActions::SetFavorite(FishEnums::Lesh, true).Done());
    // Marking twice answers NoRoom, while removing a mark that is not there answers NotFound. The
    // list read back then holds the species once.
    EXPECT_EQ(GameActions::SetFavorite(FishEnums::Lesh, true).result, R::NoRoom);
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::FavoritesFish, std::vector<std::string>{"Lesh"});
    EXPECT_TRUE(GameActions::SetFavorite(FishEnums::Lesh, false).Done());
    EXPECT_EQ(GameActions::SetFavorite(FishEnums::Lesh, false).result, R::NotFound);
    // Removing the mark has to be saved as well, or the favourite would come back at the next
    // start.
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_TRUE(SI::FavoritesFish.empty());
}

}  // namespace
}  // namespace quillmere::actions_test
