/*
 * Checks the player's profile on its way into a save record and back, first in memory and then
 * through storage. The in-memory tests fill a profile, turn it into text, split that into fields,
 * change some and decode the result, which must be taken over or refused as a whole. The storage
 * tests go through SaveProfile and LoadingProfile, which use a main file and a mirror in the
 * preferences. They share the static profile, so a test resets it between saving and loading, and
 * SaveAllowed has to be on before a save writes anything.
 */
#include "StateTestSupport.h"

#include "engine/platform/FileOps.h"
#include "engine/platform/TextFile.h"
#include "state/Coder.h"
#include "state/RecordText.h"

using namespace quillmere;
using quillmere::state_test::StateTest;

namespace {

// A profile with something in every field of the record.
void FillProfile(int silver) {
    // The silver passed in comes on top of the default amount, so later checks expect gdsc() plus
    // that number.
    StaticInstance::SetDefaultProfile();
    StaticInstance::Csv(CurrencyType::SilverCoins, silver, true);
    StaticInstance::Csv(CurrencyType::GoldCoins, 7, true);
    StaticInstance::Adop(1234);
    StaticInstance::SetCageLevel(2);
    StaticInstance::SetBackpackLevel(1);
    StaticInstance::VIPTime = 3600;
    StaticInstance::SetInventoryValue(UserInventoryEnums::Wobblers, TypeConsumableItemEnum::Amount, "Wob_Minnow", true,
                                      2, false);
    StaticInstance::SetInventoryValue(UserInventoryEnums::Additions, TypeConsumableItemEnum::Amount, "Add_Energy", true,
                                      3, false);
    StaticInstance::CurrentUserWobblerID = "Wob_Minnow";
    StaticInstance::CurrentUserEhoID = "Add_Energy";
    StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Lesh", 1500, 40);
    StaticInstance::AddCatchItem(CatchTypeEnums::Finds, "Bottle", 0, 0);
    StaticInstance::AddFishInAlbum(FishEnums::Lesh, true, false, 1500, "Location_0", "Bait_Worm");
    StaticInstance::FavoritesFish = {"Lesh"};
    // The four counters get different values, 3 to 6, so two of them swapped in the record would
    // be noticed.
    StaticInstance::ValueCatchTFish(3);
    StaticInstance::ValueCatchFinds(4);
    StaticInstance::ValueCatchVFinds(5);
    StaticInstance::ValueLuckyJerksCatch(6);
    TasksGetSet::SetAndAddDTask(FishEnums::Ukleyka, 5, 2, 3);
    TasksGetSet::GetSetValueCompDTasks(9);
    TasksGetSet::ETasksValueTargetItems = {"AllFish1TaskSep_12"};
    TasksGetSet::IDItemsForETasksComplete = {"Rod_Telescope"};
    StaticInstance::UserSystemID = {"NG2026"};
}

std::vector<std::string> Fields(const std::string& record) { return RecordText::Split(record, "#Gen#"); }

// Reverses Fields, with no separator after the last field; a trailing one would change the number
// of fields.
std::string Join(const std::vector<std::string>& f) {
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? "#Gen#" : "") + f[i];
    return out;
}

}  // namespace

using SaveRecord = StateTest;

TEST_F(SaveRecord, EmptyListsAreWrittenAsNoneAndReadBackEmpty) {
    std::string record = StaticInstance::CreateSaveDataString();
    auto f = Fields(record);
    ASSERT_EQ(f.size(), 36u);
    // An empty list needs a word of its own because a record with an empty field is refused.
    for (int i : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 31, 33, 34, 35}) EXPECT_EQ(f[i], "None") << i;
    for (int i = 19; i <= 26; ++i) EXPECT_EQ(f[i], "None") << i;
    // The counters are plain digits, unlike the VIP time in field 6, which has to be decrypted
    // before it can be compared.
    for (int i : {27, 28, 29, 30, 32}) EXPECT_EQ(f[i], "0") << i;
    EXPECT_EQ(Coder::Decrypt(f[6]), "0");
}

TEST_F(SaveRecord, AFullProfileRoundTripsFieldForField) {
    FillProfile(700);
    const std::string record = StaticInstance::CreateSaveDataString();
    auto f = Fields(record);
    ASSERT_EQ(f.size(), 36u);
    // Encoded values are copied exactly as held, not encrypted again.
    EXPECT_EQ(f[0], StaticInstance::PlayerEXPCODE);
    EXPECT_EQ(f[1], StaticInstance::pscCODE);
    EXPECT_EQ(f[3], StaticInstance::DateStartGameCODE);
    EXPECT_EQ(Coder::Decrypt(f[3]), "05.03.2026");
    EXPECT_EQ(Coder::Decrypt(f[6]), "3600");
    EXPECT_EQ(f[30], "6");
    // The species comes first, then the three numbers in the order they were given to
    // SetAndAddDTask: 5, 2, 3.
    EXPECT_EQ(f[31], "UkleykaTaskSep_5TaskSep_2TaskSep_3");

    // Without the reset the comparison could pass on values still in memory.
    ResetState();
    ASSERT_EQ(StaticInstance::DecodePlayerSave(record), 0);
    EXPECT_EQ(StaticInstance::CreateSaveDataString(), record);
    StaticInstance::Calcuple();
    EXPECT_EQ(StaticInstance::Gsc(), DefaultAndSetGame::gdsc() + 700);
    EXPECT_EQ(StaticInstance::Gple(), 10);  // 1234 experience: level 10 begins at 1028
    // FillProfile adds no baits; these 20 come from the default profile and must survive the trip
    // as well.
    EXPECT_EQ(StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, "Bait_Worm"), 20);
    EXPECT_EQ(StaticInstance::GetItemCBWeight(CatchTypeEnums::Fish, 0), 1500);
    EXPECT_EQ(TasksGetSet::GetSetValueCompDTasks(), 9);
    EXPECT_EQ(StaticInstance::UserSystemID, std::vector<std::string>{"NG2026"});
}

TEST_F(SaveRecord, ShorterRecordsKeepTheFieldsTheyLack) {
    FillProfile(0);
    auto full = Fields(StaticInstance::CreateSaveDataString());
    // Fields count from 0, so 33 fields end with field 32 and lack all three closing lists. 34
    // fields bring the epic task progress, and 35 also the item IDs.
    for (std::size_t n : {33u, 34u, 35u}) {
        ResetState();
        // These values differ from those in the full record, so it shows whether a list was
        // replaced or left alone.
        TasksGetSet::ETasksValueTargetItems = {"AllFind1TaskSep_1"};
        TasksGetSet::IDItemsForETasksComplete = {"Hook_No4"};
        StaticInstance::UserSystemID = {"kept"};
        ASSERT_EQ(StaticInstance::DecodePlayerSave(Join({full.begin(), full.begin() + n})), 0) << n;
        EXPECT_EQ(TasksGetSet::ETasksValueTargetItems, n >= 34 ? std::vector<std::string>{"AllFish1TaskSep_12"}
                                                               : std::vector<std::string>{"AllFind1TaskSep_1"});
        EXPECT_EQ(TasksGetSet::IDItemsForETasksComplete,
                  n >= 35 ? std::vector<std::string>{"Rod_Telescope"} : std::vector<std::string>{"Hook_No4"});
        // The markers are field 35, which only a record of 36 fields has, so the old value stays
        // in all three rounds.
        EXPECT_EQ(StaticInstance::UserSystemID, std::vector<std::string>{"kept"});
        // The counters lie within the first 33 fields and are loaded at each length.
        EXPECT_EQ(StaticInstance::ValueCatchVFinds(), 5);
    }
}

TEST_F(SaveRecord, ADamagedRecordIsRejectedWholeAndNothingIsTakenOver) {
    FillProfile(500);
    const auto good = Fields(StaticInstance::CreateSaveDataString());
    const std::string notCipher = "not base64!";
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;
    };
    // The record may have 33 to 36 fields, so 32 and 37 are the nearest lengths refused. The
    // numbers beyond 32 bits are chosen to look harmless once wrapped: 4294967396 is 2^32 + 100
    // and would become 100 silver, and the daily target 4294967296 would become 0.
    const std::vector<Case> cases = {
        {"empty field", [](auto& f) { f[12] = ""; }},
        {"too few fields", [](auto& f) { f.resize(32); }},
        {"too many fields", [](auto& f) { f.push_back("None"); }},
        {"experience does not decrypt", [&](auto& f) { f[0] = notCipher; }},
        {"silver is no number", [](auto& f) { f[1] = Coder::Encrypt("12x"); }},
        {"date does not decrypt", [&](auto& f) { f[3] = "AAAA"; }},
        {"vip is no number", [](auto& f) { f[6] = Coder::Encrypt("soon"); }},
        {"vip does not decrypt", [&](auto& f) { f[6] = notCipher; }},
        {"inventory entry without number", [](auto& f) { f[7] = "Bait_Worm"; }},
        {"inventory number does not decrypt", [](auto& f) { f[8] = "Hook_No14#Inv#zzzz"; }},
        {"inventory entry named None", [](auto& f) { f[9] = f[9] + "#Sec#None#Sec#None#Inv#" + Coder::Encrypt("1"); }},
        {"cage entry of an unknown species",
         [](auto& f) { f[15] = "Dragon#Ctc#" + Coder::Encrypt("1") + "#Ctc#" + Coder::Encrypt("1"); }},
        {"cage entry lacking its price", [](auto& f) { f[15] = "Lesh#Ctc#" + Coder::Encrypt("1"); }},
        {"backpack find unknown", [](auto& f) { f[16] = "Treasure"; }},
        {"album entry of five parts", [](auto& f) { f[17] = "Lesh#Alb#a#Alb#b#Alb#c#Alb#d"; }},
        {"favourite unknown", [](auto& f) { f[18] = "Nessie"; }},
        {"counter is no number", [](auto& f) { f[28] = "4.5"; }},
        // Numbers beyond 32 bits would wrap round when read into the profile.
        {"silver beyond 32 bits", [](auto& f) { f[1] = Coder::Encrypt("4294967396"); }},
        {"counter beyond 32 bits", [](auto& f) { f[27] = "99999999999"; }},
        {"daily target beyond 32 bits", [](auto& f) { f[31] = "LeshTaskSep_4294967296TaskSep_0TaskSep_3"; }},
        {"daily task of three parts", [](auto& f) { f[31] = "LeshTaskSep_1TaskSep_2"; }},
        {"completed count is no number", [](auto& f) { f[32] = "many"; }},
        {"epic progress of an unknown task", [](auto& f) { f[33] = "AllWhalesTaskSep_1"; }},
    };
    // Reset once, before the loop and not inside it, so anything a refused record left behind
    // would also show in the cases after it.
    ResetState();
    const std::string before = StaticInstance::CreateSaveDataString();
    for (const auto& c : cases) {
        auto f = good;
        c.damage(f);
        EXPECT_EQ(StaticInstance::DecodePlayerSave(Join(f)), 1) << c.what;
        // Most of the fields in a damaged record are good, so a loader that stored values while
        // still checking others would change the profile here.
        EXPECT_EQ(StaticInstance::CreateSaveDataString(), before) << c.what;
    }
    // Refused like the others but without the damage line: the count below equals the number of
    // cases and leaves no room for this call.
    EXPECT_EQ(StaticInstance::DecodePlayerSave("ERROR"), 1);
    EXPECT_EQ(CountLog("Save file damaged"), static_cast<int>(cases.size()));
    // The line must be this text and no more, with no field number or value added to it.
    for (const auto& line : logLines) {
        if (line.find("Save file damaged") != std::string::npos) {
            EXPECT_EQ(line, "Save file damaged");
        }
    }
}

TEST_F(SaveRecord, NoSaveBeforeSavingIsSwitchedOn) {
    // SaveAllowed is left as the fixture sets it, so this save must create neither the file nor
    // the mirror.
    StaticInstance::SetDefaultProfile();
    StaticInstance::SaveProfile();
    EXPECT_FALSE(JsonSaveLoad::SaveFileExists());
    EXPECT_FALSE(prefs->HasKey(JsonSaveLoad::MirrorKey()));
}

TEST_F(SaveRecord, SavedKilledAndStartedAgainComesBackIdentical) {
    StaticInstance::SaveAllowed = true;
    FillProfile(900);
    StaticInstance::SaveProfile();
    // Writes the preferences out before they are opened anew below, as they would be found after a
    // restart.
    prefs->Flush();
    const std::string saved = StaticInstance::CreateSaveDataString();
    EXPECT_EQ(JsonSaveLoad::SavePath().filename(), "zqkpd.txt");
    // The mirror's key is "res" followed by the file name, and it holds the same encrypted text as
    // the file.
    EXPECT_EQ(prefs->GetString("reszqkpd.txt"), *TextFile::Read(JsonSaveLoad::SavePath()));

    ResetState();
    OpenPreferences();
    StaticInstance::LoadingProfile();
    EXPECT_EQ(StaticInstance::CreateSaveDataString(), saved);
    // The mirror would give the same profile, so the log line is what shows that the main file was
    // used.
    EXPECT_EQ(CountLog("[JSON] Main save file loaded"), 1);
}

TEST_F(SaveRecord, NothingStoredGivesTheDefaultProfileWithTheFirstGoods) {
    StaticInstance::LoadingProfile();
    EXPECT_EQ(CountLog("[JSON] Main save file not found"), 1);
    auto cat = StaticCatalog::GameCatalog;
    EXPECT_EQ(StaticInstance::Gsc(), DefaultAndSetGame::gdsc());
    EXPECT_EQ(StaticInstance::Ggc(), DefaultAndSetGame::gdgc());
    struct Case {
        UserInventoryEnums kind;
        std::string id;
        int value;
    };
    // The first good of each kind in the catalog is handed out and also selected. Baits, hooks,
    // floats and lines are amounts. The 100 for a rod is its condition, at the top of the range it
    // is clamped to.
    const Case cases[] = {
        {UserInventoryEnums::Baits, cat->Baits[0].ID, 20},   {UserInventoryEnums::Hooks, cat->Hooks[0].ID, 10},
        {UserInventoryEnums::Floats, cat->Floats[0].ID, 10}, {UserInventoryEnums::FLines, cat->FLines[0].ID, 10},
        {UserInventoryEnums::Reels, cat->Reels[0].ID, 100},  {UserInventoryEnums::Rods, cat->Rods[0].ID, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(StaticInstance::GetInventoryValue(c.kind, c.id), c.value) << c.id;
        EXPECT_EQ(*StaticInstance::CurrentIDOf(c.kind), c.id);
    }
    EXPECT_TRUE(StaticInstance::UserWobblers.empty());
    EXPECT_EQ(StaticInstance::CurrentUserEhoID, "None");
    EXPECT_EQ(Coder::Decrypt(StaticInstance::DateStartGameCODE), "05.03.2026");
}

TEST_F(SaveRecord, ASaveInterruptedAtAnyStepLeavesThePreviousProfileToComeBack) {
    for (FileOps::Step step : FailingFileOps::kStepsBeforeCommit) {
        ResetState();
        OpenPreferences();
        // Cleared in each round, because the failure message is counted per step.
        logLines.clear();
        StaticInstance::SaveAllowed = true;
        FillProfile(100);
        StaticInstance::SaveProfile();
        const std::string previous = StaticInstance::CreateSaveDataString();

        // The two records now differ by 5000 silver, which tells later whether the file or the
        // mirror was loaded.
        StaticInstance::Csv(CurrencyType::SilverCoins, 5000, true);
        const std::string newer = StaticInstance::CreateSaveDataString();
        FailingFileOps failing(step);
        JsonSaveLoad::SetFileOpsForTests(&failing);
        StaticInstance::SaveProfile();
        // A second object for the second save, so that each can report whether its own save
        // reached the failing step.
        FailingFileOps again(step);
        JsonSaveLoad::SetFileOpsForTests(&again);
        StaticInstance::SaveProfile();  // fails again: logged once only
        EXPECT_TRUE(failing.Failed() && again.Failed()) << StepName(step);
        EXPECT_EQ(CountLog("could not be written"), 1) << StepName(step);
        // The mirror holds the newest save; the file still holds the previous one, whole.
        EXPECT_EQ(Coder::Decrypt(prefs->GetString(JsonSaveLoad::MirrorKey())), newer);
        for (const auto& name : FolderNames()) EXPECT_EQ(name.find("tmp"), std::string::npos) << name;

        // Both objects end with this round, so the pointer to them has to be taken back first, and
        // the save further down needs working file operations.
        JsonSaveLoad::SetFileOpsForTests(nullptr);
        ResetState();
        StaticInstance::LoadingProfile();
        // The older file wins over the newer mirror, since the mirror is only tried when the file
        // is missing or refused.
        EXPECT_EQ(StaticInstance::CreateSaveDataString(), previous) << StepName(step);

        // The next save tries the file again and succeeds.
        StaticInstance::SaveAllowed = true;
        // The loaded profile has the default silver plus 100, so adding 5000 gives the 5100
        // expected below.
        StaticInstance::Csv(CurrencyType::SilverCoins, 5000, true);
        StaticInstance::SaveProfile();
        ResetState();
        StaticInstance::LoadingProfile();
        EXPECT_EQ(StaticInstance::Gsc(), DefaultAndSetGame::gdsc() + 5100) << StepName(step);
    }
}

TEST_F(SaveRecord, ARejectedFileIsKeptAndTheMirrorTried) {
    StaticInstance::SaveAllowed = true;
    FillProfile(321);
    StaticInstance::SaveProfile();
    const std::string good = StaticInstance::CreateSaveDataString();
    struct Case {
        const char* what;
        std::string fileContent;
        bool mirrorGood;
    };
    auto bad = Fields(good);
    // Field 28 is a counter, so the text still encrypts and decrypts well but the record is
    // refused.
    bad[28] = "x";
    const Case cases[] = {
        {"file does not decrypt, mirror good", "garbage", true},
        {"file decrypts but its record is refused, mirror good", Coder::Encrypt(Join(bad)), true},
        {"both refused", Coder::Encrypt(Join(bad)), false},
    };
    int second = 0;
    for (const auto& c : cases) {
        // Written straight to the save path, since SaveProfile could not produce such content.
        ASSERT_TRUE(TextFile::ReplaceAtomically(JsonSaveLoad::SavePath(), c.fileContent));
        prefs->SetString(JsonSaveLoad::MirrorKey(), c.mirrorGood ? Coder::Encrypt(good) : c.fileContent);
        // Each case gets its own second, which becomes part of the kept file's name: the first
        // ends in 120001, the second in 120002. One digit is appended, so this works for up to
        // nine cases.
        clock->Set(*Calendar::Parse("2026-03-05 12:00:0" + std::to_string(++second)));
        ResetState();
        StaticInstance::LoadingProfile();
        // With neither copy usable, loading falls back to the default profile, recognised by its
        // starting silver.
        if (c.mirrorGood) EXPECT_EQ(StaticInstance::CreateSaveDataString(), good) << c.what;
        else EXPECT_EQ(StaticInstance::Gsc(), DefaultAndSetGame::gdsc()) << c.what;
        const std::string kept = "zqkpd.txt.damaged-20260305-12000" + std::to_string(second);
        // The copy must match the refused content byte for byte, whether or not the mirror saved
        // the profile.
        EXPECT_EQ(*TextFile::Read(folder / kept), c.fileContent) << c.what;
        // The damaged file stays until a good save replaces it.
        EXPECT_EQ(*TextFile::Read(JsonSaveLoad::SavePath()), c.fileContent) << c.what;
    }
}
