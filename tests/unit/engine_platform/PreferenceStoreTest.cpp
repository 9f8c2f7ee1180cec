/*
 * Checks the typed key-value store and its JSON file. Most tests change one store, call Flush and
 * then open a second store on the same path, because only a fresh load proves what reached the
 * disk. FailingFileOps stands between a store and the file system to count writes or to make one
 * fail. Damaged files, numbers out of range and failed writes must leave the store usable and,
 * where something was lost, a line in the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <limits>
#include <thread>

#include "PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TextFile.h"

using namespace quillmere;
using testing_support::LogCapture;
using testing_support::TempFolder;

// Gives each test its own folder. The preference file does not exist until a test writes it, so a
// missing file is the normal starting point.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / "prefs.json"; }
    // Binary mode puts the bytes on disk exactly as given, which the damaged-file test relies on
    // when it compares them afterwards. The stream is a temporary, so the file is closed when the
    // statement ends.
    void WriteRaw(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    TempFolder dir;
};

TEST_F(PreferenceStoreTest, AllThreeTypesSurviveAReload) {
    {
        PreferenceStore prefs(File());
        prefs.SetInt("Lng", 1);
        prefs.SetInt("Min", INT_MIN);
        prefs.SetInt("Max", INT_MAX);
        // 0.1 has no exact binary form, so the text in the file needs enough digits to give back
        // the very same float.
        prefs.SetFloat("Msc", 0.1f);
        prefs.SetFloat("Whole", 3.0f);  // must stay a float, not turn into an int
        // The smallest normal float by magnitude, with a sign; a fixed number of decimals would
        // turn it into zero.
        prefs.SetFloat("Tiny", -1.17549435e-38f);
        prefs.SetString("TDT", "2026-06-01 10:00:00");
        prefs.SetString("Empty", "");
        // Mixes non-ASCII letters with a quote, a line break and a backslash, which JSON has to
        // escape.
        prefs.SetString("Usbl", "Рыбак)i/(\"quoted\"\n\\tab");
        ASSERT_TRUE(prefs.Flush());
    }
    // The first store is gone by now, so everything read here comes from the file.
    PreferenceStore prefs(File());
    EXPECT_EQ(prefs.Size(), 9u);
    EXPECT_EQ(prefs.GetInt("Lng"), 1);
    EXPECT_EQ(prefs.GetInt("Min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("Max"), INT_MAX);
    EXPECT_EQ(prefs.GetFloat("Msc"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("Whole", -1.0f), 3.0f);
    // Asking for an int returns the default, which shows that 3.0 came back as a float although it
    // has no fraction.
    EXPECT_EQ(prefs.GetInt("Whole", -1), -1);
    EXPECT_EQ(prefs.GetFloat("Tiny"), -1.17549435e-38f);
    EXPECT_EQ(prefs.GetString("TDT"), "2026-06-01 10:00:00");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_EQ(prefs.GetString("Empty", "default"), "");
    EXPECT_EQ(prefs.GetString("Usbl"), "Рыбак)i/(\"quoted\"\n\\tab");
    // Loading fills the store without marking it as changed; otherwise each start would cause a
    // write.
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

// A key of another type answers the default, as a missing key does; setting replaces the type.
TEST_F(PreferenceStoreTest, ReadingAnotherTypeAnswersTheDefault) {
    PreferenceStore prefs(File());
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.5f);
    // Looks like a number but is stored as text, and the getters do not convert: GetInt answers
    // -1, not 12.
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
        // The key is already in the file, so the second Flush has to remove it there and not just
        // skip it.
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
    // Fails at creating the temporary file, the step before the real file is touched.
    FailingFileOps ops(FileOps::Step::CreateTemp);
    PreferenceStore prefs(File(), &ops);
    prefs.SetInt("Lng", 1);  // same value: no change
    EXPECT_TRUE(prefs.Flush());
    // No calls at all: setting an equal value does not count as a change, so Flush returns true
    // without reaching the file system.
    EXPECT_EQ(ops.Calls(), 0);

    prefs.SetInt("Lng", 0);
    LogCapture log;
    EXPECT_FALSE(prefs.Flush());
    // The change stays pending after the failure, so a later Flush can try again without the
    // caller setting the value once more.
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    // A separate store still reads the old 1, so the failed attempt left the previous file whole.
    EXPECT_EQ(PreferenceStore(File()).GetInt("Lng"), 1);

    EXPECT_TRUE(prefs.Flush());  // the writer fails only once
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(PreferenceStore(File()).GetInt("Lng"), 0);
}

TEST_F(PreferenceStoreTest, DamagedFileReadsAsEmptyAndIsNotClobbered) {
    // One wrong entry discards the whole file, not just that entry: types must match their
    // section, section names must be known and a key may appear in one section only. Numbers that
    // are merely too large are treated more gently, as the out-of-range test shows.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "this is not json"},
        {"truncated", "{\"ints\": {\"Lng\": 1"},
        {"empty file", ""},
        {"array", "[1, 2, 3]"},
        {"int section holds a text", R"({"ints": {"Lng": "one"}})"},
        {"int section holds a float", R"({"ints": {"Lng": 1.5}})"},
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
        // Deleting from an empty store changes nothing, so Flush has nothing to write and the
        // damaged bytes survive.
        prefs.DeleteKey("Lng");
        EXPECT_TRUE(prefs.Flush());
        EXPECT_EQ(TextFile::Read(File()), text);

        // The first real value does replace the file, and the next load reads it normally.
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
    // Flush on an untouched store succeeds and must not create an empty file.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// JSON has no way to write NaN or infinity, so such a value is refused when it is set, with one
// log line each. The key keeps its earlier value: Msc stays 0.5, and Inf is never created.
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
    // Without a file, Flush still clears the pending mark, so callers need not treat a store in
    // memory differently.
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

// One number beyond its type's range is read as the nearest value (logged); the rest stays.
TEST_F(PreferenceStoreTest, ANumberOutOfRangeIsClampedAndTheRestKept) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    // isInt picks the section the number is written to. A double can hold the limits of both int
    // and float exactly, so one field serves both kinds.
    const struct {
        const char* number;
        bool isInt;
        double expected;
    } cases[] = {
        {"4294967296", true, kMax},
        {"18446744073709551615", true, kMax},
        {"-9999999999", true, kMin},
        {"100000000000000000000000000000", true, kMax},  // beyond 64 bits: read as a double
        {"-1e30", true, kMin},
        {"1e300", false, kFloatMax},
        {"-1e300", false, -kFloatMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Ends in a comma because another key always follows in the section. The first row gives
        // "ints": {"Big": 4294967296, "Lng": 1, "PP1": 1}, while "floats" holds only "Vol".
        const std::string big = std::string(R"("Big": )") + c.number + ", ";
        WriteRaw(R"({"ints": {)" + (c.isInt ? big : "") + R"("Lng": 1, "PP1": 1}, "floats": {)" + (c.isInt ? "" : big) +
                 R"("Vol": 0.5}, "strings": {"TDT": "20260601"}})");
        LogCapture log;
        PreferenceStore prefs(File());
        EXPECT_EQ(prefs.GetInt("Lng"), 1);
        EXPECT_EQ(prefs.GetInt("PP1"), 1);
        EXPECT_EQ(prefs.GetString("TDT"), "20260601");
        if (c.isInt) EXPECT_EQ(prefs.GetInt("Big"), static_cast<int>(c.expected));
        else EXPECT_EQ(prefs.GetFloat("Big"), static_cast<float>(c.expected));
        // One line for the one clamped number, and it has to name the key so that the entry can be
        // found.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("\"Big\""), std::string::npos) << log.lines[0];
    }
}

// Once writing has started, every change reaches the file without a Flush (a killed game keeps
// it), and a burst of changes costs a few writes, not one each.
TEST_F(PreferenceStoreTest, StartedWritingPutsEveryChangeInTheFileCoalesced) {
    FailingFileOps counting(FileOps::Step::CreateTemp, 1 << 30);  // counts the writes, fails none
    PreferenceStore prefs(File(), &counting);
    prefs.StartWriting();
    prefs.SetString("TDT", "20260601");
    std::string onDisk;
    for (int i = 0; i < 1000 && onDisk.empty(); ++i) {  // at most 10 s, for a loaded machine
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Each round opens a new store on the path and so sees only what is on disk; the loop ends
        // as soon as the value is there, without any Flush.
        onDisk = PreferenceStore(File()).GetString("TDT");
    }
    EXPECT_EQ(onDisk, "20260601");
    // Taken after the first value has arrived, so that only the burst below is counted.
    const int before = counting.Calls();
    for (int i = 0; i < 2000; ++i) prefs.SetInt("Vol", i);
    prefs.StopWriting();  // writes what is still waiting
    // 1999 is the last value of the loop: intermediate values may be skipped, but the final one
    // may not.
    EXPECT_EQ(PreferenceStore(File()).GetInt("Vol"), 1999);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    // Far fewer than one call per change: 200 is a tenth of the 2000 changes.
    EXPECT_LT(counting.Calls() - before, 200);
    // Stopped: changes wait for a Flush again.
    prefs.SetInt("Vol", 5);
    // Gives a writer that was still running time to act; the file must keep 1999 until Flush is
    // called.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(PreferenceStore(File()).GetInt("Vol"), 1999);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore(File()).GetInt("Vol"), 5);
}
