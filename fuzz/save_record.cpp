// Fuzz target: the save record, from the file's text to a second load.
//
// The input is read twice: as the text of zqkpd.txt (it is decrypted as the game decrypts the
// file) and as a decrypted record itself, so that mutations also reach the fields behind the
// cipher. Every record the loader takes must survive a save:
//
//   load(record) accepted  =>  save = CreateSaveDataString()
//                              decrypt(encrypt(save)) == save
//                              load(save) accepted
//                              the profile read back is the profile saved, field by field
//                              CreateSaveDataString() == save   (a second save changes nothing)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "state/Coder.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
using fuzz::Require;

namespace {

void ResetProfile() {
    StaticInstance::ResetForTests();
    TasksGetSet::ResetForTests();
}

void Add(std::string& out, const char* name, const std::string& value) {
    out += name;
    out += ": [" + value + "]\n";
}

void Add(std::string& out, const char* name, const std::vector<std::string>& list) {
    std::string joined;
    for (const auto& e : list) joined += "[" + e + "]";
    out += name;
    out += ": " + std::to_string(list.size()) + " " + joined + "\n";
}

// Everything of the profile that the save record carries, one line per field.
std::string Profile() {
    using S = StaticInstance;
    std::string p;
    Add(p, "PlayerEXPCODE", S::PlayerEXPCODE);
    Add(p, "pscCODE", S::pscCODE);
    Add(p, "pgcCODE", S::pgcCODE);
    Add(p, "DateStartGameCODE", S::DateStartGameCODE);
    Add(p, "PlayerCageLevelCODE", S::PlayerCageLevelCODE);
    Add(p, "PlayerBackpackLevelCODE", S::PlayerBackpackLevelCODE);
    Add(p, "VIPTime", std::to_string(S::VIPTime));
    Add(p, "UserBaits", S::UserBaits);
    Add(p, "UserHooks", S::UserHooks);
    Add(p, "UserFloats", S::UserFloats);
    Add(p, "UserWobblers", S::UserWobblers);
    Add(p, "UserFLines", S::UserFLines);
    Add(p, "UserReels", S::UserReels);
    Add(p, "UserRods", S::UserRods);
    Add(p, "UserAdditions", S::UserAdditions);
    Add(p, "FishInCage", S::FishInCage);
    Add(p, "ItemsInBackpack", S::ItemsInBackpack);
    Add(p, "FishInAlbum", S::FishInAlbum);
    Add(p, "FavoritesFish", S::FavoritesFish);
    for (const std::string* id :
         {&S::CurrentUserBaitID, &S::CurrentUserHookID, &S::CurrentUserFloatID, &S::CurrentUserWobblerID,
          &S::CurrentUserFLineID, &S::CurrentUserReelID, &S::CurrentUserRodID, &S::CurrentUserEhoID})
        Add(p, "CurrentID", *id);
    Add(p, "ValueCatchTFish", std::to_string(S::ValueCatchTFish()));
    Add(p, "ValueCatchFinds", std::to_string(S::ValueCatchFinds()));
    Add(p, "ValueCatchVFinds", std::to_string(S::ValueCatchVFinds()));
    Add(p, "ValueLuckyJerksCatch", std::to_string(S::ValueLuckyJerksCatch()));
    Add(p, "UserDayTasks", TasksGetSet::UserDayTasks);
    Add(p, "CompletedDayTasks", std::to_string(TasksGetSet::GetSetValueCompDTasks()));
    Add(p, "ETasksValueTargetItems", TasksGetSet::ETasksValueTargetItems);
    Add(p, "IDItemsForETasksComplete", TasksGetSet::IDItemsForETasksComplete);
    Add(p, "UserSystemID", S::UserSystemID);
    return p;
}

// The lines of two profiles that differ, as "saved" / "read back" pairs.
std::string Differences(const std::string& saved, const std::string& readBack) {
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t pos = 0;
        for (std::size_t nl; (nl = text.find('\n', pos)) != std::string::npos; pos = nl + 1)
            out.push_back(text.substr(pos, nl - pos));
        return out;
    };
    const auto a = lines(saved), b = lines(readBack);
    std::string out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
        if (x != y) out += "  saved:     " + x + "\n  read back: " + y + "\n";
    }
    return out;
}

void CheckRoundTrip(const std::string& record) {
    ResetProfile();
    if (StaticInstance::DecodePlayerSave(record) != 0) {  // refused: the profile stays as it was
        fuzz::Trace("record refused");
        return;
    }
    fuzz::Trace("record taken; checking that it saves back");
    const std::string profile = Profile();
    const std::string saved = StaticInstance::CreateSaveDataString();
    const std::string file = Coder::Encrypt(saved);
    Require(Coder::Decrypt(file) == saved, "the saved record decrypts to itself", saved);
    ResetProfile();
    const bool takenAgain = StaticInstance::DecodePlayerSave(saved) == 0;
    Require(takenAgain, "the loader takes the record it saved",
            fuzz::LastLogLine() + "\nloaded:\n" + record + "\nsaved:\n" + saved);
    const std::string readBack = Profile();
    Require(readBack == profile, "the profile read back is the profile saved",
            Differences(profile, readBack) + "the record saved:\n" + saved);
    const std::string again = StaticInstance::CreateSaveDataString();
    Require(again == saved, "a second save writes the same record",
            "first save:\n" + saved + "\nsecond save:\n" + again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (std::string plain = Coder::Decrypt(text); plain != "ERROR") {
        fuzz::Trace("as a save file: decrypts");
        CheckRoundTrip(plain);
    }
    fuzz::Trace("as a record:");
    CheckRoundTrip(text);
    return 0;
}
