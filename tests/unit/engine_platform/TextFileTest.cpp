/*
 * Exercises whole-file reading and atomic replacement against real temporary folders. Failures are
 * injected by handing a FailingFileOps, armed for one step, to the call under test, while
 * LogCapture collects the lines logged meanwhile. After each replacement the tests look at the
 * return value and the folder or file left behind, because a save must end with either the old
 * content or the new. Reads must keep an empty file apart from one that could not be read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformTestSupport.h"
#include "engine/platform/TextFile.h"

using namespace quillmere;
using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {
// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller reads it. Binary mode keeps line endings as given.
void WriteRaw(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
}  // namespace

TEST(TextFile, ReadsWholeFilesAndAnswersNulloptForMissingOnes) {
    TempFolder dir;
    // The length is passed because the text holds a nul, where a plain C string would end after 17
    // characters; 30 counts the nul and the final \r\n.
    std::string bytes("line one\nline two\0with a nul\r\n", 30);
    WriteRaw(dir / "a.txt", bytes);
    EXPECT_EQ(TextFile::Read(dir / "a.txt"), bytes);
    WriteRaw(dir / "empty.txt", "");
    // An empty file gives an optional holding an empty string, which is not equal to nullopt.
    EXPECT_EQ(TextFile::Read(dir / "empty.txt"), std::string());
    EXPECT_EQ(TextFile::Read(dir / "missing.txt"), std::nullopt);
    EXPECT_EQ(TextFile::Read(dir.Path()), std::nullopt);  // a folder is not a file
}

TEST(TextFile, ReplaceWritesNewAndReplacesOldContentLeavingNoTemporaryFile) {
    TempFolder dir;
    auto target = dir / "zqkpd.txt";
    ASSERT_TRUE(TextFile::ReplaceAtomically(target, "first"));
    EXPECT_EQ(TextFile::Read(target), "first");
    ASSERT_TRUE(TextFile::ReplaceAtomically(target, "second, longer than the first"));
    EXPECT_EQ(TextFile::Read(target), "second, longer than the first");
    ASSERT_TRUE(TextFile::ReplaceAtomically(target, ""));
    EXPECT_EQ(TextFile::Read(target), "");
    // The listing must match exactly, so a leftover temporary file under whatever name fails here.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"zqkpd.txt"});
}

// A save interrupted at any step before the rename must leave the old file exactly as it was
// (or no file, when there was none) and no temporary file behind.
TEST(TextFile, FailureAtAnyStepKeepsTheOldFileAndRemovesTheTemporary) {
    // Each failing step runs with and without an old file, in a fresh folder each time, so no
    // leftovers carry over.
    for (bool hadOldFile : {true, false}) {
        for (FileOps::Step step : FailingFileOps::kStepsBeforeCommit) {
            SCOPED_TRACE(std::string(StepName(step)) + (hadOldFile ? ", old file" : ", no file"));
            TempFolder dir;
            auto target = dir / "zqkpd.txt";
            if (hadOldFile) WriteRaw(target, "old content");
            FailingFileOps ops(step);
            LogCapture log;

            EXPECT_FALSE(TextFile::ReplaceAtomically(target, std::string(10000, 'n'), &ops));

            // Shows that the injected step was really reached, so the false result comes from it.
            EXPECT_TRUE(ops.Failed());
            if (hadOldFile) {
                EXPECT_EQ(TextFile::Read(target), "old content");
                EXPECT_EQ(dir.Names(), std::vector<std::string>{"zqkpd.txt"});
            } else {
                EXPECT_TRUE(dir.Names().empty());
            }
            // This has to be an ASSERT, since the next lines index lines[0].
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("zqkpd.txt"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find(StepName(step)), std::string::npos) << log.lines[0];
        }
    }
}

TEST(TextFile, FolderFlushFailureAfterTheRenameStillReportsTheNewContent) {
    TempFolder dir;
    auto target = dir / "zqkpd.txt";
    WriteRaw(target, "old");
    // This step comes after the rename, when the new content is already in place, so the call
    // answers true and the trouble shows only as one log line.
    FailingFileOps ops(FileOps::Step::SyncFolder);
    LogCapture log;
    EXPECT_TRUE(TextFile::ReplaceAtomically(target, "new", &ops));
    EXPECT_TRUE(ops.Failed());
    EXPECT_EQ(TextFile::Read(target), "new");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(TextFile, ReplaceIntoAMissingFolderFailsCleanly) {
    TempFolder dir;
    LogCapture log;
    EXPECT_FALSE(TextFile::ReplaceAtomically(dir / "no-such-folder" / "f.txt", "x"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(dir.Names().empty());
}

TEST(TextFile, AReadThatFailsSaysWhyAndGivesNothing) {
    TempFolder dir;
    WriteRaw(dir / "save.txt", "content");
    std::filesystem::create_directory(dir / "folder.txt");
    struct Case {
        const char* what;
        std::string file;
        bool failRead;
        const char* why;
    };
    const Case cases[] = {
        {"a read error", "save.txt", true, "Input/output error"},
        {"a folder in place of the file", "folder.txt", false, "not a regular file"},
        {"no file", "missing.txt", false, "no such file"},
    };
    for (const auto& c : cases) {
        FailingFileOps ops(FileOps::Step::Read);
        std::string why;
        // The optional is tested for holding a value, not for its text. The failing operations are
        // passed only in the first row; the other two must fail because of what is on disk.
        EXPECT_FALSE(TextFile::Read(dir / c.file, c.failRead ? &ops : nullptr, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    // The injected error left the file itself untouched, so an ordinary read still works.
    EXPECT_EQ(TextFile::Read(dir / "save.txt"), "content");
}
