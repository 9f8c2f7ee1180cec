#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TextFile.h"

using namespace quillmere;
using testing_support::LogCapture;
using testing_support::TempFolder;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / "prefs.json"; }
    void WriteRaw(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    TempFolder dir;
};

TEST_F(PreferenceStoreTest, AllThreeTypesSurviveAReload) {
    {
        PreferenceStore prefs(File());
        prefs.SetInt("Lng", 1);
        prefs.SetInt("Min", INT_MIN);
        prefs.SetInt("Max", INT_MAX);
        prefs.SetFloat("Msc", 0.1f);
        prefs.SetFloat("Whole", 3.0f);  // must stay a float, not turn into an int
        prefs.SetFloat("Tiny", -1.17549435e-38f);
        prefs.SetString("TDT", "2026-06-01 10:00:00");
        prefs.SetString("Empty", "");
        prefs.SetString("Usbl", "Рыбак)i/(\"quoted\"\n\\tab");
        ASSERT_TRUE(prefs.Flush());
    }
    PreferenceStore prefs(File());
    EXPECT_EQ(prefs.Size(), 9u);
    EXPECT_EQ(prefs.GetInt("Lng"), 1);
    EXPECT_EQ(prefs.GetInt("Min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("Max"), INT_MAX);
    EXPECT_EQ(prefs.GetFloat("Msc"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("Whole", -1.0f), 3.0f);
    EXPECT_EQ(prefs.GetInt("Whole", -1), -1);
    EXPECT_EQ(prefs.GetFloat("Tiny"), -1.17549435e-38f);
    EXPECT_EQ(prefs.GetString("TDT"), "2026-06-01 10:00:00");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_EQ(prefs.GetString("Empty", "default"), "");
    EXPECT_EQ(prefs.GetString("Usbl"), "Рыбак)i/(\"quoted\"\n\\tab");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

// A key of another type answers the default, as a missing key does; setting replaces the type.
TEST_F(PreferenceStoreTest, ReadingAnotherTypeAnswersTheDefault) {
    PreferenceStore prefs(File());
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "12");
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetString("f", "d"), "d");
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
    EXPECT_TRUE(prefs.HasKey("s"));

    prefs.SetString("i", "now a text");
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "now a text");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        PreferenceStore prefs(File());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetString("c", "x");
        ASSERT_TRUE(prefs.Flush());
        prefs.DeleteKey("b");
        prefs.DeleteKey("never there");
        ASSERT_TRUE(prefs.Flush());
    }
    {
        PreferenceStore prefs(File());
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        prefs.DeleteAll();
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(PreferenceStore(File()).Size(), 0u);
}

// Flush writes only when something changed: a failing writer shows whether it was used.
TEST_F(PreferenceStoreTest, FlushWritesOnlyChangesAndKeepsThemWhenTheWriteFails) {
    {
        PreferenceStore prefs(File());
        prefs.SetInt("Lng", 1);
        ASSERT_TRUE(prefs.Flush());
    }
    FailingFileOps ops(FileOps::Step::CreateTemp);
    PreferenceStore prefs(File(), &ops);
    prefs.SetInt("Lng", 1);  // same value: no change
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(ops.Calls(), 0);

    prefs.SetInt("Lng", 0);
    LogCapture log;
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_EQ(PreferenceStore(File()).GetInt("Lng"), 1);

    EXPECT_TRUE(prefs.Flush());  // the writer fails only once
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(PreferenceStore(File()).GetInt("Lng"), 0);
}

TEST_F(PreferenceStoreTest, DamagedFileReadsAsEmptyAndIsNotClobbered) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "this is not json"},
        {"truncated", "{\"ints\": {\"Lng\": 1"},
        {"empty file", ""},
        {"array", "[1, 2, 3]"},
        {"int section holds a text", R"({"ints": {"Lng": "one"}})"},
        {"int section holds a float", R"({"ints": {"Lng": 1.5}})"},
        {"int out of range", R"({"ints": {"Lng": 4294967296}})"},
        {"float out of range", R"({"floats": {"Msc": 1e300}})"},
        {"text section holds a number", R"({"strings": {"TDT": 5}})"},
        {"section not an object", R"({"ints": [1]})"},
        {"unknown section", R"({"bools": {"x": true}})"},
        {"key in two sections", R"({"ints": {"k": 1}, "strings": {"k": "a"}})"},
        {"invalid UTF-8", "{\"strings\": {\"k\": \"\xff\xfe\"}}"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        WriteRaw(text);
        LogCapture log;
        PreferenceStore prefs(File());
        EXPECT_EQ(prefs.Size(), 0u);
        EXPECT_EQ(prefs.GetInt("Lng", -1), -1);
        EXPECT_EQ(log.lines.size(), 1u);

        // Nothing real to write yet: the damaged file stays for someone to look at.
        prefs.DeleteAll();
        prefs.DeleteKey("Lng");
        EXPECT_TRUE(prefs.Flush());
        EXPECT_EQ(TextFile::Read(File()), text);

        prefs.SetInt("Lng", 1);
        EXPECT_TRUE(prefs.Flush());
        EXPECT_EQ(PreferenceStore(File()).GetInt("Lng"), 1);
    }
}

TEST_F(PreferenceStoreTest, MissingFileIsAQuietEmptyStore) {
    LogCapture log;
    PreferenceStore prefs(File());
    EXPECT_EQ(prefs.Size(), 0u);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    PreferenceStore prefs(File());
    prefs.SetFloat("Msc", 0.5f);
    LogCapture log;
    prefs.SetFloat("Msc", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("Inf", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.lines.size(), 2u);
    ASSERT_TRUE(prefs.Flush());
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetFloat("Msc"), 0.5f);
    EXPECT_FALSE(reloaded.HasKey("Inf"));
}

TEST(PreferenceStoreMemory, WithoutAFileNothingIsWritten) {
    PreferenceStore prefs;
    prefs.SetString("PP1", "yes");
    EXPECT_EQ(prefs.GetString("PP1"), "yes");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}
