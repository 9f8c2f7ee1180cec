// Saves written by the writer thread: the frame only hands the record over; the newest record
// ends up in the file and the mirror, the file is a whole record at every moment, and a write
// that fails is still told to the player.
#include "StateTestSupport.h"

#include <atomic>
#include <set>
#include <thread>

#include "engine/platform/FileOps.h"
#include "engine/platform/TextFile.h"
#include "state/Coder.h"

using namespace quillmere;
using quillmere::state_test::RecordingNotices;
using quillmere::state_test::StateTest;

namespace {

class SaveWriterTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StaticInstance::SaveAllowed = true;
        StaticInstance::SetDefaultProfile();
        JsonSaveLoad::StartWriter();
    }
    void TearDown() override {
        JsonSaveLoad::StopWriter();
        StateTest::TearDown();
    }
    // Earns a coin and saves; answers the record handed over.
    std::string EarnAndSave() {
        StaticInstance::Csv(CurrencyType::SilverCoins, 1, true);
        StaticInstance::SaveProfile();
        return StaticInstance::CreateSaveDataString();
    }
    RecordingNotices notices;
};

}  // namespace

TEST_F(SaveWriterTest, TheNewestRecordIsOnDiskAfterAFlushAndTheFileIsAlwaysWhole) {
    // A reader watches the file while the frame saves as fast as it can: every read is a whole
    // record the frame handed over, never a torn or empty file.
    std::set<std::string> handed;
    std::mutex handedMutex;
    handed.insert(StaticInstance::CreateSaveDataString());  // the new player's save, written before
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0, torn = 0;
    std::thread watcher([&] {
        while (!done) {
            auto text = TextFile::Read(JsonSaveLoad::SavePath());
            if (!text) continue;  // not there yet
            const std::string record = Coder::Decrypt(*text);
            std::lock_guard lock(handedMutex);
            if (!handed.count(record)) torn++;
            reads++;
        }
    });
    std::string last;
    for (int i = 0; i < 300; ++i) {
        std::lock_guard lock(handedMutex);  // the record is known before the writer can write it
        last = EarnAndSave();
        handed.insert(last);
    }
    JsonSaveLoad::FlushWriter();
    done = true;
    watcher.join();
    EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
    EXPECT_EQ(Coder::Decrypt(*TextFile::Read(JsonSaveLoad::SavePath())), last);
    EXPECT_EQ(Coder::Decrypt(prefs->GetString(JsonSaveLoad::MirrorKey())), last);
    // Stopping writes what is still waiting.
    last = EarnAndSave();
    JsonSaveLoad::StopWriter();
    EXPECT_EQ(Coder::Decrypt(*TextFile::Read(JsonSaveLoad::SavePath())), last);
}

TEST_F(SaveWriterTest, AWriteThatFailsOnTheWriterIsToldToThePlayerOnce) {
    FailingFileOps failRename(FileOps::Step::Rename, 1);
    JsonSaveLoad::SetFileOpsForTests(&failRename);
    EarnAndSave();
    JsonSaveLoad::FlushWriter();
    EXPECT_EQ(JsonSaveLoad::CurrentProblem(), JsonSaveLoad::Problem::CannotWrite);
    // The game clock's second tells what the writer found, and later saves do not repeat it.
    StaticInstance::TellSaveProblem();
    EarnAndSave();
    JsonSaveLoad::FlushWriter();
    StaticInstance::TellSaveProblem();
    int told = 0;
    for (const auto& n : notices.shown) told += n.text.find("rename failed") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1);
    // The mirror holds the newest save all the same.
    EXPECT_EQ(Coder::Decrypt(prefs->GetString(JsonSaveLoad::MirrorKey())), StaticInstance::CreateSaveDataString());
    JsonSaveLoad::SetFileOpsForTests(nullptr);
}
