/*
 * Tests the static query layer over the game catalog. A table of queries is run with no catalog
 * and again with an empty one, to pin the answer given when no record matches. Further tests
 * install small hand-made catalogs through SetGameCatalog and check the derived answers:
 * interpolated values, clamped ranges, language choice and level lookup. The catalog, its
 * replaceable callbacks and the task model are static state, so the fixture resets them around
 * each test. The last test covers the enum names and numbers and needs no catalog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "catalog/StaticCatalog.h"
#include "engine/core/Log.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {
namespace {

// The S overloads turn every kind of answer into text, so that one table can hold queries with
// different return types.
std::string S(int v) { return std::to_string(v); }
// Streamed rather than passed to std::to_string, which would write 1.000000 where the table
// expects "1".
std::string S(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
// Without this overload a bool would be promoted to int and print as 0 or 1.
std::string S(bool v) { return v ? "true" : "false"; }
std::string S(const std::string& v) { return v; }
template <typename E>
std::string S(E e) requires std::is_enum_v<E> {
    return std::string(EnumName(e));
}
// The list starts as "[", one character long, so the size test leaves out the comma before the
// first element. An empty list gives "[]", a single one "[Cloudy]".
template <typename E>
std::string S(const std::vector<E>& list) {
    std::string out = "[";
    for (const auto& e : list) out += (out.size() > 1 ? "," : "") + S(e);
    return out + "]";
}
// The casts select the int overload, so that channels are written as numbers, as in
// "255,255,255,130".
std::string S(CatalogColor c) { return S(int(c.r)) + "," + S(int(c.g)) + "," + S(int(c.b)) + "," + S(int(c.a)); }

// The query is kept as a callable and not as a value, so the same row can be asked again after the
// catalog has changed.
struct Fallback {
    const char* query;
    std::function<std::string()> ask;
    std::string expected;
};

// Expands to the first two members of a row: the text of the call for failure messages, and a
// lambda that makes it. The commas inside a call are protected by its parentheses, so
// GetCostFish(FishEnums::Lesh, 500) is still one macro argument.
#define Q(call) #call, [] { return S(StaticCatalog::call); }

// One row per query of the catalog, each with the answer when nothing matches.
const std::vector<Fallback>& FallbackTable() {
    // Not every fallback is zero or empty. Limits get wide defaults, such as weights up to 1000000
    // and distances from 300 to 1500. The value of a fish is 1 because a base of 1 times 1.2 is
    // truncated.
    static const std::vector<Fallback> table{
        {Q(GetLocationName("Location_0")), "Error"},
        {Q(GetLocationSprite("Location_0")), ""},
        {Q(GetLocationVXOBJ("Location_0")), ""},
        {Q(GetFallingEffect("Location_0")), "[]"},
        {Q(GetNihgtSprite("Location_0")), ""},
        {Q(GetLocationSound("Location_0", true)), ""},
        {Q(GetFXSoundsLocation("Location_0")), "[]"},
        {Q(GetCostTravel("Location_0")), "0"},
        {Q(GetLocationCurrencyType("Location_0")), "SilverCoins"},
        {Q(GetLevelForLocation("Location_0")), "0"},
        {Q(GetFishSaturation("Location_0")), "0"},
        {Q(GetFishInLocation("Location_0")), "[]"},
        {Q(GetGarbageSaturation("Location_0")), "0"},
        {Q(GetGarbageInLocation("Location_0")), "[]"},
        {Q(GetPossibleLocationWeather("Location_0")), "[Cloudy]"},
        {Q(GetMinLocationTemperature("Location_0")), "0"},
        {Q(GetMaxLocationTemperature("Location_0")), "10"},
        {Q(GetLocationCloud("Location_0")), "0"},
        {Q(GetFishName(FishEnums::Lesh)), "Error"},
        {Q(GetFishWikiInfo(FishEnums::Lesh)), "Error"},
        {Q(GetFishSprite(FishEnums::Lesh)), ""},
        {Q(GetMinWeightFish(FishEnums::Lesh)), "10"},
        {Q(GetMaxWeightFish(FishEnums::Lesh)), "1000000"},
        {Q(GetPredatoryFish(FishEnums::Lesh)), "false"},
        {Q(GetFishTrophy(FishEnums::Lesh)), "false"},
        {Q(GetFishMonster(FishEnums::Lesh)), "false"},
        {Q(GetMinDistanceFish(FishEnums::Lesh)), "300"},
        {Q(GetMaxDistanceFish(FishEnums::Lesh)), "1500"},
        {Q(GetUpperDepthFish(FishEnums::Lesh)), "1"},
        {Q(GetBottomDepthFish(FishEnums::Lesh)), "0"},
        {Q(GetCostFish(FishEnums::Lesh, 500)), "1"},
        {Q(GetEXPFish(FishEnums::Lesh, 500)), "1"},
        {Q(GetDefValueGoldDTask(FishEnums::Lesh)), "999"},
        {Q(GetDefValueFishDTask(FishEnums::Lesh)), "999"},
        {Q(GetPowerFish(FishEnums::Lesh)), "25"},
        {Q(GetGarbageName(GarbageEnums::Shoe)), "Error"},
        {Q(GetGarbageSprite(GarbageEnums::Shoe)), ""},
        {Q(GetCostFind(GarbageEnums::Shoe)), "0"},
        {Q(GetWeightFind(GarbageEnums::Shoe)), "10"},
        {Q(GetFindRar(GarbageEnums::Shoe)), "false"},
        {Q(GetBaitName("Bait_Worm")), "Error"},
        {Q(GetBaitSprite("Bait_Worm")), ""},
        {Q(GetCostBait("Bait_Worm")), "0"},
        {Q(GetBaitCurrencyType("Bait_Worm")), "SilverCoins"},
        {Q(GetShowBaitInStore("Bait_Worm")), "false"},
        {Q(GetBaitCanSell("Bait_Worm")), "false"},
        {Q(GetWeightBait("Bait_Worm")), "VerySmall"},
        {Q(GetBaitTypeItem("Bait_Worm")), "Amount"},
        {Q(GetBaitPossibleFish("Bait_Worm")), "[]"},
        {Q(GetHookName("Hook_1")), "Error"},
        {Q(GetHookSprite("Hook_1")), ""},
        {Q(GetCostHook("Hook_1")), "0"},
        {Q(GetHookCurrencyType("Hook_1")), "SilverCoins"},
        {Q(GetShowHookInStore("Hook_1")), "false"},
        {Q(GetHookCanSell("Hook_1")), "false"},
        {Q(GetHookMinWeight("Hook_1")), "30"},
        {Q(GetHookMaxWeight("Hook_1")), "1000000"},
        {Q(GetHookTypeItem("Hook_1")), "Amount"},
        {Q(GetFloatName("Float_1")), "Error"},
        {Q(GetFloatSprite("Float_1")), ""},
        {Q(GetFloatGameSprite("Float_1")), ""},
        {Q(GetFloatGlowSprite("Float_1")), ""},
        {Q(GetCostFloat("Float_1")), "0"},
        {Q(GetFloatCurrencyType("Float_1")), "SilverCoins"},
        {Q(GetShowFloatInStore("Float_1")), "false"},
        {Q(GetFloatCanSell("Float_1")), "false"},
        {Q(GetRequiredWeightBaitForFloat("Float_1")), "VerySmall"},
        {Q(GetFloatTypeItem("Float_1")), "Amount"},
        {Q(GetWobblerName("Wob_1")), "Error"},
        {Q(GetWobblerDetails("Wob_1")), "Error"},
        {Q(GetWobblerSprite("Wob_1")), ""},
        {Q(GetWobblerGameSprite("Wob_1")), ""},
        {Q(GetCostWobbler("Wob_1")), "0"},
        {Q(GetWobblerCurrencyType("Wob_1")), "SilverCoins"},
        {Q(GetShowWobblerInStore("Wob_1")), "false"},
        {Q(GetWobblerCanSell("Wob_1")), "false"},
        {Q(GetLevelForWobbler("Wob_1")), "0"},
        {Q(GetWobblerMinWeight("Wob_1")), "30"},
        {Q(GetWobblerMaxWeight("Wob_1")), "1000000"},
        {Q(GetWobblerTypeItem("Wob_1")), "Amount"},
        {Q(GetFLineName("Fline_1")), "Error"},
        {Q(GetFLineSprite("Fline_1")), ""},
        {Q(GetFLineColor("Fline_1")), "255,255,255,130"},
        {Q(GetCostFline("Fline_1")), "0"},
        {Q(GetFLineCurrencyType("Fline_1")), "SilverCoins"},
        {Q(GetLevelForFLine("Fline_1")), "0"},
        {Q(GetShowFLineInStore("Fline_1")), "false"},
        {Q(GetFlineCanSell("Fline_1")), "false"},
        {Q(GetFLineMaxWeight("Fline_1")), "1000000"},
        {Q(GetFlineTypeItem("Fline_1")), "Amount"},
        {Q(GetReelName("Reel_1")), "Error"},
        {Q(GetReelSprite("Reel_1")), ""},
        {Q(GetCostReel("Reel_1")), "0"},
        {Q(GetReelCurrencyType("Reel_1")), "SilverCoins"},
        {Q(GetLevelForReel("Reel_1")), "0"},
        {Q(GetShowReelInStore("Reel_1")), "false"},
        {Q(GetReelCanSell("Reel_1")), "false"},
        {Q(GetReelMaxWeight("Reel_1")), "1000000"},
        {Q(GetReelTypeItem("Reel_1")), "Damage"},
        {Q(GetRodName("Rod_1")), "Error"},
        {Q(GetRodUISprite("Rod_1")), ""},
        {Q(GetRodGameSprite("Rod_1")), ""},
        {Q(GetLevelForRod("Rod_1")), "0"},
        {Q(GetShowRodInStore("Rod_1")), "false"},
        {Q(GetRodCanSell("Rod_1")), "false"},
        {Q(GetRodTypeItem("Rod_1")), "Damage"},
        {Q(GetRodCurrencyType("Rod_1")), "SilverCoins"},
        {Q(GetCostRod("Rod_1")), "0"},
        {Q(GetRodMaxWeight("Rod_1")), "1000000"},
        {Q(GetAdditionName("Add_Energy")), "Error"},
        {Q(GetAdditionDetails("Add_Energy")), "Error"},
        {Q(GetAdditionUISprite("Add_Energy")), ""},
        {Q(GetAdditionGameSprite("Add_Energy")), ""},
        {Q(GetAdditionInfoSprite("Add_Energy")), ""},
        {Q(GetAdditionType("Add_Energy")), "None"},
        {Q(GetCostAddition("Add_Energy")), "0"},
        {Q(GetAdditionCurrencyType("Add_Energy")), "SilverCoins"},
        {Q(GetAdditionTypeItem("Add_Energy")), "Amount"},
        {Q(GetAdditionCanSell("Add_Energy")), "false"},
        {Q(GetAdditionUseTime("Add_Energy")), "false"},
        {Q(GetCageMaxWeight(0)), "10000000"},
        {Q(GetCageCurrencyType(0)), "SilverCoins"},
        {Q(GetCageCost(0)), "100000"},
        {Q(GetBackpackMaxWeight(0)), "100000"},
        {Q(GetBackpackCurrencyType(0)), "SilverCoins"},
        {Q(GetBackpackCost(0)), "100000"},
        {Q(GetBackPackSprite(0)), ""},
    };
    return table;
}
#undef Q

class StaticCatalogTest : public ::testing::Test {
protected:
    // Resets before the test as well as after it, so that a catalog left by another suite in the
    // same process cannot answer the queries.
    void SetUp() override {
        StaticCatalog::ResetForTests();
        TasksGetSet::ResetForTests();
    }
    // Tests here assign callbacks such as CurrentLanguage and do not put them back themselves.
    void TearDown() override {
        StaticCatalog::ResetForTests();
        TasksGetSet::ResetForTests();
    }
};

// Uses EXPECT, so one wrong fallback does not hide the others. The argument tells the two passes
// apart in the output.
void ExpectEveryFallback(const char* when) {
    for (const auto& row : FallbackTable()) EXPECT_EQ(row.ask(), row.expected) << row.query << " " << when;
}

TEST_F(StaticCatalogTest, EveryQueryAnswersItsFallbackBeforeInstallationAndForMissingRecords) {
    // Guards the first pass: with a catalog already installed it would prove nothing about the
    // state before installation.
    ASSERT_FALSE(StaticCatalog::Installed());
    ExpectEveryFallback("before installation");
    // An installed catalog without any record: every lookup misses, every level is outside.
    StaticCatalog::SetGameCatalog(std::make_shared<Catalog>());
    ASSERT_TRUE(StaticCatalog::Installed());
    ExpectEveryFallback("with no record");
}

// Experience gets the same end points as cost, so any difference between the two answers comes
// from the factor applied to the value alone.
FishData Species(FishEnums e, int minW, int maxW, int costMin, int costMax) {
    FishData f;
    f.FishEnum = e;
    f.FishName = {"ru", "en"};
    f.MinWeight = minW;
    f.MaxWeight = maxW;
    f.CostForMinWeight = costMin;
    f.CostForMaxWeight = costMax;
    f.EXPForMinWeight = costMin;
    f.EXPForMaxWeight = costMax;
    return f;
}

// The share t is (weight - minimum) / (maximum - minimum), held between 0 and 1. The base is
// interpolated with it and truncated, and that is the experience. The value is this truncated base
// times 1.2, truncated again. For Lesh at 600, t = 500 / 1000 = 0.5, the base is 10 + 0.5 x 50 =
// 35 and the value 42.
TEST_F(StaticCatalogTest, ValueAndExperienceInterpolateByWeightAndTruncate) {
    auto c = std::make_shared<Catalog>();
    c->Fishes.push_back(Species(FishEnums::Lesh, 100, 1100, 10, 60));
    c->Fishes.push_back(Species(FishEnums::Lin, 500, 500, 7, 70));  // no weight range
    c->Fishes.push_back(Species(FishEnums::Jaz, 0, 3, 0, 10));      // t = 1/3 -> 3.33
    StaticCatalog::SetGameCatalog(c);
    struct Case {
        FishEnums fish;
        int weight;
        int cost;
        int exp;
    };
    // The Jaz row shows that both truncations matter: scaling 3.33 directly would give about 4,
    // not 3. The Lin row covers a range of zero width, where dividing would fail. There the lower
    // figure is used, however heavy the fish.
    const Case cases[] = {
        {FishEnums::Lesh, 600, 42, 35},     // t 0.5: base 35, value 35 x 1.2
        {FishEnums::Lesh, 100, 12, 10},     // at the minimum
        {FishEnums::Lesh, 50, 12, 10},      // below the minimum: clamped
        {FishEnums::Lesh, 1100, 72, 60},    // at the maximum
        {FishEnums::Lesh, 900000, 72, 60},  // heavier than the maximum: worth the maximum
        {FishEnums::Lesh, 101, 12, 10},     // 10.05 truncates to 10
        {FishEnums::Lin, 9999, 8, 7},       // equal weights: t = 0; 7 x 1.2 = 8.4 -> 8
        {FishEnums::Jaz, 1, 3, 3},          // 3.33 -> 3, then 3 x 1.2 = 3.6 -> 3
        {FishEnums::Ukleyka, 500, 1, 1},    // no record: base 1, value 1 x 1.2 -> 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StaticCatalog::GetCostFish(c.fish, c.weight), c.cost) << EnumName(c.fish) << " " << c.weight;
        EXPECT_EQ(StaticCatalog::GetEXPFish(c.fish, c.weight), c.exp) << EnumName(c.fish) << " " << c.weight;
    }
}

// The two distances are clamped to 300..1500 separately and are not put in order. For Lin, 2000
// becomes 1500 and 100 becomes 300, so the minimum stays above the maximum. A power of 0.5 is
// replaced by 25, while 1.5 is returned as it is.
TEST_F(StaticCatalogTest, ClampsDistancesAndReadsWeakFishAsPower25) {
    auto c = std::make_shared<Catalog>();
    FishData a = Species(FishEnums::Lesh, 100, 200, 1, 2);
    a.MinDistanse = 100;
    a.MaxDistance = 2000;
    a.PowerFish = 0.5f;
    FishData b = Species(FishEnums::Lin, 100, 200, 1, 2);
    b.MinDistanse = 2000;
    b.MaxDistance = 100;
    b.PowerFish = 1.5f;
    c->Fishes = {a, b};
    StaticCatalog::SetGameCatalog(c);
    EXPECT_EQ(StaticCatalog::GetMinDistanceFish(FishEnums::Lesh), 300);
    EXPECT_EQ(StaticCatalog::GetMaxDistanceFish(FishEnums::Lesh), 1500);
    EXPECT_EQ(StaticCatalog::GetMinDistanceFish(FishEnums::Lin), 1500);
    EXPECT_EQ(StaticCatalog::GetMaxDistanceFish(FishEnums::Lin), 300);
    EXPECT_FLOAT_EQ(StaticCatalog::GetPowerFish(FishEnums::Lesh), 25.0f);
    EXPECT_FLOAT_EQ(StaticCatalog::GetPowerFish(FishEnums::Lin), 1.5f);
}

// Duplicate keys are accepted on installation and the earliest record wins. Each pair below shares
// its key and differs in one figure, which shows the record that answered.
TEST_F(StaticCatalogTest, FirstRecordWithAKeyAnswers) {
    auto c = std::make_shared<Catalog>();
    BaitsData first, second;
    first.ID = second.ID = "Bait_Worm";
    first.Cost = 5;
    second.Cost = 99;
    c->Baits = {first, second};
    // The copy is taken before the weights are changed, so the two records differ only in
    // MaxWeight.
    FishData f1 = Species(FishEnums::Lesh, 100, 200, 1, 2), f2 = f1;
    f1.MaxWeight = 300;
    f2.MaxWeight = 900;
    c->Fishes = {f1, f2};
    GarbageData g1, g2;
    g1.GarbageEnum = g2.GarbageEnum = GarbageEnums::Bottle;
    g1.CostFind = 3;
    g2.CostFind = 4;
    c->Garbages = {g1, g2};
    // Given the type Energy on purpose: a plain lookup would find this record and return Energy,
    // so the query has to treat the name "None" before it searches.
    AdditionsData none;
    none.ID = "None";
    none.AdditionType = AdditionTypeEnum::Energy;
    c->Additions = {none};
    StaticCatalog::SetGameCatalog(c);
    EXPECT_EQ(StaticCatalog::GetCostBait("Bait_Worm"), 5);
    EXPECT_EQ(StaticCatalog::GetMaxWeightFish(FishEnums::Lesh), 300);
    EXPECT_EQ(StaticCatalog::GetCostFind(GarbageEnums::Bottle), 3);
    EXPECT_EQ(StaticCatalog::GetCostBait("bait_worm"), 0) << "identifiers are case-sensitive";
    // "None" means no addition, whatever the catalog holds.
    EXPECT_EQ(StaticCatalog::GetAdditionType("None"), AdditionTypeEnum::None);
}

// The language number is the index into the array of names. An index outside it is moved to the
// nearest end, so a text is found even where a translation is absent.
TEST_F(StaticCatalogTest, NamesFollowTheLanguageClampedIntoTheArray) {
    auto c = std::make_shared<Catalog>();
    HooksData two, one;
    two.ID = "Hook_1";
    two.ItemName = {"Крючок", "Hook"};
    one.ID = "Hook_2";
    one.ItemName = {"Only"};
    c->Hooks = {two, one};
    StaticCatalog::SetGameCatalog(c);
    struct Case {
        int language;
        const char* id;
        const char* name;
    };
    // With two names, 7 becomes 1 and -2 becomes 0. Hook_2 has a single name, so language 1 falls
    // back to index 0.
    const Case cases[] = {{0, "Hook_1", "Крючок"},  {1, "Hook_1", "Hook"}, {7, "Hook_1", "Hook"},
                          {-2, "Hook_1", "Крючок"}, {1, "Hook_2", "Only"}, {0, "Hook_2", "Only"}};
    for (const auto& k : cases) {
        // Replaced for each row without installing the catalog again, which works because the
        // language is asked for at each query.
        StaticCatalog::CurrentLanguage = [l = k.language] { return l; };
        EXPECT_EQ(StaticCatalog::GetHookName(k.id), k.name) << k.language << " " << k.id;
    }
}

// A wobbler record holds only an index, and the text is fetched through the HelpText callback. An
// unknown identifier must give "Error" and not the help text of some default index.
TEST_F(StaticCatalogTest, DetailsComeFromTheHelpTexts) {
    auto c = std::make_shared<Catalog>();
    WobblersData w;
    w.ID = "Wob_1";
    w.IndexDetails = 12;
    c->Wobblers = {w};
    StaticCatalog::SetGameCatalog(c);
    StaticCatalog::HelpText = [](int i) { return "help " + std::to_string(i); };
    EXPECT_EQ(StaticCatalog::GetWobblerDetails("Wob_1"), "help 12");
    EXPECT_EQ(StaticCatalog::GetWobblerDetails("Wob_2"), "Error");
}

// The level is used as an index into the array. With one record, only level 0 exists.
TEST_F(StaticCatalogTest, LevelsOutsideTheArrayAnswerTheFallback) {
    auto c = std::make_shared<Catalog>();
    CageData cage;
    cage.MaxWeight = 5000;
    cage.Cost = 7;
    BackpackData pack;
    pack.MaxWeight = 3000;
    pack.SpriteBackPack = "backpacks/level_0";
    pack.NGSpriteBackPack = "backpacks/level_0_ng";
    c->Cages = {cage};
    c->Backpacks = {pack};
    StaticCatalog::SetGameCatalog(c);
    EXPECT_EQ(StaticCatalog::GetCageMaxWeight(0), 5000);
    EXPECT_EQ(StaticCatalog::GetCageCost(0), 7);
    // Below the array, just past its end and far beyond it. A negative level must be caught before
    // it is used as an index.
    for (int level : {-1, 1, 1000000}) {
        EXPECT_EQ(StaticCatalog::GetCageMaxWeight(level), 10000000) << level;
        EXPECT_EQ(StaticCatalog::GetCageCost(level), 100000) << level;
        EXPECT_EQ(StaticCatalog::GetBackpackMaxWeight(level), 100000) << level;
        EXPECT_EQ(StaticCatalog::GetBackpackCost(level), 100000) << level;
        EXPECT_EQ(StaticCatalog::GetBackPackSprite(level), "") << level;
    }
    EXPECT_EQ(StaticCatalog::GetBackPackSprite(0), "backpacks/level_0");
    // The callback is consulted at query time, so the same record gives its other sprite as soon
    // as it returns true.
    StaticCatalog::SeasonalEventActive = [] { return true; };
    EXPECT_EQ(StaticCatalog::GetBackPackSprite(0), "backpacks/level_0_ng");
}

TEST_F(StaticCatalogTest, ParsesMemberNamesAndLogsAnythingElse) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be replaced before that vector goes out of
    // scope. Each line is copied into a string, as a view does not own its characters.
    auto previous = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(StaticCatalog::ParseStringInFishEnum("Error"), FishEnums::Ukleyka);
    EXPECT_TRUE(lines.empty()) << "\"Error\" is a designed case, not a fault";
    // Scrumper at 169 and ASDetail at 95 are the last positions of enumerations with 170 and 96
    // members, so a name table that is too short would show here.
    EXPECT_EQ(StaticCatalog::ParseStringInFishEnum("Scrumper"), FishEnums::Scrumper);
    EXPECT_EQ(static_cast<int>(StaticCatalog::ParseStringInFishEnum("Scrumper")), 169);
    EXPECT_EQ(StaticCatalog::ParseStringInGarbageEnum("ASDetail"), GarbageEnums::ASDetail);
    EXPECT_EQ(static_cast<int>(GarbageEnums::ASDetail), 95);
    EXPECT_EQ(StaticCatalog::ParseStringInFishEnum("lesh"), FishEnums::Ukleyka);
    // Unlike the fish parser, the garbage parser has no special case for "Error": it answers Shoe
    // and logs. This is the second of the two lines expected below, after the one for "lesh".
    EXPECT_EQ(StaticCatalog::ParseStringInGarbageEnum("Error"), GarbageEnums::Shoe);
    // Restored before the fatal check, because a failing ASSERT leaves the function at once. The
    // checks above are all non-fatal, so this line is reached even when they fail.
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("lesh"), std::string::npos);
}

// SetGameCatalog also supplies the task model, so no separate call is needed to fill it.
TEST_F(StaticCatalogTest, InstallationHandsTasksAndCollectionsToTheTaskModel) {
    EXPECT_TRUE(TasksGetSet::EpicTasks().empty());
    auto c = std::make_shared<Catalog>();
    EpicTasksData t;
    t.IDEpictask = EpicTaskEnum::AllFish1;
    t.GoldReward = 0;  // protected numbers at 0 read 0
    t.TargetValue = 0;
    c->EpicTasks = {t};
    CollectionTasksData col;
    col.ValueCoins = 0;
    col.ValuePrize = 0;
    c->CollectionTasks = {col, col};
    StaticCatalog::SetGameCatalog(c);
    // Gives up the test's own reference. The checks that follow read the lists through the
    // installed holders alone.
    c.reset();  // the holders keep it alive
    ASSERT_EQ(TasksGetSet::EpicTasks().size(), 1u);
    // Compares addresses: the task model must refer to the list inside the installed catalog and
    // not to a copy of it.
    EXPECT_EQ(&TasksGetSet::EpicTasks(), &StaticCatalog::GameCatalog->EpicTasks);
    EXPECT_EQ(TasksGetSet::EpicTasks()[0].GoldReward, 0);
    EXPECT_EQ(TasksGetSet::EpicTasks()[0].TargetValue, 0);
    EXPECT_EQ(TasksGetSet::CollectionTasks().size(), 2u);
    EXPECT_EQ(TasksGetSet::CollectionTasks()[1].ValuePrize, 0);
}

// Both the names and the numbers are pinned. Inserting or moving a member shifts the positions
// after it and fails here, even where the names still round-trip.
TEST(EnumNamesTest, EveryMemberRoundTripsInItsDesignedPosition) {
    EXPECT_EQ(EnumCount<FishEnums>(), 170u);
    EXPECT_EQ(EnumCount<GarbageEnums>(), 96u);
    for (int i = 0; i < 170; ++i) {
        const auto f = static_cast<FishEnums>(i);
        // EnumFromName returns an optional, so a name that is not found compares unequal to the
        // member and fails the check.
        EXPECT_EQ(EnumFromName<FishEnums>(EnumName(f)), f) << i;
    }
    for (int i = 0; i < 96; ++i) {
        const auto g = static_cast<GarbageEnums>(i);
        EXPECT_EQ(EnumFromName<GarbageEnums>(EnumName(g)), g) << i;
    }
    EXPECT_EQ(EnumName(FishEnums::Sudak), "Sudak");
    EXPECT_EQ(static_cast<int>(FishEnums::Sudak), 22);
    EXPECT_EQ(static_cast<int>(FishEnums::Megalodon), 134);
    EXPECT_EQ(static_cast<int>(GarbageEnums::GoldRing), 19);
    EXPECT_EQ(EnumFromName<UserInventoryEnums>("Cage"), UserInventoryEnums::Cage);
    EXPECT_EQ(static_cast<int>(UserInventoryEnums::Backpack), 10);
    // The numbers of this enumeration have a gap: 8 is no member although Backpack is 10. A value
    // without a member gives an empty name.
    EXPECT_EQ(EnumName(static_cast<UserInventoryEnums>(8)), "");
    // An unknown name gives no value here. Falling back to a default member is left to the parsers
    // in StaticCatalog.
    EXPECT_EQ(EnumFromName<WeatherEnum>("rain"), std::nullopt);
    EXPECT_EQ(EnumName(TypeFishLostEnum::RodBroken), "RodBroken");
    EXPECT_EQ(EnumName(EpicTaskEnum::None), "None");
    EXPECT_EQ(static_cast<int>(EpicTaskEnum::None), 7);
}

}  // namespace
}  // namespace quillmere
