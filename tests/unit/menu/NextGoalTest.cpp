// The main menu's next goal over the game's own catalog: a rig that lacks tackle for the water
// at hand is told what to buy, its price and what the purse still lacks; a rig that holds the
// water's fish is told which water opens next; a player with the top of everything is done.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "menu/NextGoal.h"
#include "state/Languages.h"
#include "state/StaticInstance.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Checks the goal that NextGoal::For picks from a level, a purse and the ids of a line, reel and
// rod. SetUp loads the game's language tables and, if none is installed yet, its catalog, so the
// expected prices and names rest on the content folder and change with it. One test compares the
// fields of the goal, the other the sentence that Line builds from it.
class NextGoalTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticInstance::ResetForTests();
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        auto tables = Languages::LoadFromFolder(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "lang");
        ASSERT_TRUE(tables);
        StaticInstance::SetMassiveStringsForGame(tables);
        // Index 1 gives the English texts that the exact sentences below expect; the Russian check
        // switches to 0 itself.
        StaticInstance::SetCurentLanguageTexts(1);
        // TearDown does not remove the catalog, so later tests in the same run can reuse the one
        // loaded here.
        if (!StaticCatalog::Installed()) {
            auto result = CatalogLoader::LoadFromDirectory(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "catalog");
            ASSERT_TRUE(result.Ok()) << result.Message();
            StaticCatalog::SetGameCatalog(result.catalog);
        }
    }
    void TearDown() override { StaticInstance::ResetForTests(); }
    // As a member it is built before SetUp and destroyed after TearDown, so it spans the change of
    // preferences.
    Platform::ScopedOverride override_;
};

// Listed in the order in which NextGoal::For takes them: line, reel, rod.
constexpr const char* kStarter[] = {"Fline_Mono02", "Reel_Simple", "Rod_Bamboo"};

TEST_F(NextGoalTest, EachRigAndPurseGetsItsGoal) {
    struct Case {
        const char* what;
        int level;
        std::int64_t silver;
        const char *line, *reel, *rod;
        NextGoal::Kind kind;
        const char* water;
        std::size_t items;
        std::int64_t price, lacks;
    };
    // The shortfall is the price less the silver, but never below zero: 5000 - 1000 = 4000, while
    // a purse of 6000 lacks 0. Owning the better line removes one item and 500 from the price,
    // leaving 4500.
    const Case cases[] = {
        {"a new player's rig holds the first waters", 1, 1000, kStarter[0], kStarter[1], kStarter[2],
         NextGoal::Kind::Water, "Location_1", 0, 0, 0},
        {"the river's fish break the starter rig", 3, 1000, kStarter[0], kStarter[1], kStarter[2],
         NextGoal::Kind::Tackle, "Location_2", 3, 5000, 4000},
        {"a full purse lacks nothing", 3, 6000, kStarter[0], kStarter[1], kStarter[2], NextGoal::Kind::Tackle,
         "Location_2", 3, 5000, 0},
        {"a bought line leaves reel and rod", 3, 1000, "Fline_Mono025", kStarter[1], kStarter[2],
         NextGoal::Kind::Tackle, "Location_2", 2, 4500, 3500},
        {"the river kit points at the river", 3, 0, "Fline_Mono025", "Reel_Spin1000", "Rod_Telescope",
         NextGoal::Kind::Water, "Location_2", 0, 0, 0},
        {"the strongest rig at the top", 46, 0, "Fline_Legend", "Reel_Kraken", "Rod_Poseidon", NextGoal::Kind::Done,
         "None", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NextGoal g = NextGoal::For(c.level, c.silver, 0, c.line, c.reel, c.rod);
        EXPECT_EQ(g.kind, c.kind);
        EXPECT_EQ(g.water, c.water);
        EXPECT_EQ(g.items.size(), c.items);
        EXPECT_EQ(g.silverPrice, c.price);
        EXPECT_EQ(g.silverShort, c.lacks);
        // A goal without a price lacks nothing, so water goals and the finished state count as
        // affordable too.
        EXPECT_EQ(g.Affordable(), c.lacks == 0);
    }
}

TEST_F(NextGoalTest, TheLineNamesTheWaterTheTackleAndTheMoney) {
    // The levels to go are the opening level less the player's own: 2 - 1 = 1.
    EXPECT_EQ(NextGoal::For(1, 1000, 0, kStarter[0], kStarter[1], kStarter[2]).Line(),
              "Next goal: Willow Creek opens at level 2 (levels to go: 1)");
    EXPECT_EQ(NextGoal::For(3, 1000, 0, "Fline_Mono025", kStarter[1], kStarter[2]).Line(),
              "Next goal: Spinning Reel 1000, Telescopic Rod for Oka River: 4500 silver, 3500 silver short");
    // Silver equal to the price is already enough, which changes the ending from a shortfall to
    // being within reach.
    EXPECT_EQ(NextGoal::For(3, 4500, 0, "Fline_Mono025", kStarter[1], kStarter[2]).Line(),
              "Next goal: Spinning Reel 1000, Telescopic Rod for Oka River: 4500 silver, within reach in the store");
    // The language is switched before the goal is made and its line built. Only the two amounts
    // are searched for, so the rest of the Russian sentence may change.
    StaticInstance::SetCurentLanguageTexts(0);
    const std::string ru = NextGoal::For(3, 1000, 0, kStarter[0], kStarter[1], kStarter[2]).Line();
    EXPECT_NE(ru.find("5000 серебра"), std::string::npos) << ru;
    EXPECT_NE(ru.find("не хватает 4000 серебра"), std::string::npos) << ru;
}

}  // namespace
}  // namespace quillmere
