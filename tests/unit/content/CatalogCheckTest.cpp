/*
 * Loads a small catalogue from the fixture folder, proves that it passes CheckCatalog, then
 * damages copies of it one rule at a time and looks for the matching problem line. The checks
 * return their findings as lines of text that open with a tag in brackets, so the tests compare
 * parts of those lines. Further tests run the asset check against a temporary folder, collect the
 * text numbers that the catalogue names, and read the printed report. Nearly every expected string
 * depends on the order and values of the fixture records, so a change to the fixture means
 * changing the strings too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "CatalogCheck.h"
#include "CatalogReport.h"
#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"

namespace quillmere::content {
namespace {

namespace fs = std::filesystem;

// Returns a copy that the caller may alter freely. A load failure is recorded with EXPECT, because
// ASSERT cannot be used in a function that returns a value; the caller then goes on with an empty
// catalogue.
Catalog Fixture() {
    const auto result = CatalogLoader::LoadFromDirectory(fs::path(QUILLMERE_FIXTURES_DIR) / "catalog" / "catalog");
    EXPECT_TRUE(result.Ok()) << result.Message();
    return result.Ok() ? *result.catalog : Catalog{};
}

// Puts each problem on its own line for failure messages; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The ID must be present, because the search result is dereferenced directly. The reference points
// into the vector, so use it before anything is added or removed.
template <typename R>
R& ById(std::vector<R>& records, const std::string& id) {
    return *std::find_if(records.begin(), records.end(), [&](const R& r) { return r.ID == id; });
}

// Looks a species up by its enum value instead of a position, and like ById it needs the record to
// exist.
FishData& FishOf(Catalog& c, FishEnums e) {
    return *std::find_if(c.Fishes.begin(), c.Fishes.end(), [&](const FishData& f) { return f.FishEnum == e; });
}

// This is the baseline for the broken cases: a line found there comes from the damage only if the
// untouched fixture gives none.
TEST(CatalogCheckTest, TheFixtureCatalogKeepsEveryRule) {
    const Catalog c = Fixture();
    const auto problems = CheckCatalog(c);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One way of damaging a catalogue in place, with the text that the checker must answer with.
struct Breakage {
    const char* name;
    std::function<void(Catalog&)> breakIt;
    std::string expected;  // a part of the problem line, tag included
};

// Only a part of one line has to match, so a case may set off other rules as well without failing.
// The numbers come from fixture records: KarasObiknoven has MinWeight 100, and adding 9 gives
// 100..109 g, a width of 9 that falls just under the required 10. The same record with MinWeight
// 2000 has its minimum above its maximum.
TEST(CatalogCheckTest, EachBrokenRuleIsReported) {
    const std::vector<Breakage> cases{
        // unique keys
        {"duplicate bait ID", [](Catalog& c) { c.Baits[1].ID = "Bait_Worm"; },
         "[unique] baits[1] Bait_Worm: ID \"Bait_Worm\" already used by baits[0]"},
        {"duplicate species", [](Catalog& c) { c.Fishes[5].FishEnum = FishEnums::Ukleyka; },
         "[unique] fishes[5] Ukleyka"},
        {"duplicate find", [](Catalog& c) { c.Garbages[2].GarbageEnum = GarbageEnums::Shoe; },
         "[unique] garbages[2] Shoe"},
        {"duplicate epic task", [](Catalog& c) { c.EpicTasks[6].IDEpictask = EpicTaskEnum::AllFish1; },
         "[unique] epic_tasks[6] AllFish1"},
        // records for every member
        {"species without a record", [](Catalog& c) { c.Fishes.erase(c.Fishes.begin() + 7); },
         "[records] fishes: species Lesh has no record"},
        {"find without a record", [](Catalog& c) { c.Garbages.pop_back(); },
         "[records] garbages: find ASDetail has no record"},
        // texts
        {"one language only", [](Catalog& c) { c.Fishes[0].FishWikiInfo.pop_back(); },
         "[texts] fishes[0] Ukleyka: FishWikiInfo holds 1 entries"},
        {"empty collection name", [](Catalog& c) { c.CollectionTasks[0].NameCollection[0] = ""; },
         "[texts] collections[0]"},
        {"good name missing", [](Catalog& c) { c.Rods[2].ItemName.clear(); }, "[texts] rods[2] Rod_NGRod2: ItemName"},
        // starter tackle
        {"starter float carries another size",
         [](Catalog& c) { c.Floats[0].RequiredBaitWeight = BaitWeightEnums::Large; }, "[starter] floats[0] Float_1"},
        {"starter bait catches nothing at the first location",
         [](Catalog& c) { c.Baits[0].PossibleFish = {FishEnums::Lesh}; }, "[starter] locations[0] Location_0"},
        // echo sounders
        {"echo sounder moved", [](Catalog& c) { std::swap(c.Additions[3], c.Additions[4]); },
         "[echo] additions[3] Add_Eho1: an echo sounder outside positions 4 and 5"},
        {"too few additions", [](Catalog& c) { c.Additions.resize(5); }, "[echo] additions: holds 5 records"},
        // location order, weather
        {"location out of order", [](Catalog& c) { std::swap(c.Locations[1], c.Locations[2]); },
         "[location order] locations[1] Location_2"},
        {"no weather", [](Catalog& c) { c.Locations[4].LocationWeather.clear(); }, "[weather] locations[4] Location_4"},
        // capacity levels
        {"cage level adds no room", [](Catalog& c) { c.Cages[2].MaxWeight = c.Cages[1].MaxWeight; },
         "[levels] cages[2] Cage_2"},
        {"no backpack levels", [](Catalog& c) { c.Backpacks.clear(); }, "[records] backpacks: holds no record"},
        // ranges
        {"weight range under 10 g", [](Catalog& c) { c.Fishes[3].MaxWeight = c.Fishes[3].MinWeight + 9; },
         "[ranges] fishes[3] KarasObiknoven: weight range 100..109 g"},
        {"min above max weight", [](Catalog& c) { c.Fishes[3].MinWeight = 2000; }, "[ranges] fishes[3] KarasObiknoven"},
        {"distance before the shore", [](Catalog& c) { c.Fishes[8].MinDistanse = 200; },
         "[ranges] fishes[8] KarasSerebro: MinDistanse 200 is outside"},
        {"distance beyond the cast", [](Catalog& c) { c.Fishes[8].MaxDistance = 1600; },
         "[ranges] fishes[8] KarasSerebro: MaxDistance 1600"},
        {"distance window reversed", [](Catalog& c) { c.Fishes[8].MinDistanse = 900, c.Fishes[8].MaxDistance = 800; },
         "[ranges] fishes[8] KarasSerebro: MinDistanse 900 is beyond MaxDistance 800"},
        {"weightless find", [](Catalog& c) { c.Garbages[1].WeightFind = 0; }, "[weights] garbages[1] Bottle"},
        // identifiers
        {"bait without Bait_", [](Catalog& c) { c.Baits[1].ID = "Bread"; }, "[identifiers] baits[1] Bread"},
        {"wobbler without Wob_", [](Catalog& c) { c.Wobblers[0].ID = "Wobbler1"; },
         "[identifiers] wobblers[0] Wobbler1"},
        {"None as an ID", [](Catalog& c) { c.Hooks[0].ID = "None"; }, "[identifiers] hooks[0] None"},
        {"reward of no known kind", [](Catalog& c) { c.EpicTasks[2].IDItemReward = "Add_Energy"; },
         "[identifiers] epic_tasks[2] AllFish3: IDItemReward \"Add_Energy\" contains none"},
        {"reward that does not exist", [](Catalog& c) { c.EpicTasks[2].IDItemReward = "Reel_99"; },
         "[identifiers] epic_tasks[2] AllFish3: IDItemReward \"Reel_99\" is read as one of reels"},
        // goods code names
        {"seasonal hook missing", [](Catalog& c) { ById(c.Hooks, "HookNG_2").ID = "Hook_2"; },
         "[named goods] hooks: \"HookNG_2\" is missing"},
        {"alien location missing", [](Catalog& c) { c.Locations.pop_back(); },
         "[named goods] locations: the alien location \"Location_33\" is missing"},
        {"radio of the wrong type",
         [](Catalog& c) { ById(c.Additions, "Add_AFm").AdditionType = AdditionTypeEnum::Lure; },
         "[named goods] additions Add_AFm: AdditionType is Lure"},
        // timed additions
        {"booster not timed", [](Catalog& c) { ById(c.Additions, "Add_Blood").UseTime = false; },
         "[timed additions] additions[1] Add_Blood"},
        // consumable kinds
        {"rod as pieces", [](Catalog& c) { c.Rods[0].ConsumableType = TypeConsumableItemEnum::Amount; },
         "[consumable] rods[0] Rod_1: ConsumableType is Amount, must be Damage"},
        {"line wears", [](Catalog& c) { c.FLines[0].ConsumableType = TypeConsumableItemEnum::Damage; },
         "[consumable] flines[0] Fline_1"},
        {"booster wears",
         [](Catalog& c) { ById(c.Additions, "Add_Energy").ConsumableType = TypeConsumableItemEnum::Permanent; },
         "[consumable] additions Add_Energy"},
        {"radio as pieces",
         [](Catalog& c) { ById(c.Additions, "Add_AFm").ConsumableType = TypeConsumableItemEnum::Amount; },
         "[consumable] additions Add_AFm"},
        // collection prizes
        {"prize of a kind collections do not give",
         [](Catalog& c) {
             // Kind and ID are changed together so that they agree: Rod_1 really is a rod, and
             // what remains wrong is that collections do not give rods.
             c.CollectionTasks[0].TypeItemPrize = UserInventoryEnums::Rods;
             c.CollectionTasks[0].IDPrize = "Rod_1";
         },
         "[collection prize] collections[0] en Rubbish: TypeItemPrize Rods"},
        {"prize of the wrong kind", [](Catalog& c) { c.CollectionTasks[0].IDPrize = "Hook_1"; },
         "[collection prize] collections[0] en Rubbish: IDPrize \"Hook_1\" is not one of the Baits"},
        {"prize that is not counted",
         [](Catalog& c) {
             // Again the ID fits the kind, which leaves the complaint that Add_Eho1 is Permanent
             // and not a counted good.
             c.CollectionTasks[0].TypeItemPrize = UserInventoryEnums::Additions;
             c.CollectionTasks[0].IDPrize = "Add_Eho1";
         },
         "[collection prize] collections[0] en Rubbish: the prize Add_Eho1 is a Permanent good"},
        // the task chain
        {"task opens after itself", [](Catalog& c) { c.EpicTasks[3].IDCompTaskForOpenTask = EpicTaskEnum::AllFind1; },
         "[task chain] epic_tasks[3] AllFind1: IDCompTaskForOpenTask names the task itself"},
        {"task opens after a missing task",
         [](Catalog& c) {
             // Dropping the last record leaves AllMonsters2 as a valid enum value with no task
             // behind it. Task 2 is then made to wait for it.
             c.EpicTasks.pop_back();
             c.EpicTasks[2].IDCompTaskForOpenTask = EpicTaskEnum::AllMonsters2;
         },
         "[task chain] epic_tasks[2] AllFish3: IDCompTaskForOpenTask AllMonsters2 is no task"},
        {"tasks in a circle", [](Catalog& c) { c.EpicTasks[0].IDCompTaskForOpenTask = EpicTaskEnum::AllFish3; },
         "[task chain] epic_tasks[0] AllFish1: the chain of IDCompTaskForOpenTask runs in a circle"},
        // reachability
        {"species no location holds",
         [](Catalog& c) {
             // The species has to go from each location, since a single one left over would still
             // hold it.
             for (auto& l : c.Locations) std::erase(l.FishInLocation, FishEnums::Lin);
         },
         "[reachable] fishes[9] Lin: no location holds it"},
        {"species no bait takes",
         [](Catalog& c) {
             // Lin is not taken by wobblers either, so clearing the baits is enough to make it
             // unreachable.
             for (auto& b : c.Baits) std::erase(b.PossibleFish, FishEnums::Lin);
         },
         "[reachable] fishes[9] Lin: no bait lists it and no wobbler takes it"},
        {"species too heavy for every hook",
         [](Catalog& c) {
             // Both bounds move, which keeps the minimum below the maximum. The baits still list
             // the species, so the hooks are the part of the rig that fails.
             FishOf(c, FishEnums::Lin).MinWeight = 6000;
             FishOf(c, FishEnums::Lin).MaxWeight = 9000;
         },
         "[reachable] fishes[9] Lin: baits list it but no hook's weight range admits 6000..9000 g"},
    };
    // Loaded once, before the loop, and never changed; the cases work on copies.
    const Catalog fixture = Fixture();
    for (const auto& k : cases) {
        // A new copy for each case keeps the damage of one from leaking into the next.
        Catalog broken = fixture;
        k.breakIt(broken);
        const auto problems = CheckCatalog(broken);
        // The searched text may stand anywhere in the line, so the endings left out of the
        // expected strings can be reworded without breaking a case.
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& l) { return l.find(k.expected) != std::string::npos; });
        // The whole list is printed on failure, which shows whether the rule stayed silent or only
        // its wording changed.
        EXPECT_TRUE(found) << k.name << ": expected a line with\n  " << k.expected << "\ngot:\n" << Joined(problems);
    }
}

// The counterpart of the Lin case above: the same removal from the baits must raise no problem for
// these two species. Sudak can still be had on a wobbler, and Megalodon is a monster, which needs
// no bait.
TEST(CatalogCheckTest, AMonsterNeedsNoBaitAndAPredatorMayComeOnAWobblerOnly) {
    Catalog c = Fixture();
    // Erasing a species that a bait does not list does nothing, so the loop need not know which
    // baits hold them.
    for (auto& b : c.Baits) {
        std::erase(b.PossibleFish, FishEnums::Sudak);
        std::erase(b.PossibleFish, FishEnums::Megalodon);
    }
    // The second call runs only when the expectation fails, to fill in the message.
    EXPECT_TRUE(CheckCatalog(c).empty()) << Joined(CheckCatalog(c));
}

// Starts with empty asset folders, expects the missing files to be reported, then creates some and
// expects just those reports to vanish.
TEST(CatalogCheckTest, EveryPictureAndSoundTheCatalogNamesMustExist) {
    const Catalog c = Fixture();
    const fs::path assets = fs::temp_directory_path() / "quillmere_assets_check";
    // The folder has a fixed name, so files left by an interrupted run would otherwise count as
    // present assets.
    fs::remove_all(assets);
    // An output stream does not create folders, so these must exist before the files below are
    // written.
    fs::create_directories(assets / "fish");
    fs::create_directories(assets / "sounds");
    // Runs the check anew on each call, so it sees the files created between two calls.
    auto has = [&](const std::string& part) {
        const auto problems = CheckAssets(c, assets);
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("[assets] fishes[7] Lesh: FishSprite \"fish/Lesh\""));
    EXPECT_TRUE(has("[assets] locations[0] Location_0: DaySound \"sounds/amb_pond_day\""));
    // The missing night picture is reported for Location_0 but not for Location_1, so both sides
    // of the rule are covered.
    EXPECT_TRUE(has("NightEffectSprite \"locations/Location_0_night\""));
    EXPECT_FALSE(has("locations[1] Location_1: NightEffectSprite")) << "it may be absent";
    // Empty files will do, since the check accepts them without any content. Each temporary stream
    // closes at the end of its statement, so the file is on disk before the next check.
    std::ofstream(assets / "fish" / "Lesh.png") << "";
    std::ofstream(assets / "sounds" / "amb_pond_day.wav") << "";
    std::ofstream(assets / "fish" / "Lin.wav") << "";  // a sound is no picture
    // The closing quote is part of the search, so a longer name that merely begins with the same
    // letters does not match.
    EXPECT_FALSE(has("fish/Lesh\""));
    EXPECT_FALSE(has("sounds/amb_pond_day\""));
    // Lin.wav has the right folder and name but the wrong extension, so the picture still counts
    // as missing.
    EXPECT_TRUE(has("fish/Lin\""));
    fs::remove_all(assets);
}

// The lists are compared element by element, so order and repeats matter: the numbers must come in
// ascending order and once each. The main numbers have a gap, with 107 to 109 not named.
TEST(CatalogCheckTest, TheLanguageCheckGetsTheTextNumbersTheCatalogNames) {
    const Catalog c = Fixture();
    EXPECT_EQ(HelpIndexesNamedByCatalog(c), (std::vector<int>{20, 30, 31, 32, 33}));
    EXPECT_EQ(MainIndexesNamedByCatalog(c),
              (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 110, 111, 112, 113, 114, 115, 116}));
}

// The missing folder must come back as problem lines and not as an empty, passing result.
TEST(CatalogCheckTest, AContentFolderThatDoesNotLoadReportsTheLoaderErrors) {
    const auto problems = CheckContent(fs::temp_directory_path() / "quillmere_no_content", fs::temp_directory_path());
    // Stops the test here if the list is empty, because the next line reads its first element.
    ASSERT_FALSE(problems.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(problems[0].rfind("[load] ", 0), 0u) << problems[0];
}

TEST(CatalogReportTest, TheSheetShowsHomesValuesFindsAndRigs) {
    const auto result = CatalogLoader::LoadFromDirectory(fs::path(QUILLMERE_FIXTURES_DIR) / "catalog" / "catalog");
    ASSERT_TRUE(result.Ok());
    // The report is plain text from here on, so StaticCatalog can be reset before the expectations
    // run.
    const std::string sheet = CatalogReport(result.catalog);
    StaticCatalog::ResetForTests();
    // 100..1100 g worth 10..60 before the factor: 12 and 72 silver; experience 5..25.
    EXPECT_NE(sheet.find("Lesh (en Lesh) [trophy]"), std::string::npos);
    // The factor works out as 1.2 at both ends: 10 * 1.2 = 12 and 60 * 1.2 = 72.
    EXPECT_NE(sheet.find("exp 5 .. 25, value 12 .. 72 silver"), std::string::npos);
    // The line break in the search shows that nothing follows the monster mark on that line.
    EXPECT_NE(sheet.find("Megalodon (en Megalodon) [monster]\n"), std::string::npos);
    EXPECT_NE(sheet.find("GoldRing (en GoldRing) [rare]"), std::string::npos) << "finds of Location_0 list it";
    // The match spans two lines, so it also fixes the layout: Ukleyka must stand directly under
    // its bait, with the hooks joined by commas and no spaces.
    EXPECT_NE(sheet.find("  Bait_Worm:\n    Ukleyka 3.0-15.0 m, hooks Hook_1,HookNG_1,HookNG_2,HookNG_3"),
              std::string::npos);
    // Monsters have a line of their own because they come by chance and not through a bait.
    EXPECT_NE(sheet.find("monsters (by chance): Megalodon Nightmare"), std::string::npos);
    // Here the text must be absent: each species of the sound fixture can be caught in some way.
    EXPECT_EQ(sheet.find("NOT CATCHABLE"), std::string::npos);
}

}  // namespace
}  // namespace quillmere::content
