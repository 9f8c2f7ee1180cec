#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace quillmere {

namespace {
const char* Lookup(const DataFolder::EnvLookup& env, const char* name) {
    return env ? env(name) : std::getenv(name);
}
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& overrideDir,
                                          const EnvLookup& env) {
    if (!overrideDir.empty()) return overrideDir;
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
    folder.EnsureExists();
    return folder;
}

DataFolder::DataFolder() : root_(Resolve()) {}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DataFolder::EnsureExists() const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return true;
    std::filesystem::create_directories(root_, ec);
    if (ec || !std::filesystem::is_directory(root_)) {
        Log::Line("Could not create the data folder " + root_.string() + ": " +
                  (ec ? ec.message() : std::string("not a folder")));
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::File(std::string_view name) const {
    std::size_t start = name.find_first_not_of('/');
    std::filesystem::path relative(start == std::string_view::npos ? std::string_view{}
                                                                   : name.substr(start));
    for (const auto& part : relative) {
        if (part == "..") {
            Log::Line("Data file name " + std::string(name) +
                      " leaves the data folder; using its last part");
            std::filesystem::path last = relative.filename();
            return root_ / (last == ".." ? std::filesystem::path("unnamed") : last);
        }
    }
    return root_ / relative;
}

}  // namespace quillmere
