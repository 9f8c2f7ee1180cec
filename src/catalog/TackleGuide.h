#pragma once
// The way forward in tackle and waters, over the installed catalog: the heaviest fish a water's
// anglers can hook with the store's baits, the cheapest line, reel or rod on sale at a level
// that holds a load, whether a rig can land a species, the best water open at a level and the
// next one to open, and what the player should buy next for the water he is heading for.
// The main menu's next goal, the location window's "what lives here" and the balance
// simulator's careful player all ask here, so they agree on what a rig can land.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"

namespace quillmere {

// A line, reel or rod of the store.
struct TackleOffer {
    UserInventoryEnums kind = UserInventoryEnums::FLines;
    std::string id = "None";
    int holds = 0;  // MaxWeightFish, grams
    int price = 0;
    CurrencyType currency = CurrencyType::SilverCoins;
    int level = 0;  // the level it is on sale from
    bool Found() const { return id != "None"; }
    // The price in silver, a gold price at the exchange's rate.
    std::int64_t SilverWorth() const;
};

// What the player's rig lacks for a water: the store's line, reel and rod that hold its
// heaviest fish, those of them he has not got (a held item of his own is as good), and their
// price in silver.
struct TackleGoal {
    std::string water = "None";
    int heaviest = 0;                  // the water's heaviest fish the store's baits can hook
    std::vector<TackleOffer> kit;      // line, reel, rod, in that order
    std::vector<TackleOffer> missing;  // the part of the kit the rig does not hold
    std::int64_t SilverToBuy() const;
    bool Complete() const { return missing.empty(); }
};

class TackleGuide {
public:
    static constexpr int SilverPerGold = 1000;

    // The heaviest ordinary (not monster) species of the water that a bait on sale takes, with
    // a float on sale for the bait's size and a hook on sale whose weights meet the species'.
    // 0 for an unknown water or one where nothing can be hooked.
    static int HeaviestFish(std::string_view locationId);
    // The species of the water that can be hooked so (in the water's order), monsters left out.
    static std::vector<FishEnums> HookableFish(std::string_view locationId);
    // The cheapest line, reel or rod (kind FLines, Reels or Rods) on sale at `level` that holds
    // `load` grams; when none does, the strongest on sale at that level; not found when nothing
    // of the kind is on sale.
    static TackleOffer CheapestHolding(UserInventoryEnums kind, int load, int level);
    // What a catalog item of that kind holds (0 for an unknown one).
    static int Holds(UserInventoryEnums kind, std::string_view id);
    // The load the whole rig holds: its weakest part.
    static int RigHolds(std::string_view line, std::string_view reel, std::string_view rod);
    // A rig holds even the heaviest fish of the species (a fish at the weakest part's limit
    // fills its bar in a second: such a fight is lost to a reel held on; a careful hand
    // that lets go in time lands it).
    static bool CanLand(FishEnums fish, std::string_view line, std::string_view reel, std::string_view rod);
    // The water of the highest required level at most `level` (the first such in the catalog);
    // "None" when no water is open.
    static std::string BestOpenWater(int level);
    // The water that opens next above `level` (the lowest required level, the first such);
    // "None" at the top.
    static std::string NextWater(int level);
    // What the rig (line, reel, rod) lacks for the water, buying at `level`.
    static TackleGoal GoalFor(std::string_view locationId, int level, std::string_view line, std::string_view reel,
                              std::string_view rod);
    // The next tackle worth buying at `level`: the goal of the best open water, or, once the rig
    // holds that one's fish, the goal of the next water as far as its tackle is on sale already
    // (an empty goal when nothing more is worth buying).
    static TackleGoal NextTackle(int level, std::string_view line, std::string_view reel, std::string_view rod);
};

}  // namespace quillmere
