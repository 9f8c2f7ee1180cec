/*
 * Works out where the game's data lives, builds paths inside that folder and cleans up files there
 * by name. The root is fixed when the object is built, and the other methods work from it.
 * IsOwnFile and IsTemporaryOf decide by name what belongs to the game, and both removal methods
 * rely on those rules. The full removal checks the whole folder before it deletes anything, while
 * the stale file sweep takes matches as it meets them.
 */
#include "engine/platform/DataFolder.h"

#include <algorithm>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace quillmere {

namespace {
// An empty function means the real environment, so a caller can pass its own variables instead.
const char* Lookup(const DataFolder::EnvLookup& env, const char* name) { return env ? env(name) : std::getenv(name); }
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& overrideDir, const EnvLookup& env) {
    if (!overrideDir.empty()) return overrideDir;
    // With XDG_DATA_HOME=/data the answer is /data/quillmere; with a relative value the search
    // moves on to HOME.
    if (const char* xdg = Lookup(env, "XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "quillmere";
    }
    if (const char* home = Lookup(env, "HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "quillmere";
    }
    // No home at all (a stripped service environment): keep the data next to where we run.
    return std::filesystem::path("quillmere-data");
}

DataFolder DataFolder::Open(const std::filesystem::path& overrideDir, const EnvLookup& env) {
    DataFolder folder(Resolve(overrideDir, env));
    // A failure is only logged; the object is returned either way, and a caller who needs to know
    // can call EnsureExists again.
    folder.EnsureExists();
    return folder;
}

DataFolder::DataFolder() : root_(Resolve()) {}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DataFolder::EnsureExists(std::string* error) const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return true;
    std::filesystem::create_directories(root_, ec);
    // The second look catches a path that is still no folder although creation reported no error;
    // only then is the reason "not a folder".
    if (ec || !std::filesystem::is_directory(root_)) {
        const std::string why = ec ? ec.message() : std::string("not a folder");
        Log::Line("Could not create the data folder " + root_.string() + ": " + why);
        if (error) *error = why;
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::File(std::string_view name) const {
    // Joining an absolute path would replace the root altogether, so the leading slashes have to
    // go first.
    std::size_t start = name.find_first_not_of('/');
    std::filesystem::path relative(start == std::string_view::npos ? std::string_view{} : name.substr(start));
    // Compares whole path parts, so "a..b" is an ordinary name. "../x/save.txt" becomes save.txt
    // in the root.
    for (const auto& part : relative) {
        if (part == "..") {
            Log::Line("Data file name " + std::string(name) + " leaves the data folder; using its last part");
            std::filesystem::path last = relative.filename();
            // A name such as "x/.." has ".." as its last part too, so a fixed name stands in for
            // it.
            return root_ / (last == ".." ? std::filesystem::path("unnamed") : last);
        }
    }
    return root_ / relative;
}

namespace {
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// Matches the names PosixFileOps::CreateTemp makes, the target plus ".tmp." and a suffix, so the
// two must change together. The bare head without a suffix does not count.
bool IsTemporaryOf(std::string_view fileName, const std::string& own) {
    const std::string head = own + ".tmp.";
    return fileName.size() > head.size() && StartsWith(fileName, head);
}
}  // namespace

bool DataFolder::IsOwnFile(std::string_view fileName, const std::vector<std::string>& owned) {
    for (const auto& own : owned) {
        if (fileName == own || IsTemporaryOf(fileName, own) || fileName == own + ".1") return true;
        const std::string kept = own + ".damaged-";
        if (fileName.size() > kept.size() && StartsWith(fileName, kept)) return true;
    }
    return false;
}

bool DataFolder::RemoveOwnFiles(const std::vector<std::string>& owned, std::string& error,
                                const std::vector<std::string>& kept) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Looks at the entry itself without following links, so a root that is a link to a folder is
    // refused below.
    auto status = fs::symlink_status(root_, ec);
    if (!fs::exists(status)) return true;
    if (!fs::is_directory(status)) {
        error = root_.string() + " is not a folder";
        return false;
    }
    // Paths are only collected in this pass; deleting here would break the promise that a foreign
    // file leaves everything in place.
    std::vector<fs::path> ours;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
        // is_regular_file follows links, so links need their own test.
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || !IsOwnFile(name, owned)) {
            error = root_.string() + " holds " + name + ", which is not one of the game's files; nothing was removed";
            return false;
        }
        ours.push_back(it->path());
    }
    if (ec) {
        error = root_.string() + " cannot be listed: " + ec.message();
        return false;
    }
    for (const auto& path : ours) {
        // A false answer without an error code means the file was already gone, which is fine. A
        // real error stops here, and files removed before it stay removed.
        if (!fs::remove(path, ec) && ec) {
            error = path.string() + " could not be removed: " + ec.message();
            return false;
        }
    }
    return true;
}

// Goes by name alone, so it must not run while a write is still using its temporary file. A folder
// that cannot be listed gives 0.
int DataFolder::RemoveStaleTemporaryFiles(const std::vector<std::string>& owned) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        bool stale = false;
        for (const auto& own : owned) stale = stale || IsTemporaryOf(name, own);
        // A separate error code keeps one stubborn file from ending the loop, which stops when ec
        // is set.
        std::error_code fileEc;
        if (stale && it->is_regular_file(fileEc) && fs::remove(it->path(), fileEc)) ++removed;
    }
    if (removed > 0)
        Log::Line("Removed " + std::to_string(removed) + " temporary file(s) left by writes that were cut short");
    return removed;
}

}  // namespace quillmere
