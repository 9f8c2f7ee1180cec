/*
 * Exercises the catalog loader end to end, on real JSON files. A case points the loader at a
 * directory and then inspects the result: whether it is Ok, its errors, its warnings and the
 * loaded catalog. The shared fixture folder is only read. Cases that need damaged data first make
 * a private temporary copy, edit or replace files in it, and load that copy. Errors are matched by
 * substring, so wording may change as long as the file, record and field are still named.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "catalog/CatalogLoader.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// QUILLMERE_FIXTURES_DIR has to be defined by the build. Nothing may write below this path, since
// the tests share it and count its records.
const fs::path kFixture = fs::path(QUILLMERE_FIXTURES_DIR) / "catalog" / "catalog";

// A private copy of the fixture catalog that a case may damage.
class CatalogCopy {
public:
    // Works only while a test is running, because current_test_info() is null outside one. The
    // test name separates tests, and the counter separates several copies made by one test, as in
    // the loop over broken files.
    CatalogCopy() {
        dir_ = fs::temp_directory_path() /
               ("quillmere_catalog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(counter_++));
        // Clears what an interrupted run may have left under the same name. Without this, fs::copy
        // would fail on the first file that already exists, as no overwrite option is given.
        fs::remove_all(dir_);
        fs::copy(kFixture, dir_, fs::copy_options::recursive);
    }
    // The folder lives exactly as long as the object, so a path taken from Dir() must not be used
    // after it.
    ~CatalogCopy() { fs::remove_all(dir_); }
    const fs::path& Dir() const { return dir_; }
    // Takes the kind without its extension, "baits" for baits.json. json::parse throws on bad
    // input, so this is for files that are still sound.
    json Read(const std::string& kind) const {
        std::ifstream in(dir_ / (kind + ".json"));
        return json::parse(in);
    }
    void Write(const std::string& kind, const json& j) const { WriteText(kind + ".json", j.dump(1)); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the loader is called. An existing file is truncated first.
    void WriteText(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
    // Read, change, write back. The callback gets the root by reference, so it can replace the
    // whole document and not just a record in it.
    void Edit(const std::string& kind, const std::function<void(json&)>& edit) const {
        json j = Read(kind);
        edit(j);
        Write(kind, j);
    }

private:
    fs::path dir_;
    // Shared by all copies in the process and never reset, so no two of them get the same number.
    static inline int counter_ = 0;
};

// Pins the record counts of the fixture, so adding a location, fish or garbage record to it means
// changing the numbers here. The checks by position, such as the first bait or EpicTasks[1], hold
// only if the loader keeps the order of the file.
TEST(CatalogLoaderTest, ReadsTheFixtureCatalogInFileOrder) {
    const auto result = CatalogLoader::LoadFromDirectory(kFixture);
    ASSERT_TRUE(result.Ok()) << result.Message();
    EXPECT_TRUE(result.warnings.empty());
    const Catalog& c = *result.catalog;
    EXPECT_EQ(c.Locations.size(), 34u);
    EXPECT_EQ(c.Fishes.size(), 170u);
    EXPECT_EQ(c.Garbages.size(), 96u);
    EXPECT_EQ(c.Baits.front().ID, "Bait_Worm");
    EXPECT_EQ(c.Baits.front().BaitWeight, BaitWeightEnums::Small);
    EXPECT_EQ(c.Baits.front().ItemName, (LocalisedTexts{"ru Bait_Worm", "en Bait_Worm"}));
    EXPECT_EQ(c.Locations[0].NightEffectSprite, "locations/Location_0_night");
    EXPECT_EQ(c.Locations[1].NightEffectSprite, "") << "may be absent";
    EXPECT_EQ(c.FLines[0].FLineColor, (CatalogColor{255, 255, 255, 130}));
    EXPECT_EQ(c.Reels[0].ConsumableType, TypeConsumableItemEnum::Damage);
    EXPECT_EQ(c.EpicTasks[1].IDCompTaskForOpenTask, EpicTaskEnum::AllFish1);
}

// One way to damage the file of one kind, with the fragments that the resulting error has to
// contain.
struct BrokenFile {
    const char* name;
    const char* kind;
    std::function<void(json&)> edit;
    std::vector<std::string> mustMention;  // file, record, field, what
};

// Each row puts a single fault into an otherwise valid catalog and expects one error. Records are
// counted from 0, with the identifier in brackets where there is one. The number 17 appended to
// the reels has none, so only "record 1" is expected, which also relies on the fixture holding a
// single reel.
TEST(CatalogLoaderTest, NamesTheFileTheRecordAndTheFieldOfEveryError) {
    const std::vector<BrokenFile> cases{
        {"wrong type",
         "fishes",
         [](json& j) { j[3]["MinWeight"] = "heavy"; },
         {"fishes.json", "record 3 (KarasObiknoven)", "\"MinWeight\"", "whole number"}},
        {"float where a whole number goes",
         "hooks",
         [](json& j) { j[1]["MaxWeightFish"] = 2.5; },
         {"hooks.json", "record 1 (HookNG_1)", "\"MaxWeightFish\""}},
        {"missing field",
         "baits",
         [](json& j) { j[0].erase("BaitWeight"); },
         {"baits.json", "record 0 (Bait_Worm)", "\"BaitWeight\"", "missing"}},
        {"unknown member",
         "locations",
         [](json& j) { j[2]["FishInLocation"].push_back("Nessie"); },
         {"locations.json", "record 2 (Location_2)", "\"FishInLocation\"", "Nessie"}},
        {"flag as number",
         "garbages",
         [](json& j) { j[5]["RarFind"] = 1; },
         {"garbages.json", "record 5 (ChildrenToy)", "\"RarFind\""}},
        {"colour channel",
         "flines",
         [](json& j) {
             // The braces build a JSON array of four numbers. Only 300 is beyond a channel's limit
             // of 255, so the error can have no other cause.
             j[0]["FLineColor"] = {255, 300, 0, 0};
         },
         {"flines.json", "record 0 (Fline_1)", "\"FLineColor\""}},
        {"texts not an array",
         "epic_tasks",
         [](json& j) { j[0]["NameTask"] = "Task"; },
         {"epic_tasks.json", "record 0 (AllFish1)", "\"NameTask\""}},
        {"enumeration misspelled",
         "additions",
         [](json& j) { j[0]["AdditionType"] = "energy"; },
         {"additions.json", "record 0 (Add_Energy)", "\"AdditionType\"", "energy"}},
        {"beyond 32 bits",
         "cages",
         [](json& j) { j[1]["MaxWeight"] = 5000000000LL; },
         {"cages.json", "record 1 (Cage_1)", "\"MaxWeight\"", "32-bit"}},
        {"record not an object", "reels", [](json& j) { j.push_back(17); }, {"reels.json", "record 1", "object"}},
        {"root not an array", "rods", [](json& j) { j = json::object(); }, {"rods.json", "array"}},
    };
    for (const auto& k : cases) {
        // A fresh copy for each row, so that the damage of one row does not show up in the errors
        // of the next.
        CatalogCopy copy;
        copy.Edit(k.kind, k.edit);
        const auto result = CatalogLoader::LoadFromDirectory(copy.Dir());
        EXPECT_FALSE(result.Ok()) << k.name;
        // Has to be fatal: the loop below reads errors[0], which does not exist if the list is
        // empty.
        ASSERT_EQ(result.errors.size(), 1u) << k.name << "\n" << result.Message();
        for (const auto& part : k.mustMention)
            EXPECT_NE(result.errors[0].find(part), std::string::npos)
                << k.name << ": \"" << part << "\" not in: " << result.errors[0];
    }
}

TEST(CatalogLoaderTest, RefusesMalformedAndMissingFiles) {
    {
        CatalogCopy copy;
        // The text stops after a comma inside the first record, so it fails in the parser before
        // any field could be checked.
        copy.WriteText("hooks.json", "[{\"ID\": \"Hook_1\",");
        const auto result = CatalogLoader::LoadFromDirectory(copy.Dir());
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.Message().find("hooks.json: not valid JSON"), std::string::npos) << result.Message();
    }
    {
        // Sound syntax, but a number no double holds: refused with the file named, not a crash.
        CatalogCopy copy;
        copy.WriteText("baits.json", "[{\"ID\": \"Bait_1\", \"Cost\": 1e309}]");
        const auto result = CatalogLoader::LoadFromDirectory(copy.Dir());
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.Message().find("baits.json: not valid JSON"), std::string::npos) << result.Message();
    }
    {
        CatalogCopy copy;
        // A kind without a file is an error, not an empty list.
        fs::remove(copy.Dir() / "collections.json");
        const auto result = CatalogLoader::LoadFromDirectory(copy.Dir());
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.Message().find("collections.json: missing"), std::string::npos) << result.Message();
    }
    // A directory that does not exist must also come back as a result with errors, not as an
    // exception.
    const auto none = CatalogLoader::LoadFromDirectory(kFixture / "no-such-folder");
    EXPECT_FALSE(none.Ok());
    EXPECT_FALSE(none.errors.empty());
}

TEST(CatalogLoaderTest, AKindMayBeAFolderReadInFileNameOrder) {
    CatalogCopy copy;
    // Read before the file is removed, as its records are the material for the folder.
    json baits = copy.Read("baits");
    fs::remove(copy.Dir() / "baits.json");
    fs::create_directory(copy.Dir() / "baits");
    // Written in the reverse order of their names: the names decide.
    std::ofstream(copy.Dir() / "baits" / "b_second.json") << json::array({baits[1]}).dump();
    std::ofstream(copy.Dir() / "baits" / "a_first.json") << json::array({baits[0]}).dump();
    // Not JSON, so it would cause an error if the loader opened it. The successful load with two
    // baits shows that it is passed over.
    std::ofstream(copy.Dir() / "baits" / "notes.txt") << "not read";
    auto result = CatalogLoader::LoadFromDirectory(copy.Dir());
    ASSERT_TRUE(result.Ok()) << result.Message();
    ASSERT_EQ(result.catalog->Baits.size(), 2u);
    EXPECT_EQ(result.catalog->Baits[0].ID, "Bait_Worm");
    EXPECT_EQ(result.catalog->Baits[1].ID, "Bait_Bread");

    // An error inside the folder names the file it is in, with the record's place in that file.
    std::ofstream(copy.Dir() / "baits" / "b_second.json") << "[{\"ID\": \"Bait_X\"}]";
    // Bait_X is the second bait of the kind but the first record of its file, and the message must
    // say record 0: the count starts again with each file.
    result = CatalogLoader::LoadFromDirectory(copy.Dir());
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.errors[0].find("b_second.json: record 0 (Bait_X)"), std::string::npos) << result.errors[0];

    // A file and a folder of one kind are ambiguous.
    copy.Write("baits", baits);
    EXPECT_FALSE(CatalogLoader::LoadFromDirectory(copy.Dir()).Ok());
}

// A misspelled optional field would otherwise go unnoticed, so the loader reports it but still
// delivers the catalog. The untouched fixture loads without warnings, hence exactly one here.
TEST(CatalogLoaderTest, UnknownFieldsAreWarningsNotErrors) {
    CatalogCopy copy;
    copy.Edit("floats", [](json& j) { j[0]["GlowSprit"] = "goods/x"; });
    const auto result = CatalogLoader::LoadFromDirectory(copy.Dir());
    ASSERT_TRUE(result.Ok()) << result.Message();
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("floats.json: record 0 (Float_1): unknown field \"GlowSprit\""),
              std::string::npos)
        << result.warnings[0];
}

}  // namespace
}  // namespace quillmere
