/*
 * Turns the JSON text of the catalog kinds into typed records, collecting problems on the way
 * instead of stopping at the first. LoadFromDirectory calls ReadKind once per kind; that finds the
 * files, parses them and hands each JSON object to a RecordReader, which the Read overload for the
 * record type drives field by field. All stages append to the lists of one CatalogLoadResult.
 * Records with bad fields still enter the half-built catalog, which is handed out only if the
 * error list stayed empty.
 */
#include "catalog/CatalogLoader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace quillmere {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Reads the fields of one record and notes every problem with the file, the record and the
// field it concerns. Every read is tolerant: a bad field leaves the default and is reported.
class RecordReader {
public:
    // The object and both message lists are held by reference, so the parsed JSON must stay alive
    // and unchanged while the reader is in use. The index counts from 0 within its own file.
    RecordReader(const json& object, std::string file, std::size_t index, std::vector<std::string>& errors,
                 std::vector<std::string>& warnings)
        : object_(object), file_(std::move(file)), index_(index), errors_(errors), warnings_(warnings) {}

    // The record's identifier or enumeration name, once known, for the messages.
    void Name(std::string name) { name_ = std::move(name); }

    // The output is written only after every check has passed. A number written as 5.0 is held as
    // floating point by the JSON library and is refused here, as is an integer too big for 64
    // bits.
    void Int(const char* field, std::int32_t& out) {
        const json* v = Find(field, true);
        if (!v) return;
        if (!v->is_number_integer()) return Wrong(field, "a whole number");
        const auto n = v->get<std::int64_t>();
        // Unsigned values are compared in their own type first, because above the signed 64-bit
        // maximum the conversion to n wraps: 18446744073709551615 becomes -1 and would pass the
        // range test below.
        if (v->is_number_unsigned() &&
            v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return Problem(field, "is outside the 32-bit range");
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            return Problem(field, "is outside the 32-bit range");
        out = static_cast<std::int32_t>(n);
    }

    void Float(const char* field, float& out) {
        const json* v = Find(field, true);
        if (!v) return;
        // Integers are accepted too, so 5 and 5.0 read alike.
        if (!v->is_number()) return Wrong(field, "a number");
        out = v->get<float>();
    }

    void Bool(const char* field, bool& out) {
        const json* v = Find(field, true);
        if (!v) return;
        if (!v->is_boolean()) return Wrong(field, "true or false");
        out = v->get<bool>();
    }

    void Text(const char* field, std::string& out, bool required = true) {
        const json* v = Find(field, required);
        if (!v) return;
        // An optional text may be written as null, which keeps the default just like leaving the
        // field out; a required one set to null falls through to the type error.
        if (v->is_null() && !required) return;
        if (!v->is_string()) return Wrong(field, "a text");
        out = v->get<std::string>();
    }

    void TextList(const char* field, std::vector<std::string>& out) {
        const json* v = Find(field, true);
        if (!v) return;
        if (!v->is_array()) return Wrong(field, "an array of texts");
        // Emptied only once the value is known to be an array. The first entry that is not a text
        // ends the read and leaves the earlier ones in the list; the recorded error then keeps the
        // catalog from being returned.
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_string()) return Wrong(field, "an array of texts", i);
            out.push_back((*v)[i].get<std::string>());
        }
    }

    void Texts(const char* field, LocalisedTexts& out) { TextList(field, out); }

    template <typename E>
    void Enum(const char* field, E& out) {
        const json* v = Find(field, true);
        if (!v) return;
        if (!v->is_string()) return Wrong(field, "a member name");
        // The lookup is case-sensitive, so "rain" is not taken for "Rain".
        if (auto e = EnumFromName<E>(v->get<std::string>())) {
            out = *e;
        } else {
            Problem(field, "\"" + v->get<std::string>() + "\" is not a member name");
        }
    }

    // An entry that is not a text ends the read, but an unknown name is only reported and skipped,
    // so one pass can show several misspellings. For weather, ["Rain", "Fog", "Snow"] yields Rain
    // and Snow and a message about entry 1. An optional list may be left out but, unlike in Text,
    // not set to null.
    template <typename E>
    void EnumList(const char* field, std::vector<E>& out, bool required = true) {
        const json* v = Find(field, required);
        if (!v) return;
        if (!v->is_array()) return Wrong(field, "an array of member names");
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            const json& item = (*v)[i];
            if (!item.is_string()) return Wrong(field, "an array of member names", i);
            if (auto e = EnumFromName<E>(item.get<std::string>())) {
                out.push_back(*e);
            } else {
                Problem(field,
                        "entry " + std::to_string(i) + " \"" + item.get<std::string>() + "\" is not a member name");
            }
        }
    }

    void Color(const char* field, CatalogColor& out) {
        const json* v = Find(field, true);
        if (!v) return;
        if (!v->is_array() || v->size() != 4) return Wrong(field, "[r, g, b, a]");
        // The channels are gathered here first, so the output changes only when all four are good:
        // [255, 0, 0, 300] reports entry 3 and leaves the old colour whole.
        std::uint8_t channels[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const json& c = (*v)[i];
            // The type test must come first, because get throws on a text, for instance. An
            // unsigned value above the signed 64-bit maximum wraps to a negative one and fails the
            // lower bound.
            if (!c.is_number_integer() || c.get<std::int64_t>() < 0 || c.get<std::int64_t>() > 255)
                return Wrong(field, "[r, g, b, a] with channels 0..255", i);
            channels[i] = static_cast<std::uint8_t>(c.get<std::int64_t>());
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
    }

    void CostClassFields(CostClass& r) {
        Text("ID", r.ID);
        // The ID is read before the other fields so that messages about them can name the record;
        // until here they carry the index only.
        if (!r.ID.empty()) Name(r.ID);
        Int("Cost", r.Cost);
        Enum("CurrencyTypePrice", r.CurrencyTypePrice);
    }

    void MerchFields(Merch& r) {
        CostClassFields(r);
        Texts("ItemName", r.ItemName);
        Text("ItemImageUI", r.ItemImageUI);
        Int("RequiredLevel", r.RequiredLevel);
        Bool("ShowInShop", r.ShowInShop);
        Bool("CanSell", r.CanSell);
        Enum("ConsumableType", r.ConsumableType);
    }

    // Fields present in the file that no read asked for.
    void ReportUnknownFields() {
        // Must run after the record's Read, because seen_ fills as fields are asked for; run
        // earlier, it would report known fields as unknown. Its findings are warnings and do not
        // stop the load.
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!seen_.count(it.key())) warnings_.push_back(Where() + ": unknown field \"" + it.key() + "\"");
        }
    }

private:
    const json* Find(const char* field, bool required) {
        // Noted whatever the outcome, so a field with a bad value is reported once as an error and
        // not again as unknown.
        seen_.insert(field);
        auto it = object_.find(field);
        // Callers take a null result as "keep the default"; for an optional field that happens
        // without a message.
        if (it == object_.end()) {
            if (required) Problem(field, "is missing");
            return nullptr;
        }
        return &*it;
    }

    // Built afresh for each message, because the name becomes known partway through a record. With
    // index 2 and name F7 the text ends in "record 2 (F7)".
    std::string Where() const {
        std::string where = file_ + ": record " + std::to_string(index_);
        if (!name_.empty()) where += " (" + name_ + ")";
        return where;
    }

    void Problem(const char* field, const std::string& what) {
        errors_.push_back(Where() + ": field \"" + field + "\" " + what);
    }

    void Wrong(const char* field, const std::string& expected, std::size_t entry = static_cast<std::size_t>(-1)) {
        std::string what = "should be " + expected;
        // The largest size_t stands for "no entry", so that entry 0 can still be reported.
        if (entry != static_cast<std::size_t>(-1)) what += " (entry " + std::to_string(entry) + ")";
        Problem(field, what);
    }

    const json& object_;
    std::string file_;
    std::size_t index_;
    std::string name_;
    std::set<std::string> seen_;
    std::vector<std::string>& errors_;
    std::vector<std::string>& warnings_;
};

// The only record type with optional fields: those read with false may be left out, and all others
// here are required.
void Read(RecordReader& in, LocationData& r) {
    in.CostClassFields(r);
    in.Texts("LocationName", r.LocationName);
    in.Text("LocationSprite", r.LocationSprite);
    in.Text("OBJLocationVX", r.OBJLocationVX, false);
    in.EnumList("LocationWeather", r.LocationWeather);
    in.Float("MinTemperature", r.MinTemperature);
    in.Float("MaxTemperature", r.MaxTemperature);
    in.Float("CloudValue", r.CloudValue);
    in.Int("FishSaturationValue", r.FishSaturationValue);
    in.EnumList("FishInLocation", r.FishInLocation);
    in.Int("GarbageSaturationValue", r.GarbageSaturationValue);
    in.EnumList("GarbageInLocation", r.GarbageInLocation);
    in.Int("RequiredLevel", r.RequiredLevel);
    in.Text("DaySound", r.DaySound);
    in.Text("NightSound", r.NightSound);
    in.TextList("FXSounds", r.FXSounds);
    in.EnumList("FallingEffect", r.FallingEffect, false);
    in.Text("NightEffectSprite", r.NightEffectSprite, false);
}

void Read(RecordReader& in, FishData& r) {
    in.Enum("FishEnum", r.FishEnum);
    // A fish has no ID, so its member name labels the messages from here on.
    in.Name(std::string(EnumName(r.FishEnum)));
    in.Bool("PredatoryFish", r.PredatoryFish);
    in.Bool("Trophy", r.Trophy);
    in.Bool("MonsterFish", r.MonsterFish);
    in.Texts("FishName", r.FishName);
    in.Texts("FishWikiInfo", r.FishWikiInfo);
    in.Text("FishSprite", r.FishSprite);
    in.Int("MinWeight", r.MinWeight);
    in.Int("MaxWeight", r.MaxWeight);
    in.Int("MinDistanse", r.MinDistanse);
    in.Int("MaxDistance", r.MaxDistance);
    in.Float("UpperDepth", r.UpperDepth);
    in.Float("BottomDepth", r.BottomDepth);
    in.Int("CostForMinWeight", r.CostForMinWeight);
    in.Int("CostForMaxWeight", r.CostForMaxWeight);
    in.Int("EXPForMinWeight", r.EXPForMinWeight);
    in.Int("EXPForMaxWeight", r.EXPForMaxWeight);
    in.Int("ValueFishForDTask", r.ValueFishForDTask);
    in.Int("ValueGoldForDTask", r.ValueGoldForDTask);
    in.Float("PowerFish", r.PowerFish);
}

void Read(RecordReader& in, GarbageData& r) {
    in.Enum("GarbageEnum", r.GarbageEnum);
    in.Name(std::string(EnumName(r.GarbageEnum)));
    in.Texts("GarbageName", r.GarbageName);
    in.Text("GarbaheSprite", r.GarbaheSprite);
    in.Int("CostFind", r.CostFind);
    in.Int("WeightFind", r.WeightFind);
    in.Bool("RarFind", r.RarFind);
}

void Read(RecordReader& in, BaitsData& r) {
    in.MerchFields(r);
    in.Enum("BaitWeight", r.BaitWeight);
    // Entries are checked against the enumeration only, not against the records read from the
    // fishes files.
    in.EnumList("PossibleFish", r.PossibleFish);
}

void Read(RecordReader& in, HooksData& r) {
    in.MerchFields(r);
    in.Int("MinWeightFish", r.MinWeightFish);
    in.Int("MaxWeightFish", r.MaxWeightFish);
}

void Read(RecordReader& in, FloatsData& r) {
    in.MerchFields(r);
    in.Text("ItemGameSprite", r.ItemGameSprite);
    in.Text("GlowSprite", r.GlowSprite);
    in.Enum("RequiredBaitWeight", r.RequiredBaitWeight);
}

void Read(RecordReader& in, WobblersData& r) {
    in.MerchFields(r);
    in.Text("ImageForGame", r.ImageForGame);
    in.Int("MinWeightFish", r.MinWeightFish);
    in.Int("MaxWeightFish", r.MaxWeightFish);
    in.Int("IndexDetails", r.IndexDetails);
}

void Read(RecordReader& in, FLinesData& r) {
    in.MerchFields(r);
    in.Int("MaxWeightFish", r.MaxWeightFish);
    in.Color("FLineColor", r.FLineColor);
}

void Read(RecordReader& in, ReelsData& r) {
    in.MerchFields(r);
    in.Int("MaxWeightFish", r.MaxWeightFish);
}

void Read(RecordReader& in, RodsData& r) {
    in.MerchFields(r);
    in.Text("ImageForGame", r.ImageForGame);
    in.Int("MaxWeightFish", r.MaxWeightFish);
}

void Read(RecordReader& in, AdditionsData& r) {
    in.MerchFields(r);
    in.Text("ItemGameImage", r.ItemGameImage);
    in.Text("InfoImage", r.InfoImage);
    in.Enum("AdditionType", r.AdditionType);
    in.Bool("UseTime", r.UseTime);
    in.Int("IndexDetails", r.IndexDetails);
}

// No level number is read: the record's position gives the level, so moving records changes what
// each level costs and holds.
void Read(RecordReader& in, CageData& r) {
    in.CostClassFields(r);
    in.Int("MaxWeight", r.MaxWeight);
}

void Read(RecordReader& in, BackpackData& r) {
    in.CostClassFields(r);
    in.Text("SpriteBackPack", r.SpriteBackPack);
    in.Text("NGSpriteBackPack", r.NGSpriteBackPack);
    in.Int("MaxWeight", r.MaxWeight);
}

void Read(RecordReader& in, EpicTasksData& r) {
    in.Enum("IDEpictask", r.IDEpictask);
    in.Name(std::string(EnumName(r.IDEpictask)));
    in.Enum("IDCompTaskForOpenTask", r.IDCompTaskForOpenTask);
    in.Texts("NameTask", r.NameTask);
    in.Text("IconTask", r.IconTask);
    in.Int("IndexProgressText", r.IndexProgressText);
    in.Int("IndexTargetInfoText", r.IndexTargetInfoText);
    // Kept as plain text; reading does not check that an item with this ID exists. The field must
    // be present but may be an empty text.
    in.Text("IDItemReward", r.IDItemReward);
    in.Int("GoldReward", r.GoldReward);
    in.Int("TargetValue", r.TargetValue);
}

void Read(RecordReader& in, CollectionTasksData& r) {
    in.Texts("NameCollection", r.NameCollection);
    // A collection has neither an ID nor an enumeration value of its own, so its name in the last
    // language is the label. The guard is needed because back() on an empty vector is undefined.
    if (!r.NameCollection.empty()) in.Name(r.NameCollection.back());
    in.EnumList("ItemsForCollection", r.ItemsForCollection);
    in.Enum("TypeCoins", r.TypeCoins);
    in.Int("ValueCoins", r.ValueCoins);
    in.Enum("TypeItemPrize", r.TypeItemPrize);
    in.Text("IDPrize", r.IDPrize);
    in.Int("ValuePrize", r.ValuePrize);
}

// The files of one kind: <kind>.json, or every *.json of the folder <kind>/ by file name.
std::vector<fs::path> KindFiles(const fs::path& dir, const std::string& kind, std::vector<std::string>& errors) {
    const fs::path file = dir / (kind + ".json");
    const fs::path folder = dir / kind;
    std::error_code ec;
    // The error_code overloads answer false on failure instead of throwing, so a path that cannot
    // be examined counts as missing.
    const bool hasFile = fs::is_regular_file(file, ec);
    const bool hasFolder = fs::is_directory(folder, ec);
    // Having both is refused, since picking one would silently ignore the records in the other.
    if (hasFile && hasFolder) {
        errors.push_back(file.string() + ": both this file and the folder " + folder.string() + " exist; keep one");
        return {};
    }
    if (hasFile) return {file};
    if (!hasFolder) {
        errors.push_back(file.string() + ": missing (neither the file nor the folder " + folder.string() + " exists)");
        return {};
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Subfolders are not searched, and the extension must match exactly: a file ending in
        // .JSON is passed over where the file system keeps that spelling.
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no defined order, while the order of records matters to the catalog.
    // Names compare character by character, so 10.json comes before 9.json and numbered files need
    // leading zeros.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    if (files.empty()) errors.push_back(folder.string() + ": the folder holds no .json file");
    return files;
}

// A file that cannot be used is reported and skipped, so the remaining ones are still checked.
// Records of all files of a kind go into one vector in file order, while the index in messages
// restarts at 0 with each file.
template <typename R>
void ReadKind(const fs::path& dir, const std::string& kind, std::vector<R>& out, CatalogLoadResult& result) {
    for (const fs::path& path : KindFiles(dir, kind, result.errors)) {
        const std::string file = path.string();
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            result.errors.push_back(file + ": cannot be read");
            continue;
        }
        std::stringstream text;
        // An empty file yields an empty text, which the parser refuses, so it is reported as
        // invalid JSON.
        text << in.rdbuf();
        json root;
        try {
            root = json::parse(text.str());
        } catch (const json::exception& e) {  // a syntax fault, or a number too large for a double
            result.errors.push_back(file + ": not valid JSON: " + e.what());
            continue;
        }
        if (!root.is_array()) {
            result.errors.push_back(file + ": should hold a JSON array of records");
            continue;
        }
        for (std::size_t i = 0; i < root.size(); ++i) {
            if (!root[i].is_object()) {
                result.errors.push_back(file + ": record " + std::to_string(i) + ": should be a JSON object");
                continue;
            }
            RecordReader reader(root[i], file, i, result.errors, result.warnings);
            R record;
            // The type R selects the overload; a new record type without its own Read does not
            // compile.
            Read(reader, record);
            reader.ReportUnknownFields();
            out.push_back(std::move(record));
        }
    }
}

}  // namespace

// Every line ends in a newline, the last one too. Without errors the text is empty, and warnings
// are not included.
std::string CatalogLoadResult::Message() const {
    std::string message;
    for (const auto& e : errors) message += e + "\n";
    return message;
}

// Repeats the order of the ReadKind calls in LoadFromDirectory, which does not use this list, so a
// new kind must be added in both places. The list is built on the first call and the reference
// stays valid afterwards.
const std::vector<std::string>& CatalogLoader::KindNames() {
    static const std::vector<std::string> names{"locations", "fishes",   "garbages",  "baits",      "hooks",
                                                "floats",    "wobblers", "flines",    "reels",      "rods",
                                                "additions", "cages",    "backpacks", "epic_tasks", "collections"};
    return names;
}

CatalogLoadResult CatalogLoader::LoadFromDirectory(const fs::path& catalogDir) {
    CatalogLoadResult result;
    auto catalog = std::make_shared<Catalog>();
    std::error_code ec;
    // Returning here gives one clear message instead of a missing-file message for each of the
    // fifteen kinds.
    if (!fs::is_directory(catalogDir, ec)) {
        result.errors.push_back(catalogDir.string() + ": the catalog folder does not exist");
        return result;
    }
    // The calls are written out rather than looped because each fills a vector of a different
    // type. Errors in one kind do not keep the next from being read.
    ReadKind(catalogDir, "locations", catalog->Locations, result);
    ReadKind(catalogDir, "fishes", catalog->Fishes, result);
    ReadKind(catalogDir, "garbages", catalog->Garbages, result);
    ReadKind(catalogDir, "baits", catalog->Baits, result);
    ReadKind(catalogDir, "hooks", catalog->Hooks, result);
    ReadKind(catalogDir, "floats", catalog->Floats, result);
    ReadKind(catalogDir, "wobblers", catalog->Wobblers, result);
    ReadKind(catalogDir, "flines", catalog->FLines, result);
    ReadKind(catalogDir, "reels", catalog->Reels, result);
    ReadKind(catalogDir, "rods", catalog->Rods, result);
    ReadKind(catalogDir, "additions", catalog->Additions, result);
    ReadKind(catalogDir, "cages", catalog->Cages, result);
    ReadKind(catalogDir, "backpacks", catalog->Backpacks, result);
    ReadKind(catalogDir, "epic_tasks", catalog->EpicTasks, result);
    ReadKind(catalogDir, "collections", catalog->CollectionTasks, result);
    // Warnings do not count here. After any error the pointer in the result stays null and the
    // partial catalog is freed on return.
    if (result.errors.empty()) result.catalog = std::move(catalog);
    return result;
}

}  // namespace quillmere
