// When saving cannot work: a save file that cannot be read is never written over, and a data
// folder that cannot be written is told to the player at once, with the reason.
#include "StateTestSupport.h"

#include "engine/platform/FileOps.h"
#include "engine/platform/TextFile.h"
#include "state/Coder.h"
#include "state/TextNames.h"

using namespace quillmere;
using quillmere::state_test::RecordingNotices;
using quillmere::state_test::StateTest;

namespace {

class SaveBlocked : public StateTest {
protected:
    // Saves a profile with `silver` coins; answers its record.
    std::string SaveWithSilver(int silver) {
        StaticInstance::SaveAllowed = true;
        StaticInstance::SetDefaultProfile();
        StaticInstance::Csv(CurrencyType::SilverCoins, silver, true);
        StaticInstance::SaveProfile();
        return StaticInstance::CreateSaveDataString();
    }
    // A fresh process, whose scene has its notice stack.
    void Restart() {
        ResetState();
        logLines.clear();
        notices.shown.clear();
    }
    int NoticesSaying(const std::string& part) const {
        int n = 0;
        for (const auto& s : notices.shown) n += s.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    RecordingNotices notices;
};

}  // namespace

TEST_F(SaveBlocked, ASaveFileThatCannotBeReadIsNeverWrittenOver) {
    // The mirror holds an older save, the file the newer one (the usual order after a save whose
    // mirror key was not flushed before the process ended).
    SaveWithSilver(100);
    const std::string olderMirror = prefs->GetString(JsonSaveLoad::MirrorKey());
    SaveWithSilver(900);
    const std::string newerFile = *TextFile::Read(JsonSaveLoad::SavePath());
    prefs->SetString(JsonSaveLoad::MirrorKey(), olderMirror);

    struct Case {
        const char* what;
        std::function<void()> block;  // makes the file unreadable
    };
    FailingFileOps failingRead(FileOps::Step::Read);
    const Case cases[] = {
        {"a read error", [&] { JsonSaveLoad::SetFileOpsForTests(&failingRead); }},
        {"a folder in place of the file",
         [&] {
             std::filesystem::remove(JsonSaveLoad::SavePath());
             std::filesystem::create_directory(JsonSaveLoad::SavePath());
         }},
    };
    for (const auto& c : cases) {
        Restart();
        prefs->SetString(JsonSaveLoad::MirrorKey(), olderMirror);
        c.block();
        StaticInstance::LoadingProfile();
        // The older mirror copy is played...
        EXPECT_EQ(StaticInstance::Gsc(), DefaultAndSetGame::gdsc() + 100) << c.what;
        EXPECT_EQ(CountLog("[JSON] Main save file damaged"), 1) << c.what;
        EXPECT_EQ(CountLog("could not be read"), 1) << c.what;
        // ...the player learns it when saving is switched on, and no save replaces the file.
        StaticInstance::SaveAllowed = true;
        StaticInstance::CheckSavingWorks();
        StaticInstance::Csv(CurrencyType::SilverCoins, 5, true);
        StaticInstance::SaveProfile();
        StaticInstance::SaveProfile();
        EXPECT_EQ(NoticesSaying(StaticInstance::GetlocalisedString(text::SaveFileUnreadableNotice)), 1) << c.what;
        JsonSaveLoad::SetFileOpsForTests(nullptr);
        std::error_code ec;
        if (std::filesystem::is_regular_file(JsonSaveLoad::SavePath(), ec))
            EXPECT_EQ(*TextFile::Read(JsonSaveLoad::SavePath()), newerFile) << c.what;
        else EXPECT_TRUE(std::filesystem::is_directory(JsonSaveLoad::SavePath(), ec)) << c.what;
        for (const auto& name : FolderNames()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
}

TEST_F(SaveBlocked, ADataFolderThatCannotBeWrittenIsToldAtOnceWithTheReason) {
    struct Case {
        const char* what;
        std::function<void()> block;
        const char* reason;
    };
    FailingFileOps noTemp(FileOps::Step::CreateTemp, 1);
    const std::filesystem::path aFile = folder / "not-a-folder";
    const Case cases[] = {
        {"the first step of a save fails", [&] { JsonSaveLoad::SetFileOpsForTests(&noTemp); }, "Input/output error"},
        {"the data folder is a file",
         [&] {
             ASSERT_TRUE(TextFile::ReplaceAtomically(aFile, "x"));
             Platform::SetDataFolder(std::make_shared<DataFolder>(aFile));
         },
         "(Not a directory)"},
    };
    for (const auto& c : cases) {
        Restart();
        StaticInstance::SetDefaultProfile();
        c.block();
        StaticInstance::SaveAllowed = true;
        StaticInstance::CheckSavingWorks();  // as the continue button of the start-up does
        ASSERT_EQ(notices.shown.size(), 1u) << c.what;
        EXPECT_NE(notices.shown[0].text.find(c.reason), std::string::npos) << notices.shown[0].text;
        EXPECT_TRUE(notices.shown[0].forced) << c.what;
        // Every later failed save is the same problem: told once, and the log makes no claim
        // that the progress is kept anywhere.
        StaticInstance::SaveProfile();
        StaticInstance::SaveProfile();
        EXPECT_EQ(notices.shown.size(), 1u) << c.what;
        for (const auto& line : logLines)
            EXPECT_EQ(line.find("kept in the preference store"), std::string::npos) << line;
        JsonSaveLoad::SetFileOpsForTests(nullptr);
        Platform::SetDataFolder(std::make_shared<DataFolder>(folder));
    }
    // Saving works again, then fails again: the player is told again.
    FailingFileOps failRename(FileOps::Step::Rename, 2);
    JsonSaveLoad::SetFileOpsForTests(&failRename);
    StaticInstance::SaveProfile();
    EXPECT_EQ(JsonSaveLoad::CurrentProblem(), JsonSaveLoad::Problem::None);
    StaticInstance::SaveProfile();
    EXPECT_EQ(notices.shown.size(), 2u);
    EXPECT_NE(notices.shown.back().text.find("rename failed"), std::string::npos) << notices.shown.back().text;
}

// A save that cannot be taken over is copied aside before anything may replace it; when the copy
// cannot be made (a full disk), the file is never written over, and the player is told either way.
TEST_F(SaveBlocked, ASaveThatCannotBeTakenOverIsKeptAndThePlayerIsTold) {
    const std::string olderMirror = [&] {
        SaveWithSilver(100);
        return prefs->GetString(JsonSaveLoad::MirrorKey());
    }();
    // What a newer version may write (a field more), and a file that does not decrypt.
    const std::string newer = Coder::Encrypt(SaveWithSilver(900) + "#Gen#None");
    const std::string garbled = "not a save at all";

    struct Case {
        const char* what;
        const std::string& file;
        bool mirror;     // an older save in the mirror key
        bool copyFails;  // the disk cannot take the copy
        int silver;      // what the player plays on with
        int notice;      // what the player is told
        bool fileSavedOver;
    };
    const int start = DefaultAndSetGame::gdsc();
    const Case cases[] = {
        {"newer record, copied, no mirror", newer, false, false, start, text::SaveCopyKeptNewGameNotice, true},
        {"garbled file, copied, no mirror", garbled, false, false, start, text::SaveCopyKeptNewGameNotice, true},
        {"newer record, copied, mirror", newer, true, false, start + 100, text::SaveCopyKeptFromMirrorNotice, true},
        {"newer record, no copy, mirror", newer, true, true, start + 100, text::SaveFileUnreadableNotice, false},
        {"newer record, no copy, no mirror", newer, false, true, start, text::SaveHeldNewGameNotice, false},
        {"garbled file, no copy, no mirror", garbled, false, true, start, text::SaveHeldNewGameNotice, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        for (const auto& name : FolderNames())
            if (name.find("damaged") != std::string::npos) std::filesystem::remove(folder / name);
        prefs->DeleteAll();
        if (c.mirror) prefs->SetString(JsonSaveLoad::MirrorKey(), olderMirror);
        ASSERT_TRUE(TextFile::ReplaceAtomically(JsonSaveLoad::SavePath(), c.file));
        FailingFileOps diskFull(FileOps::Step::CreateTemp, 1);
        if (c.copyFails) JsonSaveLoad::SetFileOpsForTests(&diskFull);

        StaticInstance::LoadingProfile();
        EXPECT_EQ(StaticInstance::Gsc(), c.silver);
        StaticInstance::SaveAllowed = true;
        StaticInstance::CheckSavingWorks();  // play begins
        ASSERT_EQ(notices.shown.size(), 1u);
        EXPECT_EQ(notices.shown[0].text.substr(0, 20), StaticInstance::GetlocalisedString(c.notice).substr(0, 20));
        EXPECT_TRUE(notices.shown[0].forced);
        const std::string told = notices.shown[0].text;
        notices.shown.clear();
        StaticInstance::Csv(CurrencyType::SilverCoins, 5, true);
        StaticInstance::SaveProfile();
        for (const auto& n : notices.shown) EXPECT_NE(n.sprite, "ui/broken") << n.text;  // told once
        JsonSaveLoad::SetFileOpsForTests(nullptr);

        std::vector<std::string> copies;
        for (const auto& name : FolderNames())
            if (name.find("damaged") != std::string::npos) copies.push_back(name);
        EXPECT_EQ(*TextFile::Read(JsonSaveLoad::SavePath()) == c.file, !c.fileSavedOver);
        if (c.copyFails) {
            EXPECT_TRUE(copies.empty());
            // With nowhere safe to keep it, the new game is not saved over the old mirror either.
            if (!c.mirror) EXPECT_FALSE(prefs->HasKey(JsonSaveLoad::MirrorKey()));
            continue;
        }
        // The copy holds the file as it was, and the notice says where it is.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(*TextFile::Read(folder / copies[0]), c.file);
        EXPECT_NE(told.find((folder / copies[0]).string()), std::string::npos) << told;
    }
}
