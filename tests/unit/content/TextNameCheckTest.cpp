// The text-name checker on a small index, sources and header written for each case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TextNameCheck.h"

namespace fs = std::filesystem;
using namespace quillmere::content;
using Lines = std::vector<std::string>;

namespace {
// The folder carries the name of the running test, so two tests do not share files. The destructor
// also runs when an ASSERT leaves the test early.
struct Tree {
    fs::path root = fs::temp_directory_path() /
                    ("qm-textnames-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Tree() { fs::remove_all(root); }
    ~Tree() { fs::remove_all(root); }
    // Replaces the file if it exists; missing parent folders are created first.
    void Write(const fs::path& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
};

// Help text 0 has no name on purpose: that is allowed in the help table, while an unnamed main
// text is a fault.
const char* kIndex = R"({"main": [{"n": 0, "name": "No"}, {"n": 1, "name": "Yes"}],
                         "help": [{"n": 0}, {"n": 1, "name": "ReelHint"}], "dialogue": []})";
// This is the header that matches kIndex. It keeps an empty dialogue namespace although the index
// lists no dialogue texts.
const char* kHeader =
    "namespace quillmere::text {\n"
    "inline constexpr int No = 0;\n"
    "inline constexpr int Yes = 1;\n"
    "\nnamespace help {\ninline constexpr int ReelHint = 1;\n}  // namespace help\n"
    "\nnamespace dialogue {\n}  // namespace dialogue\n}\n";
}  // namespace

// The source uses one name from the main table and one from the nested help namespace, so both
// ways of looking a name up are covered.
TEST(TextNameCheck, NamedIndexMatchingHeaderAndKnownUsesPass) {
    Tree t;
    t.Write("lang/index.json", kIndex);
    t.Write("gen/TextNames.h", kHeader);
    t.Write("src/a.cpp", "Txt(text::Yes); GetlocalisedHelpText(text::help::ReelHint);\n");
    EXPECT_EQ(CheckTextNames(t.root / "lang", t.root / "src", t.root / "gen/TextNames.h"), Lines{});
}

TEST(TextNameCheck, EachFaultNamesItsPlace) {
    struct Case {
        const char* name;
        std::string index, source, header;
        Lines expected;
    };
    const std::string header = kHeader;
    const Case cases[] = {
        {"unnamed main text",
         R"({"main": [{"n": 0, "name": "No"}, {"n": 1}]})",
         "",
         "",
         {"index.json main 1: no \"name\""}},
        {"name not UpperCamelCase",
         R"({"main": [{"n": 0, "name": "no_thanks"}]})",
         "",
         "",
         {"index.json main 0: \"name\" must be UpperCamelCase letters and digits"}},
        {"name twice",
         R"({"main": [{"n": 0, "name": "No"}, {"n": 1, "name": "No"}]})",
         "",
         "",
         {"index.json main 1: name No is already text 0"}},
        {"unknown name in code",
         kIndex,
         "int a = 1;\nTxt(text::Maybe); Txt(text::Maybe);\nhelp(text::help::Yes);\n",
         "",
         {"[text-names] src/a.cpp:2: text::Maybe is not a named main text in index.json",
          "[text-names] src/a.cpp:3: text::help::Yes is not a named help text in index.json"}},
    };
    // All cases use the same folder, because its name comes from the test. The Tree is therefore
    // built inside the loop, so one case's files are gone before the next begins.
    for (const auto& c : cases) {
        Tree t;
        t.Write("lang/index.json", c.index);
        t.Write("src/a.cpp", c.source);
        // An empty header path leaves the header comparison out, so only index and source problems
        // appear.
        EXPECT_EQ(CheckTextNames(t.root / "lang", t.root / "src", {}), c.expected) << c.name;
    }
}

TEST(TextNameCheck, AStaleOrMissingHeaderIsReported) {
    Tree t;
    // Yes has number 2 here but 1 in kHeader, and that difference makes the header stale.
    t.Write("lang/index.json", R"({"main": [{"n": 0, "name": "No"}, {"n": 2, "name": "Yes"}],
                                   "help": [{"n": 1, "name": "ReelHint"}]})");
    t.Write("gen/TextNames.h", kHeader);  // says Yes = 1
    // The source folder is left empty, so the one expected problem can come only from the header.
    const Lines stale = CheckTextNames(t.root / "lang", {}, t.root / "gen/TextNames.h");
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_NE(stale[0].find("does not match index.json"), std::string::npos) << stale[0];
    // No file is ever written under this name, which must be reported differently from a stale
    // header.
    const Lines missing = CheckTextNames(t.root / "lang", {}, t.root / "gen/None.h");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("is missing"), std::string::npos) << missing[0];
}
