#pragma once
// Checks the language tables under content/lang: every language has the same number of entries
// in each table, no entry that a screen uses is empty, the placeholders screens rely on are
// there, and every help or main text that a catalog record points to exists.
#include <filesystem>
#include <string>
#include <vector>

namespace quillmere::content {

// Returns one line per problem; an empty result means the tables are fine.
std::vector<std::string> CheckLanguageTables(const std::filesystem::path& langDir,
                                             const std::vector<int>& helpIndexesNamedByCatalog,
                                             const std::vector<int>& mainIndexesNamedByCatalog);

}  // namespace quillmere::content
