// Which finds the collections still need, and the sale of everything else: a sale that keeps
// them never sets a collection back.
#include "catalog/EnumNames.h"
#include "state/CollectionFinds.h"
#include "unit/actions/ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

using Needs = std::vector<std::vector<int>>;

// The installed catalog with one more collection that shares the Shoe with the Lost Wardrobe
// (position 12) and lists the Bucket twice.
std::shared_ptr<const Catalog> WithSharedShoe() {
    auto copy = std::make_shared<Catalog>(*StaticCatalog::GameCatalog);
    CollectionTasksData shared = copy->CollectionTasks.at(12);
    shared.ItemsForCollection = {GarbageEnums::Shoe, GarbageEnums::Bucket, GarbageEnums::Bucket};
    copy->CollectionTasks.push_back(shared);
    return copy;
}

class CollectionFindsTest : public ActionsTest {};

TEST_F(CollectionFindsTest, TheFirstPiecesOfAFindAreNeededOnceForEachCollectionThatListsIt) {
    Fresh(WithSharedShoe());
    const int shared = static_cast<int>(StaticCatalog::GameCatalog->CollectionTasks.size()) - 1;
    struct Case {
        const char* name;
        std::vector<std::string> backpack;
        Needs needed;
    };
    const Case cases[] = {
        {"a find no collection lists", {"Bottle", "Tire"}, {{}, {}}},
        {"one sock for one collection", {"Sock"}, {{12}}},
        {"a second sock is spare", {"Sock", "Bottle", "Sock"}, {{12}, {}, {}}},
        {"a shoe two collections list", {"Shoe"}, {{12, shared}}},
        {"two shoes for two collections, a third spare", {"Shoe", "Shoe", "Shoe"}, {{12, shared}, {12, shared}, {}}},
        {"a find listed twice costs one piece", {"Bucket", "Bucket"}, {{shared}, {}}},
        {"an unknown name", {"NoSuchFind"}, {{}}},
    };
    for (const auto& c : cases) EXPECT_EQ(CollectionFinds::Needed(c.backpack), c.needed) << c.name;

    const auto summary = CollectionFinds::Summarise({{shared}, {}, {12, shared}, {12}});
    EXPECT_EQ(summary.finds, 3);
    EXPECT_EQ(summary.collections, (std::vector<int>{12, shared}));
}

TEST_F(CollectionFindsTest, NothingIsNeededBeforeACatalogIsInstalled) {
    StaticCatalog::SetGameCatalog(nullptr);
    EXPECT_EQ(CollectionFinds::Needed({"Shoe"}), (Needs{{}}));
}

TEST_F(CollectionFindsTest, SellingAllButTheCollectionsFindsKeepsTheirPiecesAndSellsTheRest) {
    SetSilver(100);
    for (const char* f : {"Sock", "Bottle", "Sock", "Hat"}) SI::AddCatchItem(CatchTypeEnums::Finds, f, 0, 0);
    const int bottle = StaticCatalog::GetCostFind(GarbageEnums::Bottle);
    const int sock = StaticCatalog::GetCostFind(GarbageEnums::Sock);
    const ActionOutcome o = GameActions::SellAllCatch(CatchTypeEnums::Finds, true);
    ASSERT_TRUE(o.Done());
    EXPECT_EQ(o.amount, 2);
    EXPECT_EQ(o.coins, bottle + sock);
    ASSERT_TRUE(ReloadFromDisk());
    EXPECT_EQ(SI::ItemsInBackpack, (std::vector<std::string>{"Sock", "Hat"}));
    EXPECT_EQ(SI::Gsc(), 100 + bottle + sock);

    // Only needed finds left: nothing is sold, nothing saved over.
    EXPECT_EQ(GameActions::SellAllCatch(CatchTypeEnums::Finds, true).result, R::NotFound);
    EXPECT_EQ(SI::ItemsInBackpack.size(), 2u);
    // Asked to, the sale takes them too.
    EXPECT_EQ(GameActions::SellAllCatch(CatchTypeEnums::Finds, false).amount, 2);
    EXPECT_TRUE(SI::ItemsInBackpack.empty());
}

}  // namespace
}  // namespace quillmere::actions_test
