// quillmere-content: checks the authored content and prints the designer's sheet of the catalog.
//   quillmere-content check  --content DIR --assets DIR [--source DIR] [--text-names HEADER]
//                                                         exit 1 and list every problem
//   quillmere-content report --content DIR [--language N] the cross-checks of the catalog
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "CatalogCheck.h"
#include "CatalogReport.h"
#include "SourceAssetCheck.h"
#include "TextNameCheck.h"
#include "catalog/CatalogLoader.h"

namespace {

int Usage() {
    std::cerr << "usage: quillmere-content check --content DIR --assets DIR [--source DIR] [--text-names HEADER]\n"
                 "       quillmere-content report --content DIR [--language 0|1]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::filesystem::path content = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content";
    std::filesystem::path assets = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets";
    std::filesystem::path source;     // the game's sources: pictures, sounds and texts that screens name
    std::filesystem::path textNames;  // the built header of named text numbers
    int language = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--content") content = argv[++i];
        else if (arg == "--assets") assets = argv[++i];
        else if (arg == "--source") source = argv[++i];
        else if (arg == "--text-names") textNames = argv[++i];
        else if (arg == "--language") language = std::atoi(argv[++i]);
        else return Usage();
    }
    if (command == "check") {
        auto problems = quillmere::content::CheckContent(content, assets);
        if (!source.empty())
            for (auto& line : quillmere::content::CheckAssetNamesInSource(source, assets)) problems.push_back(line);
        for (auto& line : quillmere::content::CheckTextNames(content / "lang", source, textNames))
            problems.push_back(line);
        for (const auto& line : problems) std::cout << line << "\n";
        if (!problems.empty()) {
            std::cout << problems.size() << " problem(s) in " << content.string() << "\n";
            return 1;
        }
        std::cout << "content is fine: " << content.string() << "\n";
        return 0;
    }
    if (command == "report") {
        const auto loaded = quillmere::CatalogLoader::LoadFromDirectory(content / "catalog");
        if (!loaded.Ok()) {
            std::cerr << loaded.Message();
            return 1;
        }
        std::cout << quillmere::content::CatalogReport(loaded.catalog, language);
        return 0;
    }
    return Usage();
}
