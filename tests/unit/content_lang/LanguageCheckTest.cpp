// The language-table checker against small broken sets of tables, and the game's own tables.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CatalogCheck.h"
#include "LanguageCheck.h"
#include "catalog/CatalogLoader.h"

namespace quillmere::content {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Each name is a folder with a complete set of language files.
fs::path Fixture(const std::string& name) { return fs::path(QUILLMERE_FIXTURES_DIR) / "lang" / name; }

// The tables of the game itself, read from the source tree and not from the fixtures.
fs::path RealLangDir() { return fs::path(QUILLMERE_SOURCE_DIR) / "content" / "lang"; }

// The second argument lists help numbers and the third main numbers that the catalogue refers to.
// Help 1 is the last entry of the two in "good", so the upper edge of the range is covered.
TEST(LanguageCheck, SmallSoundTablesPass) { EXPECT_EQ(CheckLanguageTables(Fixture("good"), {0, 1}, {0, 3}), Lines{}); }

// Each broken set differs from "good" in one place; the checker must name exactly that place.
TEST(LanguageCheck, EachFaultIsReportedOnceWithLanguageTableAndNumber) {
    struct Case {
        const char* dir;
        Lines expected;
    };
    // Order counts, with ru before en. A fault present in both languages gives two lines, and a
    // shorter table gives one for the differing length and one for the entry it lacks.
    const Case cases[] = {
        {"missing_entry",
         {"ru main 4: missing (the table has 4 entries)", "en main 4: missing (the table has 4 entries)"}},
        {"empty_entry", {"en help 1: empty"}},
        {"missing_placeholder", {"en main 2: placeholder \"***\" missing"}},
        {"length_mismatch", {"en help: 1 entry, ru has 2 entries", "en help 1: missing (the table has 1 entry)"}},
        {"long_button", {"ru main 0: 17 characters, longer than the 10 a button allows"}},
        {"bad_markup", {"en dialogue 0: colour tag not closed"}},
        {"missing_flag", {"ru: \"flag\" is missing or empty in ru.json"}},
        {"unlisted_entry", {"dialogue 1: in the tables but not in index.json"}},
        {"spare_slot", {"ru main 3: a spare \"-\" slot", "en main 3: a spare \"-\" slot"}},
    };
    // Empty reference lists keep catalogue checks out of the result.
    for (const auto& c : cases) EXPECT_EQ(CheckLanguageTables(Fixture(c.dir), {}, {}), c.expected) << c.dir;
}

// A file that cannot be read must give exactly one line, with no follow-up complaints about its
// contents.
TEST(LanguageCheck, MalformedOrMissingFilesAreNamed) {
    const Lines malformed = CheckLanguageTables(Fixture("malformed"), {}, {});
    ASSERT_EQ(malformed.size(), 1u) << ::testing::PrintToString(malformed);
    // Only the start is compared, because the rest is the parser's own message.
    EXPECT_EQ(malformed[0].rfind("ru.json: not valid JSON (", 0), 0u) << malformed[0];

    // A number too large for a double is refused by name too, never a crash.
    const Lines overflow = CheckLanguageTables(Fixture("number_overflow"), {}, {});
    ASSERT_EQ(overflow.size(), 1u) << ::testing::PrintToString(overflow);
    EXPECT_EQ(overflow[0].rfind("ru.json: not valid JSON (", 0), 0u) << overflow[0];

    const Lines noIndex = CheckLanguageTables(Fixture("no_such_folder"), {}, {});
    ASSERT_EQ(noIndex.size(), 1u);
    EXPECT_EQ(noIndex[0].rfind("index.json: cannot open ", 0), 0u) << noIndex[0];
}

// Help 1 exists, while 2 is one past the end of a two-entry table. It is passed twice but reported
// once per language. The negative number is wrong whatever the table, so it gets a single line
// without a language.
TEST(LanguageCheck, TextsNamedByTheCatalogMustExistInEveryLanguage) {
    EXPECT_EQ(CheckLanguageTables(Fixture("good"), {1, 2, 2}, {3, -1}),
              (Lines{"ru help 2: named by the catalog, but the table has only 2 entries",
                     "en help 2: named by the catalog, but the table has only 2 entries",
                     "main -1: named by the catalog, but text numbers start at 0"}));
}

// Takes the references from the real catalogue, so a text number added there without its text
// fails here.
TEST(LanguageCheck, TheGameTablesPassWithTheCatalogsReferences) {
    const auto loaded = CatalogLoader::LoadFromDirectory(fs::path(QUILLMERE_SOURCE_DIR) / "content" / "catalog");
    // Must stop the test on failure, since the catalogue is dereferenced below.
    ASSERT_TRUE(loaded.Ok()) << loaded.Message();
    EXPECT_EQ(CheckLanguageTables(RealLangDir(), HelpIndexesNamedByCatalog(*loaded.catalog),
                                  MainIndexesNamedByCatalog(*loaded.catalog)),
              Lines{});
}

// The index is what the checker trusts, so it must keep covering what the screens rely on.
TEST(LanguageCheck, TheGameIndexCoversEveryScreenText) {
    std::ifstream in(RealLangDir() / "index.json");
    const auto index = nlohmann::json::parse(in);
    std::set<int> main;
    for (const auto& e : index["main"]) main.insert(e["n"].get<int>());
    // The main numbers must run from 0 to 272 without a gap; higher ones are allowed.
    for (int n = 0; n <= 272; ++n) EXPECT_TRUE(main.count(n)) << "main " << n;

    // Gives an empty list both for an entry without placeholders and for a number that is not in
    // the index.
    auto placeholdersOf = [&](int n) {
        for (const auto& e : index["main"])
            if (e["n"] == n) return e.value("placeholders", std::vector<std::string>{});
        return std::vector<std::string>{};
    };
    EXPECT_EQ(placeholdersOf(214), std::vector<std::string>{"#"});
    EXPECT_EQ(placeholdersOf(263), std::vector<std::string>{"***"});
    EXPECT_EQ(placeholdersOf(264), std::vector<std::string>{"***"});

    std::set<int> help;
    for (const auto& e : index["help"]) help.insert(e["n"].get<int>());
    // Only these help numbers are required, so gaps between them are accepted.
    for (int n : {3, 11, 12, 15, 172, 173}) EXPECT_TRUE(help.count(n)) << "help " << n;
    // Guards the access to the first element on the next line.
    ASSERT_FALSE(index["dialogue"].empty());
    EXPECT_EQ(index["dialogue"][0]["n"], 0);
}

}  // namespace
}  // namespace quillmere::content
