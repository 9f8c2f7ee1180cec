#pragma once
// Code names its texts (Txt(text::ConfirmBuyQuestion)); the names live in content/lang/index.json
// beside the numbers and the build turns them into state/TextNames.h. This checks that every
// main text has a name, that names are identifiers and unique within their table, that every
// text:: name the sources use is in the index, and that the built header says what the index
// says (a stale build would otherwise show one text under another's name).
#include <filesystem>
#include <string>
#include <vector>

namespace quillmere::content {

// One line per problem. `sourceDir` and `header` may be empty to skip those checks.
std::vector<std::string> CheckTextNames(const std::filesystem::path& langDir, const std::filesystem::path& sourceDir,
                                        const std::filesystem::path& header);

}  // namespace quillmere::content
