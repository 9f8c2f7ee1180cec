/*
 * Chooses tackle for empty slots by price among what the player owns and writes the choice
 * straight into StaticInstance's current ids. Empty decides whether a slot needs filling, Cheapest
 * picks a candidate and Put stores it. Bait and float go through FillBait and FillFloat because
 * their weights must match, while the other slots take the cheapest good outright. Missing also
 * asks Empty and Cheapest, but changes nothing.
 */
#include "state/RigSlots.h"

#include <cstdint>
#include <limits>
#include <string>

#include "catalog/StaticCatalog.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"
#include "state/TextNames.h"

namespace quillmere {

namespace {

using K = UserInventoryEnums;
using SI = StaticInstance;

// The store's price of a good in silver, for choosing the cheapest one.
std::int64_t PriceOf(K kind, const std::string& id) {
    const Merch* m = StaticCatalog::FindGood(kind, id);
    // A good the catalog does not know gets the highest price, so it cannot undercut a known one.
    if (!m) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t cost = std::max<std::int32_t>(m->Cost, 0);
    return m->CurrencyTypePrice == CurrencyType::GoldCoins ? cost * DefaultAndSetGame::cer() : cost;
}

bool Wears(K kind) { return kind == K::Reels || kind == K::Rods; }

bool FloatCarries(const std::string& floatId, const std::string& baitId) {
    return StaticCatalog::GetRequiredWeightBaitForFloat(floatId) == StaticCatalog::GetWeightBait(baitId);
}

// The cheapest owned good of the kind that `fits`; a worn good's whole pieces come first.
template <class Fits>
std::string Cheapest(K kind, Fits fits) {
    std::string best = "None";
    std::int64_t bestPrice = 0;
    bool bestWhole = false;
    for (const std::string& entry : *SI::InventoryList(kind)) {
        const std::string id = entry.substr(0, entry.find(SI::INVENTORYSEPARATOR));
        if (!StaticCatalog::FindGood(kind, id) || !fits(id)) continue;
        const int value = SI::GetInventoryValue(kind, id);
        // A consumable with none left is skipped; a reel or rod at 0 stays a candidate, for when
        // no whole one is owned.
        if (!Wears(kind) && value <= 0) continue;
        const bool whole = value > 0;
        const std::int64_t price = PriceOf(kind, id);
        // A whole piece replaces a broken one at any price, and otherwise the lower price wins.
        // With a broken rod at 50, then whole ones at 200 and 120, the choice goes 50, 200, 120. A
        // tie keeps the earlier entry.
        if (best == "None" || (whole && !bestWhole) || (whole == bestWhole && price < bestPrice))
            best = id, bestPrice = price, bestWhole = whole;
    }
    return best;
}

// An id that the inventory does not hold counts as empty too. A reel or rod with value 0 still
// fills its slot.
bool Empty(K kind) {
    const std::string& id = *SI::CurrentIDOf(kind);
    if (id == "None" || !SI::GetItemInInventory(kind, id)) return true;
    return !Wears(kind) && SI::GetInventoryValue(kind, id) <= 0;
}

bool Put(K kind, const std::string& id) {
    if (id == "None") return false;
    *SI::CurrentIDOf(kind) = id;
    return true;
}

bool FillBait() {
    const std::string& floatId = SI::CurrentUserFloatID;
    // Taken before anything changes, since floatId is a reference to the very slot that may be
    // cleared below.
    const bool floatOn = !Empty(K::Floats);
    std::string bait = "None";
    if (floatOn) bait = Cheapest(K::Baits, [&](const std::string& id) { return FloatCarries(floatId, id); });
    if (bait == "None") bait = Cheapest(K::Baits, [](const std::string&) { return true; });
    if (!Put(K::Baits, bait)) return false;
    // A bait of another size does not go on the float in use: that float comes off for one that
    // carries it.
    if (floatOn && !FloatCarries(floatId, bait)) {
        // Cleared first because Put ignores "None": if no owned float carries the bait, the slot
        // ends up empty rather than mismatched.
        SI::CurrentUserFloatID = "None";
        Put(K::Floats, Cheapest(K::Floats, [&](const std::string& id) { return FloatCarries(id, bait); }));
    }
    return true;
}

bool FillFloat() {
    const std::string bait = Empty(K::Baits) ? "None" : SI::CurrentUserBaitID;
    return Put(K::Floats,
               Cheapest(K::Floats, [&](const std::string& id) { return bait == "None" || FloatCarries(id, bait); }));
}

}  // namespace

bool RigSlots::FillEmpty(UserInventoryEnums kind) {
    // The list is checked first, so a kind without one is refused before its current id is looked
    // up.
    if (!SI::InventoryList(kind) || kind == K::Additions || !Empty(kind)) return false;
    *SI::CurrentIDOf(kind) = "None";
    if (kind == K::Baits) return FillBait();
    if (kind == K::Floats) return FillFloat();
    return Put(kind, Cheapest(kind, [](const std::string&) { return true; }));
}

bool RigSlots::FillEmpty() {
    bool changed = false;
    // Baits come before floats, so an empty float slot is matched to a bait already settled. The
    // call stands left of || so that later slots are still filled once changed is true.
    for (K kind : {K::Baits, K::Floats, K::Hooks, K::Wobblers, K::FLines, K::Reels, K::Rods})
        changed = FillEmpty(kind) || changed;
    return changed;
}

std::vector<int> RigSlots::Missing(FishingGameType way) {
    struct Part {
        K kind;
        int name;
    };
    static const Part floatRig[] = {{K::Baits, text::BaitLabel},  {K::Hooks, text::HookName},
                                    {K::Floats, text::FloatName}, {K::FLines, text::LineName},
                                    {K::Reels, text::ReelName},   {K::Rods, text::RodName}};
    static const Part lureRig[] = {{K::Wobblers, text::WobblerName},
                                   {K::FLines, text::LineName},
                                   {K::Reels, text::ReelName},
                                   {K::Rods, text::RodName}};
    std::vector<int> missing;
    auto check = [&missing](const auto& parts) {
        for (const Part& p : parts)
            if (Empty(p.kind) && Cheapest(p.kind, [](const std::string&) { return true; }) == "None")
                missing.push_back(p.name);
    };
    if (way == FishingGameType::Float) check(floatRig);
    else check(lureRig);
    return missing;
}

}  // namespace quillmere
