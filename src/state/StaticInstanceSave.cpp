// The save record of StaticInstance: building it, taking it over, loading at start-up and the
// default profile.
#include <algorithm>
#include <array>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/Coder.h"
#include "state/DefaultAndSetGame.h"
#include "state/JsonSaveLoad.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/TaskRecords.h"

namespace quillmere {

namespace {
constexpr std::size_t kFields = 36;
constexpr std::size_t kMinFields = 33;

const std::array<std::vector<std::string>*, 8>& InventoryLists() {
    static const std::array<std::vector<std::string>*, 8> lists = {
        &StaticInstance::UserBaits, &StaticInstance::UserHooks, &StaticInstance::UserFloats,
        &StaticInstance::UserWobblers, &StaticInstance::UserFLines, &StaticInstance::UserReels,
        &StaticInstance::UserRods, &StaticInstance::UserAdditions};
    return lists;
}

const std::array<std::string*, 8>& CurrentIDs() {
    static const std::array<std::string*, 8> ids = {
        &StaticInstance::CurrentUserBaitID, &StaticInstance::CurrentUserHookID,
        &StaticInstance::CurrentUserFloatID, &StaticInstance::CurrentUserWobblerID,
        &StaticInstance::CurrentUserFLineID, &StaticInstance::CurrentUserReelID,
        &StaticInstance::CurrentUserRodID, &StaticInstance::CurrentUserEhoID};
    return ids;
}

// An encoded number: decrypts, and reads as an integer unless it decrypts to the empty text.
// Every number of the record must fit the game's 32-bit integers; a longer one (only an edited
// or damaged record holds one) would otherwise wrap round when read into the profile.
bool ValidEncodedInt(const std::string& code) {
    std::string plain = Coder::Decrypt(code);
    if (plain == "ERROR") return false;
    return plain.empty() || RecordText::ParseInt32(plain).has_value();
}

bool ValidFish(const std::string& name) { return EnumFromName<FishEnums>(name).has_value(); }

bool ValidInventoryEntry(const std::string& entry) {
    auto parts = RecordText::Split(entry, StaticInstance::INVENTORYSEPARATOR);
    return parts.size() == 2 && !parts[0].empty() && parts[0] != "None" && ValidEncodedInt(parts[1]);
}

bool ValidCageEntry(const std::string& entry) {
    auto parts = RecordText::Split(entry, StaticInstance::CATCHSEPARATOR);
    return parts.size() == 3 && ValidFish(parts[0]) && ValidEncodedInt(parts[1]) && ValidEncodedInt(parts[2]);
}

bool ValidAlbumEntry(const std::string& entry) {
    auto parts = RecordText::Split(entry, StaticInstance::ALBUMSEPARATOR);
    return parts.size() == 6 && ValidFish(parts[0]) && ValidEncodedInt(parts[1]) && ValidEncodedInt(parts[5]);
}

bool ValidDayTask(const std::string& entry) {
    auto parts = RecordText::Split(entry, TaskRecords::SeparatorTaskCreate);
    return parts.size() == 4 && ValidFish(parts[0]) && RecordText::ParseInt32(parts[1]) &&
           RecordText::ParseInt32(parts[2]) && RecordText::ParseInt32(parts[3]);
}

bool ValidEpicProgress(const std::string& entry) {
    auto parts = RecordText::Split(entry, TaskRecords::SeparatorTaskCreate);
    return parts.size() == 2 && EnumFromName<EpicTaskEnum>(parts[0]).has_value() && RecordText::ParseInt32(parts[1]);
}

template <typename Check>
bool AllValid(const std::vector<std::string>& list, Check check) {
    for (const auto& e : list)
        if (!check(e)) return false;
    return true;
}

// A record checked whole before anything of it is taken over.
struct ParsedRecord {
    std::array<std::string, 6> codes;
    int vip = 0;
    std::array<std::vector<std::string>, 8> inventory;
    std::vector<std::string> cage, backpack, album, favourites;
    std::array<std::string, 8> current;
    std::array<std::int64_t, 4> counters{};
    std::vector<std::string> dayTasks;
    std::int64_t completed = 0;
    bool hasEpic = false, hasOpened = false, hasMarkers = false;
    std::vector<std::string> epic, opened, markers;
};

// Why a record is refused, for the log; empty when it is sound.
std::string Parse(const std::string& savedata, ParsedRecord& r) {
    auto parts = RecordText::Split(savedata, StaticInstance::GENERALSAVESEPARATOR);
    for (const auto& p : parts)
        if (p.empty()) return "empty field";
    if (parts.size() < kMinFields) return "only " + std::to_string(parts.size()) + " fields";
    if (parts.size() > kFields) return std::to_string(parts.size()) + " fields";
    const auto sep = StaticInstance::SECONDARYSAVESEPARATOR;
    for (std::size_t i = 0; i < 6; ++i) {
        if (i == 3) {
            if (Coder::Decrypt(parts[i]) == "ERROR") return "field 3 does not decrypt";
        } else if (!ValidEncodedInt(parts[i])) {
            return "field " + std::to_string(i) + " is no encoded number";
        }
        r.codes[i] = parts[i];
    }
    std::string vip = Coder::Decrypt(parts[6]);
    auto vipValue = RecordText::ParseInt32(vip);
    if (!vipValue) return "field 6 is no encoded number";
    r.vip = static_cast<int>(std::clamp<std::int64_t>(*vipValue, 0, 99333));
    for (std::size_t i = 0; i < 8; ++i) {
        r.inventory[i] = RecordText::SplitList(parts[7 + i], sep);
        if (!AllValid(r.inventory[i], ValidInventoryEntry)) return "bad inventory entry in field " + std::to_string(7 + i);
    }
    r.cage = RecordText::SplitList(parts[15], sep);
    if (!AllValid(r.cage, ValidCageEntry)) return "bad cage entry";
    r.backpack = RecordText::SplitList(parts[16], sep);
    if (!AllValid(r.backpack, [](const std::string& n) { return EnumFromName<GarbageEnums>(n).has_value(); }))
        return "bad backpack entry";
    r.album = RecordText::SplitList(parts[17], sep);
    if (!AllValid(r.album, ValidAlbumEntry)) return "bad album entry";
    r.favourites = RecordText::SplitList(parts[18], sep);
    if (!AllValid(r.favourites, ValidFish)) return "bad favourite fish";
    for (std::size_t i = 0; i < 8; ++i) r.current[i] = parts[19 + i];
    for (std::size_t i = 0; i < 4; ++i) {
        auto v = RecordText::ParseInt32(parts[27 + i]);
        if (!v) return "field " + std::to_string(27 + i) + " is no number";
        r.counters[i] = *v;
    }
    r.dayTasks = RecordText::SplitList(parts[31], sep);
    if (!AllValid(r.dayTasks, ValidDayTask)) return "bad daily task";
    auto completed = RecordText::ParseInt32(parts[32]);
    if (!completed) return "field 32 is no number";
    r.completed = *completed;
    if (parts.size() >= 34) {
        r.hasEpic = true;
        r.epic = RecordText::SplitList(parts[33], sep);
        if (!AllValid(r.epic, ValidEpicProgress)) return "bad epic progress";
    }
    if (parts.size() >= 35) {
        r.hasOpened = true;
        r.opened = RecordText::SplitList(parts[34], sep);
    }
    if (parts.size() >= 36) {
        r.hasMarkers = true;
        r.markers = RecordText::SplitList(parts[35], sep);
    }
    return "";
}

int ClampCounter(std::int64_t v, std::int64_t hi) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, hi)); }
}  // namespace

std::string StaticInstance::CreateSaveDataString() {
    const std::string sep(SECONDARYSAVESEPARATOR);
    std::vector<std::string> f;
    f.reserve(kFields);
    f.push_back(PlayerEXPCODE);
    f.push_back(pscCODE);
    f.push_back(pgcCODE);
    f.push_back(DateStartGameCODE);
    f.push_back(PlayerCageLevelCODE);
    f.push_back(PlayerBackpackLevelCODE);
    f.push_back(Coder::Encrypt(std::to_string(VIPTime)));
    for (auto* list : InventoryLists()) f.push_back(RecordText::JoinList(*list, sep));
    f.push_back(RecordText::JoinList(FishInCage, sep));
    f.push_back(RecordText::JoinList(ItemsInBackpack, sep));
    f.push_back(RecordText::JoinList(FishInAlbum, sep));
    f.push_back(RecordText::JoinList(FavoritesFish, sep));
    for (auto* id : CurrentIDs()) f.push_back(*id);
    f.push_back(std::to_string(ValueCatchTFish()));
    f.push_back(std::to_string(ValueCatchFinds()));
    f.push_back(std::to_string(ValueCatchVFinds()));
    f.push_back(std::to_string(ValueLuckyJerksCatch()));
    f.push_back(RecordText::JoinList(TaskRecords::UserDayTasks, sep));
    f.push_back(std::to_string(TaskRecords::ValueComplDTasks));
    f.push_back(RecordText::JoinList(TaskRecords::ETasksValueTargetItems, sep));
    f.push_back(RecordText::JoinList(TaskRecords::IDItemsForETasksComplete, sep));
    f.push_back(RecordText::JoinList(UserSystemID, sep));
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i) out += GENERALSAVESEPARATOR;
        out += f[i];
    }
    return out;
}

int StaticInstance::DecodePlayerSave(const std::string& savedata) {
    if (savedata == "ERROR") return 1;
    ParsedRecord r;
    std::string fault = Parse(savedata, r);
    if (!fault.empty()) {
        Log::Line("Save file damaged");
        Log::Line("[JSON] Save record refused: " + fault);
        return 1;
    }
    PlayerEXPCODE = r.codes[0];
    pscCODE = r.codes[1];
    pgcCODE = r.codes[2];
    DateStartGameCODE = r.codes[3];
    PlayerCageLevelCODE = r.codes[4];
    PlayerBackpackLevelCODE = r.codes[5];
    VIPTime = r.vip;
    for (std::size_t i = 0; i < 8; ++i) *InventoryLists()[i] = std::move(r.inventory[i]);
    FishInCage = std::move(r.cage);
    ItemsInBackpack = std::move(r.backpack);
    FishInAlbum = std::move(r.album);
    FavoritesFish = std::move(r.favourites);
    for (std::size_t i = 0; i < 8; ++i) *CurrentIDs()[i] = r.current[i];
    ValueCatchTFish(ClampCounter(r.counters[0], 999999));
    ValueCatchFinds(ClampCounter(r.counters[1], 999999));
    ValueCatchVFinds(ClampCounter(r.counters[2], 999999));
    ValueLuckyJerksCatch(ClampCounter(r.counters[3], 99999999));
    TaskRecords::UserDayTasks = std::move(r.dayTasks);
    TaskRecords::SetValueComplDTasks(r.completed);
    if (r.hasEpic) TaskRecords::ETasksValueTargetItems = std::move(r.epic);
    if (r.hasOpened) TaskRecords::IDItemsForETasksComplete = std::move(r.opened);
    if (r.hasMarkers) UserSystemID = std::move(r.markers);
    return 0;
}

void StaticInstance::SaveProfile() {
    if (!SaveAllowed) return;
    JsonSaveLoad::SaveData(CreateSaveDataString());
}

void StaticInstance::LoadingProfile() {
    const bool fileExists = JsonSaveLoad::SaveFileExists();
    if (auto file = JsonSaveLoad::LoadFileRecord(); file && DecodePlayerSave(*file) == 0) return;
    // The file is missing, does not decrypt or holds a record we refuse: the mirror key may still
    // hold a good save (for example the newest one, when the file could not be written).
    if (fileExists) JsonSaveLoad::KeepDamagedFile();
    if (auto mirror = JsonSaveLoad::LoadMirrorRecord(); mirror && DecodePlayerSave(*mirror) == 0) {
        Log::Line("[JSON] Profile taken from the preference store");
        return;
    }
    SetDefaultProfile();
}

void StaticInstance::SetDefaultProfile() {
    for (auto* list : InventoryLists()) list->clear();
    UserSystemID.clear();
    PlayerEXPCODE = EncodeInt(0);
    pscCODE = EncodeInt(DefaultAndSetGame::gdsc());
    pgcCODE = EncodeInt(DefaultAndSetGame::gdgc());
    auto t = Platform::GetClock().Now();
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", t.day, t.month, t.year);
    DateStartGameCODE = Coder::Encrypt(date);
    for (auto* id : CurrentIDs()) *id = "None";
    if (auto cat = StaticCatalog::GameCatalog) {
        auto give = [](UserInventoryEnums kind, const auto& records, int amount) {
            if (records.empty()) return;
            const auto& first = records.front();
            SetInventoryValue(kind, first.ConsumableType, first.ID, true, amount, false);
            *CurrentIDOf(kind) = first.ID;
        };
        give(UserInventoryEnums::Baits, cat->Baits, 20);
        give(UserInventoryEnums::Hooks, cat->Hooks, 10);
        give(UserInventoryEnums::Floats, cat->Floats, 10);
        give(UserInventoryEnums::FLines, cat->FLines, 10);
        give(UserInventoryEnums::Reels, cat->Reels, 100);
        give(UserInventoryEnums::Rods, cat->Rods, 100);
    }
    PlayerCageLevelCODE = EncodeInt(0);
    PlayerBackpackLevelCODE = EncodeInt(0);
    VIPTime = 0;
    SaveProfile();
}

}  // namespace quillmere
