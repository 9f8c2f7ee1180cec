#pragma once
// Which finds the collections still need. A hand-in takes one piece of each find its collection
// lists, so every collection that lists a find asks for one piece of it; the first pieces of a
// find in the backpack (as many as the collections that list it) are the ones they need, and
// any further pieces are spare. Selling a needed piece sets a collection back.
#include <string>
#include <vector>

namespace quillmere {

class CollectionFinds {
public:
    // For each entry of `finds` (stored find names, in backpack order): the catalog positions of
    // the collections that list it when the collections still need that piece, empty when the
    // piece is spare (or no collection lists it). Empty lists before a catalog is installed.
    static std::vector<std::vector<int>> Needed(const std::vector<std::string>& finds);
    // The same for the profile's backpack.
    static std::vector<std::vector<int>> OfBackpack();

    // How many of those entries are needed, and by which collections (each once, catalog order).
    struct Summary {
        int finds = 0;
        std::vector<int> collections;
    };
    static Summary Summarise(const std::vector<std::vector<int>>& needed);
};

}  // namespace quillmere
