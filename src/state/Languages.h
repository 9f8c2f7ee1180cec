#pragma once
// The authored language record: the main, help and dialogue tables of Russian (index 0) and
// English (index 1), and a flag picture per language.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quillmere {

struct Languages {
    std::vector<std::string> RUSText, ENGText;
    std::vector<std::string> LanguageImages;  // asset names, in language order
    std::vector<std::string> RUSHelpText, ENGHelpText;
    std::vector<std::string> RUSDialoguesText, ENGDialuguesText;

    // Reads <folder>/ru.json and <folder>/en.json ({"name","flag","main","help","dialogue"}).
    // Null (and a log line naming the file) when either is missing or malformed.
    static std::shared_ptr<Languages> LoadFromFolder(const std::filesystem::path& folder);
};

}  // namespace quillmere
