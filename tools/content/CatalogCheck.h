#pragma once
// The rules the authored catalog must keep. Each problem is one line that starts with the rule's
// tag in brackets and names the kind, the record and the field, e.g.
//   [ranges] fishes[12] Jereh: MinDistanse 200 is outside the cast range 300..1500
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/CatalogRecords.h"

namespace quillmere::content {

// Every rule that needs only the records: uniqueness, completeness, both languages, starter
// tackle, echo sounders, location order, weathers, capacity levels, ranges, identifiers, named
// goods, timed additions, consumable kinds, collection prizes, the task chain, and that every
// ordinary species can be caught somewhere.
std::vector<std::string> CheckCatalog(const Catalog& catalog);

// Every picture (assets/<name>.svg or .png) and sound (assets/<name>.wav) the catalog names.
std::vector<std::string> CheckAssets(const Catalog& catalog, const std::filesystem::path& assetsDir);

// The help texts named by wobblers' and additions' IndexDetails, and the main texts named by
// epic tasks' IndexProgressText and IndexTargetInfoText, each once, ascending.
std::vector<int> HelpIndexesNamedByCatalog(const Catalog& catalog);
std::vector<int> MainIndexesNamedByCatalog(const Catalog& catalog);

// The whole check of a content folder: load <content>/catalog, then every rule above and the
// language tables of <content>/lang. Loader errors stop the rule checks (there is no catalog to
// check); unknown fields are problems too.
std::vector<std::string> CheckContent(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir);

}  // namespace quillmere::content
