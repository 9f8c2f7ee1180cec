/*
 * Scans the .h and .cpp files below a source folder line by line for quoted asset names and
 * reports those without a matching file in the assets folder. CheckAssetNamesInSource drives the
 * run: it takes the whole list from FindAssetNamesInSource, repeats included, and turns it into at
 * most one problem line per name.
 */
#include "SourceAssetCheck.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace quillmere::content {

namespace fs = std::filesystem;

std::vector<NamedAsset> FindAssetNamesInSource(const fs::path& sourceDir) {
    // A whole name: a known asset folder, a slash and at least one more name character, right
    // up to the closing quote. Names built from parts ("fish/" + id) are checked by the catalog.
    static const std::regex literal(
        R"re("((?:ui|fish|finds|goods|locations|maps|tasks|backpacks|sounds)/[A-Za-z0-9_\-]+)")re");
    std::vector<NamedAsset> found;
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) return found;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(sourceDir, ec)) {
        auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    // Directory iteration order is unspecified. Sorting keeps the report stable and settles which
    // file is cited when several use the same missing name.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        std::ifstream in(file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            // Paths are taken relative to the parent, so the source folder's own name stays in the
            // report: game/src/a.cpp under game/src becomes src/a.cpp.
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                found.push_back({(*it)[1].str(), fs::relative(file, sourceDir.parent_path(), ec).string(), lineNo});
        }
    }
    return found;
}

std::vector<std::string> CheckAssetNamesInSource(const fs::path& sourceDir, const fs::path& assetsDir) {
    std::vector<std::string> problems;
    std::set<std::string> reported;
    for (auto& named : FindAssetNamesInSource(sourceDir)) {
        const bool sound = named.name.rfind("sounds/", 0) == 0;
        bool present =
            sound ? fs::exists(assetsDir / (named.name + ".wav"))
                  : fs::exists(assetsDir / (named.name + ".svg")) || fs::exists(assetsDir / (named.name + ".png"));
        // Only missing names reach the insert, so a second use of one is skipped.
        if (present || !reported.insert(named.name).second) continue;
        problems.push_back("[code-assets] " + named.whereFile + ":" + std::to_string(named.line) + ": \"" + named.name +
                           "\" has no " + (sound ? named.name + ".wav" : named.name + ".svg or .png"));
    }
    return problems;
}

}  // namespace quillmere::content
