#include "LanguageCheck.h"

namespace quillmere::content {

std::vector<std::string> CheckLanguageTables(const std::filesystem::path&, const std::vector<int>&,
                                             const std::vector<int>&) {
    return {};
}

}  // namespace quillmere::content
