#pragma once
// The folder where the game keeps its save file, preferences and log:
// $XDG_DATA_HOME/quillmere, else $HOME/.local/share/quillmere, unless --data-dir names another.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class DataFolder {
public:
    // Reads an environment variable; answers null when it is not set.
    using EnvLookup = std::function<const char*(const char*)>;

    // The folder the game would use: `overrideDir` when not empty, else from the environment
    // (a relative or empty XDG_DATA_HOME is ignored, as the XDG rules say). Touches no disk.
    static std::filesystem::path Resolve(const std::filesystem::path& overrideDir = {}, const EnvLookup& env = {});

    // Resolves and creates the folder (logged when that fails).
    static DataFolder Open(const std::filesystem::path& overrideDir = {}, const EnvLookup& env = {});

    DataFolder();  // resolved from the environment, not created
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder when missing; false (and a log line) when it cannot be made, with the
    // system's reason in `error` when given.
    bool EnsureExists(std::string* error = nullptr) const;

    // The path of a file in the folder. Leading slashes are dropped ("/zqkpd.txt" is the file
    // zqkpd.txt here), and a name that would climb out of the folder keeps only its last part.
    std::filesystem::path File(std::string_view name) const;

    // The files a program keeps here are named by `owned` (plain file names). A file is its own
    // when it is one of them, a temporary file of one ("NAME.tmp.*", left by a write cut short),
    // a kept copy of one ("NAME.damaged-*") or its previous log ("NAME.1").
    static bool IsOwnFile(std::string_view fileName, const std::vector<std::string>& owned);

    // Empties the folder of its own files. When it holds anything else (another file, a folder,
    // a link) nothing is removed, `error` says what is in the way and the answer is false.
    // A folder that does not exist is empty already.
    // `kept` names files of the game that stay where they are (they are neither removed nor a
    // reason to refuse).
    bool RemoveOwnFiles(const std::vector<std::string>& owned, std::string& error,
                        const std::vector<std::string>& kept = {}) const;

    // Removes the temporary files ("NAME.tmp.*") that writes cut short left behind; answers how
    // many went. Nothing else is touched.
    int RemoveStaleTemporaryFiles(const std::vector<std::string>& owned) const;

private:
    std::filesystem::path root_;
};

}  // namespace quillmere
