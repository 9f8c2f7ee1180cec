// The progression run of the balance simulator: its statistics, and a careful player from a
// new profile on the real catalog, the same for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Progression.h"
#include "ProgressionReport.h"
#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
using namespace quillmere::balance;

TEST(ProgressionStatistics, RankCorrelationFollowsTheOrderNotTheSize) {
    struct Case {
        std::vector<double> a, b;
        double r;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, {10, 200, 3000, 40000}, 1},  // any rising series
        {{1, 2, 3, 4}, {4, 3, 2, 1}, -1},
        {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}, 0.8},
        {{1, 1, 2, 2}, {1, 1, 2, 2}, 1},  // ties ranked by their mean
        {{1, 2, 3}, {5, 5, 5}, 0},        // no spread
        {{1}, {1}, 0},                    // too few
    };
    for (const auto& c : cases) EXPECT_NEAR(RankCorrelation(c.a, c.b), c.r, 1e-9);
}

TEST(ProgressionStatistics, QuantilesByNearestRank) {
    const std::vector<double> v{5, 1, 4, 2, 3, 6, 8, 7, 9, 10};
    EXPECT_EQ(Quantile(v, 0.5), 6);  // rank 4.5 rounds up
    EXPECT_EQ(Quantile(v, 0.1), 2);
    EXPECT_EQ(Quantile(v, 0.9), 9);
    EXPECT_EQ(Quantile({}, 0.5), 0);
    EXPECT_TRUE(std::isinf(Quantile({1, 2, std::numeric_limits<double>::infinity()}, 0.9)));
}

class ProgressionRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded =
            CatalogLoader::LoadFromDirectory(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content" / "catalog");
        ASSERT_TRUE(loaded.Ok()) << loaded.Message();
        StaticCatalog::SetGameCatalog(loaded.catalog);
    }
    static void TearDownTestSuite() {
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
        StaticCatalog::ResetForTests();
    }
};

TEST_F(ProgressionRunTest, ACarefulPlayerFromANewProfileMovesOnAndOneSeedPlaysOneRun) {
    ProgressionPlan plan;
    plan.minutes = 60;
    plan.seed = 11;
    plan.hand.policy = Policy::Careful;
    const ProgressionRun a = PlayProgression(plan), b = PlayProgression(plan);
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (size_t i = 0; i < a.rows.size(); ++i) {
        EXPECT_EQ(a.rows[i].silver, b.rows[i].silver) << "minute " << a.rows[i].minute;
        EXPECT_EQ(a.rows[i].level, b.rows[i].level) << "minute " << a.rows[i].minute;
    }
    // A row every ten minutes from the new profile on, and one at the end.
    ASSERT_GE(a.rows.size(), 7u);
    EXPECT_EQ(a.rows.front().minute, 0);
    EXPECT_EQ(a.rows.front().level, 1);
    EXPECT_EQ(a.rows[6].minute, 60);
    // An hour of fishing opens waters, and he goes where they lead.
    EXPECT_GE(a.rows.back().level, 5);
    EXPECT_GE(a.waters.size(), 3u);
    EXPECT_NE(a.rows.back().water, "Location_0");
    EXPECT_EQ(a.sessions.size(), 3u);  // three 20-minute days
    // The first line, reel or rod he bought, at its catalog price.
    ASSERT_FALSE(a.firstPurchase.empty());
    const Merch* bought = nullptr;
    for (UserInventoryEnums kind : {UserInventoryEnums::FLines, UserInventoryEnums::Reels, UserInventoryEnums::Rods})
        if (!bought) bought = StaticCatalog::FindGood(kind, a.firstPurchase);
    ASSERT_NE(bought, nullptr) << a.firstPurchase;
    EXPECT_EQ(bought->Cost, a.firstPurchasePrice);
    EXPECT_GE(a.firstPurchaseAffordable, 0);
    // The sources add up to what was earned, fish first.
    const Earnings& e = a.rows.back().earned;
    double sum = 0;
    for (double v : e.by) sum += v;
    EXPECT_DOUBLE_EQ(sum, e.Total());
    EXPECT_GT(e[Source::Fish], e[Source::Wheel]);
    EXPECT_GT(a.landed, 30);
}
