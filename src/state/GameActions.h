#pragma once
// The game's rules for every action that moves goods, coins or catches. A screen asks for an
// action by what it is about (a good's kind and identifier, a location, a storage); the action
// finds the price, its currency and how the good is owned in the catalog itself, checks, changes
// the profile through StaticInstance's operations, saves and answers what happened. The screen
// only shows the answer (a notice, a sound, a note), so no screen can pay or charge a price of
// its own. There are no nodes here, so every rule runs and is tested without a scene.
//
// A refused action changes nothing, in memory or on disk.
#include <cstdint>
#include <string>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"

namespace quillmere {

enum class ActionResult {
    Done,            // performed and saved
    NotEnoughCoins,  // the balance is below the price
    AtLastLevel,     // the cage or backpack has no further level to buy
    NoRoom,          // no room for it: the storage is full, the good is owned to its limit, the balance is full
    NotFound,        // no such good, storage entry or storage kind
    WorthNothing,    // a sale that would bring no coins: nothing is removed (destroy the good instead)
};

class BoosterTimers;

// What a developer command of the chat grants (the commands are off unless the settings name
// them).
enum class DeveloperGrant { MaxExp, Silver, GoldSmall, GoldMedium, GoldLarge, ResetEvent, Vip };

struct ActionOutcome {
    ActionResult result = ActionResult::Done;
    // Coins that changed hands: taken by a purchase, repair, trip or improvement; credited by a
    // sale; the silver credited by an exchange.
    std::int64_t coins = 0;
    // What moved: pieces bought, sold or destroyed (100 for a good that wears or is owned once),
    // entries sold from a storage, gold coins exchanged.
    int amount = 0;
    // The storage entry that left: its weight in grams and the price stored with it.
    int weight = 0;
    int price = 0;

    bool Done() const { return result == ActionResult::Done; }
};

class GameActions {
public:
    // One gold coin buys this much silver; at most this much gold is exchanged at once.
    static constexpr int MaxGoldForExchange = 999;
    // A paid trip from this level may end at the alien location: one draw in 101 hits.
    static constexpr const char* AlienLocationID = "Location_33";
    static constexpr int AlienLevel = 20;
    static constexpr int AlienDrawTop = 100;  // a uniform draw 0..100 inclusive
    static constexpr int AlienDrawHit = 6;

    // ---- prices ------------------------------------------------------------------------------
    // The coins an operation moves: unit price times the amount for counted goods, the unit
    // price for goods that wear or are owned once, 0 for a unit price of 0 or less.
    static std::int64_t OperationCost(TypeConsumableItemEnum type, std::int64_t unitPrice, int amount);
    // The coins of that currency the player has (0 for anything else).
    static std::int64_t Balance(CurrencyType currency);
    // What the inventory menu offers for one unit of an owned good, in silver: half its catalog
    // price (gold converted) and, for a worn good, less its repair price, never below 0. 0 when
    // the catalog does not let it be sold, has no record of it, or it is not owned. A price of
    // 0 means selling brings nothing: offer to destroy it instead.
    static int OfferedSellPrice(UserInventoryEnums kind, const std::string& id);
    // What repairing an owned good that wears costs, in silver: 0 for a whole good, a good
    // that does not wear, or one that is not owned.
    static int RepairPrice(UserInventoryEnums kind, const std::string& id);

    // ---- goods -------------------------------------------------------------------------------
    // Every good is looked up in the catalog by kind and identifier (NotFound when it has no
    // record there): its price, currency and how it is owned are the catalog's.
    //
    // Buys `amount` of a counted good (only what fits under 999 is bought and paid for), or a
    // good that wears or is owned once (NoRoom when it is already owned), at its catalog price.
    static ActionOutcome Buy(UserInventoryEnums kind, const std::string& id, int amount);
    // Sells `amount` of an owned counted good (at most what is owned), or the whole good that
    // wears or is owned once, for the silver of OfferedSellPrice; WorthNothing when that brings
    // no coins.
    static ActionOutcome Sell(UserInventoryEnums kind, const std::string& id, int amount);
    // Throws away `amount` of an owned counted good, or the whole other good. No coins.
    static ActionOutcome Destroy(UserInventoryEnums kind, const std::string& id, int amount);
    // Makes an owned good that wears whole again for the silver of RepairPrice (NotFound for any
    // other good).
    static ActionOutcome Repair(UserInventoryEnums kind, const std::string& id);
    // What repairing a reel or rod on the spot costs, in gold: the game's fixed price
    // (CostRepairInLocation) for a good the catalog sells for something, 0 for a free one or
    // any other good.
    static int RepairHerePrice(UserInventoryEnums kind, const std::string& id);
    // Repairs a broken reel or rod on the spot, at the fishing place, for RepairHerePrice gold
    // coins. Whole again (100), paid and saved at once.
    static ActionOutcome RepairHere(UserInventoryEnums kind, const std::string& id);
    // The alien-location device wears by `wear` per cent each time it is used (kept at 0 when
    // spent) and the wear is saved at once.
    static constexpr const char* AlienDeviceID = "Add_AFm";
    static ActionOutcome WearAlienDevice(int wear);
    // Buys the next level of the cage (`Cage`) or backpack (`Backpack`) at that level's catalog
    // price and currency.
    static ActionOutcome Improve(UserInventoryEnums storage);

    // ---- trips -------------------------------------------------------------------------------
    // Pays the location's catalog fare in its currency, then starts the paid trip
    // (StartPaidTrip); NotFound for a location the catalog does not hold. The caller then leaves
    // for the fishing scene.
    static ActionOutcome PayTrip(const std::string& idlocation);
    // A paid trip whose fare is settled: the alien draw, the location, the way back; saved.
    static void StartPaidTrip(const std::string& idlocation);
    // The draw of a paid trip to `idlocation`: never below level 20.
    static bool DrawAlien(const std::string& idlocation);

    // ---- catches -----------------------------------------------------------------------------
    // Puts a landed catch into the cage (fish) or backpack (finds) at `price`; NoRoom when it
    // does not fit by count or weight. A kept find is saved at once; a kept fish waits for the
    // next save of the profile.
    static ActionOutcome KeepCatch(CatchTypeEnums type, const std::string& id, int weight, int price);
    // The first storage entry equal to `stored` leaves for its stored price in silver (nothing
    // is credited for a price of 0); NotFound when there is no such entry.
    static ActionOutcome SellCatch(CatchTypeEnums type, const std::string& stored);
    // Every entry of the storage leaves; their prices are credited once. NotFound when empty.
    static ActionOutcome SellAllCatch(CatchTypeEnums type);
    // The same, keeping in the backpack (when asked) the finds the collections still need
    // (state/CollectionFinds); `amount` counts the entries sold. NotFound when nothing is sold.
    static ActionOutcome SellAllCatch(CatchTypeEnums type, bool keepCollectionFinds);
    // The first storage entry equal to `stored` is thrown away, for nothing.
    static ActionOutcome ThrowAwayCatch(CatchTypeEnums type, const std::string& stored);

    // ---- coins -------------------------------------------------------------------------------
    // Turns gold into silver at 1 gold = 1000 silver (`gold` is held to 1..999). Only the gold
    // whose silver fits under the silver maximum is taken (outcome.amount, with the silver in
    // outcome.coins); NoRoom when not one gold coin fits, NotEnoughCoins when the player has
    // fewer gold coins than asked.
    static ActionOutcome ExchangeGold(int gold);

    // ---- rewards -----------------------------------------------------------------------------
    // Pays a prize record of the wheel of fortune and saves at once (the window may be closed
    // the moment it shows the prize): silver or gold coins (outcome.coins), an hour of VIP
    // (outcome.amount 3600, the VIP time capped as always), baits (outcome.amount pieces) or one
    // booster. A record with an empty kind, an unknown kind, a bad value or an item the catalog
    // does not hold pays nothing (NotFound) but still saves.
    static ActionOutcome AwardWheelPrize(const std::string& record);
    // Pays the gold of today's daily task at `indextask` once it is complete, and saves.
    // NotFound for a position with no task or a task not yet complete. outcome.coins: the gold.
    static ActionOutcome PayDailyTaskGold(int indextask);
    // The level-up bonus of the level just reached: at level 2 an hour of VIP time, when the VIP
    // time is not permanent and the hour fits under a day (NoRoom otherwise); saved at once.
    // NotFound at every other level. outcome.amount: the seconds given.
    static ActionOutcome GiveLevelUpBonus();
    // Starts or extends a timed booster (energy, blood, horseshoe, lure) the player owns in the
    // slots of `timers`, and uses one piece of it; saved at once. NotFound for a booster not
    // owned or not timed, NoRoom when no slot takes it. outcome.amount: the pieces used (1).
    static ActionOutcome ActivateBooster(BoosterTimers& timers, const std::string& id);
    // A developer command's grant, once per `mark` when a mark is given (NoRoom when the mark
    // was used before; the mark is kept in the profile); saved at once.
    static ActionOutcome GrantForDeveloper(DeveloperGrant grant, const std::string& mark);

    // ---- album, collections and epic rewards (GameActionsTasks.cpp) ------------------------
    // Marks a species of the album a favourite, or takes the mark away; saved at once. NotFound
    // for a species the album does not hold (marking) or that is no favourite (unmarking);
    // NoRoom when it is marked already.
    static ActionOutcome SetFavorite(FishEnums fish, bool favorite);
    // How many backpack entries hold this find.
    static int FindsInBackpack(GarbageEnums find);
    // The backpack holds at least one of each find the collection lists (false for a position
    // outside the catalog's collections).
    static bool CollectionReady(int collection);
    // Hands a ready collection in: one backpack entry per distinct find leaves (the earliest),
    // the coins of its prize are credited and its goods added as their kind is owned (counted
    // pieces, a good that wears made whole, a good owned once); saved at once. NotFound when the
    // collection does not exist or is not ready (so a second press pays nothing).
    // outcome.coins: the coins credited; outcome.amount: the goods added.
    static ActionOutcome HandInCollection(int collection);
    // An epic task's progress has reached its target.
    static bool EpicTaskComplete(EpicTaskEnum task);
    // The reward of this epic task has been handed out (recorded per task; a save written before
    // rewards were recorded per task counts the first completed task with that reward good).
    static bool EpicRewardPaid(EpicTaskEnum task);
    // Hands out the reward of an epic task the caller found completed, once: its good (the kind
    // told by the identifier) and, when `withGold`, its gold; the good is recorded as opened for
    // the store and the task as paid; saved at once. NotFound for a task that is not in the
    // catalog or is paid already. outcome.coins: the gold paid; outcome.amount: 1 when a good
    // was given.
    static ActionOutcome GiveEpicReward(EpicTaskEnum task, bool withGold);
    // The marker a paid epic task leaves in the list of opened goods.
    static std::string EpicPaidKey(EpicTaskEnum task);
};

}  // namespace quillmere
