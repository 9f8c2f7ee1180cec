// Save records written or edited outside the game: wrapped Base64, numbers beyond the game's
// limits, and records that must come back as themselves once the game writes them again.
#include "StateTestSupport.h"

#include <random>

#include "engine/platform/TextFile.h"
#include "state/Coder.h"
#include "state/RecordText.h"

using namespace quillmere;
using quillmere::state_test::StateTest;

namespace {

// The position in the result is the field number that the edits below use: 0 holds the experience,
// 7 the baits, 15 the fish in the cage, 35 the markers in UserSystemID.
std::vector<std::string> Fields(const std::string& record) { return RecordText::Split(record, "#Gen#"); }

// Puts the separator between fields and none at the end, so joining the untouched result of Fields
// gives the original record back. The test of unclamped values compares against exactly that.
std::string Join(const std::vector<std::string>& f) {
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? "#Gen#" : "") + f[i];
    return out;
}

// A profile with something in most fields of the record.
void FillProfile() {
    // Starts from the default profile because the calls after it only add to it or replace single
    // values.
    StaticInstance::SetDefaultProfile();
    StaticInstance::Csv(CurrencyType::SilverCoins, 700, true);
    StaticInstance::Adop(1234);
    StaticInstance::SetCageLevel(1);
    StaticInstance::SetInventoryValue(UserInventoryEnums::Wobblers, TypeConsumableItemEnum::Amount, "Wob_Minnow", true,
                                      2, false);
    StaticInstance::AddCatchItem(CatchTypeEnums::Fish, "Lesh", 1500, 40);
    StaticInstance::AddCatchItem(CatchTypeEnums::Finds, "Bottle", 0, 0);
    StaticInstance::AddFishInAlbum(FishEnums::Lesh, true, false, 1500, "Location_0", "Bait_Worm");
    StaticInstance::FavoritesFish = {"Lesh"};
    StaticInstance::ValueCatchFinds(4);
    TasksGetSet::SetAndAddDTask(FishEnums::Ukleyka, 5, 2, 3);
    // The three lists set from here on fill the last three fields, 33, 34 and 35, which a shorter
    // record may lack.
    TasksGetSet::ETasksValueTargetItems = {"AllFish1TaskSep_12"};
    TasksGetSet::IDItemsForETasksComplete = {"Rod_Telescope"};
    StaticInstance::UserSystemID = {"NG2026"};
}

// Base64 broken into lines of 64 characters, as `openssl base64` writes it.
std::string Wrapped(const std::string& b64, const std::string& eol) {
    // substr stops at the end of the text, so a last piece shorter than 64 characters is kept and
    // also gets its line end. 130 characters become lines of 64, 64 and 2; an empty text stays
    // empty.
    std::string out;
    for (std::size_t i = 0; i < b64.size(); i += 64) out += b64.substr(i, 64) + eol;
    return out;
}

}  // namespace

using SaveRecordRepair = StateTest;

TEST_F(SaveRecordRepair, WrappedBase64WithATrailingNewlineStillLoadsAndIsWrittenBackAsOneLine) {
    // SaveProfile writes nothing while this is off.
    StaticInstance::SaveAllowed = true;
    FillProfile();
    StaticInstance::SaveProfile();
    // The plain record is kept to compare with later, since the profile in memory is reset before
    // each load. The file holds the same record in encrypted form.
    const std::string saved = StaticInstance::CreateSaveDataString();
    const std::string oneLine = *TextFile::Read(JsonSaveLoad::SavePath());
    // More than 128 characters make at least three lines of 64, so the wrapped cases have line
    // breaks inside the text and not just at its end.
    ASSERT_GT(oneLine.size(), 128u);
    struct Case {
        const char* what;
        std::string file, mirror;
    };
    // An empty mirror here stands for the undamaged single line. The last case makes the file
    // unreadable, so the profile can only come back through the mirror and its trailing newline.
    const Case cases[] = {
        {"file wrapped, lf", Wrapped(oneLine, "\n"), ""},
        {"file wrapped, crlf", Wrapped(oneLine, "\r\n"), ""},
        {"file with one trailing newline", oneLine + "\n", ""},
        {"file damaged, mirror with a trailing newline", "garbage", oneLine + "\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(TextFile::ReplaceAtomically(JsonSaveLoad::SavePath(), c.file));
        prefs->SetString(JsonSaveLoad::MirrorKey(), c.mirror.empty() ? oneLine : c.mirror);
        // Clears the profile but leaves the file and the mirror, so what is compared next has come
        // from storage.
        ResetState();
        StaticInstance::LoadingProfile();
        EXPECT_EQ(StaticInstance::CreateSaveDataString(), saved) << c.what;
        // Switched on again after the reset, or the save below would leave the wrapped text in the
        // file.
        StaticInstance::SaveAllowed = true;
        StaticInstance::SaveProfile();
        const std::string rewritten = *TextFile::Read(JsonSaveLoad::SavePath());
        EXPECT_EQ(rewritten.find_first_of(" \r\n"), std::string::npos) << c.what;
        EXPECT_EQ(Coder::Decrypt(rewritten), saved) << c.what;
    }
}

TEST_F(SaveRecordRepair, NumbersBeyondTheGamesLimitsAreClampedOnLoadAndLogged) {
    FillProfile();
    const auto good = Fields(StaticInstance::CreateSaveDataString());
    // Cage levels count from 0, so the highest one is the catalog size less one.
    const int topCage = static_cast<int>(StaticCatalog::GameCatalog->Cages.size()) - 1;
    // Copied before the first reset, because the edit for the condition good needs the ID of the
    // rod that the good record names.
    const std::string rod = StaticInstance::CurrentUserRodID;
    auto enc = [](std::int64_t v) { return Coder::Encrypt(std::to_string(v)); };
    struct Case {
        const char* what;
        // Changes one field of a good record, so that a clamp or a log line can be traced to that
        // field alone.
        std::function<void(std::vector<std::string>&)> edit;
        // A function, not a value, because it has to read the profile after the edited record has
        // been loaded.
        std::function<std::int64_t()> read;
        std::int64_t expected;
        const char* logged;
    };
    // These numbers all fit in 32 bits and are therefore corrected; larger ones are refused as
    // damage instead. 2000000000 silver is below 2147483647, so it is read and then lowered to
    // msc(). Fields 28 and 32 are plain digits, while the other numbers here are encrypted one by
    // one. Where the limit comes from the catalog or the game settings, the expected log text
    // stops before it.
    const std::vector<Case> cases = {
        {"silver", [&](auto& f) { f[1] = enc(2000000000); }, [] { return StaticInstance::Gsc(); },
         DefaultAndSetGame::msc(), "silver 2000000000 -> "},
        {"gold below 0", [&](auto& f) { f[2] = enc(-5); }, [] { return StaticInstance::Ggc(); }, 0, "gold -5 -> 0"},
        {"experience", [&](auto& f) { f[0] = enc(2000000000); },
         [] { return StaticInstance::DecodeInt(StaticInstance::PlayerEXPCODE, 0); }, 99999999, "experience"},
        {"cage level", [&](auto& f) { f[4] = enc(99); }, [] { return StaticInstance::GetCageLevel(); }, topCage,
         "cage level 99 -> "},
        {"backpack level", [&](auto& f) { f[5] = enc(-1); }, [] { return StaticInstance::GetBackpackLevel(); }, 0,
         "backpack level -1 -> 0"},
        {"counted good", [&](auto& f) { f[7] = "Bait_Worm#Inv#" + enc(5000); },
         [] { return StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, "Bait_Worm"); }, 999,
         "Bait_Worm 5000 -> 999"},
        {"condition good", [&](auto& f) { f[13] = rod + "#Inv#" + enc(250); },
         [] { return StaticInstance::GetInventoryValue(UserInventoryEnums::Rods, StaticInstance::CurrentUserRodID); },
         100, " 250 -> 100"},
        {"cage price", [&](auto& f) { f[15] = "Lesh#Ctc#" + enc(1500) + "#Ctc#" + enc(123456789); },
         [] { return StaticInstance::GetItemCBCost(CatchTypeEnums::Fish, 0); }, 9999999,
         "Lesh price 123456789 -> 9999999"},
        {"cage weight below 0", [&](auto& f) { f[15] = "Lesh#Ctc#" + enc(-700) + "#Ctc#" + enc(40); },
         [] { return StaticInstance::GetItemCBWeight(CatchTypeEnums::Fish, 0); }, 0, "Lesh weight -700 -> 0"},
        {"counter", [](auto& f) { f[28] = "5000000"; }, [] { return StaticInstance::ValueCatchFinds(); }, 999999,
         "finds 5000000 -> 999999"},
        {"completed tasks", [](auto& f) { f[32] = "-4"; }, [] { return TasksGetSet::GetSetValueCompDTasks(); }, 0,
         "daily tasks completed -4 -> 0"},
    };
    for (const auto& c : cases) {
        ResetState();
        // Cleared for each case, as the counts below must cover this one record.
        logLines.clear();
        auto f = good;
        c.edit(f);
        // 0 means the record was accepted: a number out of range costs the player that number's
        // excess, not the whole save.
        ASSERT_EQ(StaticInstance::DecodePlayerSave(Join(f)), 0) << c.what;
        EXPECT_EQ(c.read(), c.expected) << c.what;
        // Exactly one line also shows that the fields left alone were within their limits.
        EXPECT_EQ(CountLog("clamped"), 1) << c.what;
        EXPECT_EQ(CountLog(c.logged), 1) << c.what;
    }
    // A record within the limits is taken over as it stands, with nothing logged.
    ResetState();
    logLines.clear();
    ASSERT_EQ(StaticInstance::DecodePlayerSave(Join(good)), 0);
    EXPECT_EQ(StaticInstance::CreateSaveDataString(), Join(good));
    EXPECT_EQ(CountLog("clamped"), 0);
}

TEST_F(SaveRecordRepair, ListsThatWouldNotComeBackAsThemselvesAreRefused) {
    FillProfile();
    const auto good = Fields(StaticInstance::CreateSaveDataString());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
    };
    // None is the written form of an empty list, so it cannot also be an entry. A trailing partial
    // separator joins up with whatever is written after it: "Rod_Telescope#Gen" followed by
    // "#Gen#" and a marker X reads "Rod_Telescope#Gen#Gen#X", which splits into "Rod_Telescope"
    // and "Gen#X". With 35 fields that text stands at the very end, where splitting alone shows
    // nothing odd.
    const std::vector<Case> cases = {
        {"items list None then an empty entry", [](auto& f) { f[34] = "None#Sec#"; }},
        {"markers None then an empty entry", [](auto& f) { f[35] = "None#Sec#"; }},
        {"two None entries", [](auto& f) { f[35] = "None#Sec#None"; }},
        {"35 fields, the last ending in #Gen",
         [](auto& f) {
             f.resize(35);
             f[34] = "Rod_Telescope#Gen";
         }},
        {"marker ending in #Sec", [](auto& f) { f[35] = "NG2026#Sec#A#Sec"; }},
    };
    for (const auto& c : cases) {
        ResetState();
        auto f = good;
        c.edit(f);
        EXPECT_EQ(StaticInstance::DecodePlayerSave(Join(f)), 1) << c.what;
    }
}

// Whatever record the loader takes over, the game writes back a record that it takes over
// again, giving the very same profile.
TEST_F(SaveRecordRepair, EveryAcceptedRecordSavesBackToOneThatLoadsTheSameProfile) {
    FillProfile();
    const auto good = Fields(StaticInstance::CreateSaveDataString());
    // Whole values, broken separators and numbers in and out of range. "None" and the empty text
    // are listed twice to be drawn twice as often. good[17] is a valid album field.
    const std::vector<std::string> pieces = {"None",
                                             "",
                                             "None",
                                             "",
                                             "#",
                                             "Gen",
                                             "#Gen",
                                             "Gen#",
                                             "#Sec",
                                             "Sec#",
                                             "#Sec#",
                                             " ",
                                             "\n",
                                             "Rod_Telescope",
                                             "NG2026",
                                             "Lesh",
                                             "Bottle",
                                             "12",
                                             "-3",
                                             "99999999999",
                                             "AllFish1TaskSep_3",
                                             "LeshTaskSep_1TaskSep_2TaskSep_3",
                                             "Bait_Worm#Inv#" + Coder::Encrypt("7"),
                                             "Bait_Worm#Inv#" + Coder::Encrypt("70000"),
                                             Coder::Encrypt("5"),
                                             Coder::Encrypt("2000000000"),
                                             "Lesh#Ctc#" + Coder::Encrypt("900") + "#Ctc#" + Coder::Encrypt("30"),
                                             good[17]};
    // Partial separators can complete one another across a seam: the joint "#Gen" before the piece
    // "#" makes a full "#Gen#" and so adds a field to the record.
    const std::vector<std::string> joints = {"", "#Sec#", "#Gen", "#Sec", "#"};
    // A fixed seed lets a failing round be repeated. Adding a draw anywhere shifts all later
    // rounds, and with them the accepted count.
    std::mt19937 rng(20260601);
    // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap round to the largest size.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        auto f = good;
        for (std::size_t edits = 1 + pick(2); edits > 0; --edits) {
            // Mostly the list fields and the last ones, where the separators meet.
            static const std::size_t lists[] = {7, 13, 15, 16, 17, 18, 31, 33, 34, 35, 34, 35, 25};
            // Two draws in three take a field from the list above, where 34 and 35 appear twice;
            // the third takes a field at random.
            const std::size_t at = pick(3) ? lists[pick(std::size(lists))] : pick(f.size());
            // Half the edits build on the field's present text. If no piece is then added, the
            // field stays as it is, which helps some records to be accepted.
            std::string text = pick(2) ? f[at] : pieces[pick(pieces.size())];
            for (std::size_t more = pick(3); more > 0; --more)
                text += joints[pick(joints.size())] + pieces[pick(pieces.size())];
            f[at] = text;
        }
        // One round in four is cut to 33, 34 or 35 fields, the shorter lengths that the loader
        // also takes.
        if (pick(4) == 0) f.resize(33 + pick(3));
        const std::string record = Join(f);
        // A short record leaves the fields it lacks untouched, so leftovers of the previous round
        // would otherwise enter the profile.
        ResetState();
        if (StaticInstance::DecodePlayerSave(record) != 0) continue;
        ++accepted;
        // This may differ from the generated record, for example after clamping. Only the second
        // trip, from written to loaded to written, has to be exact.
        const std::string written = StaticInstance::CreateSaveDataString();
        ResetState();
        ASSERT_EQ(StaticInstance::DecodePlayerSave(written), 0) << "accepted:\n" << record << "\nwritten:\n" << written;
        ASSERT_EQ(StaticInstance::CreateSaveDataString(), written) << "accepted:\n" << record;
    }
    // The generator must reach the loader's accepting side often enough to mean something.
    EXPECT_GT(accepted, 200);
}
