/*
 * Checks a loaded game catalogue, the asset files it names and the language tables, and returns
 * each broken rule as one line of text. CheckContent drives the whole run: it loads the catalogue,
 * stops if that fails, and otherwise joins the results of CheckCatalog, CheckAssets and
 * CheckLanguageTables. The catalogue checks are free functions that read the catalogue and append
 * to a shared Problems list. They do not stop at the first finding, so one run shows as many
 * problems as possible. Some skip a case that another check already reports, so they are meant to
 * run together.
 */
#include "CatalogCheck.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "LanguageCheck.h"
#include "catalog/CatalogLoader.h"
#include "catalog/CatchFilter.h"

namespace quillmere::content {

namespace {

namespace fs = std::filesystem;

// LocalisedTexts must hold exactly this many entries, in this order. The message in CheckTexts
// spells out the language names, so it has to follow a change here.
constexpr int kLanguages = 2;  // 0 Russian, 1 English
// Both limits are themselves allowed distances. The messages in CheckRanges carry 300..1500 as
// plain text, so new values must be written there too.
constexpr int kMinCast = 300;
constexpr int kMaxCast = 1500;

// Collects findings in the order they are added, each as "[tag] text". The tag groups lines by
// kind of rule, not by function: "ranges", for instance, is used by several checks.
class Problems {
public:
    void Add(const std::string& tag, const std::string& text) { lines.push_back("[" + tag + "] " + text); }
    std::vector<std::string> lines;
};

std::string N(int v) { return std::to_string(v); }

// Gives an enumeration value's name, or its number when EnumName has none: a value 77 without a
// name becomes "#77". Values outside the enumeration therefore still give a readable message and a
// distinct key for CheckUnique.
template <typename E>
std::string Name(E e) {
    const auto n = EnumName(e);
    return n.empty() ? "#" + N(static_cast<int>(e)) : std::string(n);
}

// "kind[i] key" for the messages.
std::string At(const std::string& kind, std::size_t i, const std::string& key) {
    return kind + "[" + std::to_string(i) + "]" + (key.empty() ? "" : " " + key);
}

// ---- unique keys, and records for every enumeration member
template <typename R, typename KeyOf>
void CheckUnique(Problems& p, const std::string& kind, const std::vector<R>& records, KeyOf keyOf,
                 const std::string& field) {
    std::map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string key = keyOf(records[i]);
        // emplace leaves an existing entry alone, so the map keeps the first position. For keys a,
        // b, a, a the records 2 and 3 are both reported as clashing with record 0.
        auto [it, inserted] = first.emplace(key, i);
        if (!inserted)
            p.Add("unique", At(kind, i, key) + ": " + field + " \"" + key + "\" already used by " + kind + "[" +
                                N(static_cast<int>(it->second)) + "]; lookups see only the first");
    }
}

// Works for any record type with ID and Cost, which includes locations as well as goods. Two
// records with empty IDs give a line each for the empty ID and one more for the clash, since an
// empty key counts like any other.
template <typename R>
void CheckIds(Problems& p, const std::string& kind, const std::vector<R>& records) {
    CheckUnique(
        p, kind, records, [](const R& r) { return r.ID; }, "ID");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& id = records[i].ID;
        if (id.empty()) p.Add("identifiers", At(kind, i, "") + ": ID is empty");
        if (id == "None") p.Add("identifiers", At(kind, i, id) + ": \"None\" means no item and is never an ID");
        if (records[i].Cost < 0) p.Add("ranges", At(kind, i, id) + ": Cost " + N(records[i].Cost) + " is negative");
    }
}

// Goes both ways: no key may occur twice, and each member of the three enumerations needs a
// record. Species, finds and epic tasks are keyed by enumeration value, the other kinds by ID.
void CheckUniqueAndComplete(Problems& p, const Catalog& c) {
    CheckIds(p, "locations", c.Locations);
    CheckIds(p, "baits", c.Baits);
    CheckIds(p, "hooks", c.Hooks);
    CheckIds(p, "floats", c.Floats);
    CheckIds(p, "wobblers", c.Wobblers);
    CheckIds(p, "flines", c.FLines);
    CheckIds(p, "reels", c.Reels);
    CheckIds(p, "rods", c.Rods);
    CheckIds(p, "additions", c.Additions);
    CheckIds(p, "cages", c.Cages);
    CheckIds(p, "backpacks", c.Backpacks);
    CheckUnique(
        p, "fishes", c.Fishes, [](const FishData& r) { return Name(r.FishEnum); }, "FishEnum");
    CheckUnique(
        p, "garbages", c.Garbages, [](const GarbageData& r) { return Name(r.GarbageEnum); }, "GarbageEnum");
    CheckUnique(
        p, "epic_tasks", c.EpicTasks, [](const EpicTasksData& r) { return Name(r.IDEpictask); }, "IDEpictask");

    // Gathering the values in a set first makes duplicates harmless here; they have been reported
    // above. The loops then run over the enumeration, not the records, which is what brings out
    // members nobody described.
    std::set<FishEnums> fish;
    for (const auto& r : c.Fishes) fish.insert(r.FishEnum);
    for (int i = 0; i < FishEnumsCount; ++i)
        if (!fish.count(static_cast<FishEnums>(i)))
            p.Add("records", "fishes: species " + Name(static_cast<FishEnums>(i)) + " has no record");
    std::set<GarbageEnums> finds;
    for (const auto& r : c.Garbages) finds.insert(r.GarbageEnum);
    for (int i = 0; i < GarbageEnumsCount; ++i)
        if (!finds.count(static_cast<GarbageEnums>(i)))
            p.Add("records", "garbages: find " + Name(static_cast<GarbageEnums>(i)) + " has no record");
    std::set<EpicTaskEnum> tasks;
    for (std::size_t i = 0; i < c.EpicTasks.size(); ++i) {
        tasks.insert(c.EpicTasks[i].IDEpictask);
        if (c.EpicTasks[i].IDEpictask == EpicTaskEnum::None)
            p.Add("records", At("epic_tasks", i, "None") + ": IDEpictask None names no task");
    }
    // None serves as the end mark: only values below it are demanded. This relies on None standing
    // after the real tasks in the enumeration, so a task added behind it would not be asked for.
    for (int i = 0; i < static_cast<int>(EpicTaskEnum::None); ++i)
        if (!tasks.count(static_cast<EpicTaskEnum>(i)))
            p.Add("records", "epic_tasks: task " + Name(static_cast<EpicTaskEnum>(i)) + " has no record");

    // Fishes, garbages and epic tasks are left out because an empty list there already gives a
    // line for each missing enumeration member. CheckStarter depends on this table: it returns
    // silently when a list it needs is empty.
    const std::pair<const char*, bool> emptyKinds[] = {
        {"locations", c.Locations.empty()}, {"baits", c.Baits.empty()},
        {"hooks", c.Hooks.empty()},         {"floats", c.Floats.empty()},
        {"wobblers", c.Wobblers.empty()},   {"flines", c.FLines.empty()},
        {"reels", c.Reels.empty()},         {"rods", c.Rods.empty()},
        {"additions", c.Additions.empty()}, {"cages", c.Cages.empty()},
        {"backpacks", c.Backpacks.empty()}, {"collections", c.CollectionTasks.empty()}};
    for (const auto& [kind, empty] : emptyKinds)
        if (empty) p.Add("records", std::string(kind) + ": holds no record");
}

// ---- texts in both languages
void CheckTexts(Problems& p, const std::string& where, const char* field, const LocalisedTexts& texts) {
    if (static_cast<int>(texts.size()) != kLanguages) {
        p.Add("texts", where + ": " + field + " holds " + N(static_cast<int>(texts.size())) +
                           " entries, needs one per language (" + N(kLanguages) + ": Russian, English)");
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].empty()) p.Add("texts", where + ": " + field + " entry " + N(static_cast<int>(i)) + " is empty");
}

// For record types that have both ID and ItemName; the ID goes into the message so the record can
// be found by more than its position.
template <typename R>
void CheckMerchTexts(Problems& p, const std::string& kind, const std::vector<R>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
        CheckTexts(p, At(kind, i, records[i].ID), "ItemName", records[i].ItemName);
}

void CheckAllTexts(Problems& p, const Catalog& c) {
    for (std::size_t i = 0; i < c.Locations.size(); ++i)
        CheckTexts(p, At("locations", i, c.Locations[i].ID), "LocationName", c.Locations[i].LocationName);
    for (std::size_t i = 0; i < c.Fishes.size(); ++i) {
        const std::string where = At("fishes", i, Name(c.Fishes[i].FishEnum));
        CheckTexts(p, where, "FishName", c.Fishes[i].FishName);
        CheckTexts(p, where, "FishWikiInfo", c.Fishes[i].FishWikiInfo);
    }
    for (std::size_t i = 0; i < c.Garbages.size(); ++i)
        CheckTexts(p, At("garbages", i, Name(c.Garbages[i].GarbageEnum)), "GarbageName", c.Garbages[i].GarbageName);
    CheckMerchTexts(p, "baits", c.Baits);
    CheckMerchTexts(p, "hooks", c.Hooks);
    CheckMerchTexts(p, "floats", c.Floats);
    CheckMerchTexts(p, "wobblers", c.Wobblers);
    CheckMerchTexts(p, "flines", c.FLines);
    CheckMerchTexts(p, "reels", c.Reels);
    CheckMerchTexts(p, "rods", c.Rods);
    CheckMerchTexts(p, "additions", c.Additions);
    for (std::size_t i = 0; i < c.EpicTasks.size(); ++i)
        CheckTexts(p, At("epic_tasks", i, Name(c.EpicTasks[i].IDEpictask)), "NameTask", c.EpicTasks[i].NameTask);
    // Collections are marked by position alone here, since the name that would identify them is
    // the very text under test.
    for (std::size_t i = 0; i < c.CollectionTasks.size(); ++i)
        CheckTexts(p, At("collections", i, ""), "NameCollection", c.CollectionTasks[i].NameCollection);
}

// ---- look-ups the rules need
const FishData* FishOf(const Catalog& c, FishEnums e) {
    for (const auto& r : c.Fishes)
        if (r.FishEnum == e) return &r;
    return nullptr;
}

// Takes the first match, so a later record with the same ID is invisible to the rules built on
// this; CheckUnique reports such records. The result is null for an unknown ID and points into the
// given list otherwise.
template <typename R>
const R* ById(const std::vector<R>& records, const std::string& id) {
    for (const auto& r : records)
        if (r.ID == id) return &r;
    return nullptr;
}

// ---- starter tackle
void CheckStarter(Problems& p, const Catalog& c) {
    if (c.Baits.empty() || c.Hooks.empty() || c.Floats.empty() || c.Locations.empty()) return;
    const BaitsData& bait = c.Baits.front();
    const HooksData& hook = c.Hooks.front();
    const FloatsData& flt = c.Floats.front();
    if (flt.RequiredBaitWeight != bait.BaitWeight)
        p.Add("starter", "floats[0] " + flt.ID + ": carries " + Name(flt.RequiredBaitWeight) +
                             " baits but the starter bait " + bait.ID + " is " + Name(bait.BaitWeight) +
                             "; a new profile could not fish");
    // A set, so a species listed twice at the location counts once towards the three.
    std::set<FishEnums> catchable;
    for (FishEnums f : c.Locations.front().FishInLocation) {
        const FishData* fish = FishOf(c, f);
        // A species without a record has no weights to compare and is reported as missing
        // elsewhere. Monsters are left out, so they cannot help to reach the minimum.
        if (!fish || fish->MonsterFish) continue;
        const bool takes = std::find(bait.PossibleFish.begin(), bait.PossibleFish.end(), f) != bait.PossibleFish.end();
        // Both conditions must hold for the same species: the bait lists it, and its weight range
        // meets the hook's. A species that passes only one of them does not count.
        if (takes &&
            CatchFilter::RangesOverlap(fish->MinWeight, fish->MaxWeight, hook.MinWeightFish, hook.MaxWeightFish))
            catchable.insert(f);
    }
    if (catchable.size() < 3)
        p.Add("starter", "locations[0] " + c.Locations.front().ID + ": the starter bait " + bait.ID +
                             " on the starter hook " + hook.ID + " catches " + N(static_cast<int>(catchable.size())) +
                             " species there; a new player needs at least 3");
}

// ---- echo sounders, location order, weathers, capacity levels
void CheckPositions(Problems& p, const Catalog& c) {
    // The loop below sees only records that exist, so a list too short to reach position 4 or 5
    // would pass unnoticed without this line.
    if (c.Additions.size() < 6) {
        p.Add("echo", "additions: holds " + N(static_cast<int>(c.Additions.size())) +
                          " records, needs at least 6 (the echo sounders are at positions 4 and 5)");
    }
    for (std::size_t i = 0; i < c.Additions.size(); ++i) {
        // The rule is checked in both directions: positions 4 and 5 must be of type Eho, and no
        // other position may be. An echo sounder moved from 4 to 6 gives two lines, one for each
        // place, if another kind took its old position.
        const bool echo = c.Additions[i].AdditionType == AdditionTypeEnum::Eho;
        if ((i == 4 || i == 5) && !echo)
            p.Add("echo", At("additions", i, c.Additions[i].ID) + ": AdditionType is " +
                              Name(c.Additions[i].AdditionType) + ", position " + N(static_cast<int>(i)) +
                              " must hold an echo sounder (Eho)");
        if (i != 4 && i != 5 && echo)
            p.Add("echo",
                  At("additions", i, c.Additions[i].ID) + ": an echo sounder outside positions 4 and 5 is never shown");
    }
    for (std::size_t i = 0; i < c.Locations.size(); ++i) {
        const LocationData& l = c.Locations[i];
        // The number in the ID must equal the position, counted from 0: the third record has to be
        // "Location_2". A location inserted in the middle makes this fail for each record after it
        // until they are renumbered.
        const std::string expected = "Location_" + N(static_cast<int>(i));
        if (l.ID != expected)
            p.Add("location order", At("locations", i, l.ID) + ": location button " + N(static_cast<int>(i)) +
                                        " opens this record; its ID should be " + expected);
        if (l.LocationWeather.empty())
            p.Add("weather", At("locations", i, l.ID) + ": LocationWeather lists no weather");
    }
    auto levels = [&p](const std::string& kind, const auto& records) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].MaxWeight <= 0)
                p.Add("levels",
                      At(kind, i, records[i].ID) + ": MaxWeight " + N(records[i].MaxWeight) + " holds nothing");
            // Each level is compared with the one directly before it and must be strictly larger:
            // 10, 20, 20 gives a line for level 2. The test on i keeps level 0 from reading before
            // the start of the list.
            if (i > 0 && records[i].MaxWeight <= records[i - 1].MaxWeight)
                p.Add("levels", At(kind, i, records[i].ID) + ": MaxWeight " + N(records[i].MaxWeight) +
                                    " is not above level " + N(static_cast<int>(i - 1)) + "'s " +
                                    N(records[i - 1].MaxWeight) + "; an upgrade must add room");
        }
    };
    levels("cages", c.Cages);
    levels("backpacks", c.Backpacks);
}

// ---- ranges of species, finds, tackle and locations
void CheckRanges(Problems& p, const Catalog& c) {
    for (std::size_t i = 0; i < c.Fishes.size(); ++i) {
        const FishData& f = c.Fishes[i];
        const std::string where = At("fishes", i, Name(f.FishEnum));
        if (f.MinWeight <= 0) p.Add("ranges", where + ": MinWeight " + N(f.MinWeight) + " must be at least 1 g");
        // The subtraction is widened to long long because a very large MaxWeight and a negative
        // MinWeight could overflow an int. 100..109 spans 9 and is refused, 100..110 passes.
        // Swapped limits give a negative span and are caught by the same test.
        if (f.MaxWeight - static_cast<long long>(f.MinWeight) < 10)
            p.Add("ranges", where + ": weight range " + N(f.MinWeight) + ".." + N(f.MaxWeight) +
                                " g must span at least 10 g (MinWeight < MaxWeight; stars need steps)");
        if (f.MinDistanse < kMinCast || f.MinDistanse > kMaxCast)
            p.Add("ranges", where + ": MinDistanse " + N(f.MinDistanse) + " is outside the cast range 300..1500");
        if (f.MaxDistance < kMinCast || f.MaxDistance > kMaxCast)
            p.Add("ranges", where + ": MaxDistance " + N(f.MaxDistance) + " is outside the cast range 300..1500");
        if (f.MinDistanse > f.MaxDistance)
            p.Add("ranges", where + ": MinDistanse " + N(f.MinDistanse) + " is beyond MaxDistance " + N(f.MaxDistance));
        // Depth runs upwards from 0 at the bottom to 1 at the surface, so BottomDepth is the
        // smaller number. Equal values are accepted and mean a single depth.
        if (f.BottomDepth < 0 || f.UpperDepth > 1 || f.BottomDepth > f.UpperDepth)
            p.Add("ranges", where + ": depth band BottomDepth " + std::to_string(f.BottomDepth) + " .. UpperDepth " +
                                std::to_string(f.UpperDepth) +
                                " must lie within 0 (bottom) .. 1 (surface), bottom first");
        // Only a drop from the light to the heavy end is refused; the same value at both ends is
        // allowed. Experience follows the same rule below.
        if (f.CostForMinWeight < 0 || f.CostForMaxWeight < f.CostForMinWeight)
            p.Add("ranges", where + ": value " + N(f.CostForMinWeight) + ".." + N(f.CostForMaxWeight) +
                                " must not be negative or fall with weight");
        if (f.EXPForMinWeight < 0 || f.EXPForMaxWeight < f.EXPForMinWeight)
            p.Add("ranges", where + ": experience " + N(f.EXPForMinWeight) + ".." + N(f.EXPForMaxWeight) +
                                " must not be negative or fall with weight");
    }
    for (std::size_t i = 0; i < c.Garbages.size(); ++i) {
        const GarbageData& g = c.Garbages[i];
        const std::string where = At("garbages", i, Name(g.GarbageEnum));
        if (g.WeightFind < 1) p.Add("weights", where + ": WeightFind " + N(g.WeightFind) + " must be at least 1 g");
        if (g.CostFind < 0) p.Add("ranges", where + ": CostFind " + N(g.CostFind) + " is negative");
    }
    // Hooks and wobblers have a lower and an upper weight. The lower may be 0 but must stay
    // strictly below the upper, so a range of a single weight such as 500..500 is refused.
    auto tackle = [&p](const std::string& kind, const auto& records) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].MinWeightFish < 0 || records[i].MinWeightFish >= records[i].MaxWeightFish)
                p.Add("ranges", At(kind, i, records[i].ID) + ": MinWeightFish " + N(records[i].MinWeightFish) +
                                    " must be below MaxWeightFish " + N(records[i].MaxWeightFish));
    };
    tackle("hooks", c.Hooks);
    tackle("wobblers", c.Wobblers);
    // Lines, reels and rods are tested only for an upper limit above 0.
    auto load = [&p](const std::string& kind, const auto& records) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].MaxWeightFish <= 0)
                p.Add("ranges",
                      At(kind, i, records[i].ID) + ": MaxWeightFish " + N(records[i].MaxWeightFish) + " holds no fish");
    };
    load("flines", c.FLines);
    load("reels", c.Reels);
    load("rods", c.Rods);
    for (std::size_t i = 0; i < c.Locations.size(); ++i) {
        const LocationData& l = c.Locations[i];
        const std::string where = At("locations", i, l.ID);
        if (l.FishSaturationValue < 0 || l.FishSaturationValue > 100)
            p.Add("ranges", where + ": FishSaturationValue " + N(l.FishSaturationValue) + " is outside 0..100");
        if (l.GarbageSaturationValue < 0 || l.GarbageSaturationValue > 100)
            p.Add("ranges", where + ": GarbageSaturationValue " + N(l.GarbageSaturationValue) + " is outside 0..100");
        if (l.MinTemperature > l.MaxTemperature) p.Add("ranges", where + ": MinTemperature is above MaxTemperature");
        if (l.CloudValue < 0 || l.CloudValue > 1)
            p.Add("ranges", where + ": CloudValue " + std::to_string(l.CloudValue) + " is outside 0..1");
        if (l.RequiredLevel < 0) p.Add("ranges", where + ": RequiredLevel is negative");
    }
}

// ---- identifiers that tell their kind, and the goods code names directly
void CheckIdentifiers(Problems& p, const Catalog& c) {
    for (std::size_t i = 0; i < c.Baits.size(); ++i) {
        const std::string& id = c.Baits[i].ID;
        // The part may stand anywhere in the ID, not just at the start. Baits and wobblers exclude
        // each other's part, so an ID that passes can be put to one of the two kinds from its text
        // alone.
        if (id.find("Bait_") == std::string::npos || id.find("Wob_") != std::string::npos)
            p.Add("identifiers", At("baits", i, id) + ": a bait ID must contain \"Bait_\" and not \"Wob_\"");
    }
    for (std::size_t i = 0; i < c.Wobblers.size(); ++i) {
        const std::string& id = c.Wobblers[i].ID;
        if (id.find("Wob_") == std::string::npos || id.find("Bait_") != std::string::npos)
            p.Add("identifiers", At("wobblers", i, id) + ": a wobbler ID must contain \"Wob_\" and not \"Bait_\"");
    }
    // Epic task rewards are recognised by the first of these parts their identifier contains.
    for (std::size_t i = 0; i < c.EpicTasks.size(); ++i) {
        const EpicTasksData& t = c.EpicTasks[i];
        const std::string where = At("epic_tasks", i, Name(t.IDEpictask));
        const std::string& id = t.IDItemReward;
        bool exists = false;
        std::string kind;
        // The order of the tests decides the kind when an ID contains several parts. The comma
        // operator joins both assignments into the one statement under each if, and the pointer
        // from ById turns into true when a record was found. "HookNG_1" holds no "Hook_" because
        // of the NG, so as a reward it would end with an empty kind.
        if (id.find("Hook_") != std::string::npos) kind = "hooks", exists = ById(c.Hooks, id);
        else if (id.find("Float_") != std::string::npos) kind = "floats", exists = ById(c.Floats, id);
        else if (id.find("Wob_") != std::string::npos) kind = "wobblers", exists = ById(c.Wobblers, id);
        else if (id.find("Fline_") != std::string::npos) kind = "flines", exists = ById(c.FLines, id);
        else if (id.find("Reel_") != std::string::npos) kind = "reels", exists = ById(c.Reels, id);
        else if (id.find("Rod_") != std::string::npos) kind = "rods", exists = ById(c.Rods, id);
        // kind and exists separate two cases: an ID that fits no kind, and one that names a kind
        // but has no record in that kind's list.
        if (kind.empty())
            p.Add("identifiers", where + ": IDItemReward \"" + id +
                                     "\" contains none of Hook_, Float_, Wob_, Fline_, Reel_, Rod_; "
                                     "the task would give no good");
        else if (!exists)
            p.Add("identifiers", where + ": IDItemReward \"" + id + "\" is read as one of " + kind +
                                     " but no such record exists there");
        if (t.TargetValue <= 0) p.Add("ranges", where + ": TargetValue " + N(t.TargetValue) + " must be at least 1");
        if (t.GoldReward < 0) p.Add("ranges", where + ": GoldReward is negative");
    }

    // These IDs are written out as literals, so renaming such a record in the catalogue also means
    // changing this list. The same holds for the hooks, rods and the location below.
    for (const char* id : {"Add_Energy", "Add_Blood", "Add_Horseshoe", "Add_LureUni", "Add_AFm"})
        if (!ById(c.Additions, id)) p.Add("named goods", std::string("additions: \"") + id + "\" is missing");
    for (const char* id : {"HookNG_1", "HookNG_2", "HookNG_3"})
        if (!ById(c.Hooks, id)) p.Add("named goods", std::string("hooks: \"") + id + "\" is missing");
    for (const char* id : {"Rod_NGRod1", "Rod_NGRod2", "Rod_NGRod3"})
        if (!ById(c.Rods, id)) p.Add("named goods", std::string("rods: \"") + id + "\" is missing");
    // Together with the order rule in CheckPositions this means the list must reach position 33,
    // that is, hold at least 34 locations.
    if (!ById(c.Locations, "Location_33"))
        p.Add("named goods", "locations: the alien location \"Location_33\" is missing");
    // The lookup doubles as the guard: if the record is missing, that has been reported above and
    // its type is not examined.
    if (const AdditionsData* afm = ById(c.Additions, "Add_AFm")) {
        if (afm->AdditionType != AdditionTypeEnum::AFm)
            p.Add("named goods", "additions Add_AFm: AdditionType is " + Name(afm->AdditionType) + ", must be AFm");
        if (afm->ConsumableType != TypeConsumableItemEnum::Damage)
            p.Add("consumable", "additions Add_AFm: ConsumableType is " + Name(afm->ConsumableType) +
                                    ", must be Damage (it wears at each use)");
    }
    for (const char* id : {"Add_Energy", "Add_Blood", "Add_Horseshoe", "Add_LureUni"})
        if (const AdditionsData* a = ById(c.Additions, id))
            if (a->ConsumableType != TypeConsumableItemEnum::Amount)
                p.Add("consumable", std::string("additions ") + id + ": ConsumableType is " + Name(a->ConsumableType) +
                                        ", must be Amount");
}

// ---- timed additions and consumable kinds
void CheckConsumables(Problems& p, const Catalog& c) {
    for (std::size_t i = 0; i < c.Additions.size(); ++i) {
        const AdditionsData& a = c.Additions[i];
        const bool timed = a.AdditionType == AdditionTypeEnum::Energy || a.AdditionType == AdditionTypeEnum::Blood ||
                           a.AdditionType == AdditionTypeEnum::HorseShoe || a.AdditionType == AdditionTypeEnum::Lure;
        if (timed && !a.UseTime)
            p.Add("timed additions",
                  At("additions", i, a.ID) + ": a " + Name(a.AdditionType) + " addition must have UseTime set");
    }
    auto kind = [&p](const std::string& name, const auto& records, TypeConsumableItemEnum want) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].ConsumableType != want)
                p.Add("consumable", At(name, i, records[i].ID) + ": ConsumableType is " +
                                        Name(records[i].ConsumableType) + ", must be " + Name(want));
    };
    kind("baits", c.Baits, TypeConsumableItemEnum::Amount);
    kind("hooks", c.Hooks, TypeConsumableItemEnum::Amount);
    kind("floats", c.Floats, TypeConsumableItemEnum::Amount);
    kind("wobblers", c.Wobblers, TypeConsumableItemEnum::Amount);
    kind("flines", c.FLines, TypeConsumableItemEnum::Amount);
    kind("reels", c.Reels, TypeConsumableItemEnum::Damage);
    kind("rods", c.Rods, TypeConsumableItemEnum::Damage);
}

// ---- collections and the epic task chain
void CheckTasks(Problems& p, const Catalog& c) {
    for (std::size_t i = 0; i < c.CollectionTasks.size(); ++i) {
        const CollectionTasksData& t = c.CollectionTasks[i];
        // back() is the last text, which is the English name when both languages are present. It
        // must not be called on an empty list, hence the test; the message then carries only the
        // position.
        const std::string where = At("collections", i, t.NameCollection.empty() ? "" : t.NameCollection.back());
        // Each lookup returns its own record type, and all four convert to Merch, so the test on
        // ConsumableType below is written once.
        const Merch* prize = nullptr;
        switch (t.TypeItemPrize) {
            case UserInventoryEnums::Baits: prize = ById(c.Baits, t.IDPrize); break;
            case UserInventoryEnums::Hooks: prize = ById(c.Hooks, t.IDPrize); break;
            case UserInventoryEnums::Floats: prize = ById(c.Floats, t.IDPrize); break;
            case UserInventoryEnums::Additions: prize = ById(c.Additions, t.IDPrize); break;
            default:
                p.Add("collection prize", where + ": TypeItemPrize " + Name(t.TypeItemPrize) +
                                              " must be Baits, Hooks, Floats or Additions");
                // This continues the loop over collections, not the switch, so a collection with a
                // wrong prize type gets none of the checks further down until the type is put
                // right.
                continue;
        }
        if (!prize) {
            p.Add("collection prize",
                  where + ": IDPrize \"" + t.IDPrize + "\" is not one of the " + Name(t.TypeItemPrize));
        } else if (prize->ConsumableType != TypeConsumableItemEnum::Amount) {
            p.Add("collection prize", where + ": the prize " + t.IDPrize + " is a " + Name(prize->ConsumableType) +
                                          " good; prizes are added as counted (Amount) pieces");
        }
        if (t.ValuePrize < 1) p.Add("collection prize", where + ": ValuePrize " + N(t.ValuePrize) + " gives nothing");
        if (t.ValueCoins < 0) p.Add("ranges", where + ": ValueCoins is negative");
        if (t.ItemsForCollection.empty()) p.Add("collection prize", where + ": ItemsForCollection is empty");
    }

    std::map<EpicTaskEnum, EpicTaskEnum> opensAfter;
    // Maps each task to the one that must be finished before it. emplace keeps the first record
    // when a task occurs twice, in line with the lookups.
    for (const auto& t : c.EpicTasks) opensAfter.emplace(t.IDEpictask, t.IDCompTaskForOpenTask);
    for (std::size_t i = 0; i < c.EpicTasks.size(); ++i) {
        const EpicTasksData& t = c.EpicTasks[i];
        const std::string where = At("epic_tasks", i, Name(t.IDEpictask));
        const EpicTaskEnum before = t.IDCompTaskForOpenTask;
        // None means the task has no predecessor and starts a chain, so there is nothing to
        // follow.
        if (before == EpicTaskEnum::None) continue;
        if (before == t.IDEpictask) {
            p.Add("task chain", where + ": IDCompTaskForOpenTask names the task itself; it never opens");
            continue;
        }
        if (!opensAfter.count(before)) {
            p.Add("task chain", where + ": IDCompTaskForOpenTask " + Name(before) + " is no task of the list");
            continue;
        }
        // Walk back along the chain; coming round to this task again means it never opens.
        std::set<EpicTaskEnum> seen{t.IDEpictask};
        // Each step either adds a new task to seen or ends the walk, so it stops even on a circle.
        // If A waits for B, B for C and C for B, the walk from A meets B twice, so A is reported
        // although it is not part of the circle. A predecessor without a record ends the walk
        // quietly, as the task naming it gets its own line. The count test also keeps
        // opensAfter[at] from inserting entries.
        for (EpicTaskEnum at = before; at != EpicTaskEnum::None && opensAfter.count(at); at = opensAfter[at]) {
            if (!seen.insert(at).second) {
                p.Add("task chain", where + ": the chain of IDCompTaskForOpenTask runs in a circle");
                break;
            }
        }
    }
}

// ---- every ordinary species can be caught somewhere
void CheckReachable(Problems& p, const Catalog& c) {
    std::set<FishEnums> held;
    for (std::size_t i = 0; i < c.Locations.size(); ++i) {
        for (FishEnums f : c.Locations[i].FishInLocation) held.insert(f);
        if (c.Locations[i].FishInLocation.empty())
            p.Add("reachable", At("locations", i, c.Locations[i].ID) + ": FishInLocation is empty");
    }
    std::set<FishEnums> onBait;
    for (const auto& b : c.Baits) onBait.insert(b.PossibleFish.begin(), b.PossibleFish.end());
    for (std::size_t i = 0; i < c.Fishes.size(); ++i) {
        const FishData& f = c.Fishes[i];
        if (f.MonsterFish) continue;  // monsters come by chance, past every filter
        const std::string where = At("fishes", i, Name(f.FishEnum));
        if (!held.count(f.FishEnum)) p.Add("reachable", where + ": no location holds it");
        // Hooks and wobblers share the field names used here, so one generic test serves both
        // any_of calls.
        auto admits = [&f](const auto& tackle) {
            return CatchFilter::RangesOverlap(f.MinWeight, f.MaxWeight, tackle.MinWeightFish, tackle.MaxWeightFish);
        };
        // There are two ways to catch a species: a bait that lists it plus a hook whose weights
        // fit, or, for predators only, a wobbler whose weights fit. One way is enough.
        const bool byFloat = onBait.count(f.FishEnum) && std::any_of(c.Hooks.begin(), c.Hooks.end(), admits);
        const bool byWobbler = f.PredatoryFish && std::any_of(c.Wobblers.begin(), c.Wobblers.end(), admits);
        // The two messages tell the cause apart. The first means no bait lists the species and no
        // wobbler helps; the second is reached only when a bait does list it, so the hooks' weight
        // ranges are what rules it out.
        if (!onBait.count(f.FishEnum) && !byWobbler)
            p.Add("reachable", where + ": no bait lists it and no wobbler takes it");
        else if (!byFloat && !byWobbler)
            p.Add("reachable", where + ": baits list it but no hook's weight range admits " + N(f.MinWeight) + ".." +
                                   N(f.MaxWeight) + " g");
    }
}

// ---- assets
bool PictureExists(const fs::path& assets, const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(assets / (name + ".svg"), ec) || fs::is_regular_file(assets / (name + ".png"), ec);
}

bool SoundExists(const fs::path& assets, const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(assets / (name + ".wav"), ec);
}

}  // namespace

// Runs the checks that need nothing but the catalogue. None of them changes it or depends on
// another's result, so their order only sets the order of the lines.
std::vector<std::string> CheckCatalog(const Catalog& catalog) {
    Problems p;
    CheckUniqueAndComplete(p, catalog);
    CheckAllTexts(p, catalog);
    CheckStarter(p, catalog);
    CheckPositions(p, catalog);
    CheckRanges(p, catalog);
    CheckIdentifiers(p, catalog);
    CheckConsumables(p, catalog);
    CheckTasks(p, catalog);
    CheckReachable(p, catalog);
    return p.lines;
}

// Checks that each picture or sound name in the catalogue leads to a file under assets. It looks
// only for the file's presence and does not open it.
std::vector<std::string> CheckAssets(const Catalog& c, const fs::path& assets) {
    Problems p;
    // optional excuses only an empty name. Once a name is given the file must exist, even for an
    // optional field.
    auto picture = [&](const std::string& where, const char* field, const std::string& name, bool optional = false) {
        if (name.empty()) {
            if (!optional) p.Add("assets", where + ": " + field + " names no picture");
            return;
        }
        if (!PictureExists(assets, name))
            p.Add("assets", where + ": " + field + " \"" + name + "\" has no " + name + ".svg or .png");
    };
    auto sound = [&](const std::string& where, const char* field, const std::string& name) {
        if (name.empty()) return p.Add("assets", where + ": " + field + " names no sound");
        if (!SoundExists(assets, name))
            p.Add("assets", where + ": " + field + " \"" + name + "\" has no " + name + ".wav");
    };
    for (std::size_t i = 0; i < c.Locations.size(); ++i) {
        const LocationData& l = c.Locations[i];
        const std::string w = At("locations", i, l.ID);
        picture(w, "LocationSprite", l.LocationSprite);
        picture(w, "NightEffectSprite", l.NightEffectSprite, true);
        sound(w, "DaySound", l.DaySound);
        sound(w, "NightSound", l.NightSound);
        // An empty FXSounds list gives no line, but an empty name inside it does.
        for (const auto& fx : l.FXSounds) sound(w, "FXSounds", fx);
    }
    for (std::size_t i = 0; i < c.Fishes.size(); ++i)
        picture(At("fishes", i, Name(c.Fishes[i].FishEnum)), "FishSprite", c.Fishes[i].FishSprite);
    for (std::size_t i = 0; i < c.Garbages.size(); ++i)
        picture(At("garbages", i, Name(c.Garbages[i].GarbageEnum)), "GarbaheSprite", c.Garbages[i].GarbaheSprite);
    // Needs only ID and ItemImageUI, so it serves the eight kinds of goods listed below. Pictures
    // that belong to a single kind are checked in their own loops further down.
    auto icons = [&](const std::string& kind, const auto& records) {
        for (std::size_t i = 0; i < records.size(); ++i)
            picture(At(kind, i, records[i].ID), "ItemImageUI", records[i].ItemImageUI);
    };
    icons("baits", c.Baits);
    icons("hooks", c.Hooks);
    icons("floats", c.Floats);
    icons("wobblers", c.Wobblers);
    icons("flines", c.FLines);
    icons("reels", c.Reels);
    icons("rods", c.Rods);
    icons("additions", c.Additions);
    for (std::size_t i = 0; i < c.Floats.size(); ++i) {
        picture(At("floats", i, c.Floats[i].ID), "ItemGameSprite", c.Floats[i].ItemGameSprite);
        // Only luminous floats carry a glow picture: a daytime float names none.
        picture(At("floats", i, c.Floats[i].ID), "GlowSprite", c.Floats[i].GlowSprite, true);
    }
    for (std::size_t i = 0; i < c.Wobblers.size(); ++i)
        picture(At("wobblers", i, c.Wobblers[i].ID), "ImageForGame", c.Wobblers[i].ImageForGame);
    for (std::size_t i = 0; i < c.Rods.size(); ++i)
        picture(At("rods", i, c.Rods[i].ID), "ImageForGame", c.Rods[i].ImageForGame);
    for (std::size_t i = 0; i < c.Additions.size(); ++i) {
        picture(At("additions", i, c.Additions[i].ID), "ItemGameImage", c.Additions[i].ItemGameImage);
        picture(At("additions", i, c.Additions[i].ID), "InfoImage", c.Additions[i].InfoImage);
    }
    for (std::size_t i = 0; i < c.Backpacks.size(); ++i) {
        picture(At("backpacks", i, c.Backpacks[i].ID), "SpriteBackPack", c.Backpacks[i].SpriteBackPack);
        picture(At("backpacks", i, c.Backpacks[i].ID), "NGSpriteBackPack", c.Backpacks[i].NGSpriteBackPack);
    }
    for (std::size_t i = 0; i < c.EpicTasks.size(); ++i)
        picture(At("epic_tasks", i, Name(c.EpicTasks[i].IDEpictask)), "IconTask", c.EpicTasks[i].IconTask);
    return p.lines;
}

// Collects the IndexDetails of wobblers and additions. The set drops repeats and sorts, so 7, 3, 7
// comes back as 3, 7. No value is filtered out here.
std::vector<int> HelpIndexesNamedByCatalog(const Catalog& c) {
    std::set<int> indexes;
    for (const auto& w : c.Wobblers) indexes.insert(w.IndexDetails);
    for (const auto& a : c.Additions) indexes.insert(a.IndexDetails);
    // The braces pass two set iterators; as these are not ints, the vector is built from the range
    // between them and not from a list of two elements.
    return {indexes.begin(), indexes.end()};
}

// Does the same for the two text indexes of epic tasks. They are kept apart from the help indexes
// because CheckLanguageTables takes the two lists as separate arguments.
std::vector<int> MainIndexesNamedByCatalog(const Catalog& c) {
    std::set<int> indexes;
    for (const auto& t : c.EpicTasks) {
        indexes.insert(t.IndexProgressText);
        indexes.insert(t.IndexTargetInfoText);
    }
    return {indexes.begin(), indexes.end()};
}

// Expects "catalog" and "lang" folders under contentDir. An empty result means no check found
// anything; otherwise load messages come first, then catalogue, asset and language lines.
std::vector<std::string> CheckContent(const fs::path& contentDir, const fs::path& assetsDir) {
    std::vector<std::string> problems;
    const CatalogLoadResult loaded = CatalogLoader::LoadFromDirectory(contentDir / "catalog");
    for (const auto& e : loaded.errors) problems.push_back("[load] " + e);
    for (const auto& w : loaded.warnings) problems.push_back("[unknown field] " + w);
    // Errors and warnings are copied before this return so that a failed load still explains
    // itself. The other checks, the language tables included, need values from the catalogue and
    // are skipped. Warnings by themselves do not end the run.
    if (!loaded.Ok()) return problems;
    // A reference into loaded, which therefore has to stay alive until the last check below is
    // done.
    const Catalog& catalog = *loaded.catalog;
    for (auto& line : CheckCatalog(catalog)) problems.push_back(std::move(line));
    for (auto& line : CheckAssets(catalog, assetsDir)) problems.push_back(std::move(line));
    // The indexes the catalogue refers to are handed over with the tables' folder, so this step
    // can come only after a successful load. Its lines get their tag here, while CheckCatalog and
    // CheckAssets add theirs through Problems.
    for (auto& line : CheckLanguageTables(contentDir / "lang", HelpIndexesNamedByCatalog(catalog),
                                          MainIndexesNamedByCatalog(catalog)))
        problems.push_back("[language] " + line);
    return problems;
}

}  // namespace quillmere::content
