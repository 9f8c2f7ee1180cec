/*
 * Writes a tiny source and asset tree to a temporary folder and checks which quoted asset names
 * are reported as having no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SourceAssetCheck.h"

namespace fs = std::filesystem;
using namespace quillmere::content;

namespace {
// A scratch folder named after the running test, cleared before use and again on exit, even when
// an ASSERT ends the test early.
struct Tree {
    fs::path root = fs::temp_directory_path() /
                    ("qm-srcassets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Tree() { fs::remove_all(root); }
    ~Tree() { fs::remove_all(root); }
    // Creates the parent folders first, since the stream would not.
    void Write(const fs::path& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
};
}  // namespace

TEST(SourceAssetCheck, ReportsOnlyWholeNamesThatTheAssetsLack) {
    Tree t;
    t.Write("src/menu/Top.cpp",
            "img.sprite = \"ui/coin_gold\";\n"
            "play(\"sounds/bite_bell\");\n"
            "auto s = \"fish/\" + id;  // built from parts: not checked here\n"
            "img.sprite = \"ui/missing_icon\"; auto b = \"ui/missing_icon\";\n"
            "play(\"sounds/no_such\");\n"
            "const char* path = \"content/lang\";\n");
    t.Write("assets/ui/coin_gold.svg", "<svg/>");
    t.Write("assets/sounds/bite_bell.wav", "RIFF");
    auto problems = CheckAssetNamesInSource(t.root / "src", t.root / "assets");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("src/menu/Top.cpp:4: \"ui/missing_icon\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("\"sounds/no_such\" has no sounds/no_such.wav"), std::string::npos) << problems[1];
}
