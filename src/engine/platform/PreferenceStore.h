#pragma once
// The persistent key-value store of integers, floats and texts (settings, markers and the save
// mirror), kept in one JSON file in the data folder and written only on Flush.
//
// Each key holds one type. Reading a key as another type answers the default, as if the key
// were missing (HasKey still says true); setting a key to another type replaces it.
// A damaged or wrong-typed file is logged and read as empty, and is left on disk untouched
// until a Flush has real changes to write.
// Safe to use from several threads (the save writer sets the save mirror from its own).
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/FileOps.h"

namespace quillmere {

class PreferenceStore {
public:
    // Memory only: nothing is read or written (the store in use before a data folder is known).
    PreferenceStore() = default;
    // Loads `file` now; `ops` null means the real file steps.
    explicit PreferenceStore(std::filesystem::path file, FileOps* ops = nullptr);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // NaN and infinities are refused with a log line (JSON cannot hold them).
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed since the last load or flush. True when
    // the file holds the store's content afterwards (or there is no file). A failed write keeps
    // the changes pending for the next Flush.
    bool Flush();

    bool HasUnsavedChanges() const {
        std::lock_guard lock(mutex_);
        return dirty_;
    }
    const std::filesystem::path& FilePath() const { return file_; }
    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return values_.size();
    }

    // The file's text for the current content (what Flush writes).
    std::string Serialize() const;

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Put(std::string_view key, Value value);

    std::filesystem::path file_;
    FileOps* ops_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    mutable std::recursive_mutex mutex_;
};

}  // namespace quillmere
