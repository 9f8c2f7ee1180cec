/*
 * Installs one shared catalog and turns identifiers, enum numbers and levels into record fields
 * for the rest of the game. SetGameCatalog stores the pointer and rebuilds the indexes, which hold
 * vector positions, so pointer and indexes must change together. A typical query goes from the
 * index to a record and then to one field, with a literal fallback when no record is found; cages
 * and backpacks skip the index and use the level as the position. Texts and the festive backpack
 * sprite also depend on callbacks that are consulted at each query. Pointers and references handed
 * out lead into the installed catalog and last only as long as it does.
 */
#include "catalog/StaticCatalog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"

namespace quillmere {

namespace {

// Lets the maps be searched with a string_view without building a temporary std::string. This
// needs both is_transparent here and the transparent std::equal_to<> in IdIndex. It works because
// the standard library gives a string and a string_view with the same characters the same hash.
struct TextHash {
    using is_transparent = void;
    // Stored std::string keys convert to string_view on the way in, so keys and search texts pass
    // through the same hash.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using IdIndex = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

// Positions of the first element with each key, built once per installation.
struct Indexes {
    IdIndex locations, baits, hooks, floats, wobblers, flines, reels, rods, additions;
    // The arrays are addressed by the enum's number and hold a position in the catalog vector.
    // Value initialisation leaves zeros, and 0 is a real position, so SetGameCatalog has to fill
    // them with -1 before use.
    std::array<int, FishEnumsCount> fishes{};
    std::array<int, GarbageEnumsCount> garbages{};
};

// The function-local static is created on first use and then lives until the process ends.
// SetGameCatalog overwrites its contents in place, so the reference itself stays valid across
// installations.
Indexes& Index() {
    static Indexes indexes;
    return indexes;
}

// Maps each record's ID to its position in the vector. The positions hold only for that vector
// with its order unchanged.
template <typename R>
IdIndex BuildIdIndex(const std::vector<R>& records) {
    IdIndex index;
    index.reserve(records.size());
    // try_emplace leaves an existing key alone, which is what makes the first duplicate win. IDs
    // A, B, A give A at 0 and B at 1; assigning through operator[] would move A to 2.
    for (std::size_t i = 0; i < records.size(); ++i) index.try_emplace(records[i].ID, i);
    return index;
}

// The index must have been built from the same vector that is passed as records, because the
// stored position is used without a bounds check. The result points into that vector and is not
// owned by the caller.
template <typename R>
const R* ById(const IdIndex& index, const std::vector<R>& records, std::string_view id) {
    if (!StaticCatalog::GameCatalog) return nullptr;
    auto it = index.find(id);
    return it == index.end() ? nullptr : &records[it->second];
}

// Shared fallback for names and detail texts; sprite and sound queries fall back to an empty
// string instead.
const std::string kError = "Error";

// The entry at the current language, clamped into the array.
std::string Localised(const LocalisedTexts& texts) {
    // This test must come before the clamp: with no texts the upper bound would be -1, below the
    // lower bound 0, and std::clamp requires ordered bounds.
    if (texts.empty()) return kError;
    int language = StaticCatalog::CurrentLanguage ? StaticCatalog::CurrentLanguage() : 0;
    // With three texts, language 5 becomes 2 and language -1 becomes 0, so an unexpected setting
    // still shows some text. A language that has no entry gets the last one.
    language = std::clamp(language, 0, static_cast<int>(texts.size()) - 1);
    return texts[static_cast<std::size_t>(language)];
}

// The index is passed on as it is, with no range check here, so handling an unknown number is up
// to the connected function. The link is tested first because calling an empty std::function
// throws.
std::string Help(int index) { return StaticCatalog::HelpText ? StaticCatalog::HelpText(index) : kError; }

// Gives queries that return a reference something permanent to refer to when there is no record.
// There is one shared empty vector per element type.
template <typename T>
const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
}

// Levels are positions counted from 0: with five records, levels 0 to 4 give a record while -1 and
// 5 give null. The sign is checked before the cast to size_t, which would turn a negative level
// into a huge position.
template <typename R>
const R* AtLevel(const std::vector<R>& records, int level) {
    if (!StaticCatalog::GameCatalog || level < 0 || level >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<std::size_t>(level)];
}

// Callers write Cat().Baits as an argument, which is evaluated before ById or AtLevel can test for
// a missing catalog. The static empty catalog keeps that expression valid when nothing is
// installed.
const Catalog& Cat() {
    static const Catalog empty;
    return StaticCatalog::GameCatalog ? *StaticCatalog::GameCatalog : empty;
}

// The linear interpolation of a species' value between its minimum and maximum weight, in
// 32-bit float with truncation toward zero, as the market and the catch window expect.
int InterpolateByWeight(const FishData& fish, int weight, std::int32_t atMin, std::int32_t atMax) {
    // Stays 0 when both weights are equal, so the value at the minimum weight is returned and no
    // division by zero takes place.
    float t = 0.0f;
    if (fish.MaxWeight != fish.MinWeight) {
        // The subtraction is done in 64 bits because the difference of two 32-bit values may not
        // fit in 32 bits; only the result is turned into float.
        const float num = static_cast<float>(static_cast<std::int64_t>(weight) - fish.MinWeight);
        const float den = static_cast<float>(static_cast<std::int64_t>(fish.MaxWeight) - fish.MinWeight);
        // Weights outside the species' range take the value of the nearer end instead of
        // extrapolating beyond it.
        t = std::clamp(num / den, 0.0f, 1.0f);
    }
    const float delta = static_cast<float>(static_cast<std::int64_t>(atMax) - atMin);
    // For weights 100 to 300 and values 10 to 23, a weight of 200 gives t = 0.5 and 10 + 13 * 0.5
    // = 16.5, returned as 16. A weight of 400 gives 23. Rounding or using double could change
    // results by one.
    return static_cast<int>(static_cast<float>(atMin) + delta * t);
}

}  // namespace

// Shared ownership keeps the records alive while this pointer, or a copy held elsewhere, exists.
// Replacing it through SetGameCatalog also refreshes the indexes; assigning it directly does not.
std::shared_ptr<const Catalog> StaticCatalog::GameCatalog;
// The three links start empty and each use tests them first, so they can be connected in any
// order, before or after the catalog.
std::function<int()> StaticCatalog::CurrentLanguage;
std::function<std::string(int)> StaticCatalog::HelpText;
std::function<bool()> StaticCatalog::SeasonalEventActive;
// ResetForTests repeats these three starting values, so a changed default has to be changed there
// too.
float StaticCatalog::FishCostMultiply = 1.2f;
int StaticCatalog::MinCastDistance = 300;
int StaticCatalog::MaxCastDistance = 1500;

// Taking the pointer by value lets the caller either share the catalog or hand it over. The
// previous catalog is released here, and if this was its last owner, pointers and references
// obtained from earlier queries end with it.
void StaticCatalog::SetGameCatalog(std::shared_ptr<const Catalog> gamecatalog) {
    // 1. The reference.
    GameCatalog = std::move(gamecatalog);
    Indexes& idx = Index();
    // Clearing comes before the null check, so installing null also drops the old positions
    // instead of leaving them to describe a catalog that is gone.
    idx = Indexes{};
    // -1 marks a number without a record, which FindFish and FindGarbage turn into null.
    idx.fishes.fill(-1);
    idx.garbages.fill(-1);
    if (!GameCatalog) return;
    const Catalog& c = *GameCatalog;
    // 2. The protected numbers stay plain in memory; only the indexes are built, in the same
    //    kind order.
    idx.locations = BuildIdIndex(c.Locations);
    // Stores the vector position under the species number. If the record at position 4 has number
    // 7, fishes[7] becomes 4.
    for (std::size_t i = 0; i < c.Fishes.size(); ++i) {
        const int n = static_cast<int>(c.Fishes[i].FishEnum);
        // The range test comes first because n is then used as an array subscript. The last test
        // keeps the first record when two share a number, matching what try_emplace does for
        // identifiers.
        if (n >= 0 && n < FishEnumsCount && idx.fishes[n] < 0) idx.fishes[n] = static_cast<int>(i);
    }
    // Same scheme as for species, with the finds' own count as the limit.
    for (std::size_t i = 0; i < c.Garbages.size(); ++i) {
        const int n = static_cast<int>(c.Garbages[i].GarbageEnum);
        if (n >= 0 && n < GarbageEnumsCount && idx.garbages[n] < 0) idx.garbages[n] = static_cast<int>(i);
    }
    idx.baits = BuildIdIndex(c.Baits);
    idx.hooks = BuildIdIndex(c.Hooks);
    idx.floats = BuildIdIndex(c.Floats);
    idx.wobblers = BuildIdIndex(c.Wobblers);
    idx.flines = BuildIdIndex(c.FLines);
    idx.reels = BuildIdIndex(c.Reels);
    idx.rods = BuildIdIndex(c.Rods);
    idx.additions = BuildIdIndex(c.Additions);
    // 3. and 5. The task model reads the epic tasks and collections from GameCatalog itself.
}

bool StaticCatalog::Installed() { return GameCatalog != nullptr; }

// Walks the list from the front instead of using the indexes, so its cost grows with the list. The
// first match is also what the indexes hold, so it agrees with the per-kind queries.
const Merch* StaticCatalog::FindGood(UserInventoryEnums kind, std::string_view id) {
    const Catalog* c = GameCatalog.get();
    if (!c) return nullptr;
    // The explicit return type turns pointers to eight different record types into the common base
    // pointer. Without it the cases would each produce a different type.
    auto first = [id](const auto& list) -> const Merch* {
        for (const auto& r : list)
            if (r.ID == id) return &r;
        return nullptr;
    };
    switch (kind) {
        case UserInventoryEnums::Baits: return first(c->Baits);
        case UserInventoryEnums::Hooks: return first(c->Hooks);
        case UserInventoryEnums::Floats: return first(c->Floats);
        case UserInventoryEnums::Wobblers: return first(c->Wobblers);
        case UserInventoryEnums::FLines: return first(c->FLines);
        case UserInventoryEnums::Reels: return first(c->Reels);
        case UserInventoryEnums::Rods: return first(c->Rods);
        case UserInventoryEnums::Additions: return first(c->Additions);
        // A kind without a goods list here has no Merch record, so it gets the same null as an
        // unknown identifier.
        default: return nullptr;
    }
}

// Goes through SetGameCatalog so that the indexes are emptied along with the pointer.
void StaticCatalog::ResetForTests() {
    SetGameCatalog(nullptr);
    CurrentLanguage = nullptr;
    HelpText = nullptr;
    SeasonalEventActive = nullptr;
    FishCostMultiply = 1.2f;
    MinCastDistance = 300;
    MaxCastDistance = 1500;
}

// Checks the number before using it as a subscript, since an enum value can be cast from any
// integer. Null therefore covers no catalog, a number out of range and a species the catalog
// lacks.
const FishData* StaticCatalog::FindFish(FishEnums id) {
    const int n = static_cast<int>(id);
    if (!GameCatalog || n < 0 || n >= FishEnumsCount) return nullptr;
    const int at = Index().fishes[n];
    return at < 0 ? nullptr : &GameCatalog->Fishes[static_cast<std::size_t>(at)];
}

const GarbageData* StaticCatalog::FindGarbage(GarbageEnums id) {
    const int n = static_cast<int>(id);
    if (!GameCatalog || n < 0 || n >= GarbageEnumsCount) return nullptr;
    const int at = Index().garbages[n];
    return at < 0 ? nullptr : &GameCatalog->Garbages[static_cast<std::size_t>(at)];
}

// Cat() supplies an empty list before installation, and ById then returns null.
const LocationData* StaticCatalog::FindLocation(std::string_view id) {
    return ById(Index().locations, Cat().Locations, id);
}

// ---- Locations
#define LOC(fallback, expr)                   \
    const LocationData* r = FindLocation(id); \
    return r ? (expr) : (fallback)

// LOC expands to a lookup that declares r and a return, so it must be the last thing in a function
// whose parameter is called id. Only the chosen side is evaluated, so r is not dereferenced when
// null. A location with an empty text list also answers "Error".
std::string StaticCatalog::GetLocationName(std::string_view id) { LOC(kError, Localised(r->LocationName)); }
std::string StaticCatalog::GetLocationSprite(std::string_view id) { LOC(std::string(), r->LocationSprite); }
std::string StaticCatalog::GetLocationVXOBJ(std::string_view id) { LOC(std::string(), r->OBJLocationVX); }
// Both sides of the conditional are existing vectors, so the reference is bound without a copy.
// Passing a temporary as the fallback would leave the caller with a dangling reference.
const std::vector<FallingEffectsEnum>& StaticCatalog::GetFallingEffect(std::string_view id) {
    LOC(Empty<FallingEffectsEnum>(), r->FallingEffect);
}
std::string StaticCatalog::GetNihgtSprite(std::string_view id) { LOC(std::string(), r->NightEffectSprite); }
// DayNight true selects the day sound, false the night sound.
std::string StaticCatalog::GetLocationSound(std::string_view id, bool DayNight) {
    LOC(std::string(), DayNight ? r->DaySound : r->NightSound);
}
const std::vector<std::string>& StaticCatalog::GetFXSoundsLocation(std::string_view id) {
    LOC(Empty<std::string>(), r->FXSounds);
}
int StaticCatalog::GetCostTravel(std::string_view id) { LOC(0, r->Cost); }
CurrencyType StaticCatalog::GetLocationCurrencyType(std::string_view id) {
    LOC(CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
int StaticCatalog::GetLevelForLocation(std::string_view id) { LOC(0, r->RequiredLevel); }
int StaticCatalog::GetFishSaturation(std::string_view id) { LOC(0, r->FishSaturationValue); }
const std::vector<FishEnums>& StaticCatalog::GetFishInLocation(std::string_view id) {
    LOC(Empty<FishEnums>(), r->FishInLocation);
}
int StaticCatalog::GetGarbageSaturation(std::string_view id) { LOC(0, r->GarbageSaturationValue); }
const std::vector<GarbageEnums>& StaticCatalog::GetGarbageInLocation(std::string_view id) {
    LOC(Empty<GarbageEnums>(), r->GarbageInLocation);
}
const std::vector<WeatherEnum>& StaticCatalog::GetPossibleLocationWeather(std::string_view id) {
    // Static because a reference to it is returned. Unlike the other list queries, the fallback
    // holds one element, so a missing location still offers a weather to choose.
    static const std::vector<WeatherEnum> cloudy{WeatherEnum::Cloudy};
    LOC(cloudy, r->LocationWeather);
}
float StaticCatalog::GetMinLocationTemperature(std::string_view id) { LOC(0.0f, r->MinTemperature); }
// Together with the minimum's fallback of 0, a missing location has the range 0 to 10.
float StaticCatalog::GetMaxLocationTemperature(std::string_view id) { LOC(10.0f, r->MaxTemperature); }
float StaticCatalog::GetLocationCloud(std::string_view id) { LOC(0.0f, r->CloudValue); }
#undef LOC

// ---- Species
#define FISH(fallback, expr)          \
    const FishData* r = FindFish(id); \
    return r ? (expr) : (fallback)

std::string StaticCatalog::GetFishName(FishEnums id) { FISH(kError, Localised(r->FishName)); }
std::string StaticCatalog::GetFishWikiInfo(FishEnums id) { FISH(kError, Localised(r->FishWikiInfo)); }
std::string StaticCatalog::GetFishSprite(FishEnums id) { FISH(std::string(), r->FishSprite); }
// The fallback limits of 10 and 1000000 form a very wide range.
int StaticCatalog::GetMinWeightFish(FishEnums id) { FISH(10, r->MinWeight); }
int StaticCatalog::GetMaxWeightFish(FishEnums id) { FISH(1000000, r->MaxWeight); }
bool StaticCatalog::GetPredatoryFish(FishEnums id) { FISH(false, r->PredatoryFish); }
bool StaticCatalog::GetFishTrophy(FishEnums id) { FISH(false, r->Trophy); }
bool StaticCatalog::GetFishMonster(FishEnums id) { FISH(false, r->MonsterFish); }
int StaticCatalog::GetMinDistanceFish(FishEnums id) {
    // With the default limits, a stored 100 becomes 300 and a stored 2000 becomes 1500. std::clamp
    // needs MinCastDistance to be no greater than MaxCastDistance, so keep them ordered when
    // changing either. The fallback is a literal and does not follow those fields.
    FISH(300, std::clamp(r->MinDistanse, MinCastDistance, MaxCastDistance));
}
int StaticCatalog::GetMaxDistanceFish(FishEnums id) {
    FISH(1500, std::clamp(r->MaxDistance, MinCastDistance, MaxCastDistance));
}
float StaticCatalog::GetUpperDepthFish(FishEnums id) { FISH(1.0f, r->UpperDepth); }
float StaticCatalog::GetBottomDepthFish(FishEnums id) { FISH(0.0f, r->BottomDepth); }
int StaticCatalog::GetDefValueGoldDTask(FishEnums idfish) {
    const FishData* r = FindFish(idfish);
    return r ? r->ValueGoldForDTask : 999;
}
int StaticCatalog::GetDefValueFishDTask(FishEnums idfish) {
    const FishData* r = FindFish(idfish);
    return r ? r->ValueFishForDTask : 999;
}
float StaticCatalog::GetPowerFish(FishEnums idfish) {
    const FishData* r = FindFish(idfish);
    // A stored power of 1 or less counts as not set and gets the same 25 as an unknown species;
    // 1.5 is returned unchanged.
    if (!r || r->PowerFish <= 1.0f) return 25.0f;
    return r->PowerFish;
}
#undef FISH

int StaticCatalog::GetCostFish(FishEnums id, int Weight) {
    // Without a catalog the answer is 1 whatever the multiplier. With a catalog, an unknown
    // species starts from 1 and is still multiplied.
    if (!GameCatalog) return 1;
    const FishData* r = FindFish(id);
    const int base = r ? InterpolateByWeight(*r, Weight, r->CostForMinWeight, r->CostForMaxWeight) : 1;
    // Truncation happens twice, once in the interpolation and once here. An interpolated 16.5
    // becomes 16, and 16 * 1.2 = 19.2 becomes 19, whereas multiplying first would give 19.8.
    return static_cast<int>(static_cast<float>(base) * FishCostMultiply);
}

// Uses the same weight curve as the cost, but without a multiplier.
int StaticCatalog::GetEXPFish(FishEnums id, int Weight) {
    const FishData* r = FindFish(id);
    return r ? InterpolateByWeight(*r, Weight, r->EXPForMinWeight, r->EXPForMaxWeight) : 1;
}

FishEnums StaticCatalog::ParseStringInFishEnum(std::string_view stringid) {
    // Same text as the fallback name in this code; testing it first keeps it out of the log.
    if (stringid == "Error") return FishEnums::Ukleyka;
    if (auto v = EnumFromName<FishEnums>(stringid)) return *v;
    Log::Line("[CATALOG] Unknown species name \"" + std::string(stringid) + "\", read as Ukleyka");
    return FishEnums::Ukleyka;
}

// ---- Finds
#define FIND(fallback, expr)                \
    const GarbageData* r = FindGarbage(id); \
    return r ? (expr) : (fallback)

std::string StaticCatalog::GetGarbageName(GarbageEnums id) { FIND(kError, Localised(r->GarbageName)); }
std::string StaticCatalog::GetGarbageSprite(GarbageEnums id) { FIND(std::string(), r->GarbaheSprite); }
// A missing find costs 0, unlike a missing fish, whose cost starts from 1.
int StaticCatalog::GetCostFind(GarbageEnums id) { FIND(0, r->CostFind); }
int StaticCatalog::GetWeightFind(GarbageEnums id) { FIND(10, r->WeightFind); }
bool StaticCatalog::GetFindRar(GarbageEnums id) { FIND(false, r->RarFind); }
#undef FIND

// There is no special case for "Error" here, so it is looked up as a name like any other text.
GarbageEnums StaticCatalog::ParseStringInGarbageEnum(std::string_view stringid) {
    if (auto v = EnumFromName<GarbageEnums>(stringid)) return *v;
    Log::Line("[CATALOG] Unknown find name \"" + std::string(stringid) + "\", read as Shoe");
    return GarbageEnums::Shoe;
}

// ---- Goods: one lookup per kind, the same fallbacks for every kind.
#define GOOD(kind, member, fallback, expr)                \
    const auto* r = ById(Index().kind, Cat().member, id); \
    return r ? (expr) : (fallback)

// Baits
std::string StaticCatalog::GetBaitName(std::string_view id) { GOOD(baits, Baits, kError, Localised(r->ItemName)); }
// GOOD takes the index field and the catalog list as two separate arguments. They must name the
// same kind, otherwise positions from one list would be applied to another.
std::string StaticCatalog::GetBaitSprite(std::string_view id) { GOOD(baits, Baits, std::string(), r->ItemImageUI); }
int StaticCatalog::GetCostBait(std::string_view id) { GOOD(baits, Baits, 0, r->Cost); }
CurrencyType StaticCatalog::GetBaitCurrencyType(std::string_view id) {
    GOOD(baits, Baits, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
// An unknown good is neither shown in the shop nor sellable, in all kinds that have these queries.
bool StaticCatalog::GetShowBaitInStore(std::string_view id) { GOOD(baits, Baits, false, r->ShowInShop); }
bool StaticCatalog::GetBaitCanSell(std::string_view id) { GOOD(baits, Baits, false, r->CanSell); }
BaitWeightEnums StaticCatalog::GetWeightBait(std::string_view id) {
    GOOD(baits, Baits, BaitWeightEnums::VerySmall, r->BaitWeight);
}
TypeConsumableItemEnum StaticCatalog::GetBaitTypeItem(std::string_view id) {
    GOOD(baits, Baits, TypeConsumableItemEnum::Amount, r->ConsumableType);
}
// Returns a reference into the catalog record, or to the shared empty list, so callers that keep
// the result beyond a new installation need a copy.
const std::vector<FishEnums>& StaticCatalog::GetBaitPossibleFish(std::string_view id) {
    GOOD(baits, Baits, Empty<FishEnums>(), r->PossibleFish);
}

// Hooks
std::string StaticCatalog::GetHookName(std::string_view id) { GOOD(hooks, Hooks, kError, Localised(r->ItemName)); }
std::string StaticCatalog::GetHookSprite(std::string_view id) { GOOD(hooks, Hooks, std::string(), r->ItemImageUI); }
int StaticCatalog::GetCostHook(std::string_view id) { GOOD(hooks, Hooks, 0, r->Cost); }
CurrencyType StaticCatalog::GetHookCurrencyType(std::string_view id) {
    GOOD(hooks, Hooks, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
bool StaticCatalog::GetShowHookInStore(std::string_view id) { GOOD(hooks, Hooks, false, r->ShowInShop); }
bool StaticCatalog::GetHookCanSell(std::string_view id) { GOOD(hooks, Hooks, false, r->CanSell); }
// With the maximum's fallback of 1000000, an unknown hook accepts weights from 30 up. Wobblers use
// the same pair.
int StaticCatalog::GetHookMinWeight(std::string_view id) { GOOD(hooks, Hooks, 30, r->MinWeightFish); }
int StaticCatalog::GetHookMaxWeight(std::string_view id) { GOOD(hooks, Hooks, 1000000, r->MaxWeightFish); }
TypeConsumableItemEnum StaticCatalog::GetHookTypeItem(std::string_view id) {
    GOOD(hooks, Hooks, TypeConsumableItemEnum::Amount, r->ConsumableType);
}

// Floats
std::string StaticCatalog::GetFloatName(std::string_view id) { GOOD(floats, Floats, kError, Localised(r->ItemName)); }
std::string StaticCatalog::GetFloatSprite(std::string_view id) { GOOD(floats, Floats, std::string(), r->ItemImageUI); }
std::string StaticCatalog::GetFloatGameSprite(std::string_view id) {
    GOOD(floats, Floats, std::string(), r->ItemGameSprite);
}
std::string StaticCatalog::GetFloatGlowSprite(std::string_view id) {
    GOOD(floats, Floats, std::string(), r->GlowSprite);
}
int StaticCatalog::GetCostFloat(std::string_view id) { GOOD(floats, Floats, 0, r->Cost); }
CurrencyType StaticCatalog::GetFloatCurrencyType(std::string_view id) {
    GOOD(floats, Floats, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
bool StaticCatalog::GetShowFloatInStore(std::string_view id) { GOOD(floats, Floats, false, r->ShowInShop); }
bool StaticCatalog::GetFloatCanSell(std::string_view id) { GOOD(floats, Floats, false, r->CanSell); }
BaitWeightEnums StaticCatalog::GetRequiredWeightBaitForFloat(std::string_view id) {
    GOOD(floats, Floats, BaitWeightEnums::VerySmall, r->RequiredBaitWeight);
}
TypeConsumableItemEnum StaticCatalog::GetFloatTypeItem(std::string_view id) {
    GOOD(floats, Floats, TypeConsumableItemEnum::Amount, r->ConsumableType);
}

// Wobblers
std::string StaticCatalog::GetWobblerName(std::string_view id) {
    GOOD(wobblers, Wobblers, kError, Localised(r->ItemName));
}
std::string StaticCatalog::GetWobblerDetails(std::string_view id) {
    // The record stores only a help-text number, and the wording comes from the HelpText link.
    // "Error" can therefore mean an unknown wobbler or a link that is not connected yet.
    GOOD(wobblers, Wobblers, kError, Help(r->IndexDetails));
}
std::string StaticCatalog::GetWobblerSprite(std::string_view id) {
    GOOD(wobblers, Wobblers, std::string(), r->ItemImageUI);
}
std::string StaticCatalog::GetWobblerGameSprite(std::string_view id) {
    GOOD(wobblers, Wobblers, std::string(), r->ImageForGame);
}
int StaticCatalog::GetCostWobbler(std::string_view id) { GOOD(wobblers, Wobblers, 0, r->Cost); }
CurrencyType StaticCatalog::GetWobblerCurrencyType(std::string_view id) {
    GOOD(wobblers, Wobblers, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
bool StaticCatalog::GetShowWobblerInStore(std::string_view id) { GOOD(wobblers, Wobblers, false, r->ShowInShop); }
bool StaticCatalog::GetWobblerCanSell(std::string_view id) { GOOD(wobblers, Wobblers, false, r->CanSell); }
int StaticCatalog::GetLevelForWobbler(std::string_view id) { GOOD(wobblers, Wobblers, 0, r->RequiredLevel); }
int StaticCatalog::GetWobblerMinWeight(std::string_view id) { GOOD(wobblers, Wobblers, 30, r->MinWeightFish); }
int StaticCatalog::GetWobblerMaxWeight(std::string_view id) { GOOD(wobblers, Wobblers, 1000000, r->MaxWeightFish); }
TypeConsumableItemEnum StaticCatalog::GetWobblerTypeItem(std::string_view id) {
    GOOD(wobblers, Wobblers, TypeConsumableItemEnum::Amount, r->ConsumableType);
}

// Fishing lines
std::string StaticCatalog::GetFLineName(std::string_view id) { GOOD(flines, FLines, kError, Localised(r->ItemName)); }
std::string StaticCatalog::GetFLineSprite(std::string_view id) { GOOD(flines, FLines, std::string(), r->ItemImageUI); }
CatalogColor StaticCatalog::GetFLineColor(std::string_view id) {
    // The extra parentheses are required: the preprocessor does not treat braces as grouping, so
    // the commas inside them would otherwise split the colour into several macro arguments.
    GOOD(flines, FLines, (CatalogColor{255, 255, 255, 130}), r->FLineColor);
}
int StaticCatalog::GetCostFline(std::string_view id) { GOOD(flines, FLines, 0, r->Cost); }
CurrencyType StaticCatalog::GetFLineCurrencyType(std::string_view id) {
    GOOD(flines, FLines, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
int StaticCatalog::GetLevelForFLine(std::string_view id) { GOOD(flines, FLines, 0, r->RequiredLevel); }
bool StaticCatalog::GetShowFLineInStore(std::string_view id) { GOOD(flines, FLines, false, r->ShowInShop); }
bool StaticCatalog::GetFlineCanSell(std::string_view id) { GOOD(flines, FLines, false, r->CanSell); }
// Lines, reels and rods have only an upper weight limit here, and a missing record answers 1000000
// for each.
int StaticCatalog::GetFLineMaxWeight(std::string_view id) { GOOD(flines, FLines, 1000000, r->MaxWeightFish); }
TypeConsumableItemEnum StaticCatalog::GetFlineTypeItem(std::string_view id) {
    GOOD(flines, FLines, TypeConsumableItemEnum::Amount, r->ConsumableType);
}

// Reels
std::string StaticCatalog::GetReelName(std::string_view id) { GOOD(reels, Reels, kError, Localised(r->ItemName)); }
std::string StaticCatalog::GetReelSprite(std::string_view id) { GOOD(reels, Reels, std::string(), r->ItemImageUI); }
int StaticCatalog::GetCostReel(std::string_view id) { GOOD(reels, Reels, 0, r->Cost); }
CurrencyType StaticCatalog::GetReelCurrencyType(std::string_view id) {
    GOOD(reels, Reels, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
int StaticCatalog::GetLevelForReel(std::string_view id) { GOOD(reels, Reels, 0, r->RequiredLevel); }
bool StaticCatalog::GetShowReelInStore(std::string_view id) { GOOD(reels, Reels, false, r->ShowInShop); }
bool StaticCatalog::GetReelCanSell(std::string_view id) { GOOD(reels, Reels, false, r->CanSell); }
int StaticCatalog::GetReelMaxWeight(std::string_view id) { GOOD(reels, Reels, 1000000, r->MaxWeightFish); }
TypeConsumableItemEnum StaticCatalog::GetReelTypeItem(std::string_view id) {
    // Reels and rods fall back to Damage, while the other goods kinds fall back to Amount.
    GOOD(reels, Reels, TypeConsumableItemEnum::Damage, r->ConsumableType);
}

// Rods
std::string StaticCatalog::GetRodName(std::string_view id) { GOOD(rods, Rods, kError, Localised(r->ItemName)); }
std::string StaticCatalog::GetRodUISprite(std::string_view id) { GOOD(rods, Rods, std::string(), r->ItemImageUI); }
std::string StaticCatalog::GetRodGameSprite(std::string_view id) { GOOD(rods, Rods, std::string(), r->ImageForGame); }
int StaticCatalog::GetLevelForRod(std::string_view id) { GOOD(rods, Rods, 0, r->RequiredLevel); }
bool StaticCatalog::GetShowRodInStore(std::string_view id) { GOOD(rods, Rods, false, r->ShowInShop); }
bool StaticCatalog::GetRodCanSell(std::string_view id) { GOOD(rods, Rods, false, r->CanSell); }
TypeConsumableItemEnum StaticCatalog::GetRodTypeItem(std::string_view id) {
    GOOD(rods, Rods, TypeConsumableItemEnum::Damage, r->ConsumableType);
}
CurrencyType StaticCatalog::GetRodCurrencyType(std::string_view id) {
    GOOD(rods, Rods, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
int StaticCatalog::GetCostRod(std::string_view id) { GOOD(rods, Rods, 0, r->Cost); }
int StaticCatalog::GetRodMaxWeight(std::string_view id) { GOOD(rods, Rods, 1000000, r->MaxWeightFish); }

// Additions
std::string StaticCatalog::GetAdditionName(std::string_view id) {
    GOOD(additions, Additions, kError, Localised(r->ItemName));
}
std::string StaticCatalog::GetAdditionDetails(std::string_view id) {
    // Resolved through the HelpText link, as for wobblers, so the text is fetched anew at each
    // call.
    GOOD(additions, Additions, kError, Help(r->IndexDetails));
}
std::string StaticCatalog::GetAdditionUISprite(std::string_view id) {
    GOOD(additions, Additions, std::string(), r->ItemImageUI);
}
std::string StaticCatalog::GetAdditionGameSprite(std::string_view id) {
    GOOD(additions, Additions, std::string(), r->ItemGameImage);
}
std::string StaticCatalog::GetAdditionInfoSprite(std::string_view id) {
    GOOD(additions, Additions, std::string(), r->InfoImage);
}
// The comparison is exact, including case. An unknown identifier also ends as None, so the result
// alone does not tell it apart from no choice.
AdditionTypeEnum StaticCatalog::GetAdditionType(std::string_view id) {
    // "None" means no addition is chosen, whatever the catalog holds.
    if (id == "None") return AdditionTypeEnum::None;
    GOOD(additions, Additions, AdditionTypeEnum::None, r->AdditionType);
}
int StaticCatalog::GetCostAddition(std::string_view id) { GOOD(additions, Additions, 0, r->Cost); }
CurrencyType StaticCatalog::GetAdditionCurrencyType(std::string_view id) {
    GOOD(additions, Additions, CurrencyType::SilverCoins, r->CurrencyTypePrice);
}
TypeConsumableItemEnum StaticCatalog::GetAdditionTypeItem(std::string_view id) {
    GOOD(additions, Additions, TypeConsumableItemEnum::Amount, r->ConsumableType);
}
bool StaticCatalog::GetAdditionCanSell(std::string_view id) { GOOD(additions, Additions, false, r->CanSell); }
bool StaticCatalog::GetAdditionUseTime(std::string_view id) { GOOD(additions, Additions, false, r->UseTime); }
#undef GOOD

// ---- Levels
int StaticCatalog::GetCageMaxWeight(int level) {
    const CageData* r = AtLevel(Cat().Cages, level);
    return r ? r->MaxWeight : 10000000;
}
CurrencyType StaticCatalog::GetCageCurrencyType(int level) {
    const CageData* r = AtLevel(Cat().Cages, level);
    return r ? r->CurrencyTypePrice : CurrencyType::SilverCoins;
}
int StaticCatalog::GetCageCost(int level) {
    const CageData* r = AtLevel(Cat().Cages, level);
    // A missing level costs 100000 instead of the 0 used for goods, so an upgrade beyond the last
    // level does not look free.
    return r ? r->Cost : 100000;
}
int StaticCatalog::GetBackpackMaxWeight(int level) {
    const BackpackData* r = AtLevel(Cat().Backpacks, level);
    // Weight limit and cost share the fallback number 100000 for backpacks, but they are separate
    // literals and can be changed independently.
    return r ? r->MaxWeight : 100000;
}
CurrencyType StaticCatalog::GetBackpackCurrencyType(int level) {
    const BackpackData* r = AtLevel(Cat().Backpacks, level);
    return r ? r->CurrencyTypePrice : CurrencyType::SilverCoins;
}
int StaticCatalog::GetBackpackCost(int level) {
    const BackpackData* r = AtLevel(Cat().Backpacks, level);
    return r ? r->Cost : 100000;
}
std::string StaticCatalog::GetBackPackSprite(int level) {
    const BackpackData* r = AtLevel(Cat().Backpacks, level);
    // Returns before the event link is called, so a bad level yields an empty sprite name and does
    // not touch the event state.
    if (!r) return {};
    // The short circuit avoids calling an unconnected link, which counts as no event. The answer
    // is not cached, so the sprite changes as soon as the link's answer does.
    const bool festive = SeasonalEventActive && SeasonalEventActive();
    return festive ? r->NGSpriteBackPack : r->SpriteBackPack;
}

}  // namespace quillmere
