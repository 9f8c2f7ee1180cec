#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace quillmere {

// File layout: {"ints": {"Lng": 1}, "floats": {"Msc": 0.5}, "strings": {"TDT": "..."}}.
// Separate sections keep each key's type across a reload (1.0 and 1 look alike in JSON).
namespace {
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, FileOps* ops) : file_(std::move(file)), ops_(ops) {
    Load();
}

void PreferenceStore::Load() {
    values_.clear();
    dirty_ = false;
    if (file_.empty()) return;
    std::optional<std::string> text = TextFile::Read(file_);
    if (!text) return;  // first run: nothing stored yet

    auto damaged = [&](const std::string& why) {
        Log::Line("Preferences file " + file_.string() + " is damaged (" + why + "); starting with empty preferences");
        values_.clear();
    };

    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return damaged("not valid JSON");
    if (!doc.is_object()) return damaged("not a JSON object");

    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [section, entries] : doc.items()) {
        if (section != kInts && section != kFloats && section != kStrings)
            return damaged("unknown section \"" + section + "\"");
        if (!entries.is_object()) return damaged("section \"" + section + "\" is not an object");
        for (const auto& [key, v] : entries.items()) {
            if (loaded.count(key)) return damaged("key \"" + key + "\" appears twice");
            if (section == kInts) {
                if (!v.is_number_integer()) return damaged("\"" + key + "\" is not an integer");
                auto n = v.get<long long>();
                if (v.is_number_unsigned() &&
                    v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
                    return damaged("\"" + key + "\" is out of range");
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                    return damaged("\"" + key + "\" is out of range");
                loaded.emplace(key, static_cast<int>(n));
            } else if (section == kFloats) {
                if (!v.is_number()) return damaged("\"" + key + "\" is not a number");
                double d = v.get<double>();
                if (!std::isfinite(static_cast<float>(d))) return damaged("\"" + key + "\" is out of range");
                loaded.emplace(key, static_cast<float>(d));
            } else {
                if (!v.is_string()) return damaged("\"" + key + "\" is not a text");
                loaded.emplace(key, v.get<std::string>());
            }
        }
    }
    values_ = std::move(loaded);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PreferenceStore::Put(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        dirty_ = true;
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Line("Preference \"" + std::string(key) + "\" not set: the value is not a finite number");
        return;
    }
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

std::string PreferenceStore::Serialize() const {
    std::lock_guard lock(mutex_);
    nlohmann::json doc = {
        {kInts, nlohmann::json::object()}, {kFloats, nlohmann::json::object()}, {kStrings, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[kInts][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            doc[kFloats][key] = static_cast<double>(*f);
        } else {
            doc[kStrings][key] = std::get<std::string>(value);
        }
    }
    // Texts that are not valid UTF-8 are written with replacement characters rather than
    // failing the whole write.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Flush() {
    std::lock_guard lock(mutex_);
    if (file_.empty()) {
        dirty_ = false;  // memory only: nothing to write
        return true;
    }
    if (!dirty_) return true;
    if (!TextFile::ReplaceAtomically(file_, Serialize(), ops_)) return false;
    dirty_ = false;
    return true;
}

}  // namespace quillmere
