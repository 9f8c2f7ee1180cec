#pragma once
// The folder where the game keeps its save file, preferences and log:
// $XDG_DATA_HOME/quillmere, else $HOME/.local/share/quillmere, unless --data-dir names another.
#include <filesystem>
#include <functional>
#include <string_view>

namespace quillmere {

class DataFolder {
public:
    // Reads an environment variable; answers null when it is not set.
    using EnvLookup = std::function<const char*(const char*)>;

    // The folder the game would use: `overrideDir` when not empty, else from the environment
    // (a relative or empty XDG_DATA_HOME is ignored, as the XDG rules say). Touches no disk.
    static std::filesystem::path Resolve(const std::filesystem::path& overrideDir = {},
                                         const EnvLookup& env = {});

    // Resolves and creates the folder (logged when that fails).
    static DataFolder Open(const std::filesystem::path& overrideDir = {},
                           const EnvLookup& env = {});

    DataFolder();  // resolved from the environment, not created
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder when missing; false (and a log line) when it cannot be made.
    bool EnsureExists() const;

    // The path of a file in the folder. Leading slashes are dropped ("/zqkpd.txt" is the file
    // zqkpd.txt here), and a name that would climb out of the folder keeps only its last part.
    std::filesystem::path File(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace quillmere
