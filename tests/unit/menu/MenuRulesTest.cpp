// The menu's rules that need no screen: titles, the wheel offer, the start counter of the
// rating request, the skill figure and the profile figures of a known profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "common/NOTEPanel.h"
#include "common/ProfileMenu.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "menu/LSP.h"
#include "menu/MenuLogicScript.h"
#include "menu/MenuTitles.h"
#include "state/Coder.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

class MenuRules : public ::testing::Test {
protected:
    void SetUp() override {
        StaticInstance::ResetForTests();
        TasksGetSet::ResetForTests();
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        auto tables = Languages::LoadFromFolder(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "lang");
        ASSERT_TRUE(tables);
        StaticInstance::SetMassiveStringsForGame(tables);
        StaticInstance::SetCurentLanguageTexts(1);
    }
    void TearDown() override { StaticInstance::ResetForTests(); }
    static std::string T(int i) { return StaticInstance::GetlocalisedString(i); }
    Platform::ScopedOverride override_;
};

TEST_F(MenuRules, TitlesFollowTheTableWithItsPagesAndFallbacks) {
    struct Case {
        int screen, page;
        std::string expected;
    };
    const Case cases[] = {
        {0, 3, T(3) + " - " + T(253)},  // Africa is 253, never 252
        {0, 2, T(3) + " - " + T(251)},
        {1, 8, T(4) + " - " + T(46)},   // coin exchange
        {2, 5, T(5) + " - " + T(43)},   // the store's reels
        {2, 9, T(5) + " - " + T(51)},   // the store's page value 9 is the cage upgrade
        {2, 10, T(5) + " - " + T(52)},  // and 10 the backpack upgrade
        {2, 8, T(5) + " - "},           // 8 is no store page
        {3, 2, T(6) + " - " + T(230)},
        {4, 2, T(7) + " - " + T(232)},
        {5, 1, T(100) + " - " + T(37)},
        {6, 4, T(9)},  // no pages: the page is ignored
        {7, 0, T(10)},
        {8, 3, T(11) + " - " + T(257)},
        {9, 0, T(242)},
        {2, 11, T(5) + " - "},  // a page outside its row
        {3, -1, T(6) + " - "},
        {10, 0, ""},  // a screen outside 0..9
        {-1, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SubMenuTitle(c.screen, c.page), c.expected) << c.screen << "/" << c.page;
}

TEST_F(MenuRules, TheWheelIsOfferedOncePerDayAndRunAfterTwentyCatches) {
    struct Case {
        bool hasDate;
        int date, today, catches;
        bool offered, expected;
    };
    const Case cases[] = {
        {false, 0, 20260601, 19, false, false},        // not before the 20th catch
        {false, 0, 20260601, 20, false, true},         // a fresh installation
        {false, 0, 20260601, 20, true, true},          // no stored day: the run flag alone does not stop it
        {true, 20260601, 20260601, 40, false, false},  // already offered today
        {true, 20260531, 20260601, 40, true, false},   // already offered in this run
        {true, 20260531, 20260601, 20, false, true},   // a later day, a new run
        {true, 20260705, 20260601, 50, false, false},  // the clock was set back
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuLogicScript::WheelOfferDue(c.hasDate, c.date, c.today, c.catches, c.offered), c.expected)
            << c.date << " " << c.today << " " << c.catches;
}

TEST_F(MenuRules, StartsAreCountedUpTo999AndLargerValuesStay) {
    auto& prefs = Platform::GetPreferences();
    LSP::CountStartForRate();
    EXPECT_EQ(prefs.GetInt("OpenAppForShowRate"), 1);
    const std::pair<int, int> cases[] = {{0, 1}, {4, 5}, {998, 999}, {999, 999}, {999999, 999999}};
    for (auto [before, after] : cases) {
        prefs.SetInt("OpenAppForShowRate", before);
        LSP::CountStartForRate();
        EXPECT_EQ(prefs.GetInt("OpenAppForShowRate"), after) << before;
    }
    // 998 -> 999 -> 999 over two starts.
    prefs.SetInt("OpenAppForShowRate", 998);
    LSP::CountStartForRate();
    LSP::CountStartForRate();
    EXPECT_EQ(prefs.GetInt("OpenAppForShowRate"), 999);
}

TEST_F(MenuRules, SkillHasTwoDecimalsIsCappedAndZeroWithoutStrikes) {
    EXPECT_EQ(ProfileFigures::Skill(0, 0), "0.00%");
    EXPECT_EQ(ProfileFigures::Skill(5, 0), "0.00%");
    EXPECT_EQ(ProfileFigures::Skill(1, 3), "33.33%");
    EXPECT_EQ(ProfileFigures::Skill(2, 3), "66.67%");
    EXPECT_EQ(ProfileFigures::Skill(12, 10), "100.00%");
}

TEST_F(MenuRules, ProfileFiguresOfAKnownProfile) {
    if (!StaticCatalog::Installed()) {
        auto result = CatalogLoader::LoadFromDirectory(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "catalog");
        ASSERT_TRUE(result.Ok()) << result.Message();
        StaticCatalog::SetGameCatalog(result.catalog);
    }
    StaticInstance::SetDefaultProfile();
    StaticInstance::DateStartGameCODE = Coder::Encrypt("01.06.2026");
    StaticInstance::Adop(120);
    StaticInstance::Calcuple();
    StaticInstance::ValueCatchTFish(2);
    StaticInstance::ValueCatchFinds(3);
    StaticInstance::ValueCatchVFinds(1);
    StaticInstance::ValueLuckyJerksCatch(16);
    TasksGetSet::GetSetValueCompDTasks(4);
    // Seven fish of one species and one monster.
    FishEnums monster = FishEnums::Ukleyka, plain = FishEnums::Ukleyka;
    for (const auto& f : StaticCatalog::GameCatalog->Fishes) {
        if (f.MonsterFish) monster = f.FishEnum;
    }
    for (int i = 0; i < 7; ++i) StaticInstance::AddFishInAlbum(plain, i == 0, false, 100, "Location_0", "Bait");
    StaticInstance::AddFishInAlbum(monster, true, false, 90000, "Location_0", "Bait");

    const auto f = ProfileFigures::Read();
    EXPECT_EQ(f.labels[0], T(32));
    EXPECT_EQ(f.values[0], "01.06.2026");
    EXPECT_EQ(f.values[1], std::to_string(StaticInstance::Gple()) + " / 46");
    EXPECT_EQ(f.values[2], std::to_string(StaticInstance::CurentAllExp - StaticInstance::ExpForMinusCurentEXP) + " / " +
                               std::to_string(StaticInstance::EXPForNextLevel));
    EXPECT_EQ(f.values[3], "8 / 2 / 1");
    EXPECT_EQ(f.values[4], "3 / 1");
    EXPECT_EQ(f.values[5], "4");
    EXPECT_EQ(f.values[6], "68.75%");  // 100 x (8 + 3) / 16
}

TEST_F(MenuRules, TheNoteLineClampsItsColourIndex) {
    NOTEPanel note;
    Text text;
    note.TXTNOTEText = &text;
    note.SetPanel(15, 99);
    EXPECT_EQ(text.color, note.ColorsMessage.back());
    EXPECT_EQ(text.text, T(15));
    note.SetPanel(15, -3);
    EXPECT_EQ(text.color, note.ColorsMessage.front());
}

}  // namespace
}  // namespace quillmere
