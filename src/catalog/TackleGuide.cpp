/*
 * Answers tackle questions by scanning the installed catalog on each call; nothing is cached here,
 * so a change of catalog shows at once. The species that shop baits, floats and hooks can take set
 * a water's heaviest fish, that weight becomes the load for picking a line, reel and rod, and the
 * picks are set against the player's own rig to give a goal. Loads and fish weights are compared
 * directly, so they must share one unit. With no catalog installed the lookups give empty lists,
 * zeros, unfound offers or "None".
 */
#include "catalog/TackleGuide.h"

#include <algorithm>

#include "catalog/CatalogRecords.h"
#include "catalog/CatchFilter.h"
#include "catalog/StaticCatalog.h"

namespace quillmere {

namespace {

const Catalog* Installed() { return StaticCatalog::GameCatalog.get(); }

// Bait and float must fit as a pair: one bait on sale that lists the species, and one float on
// sale whose RequiredBaitWeight equals that bait's weight. A bait without its float does not
// count, even if some float for another bait is on sale.
bool Hookable(const Catalog& cat, const FishData& f) {
    bool baitAndFloat = false;
    for (const auto& b : cat.Baits) {
        if (!b.ShowInShop ||
            std::find(b.PossibleFish.begin(), b.PossibleFish.end(), f.FishEnum) == b.PossibleFish.end())
            continue;
        for (const auto& fl : cat.Floats)
            if (fl.ShowInShop && fl.RequiredBaitWeight == b.BaitWeight) baitAndFloat = true;
    }
    if (!baitAndFloat) return false;
    // The hook is tested apart from the bait, since it depends on the fish's weight range alone.
    // One overlapping hook is enough; it need not cover the whole range.
    return std::any_of(cat.Hooks.begin(), cat.Hooks.end(), [&](const HooksData& h) {
        return h.ShowInShop && CatchFilter::RangesOverlap(f.MinWeight, f.MaxWeight, h.MinWeightFish, h.MaxWeightFish);
    });
}

// One pass keeps two candidates: the cheapest item that holds the load and the strongest of any
// price, which is the fallback. For a load of 5000 and items holding 3000 for 100 silver, 6000 for
// 900 and 8000 for 700, the last one wins; for a load of 9000 it wins again, as the strongest.
template <typename Items>
TackleOffer Cheapest(const Items& items, UserInventoryEnums kind, int load, int level) {
    TackleOffer best, strongest;
    auto offer = [kind](const auto& i) {
        TackleOffer o;
        o.kind = kind;
        o.id = i.ID;
        o.holds = i.MaxWeightFish;
        o.price = i.Cost;
        o.currency = i.CurrencyTypePrice;
        o.level = i.RequiredLevel;
        return o;
    };
    for (const auto& i : items) {
        if (!i.ShowInShop || i.RequiredLevel > level) continue;
        const TackleOffer o = offer(i);
        if (!strongest.Found() || o.holds > strongest.holds) strongest = o;
        // Prices are compared in silver, so 2 gold counts as 2000 and loses to 1500 silver. The
        // strict comparison leaves the earlier catalog item in place on a tie.
        if (o.holds >= load && (!best.Found() || o.SilverWorth() < best.SilverWorth())) best = o;
    }
    return best.Found() ? best : strongest;
}

// ShowInShop and the level are ignored on purpose: a part the player already owns keeps its
// strength even if the store does not offer it.
template <typename Items>
int HoldsOf(const Items& items, std::string_view id) {
    for (const auto& i : items)
        if (i.ID == id) return i.MaxWeightFish;
    return 0;
}

}  // namespace

std::int64_t TackleOffer::SilverWorth() const {
    // The cast comes before the multiplication, so the product is formed in 64 bits; 3,000,000
    // gold is 3,000,000,000 silver, too much for a 32-bit int.
    return currency == CurrencyType::GoldCoins ? static_cast<std::int64_t>(price) * TackleGuide::SilverPerGold : price;
}

std::int64_t TackleGoal::SilverToBuy() const {
    std::int64_t sum = 0;
    for (const auto& o : missing) sum += o.SilverWorth();
    return sum;
}

std::vector<FishEnums> TackleGuide::HookableFish(std::string_view locationId) {
    std::vector<FishEnums> out;
    const Catalog* cat = Installed();
    const LocationData* water = StaticCatalog::FindLocation(locationId);
    if (!cat || !water) return out;
    for (FishEnums f : water->FishInLocation) {
        const FishData* rec = StaticCatalog::FindFish(f);
        if (!rec || rec->MonsterFish || !Hookable(*cat, *rec)) continue;
        // A species listed twice for the water is kept once, at its first place.
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    }
    return out;
}

int TackleGuide::HeaviestFish(std::string_view locationId) {
    int heaviest = 0;
    // The record is used without a null check because HookableFish passes on only species whose
    // record it has found.
    for (FishEnums f : HookableFish(locationId)) heaviest = std::max(heaviest, StaticCatalog::FindFish(f)->MaxWeight);
    return heaviest;
}

TackleOffer TackleGuide::CheapestHolding(UserInventoryEnums kind, int load, int level) {
    const Catalog* cat = Installed();
    if (!cat) return {};
    switch (kind) {
        case UserInventoryEnums::FLines: return Cheapest(cat->FLines, kind, load, level);
        case UserInventoryEnums::Reels: return Cheapest(cat->Reels, kind, load, level);
        case UserInventoryEnums::Rods: return Cheapest(cat->Rods, kind, load, level);
        default: return {};
    }
}

int TackleGuide::Holds(UserInventoryEnums kind, std::string_view id) {
    const Catalog* cat = Installed();
    if (!cat) return 0;
    switch (kind) {
        case UserInventoryEnums::FLines: return HoldsOf(cat->FLines, id);
        case UserInventoryEnums::Reels: return HoldsOf(cat->Reels, id);
        case UserInventoryEnums::Rods: return HoldsOf(cat->Rods, id);
        default: return 0;
    }
}

// An unknown part counts as 0 and so brings the whole rig to 0. Parts holding 8000, 5000 and 6000
// give 5000.
int TackleGuide::RigHolds(std::string_view line, std::string_view reel, std::string_view rod) {
    return std::min({Holds(UserInventoryEnums::FLines, line), Holds(UserInventoryEnums::Reels, reel),
                     Holds(UserInventoryEnums::Rods, rod)});
}

bool TackleGuide::CanLand(FishEnums fish, std::string_view line, std::string_view reel, std::string_view rod) {
    const FishData* rec = StaticCatalog::FindFish(fish);
    return rec && rec->MaxWeight <= RigHolds(line, reel, rod);
}

std::string TackleGuide::BestOpenWater(int level) {
    const Catalog* cat = Installed();
    const LocationData* best = nullptr;
    if (cat)
        for (const auto& l : cat->Locations)
            if (l.RequiredLevel <= level && (!best || l.RequiredLevel > best->RequiredLevel)) best = &l;
    return best ? best->ID : "None";
}

std::string TackleGuide::NextWater(int level) {
    const Catalog* cat = Installed();
    const LocationData* next = nullptr;
    if (cat)
        for (const auto& l : cat->Locations)
            if (l.RequiredLevel > level && (!next || l.RequiredLevel < next->RequiredLevel)) next = &l;
    return next ? next->ID : "None";
}

TackleGoal TackleGuide::GoalFor(std::string_view locationId, int level, std::string_view line, std::string_view reel,
                                std::string_view rod) {
    TackleGoal g;
    // For an unknown water the goal stays empty, and with nothing missing it also reports
    // Complete().
    if (!StaticCatalog::FindLocation(locationId)) return g;
    g.water = std::string(locationId);
    g.heaviest = HeaviestFish(locationId);
    const std::string_view own[] = {line, reel, rod};
    const UserInventoryEnums kinds[] = {UserInventoryEnums::FLines, UserInventoryEnums::Reels,
                                        UserInventoryEnums::Rods};
    // The arrays own and kinds run in parallel; their shared order also gives the kit its order of
    // line, reel, rod.
    for (int i = 0; i < 3; ++i) {
        const TackleOffer o = CheapestHolding(kinds[i], g.heaviest, level);
        if (!o.Found()) continue;
        g.kit.push_back(o);
        // What the player has is good enough when it holds the water's fish, or when the store
        // has nothing stronger for him yet.
        const int mine = Holds(kinds[i], own[i]);
        // A part is missing only if it is too weak for the fish and the offer is really stronger.
        // With a heaviest fish of 9000, an own line of 5000 and a store whose best holds 5000,
        // nothing is added. If nothing can be hooked the load is 0, and no part counts as missing.
        if (mine < g.heaviest && mine < o.holds && o.id != own[i]) g.missing.push_back(o);
    }
    return g;
}

TackleGoal TackleGuide::NextTackle(int level, std::string_view line, std::string_view reel, std::string_view rod) {
    TackleGoal now = GoalFor(BestOpenWater(level), level, line, reel, rod);
    // Complete can also mean that no water is open yet; the search then moves on to the first one
    // that will open.
    if (!now.Complete()) return now;
    const std::string next = NextWater(level);
    if (next == "None") return {};
    TackleGoal ahead = GoalFor(next, level, line, reel, rod);
    // A complete goal for the next water is swapped for an empty one, so its kit is not taken for
    // a purchase.
    return ahead.Complete() ? TackleGoal{} : ahead;
}

}  // namespace quillmere
