// The save record of StaticInstance: building it, taking it over, loading at start-up and the
// default profile.
#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "catalog/StaticCatalog.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/Coder.h"
#include "state/DefaultAndSetGame.h"
#include "state/JsonSaveLoad.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/TaskRecords.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr std::size_t kFields = 36;
constexpr std::size_t kMinFields = 33;

const std::array<std::vector<std::string>*, 8>& InventoryLists() {
    static const std::array<std::vector<std::string>*, 8> lists = {
        &StaticInstance::UserBaits,    &StaticInstance::UserHooks,    &StaticInstance::UserFloats,
        &StaticInstance::UserWobblers, &StaticInstance::UserFLines,   &StaticInstance::UserReels,
        &StaticInstance::UserRods,     &StaticInstance::UserAdditions};
    return lists;
}

const std::array<std::string*, 8>& CurrentIDs() {
    static const std::array<std::string*, 8> ids = {
        &StaticInstance::CurrentUserBaitID,    &StaticInstance::CurrentUserHookID,  &StaticInstance::CurrentUserFloatID,
        &StaticInstance::CurrentUserWobblerID, &StaticInstance::CurrentUserFLineID, &StaticInstance::CurrentUserReelID,
        &StaticInstance::CurrentUserRodID,     &StaticInstance::CurrentUserEhoID};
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

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// An item identifier or a system marker: any text (a marker may come from a developer command
// and hold a "#"); AllValid below refuses the few that would not come back as themselves.
bool ValidPlainEntry(const std::string&) { return true; }

// Every list entry must come back as itself when the list is written and read again: an empty
// entry would make an empty field, a second "None" would be dropped on the way back, and an
// entry ending in "#Sec" would run into the separator written after it.
template <typename Check>
bool AllValid(const std::vector<std::string>& list, Check check) {
    for (const auto& e : list)
        if (e.empty() || e == "None" || EndsWith(e, "#Sec") || !check(e)) return false;
    return true;
}

// Numbers beyond the game's limits are brought back into them as the record is taken over; the
// log names each one.
class Clamper {
public:
    // The clamped value when `v` lies outside lo ... hi.
    std::int64_t Clamp(const std::string& what, std::int64_t v, std::int64_t lo, std::int64_t hi) {
        std::int64_t c = std::clamp(v, lo, hi);
        if (c != v) notes_.push_back(what + " " + std::to_string(v) + " -> " + std::to_string(c));
        return c;
    }
    // An encoded number (already checked to decrypt); replaced by the clamped one when needed,
    // else left exactly as held.
    void ClampCode(const std::string& what, std::string& code, std::int64_t lo, std::int64_t hi) {
        auto v = RecordText::ParseInt(Coder::Decrypt(code));
        if (!v) return;  // the empty text: reads as the value's default
        std::int64_t c = Clamp(what, *v, lo, hi);
        if (c != *v) code = StaticInstance::EncodeInt(c);
    }
    void Report() const {
        if (notes_.empty()) return;
        std::string line = "[JSON] Save record numbers beyond the game's limits were clamped:";
        for (std::size_t i = 0; i < notes_.size(); ++i) line += (i ? ", " : " ") + notes_[i];
        Log::Line(line);
    }

private:
    std::vector<std::string> notes_;
};

TypeConsumableItemEnum KindOfGood(std::size_t list, std::string_view id) {
    switch (list) {
        case 0: return StaticCatalog::GetBaitTypeItem(id);
        case 1: return StaticCatalog::GetHookTypeItem(id);
        case 2: return StaticCatalog::GetFloatTypeItem(id);
        case 3: return StaticCatalog::GetWobblerTypeItem(id);
        case 4: return StaticCatalog::GetFlineTypeItem(id);
        case 5: return StaticCatalog::GetReelTypeItem(id);
        case 6: return StaticCatalog::GetRodTypeItem(id);
        default: return StaticCatalog::GetAdditionTypeItem(id);
    }
}

// The number of each inventory entry within its good's range: condition goods 0 ... 100,
// counted goods 0 ... 999.
void ClampInventory(std::size_t list, std::vector<std::string>& entries, Clamper& clamp) {
    for (auto& entry : entries) {
        auto parts = RecordText::Split(entry, StaticInstance::INVENTORYSEPARATOR);
        const auto kind = KindOfGood(list, parts[0]);
        const bool condition = kind == TypeConsumableItemEnum::Damage || kind == TypeConsumableItemEnum::Permanent;
        const std::int64_t hi = condition ? 100 : DefaultAndSetGame::MaxAmountItemInInventory;
        std::string code = parts[1];
        clamp.ClampCode(parts[0], code, 0, hi);
        if (code != parts[1]) entry = parts[0] + std::string(StaticInstance::INVENTORYSEPARATOR) + code;
    }
}

// One encoded part of a cage or album entry within lo ... hi (the entry's other parts untouched).
void ClampEntryPart(std::vector<std::string>& entries, std::string_view sep, std::size_t part, const std::string& what,
                    std::int64_t lo, std::int64_t hi, Clamper& clamp) {
    for (auto& entry : entries) {
        auto parts = RecordText::Split(entry, sep);
        std::string code = parts[part];
        clamp.ClampCode(parts[0] + " " + what, code, lo, hi);
        if (code == parts[part]) continue;
        parts[part] = code;
        entry.clear();
        for (std::size_t i = 0; i < parts.size(); ++i) entry += (i ? std::string(sep) : std::string()) + parts[i];
    }
}

int HighestLevel(std::size_t levels) { return levels > 0 ? static_cast<int>(levels) - 1 : 0; }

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

// Fields 0 to 6: the encoded numbers, the date and the VIP time.
std::string ParseHead(const std::vector<std::string>& parts, ParsedRecord& r, Clamper& clamp) {
    for (std::size_t i = 0; i < 6; ++i) {
        if (i == 3) {
            if (Coder::Decrypt(parts[i]) == "ERROR") return "field 3 does not decrypt";
        } else if (!ValidEncodedInt(parts[i])) {
            return "field " + std::to_string(i) + " is no encoded number";
        }
        r.codes[i] = parts[i];
    }
    const auto* cat = StaticCatalog::GameCatalog.get();
    clamp.ClampCode("experience", r.codes[0], 0, DefaultAndSetGame::GetMaxPlayerEXP());
    clamp.ClampCode("silver", r.codes[1], 0, DefaultAndSetGame::msc());
    clamp.ClampCode("gold", r.codes[2], 0, DefaultAndSetGame::mgc());
    if (cat) {
        clamp.ClampCode("cage level", r.codes[4], 0, HighestLevel(cat->Cages.size()));
        clamp.ClampCode("backpack level", r.codes[5], 0, HighestLevel(cat->Backpacks.size()));
    }
    auto vipValue = RecordText::ParseInt32(Coder::Decrypt(parts[6]));
    if (!vipValue) return "field 6 is no encoded number";
    r.vip = static_cast<int>(clamp.Clamp("VIP time", *vipValue, 0, 99333));
    return "";
}

// Fields 7 to 26: inventory, catch records and the current tackle.
std::string ParseGoods(const std::vector<std::string>& parts, ParsedRecord& r, Clamper& clamp) {
    const auto sep = StaticInstance::SECONDARYSAVESEPARATOR;
    for (std::size_t i = 0; i < 8; ++i) {
        r.inventory[i] = RecordText::SplitList(parts[7 + i], sep);
        if (!AllValid(r.inventory[i], ValidInventoryEntry))
            return "bad inventory entry in field " + std::to_string(7 + i);
        ClampInventory(i, r.inventory[i], clamp);
    }
    r.cage = RecordText::SplitList(parts[15], sep);
    if (!AllValid(r.cage, ValidCageEntry)) return "bad cage entry";
    const std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();
    ClampEntryPart(r.cage, StaticInstance::CATCHSEPARATOR, 1, "weight", 0, kMaxInt, clamp);
    ClampEntryPart(r.cage, StaticInstance::CATCHSEPARATOR, 2, "price", 0, 9999999, clamp);
    r.backpack = RecordText::SplitList(parts[16], sep);
    if (!AllValid(r.backpack, [](const std::string& n) { return EnumFromName<GarbageEnums>(n).has_value(); }))
        return "bad backpack entry";
    r.album = RecordText::SplitList(parts[17], sep);
    if (!AllValid(r.album, ValidAlbumEntry)) return "bad album entry";
    ClampEntryPart(r.album, StaticInstance::ALBUMSEPARATOR, 1, "record weight", 0, kMaxInt, clamp);
    ClampEntryPart(r.album, StaticInstance::ALBUMSEPARATOR, 5, "count", 1, 9999999, clamp);
    r.favourites = RecordText::SplitList(parts[18], sep);
    if (!AllValid(r.favourites, ValidFish)) return "bad favourite fish";
    for (std::size_t i = 0; i < 8; ++i) {
        // Written back as it stands, so it must not run into the field separator after it.
        if (EndsWith(parts[19 + i], "#Gen")) return "field " + std::to_string(19 + i) + " runs into a separator";
        r.current[i] = parts[19 + i];
    }
    return "";
}

// Fields 27 to 35: counters and task state.
std::string ParseTail(const std::vector<std::string>& parts, ParsedRecord& r, Clamper& clamp) {
    const auto sep = StaticInstance::SECONDARYSAVESEPARATOR;
    static const char* const kCounters[4] = {"trophy fish", "finds", "rare finds", "strikes"};
    static const std::int64_t kCounterMax[4] = {999999, 999999, 999999, 99999999};
    for (std::size_t i = 0; i < 4; ++i) {
        auto v = RecordText::ParseInt32(parts[27 + i]);
        if (!v) return "field " + std::to_string(27 + i) + " is no number";
        r.counters[i] = clamp.Clamp(kCounters[i], *v, 0, kCounterMax[i]);
    }
    r.dayTasks = RecordText::SplitList(parts[31], sep);
    if (!AllValid(r.dayTasks, ValidDayTask)) return "bad daily task";
    auto completed = RecordText::ParseInt32(parts[32]);
    if (!completed) return "field 32 is no number";
    r.completed = clamp.Clamp("daily tasks completed", *completed, 0, 9999999);
    if (parts.size() >= 34) {
        r.hasEpic = true;
        r.epic = RecordText::SplitList(parts[33], sep);
        if (!AllValid(r.epic, ValidEpicProgress)) return "bad epic progress";
    }
    if (parts.size() >= 35) {
        r.hasOpened = true;
        r.opened = RecordText::SplitList(parts[34], sep);
        if (!AllValid(r.opened, ValidPlainEntry)) return "bad epic-task item";
    }
    if (parts.size() >= 36) {
        r.hasMarkers = true;
        r.markers = RecordText::SplitList(parts[35], sep);
        if (!AllValid(r.markers, ValidPlainEntry)) return "bad system marker";
    }
    return "";
}

// Why a record is refused, for the log; empty when it is sound.
std::string Parse(const std::string& savedata, ParsedRecord& r, Clamper& clamp) {
    auto parts = RecordText::Split(savedata, StaticInstance::GENERALSAVESEPARATOR);
    for (const auto& p : parts)
        if (p.empty()) return "empty field";
    if (parts.size() < kMinFields) return "only " + std::to_string(parts.size()) + " fields";
    if (parts.size() > kFields) return std::to_string(parts.size()) + " fields";
    // Only the last field can end in "#Gen" (anywhere else that would be a separator); a shorter
    // record is written back with the fields it lacks after it, which would run into it.
    if (parts.size() < kFields && EndsWith(parts.back(), "#Gen")) return "last field runs into a separator";
    if (auto fault = ParseHead(parts, r, clamp); !fault.empty()) return fault;
    if (auto fault = ParseGoods(parts, r, clamp); !fault.empty()) return fault;
    return ParseTail(parts, r, clamp);
}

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
    Clamper clamp;
    std::string fault = Parse(savedata, r, clamp);
    if (!fault.empty()) {
        Log::Line("Save file damaged");
        Log::Line("[JSON] Save record refused: " + fault);
        return 1;
    }
    clamp.Report();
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
    ValueCatchTFish(static_cast<int>(r.counters[0]));
    ValueCatchFinds(static_cast<int>(r.counters[1]));
    ValueCatchVFinds(static_cast<int>(r.counters[2]));
    ValueLuckyJerksCatch(static_cast<int>(r.counters[3]));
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
    TellSaveProblem();
}

namespace {
// What the start-up did with a save it could not take over, once play has begun.
void TellLoadNote(NoticeCreator& notices) {
    using Note = JsonSaveLoad::LoadNote;
    const Note note = JsonSaveLoad::PendingLoadNote;
    if (note == Note::None) return;
    JsonSaveLoad::PendingLoadNote = Note::None;
    std::string text =
        Txt(note == Note::CopyKeptNewGame ? text::SaveCopyKeptNewGameNotice : text::SaveCopyKeptFromMirrorNotice);
    if (auto at = text.find("{f}"); at != std::string::npos) text.replace(at, 3, JsonSaveLoad::KeptCopy.string());
    notices.CreateNotice("ui/broken", Color::White(), text, false, true);
}

std::string ProblemText(JsonSaveLoad::Problem problem) {
    switch (problem) {
        case JsonSaveLoad::Problem::CannotWrite: return Txt(text::SavingImpossibleNotice);
        case JsonSaveLoad::Problem::InMemoryOnly: return Txt(text::SaveHeldNewGameNotice);
        default: return Txt(text::SaveFileUnreadableNotice);
    }
}
}  // namespace

void StaticInstance::TellSaveProblem() {
    // Nothing is told over the start-up panel: the player learns it when play begins.
    if (!SaveAllowed || !SCRNoticeCreate) return;
    TellLoadNote(*SCRNoticeCreate);
    const auto problem = JsonSaveLoad::CurrentProblem();
    if (problem == JsonSaveLoad::Problem::None) {
        JsonSaveLoad::ToldProblem = problem;
        return;
    }
    if (problem == JsonSaveLoad::ToldProblem) return;
    // {r}: the system's reason, where the text has room for it.
    std::string text = ProblemText(problem);
    if (auto at = text.find("{r}"); at != std::string::npos) text.replace(at, 3, JsonSaveLoad::ProblemReason());
    SCRNoticeCreate->CreateNotice("ui/broken", Color::White(), text, false, true);
    JsonSaveLoad::ToldProblem = problem;
}

void StaticInstance::CheckSavingWorks() {
    JsonSaveLoad::CheckWritable();
    TellSaveProblem();
}

void StaticInstance::LoadingProfile() {
    const bool fileExists = JsonSaveLoad::SaveFileExists();
    if (auto file = JsonSaveLoad::LoadFileRecord(); file && DecodePlayerSave(*file) == 0) return;
    // The file is missing, unreadable, does not decrypt or holds a record we refuse (one a newer
    // version wrote, say): before anything may replace it, it is copied aside. When it can be
    // neither read nor copied, it is never written over.
    using Problem = JsonSaveLoad::Problem;
    bool held = JsonSaveLoad::CurrentProblem() == Problem::FileUnreadable;
    std::optional<std::filesystem::path> kept;
    if (fileExists && !held) {
        std::string why;
        kept = JsonSaveLoad::KeepDamagedFile(&why);
        if (!kept) {
            JsonSaveLoad::HoldSaveFile("could not be copied aside: " + why, false);
            held = true;
        }
    }
    // The mirror key may still hold a good save (for example the newest one, when the file could
    // not be written).
    const bool mirrorThere = Platform::GetPreferences().HasKey(JsonSaveLoad::MirrorKey());
    if (auto mirror = JsonSaveLoad::LoadMirrorRecord(); mirror && DecodePlayerSave(*mirror) == 0) {
        Log::Line("[JSON] Profile taken from the preference store");
        if (kept) JsonSaveLoad::PendingLoadNote = JsonSaveLoad::LoadNote::CopyKeptFromMirror;
        JsonSaveLoad::KeptCopy = kept.value_or(std::filesystem::path());
        return;
    }
    if (held) {
        // Neither record can be taken over nor kept elsewhere: the new game is played in memory.
        JsonSaveLoad::HoldSaveFile(JsonSaveLoad::ProblemReason(), true);
    } else if (kept) {
        JsonSaveLoad::PendingLoadNote = JsonSaveLoad::LoadNote::CopyKeptNewGame;
        JsonSaveLoad::KeptCopy = *kept;
    }
    if (fileExists || mirrorThere) Log::Line("[JSON] The save could not be taken over; a new game begins");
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
