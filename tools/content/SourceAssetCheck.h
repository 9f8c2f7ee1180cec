#pragma once
// Screens name pictures and sounds in code ("ui/coin_gold", "sounds/bite_bell"). This finds
// every such name written whole in a string literal of the game's sources and reports the ones
// the assets lack, so a screen never shows the missing-picture placeholder or plays nothing.
#include <filesystem>
#include <string>
#include <vector>

namespace quillmere::content {

struct NamedAsset {
    std::string name;       // "ui/coin_gold"
    std::string whereFile;  // file and line it is named at
    int line = 0;
};

// Every literal asset name in *.h / *.cpp below `sourceDir`.
std::vector<NamedAsset> FindAssetNamesInSource(const std::filesystem::path& sourceDir);
// One line per name with no picture (.svg/.png) or sound (.wav) in `assetsDir`.
std::vector<std::string> CheckAssetNamesInSource(const std::filesystem::path& sourceDir,
                                                 const std::filesystem::path& assetsDir);

}  // namespace quillmere::content
