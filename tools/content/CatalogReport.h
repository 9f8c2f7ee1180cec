#pragma once
// The designer's sheet of the catalog: which locations hold each species, experience and value
// of each species at its lightest and heaviest, the finds of each location with their rarity,
// and for each location which baits and hooks catch which species at which distances.
// The figures come from the game's own queries and bite filter, so the sheet shows what the
// game does; building it therefore installs the catalog into StaticCatalog.
#include <memory>
#include <string>

#include "catalog/CatalogRecords.h"

namespace quillmere::content {

// Names are shown in the language `language` (0 Russian, 1 English).
std::string CatalogReport(const std::shared_ptr<const Catalog>& catalog, int language = 1);

}  // namespace quillmere::content
