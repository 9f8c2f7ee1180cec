#pragma once
// The persistent key-value store of integers, floats and texts (settings, markers and the save
// mirror), kept in one JSON file in the data folder. Written on Flush, and, once StartWriting
// has been called, on a thread of its own after every change, so that a killed game keeps what
// it had set (the day's tasks, the wheel's date, the settings, the save mirror).
//
// Each key holds one type. Reading a key as another type answers the default, as if the key
// were missing (HasKey still says true); setting a key to another type replaces it.
// A damaged or wrong-typed file is logged and read as empty, and is left on disk untouched
// until a Flush has real changes to write. A number beyond the range of its type is not damage:
// it is read as the nearest value of the type (logged), and the rest of the file is kept.
// Safe to use from several threads (the save writer sets the save mirror from its own).
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "engine/platform/FileOps.h"

namespace quillmere {

class PreferenceStore {
public:
    // Memory only: nothing is read or written (the store in use before a data folder is known).
    PreferenceStore() = default;
    // Loads `file` now; `ops` null means the real file steps.
    explicit PreferenceStore(std::filesystem::path file, FileOps* ops = nullptr);
    // Writes what the writer thread has not written yet.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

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

    // From now on every change is written on a writer thread, coalesced: changes made while a
    // write runs go into the one after it. StopWriting writes what is pending and ends the
    // thread. Both may be called again; without a file they do nothing.
    void StartWriting();
    void StopWriting();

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
    // With `mutex_` held, after a change: counts it and wakes the writer.
    void Changed();
    void WriterLoop();

    std::filesystem::path file_;
    FileOps* ops_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    std::uint64_t changes_ = 0;  // counts every change, so a write knows whether it is the newest
    mutable std::recursive_mutex mutex_;
    std::mutex writeMutex_;  // one write at a time, in the order of their snapshots

    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool wakePending_ = false, stopWriter_ = false, writing_ = false;
    std::thread writer_;
};

}  // namespace quillmere
