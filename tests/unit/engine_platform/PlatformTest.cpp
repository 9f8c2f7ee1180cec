/*
 * Checks the set of services that the whole program reaches through Platform's static functions.
 * Each getter works without setup by supplying a default, a setter swaps in another object, and
 * ScopedOverride puts the earlier objects back when it is destroyed. Since this state outlives a
 * single test, the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextFile.h"

using namespace quillmere;
using testing_support::LogCapture;
using testing_support::TempFolder;

class PlatformTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps out anything that other tests in the same process
    // left behind.
    void SetUp() override { Platform::ResetForTests(); }
    void TearDown() override { Platform::ResetForTests(); }
};

TEST_F(PlatformTest, DefaultsWorkBeforeAnythingIsSet) {
    EXPECT_GE(Platform::GetClock().Now().year, 2024);
    Random fresh;
    // The default generator starts from the same seed as a newly made Random, so their first
    // numbers agree. This holds only while nothing has drawn from the shared one.
    EXPECT_EQ(Platform::GetRandom().NextU32(), fresh.NextU32());
    Platform::GetPreferences().SetInt("Lng", 1);
    EXPECT_EQ(Platform::GetPreferences().GetInt("Lng"), 1);
    // The default store has no file, so Flush succeeds without writing.
    EXPECT_TRUE(Platform::GetPreferences().Flush());
    EXPECT_TRUE(Platform::GetPreferences().FilePath().empty());
    EXPECT_FALSE(Platform::GetDataFolder().Root().empty());
    EXPECT_FALSE(Platform::GetDevice().QuitRequested());
}

TEST_F(PlatformTest, ScopedOverridesNestAndRestore) {
    auto outerClock = std::make_shared<VirtualClock>(*Calendar::Parse("2026-06-01 10:00:00"));
    Platform::SetClock(outerClock);
    Platform::GetPreferences().SetInt("outer", 1);
    {
        Platform::ScopedOverride scope;
        Platform::SetClock(std::make_shared<VirtualClock>(*Calendar::Parse("2030-01-01 00:00:00")));
        Platform::SetPreferences(std::make_shared<PreferenceStore>());
        Platform::SetRandom(std::make_shared<Random>(3));
        {
            Platform::ScopedOverride inner;
            Platform::SetClock(nullptr);  // back to the system clock inside
            Platform::GetDevice().RequestQuit();
        }
        // The end of the inner scope brings back the 2030 clock, not the outermost one: scopes
        // undo one level at a time.
        EXPECT_EQ(Platform::GetClock().Now().year, 2030);
        EXPECT_FALSE(Platform::GetPreferences().HasKey("outer"));
    }
    EXPECT_EQ(&Platform::GetClock(), outerClock.get());
    EXPECT_EQ(Platform::GetPreferences().GetInt("outer"), 1);
    // The generator seeded with 3 is gone, and the default one has not been drawn from, so it
    // still gives its first number.
    Random fresh;
    EXPECT_EQ(Platform::GetRandom().NextU32(), fresh.NextU32());
    // The device was made inside the inner scope, so it went away with it.
    EXPECT_FALSE(Platform::GetDevice().QuitRequested());

    Platform::ResetForTests();
    // outerClock still owns the old clock, so its address cannot be reused and the comparison
    // proves that another object is in place.
    EXPECT_NE(&Platform::GetClock(), outerClock.get());
    EXPECT_FALSE(Platform::GetPreferences().HasKey("outer"));
}

TEST_F(PlatformTest, LogFileGoesIntoTheDataFolder) {
    TempFolder tmp;
    Platform::SetDataFolder(std::make_shared<DataFolder>(tmp.Path() / "data"));
    LogCapture quiet;
    ASSERT_TRUE(Platform::OpenLogFile());
    Log::Line("[JSON] Main save file not found");
    // Detaches the log from the file before it is read and before tmp deletes the folder.
    Log::SetFile({});
    EXPECT_EQ(TextFile::Read(tmp.Path() / "data" / "quillmere.log"), "[JSON] Main save file not found\n");
}
