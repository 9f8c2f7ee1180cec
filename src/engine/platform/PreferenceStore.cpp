/*
 * Keeps typed settings in a map and mirrors them to one JSON file. The constructor loads the file;
 * setters and deletes change the map and call Changed, which marks the store dirty, counts the
 * change and wakes the writer thread if one runs. That thread and outside callers both write
 * through Flush, which copies the content under the store's lock and writes it after letting go.
 * Locks are taken in the order writeMutex_, mutex_, wakeMutex_, and the code must keep to it to
 * avoid deadlock.
 */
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

// The writer uses this object's members, so it has to be joined before they are destroyed.
PreferenceStore::~PreferenceStore() { StopWriting(); }

namespace {
// A number read from the file, brought into the range of the type it is stored as.
template <typename T>
T ClampTo(long double v) {
    // lowest() rather than min(), because for float min() is the smallest positive value and would
    // push negatives up to it.
    const long double lo = static_cast<long double>(std::numeric_limits<T>::lowest());
    const long double hi = static_cast<long double>(std::numeric_limits<T>::max());
    return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

bool OutOfRange(long double v, long double lo, long double hi) { return v < lo || v > hi; }
}  // namespace

// Takes no lock because it runs only from the constructor. dirty_ stays false even when a number
// was clamped, so loading alone never causes a rewrite.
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
    // One number too large or too small for its type (an edited file, another build) costs that
    // number its exact value, never the player's other settings.
    auto clamped = [&](const std::string& key, const nlohmann::json& v, const std::string& to) {
        Log::Line("Preference \"" + key + "\" in " + file_.string() + " is out of range (" + v.dump() + "); read as " +
                  to);
    };

    // The last argument turns parse exceptions off; bad text gives a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return damaged("not valid JSON");
    if (!doc.is_object()) return damaged("not a JSON object");

    const long double intLo = std::numeric_limits<int>::min(), intHi = std::numeric_limits<int>::max();
    const long double floatHi = std::numeric_limits<float>::max();
    // Filled apart from values_ and moved in at the very end, so damage found halfway leaves an
    // empty store, not half of the file.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [section, entries] : doc.items()) {
        if (section != kInts && section != kFloats && section != kStrings)
            return damaged("unknown section \"" + section + "\"");
        if (!entries.is_object()) return damaged("section \"" + section + "\" is not an object");
        for (const auto& [key, v] : entries.items()) {
            // Catches one key in two sections, such as "ints" and "floats", where its type would
            // be ambiguous.
            if (loaded.count(key)) return damaged("key \"" + key + "\" appears twice");
            if (section == kInts) {
                // Integers beyond 64 bits arrive as floating-point numbers; a fraction is damage.
                long double n = 0;
                // Unsigned is asked first because is_number_integer is also true for unsigned
                // values, and the largest of them do not fit long long. For example 3000000000 is
                // clamped to 2147483647 and logged, 1e20 takes the floating-point branch to the
                // same result, and 1.5 is damage.
                if (v.is_number_unsigned()) n = static_cast<long double>(v.get<unsigned long long>());
                else if (v.is_number_integer()) n = static_cast<long double>(v.get<long long>());
                else if (v.is_number_float() && OutOfRange(v.get<double>(), intLo, intHi)) n = v.get<double>();
                else return damaged("\"" + key + "\" is not an integer");
                const int value = ClampTo<int>(n);
                if (OutOfRange(n, intLo, intHi)) clamped(key, v, std::to_string(value));
                loaded.emplace(key, value);
            } else if (section == kFloats) {
                if (!v.is_number()) return damaged("\"" + key + "\" is not a number");
                const long double d = v.get<double>();
                const float value = ClampTo<float>(d);
                if (OutOfRange(d, -floatHi, floatHi)) clamped(key, v, std::to_string(value));
                loaded.emplace(key, value);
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

// Returns a copy, so the text stays valid after the lock is released and the entry changes.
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
        Changed();
    } else if (it->second != value) {
        it->second = std::move(value);
        Changed();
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
    Changed();
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    Changed();
}

std::string PreferenceStore::Serialize() const {
    std::lock_guard lock(mutex_);
    nlohmann::json doc = {
        {kInts, nlohmann::json::object()}, {kFloats, nlohmann::json::object()}, {kStrings, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[kInts][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // Every float is exact as a double, so the value reads back as the same float.
            doc[kFloats][key] = static_cast<double>(*f);
        } else {
            doc[kStrings][key] = std::get<std::string>(value);
        }
    }
    // Texts that are not valid UTF-8 are written with replacement characters rather than
    // failing the whole write.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Callers hold mutex_, and wakeMutex_ is taken inside it. Without a writer thread the change just
// stays dirty until someone calls Flush.
void PreferenceStore::Changed() {
    dirty_ = true;
    ++changes_;
    std::lock_guard wake(wakeMutex_);
    if (!writing_) return;
    wakePending_ = true;
    wake_.notify_one();
}

bool PreferenceStore::Flush() {
    // The snapshot is taken under the store's lock, the file written outside it, so a slow disk
    // never holds up a frame that reads a setting.
    std::lock_guard write(writeMutex_);
    std::string text;
    std::uint64_t snapshot = 0;
    {
        std::lock_guard lock(mutex_);
        if (file_.empty()) {
            dirty_ = false;  // memory only: nothing to write
            return true;
        }
        if (!dirty_) return true;
        // Serialize locks mutex_ again on this thread, which works only because the mutex is
        // recursive.
        text = Serialize();
        snapshot = changes_;
    }
    if (!TextFile::ReplaceAtomically(file_, text, ops_)) return false;
    std::lock_guard lock(mutex_);
    // If the snapshot was taken at change 7 and a setter made it 8 during the write, the file
    // lacks change 8 and dirty_ must stay true.
    if (changes_ == snapshot) dirty_ = false;  // else a newer change waits for its own write
    return true;
}

void PreferenceStore::StartWriting() {
    if (file_.empty()) return;
    std::lock_guard wake(wakeMutex_);
    if (writing_) return;
    writing_ = true;
    stopWriter_ = false;
    // Makes the first pass call Flush at once; with nothing dirty that pass writes nothing.
    wakePending_ = true;  // changes made before now, if any
    writer_ = std::thread([this] { WriterLoop(); });
}

void PreferenceStore::StopWriting() {
    {
        std::lock_guard wake(wakeMutex_);
        if (!writing_) return;
        stopWriter_ = true;
        wake_.notify_one();
    }
    // Joined with wakeMutex_ released, since the writer needs that mutex to see the stop and
    // finish. writing_ is cleared only afterwards, so StartWriting cannot assign over a thread
    // that is still joinable.
    writer_.join();
    std::lock_guard wake(wakeMutex_);
    writing_ = false;
}

void PreferenceStore::WriterLoop() {
    std::unique_lock wake(wakeMutex_);
    for (;;) {
        // The condition covers spurious wake-ups and a change signalled while the thread was busy
        // in Flush.
        wake_.wait(wake, [this] { return wakePending_ || stopWriter_; });
        // Copied before the unlock, so a stop that arrives during Flush is not taken as handled:
        // the next wait returns at once and one last Flush runs.
        const bool stopping = stopWriter_;
        // Cleared before the write, so changes made during it set the flag again; three of them
        // still cost only one more pass.
        wakePending_ = false;
        // Flush takes mutex_, while setters hold mutex_ when they ask for wakeMutex_. Keeping this
        // lock across Flush could deadlock.
        wake.unlock();
        Flush();  // a failed write stays pending: the next change, or the last Flush, retries it
        wake.lock();
        if (stopping) break;
    }
}

}  // namespace quillmere
