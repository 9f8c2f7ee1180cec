/*
 * Matches stored find names against the catalog's collections in two passes: first a table from
 * name to the positions that list it, then a walk over the finds that counts the pieces met. The
 * result runs parallel to the input, so entry i speaks of find i. OfBackpack sends the profile's
 * list down the same path, and Summarise reduces such a result to totals.
 */
#include "state/CollectionFinds.h"

#include <algorithm>
#include <map>

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "state/StaticInstance.h"

namespace quillmere {

std::vector<std::vector<int>> CollectionFinds::Needed(const std::vector<std::string>& finds) {
    std::vector<std::vector<int>> out(finds.size());
    const Catalog* catalog = StaticCatalog::GameCatalog.get();
    if (!catalog) return out;
    // The collections that list each find; a find listed twice in one collection still costs
    // one piece at its hand-in.
    std::map<std::string, std::vector<int>, std::less<>> listing;
    const auto& collections = catalog->CollectionTasks;
    for (int c = 0; c < static_cast<int>(collections.size()); ++c)
        for (GarbageEnums g : collections[static_cast<size_t>(c)].ItemsForCollection) {
            auto& by = listing[std::string(EnumName(g))];
            if (std::find(by.begin(), by.end(), c) == by.end()) by.push_back(c);
        }
    std::map<std::string, size_t, std::less<>> seen;
    for (size_t i = 0; i < finds.size(); ++i) {
        const auto it = listing.find(finds[i]);
        if (it == listing.end()) continue;
        // The count is compared before it rises: for a find listed by collections 0 and 2, pieces
        // one and two get {0, 2} and the third stays empty.
        if (seen[finds[i]]++ < it->second.size()) out[i] = it->second;
    }
    return out;
}

std::vector<std::vector<int>> CollectionFinds::OfBackpack() { return Needed(StaticInstance::ItemsInBackpack); }

CollectionFinds::Summary CollectionFinds::Summarise(const std::vector<std::vector<int>>& needed) {
    Summary s;
    for (const auto& by : needed) {
        if (by.empty()) continue;
        ++s.finds;
        for (int c : by)
            if (std::find(s.collections.begin(), s.collections.end(), c) == s.collections.end())
                s.collections.push_back(c);
    }
    std::sort(s.collections.begin(), s.collections.end());
    return s;
}

}  // namespace quillmere
